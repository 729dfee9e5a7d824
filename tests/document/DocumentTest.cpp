// The document without its window: change hook and counter, automatic save,
// quick save, backup copy, Save As warnings, the one-meet rule and loading.

#include "document/Document.h"

#include "document/MeetFile.h"
#include "meet/Quorvia.h"
#include "platform/AtomicFile.h"
#include "support/MeetFixture.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class CFakeHost final : public IDocumentHost {
public:
    std::string AskSavePath(const std::string& proposed) override
    {
        proposals.push_back(proposed);
        return answers.empty() ? std::string() : Take(answers);
    }
    bool RunAutoSaveDialog(AutoSaveValues& values) override
    {
        ++dialogs;
        shown = values;
        values = dialogAnswer;
        return dialogOk;
    }
    void AddToRecentFiles(const std::string& path) override { recent.push_back(path); }
    void MeetSaved() override { ++saves; }

    static std::string Take(std::vector<std::string>& v)
    {
        std::string s = v.front();
        v.erase(v.begin());
        return s;
    }

    std::vector<std::string> answers;
    std::vector<std::string> proposals;
    std::vector<std::string> recent;
    int saves = 0;
    int dialogs = 0;
    AutoSaveValues shown;
    AutoSaveValues dialogAnswer;
    bool dialogOk = false;
};

class DocumentTest : public MeetFixture {
protected:
    DocumentTest()
    {
        m_folder = fs::temp_directory_path() / ("qv-doc-" + std::to_string(getpid()) + "-" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        ChangesBeforeSave = 5;
        ChangesSinceSave = 0;
        AutoSaveSilently = true;
        ArchiveOnSave = false;
        LastBackupPath.clear();
        SetLiveScoresWriter([this] { ++m_liveRefreshes; });
    }
    ~DocumentTest() override
    {
        SetLiveScoresWriter({});
        fs::remove_all(m_folder);
    }
    std::string PathOf(const std::string& name) const { return (m_folder / name).string(); }
    static bool Exists(const std::string& p) { return fs::exists(p); }

    fs::path m_folder;
    int m_liveRefreshes = 0;
    CFakeHost m_host;
};

TEST_F(DocumentTest, NewDocumentGivesTheNewMeetValues)
{
    CountryVariant = 1;
    MeetTitle = "old";
    NextMergeBib = 7;
    KnownLocations = {"Banff", "Jasper"};
    AddTestEvent(KindMoguls);
    CDocumentController doc(m_host);
    EXPECT_EQ(RulesLetter, 'C');
    EXPECT_EQ(MeetType, 6);
    EXPECT_EQ(MeetTitle, "");
    EXPECT_EQ(NextMergeBib, 300);
    EXPECT_EQ(MogulAirInput, 2);
    EXPECT_EQ(DualJudgeRange, 5);
    EXPECT_EQ(KnownLocations, std::vector<std::string>{"?"});
    EXPECT_EQ(LastBibs[0], -1);
    EXPECT_EQ(EventCount, 0);
    EXPECT_EQ(OpenDocumentCount, 1);
}

TEST_F(DocumentTest, ChangeHookCountsSavesAndResets)
{
    AddTestEntrant("Ann", 1);
    CDocumentController doc(m_host);
    m_host.answers = {PathOf("meet.qvm")};
    // Five changes: the fifth saves without a question (and asks for a path
    // since the meet has none yet).
    for (int i = 0; i < 4; ++i)
        doc.SetModifiedFlag(true);
    EXPECT_EQ(ChangesSinceSave, 4);
    EXPECT_EQ(m_host.saves, 0);
    doc.SetModifiedFlag(true);
    EXPECT_EQ(m_host.saves, 1);
    EXPECT_EQ(ChangesSinceSave, 0);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(Exists(PathOf("meet.qvm")));
    EXPECT_EQ(m_liveRefreshes, 5);

    // False restarts the count.
    doc.SetModifiedFlag(true);
    doc.SetModifiedFlag(true);
    doc.SetModifiedFlag(false);
    EXPECT_EQ(ChangesSinceSave, 0);

    // 0 never saves, but every change still refreshes the live feed.
    ChangesBeforeSave = 0;
    for (int i = 0; i < 12; ++i)
        doc.SetModifiedFlag(true);
    EXPECT_EQ(m_host.saves, 1);
    EXPECT_EQ(m_liveRefreshes, 5 + 2 + 12);
    EXPECT_EQ(m_host.dialogs, 0);
}

TEST_F(DocumentTest, AutoSaveDialogKeepsTypedValuesOnDontSave)
{
    CDocumentController doc(m_host);
    doc.SetPath(PathOf("m.qvm"));
    doc.AutoSaveCommand();
    EXPECT_EQ(m_host.dialogs, 1);
    EXPECT_EQ(m_host.shown.Changes, 5);
    EXPECT_FALSE(m_host.shown.NoAsking);

    m_host.dialogAnswer = {10, false, true};
    m_host.dialogOk = false;
    ChangesBeforeSave = 2;
    doc.SetModifiedFlag(true);
    doc.SetModifiedFlag(true);
    EXPECT_EQ(m_host.dialogs, 2);
    EXPECT_EQ(ChangesBeforeSave, 10);
    EXPECT_TRUE(ArchiveOnSave);
    EXPECT_FALSE(AutoSaveSilently);
    EXPECT_EQ(m_host.saves, 0);
    EXPECT_FALSE(Exists(PathOf("m.qvm")));

    // OK saves; ticking "Don't show" makes the next saves silent.
    m_host.dialogAnswer = {2, true, false};
    m_host.dialogOk = true;
    for (int i = 0; i < 10; ++i)
        doc.SetModifiedFlag(true);
    EXPECT_EQ(m_host.saves, 1);
    EXPECT_TRUE(AutoSaveSilently);
    doc.SetModifiedFlag(true);
    doc.SetModifiedFlag(true);
    EXPECT_EQ(m_host.saves, 2);
    EXPECT_EQ(m_host.dialogs, 3);
}

TEST_F(DocumentTest, QuickSaveKeepsEventRunAndBibs)
{
    CDocumentController doc(m_host);
    for (int i = 0; i < 4; ++i)
        AddTestEvent(KindMoguls);
    Entrant& e = AddTestEntrant("Ann", 5);
    RegisterTestEntrant(e, 3, 77);
    RegisterTestEntrant(e, 0, 11);
    BibsPerEvent = true;
    SetCurrentEvent(3, "test", 1);
    CurrentRun = 1;
    doc.SetPath(PathOf("q.qvm"));
    doc.SetModifiedFlag(true);
    doc.QuickSave();
    EXPECT_TRUE(Exists(PathOf("q.qvm")));
    EXPECT_EQ(CurrentEvent, 3);
    EXPECT_EQ(CurrentRun, 1);
    EXPECT_EQ(e.Bib, 77);
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(DocumentTest, SecondDocumentIsRefusedAndLeavesTheMeet)
{
    CDocumentController first(m_host);
    AddTestEvent(KindAerials);
    AddTestEntrant("Ann", 1);
    MeetTitle = "Cup";
    {
        CFakeHost otherHost;
        CDocumentController second(otherHost);
        m_prompter.Expect(23, Answer::Ok);
        EXPECT_FALSE(second.OnOpenDocument(PathOf("other.qvm")));
        m_prompter.Expect(23, Answer::Ok);
        EXPECT_FALSE(second.OnNewDocument());
    }
    EXPECT_EQ(EventCount, 1);
    EXPECT_EQ(EntrantCount, 1);
    EXPECT_EQ(MeetTitle, "Cup");
    EXPECT_EQ(OpenDocumentCount, 1);
    EXPECT_EQ(m_prompter.Shown(), (std::vector<int>{23, 23}));
}

TEST_F(DocumentTest, SaveAsWarnsAboutNewPathAndFloppy)
{
    CDocumentController doc(m_host);
    doc.SetPath(PathOf("old.qvm"));

    m_prompter.Expect(315, Answer::Cancel);
    doc.SaveMeetAs();
    EXPECT_TRUE(m_host.proposals.empty());

    m_prompter.Expect(315, Answer::Ok);
    m_prompter.Expect(316, Answer::Ok);
    m_host.answers = {PathOf("new.qvm")};
    doc.SaveMeetAs();
    EXPECT_EQ(doc.Path(), PathOf("new.qvm"));
    EXPECT_EQ(m_prompter.Prompts().back().text, "Warning: All future saves go into " + PathOf("new.qvm"));
    EXPECT_EQ(m_host.recent, std::vector<std::string>{PathOf("new.qvm")});

    // A path on drive A: (a relative name here, written in the test folder).
    const fs::path cwd = fs::current_path();
    fs::current_path(m_folder);
    m_prompter.Expect(315, Answer::Ok);
    m_prompter.Expect(316, Answer::Ok);
    m_prompter.Expect(317, Answer::Ok);
    m_host.answers = {"A:\\x.qvm"};
    doc.SaveMeetAs();
    fs::current_path(cwd);
    EXPECT_EQ(m_prompter.Shown(), (std::vector<int>{315, 315, 316, 315, 316, 317}));
}

TEST_F(DocumentTest, BackupCopyKeepsOwnPathAndProposesTheLastBackup)
{
    CDocumentController doc(m_host);
    AddTestEntrant("Ann", 1);
    doc.SetPath(PathOf("own.qvm"));
    doc.SetModifiedFlag(true);
    m_host.answers = {PathOf("backup1.qvm")};
    doc.BackupCopy();
    EXPECT_EQ(doc.Path(), PathOf("own.qvm"));
    EXPECT_TRUE(Exists(PathOf("backup1.qvm")));
    EXPECT_TRUE(Exists(PathOf("own.qvm")));
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(m_host.recent.empty());
    EXPECT_EQ(LastBackupPath, PathOf("backup1.qvm"));

    m_host.answers = {PathOf("backup2.qvm")};
    doc.BackupCopy();
    EXPECT_EQ(m_host.proposals, (std::vector<std::string>{PathOf("own.qvm"), PathOf("backup1.qvm")}));
    EXPECT_EQ(doc.Path(), PathOf("own.qvm"));
}

// A load used to count as a change: with the counter one short of the
// interval the automatic save fired while the file was being opened and
// wrote the still-empty meet over it.
TEST_F(DocumentTest, OpeningAMeetNeitherCountsNorSaves)
{
    {
        CDocumentController writer(m_host);
        AddTestEvent(KindMoguls);
        AddTestEntrant("Ann", 1);
        AddTestEntrant("Bob", 2, 'M');
        ASSERT_TRUE(SaveMeetFile(PathOf("cup.qvm")));
        writer.OnCloseDocument();
    }
    std::string before;
    ASSERT_TRUE(ReadFileBytes(PathOf("cup.qvm"), before));

    CDocumentController doc(m_host);
    ChangesSinceSave = ChangesBeforeSave - 1;
    ASSERT_TRUE(doc.OnOpenDocument(PathOf("cup.qvm")));
    EXPECT_EQ(EntrantCount, 2);
    EXPECT_EQ(m_host.saves, 0);
    EXPECT_TRUE(m_host.proposals.empty());
    EXPECT_EQ(ChangesSinceSave, 0);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.Path(), PathOf("cup.qvm"));
    EXPECT_EQ(m_liveRefreshes, 1);
    std::string after;
    ASSERT_TRUE(ReadFileBytes(PathOf("cup.qvm"), after));
    EXPECT_EQ(before, after);

    // Closing resets the count for the next meet.
    doc.SetModifiedFlag(true);
    doc.OnCloseDocument();
    EXPECT_EQ(ChangesSinceSave, 0);
    EXPECT_EQ(EntrantCount, 0);
}

TEST_F(DocumentTest, OpenersGuardAndSayNotAvailable)
{
    CDocumentController doc(m_host);
    m_prompter.Expect(327, Answer::Ok);
    doc.OpenRunOrderDialog();
    m_prompter.Expect(327, Answer::Ok);
    doc.OpenScoreDialog();
    AddTestEvent(KindAerials);
    m_prompter.Expect(0, Answer::Ok);
    doc.OpenScoreDialog();
    EXPECT_EQ(m_prompter.Texts().back(), "This function is not available in this version.");
    EXPECT_FALSE(ScoreDialogOpen);

    // A registered dialog runs; Options on OK marks the meet modified.
    int runs = 0;
    RegisterDocumentDialog(DocDialog::PickEvent, [&](int) { ++runs; return true; });
    RegisterDocumentDialog(DocDialog::Scores, [&](int) { EXPECT_TRUE(ScoreDialogOpen); ++runs; return false; });
    EXPECT_TRUE(doc.RunPickEvent());
    doc.OpenScoreDialog();
    RegisterDocumentDialog(DocDialog::PickEvent, {});
    RegisterDocumentDialog(DocDialog::Scores, {});
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(doc.IsModified());
}

} // namespace
