/*
 * Moves the meet options between the pages' own copies and the global meet state, which Apply
 * writes. Applying the title page also renews what depends on the meet type, so the type's values
 * are set first, then the paces and age classes. The cost page turns its texts into a full fee
 * table that both the update of the skiers and Apply use; that update writes the entrants' costs
 * at once.
 */
#include "setup/MeetOptionsModel.h"

#include "meet/MeetChanged.h"
#include "meet/SubText.h"
#include "platform/Operator.h"
#include "platform/ProgramSettings.h"
#include "scoring/RunScore.h"
#include "setup/EventSheetModel.h"

const int MeetTypeControlIds[kMeetTypes] = {1000, 1091, 1001, 1007, 1002, 1008, 1010, 1011, 1012, 1015,
                                            1016, 1003, 1006, 1013, 1004, 1017, 1005, 1014, 1009, 1020};

namespace {

// The Canada FIS Series runs under FIS rules with the Canadian variant.
constexpr int kCanadaFisSeries = 13;

bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t") == std::string::npos; }

} // namespace

void SetMeetTypeValues(int type)
{
    // The type indexes the tables below, so a value outside them falls back to type 0.
    if (type < 0 || type >= kMeetTypes)
        type = 0;
    MeetType = type;
    RulesLetter = RulesLetters[type];
    LocationSource = LocationSourceByType[type];
    DualRandomMode = RulesLetter == 'N' ? 1 : 0;
    CountryVariant = (RulesLetter == 'C' || type == kCanadaFisSeries) ? 1 : 0;
    SkateboardRules = RulesLetter == 'S';
}

// ---------------------------------------------------------------------------

CMeetTitleModel::CMeetTitleModel() : Title(MeetTitle), Location(MeetLocation), Type(MeetType) {}

void CMeetTitleModel::Apply() const
{
    // No control byte enters the meet: the meet file could not hold it.
    MeetTitle = RemoveControlChars(Title);
    MeetLocation = RemoveControlChars(Location);
    SetMeetTypeValues(Type);

    // The speeds behind the automatic moguls paces depend on the rules.
    {
        // SetPaceFromCourseLength is given only a length, so each event has to be selected before
        // the call. The guard brings the earlier selection back when this block ends.
        CCurrentEventGuard keep;
        for (int e = 0; e < EventCount; ++e) {
            SetCurrentEvent(e, "OptMtTitle", __LINE__);
            if (MeetEvents[size_t(e)].Kind == KindMoguls)
                SetPaceFromCourseLength(MeetEvents[size_t(e)].SiteValues[1]);
        }
    }

    // Age classes follow the meet type.
    AgeClassCount = 0;
    for (int i = 0; i < EntrantCount; ++i)
        if (Entrant* entrant = EntrantTable[size_t(i)].get())
            entrant->AssignAgeClass();
}

// ---------------------------------------------------------------------------

void CMeetLogoModel::Open()
{
    for (int place = 0; place < kLogoPlaces; ++place)
        Files[size_t(place)] = LogoFileOf(place);
    Scales = {LogoScaleLeft, LogoScaleRight, LogoScaleBottom};
    Show = ShowLogos;
}

bool CMeetLogoModel::TakeScale(int place, const std::string& text)
{
    int value = 0;
    if (!ReadIntField(text, value))
        return false;
    // ReadIntField accepts any int, so the range is checked here; 20 and 200 themselves are
    // allowed, and a refused value leaves Scales unchanged.
    if (value < 20 || value > 200) {
        AskText(FormatC(InLanguage(UiLanguage, "Enter an integer between %d and %d.",
                                   "Entrez un nombre entier entre %d et %d."),
                        20, 200),
                Buttons::Ok, PromptIcon::Warning);
        return false;
    }
    if (place >= 0 && place < kLogoPlaces)
        Scales[size_t(place)] = value;
    return true;
}

void CMeetLogoModel::Apply() const
{
    // The names must be stored before LoadMeetLogos runs, as it reads them from the meet state to
    // find which ones changed.
    for (int place = 0; place < kLogoPlaces; ++place)
        LogoFileOf(place) = Files[size_t(place)];
    LogoScaleLeft = Scales[LogoLeft];
    LogoScaleRight = Scales[LogoRight];
    LogoScaleBottom = Scales[LogoBottom];
    ShowLogos = Show;
    LoadMeetLogos();
    LogosChanged = true;
}

// ---------------------------------------------------------------------------

std::array<int, kMaxEvents> FillEventFees(const std::array<int, kFeeEdits>& typed)
{
    std::array<int, kMaxEvents> fees{};
    for (int i = 0; i < kFeeEdits; ++i)
        fees[size_t(i)] = typed[size_t(i)];
    // Going upward lets each gap build on the fee just filled. Typed 30 and 55 with the rest 0
    // gives 85 for three events, 115 for four and 445 for fifteen. A typed 0 counts as a gap too.
    for (int n = 2; n <= kMaxEvents; ++n)
        if (fees[size_t(n - 1)] == 0)
            fees[size_t(n - 1)] = fees[size_t(n - 2)] + fees[0];
    return fees;
}

CMeetCostModel::CMeetCostModel()
{
    m_fees = EventFees;
    for (int i = 0; i < kFeeEdits; ++i)
        FeeTexts[size_t(i)] = std::to_string(EventFees[size_t(i)]);
}

bool CMeetCostModel::FillBlanks()
{
    // Read into a local array first, so a refused text leaves m_fees and all seven texts as they
    // were; a blank one keeps its 0.
    std::array<int, kFeeEdits> typed{};
    for (int i = 0; i < kFeeEdits; ++i) {
        const std::string& text = FeeTexts[size_t(i)];
        if (IsBlank(text))
            continue;
        if (!ReadIntField(text, typed[size_t(i)]))
            return false;
    }
    // The fees for 8 to 15 events are worked out anew from the seven edits, replacing those the
    // constructor took from EventFees.
    m_fees = FillEventFees(typed);
    for (int i = 0; i < kFeeEdits; ++i)
        FeeTexts[size_t(i)] = std::to_string(m_fees[size_t(i)]);
    return true;
}

bool CMeetCostModel::UpdatePresentSkiers()
{
    if (!FillBlanks())
        return false;
    // No cost is written without a fee for one event, yet the result is true because every text
    // was readable.
    if (m_fees[0] == 0) {
        AskId(341, Buttons::Ok);
        return true;
    }
    int people = 0;
    int sum = 0;
    for (int i = 0; i < EntrantCount; ++i) {
        Entrant* entrant = EntrantTable[size_t(i)].get();
        if (!entrant)
            continue;
        int events = 0;
        // Stopping at kMaxEvents also keeps the count within m_fees, which is indexed with it
        // below.
        for (int e = 0; e < EventCount && e < kMaxEvents; ++e)
            if (entrant->Registered[size_t(e)])
                ++events;
        // An entrant in no event keeps the earlier Cost and is left out of both totals. Two
        // entrants in three events at 85 each give 2 people and 170.
        if (events > 0) {
            entrant->Cost = m_fees[size_t(events - 1)];
            ++people;
            sum += entrant->Cost;
        }
    }
    // The costs are written now, not at the sheet's OK: a Cancel must not
    // leave them unsaved and unmarked.
    if (people > 0)
        MarkMeetChanged();
    AskIdf(342, Buttons::Ok, people, sum);
    return true;
}

bool CMeetCostModel::Apply()
{
    if (!FillBlanks())
        return false;
    EventFees = m_fees;
    return true;
}
