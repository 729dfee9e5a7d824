/*
 * Carries the state of the event picker around the sheets it opens: whether anything changed, and
 * which language is chosen. BeforeEventSheet must run before an event's sheet and AfterEventSheet
 * after it, since pending pace texts pass between them in globals; Close then stores the language.
 */
#include "setup/PickEventModel.h"

#include "meet/Quorvia.h"
#include "meet/SubText.h"
#include "platform/Operator.h"
#include "platform/ProgramSettings.h"
#include "setup/CourseStatsModel.h"
#include "setup/DiyStatsModel.h"
#include "setup/MeetOptionsModelAdv.h"

void RecordPendingPaceStats()
{
    const char* pace = ReportLanguage == 1 ? "Temps de base" : "Pace";
    // Empty text means nothing is pending for that sex; otherwise the label is "F Pace", or "F
    // Temps de base" when ReportLanguage is 1.
    if (!PendingDiyTextF.empty())
        SetDiyStat(FormatC("%c %s", 'F', pace), PendingDiyTextF, false);
    if (!PendingDiyTextM.empty())
        SetDiyStat(FormatC("%c %s", 'M', pace), PendingDiyTextM, false);
}

void CPickEventModel::Open()
{
    LanguageChoice = LanguageSetting;
    Changed = false;
}

std::vector<std::string> CPickEventModel::EventTitles()
{
    std::vector<std::string> titles;
    for (int e = 0; e < EventCount && e < kMaxEvents; ++e)
        titles.push_back(MeetEvents[size_t(e)].Title);
    return titles;
}

void CPickEventModel::BeforeEventSheet(int event)
{
    SetCurrentEvent(event, "PickEv", __LINE__);
    // Emptied so that texts left from a cancelled sheet are not recorded for this event.
    PendingDiyTextF.clear();
    PendingDiyTextM.clear();
}

void CPickEventModel::AfterEventSheet(bool ok)
{
    if (ok) {
        Changed = true;
        // A stored 8 is four judges in two groups of two: no reminder.
        if (CurrentMeetEvent && CurrentMeetEvent->Judges == 4 && CurrentMeetEvent->Kind == KindMoguls)
            AskText(InLanguage(UiLanguage, "Four mogul judges. Please tell judges they need 3 T&L and 1 Air judges",
                               "Quatre juges de bosses. Veuillez indiquer aux juges qu'ils ont besoin de "
                               "3 juges T & L et 1 juges Saut"),
                    Buttons::Ok, PromptIcon::Warning);
        RecordPendingPaceStats();
    }
    LanguageChoice = LanguageSetting;
}

void CPickEventModel::AfterMeetSheet(bool ok)
{
    if (ok)
        Changed = true;
    // Taken again even after a cancel, so that Close does not put an outdated choice back over
    // LanguageSetting.
    LanguageChoice = LanguageSetting;
}

void CPickEventModel::Close()
{
    if (LanguageChoice != LanguageSetting)
        AskText(RestartNoticeText(LanguageChoice), Buttons::Ok, PromptIcon::Information);
    LanguageSetting = LanguageChoice;
}
