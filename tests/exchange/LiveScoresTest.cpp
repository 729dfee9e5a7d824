/*
 * Follows the live results feed from the meet in memory to the web server. WriteLiveScoresFile
 * decides whether the event is to be published, builds the CSV, writes it to the live folder and
 * asks the factory for an upload; PollLiveUpload collects a finished upload, and LiveFeedCatchUp
 * sends a change that had to wait. The first fixture supplies settings, a fixed date and small
 * builders for events and skiers. The second adds real HTTP uploads to a server on the loopback
 * address. Meet, feed, factory and hook are globals, so the fixtures reset them around each test.
 */
#include "support/ZipTestSupport.h"

#include "exchange/LiveScores.h"
#include "exchange/LiveUpload.h"
#include "platform/AtomicFile.h"
#include "support/LoopbackServer.h"
#include "support/MeetFixture.h"

#include <gmock/gmock.h>

#include <chrono>
#include <unistd.h>
#include <thread>

using ::testing::HasSubstr;
using namespace std::chrono_literals;

namespace {

// A meet with live scoring on, dated on the fixed clock's day.
class LiveScoresTest : public TempFolderTest {
protected:
    void SetUp() override
    {
        TempFolderTest::SetUp();
        ClearMeet();
        ResetLiveFeed();
        m_settings.Set(kLiveFolder, PathOf("live"));
        LiveScoring = true;
        MeetType = 0;
        // Rules A with meet type 0 publish just events that have a federation code, so tests that
        // expect a file give the event one.
        RulesLetter = 'A';
        MeetTitle = "Spring Open";
        MeetLocation = "Lake";
    }
    void TearDown() override
    {
        // The feed goes first: a running upload holds a callback into the fixture, and dropping
        // the feed ends that upload without calling it. The temporary folder goes last, when
        // nothing uses its files.
        ResetLiveFeed();
        SetLiveUploadFactory({});
        SetLiveUploadFinishedHook({});
        ClearMeet();
        LiveScoring = false;
        TempFolderTest::TearDown();
    }

    // Adds an event on the fixed clock's day and makes it current, returning its index. The year
    // is kept in two digits, 27 for 2027. The quotes in the title are there to show that the CSV
    // doubles them.
    static int TodaysEvent(int kind, const char* idF, const char* idM)
    {
        const int ev = EventCount++;
        MeetEvent& m = MeetEvents[size_t(ev)];
        m.Kind = kind;
        m.Title = "Moguls \"A\"";
        m.EventIdF = idF;
        m.EventIdM = idM;
        m.DateYear = 27;
        m.DateMonth = 2;
        m.DateDay = 3;
        SetCurrentEvent(ev, __FILE__, __LINE__);
        CurrentRun = 0;
        return ev;
    }
    // Adds a registered entrant without a result. The table owns the object through a pointer, so
    // the returned reference stays good while further skiers are added, but not once the slot is
    // cleared.
    static Entrant& Skier(const std::string& name, int bib, char sex, int event)
    {
        auto& slot = EntrantTable[size_t(EntrantCount++)];
        slot = std::make_unique<Entrant>();
        slot->Name = name;
        slot->Bib = bib;
        slot->Sex = sex;
        slot->Group = std::string(1, sex) + "A";
        slot->IdNumber = "1234567";
        slot->BirthYear = 2008;
        slot->Location = "Club";
        slot->Registered[size_t(event)] = true;
        // -1.0 stands for no result; the same value in a run's Total means the run has no score.
        slot->EventResult[size_t(event)] = -1.0;
        return *slot;
    }
    // Gives an empty string when the file is missing, which the gating tests read as "nothing
    // written".
    std::string LiveFile() const
    {
        std::string bytes;
        ReadFileBytes(PathOf("live") + "/DIZezuza.csv", bytes);
        return bytes;
    }

    // Each scope object is declared after the object it installs. Members are destroyed in reverse
    // order, so the global is given back before its target is gone.
    CMemorySettings m_settings;
    CScopedSettings m_useSettings{m_settings};
    CFixedClock m_clock{2027, 2, 3};
    CScopedClock m_useClock{m_clock};
    CScriptedPrompter m_prompter;
    CScopedPrompter m_usePrompter{m_prompter};
};

TEST_F(LiveScoresTest, MakeRaceCodeSumsSignedBytes)
{
    TodaysEvent(KindMoguls, "", "");
    MeetEvents[0].DateMonth = 2;
    MeetEvents[0].DateDay = 3;
    MeetLocation = "AB";
    MeetTitle = "Q";
    // The letters add 65 + 66 for "AB" and 81 for "Q", 212 together; the other 27 come from the
    // event's remaining data. The sum is padded to four digits.
    EXPECT_EQ(MakeRaceCode('C'), "C0239");
    MeetTitle = "Q\xE9";          // 0xE9 is -23 as a signed byte
    // 239 - 23 = 216. Summing the bytes as unsigned would add 233 and give 472.
    EXPECT_EQ(MakeRaceCode('E'), "E0216");
}

TEST_F(LiveScoresTest, MogulsFileWhole)
{
    const int ev = TodaysEvent(KindMoguls, "A1234", "");
    Entrant& a = Skier("Smith,Anna", 12, 'F', ev);
    RunScore* r1 = a.ScoreAt(ev, 0);
    r1->Total = 23.45;
    r1->JumpCodes = "bT/S";
    r1->TimeOrJump = 25.1;
    RunScore* r2 = a.ScoreAt(ev, 1);
    // Without a score the second run still gets its -1.00 column, but its jump codes and time are
    // held back: the row ends with an empty jump2 and 0.00 for time2, not X/Y and 30.00.
    r2->Total = -1.0;
    r2->JumpCodes = "X/Y";
    r2->TimeOrJump = 30.0;
    a.EventResult[size_t(ev)] = 23.45;
    Skier("Jones,Max", 14, 'M', ev);              // no men's code: no row
    Skier("Zero,Bib", 0, 'F', ev);                 // no bib: no row
    Entrant& out = Skier("Not,Entered", 15, 'F', ev);
    out.Registered[size_t(ev)] = false;            // neither registered nor a result
    int rows = 0;
    std::string codeF, codeM;
    // Gives one code for each sex. The men's stays empty here, which leaves the eventM column
    // blank and drops Max Jones from the rows.
    ASSERT_TRUE(LiveScoresCodes(codeF, codeM));
    // The name is stored as "Smith,Anna" and written unquoted, so its own comma separates LastName
    // from FirstName. Location and title are quoted.
    EXPECT_EQ(BuildLiveScoresCsv(codeF, codeM, rows),
              "2027.1\r\n"
              "date,eventF,eventM,eventType,location,title,eventLabel,rules\r\n"
              "27-2-3,A1234-F-0,,Moguls,\"Lake\",\"Spring Open\",\"Moguls \"\"A\"\"\",A\r\n"
              "RaceCode,member,bib,LastName,FirstName,gender,YOB,Group,Club,run1,run2,score,jump1,jump2,time1,time2\r\n"
              "A1234-F-0,1234567,12,Smith,Anna,F,2008,FA,Club,23.45,-1.00,23.45,bT/S,,25.10,0.00\r\n");
    // Counts skier rows alone, not the version line, the two headings or the event line.
    EXPECT_EQ(rows, 1);
}

TEST_F(LiveScoresTest, DualsAndAerialsRows)
{
    const int ev = TodaysEvent(KindDuals, "D1000", "D2000");
    // The two round counts appear as maxRunF and maxRunM, the columns a duals event adds to the
    // event line.
    MeetEvents[size_t(ev)].DualRoundsF = 3;
    MeetEvents[size_t(ev)].DualRoundsM = 2;
    Entrant& d = Skier("Duel,Ann", 7, 'F', ev);
    // This 3 comes first after the club. The pairs 5,3.00 and 3,2.00 further along are the order
    // and total of the two runs. The skier has no event result and gets a row by being registered.
    d.HeatOrSeed[size_t(ev)] = 3;
    d.ScoreAt(ev, 0)->Order = 5;
    d.ScoreAt(ev, 0)->Total = 3.0;
    d.ScoreAt(ev, 1)->Order = 3;
    d.ScoreAt(ev, 1)->Total = 2.0;
    int rows = 0;
    std::string f, m;
    ASSERT_TRUE(LiveScoresCodes(f, m));
    const std::string csv = BuildLiveScoresCsv(f, m, rows);
    EXPECT_THAT(csv, HasSubstr("date,eventF,eventM,eventType,location,title,eventLabel,rules,maxRunF,maxRunM\r\n"));
    EXPECT_THAT(csv, HasSubstr(",D1000-F-0,D2000-M-0,Duals,"));
    EXPECT_THAT(csv, HasSubstr(",A,3,2\r\n"));
    EXPECT_THAT(csv, HasSubstr("\r\nD1000-F-0,1234567,7,Duel,Ann,F,2008,FA,Club,3,0,5,3.00,3,2.00,\r\n"));

    ClearMeet();
    const int ae = TodaysEvent(KindAerials, "", "V2000");
    Entrant& j = Skier("Jump,Joe", 9, 'M', ae);
    // The second run is not touched, yet its column reads -1.00. Aerials rows end after the jump
    // codes, with no times.
    j.ScoreAt(ae, 0)->Total = 98.5;
    j.ScoreAt(ae, 0)->JumpCodes = "bFF";
    j.EventResult[size_t(ae)] = 98.5;
    ASSERT_TRUE(LiveScoresCodes(f, m));
    EXPECT_THAT(BuildLiveScoresCsv(f, m, rows),
                HasSubstr("run1,run2,score,jump1,jump2\r\nV2000-M-0,1234567,9,Jump,Joe,M,2008,MA,Club,98.50,-1.00,98.50,bFF,\r\n"));
}

TEST_F(LiveScoresTest, Gating)
{
    struct Case {
        int kind;
        int meetType;
        char rules;
        const char* idF;
        int day;
        bool writes;
        const char* firstRow;
        const char* why;
    };
    const Case cases[] = {
        {KindMoguls, 0, 'A', "A1234", 3, true, "A1234-F-0,", "dated today, with a code"},
        {KindMoguls, 0, 'A', "A1234", 2, false, "", "dated yesterday"},
        {KindTraining, 0, 'A', "A1234", 3, false, "", "a training event"},
        {KindMoguls, 0, 'A', "", 3, false, "", "rules A without codes"},
        {KindMoguls, 12, 'N', "", 3, false, "", "rules N, type 12, without codes"},
        {KindMoguls, 6, 'C', "", 3, true, "C0239-F-0,", "Canada: the race code"},
        {KindMoguls, 19, 'N', "", 3, true, "E0239-F-0,", "Europe: the race code with E"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        ClearMeet();
        ResetLiveFeed();
        // Removes the previous case's file, so that a file found afterwards was written by this
        // one. The writer makes the folder again when it needs it.
        std::filesystem::remove_all(PathOf("live"));
        MeetType = c.meetType;
        RulesLetter = c.rules;
        // Same place, title and date as in the race code test, so the codes below are again 0239
        // behind their letter.
        MeetLocation = "AB";
        MeetTitle = "Q";
        LiveScoring = true;
        const int ev = TodaysEvent(c.kind, c.idF, "");
        MeetEvents[size_t(ev)].DateDay = c.day;
        Skier("A,B", 1, 'F', ev);
        // True also when nothing had to be written; the file's presence, not the return value,
        // tells the two apart.
        EXPECT_TRUE(WriteLiveScoresFile());
        const std::string file = LiveFile();
        EXPECT_EQ(!file.empty(), c.writes);
        if (c.writes) {
            // The leading line break ties the code to the start of a skier's row. In the event
            // line the code follows the date.
            EXPECT_THAT(file, HasSubstr(std::string("\r\n") + c.firstRow));
        }
    }
    // Live scoring off, or no entrant: nothing either.
    ClearMeet();
    std::filesystem::remove_all(PathOf("live"));
    TodaysEvent(KindMoguls, "A1234", "");
    // Set after ClearMeet, so that the missing entrant is what keeps the file from being written.
    LiveScoring = true;
    EXPECT_TRUE(WriteLiveScoresFile());
    EXPECT_EQ(LiveFile(), "");
}

TEST_F(LiveScoresTest, UnwritableFolderIsAFailureWithoutUpload)
{
    // A plain file stands where the folder's parent should be. That stops the super-user too, whom
    // a folder without write permission would not.
    ASSERT_TRUE(WriteFileAtomically(PathOf("blocker"), "x"));
    m_settings.Set(kLiveFolder, PathOf("blocker") + "/sub");
    const int ev = TodaysEvent(KindMoguls, "A1234", "");
    Skier("A,B", 1, 'F', ev);
    int made = 0;
    // Counts how often an upload is asked for. The count has to stay 0, because a failed write
    // leaves nothing new to send.
    SetLiveUploadFactory([&made]() -> std::unique_ptr<ILiveUpload> {
        ++made;
        return nullptr;
    });
    EXPECT_FALSE(WriteLiveScoresFile());
    EXPECT_EQ(made, 0);
}

// The live folder is a setting and may be shared. The file used to be
// written through the fixed name "DIZezuza.csv.tmp", opened the way that
// follows links: another user's link of that name made every change of the
// meet overwrite a file of the operator's. The temporary file is now made
// new under a random name, and a link at the file's own name that is not the
// operator's is replaced, not followed.
TEST_F(LiveScoresTest, PlantedLinksInTheLiveFolderAreNeverWrittenThrough)
{
    const std::string live = PathOf("live");
    std::filesystem::create_directories(live);
    const std::string notes = PathOf("notes.txt");
    const std::string other = PathOf("other.txt");
    ASSERT_TRUE(WriteFileAtomically(notes, "the operator's notes"));
    ASSERT_TRUE(WriteFileAtomically(other, "another file of the operator's"));
    std::filesystem::create_symlink(notes, live + "/DIZezuza.csv.tmp");
    std::filesystem::create_symlink(other, live + "/DIZezuza.csv");
    // Made by another user (the super-user running the tests can say so).
    const bool foreign = ::lchown((live + "/DIZezuza.csv").c_str(), 65534, 65534) == 0;
    // Without the right to give the link away it would be the operator's own, which is not the
    // case tested here, so it is removed. The link at the .tmp name is still checked.
    if (!foreign)
        std::filesystem::remove(live + "/DIZezuza.csv");

    const int ev = TodaysEvent(KindMoguls, "A1234", "");
    Skier("Smith,Anna", 12, 'F', ev).EventResult[size_t(ev)] = 20.0;
    // A null upload leaves nothing running, so the second write below is carried out at once
    // instead of being put off.
    SetLiveUploadFactory([]() -> std::unique_ptr<ILiveUpload> { return nullptr; });
    // The first pass meets the planted link, the second the real file that replaced it.
    for (int change = 0; change < 2; ++change)
        ASSERT_TRUE(WriteLiveScoresFile());

    std::string bytes;
    ASSERT_TRUE(ReadFileBytes(notes, bytes));
    EXPECT_EQ(bytes, "the operator's notes");
    ASSERT_TRUE(ReadFileBytes(other, bytes));
    EXPECT_EQ(bytes, "another file of the operator's");
    EXPECT_TRUE(std::filesystem::is_symlink(live + "/DIZezuza.csv.tmp")) << "left as it was";
    EXPECT_FALSE(std::filesystem::is_symlink(live + "/DIZezuza.csv"));
    EXPECT_THAT(LiveFile(), HasSubstr("A1234-F-0,1234567,12,Smith,Anna"));
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(live))
        ++files;
    // The two entries are DIZezuza.csv and the planted .tmp link.
    EXPECT_EQ(files, 2) << "no temporary file left";
}

class LiveUploadTest : public LiveScoresTest {
protected:
    // Points the feed at a local port. The timeout is captured by value because the factory runs
    // later, when this call has returned.
    void UseServer(int port, long totalTimeoutMs = 1500)
    {
        m_settings.Set(kLiveServer, "127.0.0.1:" + std::to_string(port));
        SetLiveUploadFactory([this, totalTimeoutMs] {
            return std::make_unique<CCurlUpload>(1000, totalTimeoutMs, [this] { ++m_finished; });
        });
    }
    // Waits (bounded) until the running upload has been collected.
    static bool WaitForUpload()
    {
        // At most 1000 waits of 10 ms, about ten seconds. PollLiveUpload also returns true when
        // nothing is running, so call this after a write that started an upload.
        for (int i = 0; i < 1000; ++i) {
            if (PollLiveUpload())
                return true;
            std::this_thread::sleep_for(10ms);
        }
        return false;
    }
    int MogulsMeet()
    {
        const int ev = TodaysEvent(KindMoguls, "A1234", "");
        Entrant& a = Skier("Smith,Anna", 12, 'F', ev);
        a.EventResult[size_t(ev)] = 20.5;
        return ev;
    }
    // Atomic because the finished call arrives from outside the test's thread: one test below sees
    // it change while doing nothing but sleep.
    std::atomic<int> m_finished{0};
};

TEST_F(LiveUploadTest, PostsTheFileAsTheScoresPart)
{
    LoopbackServer server(PathOf("srv"), 200, 0.0);
    ASSERT_GT(server.Port(), 0);
    UseServer(server.Port());
    MogulsMeet();
    ASSERT_TRUE(WriteLiveScoresFile());
    ASSERT_TRUE(WaitForUpload());
    EXPECT_EQ(LiveUploadsSucceeded(), 1);
    EXPECT_EQ(m_finished.load(), 1);

    // Requests are numbered from 1 in the order they arrive.
    const std::string request = server.Request(1);
    const std::string file = LiveFile();
    ASSERT_FALSE(file.empty());
    EXPECT_EQ(request.substr(0, request.find('\n')), "POST /livescoring/upload.php");
    EXPECT_THAT(request, HasSubstr("\nmultipart/form-data; boundary="));
    const size_t part = request.find("Content-Disposition: form-data; name=\"SCORES\"; filename=\"DIZezuza.csv\"");
    ASSERT_NE(part, std::string::npos);
    // Steps over the four bytes of the blank line that ends the part's headers, to the first byte
    // of the file.
    const size_t body = request.find("\r\n\r\n", part) + 4;
    EXPECT_EQ(request.substr(body, file.size()), file);
    // The next boundary follows directly, so nothing was added behind the file's last byte.
    EXPECT_EQ(request.substr(body + file.size(), 4), "\r\n--");
}

TEST_F(LiveUploadTest, FailuresAreFinishedButNotSucceeded)
{
    struct Case {
        int status;      // 0: the server never answers; -1: nothing listens
        const char* why;
    };
    for (const Case& c : {Case{500, "server error"}, Case{-1, "connection refused"}, Case{0, "no answer: timeout"}}) {
        SCOPED_TRACE(c.why);
        ClearMeet();
        // Also sets the upload counters back, which is why every round can expect exactly one
        // collected upload.
        ResetLiveFeed();
        LiveScoring = true;
        m_finished = 0;
        std::unique_ptr<LoopbackServer> server;
        if (c.status >= 0) {
            server = std::make_unique<LoopbackServer>(PathOf("srv" + std::to_string(c.status)), c.status, 0.0);
            ASSERT_GT(server->Port(), 0);
            UseServer(server->Port());
        } else {
            UseServer(1);
        }
        MogulsMeet();
        const auto start = std::chrono::steady_clock::now();
        // The result speaks for the file alone; a server that fails or refuses shows up later, in
        // the counters.
        ASSERT_TRUE(WriteLiveScoresFile());
        ASSERT_TRUE(WaitForUpload());
        EXPECT_LT(std::chrono::steady_clock::now() - start, 10s) << "the total timeout ends a hung request";
        EXPECT_EQ(LiveUploadsCollected(), 1);
        EXPECT_EQ(LiveUploadsSucceeded(), 0);
        EXPECT_EQ(m_finished.load(), 1);
    }
}

// A server that takes the request and never answers: dropping the feed (the
// end of the program) used to wait for the whole timeout. It ends the
// upload at once, unsucceeded and without the finished call.
TEST_F(LiveUploadTest, DroppingTheFeedEndsAHungUploadAtOnce)
{
    LoopbackServer server(PathOf("srv"), 0, 0.0);
    ASSERT_GT(server.Port(), 0);
    // Thirty seconds, far above the 500 ms allowed below, so a reset that waited for the timeout
    // would be noticed.
    UseServer(server.Port(), 30000);
    MogulsMeet();
    ASSERT_TRUE(WriteLiveScoresFile());
    // Waits up to five seconds for the request to arrive, so that the feed is dropped while
    // awaiting an answer and not while still connecting.
    for (int i = 0; i < 500 && server.Request(1).empty(); ++i)
        std::this_thread::sleep_for(10ms);
    ASSERT_FALSE(server.Request(1).empty()) << "the server holds the request";
    EXPECT_FALSE(PollLiveUpload()) << "still waiting for the answer";

    const auto start = std::chrono::steady_clock::now();
    ResetLiveFeed();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 500ms);
    EXPECT_EQ(m_finished.load(), 0);
    EXPECT_TRUE(PollLiveUpload()) << "nothing left running";
}

// The last change before a pause must reach the server without another
// edit: it waits for the running upload and goes right after it.
TEST_F(LiveUploadTest, ChangeDuringAnUploadIsSentAfterIt)
{
    LoopbackServer server(PathOf("srv"), 200, 1.0);
    ASSERT_GT(server.Port(), 0);
    UseServer(server.Port(), 10000);
    const int ev = MogulsMeet();
    ASSERT_TRUE(WriteLiveScoresFile());
    const std::string first = LiveFile();

    EntrantTable[0]->EventResult[size_t(ev)] = 77.25;    // the change while it runs
    // Succeeds although the file stays as it is: the change is noted as pending. This needs the
    // first upload still running.
    ASSERT_TRUE(WriteLiveScoresFile());
    EXPECT_TRUE(LiveFeedPending());
    EXPECT_EQ(LiveFile(), first) << "the file is not rewritten under a running upload";
    EXPECT_FALSE(LiveFeedCatchUp()) << "nothing to do while it still runs";

    // Watches the finished count instead of polling the feed, so that collecting the first upload
    // is left to LiveFeedCatchUp.
    for (int i = 0; i < 1000 && m_finished.load() == 0; ++i)
        std::this_thread::sleep_for(10ms);
    // Collects the finished upload, writes the file with the new result and starts the second
    // upload.
    ASSERT_TRUE(LiveFeedCatchUp());
    EXPECT_FALSE(LiveFeedPending());
    EXPECT_THAT(LiveFile(), HasSubstr(",77.25,"));
    ASSERT_TRUE(WaitForUpload());
    EXPECT_EQ(LiveUploadsSucceeded(), 2);
    EXPECT_THAT(server.Request(2), HasSubstr(",77.25,"));
}

} // namespace
