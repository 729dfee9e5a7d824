/*
 * Keeps a working copy of the current event's options and decides which choices the operator has.
 * The constructor copies the event, Open builds the qualifier list and Activate fits the layout to
 * the event's kind; the click handlers then change the copy, and Apply checks it and writes it
 * back. Some changes do not wait for Apply: a forced feature or judge count, a qualifier's run
 * rule and a new event type go straight into the event and are committed there.
 */
#include "setup/EventInfoModel.h"

#include "meet/Quorvia.h"
#include "meet/SubEvents.h"
#include "meet/SubText.h"
#include "platform/Operator.h"
#include "resources/Strings.h"
#include "scoring/RunScore.h"
#include "setup/AddEventModel.h"
#include "setup/EventSheetModel.h"

#include <algorithm>

const char* const SplitJudgeLabels[6] = {"(1+1)", "(2+1)", "(3+1)", "(3+2)", "(4+2)", "(5+2)"};

namespace {

constexpr std::size_t kNameMax = 20;

MeetEvent& Event() { return *CurrentMeetEvent; }

// The mark of this case is the moguls sub-kind under a kind other than moguls. Activate then holds
// the judges at 3.
bool IsAussieMoguls(const MeetEvent& ev) { return ev.SubKind == SubMoguls && ev.Kind != KindMoguls; }

// Values in between fall to the lower step: 5 selects button 1, which RunoffValue turns back into
// 4.
int RunoffRadio(int value) { return value >= 8 ? 2 : value >= 4 ? 1 : 0; }
int RunoffValue(int radio) { return radio == 2 ? 8 : radio == 1 ? 4 : 0; }

// A text with a string number, so that the number can be checked.
Answer AskNumbered(int id, const std::string& text, Buttons buttons, PromptIcon icon)
{
    Prompt p;
    p.id = id;
    p.text = text;
    p.buttons = buttons;
    p.icon = icon;
    return Prompter().Ask(p);
}

} // namespace

CEventInfoModel::CEventInfoModel()
{
    MeetEvent& ev = Event();
    Name = ev.Title;
    // Choice 0 stands for 2 judges, so 5 judges give choice 3, and fewer than 2 show as 2.
    // SheetJudgeCount keeps the last accepted count for RestoreJudgeChoice.
    JudgeChoice = std::max(0, ev.Judges - 2);
    SheetJudgeCount = std::max(2, ev.Judges);
    RunRule = ev.RunRule;
    Split = ev.SplitEvent;
    // Apply compares Split with this to see whether existing scores may need rescaling.
    m_splitAtOpening = Split;
    Features = std::to_string(ev.Features);
    // A kind other than KindFeatures has exactly 1 feature. A different stored number is corrected
    // in the event itself, so just building the model can change and commit the event.
    if (ev.Kind != KindFeatures) {
        Features = "1";
        if (ev.Features != 1) {
            ev.Features = 1;
            CommitImmediateEventChange(CurrentEvent, false);
        }
    }
}

std::string CEventInfoModel::SubKindName() const
{
    const int sub = Event().SubKind;
    return sub >= 0 && sub <= SubNone ? SubKindNames[LanguageRow(UiLanguage)][sub] : "";
}

void CEventInfoModel::Open()
{
    const MeetEvent& ev = Event();
    m_qualRows.clear();
    m_qualRows.push_back(LoadResString(328));
    for (int i = 0; i < EventCount; ++i)
        m_qualRows.push_back(MeetEvents[size_t(i)].Title);
    // Row 0 is the text for no qualifier, so event i sits in row i + 1 and a QualEvent of -1 gives
    // row 0.
    QualRow = ev.QualEvent + 1;
    if (QualRow < 0 || QualRow >= int(m_qualRows.size()))
        QualRow = 0;    // a link past the table shows as none
    m_layout.Runoff = CurrentKind == KindDuals;
    if (m_layout.Runoff) {
        RunoffF = RunoffRadio(ev.RunoffF);
        RunoffM = RunoffRadio(ev.RunoffM);
    }
    // Aerials that are not split cannot be split here, while those already split keep the control
    // so that it can be turned off. Rules 'A' lock it for the three sub-kinds in either state.
    m_layout.SplitEnabled =
        !((!Split && ev.SubKind == SubAerials)
          || ((ev.SubKind == SubHalfPipe || ev.SubKind == SubSlopestyle || ev.SubKind == SubBigAir)
              && RulesLetter == 'A'));
    SetSplitLabels();
}

void CEventInfoModel::Activate()
{
    MeetEvent& ev = Event();
    const int kind = CurrentKind;
    m_note = kind == KindMoguls ? LoadResString(340) : std::string();
    m_layout.Features = kind == KindFeatures;
    m_layout.RunRuleGroup = kind != KindDuals;
    m_layout.LastRunWins = kind == KindAerials || kind == KindMoguls;
    if (kind == KindAerials && ev.SubKind == SubTableTop && RulesLetter != 'B')
        m_layout.LastRunWins = false;
    m_layout.BestTwoJumps = kind == KindAerials || ev.SubKind == SubBigAir;
    m_layout.JudgeEnabled.fill(true);
    m_layout.TwoPlusTwo = kind == KindMoguls && (RulesLetter == 'A' || RulesLetter == 'B' || RulesLetter == 'R');
    if (IsAussieMoguls(ev)) {
        // The event is corrected and committed at once, so the message does not come back at the
        // next activation.
        if (ev.Judges != 3) {
            AskText(InLanguage(UiLanguage, "Number of judges changed to 3 in Aussie Moguls",
                               "Nombre de juges modifi\xE9s \xE0 3 en bosses australiens"));
            ev.Judges = 3;
            CommitImmediateEventChange(CurrentEvent, true);
        }
        // Only choice 1 stays open, which is 1 + 2 = 3 judges.
        m_layout.JudgeEnabled = {false, true, false, false, false, false};
        JudgeChoice = 1;
        SheetJudgeCount = 3;
    }
    m_layout.Split = kind == KindAerials || kind == KindHalfpipe;
}

void CEventInfoModel::RestoreJudgeChoice()
{
    JudgeChoice = SheetJudgeCount == 8 ? 6 : std::max(0, SheetJudgeCount - 2);
}

void CEventInfoModel::ClickJudge()
{
    const MeetEvent& ev = Event();
    const int count = JudgeChoice + 2;
    // In a dual event other than a knockout, 4 judges ask both questions, 3 only the first, 5 or 7
    // neither. An answer other than Yes, or existing scores, puts the old choice back.
    if (ev.Kind == KindDuals && ev.SubKind != SubKnockout) {
        if (count != 5 && count != 7) {
            const char* text = InLanguage(
                UiLanguage,
                "Dual event does not have 5 or 7 judges.  Other numbers will have incorrect weightings. Are you sure?",
                "La bosses en parall\xE8le n'a pas 5 ou 7 juges. Les autres nombres auront des pond\xE9rations "
                "incorrectes.\xCAtes-vous s\xFBr?");
            if (AskText(text, Buttons::YesNo) != Answer::Yes) {
                RestoreJudgeChoice();
                return;
            }
        }
        if (count == 2 || count == 4 || count == 6) {
            const char* text = InLanguage(
                UiLanguage,
                "Dual event does not have an odd number of judges. This may cause illegal ties. Are you sure?",
                "La bosses en parall\xE8le n'a pas un nombre impair de juges. Cela peut provoquer des \xE9galit\xE9s "
                "ill\xE9gaux. \xCAtes-vous s\xFBr?");
            if (AskText(text, Buttons::YesNo) != Answer::Yes) {
                RestoreJudgeChoice();
                return;
            }
        }
        if (ev.ScoredAny) {
            AskText(InLanguage(UiLanguage, "You cannot change the number of judges in a dual event with scores.",
                               "Vous ne pouvez pas modifier le nombre de juges dans osses en parall\xE8le avec des "
                               "Pointages."));
            RestoreJudgeChoice();
            return;
        }
    }
    // Reached only when nothing objected, so until then SheetJudgeCount is still the count to go
    // back to.
    SheetJudgeCount = count;
}

void CEventInfoModel::SetSplitLabels()
{
    for (int i = 0; i < 6; ++i)
        m_splitLabels[size_t(i)] = Split ? SplitJudgeLabels[i] : "";
    // This label shows even without the split, replacing the blank set by the loop; index 1 is the
    // row for 3 judges.
    if (IsAussieMoguls(Event()))
        m_splitLabels[1] = SplitJudgeLabels[1];
}

void CEventInfoModel::ClickSplit() { SetSplitLabels(); }

void CEventInfoModel::ChangeQualifier()
{
    if (QualRow <= 0)
        return;
    const int q = QualRow - 1;
    if (q == CurrentEvent) {
        AskId(335, Buttons::Ok, PromptIcon::Warning);
        QualRow = 0;
        return;
    }
    // q indexes MeetEvents below, so a row past the table has to end here.
    if (q >= EventCount)
        return;
    // RunRule is the page's copy and reaches the event with Apply. The qualifier further down is a
    // different event that Apply does not write, so its rule is changed and committed on the spot.
    if (CurrentKind == KindHalfpipe && RunRule == 1) {
        if (AskId(336, Buttons::YesNo) == Answer::Yes) {
            RunRule = 0;
            AskNumbered(338, Event().Title + LoadResString(338), Buttons::Ok, PromptIcon::None);
        }
    }
    MeetEvent& qual = MeetEvents[size_t(q)];
    if (qual.Kind == KindHalfpipe && qual.RunRule != 0) {
        if (AskId(337, Buttons::YesNo) == Answer::Yes) {
            qual.RunRule = 0;
            CommitImmediateEventChange(q, true);
            AskNumbered(338, qual.Title + LoadResString(338), Buttons::Ok, PromptIcon::None);
        }
    }
}

void CEventInfoModel::PrepareTypeChange(CAddEventModel& dialog) const
{
    const MeetEvent& ev = Event();
    dialog.ChangeType = true;
    dialog.Kind = ev.Kind;
    dialog.SubKind = ev.SubKind;
    // Taken from the page and not from the event, so a click on the split that is not yet applied
    // carries over into the dialog.
    dialog.SplitOrSum = Split;
    dialog.Hundred = ev.DualHundred;
}

bool CEventInfoModel::ChangeType(const CAddEventModel& dialog)
{
    MeetEvent& ev = Event();
    // Existing scores block a change of kind, but not a change of sub-kind alone.
    if (dialog.Kind != ev.Kind && ev.ScoredAny) {
        AskId(339, Buttons::Ok, PromptIcon::Warning);
        return false;
    }
    ev.Kind = dialog.Kind;
    ev.SubKind = dialog.SubKind;
    // Only the page's copy changes here; ev.SplitEvent and the question about rescaling wait for
    // Apply.
    Split = dialog.SplitOrSum;
    MakeEventCodes();
    CurrentKind = dialog.Kind;
    if (dialog.Kind != KindFeatures) {
        Features = "1";
        ev.Features = 1;
    }
    if (dialog.Kind == KindDuals)
        ev.DualHundred = dialog.Hundred;
    CommitImmediateEventChange(CurrentEvent, true);
    return true;
}

bool CEventInfoModel::Apply()
{
    MeetEvent& ev = Event();
    // Every check comes before the first write: a refused apply leaves the
    // event as it was, so the next OK asks again and scales at most once.
    if (!CheckMaxChars(Name, kNameMax))
        return false;
    unsigned features = 1;
    if (!ReadUIntField(Features, 1, 5, features))
        return false;

    const int judges = JudgeChoice + 2;
    // With the split, 3 to 5 judges pass with a notice. Another number, say 7, is refused under
    // rules 'A' and in meet types 4 and 5, and only noted elsewhere. SubOther passes with any
    // number.
    if (ev.Kind == KindHalfpipe && Split) {
        const bool wideScale = ev.SubKind == SubSlopestyle || ev.SubKind == SubBigAir;
        const int info = ev.SubKind != SubOther && wideScale ? 348 : 330;
        if (ev.SubKind == SubOther) {
            AskId(330, Buttons::Ok, PromptIcon::Information);
        } else if (judges >= 3 && judges <= 5) {
            AskId(info, Buttons::Ok, PromptIcon::Information);
        } else if (RulesLetter == 'A' || MeetType == 4 || MeetType == 5) {
            AskId(329, Buttons::Ok, PromptIcon::Warning);
            return false;
        } else {
            AskId(info, Buttons::Ok, PromptIcon::Information);
        }
    }

    // 0.0 means no rescaling. Yes turns a stored 85 into 8.5 when the split was switched on, and
    // 8.5 into 85 when it was switched off; No changes the mode and leaves the scores.
    double scale = 0.0;
    if (ev.Kind == KindHalfpipe && Split != m_splitAtOpening && ev.ScoredAny) {
        const Answer a = AskId(Split ? 332 : 333, Buttons::YesNoCancel, PromptIcon::Question);
        if (a == Answer::Cancel)
            return false;
        if (a == Answer::Yes)
            scale = Split ? 0.1 : 10.0;
    }

    const int q = QualRow - 1;
    // ChangeQualifier already clears this choice, but Open can bring in a stored link from the
    // event to itself, which is caught here.
    if (q == CurrentEvent) {
        AskId(372, Buttons::Ok, PromptIcon::Error);
        return false;
    }

    // Accepted: write.
    JudgeCount = judges;
    ev.SplitEvent = Split;
    // ScaleEventScores takes the number of judges from JudgeCount, so that has to be set before
    // this call.
    if (scale != 0.0)
        ScaleEventScores(scale);
    // The new mode becomes the one to compare with, so a second Apply does not scale the same
    // scores again.
    m_splitAtOpening = Split;
    ev.Judges = judges;
    ev.RunRule = RunRule;
    ev.Features = int(features);
    ev.RunoffF = RunoffValue(RunoffF);
    ev.RunoffM = RunoffValue(RunoffM);
    // In a dual event other than a knockout, a qualifier that is not moguls brings message 334 and
    // the old link stays. Otherwise q = -1 removes the link, and a row past the table keeps the
    // old one.
    if (ev.Kind == KindDuals && q >= 0 && q < EventCount && MeetEvents[size_t(q)].Kind != KindMoguls
        && ev.SubKind != SubKnockout)
        AskId(334, Buttons::Ok);
    else
        ev.QualEvent = q < EventCount ? q : ev.QualEvent;
    // An empty name keeps the old title.
    if (!Name.empty())
        ev.Title = RemoveControlChars(Name);
    return true;
}

// Multiplies the stored judge values of the current event in place, for all entrants and runs, so
// each further call scales them again.
void ScaleEventScores(double factor)
{
    const int event = CurrentEvent;
    const int runs = EventRunLimit(event);
    // Held within 0 to kMaxJudges because it bounds the index into JudgeValues.
    const int judges = std::clamp(JudgeCount, 0, kMaxJudges);
    for (int i = 0; i < EntrantCount; ++i) {
        Entrant* e = EntrantTable[size_t(i)].get();
        if (!e)
            continue;
        for (int run = 0; run < runs; ++run) {
            RunScore* score = e->ScoreAt(event, run);
            // Only values above 0 are scaled; zero and negative entries keep their exact number.
            for (int j = 0; j < judges; ++j)
                if (score->JudgeValues[size_t(j)] > 0)
                    score->JudgeValues[size_t(j)] *= factor;
        }
    }
}
