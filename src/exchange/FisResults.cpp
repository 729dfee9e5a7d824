/*
 * Writes the results document of one sex for the current event, and counts results and finalists.
 * WriteFisResultsDocument writes header, jury and race facts, sorts the entrants, then offers
 * every entrant to the classified and the not-classified list in turn. For each one HasRow decides
 * whether it belongs in the document, and FisResultValue gives the value, status and list. The
 * duals ranks and the bracket count are file-level state, filled before the lists and cleared
 * after them. The writer's checking switch and check section are shared state too, so each change
 * holds until the next call.
 */
#include "exchange/FisResults.h"

#include "exchange/ExportWriter.h"
#include "meet/SubNames.h"
#include "meet/SubNumbers.h"
#include "meet/SubText.h"
#include "platform/Operator.h"
#include "scoring/Ranking.h"
#include "scoring/RunScore.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

// Both users clamp SubKind to 0..10, so "XX" also serves for anything above 10.
const char* const SubKindAbbrevs[11] = {"AE", "TT", "KO", "MO", "DM", "HP",
                                        "SS", "BA", "TR", "OT", "XX"};

// Type 15 (an Australian continental cup) is reported as "WC" and type 10
// as "AUS"; the federation's receiving side expects exactly these.
const char* const FisCategoryCodes[kMeetTypes] = {
    "DIV", "DIC", "JRQ", "JRQ", "EQS", "ROC", "NC", "NC",  "NC",  "NC",
    "AUS", "NC",  "FIS", "CFS", "NAC", "WC",  "WC", "KES", "SKB", "EUR",
};

// The index is the slot in MeetEvent::Officials, and the jury loop relies on the layout: slots 0
// to 6 are judges, 9 is the delegate, 12 and 13 are written for moguls only.
const char* const OfficialRoleKeys[15] = {
    "Judge",     "Judge",    "Judge",      "Judge",       "Judge",
    "Judge",     "Judge",    "HeadJudge",  "ChiefComp",   "Delegate",
    "ChiefCalc", "ChiefCourse", "ChiefStart", "ChiefTime", "CompetitionSec",
};

// The index is the status with its sign turned: -1 gives 1 (DNS), -3 gives 3 (DSQ), -4 gives 4
// (DNS again).
const char* const ResultStatusCodes[5] = {"QLF", "DNS", "DNF", "DSQ", "DNS"};

namespace {

constexpr int kOfficialDelegate = 9;
constexpr int kProgramYear = 2027;

// Results are doubles, so the status -1 is matched as a band around it instead of by equality.
bool IsDidNotStart(double r) { return r > -1.5 && r < -0.5; }

bool HasResultIn(const Entrant& e, int event)
{
    if (event < 0 || event >= kMaxEvents || !e.Registered[size_t(event)])
        return false;
    const double r = e.EventResult[size_t(event)];
    return !IsDidNotStart(r) && r != -4.0;
}

bool RunRuleTwoOnAerialsOrMoguls(const MeetEvent& ev)
{
    return ev.RunRule == 2 && (CurrentKind == KindAerials || CurrentKind == KindMoguls);
}

// Any link outside the event range becomes -1, so callers need only test the sign before indexing
// with it.
int LinkedQualifier(const MeetEvent& ev)
{
    return ev.QualEvent >= 0 && ev.QualEvent < kMaxEvents ? ev.QualEvent : -1;
}

// Gives for example FS_ranked Status="QLF", ready for XmlOpenElement. The value is not escaped, so
// pass fixed codes only.
std::string Attribute(std::string_view tag, std::string_view name, std::string_view value)
{
    return std::string(tag) + " " + std::string(name) + "=\"" + std::string(value) + "\"";
}

} // namespace

// Goes by the first letter of the group, while CountFinalists goes by Entrant::Sex. An entrant
// with a result in both the event and its qualifier counts once.
int MarkResultsOfSex(char sex)
{
    const MeetEvent& ev = MeetEvents[size_t(CurrentEvent)];
    // A duals event's qualifier only seeds its bracket: until a dual heat is
    // entered the event has no result, whatever the qualifier holds (its
    // results ticked the picker, and the document ranked the qualifiers
    // above the bracket).
    const int qual = ev.Kind == KindDuals ? -1 : LinkedQualifier(ev);
    int count = 0;
    for (int i = 0; i < EntrantCount; ++i) {
        const Entrant* e = EntrantTable[size_t(i)].get();
        if (!e || e->Group.empty() || e->Group[0] != sex)
            continue;
        if (HasResultIn(*e, CurrentEvent) || (qual >= 0 && HasResultIn(*e, qual)))
            ++count;
    }
    return count;
}

// Being registered is enough here; no result is needed.
int CountFinalists(char sex)
{
    int count = 0;
    for (int i = 0; i < EntrantCount; ++i) {
        const Entrant* e = EntrantTable[size_t(i)].get();
        if (e && e->Sex == sex && e->Registered[size_t(CurrentEvent)])
            ++count;
    }
    return count;
}

// "123456" becomes "0123456". A seven-character id that starts with a non-digit, such as
// "A123456", counts as unknown.
std::string FisMemberCode(std::string_view id)
{
    if (id.empty() || id == "?" || id == "9999999" || (id.size() == 7 && !IsDigit(id[0])))
        return "9999999";
    if (id.size() == 6)
        return "0" + std::string(id);
    return std::string(id);
}

// The limits are inclusive and must be tested in rising order: place 12 fails every test up to 8
// and gives "top 16", place 129 gives "QLF".
const char* DualsLevel(int place)
{
    if (place <= 2)
        return "Final";
    if (place <= 4)
        return "3/4 final";
    if (place <= 6)
        return "semi-final";
    if (place <= 8)
        return "top 8";
    if (place <= 16)
        return "top 16";
    if (place <= 32)
        return "top 32";
    if (place <= 64)
        return "top 64";
    if (place <= 128)
        return "top 128";
    return "QLF";
}

int FisRunLimit(const MeetEvent& ev) { return EventRunLimit(ev); }

FisRowValue FisResultValue(const Entrant& e, bool duals)
{
    const MeetEvent& ev = MeetEvents[size_t(CurrentEvent)];
    const size_t E = size_t(CurrentEvent);
    const bool rr2 = RunRuleTwoOnAerialsOrMoguls(ev);
    const double r = e.EventResult[E];
    // Duals, and aerials or moguls under run rule 2, report the event points; every other event
    // reports the result itself.
    double v = (duals || rr2) ? e.EventPoints[E] : r;
    // A bracket skier without a dual heat (-1), ineligible (-3), or one who
    // did not start the qualifier keeps that status: the points, which every
    // entrant gets by its order in the ranking, would classify him.
    if (duals && r < 0.0)
        v = r;
    // Not finishing (-2) becomes 0 points, which puts the skier in the classified list.
    if (v > -2.5 && v < -1.5)
        v = 0.0;
    if (e.NoShow[E])
        v = -1.0;
    // Comes after the no-show test so that it wins when both flags are set.
    if (e.Ineligible[E])
        v = -3.0;
    if (LinkedQualifier(ev) >= 0 && !rr2) {
        // Someone who took part only in the qualifier carries -1 plus the
        // qualifier's result as a fraction in this event. A genuine result
        // below 1 in the finals is scaled the same way; that cannot be told
        // apart from the encoded one.
        if (!duals && v > -1.0 && v < 0.0)
            v += 1.0;
        // Undoes the scaling of a qualifier-only result: -0.7466 became 0.2534 above and gives
        // 2534 here. A plain -1 is not touched, because the test above excludes it.
        if (v >= 0.0 && v < 1.0)
            v *= 10000.0;
    }
    FisRowValue out;
    out.Value = v;
    // Under run rule 2 an event result of -1 does not keep a skier out of the classified list,
    // even when the value is negative.
    out.Classified = v >= 0.0 || (rr2 && IsDidNotStart(r));
    // The small addend keeps a status stored slightly short of a whole number from being cut to
    // the next lower one: -2.99995 gives 3.00005 and so 3. Values of 0 and above end at 0.
    out.Status = std::clamp(int(std::trunc(0.0001 - v)), 0, 4);
    return out;
}

namespace {

// Ranks of the rows of the duals document being written, by entrant; empty
// for other documents, which take Entrant::PlaceInSex.
std::unordered_map<const Entrant*, int> g_documentRanks;
// Whether the bracket of the document's sex has a result, counted once per
// document (-1: not counted, the row counts it).
int g_bracketResults = -1;

// Whether the entrant has a row in the current event's document of the sex.
bool HasRow(const Entrant& e, char sex, bool duals)
{
    const MeetEvent& ev = MeetEvents[size_t(CurrentEvent)];
    const size_t E = size_t(CurrentEvent);
    const int qual = LinkedQualifier(ev);
    if (e.Group.empty() || e.Group[0] != sex)
        return false;
    if (SuppressNonFis && e.FisNumber.empty())
        return false;
    // A registered entrant has a row whatever the result; the status decides only the list.
    if (e.Registered[E])
        return true;
    if (qual < 0 || !e.Registered[size_t(qual)])
        return false;
    // Those who skied only the qualifier come after the bracket's skiers, once
    // the bracket has results: before that they would be all the ranking.
    if (!duals)
        return true;
    return g_bracketResults >= 0 ? g_bracketResults > 0 : MarkResultsOfSex(sex) > 0;
}

} // namespace

void WriteFisResultRow(int entrantIndex, char sex, bool duals, bool classifiedList)
{
    if (entrantIndex < 0 || entrantIndex >= EntrantCount || !EntrantTable[size_t(entrantIndex)])
        return;
    Entrant& e = *EntrantTable[size_t(entrantIndex)];
    const MeetEvent& ev = MeetEvents[size_t(CurrentEvent)];
    const size_t E = size_t(CurrentEvent);

    if (!HasRow(e, sex, duals))
        return;

    const FisRowValue row = FisResultValue(e, duals);
    // Every entrant is offered once per list, and this test lets the row through in just one of
    // them.
    if (row.Classified != classifiedList)
        return;

    if (row.Classified)
        XmlOpenElement(Attribute("FS_ranked", "Status", "QLF"));
    else
        XmlOpenElement(Attribute("FS_notranked", "Status", ResultStatusCodes[row.Status]));
    if (!row.Classified && row.Status == 3)
        XmlElement("Reason", e.DsqReason[E], "Rule number for disqualification", "");
    // The map holds entries only while a duals document is being written; otherwise the place from
    // the sort is used.
    const auto ranked = g_documentRanks.find(&e);
    XmlElementText("Rank", std::to_string(ranked != g_documentRanks.end() ? ranked->second : e.PlaceInSex));
    XmlElementText("Bib", std::to_string(e.Bib));

    XmlOpenElement("Competitor");
    XmlSetChecking(false);
    XmlElementText("Fiscode", e.FisNumber.empty() ? std::string("9999999") : e.FisNumber);
    XmlSetChecking(true);
    // Split at the first comma. A name without one goes entirely into the last name and leaves the
    // first name empty.
    std::string last = e.Name;
    std::string first;
    if (const auto comma = e.Name.find(','); comma != std::string::npos) {
        last = e.Name.substr(0, comma);
        first = e.Name.substr(comma + 1);
    }
    // Lets a failed check name the skier. The caller clears the section after each row.
    XmlSetCheckSection(last + "," + first + " in ");
    XmlElementText("Lastname", last);
    XmlElementText("Firstname", first);
    // Women are 'L' in the document but 'F' in groups and parameters; the Raceheader makes the
    // same change.
    XmlElementChar("Sex", e.Group[0] == 'F' ? 'L' : 'M');
    XmlSetChecking(false);
    XmlElementText("Nation", e.Nation);
    XmlSetChecking(true);
    XmlElementInt("Yearofbirth", e.BirthYear);
    // The mask wants seven digits, which is why FisMemberCode pads six-digit numbers.
    XmlElement("NAT_code", FisMemberCode(e.IdNumber), "Skier Drovna number", "9999999");
    XmlCloseElement("Competitor");

    // A skier who is not classified has no FS_result, so the row must be closed here with the tag
    // it was opened with.
    if (!row.Classified) {
        XmlCloseElement("FS_notranked");
        return;
    }
    XmlOpenElement("FS_result");
    XmlElementText("Pointsdescend", CompactNumberText(row.Value));
    // HighestRun counts from 0, hence the + 1: a limit of 3 and a highest run of 1 give 2 runs.
    // Duals are also held to the skier's own highest run, and at least one run is always looked
    // at.
    int runs = std::min(FisRunLimit(ev), ev.HighestRun + 1);
    if (duals)
        runs = std::min(runs, e.HighestRunInEvent[E] + 1);
    runs = std::max(runs, 1);
    for (int run = 0; run < runs; ++run) {
        const double total = e.ScoreAt(CurrentEvent, run)->Total;
        // A run without a positive total is left out, but the others keep their numbers: Run_2 can
        // appear without Run_1.
        if (total > 0.0)
            XmlElementText("Run_" + std::to_string(run + 1), CompactNumberText(total));
    }
    if (duals) {
        // Taken from the place in the sex, not from the rank shared by equal results that was
        // written above.
        XmlElementText("Level", DualsLevel(e.PlaceInSex));
    } else {
        XmlSetChecking(false);
        XmlElementText("Level", "");
        XmlSetChecking(true);
    }
    XmlCloseElement("FS_result");
    XmlCloseElement("FS_ranked");
}

// The event to report must already be the current one. Open and close calls have to stay paired,
// as they form the nesting of the document.
void WriteFisResultsDocument(char sex)
{
    const MeetEvent& ev = MeetEvents[size_t(CurrentEvent)];
    const bool women = sex == 'F';
    const bool duals = ev.Kind == KindDuals;

    XmlDeclaration("xml version=\"1.0\" encoding=\"UTF-8\"");
    XmlOpenElement("Fisresults");
    XmlOpenElement("Raceheader Sector=\"FS\" Sex=\"" + std::string(women ? "L" : "M") + "\"");
    XmlElementInt("Season", kProgramYear);
    // The codex is checked under rules letter 'N' only; checking is switched on again right after
    // it.
    XmlSetChecking(RulesLetter == 'N');
    XmlElement("Codex", women ? ev.CodexF : ev.CodexM, "FIS Meet Codex", "9999");
    XmlSetChecking(true);
    if (RulesLetter != 'C' && MeetType != 13 && MeetType != 19)
        XmlElement("NAT_code", women ? ev.EventIdF : ev.EventIdM, "Drovna Event ID", "A9999");
    // Type 19 is tested first, so it gives "EUR" even under rules letter 'C'.
    const char* nation = MeetType == 19 ? "EUR" : (RulesLetter == 'C' || MeetType == 13) ? "CAN" : "USA";
    XmlElementText("Nation", nation);
    XmlElementText("Discipline", SubKindAbbrevs[std::clamp(ev.SubKind, 0, 10)]);
    XmlElementText("Category", FisCategoryCodes[std::clamp(MeetType, 0, kMeetTypes - 1)]);
    XmlOpenElement("Racedate");
    XmlElementInt("Day", ev.DateDay);
    XmlElementInt("Month", ev.DateMonth);
    XmlElementInt("Year", ev.DateYear);
    XmlCloseElement("Racedate");
    XmlElementText("Eventname", MeetTitle);
    XmlElementText("Place", MeetLocation);
    const std::string& td = ev.Officials[kOfficialDelegate];
    if (!td.empty()) {
        XmlSetCheckSection("TD in ");
        XmlOpenElement(Attribute("TD", "Function", "Delegate"));
        const OfficialNameParts parts = SplitOfficialName(td);
        XmlSetChecking(false);
        XmlElementText("Tdnumb", ev.TdNumber.empty() ? std::string("999") : ev.TdNumber);
        XmlElementText("Tdnation", ev.TdNation);
        XmlSetChecking(true);
        XmlElementText("Tdlastname", parts.Last);
        XmlElementText("Tdfirstname", parts.First);
        XmlSetChecking(false);
        XmlElementText("NAT_tdnum", parts.Brace);
        XmlSetChecking(true);
        XmlCloseElement("TD");
    }
    XmlSetCheckSection("");
    XmlCloseElement("Raceheader");

    XmlOpenElement("FS_race");
    for (int k = 0; k < 15; ++k) {
        // The delegate already stands in the header as TD. Of the seven judge slots only the first
        // JudgeCount are used: with 5 judges, slots 5 and 6 are skipped.
        if (k == kOfficialDelegate || (k < 7 && k >= JudgeCount))
            continue;
        if ((k == 12 || k == 13) && ev.Kind != KindMoguls)
            continue;
        XmlSetCheckSection(std::string(OfficialRoleKeys[k]) + " in ");
        const std::string& text = ev.Officials[size_t(k)];
        if (text.empty())
            continue;
        const OfficialNameParts parts = SplitOfficialName(text);
        XmlOpenElement(Attribute("Jury", "Function", OfficialRoleKeys[k]));
        XmlElementText("Jurylastname", parts.Last);
        XmlElementText("Juryfirstname", parts.First);
        XmlSetChecking(false);
        XmlElementText("Jurynation", parts.Bracket.empty() ? std::string("UNK") : UpperCase1252(parts.Bracket));
        XmlElementText("NAT_num", parts.Brace);
        XmlSetChecking(true);
        XmlCloseElement("Jury");
    }
    XmlSetChecking(true);
    XmlOpenElement("FS_raceinfo");
    XmlElementText("Dataprocessingby", FormatC("Quorvia %04u.%02u", 2027u, 1u));
    XmlElementInt("NumberRuns", std::max(1, std::min(FisRunLimit(ev), ev.HighestRun + 1)));
    XmlElementInt("NumberJudges", ev.Judges == 8 ? 4 : ev.Judges);
    if (duals && ev.QualEvent >= 0)
        XmlElementInt("FinalsCount", CountFinalists(sex));
    XmlCloseElement("FS_raceinfo");

    // Must come before the ranks and the lists: the rank loop needs equal results next to each
    // other, and the rows are written in table order.
    SortEntrants(SortBySex, SortByResult, 1, 0);
    g_documentRanks.clear();
    g_bracketResults = -1;
    if (duals) {
        // Set before the loop, because HasRow reads it to decide whether skiers of the qualifier
        // alone get a row.
        g_bracketResults = MarkResultsOfSex(sex);
        // The ranks of the rows written, by their results: equal results
        // share a rank, and nobody left out of the document takes one.
        int count = 0, rank = 0;
        double previous = 0.0;
        for (int i = 0; i < EntrantCount; ++i) {
            const Entrant& e = *EntrantTable[size_t(i)];
            if (!HasRow(e, sex, duals))
                continue;
            const double r = e.EventResult[size_t(CurrentEvent)];
            ++count;
            // Four rows with results a, b, b, c get ranks 1, 2, 2, 4. The test for the first row
            // is needed because its result may equal the starting value of previous.
            if (count == 1 || r != previous)
                rank = count;
            previous = r;
            g_documentRanks[&e] = rank;
        }
    }
    for (const bool classified : {true, false}) {
        const char* list = classified ? "FS_classified" : "FS_notclassified";
        XmlOpenElement(list);
        for (int i = 0; i < EntrantCount; ++i) {
            WriteFisResultRow(i, sex, duals, classified);
            XmlSetCheckSection("");
        }
        XmlCloseElement(list);
    }
    // Emptied so that a later document that is not a duals one falls back to PlaceInSex, and no
    // entrant pointers are kept.
    g_documentRanks.clear();
    g_bracketResults = -1;
    XmlCloseElement("FS_race");
    XmlCloseElement("Fisresults");
}
