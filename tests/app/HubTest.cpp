/*
 * Exercises the hub's commands with fakes in place of the dialogs and hosts around it. A typical
 * test registers a fake dialog, sends a command through RunCommand, and then reads the dialog's
 * run count, the host's counters and shared state such as MergeMode. Message boxes go to the
 * fixture's prompter, where a test sets the expected number and answer beforehand. Dialog
 * registrations and globals outlive a single test, so the tests that change them put them back.
 */
#include "app/Hub.h"

#include "app/Startup.h"
#include "document/Document.h"
#include "support/MeetFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

// Answers with an empty path and false, so these tests get no save path or auto-save values from
// it.
class CFakeDocHost final : public IDocumentHost {
public:
    std::string AskSavePath(const std::string&) override { return {}; }
    bool RunAutoSaveDialog(AutoSaveValues&) override { return false; }
};

class CFakeHubHost final : public IHubHost {
public:
    void UpdateViews() override { ++updates; }
    void ExitFromHub() override { ++exits; }
    void OpenHelp(const std::string& path) override { helpOpened.push_back(path); }
    int updates = 0;
    int exits = 0;
    std::vector<std::string> helpOpened;
};

// A dialog registered with the document for the length of a test: it
// records what the hub had set when it ran and ends with the given answer.
class CFakeDialog {
public:
    // The registered function keeps a pointer to this object, so the fake must not be copied or
    // moved while it is registered.
    CFakeDialog(DocDialog which, bool ok) : m_which(which)
    {
        RegisterDocumentDialog(which, [this, ok](int) {
            ++runs;
            mergeModeSeen = MergeMode;
            return ok;
        });
    }
    // Registering an empty function removes the pointer to this object before it dies. It does not
    // bring back a dialog registered earlier for the same slot.
    ~CFakeDialog() { RegisterDocumentDialog(m_which, {}); }
    int runs = 0;
    bool mergeModeSeen = false;
private:
    DocDialog m_which;
};

class HubTest : public MeetFixture {
protected:
    // The order of declaration matters: each object is built from references to the ones above it
    // and is destroyed before them.
    CFakeDocHost m_docHost;
    CDocumentController m_doc{m_docHost};
    CFakeHubHost m_host;
    CHub m_hub{m_doc, m_host};
};

} // namespace

TEST_F(HubTest, MergeBibBase)
{
    struct Case { std::vector<int> bibs; int base; };
    // The expected bases fit 300 times one more than the hundreds of the highest bib: 99 gives
    // 300, 100 and 150 give 600, 250 gives 900 and 999 gives 3000. Zero and negative bibs give the
    // same base as no bibs. The case 12, 150, 7 shows that the highest bib counts, not the first
    // or last.
    const Case kCases[] = {
        {{}, 300}, {{0, -5}, 300}, {{99}, 300}, {{100}, 600},
        {{12, 150, 7}, 600}, {{250}, 900}, {{999}, 3000},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(::testing::PrintToString(c.bibs));
        ClearMeet();
        for (int bib : c.bibs)
            AddTestEntrant("E" + std::to_string(bib), 1).Bib = bib;
        EXPECT_EQ(ComputeMergeBibBase(), c.base);
    }
}

TEST_F(HubTest, MergeRunsTheDialogInMergeModeAndEndsIt)
{
    AddTestEntrant("Ann", 150);
    {
        CFakeDialog merge(DocDialog::Merge, false);
        EXPECT_TRUE(m_hub.RunCommand(HubMerge));
        EXPECT_EQ(merge.runs, 1);
        EXPECT_TRUE(merge.mergeModeSeen);
    }
    EXPECT_FALSE(MergeMode);
    // Ann's 150 lies in the second hundred, so the base is 2 times 300.
    EXPECT_EQ(NextMergeBib, 600);
    EXPECT_EQ(m_hub.ExchangeDirection, 1);
    EXPECT_EQ(m_host.updates, 0) << "a cancelled merge updates nothing";

    CFakeDialog merge(DocDialog::Merge, true);
    // The other command id must lead to the same merge, this time with an accepted dialog and one
    // view update.
    EXPECT_TRUE(m_hub.RunCommand(CmdHubMerge));
    EXPECT_FALSE(MergeMode);
    EXPECT_EQ(m_host.updates, 1);
}

TEST_F(HubTest, MergeModeEndsWhenTheDialogThrows)
{
    // Merge has to clear MergeMode while the exception passes through it, or later commands would
    // still run in merge mode.
    RegisterDocumentDialog(DocDialog::Merge, [](int) -> bool { throw CheckAbandoned("merge"); });
    EXPECT_THROW(m_hub.Merge(), CheckAbandoned);
    // No CFakeDialog is used here, so the registration is removed by hand. EXPECT_THROW does not
    // stop the test on failure, so this line is still reached.
    RegisterDocumentDialog(DocDialog::Merge, {});
    EXPECT_FALSE(MergeMode);
}

TEST_F(HubTest, ImportOnlyIntoAMeetWithoutPeople)
{
    CFakeDialog dlg(DocDialog::ImportExport, true);
    AddTestEntrant("Ann", 1);
    m_prompter.Expect(301, Answer::Ok);
    m_hub.RunCommand(CmdHubImport);
    EXPECT_EQ(dlg.runs, 0) << "checked before the dialog opens";
    EXPECT_EQ(m_prompter.Shown(), std::vector<int>{301});

    ClearMeet();
    // Set to the opposite value first, so that the 1 checked below can only come from the import
    // itself.
    m_hub.ExchangeDirection = 0;
    m_hub.Import();
    EXPECT_EQ(dlg.runs, 1);
    EXPECT_EQ(m_hub.ExchangeDirection, 1);
    EXPECT_EQ(m_host.updates, 1);
}

TEST_F(HubTest, ExportNeedsAnEvent)
{
    CFakeDialog dlg(DocDialog::ImportExport, false);
    m_prompter.Expect(291, Answer::Ok);
    m_hub.RunCommand(HubExport);
    EXPECT_EQ(dlg.runs, 0);
    EXPECT_EQ(m_prompter.Texts().back(), "No events exist -- use Options/AddAnotherEvent");

    AddTestEvent(KindMoguls);
    // Starts at 1 so that the 0 checked below proves the export sets the direction.
    m_hub.ExchangeDirection = 1;
    m_hub.RunCommand(CmdHubExport);
    EXPECT_EQ(dlg.runs, 1);
    EXPECT_EQ(m_hub.ExchangeDirection, 0);
    EXPECT_EQ(m_host.updates, 0) << "the export's result is not used";
}

TEST_F(HubTest, AutoRegMarksTheMeetModifiedOnlyOnOk)
{
    {
        // The cancelled run comes first: once the accepted run has set the modified flag, nothing
        // in this test clears it.
        CFakeDialog autoReg(DocDialog::AutoReg, false);
        m_hub.RunCommand(HubAutoReg);
        EXPECT_EQ(autoReg.runs, 1);
        EXPECT_FALSE(m_doc.IsModified());
    }
    CFakeDialog autoReg(DocDialog::AutoReg, true);
    m_hub.RunCommand(CmdHubAutoReg);
    EXPECT_TRUE(m_doc.IsModified());
}

// Buttons whose dialogs come later say so instead of doing nothing.
TEST_F(HubTest, ButtonsWithoutTheirDialogSaySo)
{
    AddTestEvent(KindMoguls);
    m_prompter.AnswerOthers(Answer::Ok);
    // The casts give the list a single element type, which the loop over a braced list needs.
    for (int id : {int(HubRegister), int(HubRunOrder), int(HubScores), int(HubStatus), int(HubOptions),
                   int(HubPreview), int(HubPrint), int(CmdFilePrint), int(CmdFilePrintPreview)}) {
        SCOPED_TRACE(id);
        size_t before = m_prompter.Prompts().size();
        EXPECT_TRUE(m_hub.RunCommand(id));
        // ASSERT stops the test here if no prompt came, before the last text is read from a list
        // that may be empty.
        ASSERT_EQ(m_prompter.Prompts().size(), before + 1);
        EXPECT_EQ(m_prompter.Texts().back(), NotAvailableText());
    }
    EXPECT_FALSE(m_doc.IsModified());
    // An id that is no command of the hub returns false, unlike the commands above, which count as
    // handled even though they only show a message.
    EXPECT_FALSE(m_hub.RunCommand(4711));
}

// The results e-mail needs a mail program; without one it says so and
// exports nothing.
TEST_F(HubTest, SendResultsWithoutMailProgram)
{
    AddTestEvent(KindMoguls);
    // The value is copied into a string because setenv may invalidate the pointer that getenv
    // returned. A PATH that was not set comes back as an empty one.
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", "/nonexistent", 1);
    m_prompter.Expect(61840, Answer::Ok);
    EXPECT_TRUE(m_hub.RunCommand(CmdSendResults));
    // Restored before the last check; the EXPECT above does not leave the test on failure, so
    // later tests get their PATH back.
    setenv("PATH", path.c_str(), 1);
    EXPECT_EQ(m_prompter.Shown(), std::vector<int>{61840});
}

TEST_F(HubTest, OptionsRecalculatesAndMarksModifiedOnOk)
{
    AddTestEvent(KindMoguls);
    CFakeDialog pick(DocDialog::PickEvent, true);
    m_hub.RunCommand(HubOptions);
    EXPECT_EQ(pick.runs, 1);
    EXPECT_TRUE(m_doc.IsModified());
}

TEST_F(HubTest, HelpAndExitGoToTheHost)
{
    // HelpFilePath is shared by the whole program, so its old value is kept here and put back at
    // the end.
    std::string was = HelpFilePath;
    HelpFilePath = "/opt/quorvia/quorvia.html";
    m_hub.RunCommand(HubHelp);
    EXPECT_EQ(m_host.helpOpened, std::vector<std::string>{"/opt/quorvia/quorvia.html"});
    m_hub.RunCommand(HubExit);
    EXPECT_EQ(m_host.exits, 1);
    HelpFilePath = was;
}
