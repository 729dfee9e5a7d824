// The event sections: every field of an event both ways, conversions of
// older files, and the import categories that let keys through.

#include "MeetFileTesting.h"

#include "meet/SubEvents.h"
#include "meet/SubNames.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

using ::testing::ElementsAre;

namespace {

// Section and ReadSection are the two directions of the same format: one cuts event 0 out of a
// written meet, the other wraps a hand-made section in the smallest file the reader takes. Tests
// of the writer compare whole sections, so a changed order or an extra line shows as well as a
// wrong value.
class MeetFileEventsTest : public MeetFileFixture {
protected:
    // The section of event 0 as written.
    static std::string Section()
    {
        std::string text = Write();
        std::size_t from = text.find("[Event");
        // The section ends at the next "[", so a test calling this must not put a bracket into a
        // value of event 0, such as an official's "[CAN]". If no section follows, find gives npos
        // and substr runs to the end of the text.
        std::size_t to = text.find("[", from + 1);
        return text.substr(from, to - from);
    }

    // Reads one event section of the given kind with the lines after it.
    static void ReadSection(const std::string& section, std::initializer_list<std::string> lines,
                            const char* version = "202701")
    {
        // The version stands ahead of the section because the meaning of some keys depends on it.
        // The result of Read is dropped, so callers judge by the event's values and the prompts.
        std::string text = FileText({"[param]", std::string("Version=") + version, section});
        text += FileText(lines);
        Read(text);
    }
};

TEST_F(MeetFileEventsTest, ANewAerialsEventWritesOnlyWhatDiffersFromTheDefaults)
{
    AddEventOfKind(KindAerials);
    // Runoff=8 is written although a new event already has 8: the writer leaves out 2, not the
    // value a new event starts with. The judge count equals its default and gets no line.
    EXPECT_EQ(Section(), FileText({"[EventA]", "UserEvent=A", "Runoff=8", "EventTitle=Aerials"}));
}

TEST_F(MeetFileEventsTest, EveryFieldIsWrittenInOrderAndReadBack)
{
    AddEventOfKind(KindMoguls);
    MeetEvent& e = MeetEvents[0];
    e.Judges = 8;
    e.RunRule = 2;
    e.SplitEvent = true;
    e.DualHundred = true;
    e.FspF = 90;
    e.FspM = 80;
    e.WatchF = 3;
    e.WatchM = 5;
    e.EventIdF = "F1234";
    e.EventIdM = "M1234";
    e.Features = 4;
    e.QualEvent = 0;
    e.RunoffF = 0;
    e.RunoffM = 4;
    // The file keeps the low 32 bits as a signed number: 0x90000000 is 2415919104, less 4294967296
    // gives -1879048192. The 3 in the high half is lost, so the time read back differs from the
    // one set here.
    e.Stamp = {17, (std::int64_t(3) << 32) | 0x90000000};   // a draw after 2038
    e.Title = "Moguls Final";
    e.TdNumber = "TD77";
    e.TdNation = "CAN";
    e.CodexF = "1234";
    e.CodexM = "5678";
    e.PaceAutoF = false;
    e.PaceFemale = 31.25;
    // An automatic pace is not written, so the expected section has TimeF but no TimeM, and the
    // 4.0 set below is replaced on reading by one computed from the course length.
    e.PaceAutoM = true;
    e.PaceMale = 4.0;
    e.DateMonth = 3;
    e.DateDay = 26;
    e.DateYear = 27;
    // The list is written by position with a "~" after each value. Entry 0 is empty, entry 1 is
    // the course length, and the run of tildes after 235 holds the places of entries 2 to 8 so
    // that "north" is read back as entry 9.
    e.SiteValues[1] = "235";
    e.SiteValues[9] = "north";
    // The flag becomes the third part of the line, L for true and R for false; an empty value, as
    // in entry 12, still keeps its place between the tildes.
    e.DiyStats[3] = {"Cold", "-5", true, 0.0};
    e.DiyStats[12] = {"Wind", "", false, 0.0};
    e.Officials[0] = "SMITH,John";
    e.Officials[14] = "LEE,Ann";
    e.RunOrderMethods[0] = 2;
    e.RunOrderMethods[1] = 0;

    const std::string section = FileText({
        "[EventM]", "UserEvent=M", "Judge=8", "Elim=2", "SplitEv=1", "DualHundred=1", "FspF=90",
        "FspM=80", "WatchF=3", "WatchM=5", "EventIdF=F1234", "EventIdM=M1234", "Features=4",
        "QualEvent=0", "RunoffF=0", "RunoffM=4", "EventRand=17/-1879048192", "EventTitle=Moguls Final",
        "TDNumb=TD77", "TDNat=CAN", "CodexF=1234", "CodexM=5678", "TimeF=31.250000",
        "DateList=3~26~27~", "Homo=~235~~~~~~~~north~", "DIY3=Cold~-5~L", "DIY12=Wind~~R",
        "JName0=SMITH,John", "JName14=LEE,Ann", "OrderType=2",
    });
    EXPECT_EQ(Section(), section);

    std::string first = WriteAndReadBack();
    // The second text matches although the stamp and the automatic pace changed in memory: the low
    // half of the stamp is the same, and the pace is not in the file.
    EXPECT_EQ(Write(), first);
    const MeetEvent& r = MeetEvents[0];
    EXPECT_EQ(r.Judges, 8);
    EXPECT_EQ(r.RunRule, 2);
    EXPECT_TRUE(r.DualHundred);
    EXPECT_EQ(r.QualEvent, 0);
    EXPECT_EQ(r.RunoffF, 0) << "a 0 from a current file stays 0";
    EXPECT_EQ(r.RunoffM, 4);
    EXPECT_EQ(r.Stamp.Number, 17);
    EXPECT_EQ(r.Stamp.Time, std::int64_t(0x90000000)) << "the low 32 bits, read unsigned";
    EXPECT_EQ(r.PaceFemale, 31.25) << "typed by hand: the course length does not change it";
    EXPECT_FALSE(r.PaceAutoF);
    // 235 / 9.7 is 24.2268, cut to two decimals; rounding would give 24.23.
    EXPECT_EQ(r.PaceMale, 24.22) << "automatic: 235 m at 9.7 m/s";
    EXPECT_EQ(r.DateDay, 26);
    EXPECT_EQ(r.SiteValues[9], "north");
    EXPECT_EQ(r.DiyStats[3].Name, "Cold");
    EXPECT_EQ(r.DiyStats[3].Value, "-5");
    EXPECT_TRUE(r.DiyStats[3].Left);
    EXPECT_FALSE(r.DiyStats[12].Left);
    EXPECT_EQ(r.Officials[14], "LEE,Ann");
    EXPECT_EQ(r.RunOrderMethods[0], 2);
}

// Officials' names as the event's Officials page stores them come back from
// a save and reopen as they were: the reader capitalised the whole text, so
// "MARTIN,Paul [CAN]" came back "[Can]" and printed so on every header.
TEST_F(MeetFileEventsTest, OfficialsNamesSurviveASaveAndReopen)
{
    // No member list: no certification is added on the way.
    struct CNoDirectory {
        // A member's initializer runs before the constructor's body, so the installed directory is
        // remembered before it is replaced. The destructor puts it back even when an ASSERT leaves
        // the test early.
        IOfficialDirectory* before = InstalledOfficialDirectory();
        CNoDirectory() { InstallOfficialDirectory(nullptr); }
        ~CNoDirectory() { InstallOfficialDirectory(before); }
    } noDirectory;
    // Covers names with and without a comma, surnames of several words, a single name, accented
    // letters, and the notes in round, square and curly brackets whose case must survive.
    const char* const kTyped[] = {
        "martin, paul [CAN]",
        "Smith, John (Chief of Judges) [USA] {L2-044}",
        "de la cruz, ana maria (TD) [MEX]",
        "o'neil, jean-paul [FRA] {ABC}",
        "M\xDCller, J\xFCrgen [GER]",
        "Paul Martin [CAN]",
        "cher [NZL]",
    };
    AddEventOfKind(KindAerials);
    std::vector<std::string> stored;
    for (size_t i = 0; i < std::size(kTyped); ++i) {
        std::string name = kTyped[i];
        NormalizeOfficialName(name);      // as the Officials page stores it
        // The normalized form is what gets compared later, since the test is about the file
        // keeping what the event holds, not what was typed.
        MeetEvents[0].Officials[i] = name;
        stored.push_back(name);
    }
    // Guards the comparison below: if normalizing did nothing, stored and reread names could agree
    // without proving that capitals are limited to the surname.
    ASSERT_EQ(stored[0], "MARTIN,Paul [CAN]");

    const std::string first = WriteAndReadBack();
    for (size_t i = 0; i < stored.size(); ++i)
        EXPECT_EQ(MeetEvents[0].Officials[i], stored[i]) << kTyped[i];
    EXPECT_EQ(Write(), first) << "a second save writes the same text";

    // A file written elsewhere, first name first: turned round, and only
    // the name capitalised.
    SetFileTestMeetValues();
    // The first name has no comma and is turned round. The second has one, so it is taken as
    // already in order, and its lower-case "[usa]" stays as it is.
    ReadSection("[EventA]", {"JName0=paul martin [CAN]", "JName1=SMITH,John (TD) [usa]"});
    EXPECT_EQ(MeetEvents[0].Officials[0], "MARTIN,Paul [CAN]");
    EXPECT_EQ(MeetEvents[0].Officials[1], "SMITH,John (TD) [usa]");
}

TEST_F(MeetFileEventsTest, HeatsAreWrittenOnlyForAnEventWithHeats)
{
    AddEventOfKind(KindAerials);
    MeetEvents[0].HeatsF = 3;
    MeetEvents[0].HeatsM = 0;
    // HeatsF is 3 here, yet without HasHeats the number is not written.
    EXPECT_EQ(Section().find("Heats"), std::string::npos);
    MeetEvents[0].HasHeats = true;
    EXPECT_EQ(Section(), FileText({"[EventA]", "UserEvent=A", "Runoff=8", "EventTitle=Aerials", "HeatsF=3"}));
    WriteAndReadBack();
    EXPECT_EQ(MeetEvents[0].HeatsF, 3);
    EXPECT_EQ(MeetEvents[0].HeatsM, 2) << "0 is not written; the event's own 2 stays";
}

TEST_F(MeetFileEventsTest, Runoffs)
{
    // The values set, the text expected in the section, and the values after reading. The last two
    // can differ from the first two, because a value left out of the file comes back as the new
    // event's own.
    struct Case { int f, m; const char* written; int readF, readM; };
    // Equal values share one Runoff key; unequal ones get a key each, and a 2 is left out. In the
    // last row RunoffM=4 is therefore the lone key, and the 2 of the other side comes back as 8.
    const Case cases[] = {
        {8, 8, "Runoff=8", 8, 8},
        {8, 4, "RunoffF=8\r\nRunoffM=4", 8, 4},
        {2, 2, "", 8, 8},           // 2 is the written default: the new event's 8 stays
        {2, 4, "RunoffM=4", 8, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        // AddEventOfKind adds to the meet while the checks look at event 0, so the event of the
        // previous case has to go first.
        ClearMeet();
        SetFileTestMeetValues();
        AddEventOfKind(KindDuals);
        MeetEvents[0].RunoffF = c.f;
        MeetEvents[0].RunoffM = c.m;
        std::string section = Section();
        // Compares two truth values: the key must be missing exactly when the row expects no text.
        EXPECT_EQ(section.find("Runoff") == std::string::npos, *c.written == '\0');
        if (*c.written) {
            // The line end is part of the search, so Runoff=8 cannot be satisfied by a longer
            // number that begins with 8.
            EXPECT_NE(section.find(std::string(c.written) + "\r\n"), std::string::npos) << section;
        }
        WriteAndReadBack();
        EXPECT_EQ(MeetEvents[0].RunoffF, c.readF);
        EXPECT_EQ(MeetEvents[0].RunoffM, c.readM);
    }
}

// The method chosen for a later run is kept by a save: one character per
// run, trailing "0" cut, so a meet with methods for runs 1 and 2 only is
// written as before.
TEST_F(MeetFileEventsTest, RunOrderMethodsOfEveryRunSurviveASave)
{
    using Methods = std::array<int, kRunsPerEvent>;
    struct Case { Methods methods; const char* written; };
    // A character's position is the run and its code is '0' plus the method, so 11, 12 and 13
    // become ';', '<' and '='. A leading 0 must stay, as in "02", or method 2 would move to run 1.
    // The last character of ";<=" is itself an equals sign, so the reader must split the line at
    // the first one.
    const Case cases[] = {
        {{1}, "OrderType=1"},
        {{0, 2}, "OrderType=02"},
        {{1, 7, 4}, "OrderType=174"},
        {{6, 0, 0, 0, 0, 0, 0, 0, 0, 8}, "OrderType=6000000008"},
        {{11, 12, 13}, "OrderType=;<="},      // the dual seedings after '9'
        {{}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        ClearMeet();
        SetFileTestMeetValues();
        AddEventOfKind(KindMoguls);
        MeetEvents[0].RunOrderMethods = c.methods;
        const std::string section = Section();
        if (*c.written)
            EXPECT_NE(section.find(std::string(c.written) + "\r\n"), std::string::npos) << section;
        else
            EXPECT_EQ(section.find("OrderType"), std::string::npos) << section;
        WriteAndReadBack();
        // The whole array is compared, so the runs whose zeros were cut from the text must come
        // back as 0 too.
        EXPECT_EQ(MeetEvents[0].RunOrderMethods, c.methods);
    }
}

TEST_F(MeetFileEventsTest, ReadingKeysOfEveryAge)
{
    // One row is one small file: the version, the section line and the keys under it. The check is
    // a function because each row looks at different fields of the event.
    struct Case {
        const char* why;
        const char* version;
        const char* section;
        std::vector<std::string> lines;
        std::function<void(const MeetEvent&)> check;
    };
    // The descriptions give version limits less 190000: 12005 is 202005 in the file, so 202004 and
    // 202005 lie on either side of it. Where a row has several lines, their order matters.
    // OrderType=33 sets runs 1 and 2, then OrderType=4 changes run 1 and leaves 3 in run 2;
    // EventIdFI comes after EventIdF and finds the ID already filled.
    const Case cases[] = {
        {"Runoff 1 means 8", "202701", "[EventD]", {"Runoff=1"},
         [](const MeetEvent& e) { EXPECT_EQ(e.RunoffF, 8); EXPECT_EQ(e.RunoffM, 8); }},
        {"Runoff 0 before 12005 means 4", "202004", "[EventD]", {"RunoffF=0", "RunoffM=1"},
         [](const MeetEvent& e) { EXPECT_EQ(e.RunoffF, 4); EXPECT_EQ(e.RunoffM, 8); }},
        {"Runoff 0 from 12005", "202005", "[EventD]", {"Runoff=0"},
         [](const MeetEvent& e) { EXPECT_EQ(e.RunoffF, 0); }},
        {"QualEvent below -1", "202701", "[EventA]", {"QualEvent=-7"},
         [](const MeetEvent& e) { EXPECT_EQ(e.QualEvent, -1); }},
        {"UserEvent S2 is Slopestyle", "202701", "[EventT]", {"UserEvent=S2"},
         [](const MeetEvent& e) { EXPECT_EQ(e.SubKind, SubSlopestyle); }},
        {"UserEvent Z2 is no sub-kind letter", "202701", "[EventA]", {"UserEvent=Z2"},
         [](const MeetEvent& e) { EXPECT_EQ(e.SubKind, SubAerials); }},
        {"UserEvent T on an aerials event is TableTop", "202701", "[EventA]", {"UserEvent=T"},
         [](const MeetEvent& e) { EXPECT_EQ(e.SubKind, SubTableTop); }},
        {"UserEvent T on a training event is Training", "202701", "[EventT]", {"UserEvent=T"},
         [](const MeetEvent& e) { EXPECT_EQ(e.SubKind, SubTraining); }},
        {"subevent of old files", "202701", "[EventA]", {"subevent=TT"},
         [](const MeetEvent& e) { EXPECT_EQ(e.SubKind, SubTableTop); EXPECT_EQ(e.UserCode, "T"); }},
        {"OrderType with one digit sets run 1 only", "202701", "[EventA]", {"OrderType=33", "OrderType=4"},
         [](const MeetEvent& e) { EXPECT_EQ(e.RunOrderMethods[0], 4); EXPECT_EQ(e.RunOrderMethods[1], 3); }},
        {"DIY with R or anything else is the right side", "202701", "[EventA]", {"DIY3=Cold~-5~x", "DIY15=a~b~L"},
         [](const MeetEvent& e) {
             EXPECT_EQ(e.DiyStats[3].Name, "Cold");
             EXPECT_FALSE(e.DiyStats[3].Left);
             EXPECT_TRUE(e.DiyStats[15].Name.empty()) << "entry 15 is not the file's";
         }},
        {"JName without a number lists all fifteen", "202701", "[EventA]", {"JName3=Old", "JName=A~~C"},
         [](const MeetEvent& e) {
             EXPECT_EQ(e.Officials[0], "A");
             EXPECT_EQ(e.Officials[1], "");
             EXPECT_EQ(e.Officials[2], "C");
             // JName3 had put a name here; the numberless key replaces the whole list, so places
             // past its last name are emptied.
             EXPECT_EQ(e.Officials[3], "");
             // New names go to the front, hence the reverse of reading order. The empty second
             // place adds nothing, and "OLD" stays known although it was removed from the event.
             EXPECT_THAT(KnownOfficialNames, ElementsAre("C", "A", "OLD"));
         }},
        {"JName with a number is put last-name first", "202701", "[EventA]", {"JName2=John Smith", "JName20=Ann Lee"},
         [](const MeetEvent& e) {
             EXPECT_EQ(e.Officials[2], "SMITH,John");
             // Number 20 is past the fifteen places, so Ann Lee gets no place in the event, but
             // her name is still turned round and remembered.
             EXPECT_THAT(KnownOfficialNames, ElementsAre("LEE,Ann", "SMITH,John"));
         }},
        {"old ID keys fill empty IDs only", "202701", "[EventA]", {"EventIdF=F1", "EventIdFI=F2", "EventIdMI=M2"},
         [](const MeetEvent& e) { EXPECT_EQ(e.EventIdF, "F1"); EXPECT_EQ(e.EventIdM, "M2"); }},
        {"a pace before 10610 was not typed by hand", "200609", "[EventM]", {"TimeM=30.5"},
         [](const MeetEvent& e) { EXPECT_EQ(e.PaceMale, 30.5); EXPECT_TRUE(e.PaceAutoM); }},
        {"course length recomputes paces before 10100 only when both are below 10", "200099", "[EventM]",
         {"TimeF=12", "Homo=~250~"},
         [](const MeetEvent& e) { EXPECT_EQ(e.PaceFemale, 12.0); EXPECT_EQ(e.PaceMale, 5.0); }},
        {"course length recomputes automatic paces", "202701", "[EventM]", {"TimeF=12", "Homo=~250~"},
         [](const MeetEvent& e) { EXPECT_EQ(e.PaceFemale, 12.0); EXPECT_EQ(e.PaceMale, 25.77); }},
        {"EventRand without a slash", "202701", "[EventA]", {"EventRand=17"},
         [](const MeetEvent& e) { EXPECT_EQ(e.Stamp.Number, 0); }},
        {"inverted and draw are accepted", "202701", "[EventA]", {"inverted=1", "draw=2", "Judge=5"},
         [](const MeetEvent& e) { EXPECT_EQ(e.Judges, 5); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        ClearMeet();
        SetFileTestMeetValues();
        std::string text = FileText({"[param]", std::string("Version=") + c.version, c.section});
        for (const std::string& line : c.lines)
            text += line + "\r\n";
        EXPECT_EQ(Read(text), MeetReadResult::Read);
        // No row may cause a message. This is the main check for keys that are accepted without
        // effect, such as DIY15, inverted and draw.
        EXPECT_TRUE(m_prompter.Shown().empty());
        // Stops here if the section made no event, since the row's check would otherwise look at
        // one that was not read.
        ASSERT_EQ(EventCount, 1);
        c.check(MeetEvents[0]);
    }
}

TEST_F(MeetFileEventsTest, TheCourseLengthSetsThePacesOfItsOwnEvent)
{
    // The length belongs to the second section while event 0 stays the current one, so a reader
    // working on the current event would change the wrong paces. 240 / 9.7 is 24.742, cut to
    // 24.74.
    Read(FileText({"[param]", "Version=202701", "[EventA]", "[EventM]", "Homo=~240~"}));
    ASSERT_EQ(EventCount, 2);
    EXPECT_EQ(MeetEvents[1].PaceMale, 24.74);
    EXPECT_EQ(MeetEvents[1].PaceFemale, 29.26);
    EXPECT_EQ(MeetEvents[0].PaceMale, 5.0) << "not the event that happens to be selected";
    EXPECT_EQ(CurrentEvent, 0);
}

TEST_F(MeetFileEventsTest, QualEventWhileMergingNamesTheOpenMeetsEvent)
{
    // Six events are open so that the targets 4 and 5 exist and differ from the incoming numbers 0
    // and 2; a number stored without mapping would show as 2.
    for (int i = 0; i < 6; ++i)
        AddEventOfKind(KindAerials);
    CFakeMergeMapper mapper;
    mapper.Map = [] {
        // The index is the event's number in the incoming file, the value its number in the open
        // meet. QualEvent=2 must pass through the same table as the section itself.
        MergeEventMap[0] = 4;   // the incoming final
        MergeEventMap[2] = 5;   // its qualifier
    };
    CScopedMergeMapper use(mapper);
    MergeMode = true;
    Read(FileText({"[param]", "Version=202701", "EventName=A~A2~A3~", "[EventA]", "QualEvent=2"}));
    EXPECT_EQ(MeetEvents[4].QualEvent, 5);
}

TEST_F(MeetFileEventsTest, ImportCategoriesLetKeysThrough)
{
    AddEventOfKind(KindAerials);
    const std::string text = FileText({"[param]", "Version=202701", "[EventA]", "Judge=5",
                                       "JName0=Smith,Ann", "DIY0=a~b~L", "Homo=x~", "DateList=1~2~3~",
                                       "color=red"});
    // Judge counts as an event option and still gets through; officials, DIY entries, site values
    // and the date depend on this switch. They are dropped without a message, unlike the unknown
    // "color".
    ImportCategories.ImportScores = 0;
    m_prompter.Expect(324, Answer::Ok);
    Read(text);
    EXPECT_EQ(MeetEvents[0].Judges, 5);
    EXPECT_EQ(MeetEvents[0].Officials[0], "");
    EXPECT_EQ(MeetEvents[0].DiyStats[0].Name, "");
    EXPECT_EQ(MeetEvents[0].SiteValues[0], "");
    EXPECT_EQ(MeetEvents[0].DateMonth, 0);
    EXPECT_THAT(m_prompter.Shown(), ElementsAre(324)) << "an unknown key is still unknown";

    ClearMeet();
    SetFileTestMeetValues();
    AddEventOfKind(KindAerials);
    // Forgets the 324 from the first reading, so that the empty list below speaks for the second
    // one alone.
    m_prompter.Clear();
    ImportCategories.ImportEventOptions = 0;
    Read(text);
    // 3 is the count a new event starts with, so Judge=5 was passed over.
    EXPECT_EQ(MeetEvents[0].Judges, 3);
    EXPECT_TRUE(m_prompter.Shown().empty()) << "without event options nothing of the section is looked at";
}

TEST_F(MeetFileEventsTest, AnEmptyValueKeepsTheDigitsOfItsKey)
{
    m_prompter.Expect(324, Answer::Ok);
    // With nothing after the equals sign the 3 is not split off as a place number, so the key
    // matches no known option and is reported in lower case with its digit. After OK the reading
    // goes on, as Judge=4 shows.
    ReadSection("[EventA]", {"JName3=", "Judge=4"});
    EXPECT_THAT(m_prompter.Texts(), ElementsAre("Illegal Option: jname3="));
    EXPECT_EQ(MeetEvents[0].Judges, 4);
}

TEST_F(MeetFileEventsTest, MogulsAreJudgedSplitAfterAnyRead)
{
    // The section has no SplitEv line, so the flag must not depend on the file mentioning it.
    ReadSection("[EventM]", {"Judge=5"});
    EXPECT_TRUE(MeetEvents[0].SplitEvent);
}

} // namespace
