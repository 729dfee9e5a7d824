/*
 * Decides whether bib numbering per event or per sex can be given up, and moves the advanced
 * options between the global settings and an edited copy. Open fills the copy, the click handlers
 * test a bib change while the page is up, and Apply writes the copy back and acts on what changed.
 * The bib checks use the entrants' working bibs as scratch space, so after a trial or a refusal
 * the callers bring the current event's bibs back with UseCurrentEventBibs.
 */
#include "setup/MeetOptionsModelAdv.h"

#include "meet/Quorvia.h"
#include "meet/SubEvents.h"
#include "meet/SubText.h"
#include "platform/Agent.h"
#include "platform/Operator.h"
#include "platform/ProgramSettings.h"
#include "scoring/Ranking.h"
#include "setup/EventSheetModel.h"

bool CanTurnOffEventBibs(bool clear)
{
    // With clear this shortcut is skipped, because Apply has already set BibsPerEvent to false by
    // the time it asks for the event bibs to be emptied.
    if (!clear && !BibsPerEvent)
        return true;
    const int events = EventCount < kMaxEvents ? EventCount : kMaxEvents;

    for (int i = 0; i < EntrantCount; ++i) {
        Entrant* entrant = EntrantTable[size_t(i)].get();
        if (!entrant)
            continue;
        int bib = entrant->Bib;
        bool agree = true;
        // The first non-zero bib is the reference: a working bib of 0 with event bibs 0, 12, 12
        // becomes 12 and agrees, while 7 with event bibs 7, 9 stays 7 and disagrees.
        for (int e = 0; e < events; ++e) {
            const int eventBib = entrant->EventBib[size_t(e)];
            if (eventBib == 0)
                continue;
            if (bib == 0)
                bib = eventBib;
            else if (eventBib != bib)
                agree = false;
        }
        // Stored even when the bibs disagree, so a refusal can leave changed working bibs on the
        // entrants up to this one.
        entrant->Bib = bib;
        if (!agree)
            return false;
    }

    // Needs a pass of its own: duplicates can be judged only once every entrant has its final
    // working bib.
    for (int i = 0; i < EntrantCount; ++i) {
        const Entrant* entrant = EntrantTable[size_t(i)].get();
        if (entrant && FindEntrantByBib(entrant->Bib, entrant->Sex, entrant, i + 1))
            return false;
    }

    // Emptying comes last, so that a refusal in either pass loses no event bib.
    if (clear)
        for (int i = 0; i < EntrantCount; ++i)
            if (Entrant* entrant = EntrantTable[size_t(i)].get())
                for (int e = 0; e < events; ++e)
                    entrant->EventBib[size_t(e)] = 0;
    return true;
}

namespace {

// No male and female share a working bib.
bool NoSharedSexBibs()
{
    for (int i = 0; i < EntrantCount; ++i) {
        const Entrant* entrant = EntrantTable[size_t(i)].get();
        if (!entrant || entrant->Bib == 0 || (entrant->Sex != 'M' && entrant->Sex != 'F'))
            continue;
        const char other = entrant->Sex == 'M' ? 'F' : 'M';
        if (FindEntrantByBib(entrant->Bib, other, entrant, i + 1))
            return false;
    }
    return true;
}

} // namespace

bool CanTurnOffSexBibs()
{
    if (!BibsPerSex)
        return true;
    if (!NoSharedSexBibs())
        return false;
    if (BibsPerEvent)
        for (int e = 0; e < EventCount; ++e) {
            // NoSharedSexBibs looks at working bibs, so each event's bibs are made the working
            // bibs in turn.
            UseEventBibs(e);
            if (!NoSharedSexBibs())
                return false;
        }
    return true;
}

std::string RestartNoticeText(int newLanguageChoice)
{
    return newLanguageChoice == 2 ? "Svp quitter et relancement" : "Please exit and restart";
}

void StoreBibsInEvents(const bool (&checked)[15])
{
    for (int e = 0; e < EventCount && e < kMaxEvents; ++e)
        if (checked[e])
            StoreEventBibs(e);
}

// ---------------------------------------------------------------------------

void CMeetAdvModel::Open()
{
    Language = LanguageSetting;
    Nation = CountryVariant;
    Agent = AgentOn;
    // The member has the same name as the global, so the :: is needed to read the setting.
    RandomColors = ::RandomColors;
    Archive = ArchiveOnSave;
    SexBibs = BibsPerSex;
    EventBibs = BibsPerEvent;
    // A stored range other than 5 shows as index 0, and Apply then writes it back as 1.
    DualRange = DualJudgeRange == 5 ? 1 : 0;
    ChangesText = std::to_string(ChangesBeforeSave);
    OldDualSingleEntry = ::OldDualSingleEntry;
    SuppressNonFis = ::SuppressNonFis;
    LiveScoring = ::LiveScoring;
}

void CMeetAdvModel::ClickEventBibs()
{
    // BibsPerEvent still holds the applied setting here, so a box ticked and unticked again before
    // Apply passes at once.
    if (!EventBibs) {
        if (!CanTurnOffEventBibs(false)) {
            EventBibs = true;
            AskId(236, Buttons::Ok, PromptIcon::Warning);
        }
    } else if (RulesLetter != 'N') {
        AskId(235, Buttons::Ok, PromptIcon::Warning);
    }
    UseCurrentEventBibs();
}

void CMeetAdvModel::ClickSexBibs()
{
    if (!SexBibs) {
        if (!CanTurnOffSexBibs()) {
            SexBibs = true;
            AskId(234, Buttons::Ok, PromptIcon::Warning);
        }
    } else if (RulesLetter != 'N') {
        AskId(233, Buttons::Ok, PromptIcon::Warning);
    }
    // The check may have left another event's bibs as the working bibs.
    UseCurrentEventBibs();
}

void CMeetAdvModel::ChangeAgent()
{
    // Set here and not left to Apply, which then finds the assistant already on and does not start
    // it a second time.
    AgentOn = true;
    Agent = true;
    AgentInit();
    ShowAgentProperties();
}

void CMeetAdvModel::AllStandardColors()
{
    HubBackColor = kStandardHubColor;
    StartBackColor = kStandardStartColor;
    DialogBackColor = kStandardDialogColor;
}

bool CMeetAdvModel::CheckFields() { return ReadIntField(ChangesText, m_changes); }

bool CMeetAdvModel::Apply()
{
    // Comes before the first write, so a refused field leaves every setting as it was; it also
    // fills m_changes.
    if (!CheckFields())
        return false;
    const bool eventBibsBefore = BibsPerEvent;
    const bool agentBefore = AgentOn;

    ::LiveScoring = LiveScoring;
    ::OldDualSingleEntry = OldDualSingleEntry;
    // Both bib settings are written before the check further down, so its duplicate test follows
    // the new per-sex choice.
    BibsPerSex = SexBibs;
    BibsPerEvent = EventBibs;
    AgentOn = Agent;
    ::SuppressNonFis = SuppressNonFis;
    ::RandomColors = RandomColors;
    ArchiveOnSave = Archive;
    DualJudgeRange = DualRange == 1 ? 5 : 1;
    ChangesBeforeSave = m_changes;
    CountryVariant = Nation;

    if (Language != LanguageSetting) {
        AskText(RestartNoticeText(Language), Buttons::Ok, PromptIcon::Information);
        LanguageSetting = Language;
    }

    if (BibsPerEvent && !eventBibsBefore) {
        if (EventCount > 0 && SelectBibEvents)
            SelectBibEvents();
    } else if (!BibsPerEvent && eventBibsBefore) {
        if (!CanTurnOffEventBibs(true)) {
            // Switching off with bibs that disagree would leave every
            // entrant with whichever bib the check stopped at: per-event
            // bibs stay on and the current event's bibs come back.
            AskId(232, Buttons::Ok, PromptIcon::Warning);
            BibsPerEvent = true;
            EventBibs = true;
            UseCurrentEventBibs();
        }
    }

    if (AgentOn && !agentBefore)
        AgentInit();
    else if (!AgentOn && agentBefore)
        AgentRelease();
    return true;
}
