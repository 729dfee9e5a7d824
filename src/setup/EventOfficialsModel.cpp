/*
 * Copies the officials of CurrentMeetEvent into the page's own values and writes them back only in
 * Apply, so edits stay on the page until then. The pick list starts with the member list and the
 * known names and grows as names are added. How many judge boxes show follows SheetJudgeCount,
 * which the sheet's pages share.
 */
#include "setup/EventOfficialsModel.h"

#include "meet/Quorvia.h"
#include "meet/SubNames.h"
#include "meet/SubText.h"
#include "setup/EventSheetModel.h"
#include "setup/MemberList.h"

#include <algorithm>

CEventOfficialsModel::CEventOfficialsModel()
{
    const MeetEvent& ev = *CurrentMeetEvent;
    for (int i = 0; i < kOfficialBoxes; ++i)
        Names[size_t(i)] = ev.Officials[size_t(i)];
    TdNumber = ev.TdNumber;
    TdNation = ev.TdNation;
}

void CEventOfficialsModel::Open()
{
    ReadMemberFiles();
    for (const auto& official : OfficialList)
        m_entries.push_back(official->Name + " {" + official->MemberNo + "}");
    for (const std::string& name : KnownOfficialNames)
        AddOfficialText(name);
}

bool CEventOfficialsModel::AddOfficialText(const std::string& text)
{
    if (text.empty())
        return false;
    // The whole text is compared, so "Name {12}" and "Name" are two different entries.
    if (std::find(m_entries.begin(), m_entries.end(), text) != m_entries.end())
        return false;
    m_entries.push_back(text);
    return true;
}

bool CEventOfficialsModel::AddOfficialName(int box, bool normalize)
{
    if (box < 0 || box >= kOfficialBoxes)
        return false;
    std::string& text = Names[size_t(box)];
    if (text.empty())
        return false;
    // The text is a reference into Names, so this rewrites the box itself, even when the list
    // already has the name.
    if (normalize)
        NormalizeOfficialName(text);
    return AddOfficialText(text);
}

EventOfficialsLayout CEventOfficialsModel::Layout()
{
    EventOfficialsLayout layout;
    // A count of 8 gives 4 here, so judge boxes 0 to 3 show and 4 to 6 are hidden.
    const int judges = JudgeBoxesOf(SheetJudgeCount);
    for (int i = 0; i < kOfficialBoxes; ++i)
        layout.Box[size_t(i)] = i >= kMaxJudges || i < judges;
    if (CurrentKind != KindMoguls) {
        layout.Box[kStartBox] = false;
        layout.Box[kTimingBox] = false;
    }
    layout.FisTd = RulesLetter == 'N';
    return layout;
}

bool CEventOfficialsModel::Apply() const
{
    // Checked before the first write, so a refusal leaves every event as it was.
    if (!CheckMaxChars(TdNation, 3))
        return false;
    MeetEvent& ev = *CurrentMeetEvent;
    // No control byte enters the meet: it would end or split a line of the
    // meet file.
    for (int i = 0; i < kOfficialBoxes; ++i)
        ev.Officials[size_t(i)] = RemoveControlChars(Names[size_t(i)]);
    ev.TdNumber = RemoveControlChars(TdNumber);
    ev.TdNation = UpperCase1252(RemoveControlChars(TdNation));
    // A new name typed in two boxes is inserted once, because the second search finds it.
    for (const std::string& name : ev.Officials)
        if (!name.empty() && std::find(KnownOfficialNames.begin(), KnownOfficialNames.end(), name)
                                 == KnownOfficialNames.end())
            KnownOfficialNames.insert(KnownOfficialNames.begin(), name);
    if (CopyOfficials) {
        for (int e = 0; e < EventCount; ++e) {
            if (e == CurrentEvent)
                continue;
            MeetEvent& other = MeetEvents[size_t(e)];
            // Starting at the head judge leaves the judges out; a box already filled in the other
            // event keeps its name.
            for (int i = kHeadJudgeBox; i < kOfficialBoxes; ++i)
                if (other.Officials[size_t(i)].empty())
                    other.Officials[size_t(i)] = ev.Officials[size_t(i)];
        }
    }
    return true;
}
