// The shell's windows under Xvfb: the auto-save dialog, the wx document
// opening and saving a meet file, the one-meet rule, and the progress window.

#include "app/ui/AutoDlg.h"
#include "app/ui/QuorviaDoc.h"
#include "app/ui/QuorviaView.h"
#include "document/MeetFile.h"
#include "meet/Quorvia.h"
#include "platform/AtomicFile.h"
#include "platform/Progress.h"
#include "platform/ui/GaugeDlg.h"
#include "platform/ui/WxProgressView.h"
#include "support/MeetFixture.h"
#include "support/ScriptedPrompter.h"
#include "support/ui/UiTesting.h"

#include <wx/docview.h>
#include <wx/textctrl.h>

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Passes null class infos to wxDocTemplate because the two overrides below construct the document
// and the view themselves, so wx has no need of run-time class information.
class CTestTemplate final : public wxDocTemplate {
public:
    explicit CTestTemplate(wxDocManager* m)
        : wxDocTemplate(m, "Quorvia Files (*.qvm)", "*.qvm", "", "qvm", "Quorvia Document", "Quorvia View",
                        nullptr, nullptr)
    {
    }
protected:
    wxDocument* DoCreateDocument() override { return new CQuorviaDoc; }
    wxView* DoCreateView() override { return new CQuorviaView; }
};

// Sets the auto-save globals to known values for each test and gives it a scratch folder, removed
// again with all its files in the destructor.
class ShellUiTest : public MeetFixture {
protected:
    ShellUiTest()
    {
        // The wx application has to exist before a test creates a window or queues work on
        // wxTheApp.
        EnsureWxApp();
        // The process id keeps test processes that run side by side out of each other's files.
        m_folder = fs::temp_directory_path() / ("qv-shell-ui-" + std::to_string(getpid()));
        fs::create_directories(m_folder);
        ArchiveOnSave = false;
        // The document test marks its meet changed just once, well under five, so no automatic
        // save clears the modified flag before the test calls Save itself.
        ChangesBeforeSave = 5;
        AutoSaveSilently = true;
    }
    ~ShellUiTest() override { fs::remove_all(m_folder); }
    std::string PathOf(const char* name) const { return (m_folder / name).string(); }
    fs::path m_folder;
};

TEST_F(ShellUiTest, AutoSaveDialogTakesTypedValuesOnDontSave)
{
    AutoSaveValues values{5, true, false};
    CAutoDlg dialog(nullptr, values);
    // ShowModal blocks, so the typing and the button press are queued first and run inside the
    // dialog's own event loop.
    wxTheApp->CallAfter([&] {
        auto* changes = dynamic_cast<wxTextCtrl*>(dialog.FindWindow(CAutoDlg::IDC_CHANGES));
        ASSERT_NE(changes, nullptr);
        // ChangeValue sends no text event, so the 10 reaches Values() only if the dialog reads the
        // control itself.
        changes->ChangeValue("10");
        PressButton(dialog, wxID_CANCEL);
    });
    EXPECT_EQ(dialog.ShowModal(), wxID_CANCEL);
    // Cancel still hands over the values: Changes went from 5 to 10, while the two flags keep what
    // the constructor was given.
    const AutoSaveValues taken = dialog.Values();
    EXPECT_EQ(taken.Changes, 10);
    EXPECT_TRUE(taken.NoAsking);
    EXPECT_FALSE(taken.AutoArchive);
}

TEST_F(ShellUiTest, DocumentOpensSavesAndRefusesASecondMeet)
{
    AddTestEvent(KindMoguls);
    AddTestEntrant("Ann", 1);
    AddTestEntrant("Bob", 2, 'M');
    MeetTitle = "Spring Cup";
    ASSERT_TRUE(SaveMeetFile(PathOf("cup.qvm")));
    // Empties the meet in memory, so the two entrants and the title checked below can only have
    // come from the file.
    ClearMeet();

    wxDocManager manager;
    // No delete is needed: the template registers itself with the manager, which owns it from then
    // on.
    new CTestTemplate(&manager);
    wxDocument* doc = manager.CreateDocument(PathOf("cup.qvm"), wxDOC_SILENT);
    ASSERT_NE(doc, nullptr);
    auto* meet = dynamic_cast<CQuorviaDoc*>(doc);
    ASSERT_NE(meet, nullptr);
    EXPECT_EQ(EntrantCount, 2);
    EXPECT_EQ(MeetTitle, "Spring Cup");
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(doc->GetTitle(), "cup.qvm");

    // A second meet is refused and the open one stays as it is.
    fs::copy_file(PathOf("cup.qvm"), PathOf("other.qvm"));
    // The answer to prompt 23 is scripted before the call, since the refusal asks during
    // CreateDocument.
    m_prompter.Expect(23, Answer::Ok);
    EXPECT_EQ(manager.CreateDocument(PathOf("other.qvm"), wxDOC_SILENT), nullptr);
    EXPECT_EQ(EntrantCount, 2);
    EXPECT_EQ(OpenDocumentCount, 1);

    MeetTitle = "Summer Cup";
    doc->Modify(true);
    EXPECT_TRUE(doc->IsModified());
    ASSERT_TRUE(doc->Save());
    EXPECT_FALSE(doc->IsModified());
    std::string saved;
    ASSERT_TRUE(ReadFileBytes(PathOf("cup.qvm"), saved));
    EXPECT_NE(saved.find("Summer"), std::string::npos);

    // Without force, a document may object to closing; this one was just saved and goes without a
    // question. Closing it also empties the global meet.
    EXPECT_TRUE(manager.CloseDocuments(false));
    EXPECT_EQ(EntrantCount, 0);
    EXPECT_EQ(OpenDocumentCount, 0);
    // Prompt 23 is the only one in the whole test, so opening, saving and closing asked nothing.
    EXPECT_EQ(m_prompter.Shown(), std::vector<int>{23});
}

TEST_F(ShellUiTest, StepProgressOpensMovesAndClosesTheWindow)
{
    // Built without a wait, this view shows its window on the very first step.
    CWxProgressView view;
    std::vector<std::string> status;
    view.SetStatusSink([&](const std::string& t) { status.push_back(t); });
    CScopedProgressView use(view);
    ShowStepProgress(0, 3, "Loading");
    ASSERT_NE(ProgressWindow, nullptr);
    EXPECT_EQ(ProgressWindow->Percent(), 0);
    ShowStepProgress(1, 3, "Loading");
    ASSERT_NE(ProgressWindow, nullptr);
    // Steps count from 0, so the last of three is step 2 and step 1 is 1 / (3 - 1) = 50 percent.
    EXPECT_EQ(ProgressWindow->Percent(), 50);
    EXPECT_EQ(ProgressWindow->Text(), "Loading");
    // The last step closes the window by itself; no separate call ends the operation.
    ShowStepProgress(2, 3, "Loading");
    EXPECT_EQ(ProgressWindow, nullptr);
    // Step 0 writes no status. At 50 percent five digits, 9 down to 5, follow the text, and the
    // last step puts the idle help line back.
    EXPECT_EQ(status, (std::vector<std::string>{"Loading 98765", "For Help, press F1"}));
}

// The program's view waits before it shows the window: an operation over
// before then never shows one, a longer one shows it from the first step
// after the wait, and both leave the status bar as a window shown at once
// does.
TEST_F(ShellUiTest, StepProgressShowsTheWindowOnlyForALongOperation)
{
    using namespace std::chrono_literals;
    for (const bool longOne : {false, true}) {
        SCOPED_TRACE(longOne ? "long" : "short");
        CWxProgressView view(150ms);
        std::vector<std::string> status;
        view.SetStatusSink([&](const std::string& t) { status.push_back(t); });
        CScopedProgressView use(view);
        bool everShown = false;
        // With 21 steps each one is worth 5 percent, so every second step reaches a new ten.
        const int steps = 21;
        for (int i = 0; i < steps; ++i) {
            // Sleeping 200 ms outlasts the 150 ms wait, so step 5 is the first that may show the
            // window; the short run never sleeps.
            if (longOne && i == 5)
                std::this_thread::sleep_for(200ms);
            ShowStepProgress(i, steps, "Placing");
            if (ProgressWindow) {
                everShown = true;
                EXPECT_EQ(ProgressWindow->Text(), "Placing");
                // Percent is rounded down to tens by integer division: step 5 gives 500 / 20 = 25,
                // shown as 20, and step 19 gives 95, shown as 90.
                EXPECT_EQ(ProgressWindow->Percent(), i * 100 / (steps - 1) / 10 * 10);
                EXPECT_GE(i, 5) << "shown before the wait was over";
            }
        }
        EXPECT_EQ(everShown, longOne);
        EXPECT_EQ(ProgressWindow, nullptr);
        // Nine status texts for 10 to 90 percent, at steps 2, 4 and so on to 18, plus the idle
        // line at step 20; the count is the same with or without a window.
        ASSERT_EQ(status.size(), 10u);
        EXPECT_EQ(status.front(), "Placing 9");
        EXPECT_EQ(status.back(), "For Help, press F1");
    }
}

} // namespace
