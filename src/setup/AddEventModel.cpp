/*
 * Turns a radio choice and a rule row into an event's kind, sub-kind and scoring flags, and back
 * again. Open restores the choice from those values or starts on Aerials, Check refills the rows,
 * and Ok writes the result that AddChosenEvent copies into a new slot of MeetEvents. Open and Ok
 * mirror each other, so a change to the meaning of a row has to be made in both.
 */
#include "setup/AddEventModel.h"

#include "meet/Quorvia.h"
#include "meet/SubEvents.h"
#include "meet/SubText.h"
#include "platform/Operator.h"
#include "resources/Strings.h"
#include "setup/EventSheetModel.h"

// The row order is part of the logic: Open and Ok work with row numbers, not texts, so moving a
// text changes what its row selects.
const char* const ScoringScaleNames[2][2] = {
    {"5-point scoring (Classic)", "100-point scoring (Direct Comparison)"},
    {"Score en 5 points (classique)", "Score en 100 points (comparaison directe)"},
};
// The accents are Windows-1252 bytes. A hex escape swallows any hex digits after it, so a letter a
// to f right behind one would need a split literal.
const char* const MogulRuleNames[2][2] = {
    {"Standard mogul rules", "Aussie mogul rules - 100 points per judge"},
    {"R\xE8gles standard des bosses", "R\xE8gles des bosses australiens - 100 points par juge"},
};
const char* const JudgeScoreModeNames[2][3] = {
    {"10-point (added)", "100-point (averaged)", "Multi-feature (multiple 100 pt scores per judge)"},
    {"10-point (a ajout\xE9)", "100-point (en moyenne)",
     "Multi-dispositif (multiple 100 points de pinte par juge)"},
};
const char* const DualScaleMessage[2] = {
    "Dual Moguls may not use 100-point scoring. Changed to 5-point.",
    "Les bosses en parall\xE8le pas utiliser la notation sur 100 points. Chang\xE9 \xE0 5 points.",
};

std::vector<std::string> CAddEventModel::RowsOf(int choice)
{
    const int lang = LanguageRow(UiLanguage);
    switch (choice) {
    case ChoiceAerials:
    case ChoiceTableTop:
        return {LoadResString(38)};
    case ChoiceKnockout:
        return {LoadResString(40)};
    case ChoiceMoguls:
        return {MogulRuleNames[lang][0], MogulRuleNames[lang][1]};
    case ChoiceDualMoguls:
        return {ScoringScaleNames[lang][0], ScoringScaleNames[lang][1]};
    case ChoiceHalfpipe:
    case ChoiceSlopestyle:
    case ChoiceBigAir:
        return {JudgeScoreModeNames[lang][1]};
    case ChoiceOther:
        return {JudgeScoreModeNames[lang][0], JudgeScoreModeNames[lang][1], JudgeScoreModeNames[lang][2]};
    default:
        return {};
    }
}

// Selecting a radio puts RuleRow back to 0, or to -1 when the choice has no rows, as with
// Training. Open therefore sets its own row only after calling this.
void CAddEventModel::Check(int choice)
{
    Choice = choice;
    m_rows = RowsOf(choice);
    RuleRow = m_rows.empty() ? -1 : 0;
}

void CAddEventModel::Open()
{
    if (!ChangeType) {
        Check(ChoiceAerials);
        return;
    }
    switch (SubKind) {
    case SubAerials: Check(ChoiceAerials); break;
    case SubTableTop: Check(ChoiceTableTop); break;
    case SubKnockout: Check(ChoiceKnockout); break;
    // One sub-kind covers two scorings, so the kind tells them apart: KindMoguls is row 0, and the
    // Aussie rules, stored as KindHalfpipe, are row 1.
    case SubMoguls:
        Check(ChoiceMoguls);
        RuleRow = Kind == KindMoguls ? 0 : 1;
        break;
    case SubDuals:
        Check(ChoiceDualMoguls);
        RuleRow = Hundred ? 1 : 0;
        break;
    case SubHalfPipe: Check(ChoiceHalfpipe); break;
    case SubSlopestyle: Check(ChoiceSlopestyle); break;
    case SubBigAir: Check(ChoiceBigAir); break;
    case SubTraining: Check(ChoiceTraining); break;
    // Reverses Ok: KindHalfpipe with the split flag is row 0, without it row 1, and other kinds,
    // such as KindFeatures, give row 2.
    case SubOther:
        Check(ChoiceOther);
        if (Kind == KindHalfpipe)
            RuleRow = SplitOrSum ? 0 : 1;
        else
            RuleRow = 2;
        break;
    default:
        Choice = ChoiceNone;
        m_rows.clear();
        RuleRow = -1;
        break;
    }
}

std::string CAddEventModel::Caption() const
{
    return ChangeType ? LoadResString(170) : std::string();
}

void CAddEventModel::Ok()
{
    // True is the starting value; the 100-point and multi-feature choices below clear it. Aerials
    // leave here with true, and AddChosenEvent clears it for them.
    SplitOrSum = true;
    switch (Choice) {
    case ChoiceAerials:
        SubKind = SubAerials;
        Kind = KindAerials;
        break;
    case ChoiceTableTop:
        SubKind = SubTableTop;
        Kind = KindAerials;
        break;
    // Knockout shares KindDuals with dual moguls, as table top shares KindAerials with aerials;
    // only SubKind keeps them apart when Open reads them back.
    case ChoiceKnockout:
        SubKind = SubKnockout;
        Kind = KindDuals;
        break;
    case ChoiceMoguls:
        SubKind = SubMoguls;
        if (RuleRow == 1) {
            Kind = KindHalfpipe;    // Aussie moguls are scored as 100-point judging
            SplitOrSum = false;
        } else {
            Kind = KindMoguls;
        }
        break;
    case ChoiceDualMoguls:
        SubKind = SubDuals;
        Kind = KindDuals;
        if (RuleRow == 1)
            AskText(DualScaleMessage[LanguageRow(UiLanguage)], Buttons::Ok, PromptIcon::Information);
        // Cleared for either row, so a dual event opened as 100-point also comes out as 5-point.
        Hundred = false;
        break;
    case ChoiceHalfpipe:
    case ChoiceSlopestyle:
    case ChoiceBigAir:
        SubKind = Choice == ChoiceHalfpipe ? SubHalfPipe : Choice == ChoiceSlopestyle ? SubSlopestyle : SubBigAir;
        Kind = KindHalfpipe;
        SplitOrSum = false;
        break;
    case ChoiceOther:
        SubKind = SubOther;
        if (RuleRow == 2) {
            Kind = KindFeatures;
            SplitOrSum = false;
        } else {
            Kind = KindHalfpipe;
            SplitOrSum = RuleRow != 1;
        }
        break;
    case ChoiceTraining:
        SubKind = SubTraining;
        Kind = KindTraining;
        break;
    default:
        break;
    }
}

bool EventRoomLeft()
{
    if (EventCount < kMaxEvents)
        return true;
    AskIdf(199, Buttons::Ok, kMaxEvents);
    return false;
}

// Expects a choice that has been through Ok, since Kind, SubKind and the flags are read as they
// stand.
int AddChosenEvent(const CAddEventModel& chosen)
{
    // Taken before the append, when the count equals the index the new event will get: with 3
    // events it is 3.
    const int n = EventCount;
    if (!AddEventOfSubKind(chosen.Kind, chosen.SubKind))
        return -1;
    MeetEvent& ev = MeetEvents[size_t(n)];
    ev.SplitEvent = chosen.SplitOrSum;
    if (RulesLetter != 'B')
        ev.Judges = 5;
    // These settings depend on how the event is scored, so they go by Kind; Aussie moguls, being
    // KindHalfpipe, do not get the moguls run rule.
    switch (chosen.Kind) {
    case KindMoguls:
        if (RulesLetter == 'N')
            ev.RunRule = 1;
        break;
    case KindDuals:
        ev.DualHundred = chosen.Hundred;
        break;
    case KindAerials:
        ev.SplitEvent = false;
        break;
    default:
        break;
    }
    if (BibsPerEvent)
        AskId(200, Buttons::Ok, PromptIcon::Information);
    // Comes last so that the commit sees the flags, judges and run rule set above.
    CommitImmediateEventChange(n, true);
    return n;
}
