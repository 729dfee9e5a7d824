/*
 * Runs the federation export from the operator's choice of events to the finished zip.
 * FisXmlExport asks the host which events and sexes to write, checks dates and codes, writes one
 * XML document for each chosen event and sex, and adds the saved meet file; ExportResultsZip wraps
 * it with the title check, the federation flag and the closing message. A fake host plays the
 * dialog pages and a scripted prompter answers the messages. The meet is global state that the
 * export recalculates, so tests build it anew and set results again where an earlier export took
 * them.
 */
#include "support/ZipTestSupport.h"

#include "document/MeetFile.h"
#include "exchange/ExportWriter.h"
#include "exchange/FisExport.h"
#include "exchange/FisResults.h"
#include "exchange/ResultsExport.h"
#include "meet/SubDates.h"
#include "platform/AtomicFile.h"
#include "scoring/DualBracket.h"
#include "scoring/Ranking.h"
#include "scoring/Recalc.h"
#include "scoring/RunScore.h"
#include "support/MeetFixture.h"

#include <gmock/gmock.h>

#include <fstream>

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// The picker, the date page, the title page and the save, scripted.
struct FakeExportHost : IResultsExportHost {
    // What the operator would tick. PickEvents hands it to the export even when pickOk is false,
    // so a test of Cancel also shows that the ticks are then ignored.
    FisPickChoice choice;
    bool pickOk = true;
    int picks = 0;
    bool datePageOk = true;
    int datePages = 0;
    // Plays the operator's edits while the page is open: it runs before the page returns, so the
    // export sees the changed meet as soon as it goes on. Left empty, the page changes nothing.
    std::function<void()> onDatePage;
    bool titlePageOk = false;
    int titlePages = 0;
    std::function<void()> onTitlePage;
    std::string meetPath;
    // Starts at -1, a value the flag itself is not expected to have, so that a picker that never
    // opened differs from one that opened with the flag at 0.
    int flagDuringPick = -1;

    bool PickEvents(FisPickChoice& c) override
    {
        ++picks;
        flagDuringPick = ExportingForFederation;
        c = choice;
        return pickOk;
    }
    bool OpenEventDatePage() override
    {
        ++datePages;
        if (onDatePage)
            onDatePage();
        return datePageOk;
    }
    bool OpenMeetTitlePage() override
    {
        ++titlePages;
        if (onTitlePage)
            onTitlePage();
        return titlePageOk;
    }
    // The export takes the file at the returned path into the zip, which is where the entry "cup"
    // comes from. With an empty meetPath nothing is saved and the empty path is returned.
    std::string SaveMeet() override
    {
        if (!meetPath.empty())
            SaveMeetFile(meetPath);
        return meetPath;
    }
    // Ticks every slot, also those beyond the last event of the meet. The export must therefore go
    // by the events that exist, as the empty meet further down shows.
    void TickAll()
    {
        choice.IncludeFemale.fill(true);
        choice.IncludeMale.fill(true);
    }
};

// The entry names of a zip, the meet file's time-stamped name as "cup.qvm".
std::vector<std::string> EntryNames(const std::string& zip)
{
    std::vector<std::string> names;
    for (const auto& [name, entry] : ReadZipEntries(zip)) {
        // "cup " and ".qvm" are eight characters together, so a longer name has a stamp between
        // them. Replacing it by a fixed name lets tests compare whole lists whatever the time of
        // the run.
        const bool meet = name.rfind("cup ", 0) == 0 && name.size() > 8 && name.substr(name.size() - 4) == ".qvm";
        names.push_back(meet ? "cup.qvm" : name);
    }
    return names;
}

// Gives each test an empty meet with a title and a location, since a missing location alone makes
// ExportResultsZip stop at the title page. All of this is global, so TearDown clears it again,
// along with SuppressNonFis, which the file name test switches on.
class FisExportTest : public TempFolderTest {
protected:
    void SetUp() override
    {
        TempFolderTest::SetUp();
        ClearMeet();
        MeetType = 0;
        RulesLetter = 'A';
        MeetTitle = "Spring Open";
        MeetLocation = "Val d'Is\xE8re";
        DataFolder = PathOf("data");
        m_host.meetPath = PathOf("cup.qvm");
        m_host.TickAll();
    }
    void TearDown() override
    {
        ClearMeet();
        DataFolder.clear();
        SuppressNonFis = false;
        TempFolderTest::TearDown();
    }

    // Returns the index of the new event, which is also the index into the entrants' per-event
    // arrays. The date is complete and an official is named, so that a test which needs a faulty
    // event takes one part away, such as DateMonth = 0, and sees only that message.
    static int Event(int kind, const char* idF, const char* idM, const char* codexF = "", const char* codexM = "")
    {
        const int ev = MeetFixture_AddEvent(kind);
        MeetEvent& m = MeetEvents[size_t(ev)];
        m.EventIdF = idF;
        m.EventIdM = idM;
        m.CodexF = codexF;
        m.CodexM = codexM;
        m.DateDay = 14;
        m.DateMonth = 1;
        m.DateYear = 27;
        m.HighestRun = 1;
        m.Officials[9] = "SMITH,Tom";
        return ev;
    }
    static int MeetFixture_AddEvent(int kind)
    {
        // The old count is the new event's index, so events are numbered from 0 in the order of
        // the calls, starting again after ClearMeet.
        const int index = EventCount++;
        MeetEvent& ev = MeetEvents[size_t(index)];
        ev.Kind = kind;
        // The table has eight entries, so kind has to be 0 to 7. Kind 1 gives 9 and kind 2 gives
        // 3.
        ev.SubKind = std::array<int, 8>{0, 9, 3, 4, 6, 5, 7, 8}[size_t(kind)];
        ev.Title = std::string("Event ") + std::to_string(index + 1);
        // The first event has the bare letter of its kind as code; later ones add their position,
        // so the second event ends in 2 whatever the kind of the first.
        ev.KindCode = std::string(1, KindLetters[kind]) + (index ? std::to_string(index + 1) : "");
        ev.UserCode = ev.KindCode;
        return index;
    }
    // Adds an entrant registered for one event. The name is "Last,First": without a comma there is
    // no first name, which some tests use to fail a check. A result of 0 means none, and the tests
    // use -1.0 and -3.0 for skiers that come out as DNS and DSQ.
    static Entrant& Skier(const std::string& name, int bib, char sex, int event, double result)
    {
        // Each entrant is an object of its own on the heap, so the returned reference stays good
        // while more skiers are added. It ends when the meet is cleared.
        auto& slot = EntrantTable[size_t(EntrantCount++)];
        slot = std::make_unique<Entrant>();
        slot->Name = name;
        slot->Bib = bib;
        slot->Sex = sex;
        slot->Group = std::string(1, sex);
        slot->IdNumber = "1234567";
        slot->BirthYear = 2004;
        slot->Registered[size_t(event)] = true;
        slot->EventBib[size_t(event)] = bib;
        slot->EventResult[size_t(event)] = result;
        // Only a real result gets a run total to match it; 0 and the negative values have no score
        // behind them.
        if (result > 0)
            slot->ScoreAt(event, 0)->Total = result;
        return *slot;
    }

    CScriptedPrompter m_prompter;
    // Has to be declared after m_prompter, because members are built in this order and destroyed
    // in reverse: the prompter exists before it is put in use and until it is taken out again.
    CScopedPrompter m_use{m_prompter};
    FakeExportHost m_host;
};

TEST_F(FisExportTest, FileNames)
{
    struct Case {
        int meetType;
        const char* codex;
        const char* id;
        char sex;
        const char* suffix;
        const char* name;
    };
    // A codex wins over the ID: the name is then the country prefix, the codex and the suffix,
    // with CAN for meet type 13 and USA for 12 and 19. Without one it is SF, the ID, the sex and
    // the kind, so an event with neither gives SF_M_MO. Dots and slashes are dropped from a code,
    // so it cannot name another folder: "../../etc/x" leaves "etcx".
    const Case cases[] = {
        {12, "1234", "V1234", 'F', "", "USA1234.xml"},
        {12, "1234", "", 'M', "_Qual", "USA1234_Qual.xml"},
        {13, "1234", "", 'F', "", "CAN1234.xml"},
        {19, "1234", "", 'F', "", "USA1234.xml"},
        {12, "", "V1234", 'F', "", "SFV1234_F_MO.xml"},
        {12, "", "", 'M', "", "SF_M_MO.xml"},
        {12, "../../etc/x", "", 'F', "", "USAetcx.xml"},
        {12, "", "a\\..\\b/c", 'F', "", "SFabc_F_MO.xml"},
    };
    const int ev = Event(KindMoguls, "", "");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MeetType = c.meetType;
        // Both sexes get the same codes, so a row works for either sex and only the sex letter in
        // the name depends on it.
        MeetEvents[size_t(ev)].CodexF = MeetEvents[size_t(ev)].CodexM = c.codex;
        MeetEvents[size_t(ev)].EventIdF = MeetEvents[size_t(ev)].EventIdM = c.id;
        EXPECT_EQ(FisDocumentName(ev, c.sex, c.suffix), c.name);
    }
}

TEST_F(FisExportTest, CheckMessages)
{
    struct Case {
        int language;
        int code;
        const char* id;
        char sex;
        const char* text;
    };
    // A low code is the position, counted from 1, of the character to quote: code 1 of 11234
    // quotes '1' and code 4 of V12x4 quotes 'x'. Codes 11, 12 and 20 concern a whole value and
    // quote nothing.
    const Case cases[] = {
        {0, 20, "", 'F', "Date Missing"},
        {1, 20, "", 'F', "La date est manquante"},
        {0, 11, "", 'F', "FIS Codex Missing (Female )"},
        {1, 11, "", 'M', "Le CODEX FIS est manquant (Male )"},
        {0, 12, "V12", 'M', "Wrong Drovna event code length (Male )"},
        {1, 12, "V12", 'M', "The Drovna event code length is wrong (Male )"},
        {0, 1, "11234", 'F', "First Drovna event code character must be alphabetic '1' (Female )"},
        {0, 4, "V12x4", 'F', "Second to 5th Drovna event code character must be numeric 'x' (Female )"},
        {1, 4, "V12x4", 'F', "Deuxi\xE8me \xE0 caract\xE8re 5e Drovna doit \xEAtre num\xE9rique 'x' (Female )"},
    };
    for (const Case& c : cases) {
        ReportLanguage = c.language;
        EXPECT_EQ(FisCheckMessage(c.code, c.id, c.sex), c.text);
    }
    ReportLanguage = 0;
    // The check itself names the first character that failed.
    const int ev = Event(KindMoguls, "V12x4", "V1234");
    std::string text;
    // V, 1 and 2 pass and x is the fourth character, so the check returns 4, the same number that
    // FisCheckMessage turns into a text.
    EXPECT_EQ(CheckExportDateAndIds(text, ev, 0, false, false), 4);
}

// The fixture meet of the federation's golden test: moguls, aerials and dual
// moguls, both sexes, a non-starter and a disqualified skier. Every document
// is well-formed UTF-8 for a real XML parser, and the zip passes unzip's test.
TEST_F(FisExportTest, WholeMeetGivesWellFormedDocumentsInAZip)
{
    const int mo = Event(KindMoguls, "A1001", "A1002");
    const int ae = Event(KindAerials, "A2001", "A2002");
    const int dm = Event(KindDuals, "A3001", "A3002");
    Skier("Mu\xF1oz,Ana", 1, 'F', mo, 61.2);
    Skier("\xD8stberg,Bj\xF6rn", 2, 'M', mo, 58.4);
    Skier("Dean,Nora", 3, 'F', mo, -1.0);
    Entrant& dsq = Skier("Quinn,Ray", 4, 'M', mo, -3.0);
    // The disqualified skier has both the mark and the negative result; the reason holds
    // characters XML reserves, to see it folded and escaped in the document.
    dsq.Ineligible[size_t(mo)] = true;
    dsq.DsqReason[size_t(mo)] = "4102 & <b>";
    Skier("Lee,Ann", 5, 'F', ae, 150.3);
    Skier("Kim,Jo", 6, 'M', ae, 170.1);
    Skier("Fox,Amy", 7, 'F', dm, 0.0);
    Skier("Ray,Tom", 8, 'M', dm, 0.0);
    // The duals skiers have no result, so their documents depend on the answer to the skip
    // question. OK does not skip them, and the entry list below holds both.
    m_prompter.AnswerOthers(Answer::Ok);

    std::string zip = PathOf("SFA1001.ZIP");
    ASSERT_TRUE(FisXmlExport(zip, m_host));
    EXPECT_EQ(zip, PathOf("SFA1001.ZIP"));
    ASSERT_TRUE(UnzipTestPasses(zip));
    const auto entries = ReadZipEntries(zip);
    EXPECT_THAT(EntryNames(zip), ElementsAre("SFA1001_F_MO.xml", "SFA1002_M_MO.xml", "SFA2001_F_AE.xml",
                                   "SFA2002_M_AE.xml", "SFA3001_F_DM.xml", "SFA3002_M_DM.xml", "cup.qvm"));
    for (const auto& [name, entry] : entries) {
        if (name.rfind("cup ", 0) == 0)
            continue;
        SCOPED_TRACE(name);
        const std::string file = PathOf("check.xml");
        ASSERT_TRUE(WriteFileAtomically(file, entry.bytes));
        // Needs xmllint on the machine. With --noout it prints only errors, and its exit status is
        // 0 when the document is well-formed. The path is quoted for the shell.
        EXPECT_EQ(std::system(("xmllint --noout '" + file + "'").c_str()), 0);
    }
    EXPECT_THAT(entries.at("SFA1001_F_MO.xml").bytes, HasSubstr("<Lastname>Mu\xC3\xB1oz</Lastname>"));
    EXPECT_THAT(entries.at("SFA1002_M_MO.xml").bytes, HasSubstr("<Lastname>\xC3\x98stberg</Lastname>"));
    EXPECT_THAT(entries.at("SFA1002_M_MO.xml").bytes, HasSubstr("<Reason>4102 &amp; (b)</Reason>"));
    EXPECT_THAT(entries.at("SFA1001_F_MO.xml").bytes, HasSubstr("<FS_notranked Status=\"DNS\">"));
    EXPECT_THAT(entries.at("SFA1002_M_MO.xml").bytes, HasSubstr("<FS_notranked Status=\"DSQ\">"));
}

// Names from an import may hold control characters (0x01, ESC): XML has no
// way to write them, and a document holding one is refused by every parser.
// They reach no document; tab, CR and LF are the only ones below 0x20 left.
TEST_F(FisExportTest, ControlCharactersNeverReachADocument)
{
    const int mo = Event(KindMoguls, "A1001", "A1002");
    // In these literals the character after a hex escape is never a hex digit, because the
    // compiler would take it into the escape. Mind this when changing a name: a letter from a to f
    // there would be swallowed.
    MeetTitle = "Spring\x01Open";
    MeetLocation = "Val\x1B[31m";
    MeetEvents[size_t(mo)].Officials[9] = "SMITH\x02,Tom\x7F";
    MeetEvents[size_t(mo)].Officials[8] = "Chief\x1F,Cal";
    Skier("Ga\x01gnon,Zo\x1B\xE9", 1, 'F', mo, 61.2);
    Entrant& dsq = Skier("Roy,Luc\x0B", 2, 'M', mo, -3.0);
    dsq.Ineligible[size_t(mo)] = true;
    dsq.DsqReason[size_t(mo)] = "4102\x0C";
    dsq.Nation = "CAN\x05";
    m_prompter.AnswerOthers(Answer::Ok);

    std::string zip = PathOf("SFA1001.ZIP");
    ASSERT_TRUE(FisXmlExport(zip, m_host));
    const auto entries = ReadZipEntries(zip);
    // Two documents and the meet file. The count is asserted first, as the loop would pass without
    // checking anything if the documents were missing.
    ASSERT_EQ(entries.size(), 3u);
    for (const auto& [name, entry] : entries) {
        if (name.rfind("cup ", 0) == 0)
            continue;
        SCOPED_TRACE(name);
        // The cast matters where char is signed: the bytes of UTF-8 letters would be negative and
        // fail the comparison. DEL lies above 0x20, so this loop lets it through.
        for (const char c : entry.bytes)
            EXPECT_TRUE(static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == '\r' || c == '\n')
                << "control character " << int(c);
        const std::string file = PathOf("check.xml");
        ASSERT_TRUE(WriteFileAtomically(file, entry.bytes));
        EXPECT_EQ(std::system(("xmllint --noout '" + file + "'").c_str()), 0);
    }
    // The control character becomes a blank and is not dropped, so the two halves of the name stay
    // apart.
    EXPECT_THAT(entries.at("SFA1001_F_MO.xml").bytes, HasSubstr("<Lastname>Ga gnon</Lastname>"));
    EXPECT_THAT(entries.at("SFA1001_F_MO.xml").bytes, HasSubstr("<Eventname>Spring Open</Eventname>"));
}

// The rows of a document as "Lastname Rank Status", in order.
std::vector<std::string> RankedRows(const std::string& doc)
{
    std::vector<std::string> rows;
    // Gives the text between two marks from a position on, or an empty string when the opening
    // mark is not found. The search does not stop at the next row, so a row is read correctly only
    // if it has all three values itself.
    auto between = [&doc](const std::string& open, const std::string& close, size_t from) {
        const size_t a = doc.find(open, from);
        if (a == std::string::npos)
            return std::string();
        const size_t b = doc.find(close, a + open.size());
        return doc.substr(a + open.size(), b - a - open.size());
    };
    // Other tags begin with FS_ too, so the start of each hit is compared with the two row tags,
    // 10 and 13 characters long. Going on from at + 1 keeps the loop from finding the same tag
    // again.
    for (size_t at = doc.find("<FS_"); at != std::string::npos; at = doc.find("<FS_", at + 1)) {
        if (doc.compare(at, 10, "<FS_ranked") != 0 && doc.compare(at, 13, "<FS_notranked") != 0)
            continue;
        rows.push_back(between("<Lastname>", "<", at) + " " + between("<Rank>", "<", at) + " " +
                       between("Status=\"", "\"", at));
    }
    return rows;
}

// Dual moguls seeded from a moguls qualifier, before any dual heat is
// entered: the picker ticked the duals event by the qualifier's results, and
// its documents ranked the qualifiers above the bracket (a man not in duals
// first with 30 points, the bracket all "Rank 2" with different points).
// Now the event has no result until a heat is entered, and then the ranks
// follow the bracket, the qualifiers after it.
TEST_F(FisExportTest, DualsWithoutAHeatHaveNoResultAndRanksFollowTheBracket)
{
    const int mo = Event(KindMoguls, "A1001", "A1002");
    const int dm = Event(KindDuals, "A3001", "A3002");
    // Makes the moguls the qualifier of the duals, which is why their documents below carry _Qual.
    MeetEvents[size_t(dm)].QualEvent = mo;
    MeetEvents[size_t(dm)].Judges = 3;
    int bib = 0;
    // Puts a skier into the bracket without a heat: the seed is stored with the first run and for
    // the event, but no judge's value is given. The event therefore has entrants and still no
    // result.
    auto seed = [dm](Entrant& e, int seed) {
        e.Registered[size_t(dm)] = true;
        e.EventBib[size_t(dm)] = e.Bib;
        e.ScoreAt(dm, 0)->Order = seed;
        e.HeatOrSeed[size_t(dm)] = seed;
    };
    // Women have bibs 1 to 7 and qualifier results from 69 down to 63. Only bibs 6 and 7 enter the
    // duals, so Ff is seed 1 and Gg seed 2, although both were last in the qualifier.
    for (const char* name : {"Aa,A", "Bb,B", "Cc,C", "Dd,D", "Ee,E", "Ff,F", "Gg,G"}) {
        ++bib;
        Entrant& e = Skier(name, bib, 'F', mo, 70.0 - bib);
        if (bib >= 6)
            seed(e, bib - 5);
    }
    // Men go on with bibs 8 to 13. Mm, bib 8, has the best qualifier result but no place in the
    // bracket, so he must not appear in a duals document before a heat is raced; Nn to Rr are
    // seeds 1 to 5.
    for (const char* name : {"Mm,M", "Nn,N", "Oo,O", "Pp,P", "Qq,Q", "Rr,R"}) {
        ++bib;
        Entrant& e = Skier(name, bib, 'M', mo, 70.0 - bib);
        if (bib >= 9)
            seed(e, bib - 8);
    }
    FillPlacePointsTable();
    m_prompter.AnswerOthers(Answer::Ok);
    RecalcEvent(dm);        // as the program keeps the duals: no heat, no result
    const std::vector<FisPickRow> rows = FisPickRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(rows[0].Female && rows[0].Male) << "the qualifier has results";
    EXPECT_FALSE(rows[1].Female || rows[1].Male) << "no dual heat: no result";

    // Ticked by hand: the skip question; Yes leaves the duals out.
    m_prompter.Expect(271, Answer::Yes);
    m_prompter.Expect(271, Answer::Yes);
    std::string zip = PathOf("a.ZIP");
    ASSERT_TRUE(FisXmlExport(zip, m_host));
    EXPECT_THAT(EntryNames(zip), ElementsAre("SFA1001_F_MO_Qual.xml", "SFA1002_M_MO_Qual.xml", "cup.qvm"));

    // No: the bracket's skiers only, none classified, all of one rank.
    m_prompter.Clear();
    // One answer for each sex, the women asked first. This time both duals documents are written,
    // while the run before left them out.
    m_prompter.Expect(271, Answer::No);
    m_prompter.Expect(271, Answer::No);
    m_prompter.AnswerOthers(Answer::Ok);
    zip = PathOf("b.ZIP");
    ASSERT_TRUE(FisXmlExport(zip, m_host));
    auto entries = ReadZipEntries(zip);
    EXPECT_THAT(RankedRows(entries.at("SFA3001_F_DM.xml").bytes), ElementsAre("Ff 1 DNS", "Gg 1 DNS"));
    EXPECT_THAT(RankedRows(entries.at("SFA3002_M_DM.xml").bytes),
                ElementsAre("Nn 1 DNS", "Oo 1 DNS", "Pp 1 DNS", "Qq 1 DNS", "Rr 1 DNS"));

    // The women's heat raced (Gg beats Ff): the bracket first, then the
    // qualifiers in their qualifier order.
    for (Entrant* e : {EntrantTable[5].get(), EntrantTable[6].get()}) {
        // Entrants 5 and 6 are Ff and Gg, as the table counts from 0. All judge slots are set to
        // -1.0 first so that only the three judges of this event have values: 3.0 each for Gg and
        // 2.0 each for Ff.
        RunScore& heat = *e->ScoreAt(dm, 0);
        heat.JudgeValues.fill(-1.0);
        for (int j = 0; j < 3; ++j)
            heat.JudgeValues[size_t(j)] = e->Name == "Gg,G" ? 3.0 : 2.0;
        e->HighestRunInEvent[size_t(dm)] = 0;
    }
    // Only run 0 has been raced, so the event has to say 0 as its two skiers do, instead of the 1
    // that the helper gives each new event.
    MeetEvents[size_t(dm)].HighestRun = 0;
    m_prompter.Clear();
    m_prompter.AnswerOthers(Answer::Ok);
    // The empty choice drops the ticks for all events from the set-up; only the women's duals are
    // then exported.
    m_host.choice = {};
    m_host.choice.IncludeFemale[size_t(dm)] = true;
    zip = PathOf("c.ZIP");
    ASSERT_TRUE(FisXmlExport(zip, m_host));
    entries = ReadZipEntries(zip);
    // Gg won the heat and Ff lost it, so they take ranks 1 and 2. Aa to Ee follow as 3 to 7 by
    // their qualifier results of 69 to 65, and rank 1 alone decides who gets the 30 points.
    EXPECT_THAT(RankedRows(entries.at("SFA3001_F_DM.xml").bytes),
                ElementsAre("Gg 1 QLF", "Ff 2 QLF", "Aa 3 QLF", "Bb 4 QLF", "Cc 5 QLF", "Dd 6 QLF", "Ee 7 QLF"));
    EXPECT_THAT(entries.at("SFA3001_F_DM.xml").bytes, HasSubstr("<Pointsdescend>30</Pointsdescend>"));
}

// Cancel in the picker ends the export before any message and before the zip at the chosen path is
// touched, so the older file keeps its content.
TEST_F(FisExportTest, PickerCancelBeginsNothing)
{
    Event(KindMoguls, "A1001", "A1002");
    const std::string old = PathOf("old.ZIP");
    ASSERT_TRUE(WriteFileAtomically(old, "older results"));
    m_host.pickOk = false;
    std::string zip = old;
    EXPECT_FALSE(FisXmlExport(zip, m_host));
    EXPECT_TRUE(m_prompter.Prompts().empty());
    std::string bytes;
    ReadFileBytes(old, bytes);
    EXPECT_EQ(bytes, "older results");
}

TEST_F(FisExportTest, QualifierLink)
{
    struct Case {
        const char* finalsId;
        std::vector<std::string> names;
        const char* why;
    };
    const Case cases[] = {
        {"A1001", {"SFA1001_F_MO.xml", "cup.qvm"}, "same codes: the finals' document carries the qualifier"},
        {"A1009", {"SFA1001_F_MO_Qual.xml", "SFA1009_F_MO.xml", "cup.qvm"}, "own ID: a _Qual document"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Each row needs a fresh meet: the indices start at 0 again and no skier of the row before
        // is left. The settings from SetUp are then given again.
        ClearMeet();
        MeetType = 0;
        RulesLetter = 'A';
        MeetTitle = "T";
        MeetLocation = "L";
        const int q = Event(KindMoguls, "A1001", "");
        const int f = Event(KindMoguls, c.finalsId, "");
        // The link is the same in both rows, so the codes alone decide. With A1001 for both events
        // there is one document; with A1009 the finals get their own and the qualifier's is marked
        // _Qual.
        MeetEvents[size_t(f)].QualEvent = q;
        Skier("A,B", 1, 'F', q, 40.0);
        Skier("C,D", 2, 'F', f, 50.0);
        m_host.choice = {};
        m_host.choice.IncludeFemale[size_t(q)] = true;
        m_host.choice.IncludeFemale[size_t(f)] = true;
        m_prompter.AnswerOthers(Answer::Ok);
        std::string zip = PathOf("q.ZIP");
        ASSERT_TRUE(FisXmlExport(zip, m_host));
        EXPECT_EQ(EntryNames(zip), c.names);
    }
}

TEST_F(FisExportTest, CancelledDatePageDiscardsOnlyThisExport)
{
    const int ev = Event(KindMoguls, "A1001", "A1002");
    MeetEvents[size_t(ev)].DateMonth = 0;       // no date
    Skier("A,B", 1, 'F', ev, 40.0);
    const std::string path = PathOf("SFA1001.ZIP");
    ASSERT_TRUE(WriteFileAtomically(path, "last week's zip"));
    m_host.datePageOk = false;
    // The message comes first and the date page opens after it. The page reports Cancel, which
    // ends the export at the first fault without asking about the other sex.
    m_prompter.Expect(0, Answer::Ok);
    SetCurrentEvent(ev, __FILE__, __LINE__);
    std::string zip = path;
    EXPECT_FALSE(FisXmlExport(zip, m_host));
    EXPECT_EQ(m_host.datePages, 1);
    EXPECT_THAT(m_prompter.Texts(), ElementsAre("Date Missing"));
    std::string bytes;
    ReadFileBytes(path, bytes);
    EXPECT_EQ(bytes, "last week's zip");
}

TEST_F(FisExportTest, DatePageFixRunsTheCheckAgain)
{
    const int ev = Event(KindMoguls, "A1001", "");
    MeetEvents[size_t(ev)].DateMonth = 0;
    Skier("A,B", 1, 'F', ev, 40.0);
    m_host.choice = {};
    m_host.choice.IncludeFemale[size_t(ev)] = true;
    // Fills in the month as the operator would. The check then runs again and passes, so the
    // message and the page each come just once; without the change the date would still be
    // missing.
    m_host.onDatePage = [ev] { MeetEvents[size_t(ev)].DateMonth = 1; };
    std::string zip = PathOf("fix.ZIP");
    m_prompter.Expect(0, Answer::Ok);
    EXPECT_TRUE(FisXmlExport(zip, m_host));
    EXPECT_EQ(m_host.datePages, 1);
    EXPECT_THAT(m_prompter.Texts(), ElementsAre("Date Missing"));
}

TEST_F(FisExportTest, FailedValueCheckIsAFailureAndKeepsTheOlderZip)
{
    const int ev = Event(KindMoguls, "A1001", "");
    Skier("NoFirstName", 1, 'F', ev, 40.0);     // an empty first name fails its check
    m_host.choice = {};
    m_host.choice.IncludeFemale[size_t(ev)] = true;
    const std::string path = PathOf("SFA1001.ZIP");
    ASSERT_TRUE(WriteFileAtomically(path, "older"));
    // OK lets the export go on to its end, but the failed value still counts: the new zip is
    // dropped and the older one stays in place.
    m_prompter.Expect(201, Answer::Ok);
    std::string zip = path;
    EXPECT_FALSE(FisXmlExport(zip, m_host));
    std::string bytes;
    ReadFileBytes(path, bytes);
    EXPECT_EQ(bytes, "older");
}

// An entrant without a first name used to end in "File save failed during
// Drovna export.": no file had failed, and the operator could not tell what
// to correct. The last message says that nothing was exported and repeats
// the first value that stopped it, with the entrant it belongs to.
TEST_F(FisExportTest, FailedValueCheckSaysWhoLacksWhatAndThatNothingWasExported)
{
    const int ev = Event(KindMoguls, "A1001", "");
    Entrant& ann = Skier("Lee,Ann", 1, 'F', ev, 50.0);
    Entrant& gagnon = Skier("GAGNON", 2, 'F', ev, 40.0);
    m_host.choice = {};
    m_host.choice.IncludeFemale[size_t(ev)] = true;
    // Both answers have to end the same way: no zip, and a last message that names the entrant and
    // the value. Cancel only stops further values from being written.
    for (const Answer answer : {Answer::Ok, Answer::Cancel}) {
        SCOPED_TRACE(answer == Answer::Ok ? "OK" : "Cancel");
        // The results as the judges' scores would give them (the export's
        // recalculation takes hand-set ones away).
        ann.EventResult[size_t(ev)] = 50.0;
        gagnon.EventResult[size_t(ev)] = 40.0;
        // Starts the second round with no texts and no script from the first, so the count of two
        // messages holds for each answer.
        m_prompter.Clear();
        m_prompter.Expect(201, answer);
        m_prompter.AnswerOthers(Answer::Ok);
        EXPECT_FALSE(ExportResultsZip(PathOf("SFA1001"), "Drovna", m_host));
        EXPECT_FALSE(std::filesystem::exists(PathOf("SFA1001.ZIP")));
        const std::vector<std::string> texts = m_prompter.Texts();
        // Asserted because the two texts are read by index below. The first is the message of the
        // check itself, the second the closing one that repeats it.
        ASSERT_EQ(texts.size(), 2u) << ::testing::PrintToString(texts);
        EXPECT_EQ(texts[0], "Empty string in Firstname (GAGNON, in Female Event 1)");
        EXPECT_EQ(texts[1], "Nothing was exported. First value missing or wrong: Empty string in Firstname "
                            "(GAGNON, in Female Event 1)\nCorrect it and export again.");
    }
}

TEST_F(FisExportTest, SkipQuestionCurrentEventAndEmptyMeet)
{
    const int a = Event(KindMoguls, "A1001", "A1002");
    Event(KindAerials, "A2001", "A2002");
    SetCurrentEvent(a, __FILE__, __LINE__);
    // Nobody has a result: the question for each sex; No writes it anyway.
    m_prompter.Expect(271, Answer::Yes);
    // The questions go event by event, the women before the men. Only the second, the men of the
    // first event, is answered No, so SFA1002 is the one document written beside the meet file.
    m_prompter.Expect(271, Answer::No);
    m_prompter.Expect(271, Answer::Yes);
    m_prompter.Expect(271, Answer::Yes);
    std::string zip = PathOf("s.ZIP");
    ASSERT_TRUE(FisXmlExport(zip, m_host));
    EXPECT_EQ(m_prompter.Texts()[0], "Skip Female Event 1? (use 'No' to process)");
    EXPECT_EQ(CurrentEvent, a) << "the event current before the export is current again";
    EXPECT_THAT(EntryNames(zip), ElementsAre("SFA1002_M_MO.xml", "cup.qvm"));

    // All slots are still ticked, but with no events there is nothing to ask or to write. The
    // export succeeds all the same, with the meet file alone.
    ClearMeet();
    MeetTitle = "T";
    MeetLocation = "L";
    std::string empty = PathOf("empty.ZIP");
    ASSERT_TRUE(FisXmlExport(empty, m_host));
    EXPECT_THAT(EntryNames(empty), ElementsAre("cup.qvm"));
}

TEST_F(FisExportTest, ResultsZipClearsTheFederationFlagOnEveryPath)
{
    const int ev = Event(KindMoguls, "A1001", "");
    Skier("A,B", 1, 'F', ev, 40.0);
    // Title page cancelled: no export, the flag never set.
    MeetLocation.clear();
    // The empty location brings message 293 and then the title page, which the fake host cancels.
    // The picker must not open after that.
    m_prompter.Expect(293, Answer::Ok);
    EXPECT_FALSE(ExportResultsZip(PathOf("x"), "XML", m_host));
    EXPECT_EQ(m_host.picks, 0);
    EXPECT_EQ(ExportingForFederation, 0);

    // Picker cancelled: set during the export, cleared after, message 303.
    MeetLocation = "L";
    m_host.pickOk = false;
    m_prompter.Clear();
    m_prompter.Expect(303, Answer::Ok);
    EXPECT_FALSE(ExportResultsZip(PathOf("x"), "XML", m_host));
    // The flag is read from inside the picker, the only moment at which this test can see it set;
    // by the time the call returns it has been cleared.
    EXPECT_EQ(m_host.flagDuringPick, 1);
    EXPECT_EQ(ExportingForFederation, 0);

    // Written: the flag cleared too, the rules letter as before.
    m_host.pickOk = true;
    m_host.choice = {};
    m_host.choice.IncludeFemale[size_t(ev)] = true;
    m_prompter.Clear();
    // The recalculation after the first export took the hand-set result.
    m_prompter.Expect(271, Answer::No);
    std::string written;
    EXPECT_TRUE(ExportResultsZip(PathOf("SFA1001"), "XML", m_host, &written));
    // The caller passes the path without an extension, and the last argument receives the path
    // really written, with .ZIP added.
    EXPECT_EQ(written, PathOf("SFA1001.ZIP"));
    EXPECT_EQ(ExportingForFederation, 0);
    EXPECT_EQ(RulesLetter, 'A');
    EXPECT_TRUE(UnzipTestPasses(written));
}

TEST_F(FisExportTest, DefaultExportFileName)
{
    struct Case {
        int meetType;
        std::vector<std::array<const char*, 4>> events;   // ID F, ID M, codex F, codex M
        bool suppress;
        const char* name;
        const char* why;
    };
    // The name takes the lowest code of the whole meet, over all events and both sexes: A1200
    // before A1234, and 5021 of the second event before 5120 of the first. An ID goes before a
    // codex even if the codex is lower, so B1000 wins over 1000. Meets of type 6 and 19 may go
    // without a code and are named just SF.
    const Case cases[] = {
        {12, {{"A1234", "A1200", "", ""}}, false, "SFA1200", "lowest ID of both sexes"},
        {12, {{"", "", "5120", ""}, {"", "", "", "5021"}}, false, "SF5021", "codexes when no ID"},
        {12, {{"", "", "5120", "5021"}}, true, "SF5021_for_FIS", "non-FIS skiers suppressed"},
        {12, {{"B1000", "", "1000", ""}}, false, "SFB1000", "IDs before codexes"},
        {6, {{"", "", "", ""}}, false, "SF", "Canada needs no code: no question"},
        {19, {{"", "", "", ""}}, false, "SF", "Europe needs no code"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Events would add up from row to row otherwise, and a lower code of an earlier row would
        // win.
        ClearMeet();
        MeetType = c.meetType;
        // The rules letter is a global of its own and does not follow MeetType by itself, so each
        // row sets both.
        RulesLetter = RulesLetters[c.meetType];
        SuppressNonFis = c.suppress;
        for (const auto& codes : c.events)
            Event(KindMoguls, codes[0], codes[1], codes[2], codes[3]);
        EXPECT_EQ(DefaultExportFileName(m_host), c.name);
    }
    SuppressNonFis = false;
    // Rules that need a code: message 305 and the date page until one is set.
    ClearMeet();
    MeetType = 0;
    RulesLetter = 'A';
    const int ev = Event(KindMoguls, "", "");
    // Sets an ID for the men only. That is enough: one code of either sex ends the asking, so the
    // message and the page come once and the name is built from C7777.
    m_host.onDatePage = [ev] { MeetEvents[size_t(ev)].EventIdM = "C7777"; };
    m_prompter.Expect(305, Answer::Ok);
    EXPECT_EQ(DefaultExportFileName(m_host), "SFC7777");
    EXPECT_EQ(m_host.datePages, 1);
}

} // namespace
