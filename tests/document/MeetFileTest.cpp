// The meet file as a whole: layout, the reader's section loop and its
// messages, the version check, the fix-ups after reading, and saving to
// disk.

#include "MeetFileTesting.h"

#include "meet/SubEvents.h"
#include "platform/AtomicFile.h"

#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

using ::testing::ElementsAre;

namespace {

// Drives the meet writer and reader through the global meet tables and checks the text, the
// messages and the state they leave. Some tests fill the tables and compare what Write gives;
// others feed Read or LoadMeetFile hand-made lines and look at EventCount, MeetEvents and
// MeetTitle afterwards. Prompts are scripted: a test queues the string number and the answer
// before the call, then compares the messages that were shown. The tables outlive a single
// reading, so the loops that read one file per case clear the meet and set its test values before
// each.
class MeetFileTest : public MeetFileFixture {};

TEST_F(MeetFileTest, NewMeetWritesOnlyTheKeysItAlwaysHas)
{
    // The comparison covers the whole text, so key order and the saved date count too. With no
    // events there is no EventName or Costs line, while LastBib is written even when it holds
    // nothing.
    EXPECT_EQ(Write(), FileText({"[param]", "Version=202701", "Program=Quorvia",
                                 "DateSaved=2027 01 15 Fri 14 03", "MeetCode=DIV", "MogairIn=2",
                                 "LastBib=~~~~~", "[entrant]"}));
}

TEST_F(MeetFileTest, EventsAreWrittenInSlotOrderAfterTheMeetSection)
{
    AddEventOfKind(KindAerials);
    AddEventOfKind(KindMoguls);
    AddEventOfKind(KindAerials);
    // Sections follow the slots, not the kinds: aerials in slots 0 and 2 stay apart with moguls
    // between them. The suffix counts events of the same letter, so slot 2 becomes A2, not A3.
    // Costs carries one field per event, here three zeros.
    EXPECT_EQ(Write(), FileText({"[param]", "Version=202701", "Program=Quorvia",
                                 "DateSaved=2027 01 15 Fri 14 03", "MeetCode=DIV", "MogairIn=2",
                                 "EventName=A~M~A2~", "LastBib=~~~~~", "Costs=0~0~0~",
                                 "[EventA]", "UserEvent=A", "Runoff=8", "EventTitle=Aerials",
                                 "[EventM]", "UserEvent=M", "Runoff=8", "EventTitle=Moguls",
                                 "[EventA2]", "UserEvent=A2", "Runoff=8", "EventTitle=Aerials2",
                                 "[entrant]"}));
}

TEST_F(MeetFileTest, EveryEventKindSurvivesASaveAndReload)
{
    // Kind numbers 0 to 7 go into slots 0 to 7, so the slot number is also the kind that was
    // added. The two sub-kind events then take slots 8 and 9.
    for (int kind = 0; kind < 8; ++kind)
        AddEventOfKind(kind);
    AddEventOfSubKind(KindAerials, SubTableTop);
    AddEventOfSubKind(KindDuals, SubKnockout);
    MeetEvents[2].Judges = 7;
    MeetEvents[2].SplitEvent = true;
    MeetEvents[2].PaceAutoF = false;
    MeetEvents[2].PaceFemale = 31.5;
    MeetEvents[2].SiteValues[1] = "235";
    // Only the men's value is changed. RunoffF must come back as 8 and RunoffM as 4, which fails
    // if one saved number is given to both.
    MeetEvents[3].RunoffM = 4;
    MeetEvents[6].Features = 3;
    MeetEvents[0].Stamp = {17, 1234567};
    MeetEvents[0].RunOrderMethods = {0, 2};
    BibsPerEvent = true;
    MeetTitle = "Winter Cup";

    std::string first = WriteAndReadBack();
    // Equal text is not enough on its own: an event that comes back as another kind with the same
    // section letter writes the same file again. The field checks below catch that.
    EXPECT_EQ(Write(), first);

    ASSERT_EQ(EventCount, 10);
    // Indexed by slot, like subKinds below. Slot 4 is the one place where the kind differs from
    // what was added: 4 goes out and 7 comes back.
    const int kinds[] = {0, 1, 2, 3, 7, 5, 6, 7, 0, 3};   // BigAir shares 'T' and comes back as Training
    const int subKinds[] = {0, 9, 3, 4, 6, 5, 7, 8, 1, 2};
    for (int e = 0; e < EventCount; ++e) {
        SCOPED_TRACE(e);
        EXPECT_EQ(MeetEvents[size_t(e)].Kind, kinds[e]);
        EXPECT_EQ(MeetEvents[size_t(e)].SubKind, subKinds[e]);
    }
    EXPECT_EQ(MeetEvents[7].UserCode, "T");
    EXPECT_EQ(MeetEvents[8].UserCode, "T2") << "TableTop and Training count together";
    EXPECT_EQ(MeetEvents[2].Judges, 7);
    EXPECT_TRUE(MeetEvents[2].SplitEvent) << "moguls are always judged split";
    EXPECT_EQ(MeetEvents[2].PaceFemale, 31.5);
    EXPECT_FALSE(MeetEvents[2].PaceAutoF);
    EXPECT_EQ(MeetEvents[3].RunoffF, 8);
    EXPECT_EQ(MeetEvents[3].RunoffM, 4);
    EXPECT_EQ(MeetEvents[0].Stamp.Number, 17);
    EXPECT_EQ(MeetEvents[0].Stamp.Time, 1234567);
    // The methods were stored as {0, 2}, so index 1 must give 2; a reader that kept only the first
    // method would give 0.
    EXPECT_EQ(RunOrderMethodOf(MeetEvents[0], 1), 2);
    EXPECT_TRUE(BibsPerEvent);
    EXPECT_EQ(MeetTitle, "Winter Cup");
}

TEST_F(MeetFileTest, TrainingAndBigAirShareTheirSectionLetter)
{
    AddEventOfKind(KindTraining);
    AddEventOfKind(KindBigAir);
    std::string text = WriteAndReadBack();
    // The suffix counts by the shared letter and not by kind, so the second section is T2 although
    // each kind occurs once.
    EXPECT_NE(text.find("[EventT]\r\n"), std::string::npos);
    EXPECT_NE(text.find("[EventT2]\r\n"), std::string::npos);
    ASSERT_EQ(EventCount, 2);
    EXPECT_EQ(MeetEvents[0].Kind, KindTraining);
    EXPECT_EQ(MeetEvents[1].Kind, KindTraining);
    EXPECT_EQ(MeetEvents[0].SubKind, SubTraining) << "a Training event must not come back as TableTop";
}

// Each case is a file and the operator's answers; the messages it must show
// (string numbers and texts) and how the reading ends.
struct LoopCase {
    const char* why;
    std::string text;
    // Prompts in the order they must come, each with the answer given to it.
    std::vector<CScriptedPrompter::Step> answers;
    // Number 0 stands for a message that is built as text and has no string number.
    std::vector<int> shown;
    std::vector<std::string> texts;     // checked when not empty
    // In these cases Read goes with no message at all, Stopped with a reading that showed one, and
    // Failed with the refused version.
    MeetReadResult result;
    int events;                         // events read
    const char* title;                  // MeetTitle after the reading
};

TEST_F(MeetFileTest, SectionLoopMessagesAndWhereTheReadingGoesOn)
{
    const std::string param = "[param]\r\nVersion=202701\r\n";
    const LoopCase cases[] = {
        {"junk in front, OK: skipped up to [param] on line 5",
         FileText({"Not a meet", "x", "y", "z", "[param]", "Title=Cup"}),
         {{318, Answer::Ok}}, {318}, {}, MeetReadResult::Stopped, 0, "Cup"},
        {"junk in front, Cancel: the line is an illegal section; OK reads on raw",
         FileText({"Not a meet", "[param]", "Title=Cup"}),
         {{318, Answer::Cancel}, {323, Answer::Ok}}, {318, 323},
         {"Incorrect Quorvia data at front of file. \nHit OK to skip to data.", "Illegal section: Not a meet"},
         MeetReadResult::Stopped, 0, "Cup"},
        {"junk and no [param] at all: a new meet is assumed",
         FileText({"Not a meet", "Title=Cup"}),
         {{318, Answer::Ok}, {319, Answer::Ok}}, {318, 319}, {}, MeetReadResult::Stopped, 0, ""},
        {"the first line is compared as written",
         FileText({"[EventA]", "[param]", "Title=Cup"}),
         {{323, Answer::Cancel}}, {323}, {"Illegal section: [EventA]"}, MeetReadResult::Stopped, 0, ""},
        {"an unknown event letter",
         param + FileText({"[EventQ]", "Judge=5", "[param]", "Title=Cup"}),
         {{323, Answer::Ok}, {323, Answer::Ok}}, {323, 323},
         {"Illegal section: [eventq]", "Illegal section: Judge=5"}, MeetReadResult::Stopped, 0, "Cup"},
        {"blank lines before the data are skipped",
         "\r\n\r\n" + param + FileText({"Title=Cup"}), {}, {}, {}, MeetReadResult::Read, 0, "Cup"},
        {"blank lines, and lines of a lone CR, inside the data are passed over",
         param + FileText({"Location=Lake", "", "\r", "Title=Cup"}) + "\r\n\n\r" + FileText({"[EventA]"}), {}, {}, {},
         MeetReadResult::Read, 1, "Cup"},
        {"a Ctrl-Z after the last line ends the data quietly",
         param + "Title=Cup\r\n\x1A", {}, {}, {}, MeetReadResult::Read, 0, "Cup"},
        {"a Ctrl-Z with data after it ends the reading, and says so with its line",
         param + "Title=Cup\r\n\x1A" + "Location=Lake\r\n", {{0, Answer::Ok}}, {0},
         {"The meet file is damaged:\n    line 4: the data ends here (Ctrl-Z); what follows was not read\n"
          "The meet opens without a file name: Save asks for one, and the damaged file stays as it is."},
         MeetReadResult::Stopped, 0, "Cup"},
        {"a line beginning with = is an illegal option, not the end",
         param + FileText({"=5", "Title=Cup"}), {{324, Answer::Ok}}, {324}, {"Illegal Option: ="},
         MeetReadResult::Stopped, 0, "Cup"},
        {"Cancel on an illegal option stops the reading; what was read stays",
         param + FileText({"Title=Cup", "color=red", "[EventA]"}), {{324, Answer::Cancel}}, {324},
         {"Illegal Option: color="}, MeetReadResult::Stopped, 0, "Cup"},
        {"an unknown code in the entrant section",
         param + FileText({"[EventA]", "[entrant]", "A0=1 2 3", "Q1=x", "n=3"}),
         {{326, Answer::Ok}, {326, Answer::Ok}}, {326, 326}, {"Illegal code: a=", "Illegal code: q="},
         MeetReadResult::Stopped, 1, ""},
        {"a bad version: the open fails and nothing after it is read",
         FileText({"[param]", "Version=8999", "Title=Cup", "[EventA]"}), {{29, Answer::Ok}}, {29}, {},
         MeetReadResult::Failed, 0, ""},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(c.why);
        // Without this, a title from the case before would remain: the second case leaves "Cup",
        // and the third expects an empty title.
        ClearMeet();
        SetFileTestMeetValues();
        // Each case has its own prompter, so the messages recorded for one case cannot mix with
        // those of the next.
        CScriptedPrompter prompter;
        for (const auto& step : c.answers)
            prompter.Expect(step.id, step.answer);
        CScopedPrompter use(prompter);
        EXPECT_EQ(Read(c.text), c.result);
        EXPECT_EQ(prompter.Shown(), c.shown);
        if (!c.texts.empty()) {
            EXPECT_EQ(prompter.Texts(), c.texts);
        }
        EXPECT_EQ(EventCount, c.events);
        EXPECT_EQ(MeetTitle, c.title);
    }
}

TEST_F(MeetFileTest, SkippingJunkInFrontMarksTheMeetModifiedAndKeepsItSo)
{
    std::string path = (std::filesystem::path(::testing::TempDir()) / "junk-front.qvm").string();
    ASSERT_TRUE(WriteFileAtomically(path, FileText({"Not a meet", "[param]", "Title=Cup"})));
    m_prompter.Expect(318, Answer::Ok);
    // What was skipped is not in the meet: it is no reading of the whole file.
    EXPECT_EQ(LoadMeetFile(path), MeetReadResult::Stopped);
    // The first mark comes as the load begins, before the loading flag is set; the second comes
    // from the skipping, with the flag on. No false follows, unlike a plain load, so the meet
    // still counts as changed when the load is over.
    EXPECT_THAT(m_hooks.Modified, ElementsAre(true, true));
    EXPECT_THAT(m_hooks.LoadingWhenMarked, ElementsAre(false, true))
        << "the mark in the middle of a load must not count as a change";
    std::remove(path.c_str());
}

TEST_F(MeetFileTest, ALoadMarksTheMeetModifiedAtItsStartAndCleanAtItsEnd)
{
    std::string path = (std::filesystem::path(::testing::TempDir()) / "plain.qvm").string();
    ASSERT_TRUE(WriteFileAtomically(path, FileText({"[param]", "Title=Cup"})));
    EXPECT_EQ(LoadMeetFile(path), MeetReadResult::Read);
    // The true at the start is taken back only because the whole file was read. Compare the
    // junk-in-front test, where the last mark stays true.
    EXPECT_THAT(m_hooks.Modified, ElementsAre(true, false));
    EXPECT_EQ(m_hooks.LogoLoads, 1);
    EXPECT_FALSE(MeetFileLoading);
    std::remove(path.c_str());

    // The file was just removed, so this load cannot open it. It must show a message without a
    // string number and return Failed, not Stopped.
    m_prompter.Expect(0, Answer::Ok);
    EXPECT_EQ(LoadMeetFile(path), MeetReadResult::Failed) << "a file that is gone";
}

TEST_F(MeetFileTest, ASixteenthEventSectionIsLeftOutAndTheRestIsRead)
{
    std::string text = "[param]\r\nVersion=202701\r\n";
    // Fills all 15 slots with aerials. The first section has no suffix, and i = 1 asks for the
    // suffix of 2, which gives A2.
    for (int i = 0; i < 15; ++i)
        text += "[EventA" + (i == 0 ? std::string() : std::string(EventSuffix(i + 1))) + "]\r\n";
    // EventM is the sixteenth section, so its Judge=5 must land nowhere. The second EventA names
    // an event that already exists, so it needs no new slot and sets slot 0 to 6 judges. M1 and M2
    // belong to the event left out and must not raise the illegal code message.
    text += FileText({"[EventM]", "Judge=5", "[EventA]", "Judge=6", "[entrant]", "M1=x", "M2=y"});
    m_prompter.Expect(199, Answer::Ok);
    EXPECT_EQ(Read(text), MeetReadResult::Stopped) << "the left-out event is not in the meet";
    EXPECT_THAT(m_prompter.Texts(), ElementsAre("No more than 15 events per meet"))
        << "the score lines of the left-out event are skipped as quietly as its section";
    EXPECT_EQ(EventCount, 15);
    EXPECT_EQ(MeetEvents[0].Judges, 6) << "sections after the sixteenth are still read";
    // The last slot still holds the fifteenth aerials and was not overwritten by the moguls.
    EXPECT_EQ(MeetEvents[14].KindCode, "AF");
}

TEST_F(MeetFileTest, TheEntrantSectionHasNoLineLimit)
{
    // A full meet has far more than 20000 lines in its entrant section.
    std::string text = FileText({"[param]", "Version=202701", "[entrant]"});
    // 20005 lines pass the 20000 mark by a few. The event section after them proves that the
    // reader got through them all and still recognises a new section.
    for (int i = 0; i < 20005; ++i)
        text += "N=1\r\n";
    text += FileText({"[EventA]", "Judge=5"});
    EXPECT_EQ(Read(text), MeetReadResult::Read);
    ASSERT_EQ(EventCount, 1);
    EXPECT_EQ(MeetEvents[0].Judges, 5);
}

TEST_F(MeetFileTest, UnknownCodesAreQuietWhileMerging)
{
    AddEventOfKind(KindAerials);
    CFakeMergeMapper mapper;
    // Stands in for the operator's choice of events: event 0 of the file goes to event 0 of the
    // open meet.
    mapper.Map = [] { MergeEventMap[0] = 0; };
    CScopedMergeMapper use(mapper);
    MergeMode = true;
    // In a plain open, EventQ and its Judge line would each raise message 323, and the code Z1
    // would raise 326. Here the same kind of lines must pass without a prompt, and the result is
    // still Read.
    EXPECT_EQ(Read(FileText({"[param]", "Version=202701", "EventName=A~", "[EventA]", "[EventQ]",
                             "Judge=5", "[entrant]", "Z1=x", "A0=x"})),
              MeetReadResult::Read);
    EXPECT_TRUE(m_prompter.Shown().empty());
    EXPECT_TRUE(MergeMode) << "the merge command ends the merge, not the reader";
    // The file's EventA is mapped onto the existing event, so the count stays at 1 and no second
    // aerials is added.
    EXPECT_EQ(EventCount, 1);
    EXPECT_EQ(MeetEvents[0].Judges, 3) << "the unknown section is read and ignored";
}

TEST_F(MeetFileTest, CheckFileVersion)
{
    struct Case { const char* text; bool ok; int version; };
    // Six-digit versions are stored less 190000: 202701 becomes 12701 and 212005 becomes 22005,
    // while 9754 stays as it is. A refused number can still be stored, as 8999 is, and 2027010
    // gives 1837010. A version of -1 here means the stored value is not checked.
    const Case cases[] = {
        {"202701", true, 12701}, {"9754", true, 9754}, {"212005", true, 22005},
        {"123", false, 0},       {"x2027", false, 0},  {"8999", false, 8999},
        {"2027010", false, 1837010}, {"99999999999999999999", false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Clears what the case before stored; otherwise "123", which must leave 0, would show the
        // 22005 of the case ahead of it.
        FileVersion = FileVersionMajor = 0;
        CScriptedPrompter prompter;
        if (!c.ok)
            prompter.Expect(29, Answer::Ok);
        CScopedPrompter use(prompter);
        EXPECT_EQ(CheckFileVersion(c.text), c.ok);
        if (c.version >= 0) {
            EXPECT_EQ(FileVersion, c.version);
        }
        // The major part drops the last two digits: 12701 gives 127 and 9754 gives 97.
        EXPECT_EQ(FileVersionMajor, FileVersion / 100);
        // Confirms that a refused version really showed message 29, since an unused step would
        // leave the script unfinished.
        EXPECT_TRUE(prompter.ScriptDone());
    }
}

TEST_F(MeetFileTest, OldFilesGetTheRunOrderMethodsOfTheirRules)
{
    struct Case { const char* version; const char* code; int method; };
    // Each file says OrderType=11, which is method 1 for both entries. At 10553 the meet code
    // decides instead, giving 2 or 0, and 0 for DIV shows that the file's 1 is replaced even
    // there. At 10554 the 1 must survive, with the same code KMV that gave 2 before.
    const Case cases[] = {
        {"10553", "KMV", 2},    // rules letter 'B'
        {"10553", "QZL", 2},    // 'R'
        {"10553", "DIV", 0},
        {"10554", "KMV", 1},    // from 10554 on the file's own methods stay
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.version) + " " + c.code);
        ClearMeet();
        SetFileTestMeetValues();
        Read(FileText({"[param]", std::string("Version=") + c.version, std::string("MeetCode=") + c.code,
                       "[EventA]", "OrderType=11"}));
        EXPECT_EQ(MeetEvents[0].RunOrderMethods[0], c.method);
        EXPECT_EQ(MeetEvents[0].RunOrderMethods[1], c.method);
    }
}

TEST_F(MeetFileTest, AnOpenLeavesTheFilesVersionBehind)
{
    Read(FileText({"[param]", "Version=9800", "[EventA]"}));
    // Reading sets the version to 9800 for the time of the open, so it has to be put back
    // afterwards.
    EXPECT_EQ(FileVersion, kCurrentFileVersion) << "lines imported later are in today's layout";
}

TEST_F(MeetFileTest, TmpMergeInAPlainOpenLeavesItAPlainOpen)
{
    // The tmpmerge line must be accepted without a message and must not switch MergeMode on. The
    // event section then creates its event and sets its judges as in any other open.
    EXPECT_EQ(Read(FileText({"[param]", "Version=202701", "tmpmerge=1", "EventName=A~", "[EventA]",
                             "Judge=5"})),
              MeetReadResult::Read);
    EXPECT_FALSE(MergeMode);
    ASSERT_EQ(EventCount, 1);
    EXPECT_EQ(MeetEvents[0].Judges, 5);
}

TEST_F(MeetFileTest, SavingKeepsTheCurrentEventRunAndItsBibs)
{
    for (int i = 0; i < 3; ++i)
        AddEventOfKind(KindAerials);
    BibsPerEvent = true;
    Entrant& ann = AddTestEntrant("Ann", 1);
    // The three bibs differ, so the working bib tells which event is selected: 21 belongs to event
    // 1, while 11 or 31 would mean that Write left another event current.
    RegisterTestEntrant(ann, 0, 11);
    RegisterTestEntrant(ann, 1, 21);
    RegisterTestEntrant(ann, 2, 31);
    SetCurrentEvent(1, "test", 1);
    // Neither event 1 nor run 1 is a starting value, so a Write that went back to zero instead of
    // restoring them would be noticed.
    CurrentRun = 1;
    Write();
    EXPECT_EQ(CurrentEvent, 1);
    // The pointer and the index name the same event and must be restored together.
    EXPECT_EQ(CurrentMeetEvent, &MeetEvents[1]);
    EXPECT_EQ(CurrentRun, 1);
    EXPECT_EQ(ann.Bib, 21);
}

TEST_F(MeetFileTest, ReplaceFileExtension)
{
    EXPECT_EQ(ReplaceFileExtension("/meets/cup.qvm", "zip"), "/meets/cup.zip");
    EXPECT_EQ(ReplaceFileExtension("/meets/cup", "zip"), "/meets/cup.zip");
    // Only the last dot of the file name counts: the dot in the folder name and the one before v2
    // are kept. A name without a dot gets the extension added, as in the case above.
    EXPECT_EQ(ReplaceFileExtension("/meets.2027/cup.v2.qvm", "zip"), "/meets.2027/cup.v2.zip");
}

TEST_F(MeetFileTest, SaveAndLoadThroughAFile)
{
    std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "meetfile-save";
    // Removes what an interrupted run may have left; an old cup.zip would make the archive check
    // below fail.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::string path = (dir / "cup.qvm").string();
    AddEventOfKind(KindMoguls);
    MeetTitle = "Cup";
    ASSERT_TRUE(SaveMeetFile(path));
    std::string saved;
    ASSERT_TRUE(ReadFileBytes(path, saved));
    // The bytes on disk must equal the text that Write builds. This works only while both calls
    // write the same DateSaved line.
    EXPECT_EQ(saved, Write());
    EXPECT_FALSE(std::filesystem::exists(dir / "cup.zip")) << "no archive unless asked for";

    // Empties the tables, so the title and the event count checked below can only have come from
    // the file.
    ClearMeet();
    SetFileTestMeetValues();
    EXPECT_EQ(LoadMeetFile(path), MeetReadResult::Read);
    EXPECT_EQ(MeetTitle, "Cup");
    EXPECT_EQ(EventCount, 1);

    std::string error;
    // The folder does not exist, so the save must return false and also fill the error text, which
    // is empty before the call.
    EXPECT_FALSE(SaveMeetFile((dir / "no-such-folder" / "cup.qvm").string(), &error));
    EXPECT_FALSE(error.empty());
    std::filesystem::remove_all(dir);
}

TEST_F(MeetFileTest, ArchiveOnSaveKeepsEveryEarlierSave)
{
    std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "meetfile-archive";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::string path = (dir / "cup.qvm").string();
    ArchiveOnSave = true;
    MeetTitle = "First";
    ASSERT_TRUE(SaveMeetFile(path));
    // An archive entry is made from the file about to be replaced, and the first save replaces
    // none.
    EXPECT_FALSE(std::filesystem::exists(dir / "cup.zip")) << "nothing to keep before the first save";
    MeetTitle = "Second";
    ASSERT_TRUE(SaveMeetFile(path));
    MeetTitle = "Third";
    ASSERT_TRUE(SaveMeetFile(path));
    ASSERT_TRUE(std::filesystem::exists(dir / "cup.zip"));

    std::string list = (dir / "list.txt").string();
    // unzip -t reads every entry and checks its CRC without unpacking anything. The quotes keep
    // paths with spaces whole, and both output streams go to the list file so that a failure can
    // show the report. The test needs unzip on the machine.
    std::string command = "unzip -t '" + (dir / "cup.zip").string() + "' > '" + list + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::string report;
    ReadFileBytes(list, report);
    EXPECT_NE(report.find("No errors detected"), std::string::npos) << report;
    int entries = 0;
    // Entry names begin with "cup " and a space, so the name cup.zip in the report is not counted.
    // Starting again at at + 1 moves past the match just found.
    for (std::size_t at = report.find("cup "); at != std::string::npos; at = report.find("cup ", at + 1))
        ++entries;
    // Three saves give two entries: the second save keeps "First" and the third keeps "Second",
    // while "Third" is in cup.qvm itself.
    EXPECT_EQ(entries, 2) << report;
    std::filesystem::remove_all(dir);
}

} // namespace
