/*
 * Keeps the choices of the print dialog consistent with each other and builds the rows its lists
 * show. Opening the dialog, or choosing a format, order, event or guide row, ends in
 * UpdateForFormat, which works out what is shown and which options are forced. In simple mode a
 * guide row first sets format, order and draft through ApplyGuideRow. Option ticks are kept per
 * format in globals that outlast the dialog, and Confirm writes back those ticks, the mode and the
 * qualifier link. Two smaller models serve the advanced panel and the choice of events for
 * combined results.
 */
#include "reports/PrintDialogModel.h"

#include "meet/MeetChanged.h"
#include "meet/Quorvia.h"
#include "meet/SubText.h"
#include "platform/Operator.h"
#include "scoring/Combined.h"

#include <algorithm>

// Remembered ticks of the two options, indexed by format number 0 to 9. As globals they last from
// one dialog to the next until ResetPrintDialogMemory clears them.
std::array<int, 12> Option1ByFormat{};
std::array<int, 12> Option2ByFormat{};
int ReopenAdvancedPanel = 0;
int LastFormulasGuideRow = -1;
int MultiRunNotePending = 1;
bool IncludeNonCombined = false;

void ResetPrintDialogMemory()
{
    Option1ByFormat.fill(0);
    Option2ByFormat.fill(0);
    ReopenAdvancedPanel = 0;
    LastFormulasGuideRow = -1;
    MultiRunNotePending = 1;
    IncludeNonCombined = false;
}

// The position in a row is the order number that ChooseOrder stores, so entries cannot be moved on
// their own. The "|" entry is counted in the length OrderRows passes.
const char* const PrintSortOrders[2][8] = {
    {"Alphabetical", "Bib", "Runorder", "Scores", "Group scores", "Club", "Seed", "|"},
    {"Alphab\xE9tique", "Dossard", "Liste de d\xE9part", "Points", "Points par groupe", "Club", "Seed", "|"},
};
const char* const FastSortOrders[2][4] = {
    {"Bib", "Runorder", "Scores", "|"},
    {"Dossard", "Ordre des \xE9preuves", "Points", "|"},
};
// The c after \xE9 is written \x63 because a hex escape swallows each following hex digit, and c
// is one.
const char* const PrintDestinationTexts[2][2] = {
    {"Preview on Screen", "Print"},
    {"Aper\xE7u \xE0 l\x92\xE9\x63ran", "Imprimer"},
};
const char* const SexChoices[2][4] = {
    {"Female", "Male", "Both", "|"},
    {"Femme", "Homme", "Les deux", "|"},
};
// The row index is the format number. The blank rows 2, 4 and 7 hold no report, and ChooseFormat
// steps over them.
const char* const ReportList[2][11] = {
    {"1A Reg/runorder (Single space)", "1B Reg/runorder (Triple space)", " ", "2  Run results (Normal)", " ",
     "3A Event results (Detailed)", "3B Event results (Summary)", " ", "4A Multi-event (Qual & Finals)",
     "4B Multi-event (Combined)", "|"},
    {"1A Inscription/Ordre (L'espace simple)", "1B Inscription/Ordre (L'espace triple)", " ",
     "2  R\xE9sultats de la descente (Normal)", " ", "3A R\xE9sultats de l'\xE9preuve (D\xE9taill\xE9)",
     "3B R\xE9sultats de l'\xE9preuve (R\xE9sum\xE9)", " ", "4A \xC9preuve multiple (Qual & Finales)",
     "4B \xC9preuve multiple (Combin\xE9)", "|"},
};
const char* const ReportTimingGuide[2][22] = {
    {"Prior day:", "     1 - Registration", "     2 - Team Leaders Meeting", "Before:", "     3 - Runorder",
     "     4 - Practice", "     5 - Listing for officials", "During:", "     6a- Check 1 run (runorder)",
     "     6b- Check 2 runs (runorder)", "     7  - Run posting", "End:",
     "     8a- Judges' 1 run check (runorder)", "     8b- Judges' 2 runs check (runorder)", "After:",
     "     9 - One run results", "   10 - Event results (details)", "        ---",
     "   11 - Results for finals (summary)", "   12 - Group awards", "   13 - Combined/Overall winners", "|"},
    {"Jour ant\xE9rieur:", "     1 - Inscription", "     2 - Se R\xE9unir des Chefs d'\xE9quipe", "Avant:",
     "     3 - L\x92ordre de d\xE9parts", "     4 - Pratique", "     5 - \xC9num\xE9ration pour des officiels",
     "Pendant:", "     6a- V\xE9rifiez 1 descente (l\x92ordre de d\xE9parts)",
     "     6b- V\xE9rifiez 2 descentes (l\x92ordre de d\xE9parts)", "     7 - Signalisation pour une descente",
     "Fin:", "     8a- V\xE9rifiez 1 descente par juges (l\x92ordre de d\xE9parts)",
     "     8b- V\xE9rifiez 2 descente par juges (l\x92ordre de d\xE9parts)", "Apr\xE8s:",
     "     9 - R\xE9sultats pour une descente", "   10 - R\xE9sultats pour d'\xE9preuve (d\xE9tails)", "        ---",
     "   11 - R\xE9sultats pour des finales (r\xE9sum\xE9)", "   12 - R\xE9\x63ompenses de groupe",
     "   13 - Gagnants combin\xE9s / vainqueurs", "|"},
};
// Runs parallel to the first 21 rows of ReportTimingGuide. Row 8, the one-run check in run order,
// reads {3, 2, 1, 1}: format 3, order 2, draft on, title "Unofficial".
const int ReportGuideSettings[21][4] = {
    {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 5, 0, 1}, {0, 0, 0, 0}, {0, 2, 0, 0}, {1, 1, 1, 0}, {1, 2, 1, 0},
    {0, 0, 0, 0}, {3, 2, 1, 1}, {5, 2, 1, 1}, {3, 3, 0, 1}, {0, 0, 0, 0}, {3, 2, 1, 1}, {5, 2, 1, 1},
    {0, 0, 0, 0}, {3, 3, 0, 0}, {5, 3, 0, 0}, {0, 0, 0, 0}, {8, 3, 0, 0}, {8, 4, 1, 0}, {9, 3, 0, 0},
};

namespace {

const char* const kUnofficial = "Unofficial";

std::vector<std::string> Rows(const char* const* row, std::size_t n) { return ChoiceListEntries(row, n); }

bool IsAirOrMoguls(int kind) { return kind == KindAerials || kind == KindMoguls; }

} // namespace

// Highest number of runs the dialog offers, not the number scored. The print job also caps its
// tie-break test with this value.
int PrintRunCount(int event)
{
    if (event < 0 || event >= EventCount)
        return 2;
    const MeetEvent& ev = MeetEvents[std::size_t(event)];
    if (ev.Kind == KindDuals || ev.Kind == KindHalfpipe || ev.Kind == KindFeatures)
        return 9;
    if (IsAirOrMoguls(ev.Kind) && ev.RunRule == 2 && ev.QualEvent >= 0)
        return 9;
    if (ev.Kind == KindAerials && ev.RunRule == 3)
        return 9;
    return 2;
}

bool CPrintDialogModel::IsRealEvent() const { return Event >= 0 && Event < EventCount; }

int CPrintDialogModel::EventKindOf() const
{
    return IsRealEvent() ? MeetEvents[std::size_t(Event)].Kind : -1;
}

int CPrintDialogModel::RunCount() const { return IsRealEvent() ? PrintRunCount(Event) : 2; }

bool CPrintDialogModel::FormulasOffered() const
{
    if (!IsRealEvent())
        return false;
    const MeetEvent& ev = MeetEvents[std::size_t(Event)];
    return ev.FormulasEntered && ev.Kind != KindDuals && (Format == 3 || Format == 5);
}

// Format and run are brought into range first, because Format indexes the option memory right
// after. UpdateForFormat comes last, to derive the display from the final values.
void CPrintDialogModel::Open()
{
    if (Format < 0 || Format > 9)
        Format = 0;
    if (Run < 0 || Run >= RunCount())
        Run = 0;
    if (FastPrint) {
        Order = std::clamp(Order, 1, 3);
        Option1ByFormat[std::size_t(Format)] = Order == OrderScores ? 0 : 1;
        if (Order == OrderScores && EventKindOf() == KindMoguls)
            Option2ByFormat[std::size_t(Format)] = 1;
        OrderIndex = Order - 1;
    } else {
        if (Format == FormatRunResults)
            Option1ByFormat[FormatRunResults] = 0;
        OrderIndex = Order;
    }
    RefillRunList(false);
    Mode = SimplePrinting ? 0 : 1;
    if (Mode == 0) {
        if (FastPrint)
            GuideRow = 8;
        ApplyGuideRow();
    }
    UpdateForFormat(true);
}

// With reset, the run goes back to the first one, in the dialog and in the shared CurrentRun and
// ScoreRun alike. Without it, the chosen run is kept.
void CPrintDialogModel::RefillRunList(bool reset)
{
    if (reset) {
        Run = 0;
        CurrentRun = 0;
        ScoreRun = 0;
    }
    ShowHeats = false;
    HeatCount = 0;
    if (IsRealEvent()) {
        const MeetEvent& ev = MeetEvents[std::size_t(Event)];
        // Duals are left out because their HeatOrSeed holds a seed, which the print job copies for
        // its seed order, and would give a false heat count.
        if (ev.HasHeats && ev.Kind != KindDuals) {
            int highest = 0;
            for (int i = 0; i < EntrantCount; ++i)
                highest = std::max(highest, EntrantTable[std::size_t(i)]->HeatOrSeed[std::size_t(Event)]);
            ShowHeats = true;
            // Heats are stored from 0 and listed from 1: a highest stored heat of 2 gives three
            // rows after "(All)", and Heat may be 0 to 3.
            HeatCount = highest + 1;
            if (Heat < 0 || Heat > HeatCount)
                Heat = 0;
        }
    }
    ShowFormulas = FormulasOffered();
    if (!ShowFormulas)
        FormulasMode = 0;
}

void CPrintDialogModel::TakeOptionMemory()
{
    Option1 = ShowOption1 && Option1ByFormat[std::size_t(Format)] != 0;
    Option2 = ShowOption2 && Option2ByFormat[std::size_t(Format)] != 0;
}

// Rebuilds the derived fields from Format, Order and Event. On opening, the remembered second
// option stands; on a later change the moguls and duals rules overrule it.
void CPrintDialogModel::UpdateForFormat(bool opening)
{
    ShowEventList = true;
    ShowRunList = true;
    ShowOption1 = ShowOption2 = false;
    Option1Label = Option2Label = 0;
    ShowQualifier = false;
    OfferAllEvents = Order == OrderClub || (Format == 0 && (Order == OrderAlphabetical || Order == OrderBib));
    // The two all-event rows vanish with this format or order, so an Event that pointed at one
    // falls back to event 0 before its kind is read.
    if (!OfferAllEvents && Event >= EventCount)
        Event = 0;
    const int kind = EventKindOf();
    const MeetEvent* ev = IsRealEvent() ? &MeetEvents[std::size_t(Event)] : nullptr;
    bool force1 = false, force2 = false;
    bool value1 = false, value2 = false;
    switch (Format) {
    case 0:
        ShowOption1 = ShowOption2 = true;
        Option1Label = 164;
        Option2Label = kind == KindDuals && Order == OrderRunorder ? 163 : 167;
        force1 = true;
        // Forced at opening too, so for format 0 the remembered tick gives way: run order, seed
        // and club turn the option on, the other orders off.
        value1 = Order == OrderRunorder || Order == OrderSeed || Order == OrderClub;
        ShowRunList = Order == OrderRunorder;
        break;
    case 3:
        ShowOption1 = true;
        Option1Label = 162;
        if (FastPrint) {
            force1 = true;
            value1 = Order != OrderScores;
            Draft = value1 ? 1 : 0;
        }
        if (kind == KindMoguls) {
            ShowOption2 = true;
            Option2Label = 356;
            if (!opening) {
                force2 = true;
                value2 = Order == OrderScores;
            }
        }
        break;
    case 5:
    case 6:
    case 8:
        ShowRunList = false;
        if (Format == 5 && kind == KindDuals) {
            ShowOption2 = true;
            Option2Label = 163;
            if (!opening) {
                force2 = true;
                value2 = false;
            }
        } else if (Format == 5 && kind == KindMoguls) {
            ShowOption2 = true;
            Option2Label = 356;
            if (!opening) {
                force2 = true;
                value2 = Order == OrderScores;
            }
        }
        if (Format == 8 || (Format == 5 && ev && ev->RunRule == 2 && IsAirOrMoguls(kind))) {
            ShowQualifier = true;
            // List row 0 stands for no qualifier, so event 3 is row 4. Confirm undoes the shift.
            Qualifier = ev && ev->QualEvent >= 0 && ev->QualEvent < EventCount ? ev->QualEvent + 1 : 0;
        }
        break;
    case 9:
        ShowOption2 = true;
        Option2Label = 166;
        ShowEventList = false;
        ShowRunList = false;
        break;
    default:
        break;
    }
    if (kind == KindDuals)
        ShowRunList = false;
    // Memory is read first and the forced values laid over it; the other way round the remembered
    // ticks would win. Forced values enter the memory when Confirm stores them.
    TakeOptionMemory();
    if (force1)
        Option1 = value1;
    if (force2)
        Option2 = value2;
    ShowFormulas = FormulasOffered();
    if (!ShowFormulas)
        FormulasMode = 0;
}

// Writes the choices of the guide row into the model, then adapts them for moguls and duals. It
// does not refresh the display, so callers follow it with UpdateForFormat.
void CPrintDialogModel::ApplyGuideRow()
{
    const int r = std::clamp(GuideRow, 0, 20);
    Format = ReportGuideSettings[r][0];
    Order = ReportGuideSettings[r][1];
    Draft = ReportGuideSettings[r][2];
    // Going to a row without the flag clears the title only if it is exactly this word; another
    // title typed by the operator stays.
    if (ReportGuideSettings[r][3])
        Title = kUnofficial;
    else if (Title == kUnofficial)
        Title.clear();
    const int kind = EventKindOf();
    if (kind == KindMoguls) {
        Option2 = r == 10 || r == 15 || r == 16;
        Option2ByFormat[std::size_t(Format)] = Option2 ? 1 : 0;
    }
    if (kind == KindDuals) {
        // For duals these rows become event results by scores: row 8 goes from format 3 in run
        // order to format 5 by scores.
        if (r == 8 || r == 9 || r == 10 || r == 12 || r == 15) {
            Format = 5;
            Order = OrderScores;
        } else if (r == 6) {
            Format = 0;
            Order = OrderRunorder;
        } else if (r == 2) {
            Order = OrderSeed;
        }
    }
    if (FastPrint)
        Order = std::clamp(Order, 1, 3);
    OrderIndex = FastPrint ? Order - 1 : Order;
    // FormulasMode is set when the row differs from the last one that set it. Applying the same
    // row again, as a change of event does in simple mode, leaves it alone here.
    if (FormulasOffered() && r != LastFormulasGuideRow) {
        FormulasMode = r == 8 || r == 9 || r == 12 || r == 13 ? 1 : 2;
        LastFormulasGuideRow = r;
    }
}

void CPrintDialogModel::ChooseFormat(int row)
{
    // Steps over a blank row in the direction of travel: from format 3, row 2 leads to 1; from
    // format 1 it leads to 3.
    if (row == 2 || row == 4 || row == 7)
        row = Format == row + 1 ? row - 1 : row + 1;
    Format = std::clamp(row, 0, 9);
    UpdateForFormat(false);
}

void CPrintDialogModel::ChooseOrder(int index)
{
    OrderIndex = index;
    Order = FastPrint ? index + 1 : index;
    UpdateForFormat(false);
}

void CPrintDialogModel::ChooseEvent(int index)
{
    Event = index;
    RefillRunList(true);
    if (Mode == 0)
        ApplyGuideRow();
    UpdateForFormat(false);
}

void CPrintDialogModel::ChooseGuideRow(int row)
{
    // These heading rows pass the choice on in the direction of travel: row 11 leads to 10 when
    // coming from 12, otherwise to 12. Row 0 has nothing above it, so the result is held at 1 or
    // more.
    if (row == 0 || row == 3 || row == 7 || row == 11)
        row = std::max(GuideRow == row + 1 ? row - 1 : row + 1, 1);
    GuideRow = std::clamp(row, 0, 20);
    ApplyGuideRow();
    UpdateForFormat(false);
}

// Writes the memory at once, so the tick is found again when the operator returns to this format,
// unless UpdateForFormat forces the option.
void CPrintDialogModel::SetOption(int which, bool value)
{
    if (Format < 0 || Format > 9)
        return;
    if (which == 1) {
        Option1 = value;
        Option1ByFormat[std::size_t(Format)] = value ? 1 : 0;
    } else {
        Option2 = value;
        Option2ByFormat[std::size_t(Format)] = value ? 1 : 0;
    }
}

void CPrintDialogModel::SetMode(int mode) { Mode = mode ? 1 : 0; }

void CPrintDialogModel::Confirm()
{
    if (Format >= 0 && Format <= 9) {
        Option1ByFormat[std::size_t(Format)] = Option1 ? 1 : 0;
        Option2ByFormat[std::size_t(Format)] = Option2 ? 1 : 0;
    }
    SimplePrinting = Mode == 0;
    if (Run < 0 || Run >= RunCount())
        Run = 0;
    // -1 marks a job without heats; the print job turns it into 0 for the report.
    if (!ShowHeats)
        Heat = -1;
    const int kind = EventKindOf();
    // Same condition under which UpdateForFormat shows and fills Qualifier. In other formats the
    // field may be stale, and writing it could drop or change a link.
    if (IsRealEvent() &&
        (Format == 8 || (Format == 5 && IsAirOrMoguls(kind) && MeetEvents[std::size_t(Event)].RunRule == 2))) {
        MeetEvent& ev = MeetEvents[std::size_t(Event)];
        const int qual = Qualifier - 1;
        if (ev.QualEvent != qual) {
            ev.QualEvent = qual;
            // The link is part of the meet: it must not be lost at close.
            MarkMeetChanged();
        }
    }
    if (MultiRunNotePending) {
        // Cleared by the first Confirm even when the message does not apply, so a later moguls job
        // no longer brings it up.
        MultiRunNotePending = 0;
        if (Format == 3 && IsRealEvent() && MeetEvents[std::size_t(Event)].RunRule == 2 && IsAirOrMoguls(kind))
            AskId(365, Buttons::Ok, PromptIcon::Information);
    }
}

std::vector<std::string> CPrintDialogModel::FormatRows() const
{
    return Rows(ReportList[LanguageRow(UiLanguage)], 11);
}

std::vector<std::string> CPrintDialogModel::OrderRows() const
{
    return FastPrint ? Rows(FastSortOrders[LanguageRow(UiLanguage)], 4)
                     : Rows(PrintSortOrders[LanguageRow(UiLanguage)], 8);
}

std::vector<std::string> CPrintDialogModel::EventRows() const
{
    std::vector<std::string> rows;
    for (int i = 0; i < EventCount; ++i)
        rows.push_back(MeetEvents[std::size_t(i)].Title);
    // These two rows take the indexes EventCount and EventCount + 1, which PreparePrintJob reads
    // as registered and everyone.
    if (OfferAllEvents) {
        rows.push_back(LoadResString(159));
        rows.push_back(LoadResString(160));
    }
    return rows;
}

std::vector<std::string> CPrintDialogModel::RunRows() const
{
    std::vector<std::string> rows;
    for (int i = 1; i <= RunCount(); ++i)
        rows.push_back(std::to_string(i));
    return rows;
}

std::vector<std::string> CPrintDialogModel::SexRows() const
{
    return Rows(SexChoices[LanguageRow(UiLanguage)], 4);
}

std::vector<std::string> CPrintDialogModel::HeatRows() const
{
    std::vector<std::string> rows{UiLanguage == 1 ? "(Toutes)" : "(All)"};
    for (int i = 1; i <= HeatCount; ++i)
        rows.push_back(std::to_string(i));
    return rows;
}

std::vector<std::string> CPrintDialogModel::QualifierRows() const
{
    std::vector<std::string> rows{LoadResString(161)};
    for (int i = 0; i < EventCount; ++i)
        rows.push_back(MeetEvents[std::size_t(i)].Title);
    return rows;
}

std::vector<std::string> CPrintDialogModel::GuideRows() const
{
    return Rows(ReportTimingGuide[LanguageRow(UiLanguage)], 22);
}

std::string CPrintDialogModel::Caption() const
{
    return PrintDestinationTexts[LanguageRow(ReportLanguage)][Preview ? 0 : 1];
}

// ---------------------------------------------------------------------------

void CPrintAdvancedModel::Open(const CPrintDialogModel& dialog)
{
    FontMode = dialog.FontMode;
    Pitch = dialog.Pitch;
    MogulAirStyle = dialog.MogulAirStyle;
    BottomMargin = ::BottomMargin;
    // Bit 0 is AlternateSexes and bit 1 MalesFirst, so the value runs from 0 to 3.
    // ChooseGroupOrder takes it apart the same way: 2 means males first without alternation.
    GroupOrder = AlternateSexes + 2 * MalesFirst;
    GenderOrder = MalesFirst;
    Language = ReportLanguage;
}

void CPrintAdvancedModel::ChooseGroupOrder(int groupOrder)
{
    AlternateSexes = groupOrder & 1;
    MalesFirst = (groupOrder >> 1) & 1;
    GroupOrder = AlternateSexes + 2 * MalesFirst;
    GenderOrder = MalesFirst;
}

void CPrintAdvancedModel::ChooseGenderOrder(int malesFirst)
{
    MalesFirst = malesFirst ? 1 : 0;
    GroupOrder = AlternateSexes + 2 * MalesFirst;
    GenderOrder = MalesFirst;
}

bool CPrintAdvancedModel::SetBottomMargin(double inches)
{
    // Written as a negated range so that NaN, which fails each comparison, is refused too; the
    // earlier margin then stays.
    if (!(inches >= 0.0 && inches <= 6.0))
        return false;
    BottomMargin = inches;
    return true;
}

void CPrintAdvancedModel::TakeInto(CPrintDialogModel& dialog) const
{
    ReportLanguage = Language;
    dialog.MogulAirStyle = MogulAirStyle;
    dialog.FontMode = FontMode;
    dialog.Pitch = Pitch;
    // The language goes to the dialog as well as to ReportLanguage, since PreparePrintJob compares
    // the dialog's value with the settings to notice a change.
    dialog.Language = Language;
    ::BottomMargin = BottomMargin;
}

// ---------------------------------------------------------------------------

void CCombinedModel::Open()
{
    Include.assign(std::size_t(EventCount), false);
    Letter.assign(std::size_t(EventCount), std::string());
    for (int i = 0; i < EventCount; ++i) {
        const MeetEvent& ev = MeetEvents[std::size_t(i)];
        Include[std::size_t(i)] = ev.InCombined;
        if (ev.CombinedGroup)
            Letter[std::size_t(i)] = std::string(1, ev.CombinedGroup);
    }
}

void CCombinedModel::Standard()
{
    for (int i = 0; i < EventCount && i < int(Letter.size()); ++i) {
        const MeetEvent& ev = MeetEvents[std::size_t(i)];
        std::string letter;
        if (ev.Kind == KindAerials)
            letter = "a";
        else if (ev.Kind == KindMoguls)
            letter = "m";
        else if (ev.Kind == KindHalfpipe)
            letter = ev.SubKind == SubBigAir ? "a" : "s";
        Letter[std::size_t(i)] = letter;
    }
}

void CCombinedModel::NoGroups()
{
    for (auto& l : Letter)
        l = " ";
}

bool CCombinedModel::Confirm()
{
    const int n = std::min<int>(EventCount, int(Include.size()));
    std::vector<bool> included(std::size_t(std::max(n, 0)), false);
    int ticked = 0;
    for (int i = 0; i < n; ++i)
        if (Include[std::size_t(i)]) {
            included[std::size_t(i)] = true;
            ++ticked;
        }
    // A final counts instead of its qualifying round, whichever comes first
    // in the table; a duals final keeps its qualifier.
    for (int i = 0; i < n; ++i) {
        const MeetEvent& ev = MeetEvents[std::size_t(i)];
        // Tests the operator's ticks, not the list being thinned out. With event 2 linked to
        // qualifier 0 and both ticked, event 2 alone counts.
        if (Include[std::size_t(i)] && ev.Kind != KindDuals && ev.QualEvent >= 0 && ev.QualEvent < n)
            included[std::size_t(ev.QualEvent)] = false;
    }
    if (ticked == 0) {
        AskId(187, Buttons::Ok, PromptIcon::None);
        // Returns before anything is written, so the meet keeps its former choice.
        return false;
    }
    bool changed = false;
    bool byLetters = false;
    for (int i = 0; i < n; ++i) {
        MeetEvent& ev = MeetEvents[std::size_t(i)];
        const std::string letter = i < int(Letter.size()) ? Letter[std::size_t(i)] : std::string();
        // Just the first character counts; an empty entry or a leading blank gives 0, no group.
        const char group = letter.empty() || letter[0] == ' ' ? 0 : letter[0];
        changed = changed || ev.InCombined != included[std::size_t(i)] || ev.CombinedGroup != group;
        ev.InCombined = included[std::size_t(i)];
        ev.CombinedGroup = group;
        // One letter on any event, included or not, switches combining by letters on.
        byLetters = byLetters || group != 0;
    }
    changed = changed || CombineByGroupLetters != byLetters;
    CombineByGroupLetters = byLetters;
    // The choice is part of the meet: it must not be lost at close.
    if (changed)
        MarkMeetChanged();
    return true;
}
