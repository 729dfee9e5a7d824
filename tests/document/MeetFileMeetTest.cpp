// The "[param]" section: meet settings both ways, keys of older files, and
// what changes while another meet is merged.

#include "MeetFileTesting.h"

#include "meet/SubEvents.h"
#include "platform/AtomicFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

using ::testing::ElementsAre;

namespace {

// Fixture for the meet section, with a helper that cuts the settings out of a whole written file.
class MeetFileMeetTest : public MeetFileFixture {
protected:
    // The meet section as written, without its first four lines (section,
    // version, program, date).
    static std::string WrittenKeys()
    {
        std::string text = Write();
        std::size_t at = 0;
        // Each step finds a line end and moves two characters past it, so after four steps the
        // position is at the first setting.
        for (int i = 0; i < 4; ++i)
            at = text.find("\r\n", at) + 2;
        // Stops at the next '[', which opens the following section. A setting whose value contains
        // '[' would cut the text short.
        return text.substr(at, text.find("[", at) - at);
    }
};

// Gives the settings values unlike their defaults, compares the section word for word, then reads
// it back and writes it again. The two files must be equal, which also covers settings without a
// check of their own.
TEST_F(MeetFileMeetTest, EverySettingIsWrittenInOrderAndReadBack)
{
    AddEventOfKind(KindAerials);
    AddEventOfKind(KindMoguls);
    MeetEvents[1].SplitEvent = true;
    MeetTitle = "Winter Cup";
    MeetLocation = "Lake Vell";
    MeetType = 18;
    ScoreEvent = 1;
    ScoreRun = 1;
    ShowLogos = false;
    BibsPerSex = true;
    BibsPerEvent = true;
    HandTimeFactor = 0.5;
    MeetRand = 417;
    MogulAirInput = 3;
    DualJudgeRange = 1;
    LogoLeftFile = "C:\\logos\\left.bmp";
    LogoRightFile = "right.png";
    LogoBottomFile = "bottom.jpg";
    LogoScaleLeft = 50;
    LogoScaleRight = 75;
    LogoScaleBottom = 120;
    LiveScoring = true;
    // -1 marks an empty slot and is written as nothing between the separators. Each piece ends in
    // '~', so the list becomes "12~7~~3~~".
    LastBibs = {12, 7, -1, 3, -1};
    // One fee for each of the two events; the fees of events that do not exist have to read back
    // as 0.
    EventFees = {25, 40};

    const std::string keys = FileText({
        "Title=Winter Cup", "Location=Lake Vell", "MeetCode=SKB", "Event=1", "Run=1", "Logos=0",
        "BibMF=1", "BibEvent=1", "Manual=0.500000", "Rand=417", "MogairIn=3", "DualRange=1",
        "LogoLeft=C:\\logos\\left.bmp", "LogoRight=right.png", "LogoBottom=bottom.jpg",
        "ScaleLeft=50", "ScaleRight=75", "ScaleBottom=120", "livescoring=1", "EventName=A~M~",
        "LastBib=12~7~~3~~", "Costs=25~40~",
    });
    EXPECT_EQ(WrittenKeys(), keys);

    std::string first = WriteAndReadBack();
    EXPECT_EQ(Write(), first);
    EXPECT_EQ(MeetTitle, "Winter Cup");
    EXPECT_EQ(MeetLocation, "Lake Vell");
    EXPECT_EQ(MeetType, 18);
    // Letter and flag have no key of their own; both follow from the meet code SKB, which stands
    // for type 18.
    EXPECT_EQ(RulesLetter, 'S');
    EXPECT_TRUE(SkateboardRules);
    EXPECT_EQ(ScoreEvent, 1);
    EXPECT_EQ(ScoreRun, 1);
    EXPECT_FALSE(ShowLogos);
    EXPECT_TRUE(BibsPerSex);
    EXPECT_TRUE(BibsPerEvent);
    EXPECT_EQ(HandTimeFactor, 0.5);
    EXPECT_EQ(MeetRand, 417);
    EXPECT_EQ(MogulAirInput, 3);
    EXPECT_EQ(DualJudgeRange, 1);
    EXPECT_EQ(LogoLeftFile, "C:\\logos\\left.bmp");
    EXPECT_EQ(LogoScaleBottom, 120);
    EXPECT_TRUE(LiveScoring);
    EXPECT_THAT(LastBibs, ElementsAre(12, 7, -1, 3, -1)) << "empty bib slots stay empty";
    EXPECT_EQ(EventFees[0], 25);
    EXPECT_EQ(EventFees[1], 40);
    EXPECT_EQ(EventFees[2], 0);
}

TEST_F(MeetFileMeetTest, AFolderEndingInABackslashSurvives)
{
    LogoLeftFile = "C:\\logos\\";
    MeetTitle = "Cup";
    WriteAndReadBack();
    EXPECT_EQ(LogoLeftFile, "C:\\logos\\");
    EXPECT_EQ(MeetTitle, "Cup") << "the next key is not swallowed";
}

// A meet moved to another computer named its logos by the paths they had
// there, and lost them, though the same files lay beside the meet or in the
// program folder. A logo file that is missing is found by its name there;
// one that exists, or is found nowhere, stays as the file names it.
TEST_F(MeetFileMeetTest, LogosMovedWithTheMeetAreFoundBesideItOrInTheProgramFolder)
{
    namespace fs = std::filesystem;
    // The process number keeps test runs at the same time out of each other's folders.
    const fs::path root = fs::temp_directory_path() / ("qv-logos-" + std::to_string(getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "meets");
    fs::create_directories(root / "program");
    fs::create_directories(root / "elsewhere");
    // right.bmp lies in two places on purpose: the path named in the file exists, so it has to win
    // over the one in the program folder.
    for (const fs::path& f : {root / "meets" / "left.png", root / "program" / "bottom.jpg",
                              root / "program" / "right.bmp", root / "elsewhere" / "right.bmp"})
        ASSERT_TRUE(WriteFileAtomically(f.string(), "image"));
    // The program folder is a global that other tests use too, so it is put back at the end.
    const std::string savedHome = HomeFolder;
    HomeFolder = (root / "program").string() + "/";
    const std::string meet = (root / "meets" / "cup.qvm").string();
    const std::string right = (root / "elsewhere" / "right.bmp").string();

    struct Case {
        std::string left, right, bottom;   // as the file names them
        std::string wantLeft, wantRight, wantBottom;
        const char* why;
    };
    // The file name has to be found after either kind of slash: "C:\quorvia\bottom.jpg" is looked
    // for as bottom.jpg. A path that ends in a slash has no name to look for and stays as it is.
    const Case cases[] = {
        {"/home/chief/logos/left.png", right, "C:\\quorvia\\bottom.jpg",
         (root / "meets" / "left.png").string(), right, (root / "program" / "bottom.jpg").string(),
         "missing: beside the meet, else in the program folder; an existing file kept"},
        {"/home/chief/logos/gone.png", "", "C:\\quorvia\\",
         "/home/chief/logos/gone.png", "", "C:\\quorvia\\", "found nowhere, none, or no file name: as named"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        ClearMeet();
        SetFileTestMeetValues();
        MeetTitle = "Cup";
        LogoLeftFile = c.left;
        LogoRightFile = c.right;
        LogoBottomFile = c.bottom;
        // Saving into "meets" makes that the folder in which logos beside the meet are looked for.
        ASSERT_TRUE(SaveMeetFile(meet));
        // Empties the meet, so that the paths checked below can only come from the file.
        ClearMeet();
        SetFileTestMeetValues();
        ASSERT_EQ(LoadMeetFile(meet), MeetReadResult::Read);
        EXPECT_EQ(LogoLeftFile, c.wantLeft);
        EXPECT_EQ(LogoRightFile, c.wantRight);
        EXPECT_EQ(LogoBottomFile, c.wantBottom);
        EXPECT_EQ(MeetTitle, "Cup");
    }
    HomeFolder = savedHome;
    fs::remove_all(root);
}

// One key decides five settings. Unknown, wrongly cased or empty values fall back to type 0 with
// the letter A, and do not keep what was set before.
TEST_F(MeetFileMeetTest, MeetCodeAndMeetTypeSetTheRulesAndEverythingThatFollows)
{
    struct Case { const char* line; int type; char letter; bool skateboard; int dualRandom; int source; };
    // Two types can share a letter and still differ: the code NOR gives type 14 with source 2, the
    // old letter N gives type 11 with source 1.
    const Case cases[] = {
        {"MeetCode=CAN", 6, 'C', false, 0, 1},
        {"MeetCode=XYZ", 0, 'A', false, 0, 0},
        {"MeetCode=can", 0, 'A', false, 0, 0},     // the codes match exactly
        {"MeetCode=SKB", 18, 'S', true, 0, 0},
        {"MeetCode=NOR", 14, 'N', false, 1, 2},
        {"MeetType=C", 6, 'C', false, 0, 1},
        {"MeetType=N", 11, 'N', false, 1, 1},
        {"MeetType=S", 18, 'S', true, 0, 0},
        {"MeetType=Q", 0, 'A', false, 0, 0},
        {"MeetType=", 0, 'A', false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Start from settings that each case must change.
        MeetType = 5;
        RulesLetter = 'R';
        SkateboardRules = true;
        DualRandomMode = 1;
        LocationSource = 2;
        Read(FileText({"[param]", c.line}));
        EXPECT_EQ(MeetType, c.type);
        EXPECT_EQ(RulesLetter, c.letter);
        EXPECT_EQ(SkateboardRules, c.skateboard);
        EXPECT_EQ(DualRandomMode, c.dualRandom);
        EXPECT_EQ(LocationSource, c.source);
    }
}

// Older files wrote logo sizes of 0, which the options page refuses: the
// page could then not be left until sizes nobody chose were typed.
TEST_F(MeetFileMeetTest, LogoSizesOutsideWhatThePageAcceptsReadAsFullSize)
{
    // A size no writer writes (a negative one, or no number) is damage of
    // the file: said once, and the size stays the full size.
    const struct {
        const char* value;
        int size;
        bool damaged;
    } cases[] = {{"0", 100, false},   {"19", 100, false},  {"20", 20, false},  {"150", 150, false},
                 {"200", 200, false}, {"201", 100, false}, {"-5", 100, true}, {"abc", 100, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        m_prompter.Clear();
        m_prompter.AnswerOthers(Answer::Ok);
        // The reading must leave a damaged size at this value, so it has to be set again for each
        // case.
        LogoScaleLeft = LogoScaleRight = LogoScaleBottom = 100;
        Read(FileText({"[param]", std::string("ScaleLeft=") + c.value, std::string("ScaleRight=") + c.value,
                       std::string("ScaleBottom=") + c.value}));
        EXPECT_EQ(LogoScaleLeft, c.size);
        EXPECT_EQ(LogoScaleRight, c.size);
        EXPECT_EQ(LogoScaleBottom, c.size);
        // All three keys are damaged in such a case, yet one prompt covers the whole reading.
        EXPECT_EQ(m_prompter.Prompts().size(), c.damaged ? 1u : 0u);
    }
}

// Both lists are split at '~' and filled from the front. Bib slots without a number become -1, and
// fees without a piece become 0.
TEST_F(MeetFileMeetTest, ListsReadTheirPiecesInOrder)
{
    Read(FileText({"[param]", "LastBib=12~~~~~", "Costs=25~40~"}));
    EXPECT_THAT(LastBibs, ElementsAre(12, -1, -1, -1, -1));
    EXPECT_EQ(EventFees[0], 25);
    EXPECT_EQ(EventFees[1], 40);
    for (int i = 2; i < kMaxEvents; ++i)
        EXPECT_EQ(EventFees[size_t(i)], 0);

    // The second reading has to replace the list of the first, including slots for which the file
    // has no piece.
    Read(FileText({"[param]", "LastBib=5~6"}));
    EXPECT_THAT(LastBibs, ElementsAre(5, 6, -1, -1, -1)) << "missing pieces are empty too";
}

// The known old keys pass without a prompt, even though they are no longer written. Only color is
// asked about; OK skips it and goes on, so the title after it is still read, but the result tells
// that something was lost.
TEST_F(MeetFileMeetTest, KeysOnlyReadAreAcceptedAndUnknownKeysAsked)
{
    m_prompter.Expect(324, Answer::Ok);
    EXPECT_EQ(Read(FileText({"[param]", "Program=Other", "Region=West", "DateSaved=x", "Dates=1",
                             "Split=1", "DirExp=c:\\exp", "DirImp=d:\\imp", "color=red", "Title=Cup"})),
              MeetReadResult::Stopped) << "the skipped key is not in the meet";
    EXPECT_THAT(m_prompter.Texts(), ElementsAre("Illegal Option: color="));
    EXPECT_EQ(MeetTitle, "Cup");
}

// With meet options left out of the import, neither the title nor the unknown key may have an
// effect, not even a prompt. The version is still checked, since the rest of the file cannot be
// read without it, and 12 is refused with message 29.
TEST_F(MeetFileMeetTest, WithoutMeetOptionsOnlyTheVersionIsRead)
{
    ImportCategories.ImportMeetOptions = 0;
    MeetTitle = "Mine";
    m_prompter.Expect(29, Answer::Ok);
    EXPECT_EQ(Read(FileText({"[param]", "Title=Theirs", "color=red", "Version=12"})), MeetReadResult::Failed);
    EXPECT_EQ(MeetTitle, "Mine");
    EXPECT_THAT(m_prompter.Shown(), ElementsAre(29));
}

// A version this old creates the events A, S and M by itself, and the end of a key tells which one
// is meant: judgea sets A, elimm sets M, and jnames3 sets official 3 of S.
TEST_F(MeetFileMeetTest, OldFilesKeptTheirThreeEventsInTheMeetSection)
{
    EXPECT_EQ(Read(FileText({"[param]", "Version=9700", "judgea=5", "elimm=2", "jnames3=John Smith",
                             "fsp=90~80~70~60~50~40", "eventid=F1~F2~F3~M1~M2~M3", "watch=1~2~3~4~5~6",
                             "timef=29.5", "inverted=1", "Title=Old Cup"})),
              MeetReadResult::Read);
    ASSERT_EQ(EventCount, 3);
    EXPECT_EQ(MeetEvents[0].KindCode, "A");
    EXPECT_EQ(MeetEvents[1].KindCode, "S");
    EXPECT_EQ(MeetEvents[2].KindCode, "M");
    EXPECT_EQ(MeetEvents[0].Judges, 5);
    EXPECT_EQ(MeetEvents[2].RunRule, 2);
    // Old files have the first name in front; the reader turns it into the form with the surname
    // first.
    EXPECT_EQ(MeetEvents[1].Officials[3], "SMITH,John");
    // The lists hold six values, three for women and then three for men, each in event order. So
    // 90~80~70~60~50~40 gives event S 80 and 50.
    const int fspF[] = {90, 80, 70}, fspM[] = {60, 50, 40};
    for (int e = 0; e < 3; ++e) {
        SCOPED_TRACE(e);
        EXPECT_EQ(MeetEvents[size_t(e)].FspF, fspF[e]);
        EXPECT_EQ(MeetEvents[size_t(e)].FspM, fspM[e]);
        EXPECT_EQ(MeetEvents[size_t(e)].EventIdF, "F" + std::to_string(e + 1));
        EXPECT_EQ(MeetEvents[size_t(e)].EventIdM, "M" + std::to_string(e + 1));
        // The men's half starts at the fourth value, so events 0 to 2 get 4 to 6.
        EXPECT_EQ(MeetEvents[size_t(e)].WatchM, e + 4);
    }
    EXPECT_EQ(MeetEvents[2].PaceFemale, 29.5);
    EXPECT_TRUE(MeetEvents[2].PaceAutoF) << "before 10610 a pace in the file did not mean typed by hand";
    EXPECT_EQ(MeetTitle, "Old Cup");
}

// The file has its events in the other order, M before A, so storing by position would put the
// judges into the wrong event.
TEST_F(MeetFileMeetTest, MergingMapsTheIncomingEventsAndKeepsTheOpenMeetsChoices)
{
    AddEventOfKind(KindAerials);
    AddEventOfKind(KindMoguls);
    ScoreEvent = 1;
    // A stale mapping from an earlier merge must not steer this one.
    FileEventCodes[5] = "M";
    MergeEventMap[5] = 1;
    CFakeMergeMapper mapper;
    // Sends the incoming event 0, M, to event 1 of the open meet. The incoming A gets no target
    // and has to be skipped.
    mapper.Map = [] { MergeEventMap[0] = 1; };
    CScopedMergeMapper use(mapper);
    MergeMode = true;
    m_prompter.Expect(321, Answer::Ok);
    EXPECT_EQ(Read(FileText({"[param]", "Version=202701", "Event=0", "BibEvent=1", "EventName=M~A~",
                             "[EventM]", "Judge=6", "[EventA]", "Judge=7"})),
              MeetReadResult::Read);
    // The mapper is asked once, at EventName, and has to see only the codes of this file; the
    // stale "M" in slot 5 must be gone by then.
    EXPECT_EQ(mapper.Calls, 1);
    EXPECT_EQ(mapper.SeenCodes[0], "M");
    EXPECT_EQ(mapper.SeenCodes[1], "A");
    EXPECT_EQ(mapper.SeenCodes[5], "");
    EXPECT_EQ(ScoreEvent, 1) << "the open meet's own choice";
    EXPECT_FALSE(BibsPerEvent) << "the incoming BibEvent only warns";
    EXPECT_THAT(m_prompter.Texts(),
                ElementsAre("Merged bibs will be lost! Set option for diff bibs by event, then re-merge!"));
    // Judge=6 stood under [EventM], which the mapping sends to event 1.
    EXPECT_EQ(MeetEvents[1].Judges, 6);
    EXPECT_EQ(MeetEvents[0].Judges, 3) << "the incoming A was left out";
}

// Leaves a mapping that would send the incoming A to event 0. No mapper is asked here, so the
// reader itself has to drop it, and the 6 judges of the file must not arrive.
TEST_F(MeetFileMeetTest, AnEarlierMergesMappingDoesNotSteerTheNextOne)
{
    AddEventOfKind(KindAerials);
    FileEventCodes[0] = "A";
    MergeEventMap[0] = 0;
    MergeMode = true;
    // Without scores or registrations the merge does not ask for a mapping.
    ImportCategories.ImportScores = 0;
    ImportCategories.ImportRegistration = 0;
    Read(FileText({"[param]", "Version=202701", "EventName=A~", "[EventA]", "Judge=6"}));
    // Still the number the event was created with.
    EXPECT_EQ(MeetEvents[0].Judges, 3);
}

// The counterpart of message 321: here the open meet has bibs by event and the file, without a
// BibEvent key, does not.
TEST_F(MeetFileMeetTest, MergeWarnsWhenTheOpenMeetKeepsBibsPerEventAndTheFileDoesNot)
{
    AddEventOfKind(KindAerials);
    BibsPerEvent = true;
    CFakeMergeMapper mapper;
    CScopedMergeMapper use(mapper);
    MergeMode = true;
    m_prompter.Expect(320, Answer::Ok);
    Read(FileText({"[param]", "Version=202701", "EventName=A~"}));
    EXPECT_THAT(m_prompter.Shown(), ElementsAre(320));
}

// Refusing the mapping ends the reading at EventName, so the title after it is not taken over and
// no event is created.
TEST_F(MeetFileMeetTest, ARefusedMergeStopsTheReading)
{
    CFakeMergeMapper mapper;
    mapper.Accept = false;
    CScopedMergeMapper use(mapper);
    MergeMode = true;
    EXPECT_EQ(Read(FileText({"[param]", "Version=202701", "EventName=A~", "Title=Theirs", "[EventA]"})),
              MeetReadResult::Stopped);
    EXPECT_EQ(MeetTitle, "");
    EXPECT_EQ(EventCount, 0);
}

// A file of this version has no event list to map from, so the mapper is asked as soon as the
// version is read and gets the fixed codes A, S and M.
TEST_F(MeetFileMeetTest, AnOldFileMergedMapsItsThreeFixedEvents)
{
    CFakeMergeMapper mapper;
    CScopedMergeMapper use(mapper);
    MergeMode = true;
    // Without scores and registrations a newer file would not ask for a mapping at all; the old
    // version still does.
    ImportCategories.ImportScores = 0;
    ImportCategories.ImportRegistration = 0;
    Read(FileText({"[param]", "Version=9700", "EventName=X~"}));
    EXPECT_EQ(mapper.Calls, 1) << "at the version; EventName is not read without scores or registrations";
    EXPECT_EQ(mapper.SeenCodes[0], "A");
    EXPECT_EQ(mapper.SeenCodes[1], "S");
    EXPECT_EQ(mapper.SeenCodes[2], "M");
}

} // namespace
