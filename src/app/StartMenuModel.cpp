/*
 * Holds the start menu's values apart from the dialog; the first shown entry is preselected, and
 * without one the choice stays StartNewMeet.
 */
#include "app/StartMenuModel.h"

#include "platform/Operator.h"

CStartMenuModel::CStartMenuModel(const std::vector<std::string>& entries)
{
    for (const std::string& e : entries) {
        if (e.empty() || int(m_shown.size()) == kStartEntriesShown)
            break;
        m_shown.push_back(e);
    }
    if (!m_shown.empty()) {
        ChosenText = m_shown.front();
        Choice = StartListEntry;
    }
}

void CStartMenuModel::Pick(const std::string& text)
{
    ChosenText = text;
    Choice = StartListEntry;
}

void CStartMenuModel::Cancel()
{
    // The choice is settled before the message appears.
    Choice = StartNewMeet;
    AskId(273);
}
