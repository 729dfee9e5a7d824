// The two ways out of the program. Exit (menu, the hub's Exit button and
// its call) asks the save question before anything is released: Cancel
// leaves the program exactly as it was (member lists, French texts, the
// calculator, the open meet, no settings written); only a confirmed close
// writes the Startup settings and releases the rest. Closing the window
// asks the same question but leaves the Startup settings unwritten.
//
// Exit used to free the member lists, release the French library and end
// the calculator before the save question: after Cancel the program went on
// with empty member lists that were never read again, in English.

#include "app/Commands.h"
#include "app/ui/QuorviaView.h"
#include "exchange/LiveScores.h"
#include "platform/ui/SingleInstanceWx.h"
#include "platform/AtomicFile.h"
#include "resources/Strings.h"
#include "resources/UiTexts.h"
#include "setup/MemberList.h"
#include "support/LoopbackServer.h"
#include "support/ui/AppTesting.h"

#include <wx/menu.h>

#include <deque>
#include <functional>

namespace fs = std::filesystem;

namespace {

const std::vector<std::string> kStartupKeysInOrder = {
    "Startup/ImpDir", "Startup/ImpMeet", "Startup/ExpDir", "Startup/RptDir", "Startup/Agent",
    "Startup/Archive", "Startup/PrintSimple", "Startup/Nation", "Startup/Language", "Startup/DataDir",
    "Startup/ColorRandom", "Startup/ColorDlg", "Startup/ColorInit", "Startup/ColorMain"};

// What was still in place when a question was asked.
struct StateSeen {
    bool french = false;
    size_t persons = 0;
    bool calculator = false;
    size_t startupWrites = 0;
    bool frame = false;
};

// Answers the save questions in turn and notes, at each, what was in place.
class CExitWatcher final : public IPrompter {
public:
    explicit CExitWatcher(std::function<StateSeen()> look) : m_look(std::move(look)) {}
    Answer Ask(const Prompt& p) override
    {
        texts.push_back(p.text);
        seen.push_back(m_look());
        if (answers.empty())
            throw UnexpectedPrompt("unexpected message: " + p.text);
        const Answer a = answers.front();
        answers.pop_front();
        return a;
    }
    std::deque<Answer> answers;
    std::vector<std::string> texts;
    std::vector<StateSeen> seen;
private:
    std::function<StateSeen()> m_look;
};

class ShellExitTest : public AppTest {
protected:
    ShellExitTest()
        : m_watcher([this] {
              return StateSeen{FrenchLibraryLoaded(), PersonList.size(), CalculatorRunning(),
                               WrittenKeys("Startup").size(), m_app && m_app->MainFrame() != nullptr};
          })
    {
        m_options.Prompter = &m_watcher;
        SetCalculatorCommand({"sleep", "30"});
    }

    // A started program, in French, with a meet open and changed, the
    // member lists read and the calculator running.
    void StartWithChangedMeet()
    {
        m_store.WriteText("Startup", "Language", "2");
        m_store.ClearWrites();
        const std::string path = WriteMeet("cup.qvm", "Spring Cup");
        ASSERT_TRUE(Start());
        ASSERT_TRUE(FrenchLibraryLoaded());
        CQuorviaDoc* doc = OpenMeet(path);
        ASSERT_NE(doc, nullptr);
        MeetTitle = "Summer Cup";
        doc->Modify(true);
        PersonList.clear();
        PersonList.push_back(std::make_unique<CDrovnaPerson>("MOREL,Ann", "1001", "", "F", "2008", "Club",
                                                             "E", 0, 0, 0, 0, true, true));
        MemberFilesRead = true;
        ASSERT_TRUE(OpenCalculator());
        m_store.ClearWrites();
    }

    // Everything still in place after a Cancel.
    void ExpectNothingReleased()
    {
        EXPECT_TRUE(FrenchLibraryLoaded());
        EXPECT_EQ(LoadResString(345), "Quorvia \xE9tait d\xE9j\xE0 lanc\xE9. \nCette copie va se fermer.");
        EXPECT_EQ(PersonList.size(), 1u);
        EXPECT_TRUE(MemberFilesRead);
        EXPECT_TRUE(CalculatorRunning());
        EXPECT_TRUE(m_store.Writes().empty()) << ::testing::PrintToString(m_store.Writes());
        ASSERT_NE(m_app->MainFrame(), nullptr);
        EXPECT_TRUE(m_app->MainFrame()->IsShown());
        wxMenuBar* bar = m_app->MainFrame()->GetMenuBar();
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->GetMenuLabel(0), "Fic&hier") << "the menus stay French";
        EXPECT_NE(bar->FindItem(WxId(ID_REGISTER)), nullptr) << "the meet's menus stay";
        CQuorviaDoc* doc = CQuorviaDoc::Current();
        ASSERT_NE(doc, nullptr);
        EXPECT_TRUE(doc->IsModified());
        EXPECT_EQ(MeetTitle, "Summer Cup");
        EXPECT_EQ(EntrantCount, 2);
        EXPECT_NE(CQuorviaView::Current(), nullptr) << "the hub stays";
        EXPECT_TRUE(fs::exists(fs::path(RecoveryFolder()) / "running"));
    }

    // Everything released after a confirmed close.
    void ExpectReleased(bool startupWritten)
    {
        EXPECT_FALSE(FrenchLibraryLoaded());
        EXPECT_EQ(LoadResString(345), "Quorvia was already running. \nThis copy will exit.");
        EXPECT_TRUE(PersonList.empty());
        EXPECT_FALSE(CalculatorRunning()) << "the calculator we started is ended";
        EXPECT_EQ(m_app->MainFrame(), nullptr);
        EXPECT_EQ(CQuorviaDoc::Current(), nullptr);
        if (startupWritten)
            EXPECT_EQ(WrittenKeys("Startup"), kStartupKeysInOrder);
        else
            EXPECT_TRUE(WrittenKeys("Startup").empty()) << ::testing::PrintToString(m_store.Writes());
        EXPECT_EQ(m_store.ReadText("Recent File List", "File1"), MeetPath("cup.qvm")) << "the recent list is kept";
        EXPECT_FALSE(fs::exists(fs::path(RecoveryFolder()) / "running")) << "a clean end";
    }

    std::string SavedTitleLine()
    {
        std::string bytes;
        ReadFileBytes(MeetPath("cup.qvm"), bytes);
        return bytes.find("Summer Cup") != std::string::npos ? "Summer Cup" : "Spring Cup";
    }

    CExitWatcher m_watcher;
};

TEST_F(ShellExitTest, ExitAsksFirstCancelKeepsEverythingConfirmedCloseReleases)
{
    enum class Way { Menu, HubCall, HubButton };
    struct Case {
        Way way;
        Answer confirm;
        const char* saved;
        const char* why;
    };
    const Case kCases[] = {
        {Way::Menu, Answer::No, "Spring Cup", "menu Exit, not saving"},
        {Way::HubCall, Answer::Yes, "Summer Cup", "the hub's exit, saving"},
        {Way::HubButton, Answer::No, "Spring Cup", "the hub's Exit button"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        StartWithChangedMeet();
        auto exit = [&]() -> bool {
            switch (c.way) {
            case Way::Menu: {
                wxCommandEvent menu(wxEVT_MENU, WxId(ID_APP_EXIT));
                m_app->MainFrame()->ProcessWindowEvent(menu);
                return m_app->MainFrame() == nullptr;
            }
            case Way::HubCall:
                return m_app->ExitFromHub();
            case Way::HubButton: {
                wxWindow* button = m_app->MainFrame()->FindWindow(HubExit);
                if (!button)
                    throw std::runtime_error("no Exit button on the hub");
                EXPECT_EQ(button->GetLabel(), "&Quitter");
                PressButton(*m_app->MainFrame(), HubExit);
                return m_app->MainFrame() == nullptr;
            }
            }
            return false;
        };

        m_watcher.answers = {Answer::Cancel};
        EXPECT_FALSE(exit());
        ASSERT_EQ(m_watcher.texts.size(), 1u);
        EXPECT_EQ(m_watcher.texts[0], "Enregistrer les modifications de cup.qvm ?") << "asked in French";
        ExpectNothingReleased();

        m_watcher.answers = {c.confirm};
        EXPECT_TRUE(exit());
        ASSERT_EQ(m_watcher.seen.size(), 2u);
        for (const StateSeen& s : m_watcher.seen) {
            EXPECT_TRUE(s.french) << "the question comes before the French texts go";
            EXPECT_EQ(s.persons, 1u) << "the question comes before the member lists go";
            EXPECT_TRUE(s.calculator) << "the question comes before the calculator ends";
            EXPECT_EQ(s.startupWrites, 0u) << "the question comes before the settings are written";
            EXPECT_TRUE(s.frame);
        }
        ExpectReleased(true);
        EXPECT_EQ(SavedTitleLine(), c.saved);

        Shutdown();
        m_watcher.texts.clear();
        m_watcher.seen.clear();
        m_store = CMemorySettings();
    }
}

TEST_F(ShellExitTest, ClosingTheWindowAsksTooButLeavesStartupSettingsUnwritten)
{
    StartWithChangedMeet();
    DataFolder = "/home/ann/meets";     // changed during the run: not kept by this way out

    m_watcher.answers = {Answer::Cancel};
    EXPECT_FALSE(m_app->MainFrame()->Close(false)) << "vetoed";
    wxTheApp->ProcessPendingEvents();
    ASSERT_EQ(m_watcher.texts.size(), 1u);
    ExpectNothingReleased();

    m_watcher.answers = {Answer::Yes};
    EXPECT_TRUE(m_app->MainFrame()->Close(false));
    ExpectReleased(false);
    EXPECT_FALSE(m_store.Has("Startup", "DataDir"));
    EXPECT_EQ(SavedTitleLine(), "Summer Cup");
}

// A live-scoring server that takes the upload and never answers. The end of
// the run used to wait for the upload's timeout (up to 30 s) with the
// single-instance lock still held, and a copy started in those seconds said
// "Quorvia was already running". Now the lock goes first and the upload is
// ended at once.
TEST_F(ShellExitTest, ExitEndsAHungLiveUploadAndReleasesTheLockAtOnce)
{
    LoopbackServer server((m_folder / "server").string(), 0, 0.0);
    ASSERT_GT(server.Port(), 0);
    m_store.WriteText("Startup", "LiveServer", "127.0.0.1:" + std::to_string(server.Port()));
    m_store.WriteText("Startup", "LiveFolder", (m_folder / "live").string());
    // A meet scored today with live scoring on: opening it sends the feed.
    ClearMeet();
    const int ev = AddTestEvent(KindMoguls);
    const std::tm today = Clock().Now();
    MeetEvents[size_t(ev)].DateDay = today.tm_mday;
    MeetEvents[size_t(ev)].DateMonth = today.tm_mon + 1;
    MeetEvents[size_t(ev)].DateYear = today.tm_year + 1900;
    MeetEvents[size_t(ev)].EventIdF = "A1234";
    RegisterTestEntrant(AddTestEntrant("Morel,Ann", 11), ev);
    LiveScoring = true;
    const std::string path = MeetPath("live.qvm");
    ASSERT_TRUE(SaveMeetFile(path));
    ClearMeet();
    ASSERT_TRUE(Start());
    ASSERT_NE(OpenMeet(path), nullptr);
    for (int i = 0; i < 500 && server.Request(1).empty(); ++i)
        wxMilliSleep(10);
    ASSERT_FALSE(server.Request(1).empty()) << "the upload is under way and never answered";
    // What a copy started now is told (another process: the lock knows its
    // own).
    const std::string lockFolder = (m_folder / "lock").string();
    auto copyIsRefused = [&lockFolder] {
        const pid_t child = fork();
        if (child == 0) {
            CSingleInstanceWx lock(lockFolder);
            _exit(lock.AnotherIsRunning() ? 1 : 0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 1;
    };
    EXPECT_TRUE(copyIsRefused());

    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(m_app->OnExitProgram());
    // The main loop ends: the frame goes, then the end of the run.
    wxTheApp->ProcessPendingEvents();
    wxTheApp->ProcessIdle();
    m_app->ReleaseAtExit();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1500));
    EXPECT_FALSE(copyIsRefused()) << "a copy started now runs";
    EXPECT_TRUE(m_watcher.texts.empty());
    EXPECT_TRUE(PollLiveUpload()) << "no upload left running";
}

TEST_F(ShellExitTest, ExitWithoutAMeetAsksNothing)
{
    ASSERT_TRUE(Start());
    ASSERT_TRUE(m_app->OnExitProgram());
    EXPECT_TRUE(m_watcher.texts.empty());
    EXPECT_EQ(WrittenKeys("Startup"), kStartupKeysInOrder);
    EXPECT_EQ(m_app->MainFrame(), nullptr);
}

} // namespace
