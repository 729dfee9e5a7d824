// The document without its window: change hook and counter, automatic save,
// quick save, backup copy, Save As warnings, the one-meet rule and loading.

#include "document/Document.h"

#include "document/MeetFile.h"
#include "meet/Quorvia.h"
#include "platform/AtomicFile.h"
#include "platform/Cp1252.h"
#include "platform/Launch.h"
#include "support/MeetFixture.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Plays the user's side of the document. Answers are queued before the call and given out in
// order, and each request is recorded, so a test can check both what the document asked and that
// it did not ask at all. With no answer left, AskSavePath returns an empty string.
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
        // The incoming values are recorded before they are overwritten. The answer is handed back
        // even when dialogOk is false, so a test can see what becomes of values typed into a
        // dialog that was then refused.
        shown = values;
        values = dialogAnswer;
        return dialogOk;
    }
    void AddToRecentFiles(const std::string& path) override { recent.push_back(path); }
    void MeetSaved() override { ++saves; }

    // The list must not be empty, because front() on an empty vector is undefined; AskSavePath
    // checks that first.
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

// The document settings are globals that outlive a test, so the constructor gives every test the
// same start: save after 5 changes, without asking, no archive and no earlier backup. Files go
// into a folder of the test's own.
class DocumentTest : public MeetFixture {
protected:
    DocumentTest()
    {
        // Process id and test name together keep test processes running side by side out of each
        // other's files; what an earlier run left under the same name is removed next.
        m_folder = fs::temp_directory_path() / ("qv-doc-" + std::to_string(getpid()) + "-" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        ChangesBeforeSave = 5;
        ChangesSinceSave = 0;
        AutoSaveSilently = true;
        ArchiveOnSave = false;
        LastBackupPath.clear();
        // The writer is held globally and captures this fixture, so the destructor must replace it
        // before m_liveRefreshes is gone.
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
    // Counts the calls of the live scores writer; the tests read it to tell which flag changes and
    // loads refresh the feed.
    int m_liveRefreshes = 0;
    CFakeHost m_host;
};

// The globals are first filled with values that differ from a new meet's, so the checks fail if
// constructing the controller leaves one of them alone.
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
    // Four changes stay one below the interval of 5, so nothing is saved yet; the next call brings
    // the count to 5, saves and puts it back to 0.
    EXPECT_EQ(ChangesSinceSave, 4);
    EXPECT_EQ(m_host.saves, 0);
    doc.SetModifiedFlag(true);
    EXPECT_EQ(m_host.saves, 1);
    EXPECT_EQ(ChangesSinceSave, 0);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(Exists(PathOf("meet.qvm")));
    // The change that triggers the save refreshes the feed once like the other four, so the save
    // itself adds no refresh.
    EXPECT_EQ(m_liveRefreshes, 5);

    // False restarts the count.
    doc.SetModifiedFlag(true);
    doc.SetModifiedFlag(true);
    doc.SetModifiedFlag(false);
    EXPECT_EQ(ChangesSinceSave, 0);

    // 0 never saves, but every change still refreshes the live feed.
    ChangesBeforeSave = 0;
    // Twelve changes would pass the former interval of 5 twice, so an unchanged save count shows
    // that 0 switches the automatic save off.
    for (int i = 0; i < 12; ++i)
        doc.SetModifiedFlag(true);
    EXPECT_EQ(m_host.saves, 1);
    // 5 from the first round, 2 before the reset and 12 here: the call with false refreshes
    // nothing.
    EXPECT_EQ(m_liveRefreshes, 5 + 2 + 12);
    EXPECT_EQ(m_host.dialogs, 0);
}

TEST_F(DocumentTest, AutoSaveDialogKeepsTypedValuesOnDontSave)
{
    CDocumentController doc(m_host);
    // With a path already set, the saves below need no answer from AskSavePath.
    doc.SetPath(PathOf("m.qvm"));
    doc.AutoSaveCommand();
    EXPECT_EQ(m_host.dialogs, 1);
    EXPECT_EQ(m_host.shown.Changes, 5);
    // The fixture has silent saving on, yet the dialog opened by the command is given NoAsking as
    // false.
    EXPECT_FALSE(m_host.shown.NoAsking);

    // In order: changes between saves, no asking, archive. The checks below find these in
    // ChangesBeforeSave, AutoSaveSilently and ArchiveOnSave although the dialog is not accepted.
    m_host.dialogAnswer = {10, false, true};
    m_host.dialogOk = false;
    // An interval of 2 makes the second change open the dialog; the refused dialog then replaces
    // the 2 with 10.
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
    // Refusing must also have restarted the count. Had it stayed at 2, the eighth change would
    // have saved, and the two left over would have saved again under the new interval of 2, giving
    // two saves instead of one.
    for (int i = 0; i < 10; ++i)
        doc.SetModifiedFlag(true);
    EXPECT_EQ(m_host.saves, 1);
    EXPECT_TRUE(AutoSaveSilently);
    doc.SetModifiedFlag(true);
    doc.SetModifiedFlag(true);
    EXPECT_EQ(m_host.saves, 2);
    // One dialog from the command, one refused and one accepted; the last save ran without one.
    EXPECT_EQ(m_host.dialogs, 3);
}

// The entrant has bib 77 in event 3 and bib 11 in event 0. If the save left another event
// selected, or its bibs loaded, CurrentEvent or e.Bib would show it.
TEST_F(DocumentTest, QuickSaveKeepsEventRunAndBibs)
{
    CDocumentController doc(m_host);
    for (int i = 0; i < 4; ++i)
        AddTestEvent(KindMoguls);
    Entrant& e = AddTestEntrant("Ann", 5);
    RegisterTestEntrant(e, 3, 77);
    RegisterTestEntrant(e, 0, 11);
    BibsPerEvent = true;
    // Selected after both registrations and with per-event bibs on, so that the entrant's current
    // bib is the 77 of event 3.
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

    // Prompt 315 comes before the file dialog, so Cancel there means the host is never asked for a
    // path.
    m_prompter.Expect(315, Answer::Cancel);
    doc.SaveMeetAs();
    EXPECT_TRUE(m_host.proposals.empty());

    m_prompter.Expect(315, Answer::Ok);
    // Prompt 316 comes after the path is chosen, since its text names the new file.
    m_prompter.Expect(316, Answer::Ok);
    m_host.answers = {PathOf("new.qvm")};
    doc.SaveMeetAs();
    EXPECT_EQ(doc.Path(), PathOf("new.qvm"));
    EXPECT_EQ(m_prompter.Prompts().back().text, "Warning: All future saves go into " + PathOf("new.qvm"));
    EXPECT_EQ(m_host.recent, std::vector<std::string>{PathOf("new.qvm")});

    // A path on drive A: (a relative name here, written in the test folder).
    const fs::path cwd = fs::current_path();
    // On a POSIX system the backslash is an ordinary character, so the whole string is one file
    // name in the current folder. The former folder is set again before the fixture deletes this
    // one.
    fs::current_path(m_folder);
    m_prompter.Expect(315, Answer::Ok);
    m_prompter.Expect(316, Answer::Ok);
    m_prompter.Expect(317, Answer::Ok);
    m_host.answers = {"A:\\x.qvm"};
    doc.SaveMeetAs();
    fs::current_path(cwd);
    // Three calls in a row: 315 cancelled; 315 and 316; then 315 and 316 with 317 added for the
    // drive.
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
    // Nothing had written own.qvm before, so the backup command also saves the meet to its own
    // path; that is why the modified flag is clear as well.
    EXPECT_TRUE(Exists(PathOf("own.qvm")));
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(m_host.recent.empty());
    EXPECT_EQ(LastBackupPath, PathOf("backup1.qvm"));

    m_host.answers = {PathOf("backup2.qvm")};
    doc.BackupCopy();
    // The first proposal is the meet's own path because LastBackupPath is still empty; the second
    // is the backup just made.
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
        // Written at file level, without the document, so neither the host's save count nor the
        // change counter is touched.
        ASSERT_TRUE(SaveMeetFile(PathOf("cup.qvm")));
        writer.OnCloseDocument();
    }
    std::string before;
    ASSERT_TRUE(ReadFileBytes(PathOf("cup.qvm"), before));

    CDocumentController doc(m_host);
    // Set to 4 with an interval of 5, after the controller is built, so a single counted change
    // during the load would start a save.
    ChangesSinceSave = ChangesBeforeSave - 1;
    ASSERT_TRUE(doc.OnOpenDocument(PathOf("cup.qvm")));
    EXPECT_EQ(EntrantCount, 2);
    EXPECT_EQ(m_host.saves, 0);
    EXPECT_TRUE(m_host.proposals.empty());
    EXPECT_EQ(ChangesSinceSave, 0);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.Path(), PathOf("cup.qvm"));
    // The load refreshes the feed once although it does not count as a change.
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
    // With no event in the meet both openers stop at prompt 327. Once there is an event, the score
    // opener gets past that check and reports that no dialog is registered.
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
    // Checks from inside the dialog that ScoreDialogOpen is set while it runs; without a
    // registered dialog it stayed false.
    RegisterDocumentDialog(DocDialog::Scores, [&](int) { EXPECT_TRUE(ScoreDialogOpen); ++runs; return false; });
    EXPECT_TRUE(doc.RunPickEvent());
    doc.OpenScoreDialog();
    // Registrations outlive the test, and these lambdas refer to its local counter, so they are
    // taken out before it ends.
    RegisterDocumentDialog(DocDialog::PickEvent, {});
    RegisterDocumentDialog(DocDialog::Scores, {});
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(doc.IsModified());
}

} // namespace

// A meet file made read-only (chmod 0444) in a folder the operator may write
// used to be replaced by the save's rename without a word. It stays as it
// was; the operator is told and may save under another name.
TEST_F(DocumentTest, ReadOnlyMeetFileIsNeverReplacedAndSaveAsIsOffered)
{
    struct Case {
        int language;
        Answer answer;          // to "... is read-only. Save ... under another name?"
        const char* text;
        bool savedElsewhere;
    };
    // One round declines the offer and one accepts it, each in another language. The French text
    // is Windows-1252, where \xE9 is e acute; the t after it is no hex digit and so ends the
    // escape.
    const Case cases[] = {
        {0, Answer::No, "The meet file %s is read-only.\nSave the meet under another name?", false},
        {1, Answer::Yes,
         "Le fichier de comp\xE9tition %s est en lecture seule.\nEnregistrer la comp\xE9tition sous un autre nom ?",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        UiLanguage = c.language;
        const std::string own = PathOf("cup" + std::to_string(c.language) + ".qvm");
        const std::string other = PathOf("copy" + std::to_string(c.language) + ".qvm");
        ASSERT_TRUE(WriteFileAtomically(own, "[param]\r\nTitle=Kept\r\n"));
        ASSERT_EQ(::chmod(own.c_str(), 0444), 0);
        CDocumentController doc(m_host);
        AddTestEntrant("Ann", 1);
        doc.SetPath(own);
        doc.SetModifiedFlag(true);
        m_prompter.Expect(0, c.answer);
        // Queued in both rounds. After No it must stay unused, which the count of proposals below
        // confirms.
        m_host.answers = {other};
        m_host.proposals.clear();

        EXPECT_EQ(doc.Save(), c.savedElsewhere);

        ASSERT_EQ(m_prompter.Prompts().size(), 1u);
        char expected[512];
        std::snprintf(expected, sizeof expected, c.text, own.c_str());
        EXPECT_EQ(m_prompter.Texts()[0], expected);
        EXPECT_EQ(m_prompter.Prompts()[0].buttons, Buttons::YesNo);
        std::string bytes;
        ASSERT_TRUE(ReadFileBytes(own, bytes));
        EXPECT_EQ(bytes, "[param]\r\nTitle=Kept\r\n") << "the read-only file is untouched";
        EXPECT_EQ(fs::status(own).permissions() & fs::perms::all, fs::perms(0444));
        EXPECT_EQ(doc.Path(), c.savedElsewhere ? other : own);
        EXPECT_EQ(Exists(other), c.savedElsewhere);
        // A declined save leaves the meet modified and its path unchanged, so the changes still
        // count as unsaved.
        EXPECT_EQ(doc.IsModified(), !c.savedElsewhere);
        EXPECT_EQ(m_host.proposals.size(), c.savedElsewhere ? 1u : 0u);
        // The next round again expects exactly one prompt, at index 0, and an empty meet, so both
        // are cleared here.
        m_prompter.Clear();
        ClearMeet();
    }
    UiLanguage = 0;
}

// Save As onto a read-only file sends the operator back to the file dialog,
// and the file-level save refuses one whoever calls it.
TEST_F(DocumentTest, SaveAsOntoAReadOnlyFileAsksForAnotherName)
{
    const std::string locked = PathOf("locked.qvm");
    ASSERT_TRUE(WriteFileAtomically(locked, "locked"));
    ASSERT_EQ(::chmod(locked.c_str(), 0444), 0);
    std::string error;
    // Called without any document: the refusal is in the file-level save itself, which gives its
    // reason through the error string and shows no prompt.
    EXPECT_FALSE(SaveMeetFile(locked, &error));
    EXPECT_EQ(error, "The meet file " + locked + " is read-only.");

    CDocumentController doc(m_host);
    // The first name is refused with a prompt and the second accepted, all within one SaveAs call.
    m_host.answers = {locked, PathOf("free.qvm")};
    m_prompter.Expect(0, Answer::Ok);
    EXPECT_TRUE(doc.SaveAs());
    EXPECT_EQ(m_prompter.Texts(),
              std::vector<std::string>{"The meet file " + locked + " is read-only.\nChoose another name."});
    // The first proposal is empty because the meet has no path yet; the second offers the refused
    // name again.
    EXPECT_EQ(m_host.proposals, (std::vector<std::string>{"", locked}));
    EXPECT_EQ(doc.Path(), PathOf("free.qvm"));
    std::string bytes;
    ASSERT_TRUE(ReadFileBytes(locked, bytes));
    EXPECT_EQ(bytes, "locked");
}

// The copy of a changed meet for the mail program used to go into
// "quorvia-mail-<pid>" in the shared temporary folder, through a save that
// followed links: another user who made that folder first, with a link in
// it named like the meet, had the operator's own file replaced by the meet.
class MeetMailTest : public DocumentTest {
protected:
    MeetMailTest()
    {
        const char* tmp = std::getenv("TMPDIR");
        // Copied at once, because the setenv below may invalidate the pointer from getenv.
        // m_hadTmp tells an unset variable from an empty one, so the destructor can restore
        // either.
        m_oldTmp = tmp ? tmp : "";
        m_hadTmp = tmp != nullptr;
        // The base constructor has already made m_folder under the real temporary folder, so this
        // one lies inside it and is deleted with it.
        m_shared = m_folder / "shared-tmp";
        fs::create_directories(m_shared);
        setenv("TMPDIR", m_shared.c_str(), 1);
        // A stand-in mail program: writes each argument, ended by a NUL
        // byte, to mail.args.
        const fs::path program = m_folder / "qv-mailer";
        std::ofstream out(program);
        // The arguments go to a temporary name that is then renamed, so a reader that finds
        // mail.args finds it complete. An argument cannot contain a NUL byte, which makes it a
        // sure separator even for names with spaces or quotes.
        out << "#!/bin/sh\nprintf '%s\\0' \"$@\" > '" << (m_folder / "mail.args.tmp").string() << "'\n"
            << "mv '" << (m_folder / "mail.args.tmp").string() << "' '" << (m_folder / "mail.args").string()
            << "'\n";
        // Closed before use so that the buffered text is in the file when the script is started.
        out.close();
        fs::permissions(program, fs::perms::owner_all);
        SetMailProgram(program.string());
    }
    ~MeetMailTest() override
    {
        RemoveMeetMailCopies();
        SetMailProgram("xdg-email");
        if (m_hadTmp)
            setenv("TMPDIR", m_oldTmp.c_str(), 1);
        else
            unsetenv("TMPDIR");
    }
    // The mail program runs as a process of its own, so its record may appear late. This waits up
    // to 250 times 20 ms, about 5 seconds; after that the file fails to open and the list is
    // empty, which the callers' size check reports.
    std::vector<std::string> MailArguments() const
    {
        const fs::path record = m_folder / "mail.args";
        for (int i = 0; i < 250 && !fs::exists(record); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::ifstream in(record, std::ios::binary);
        std::vector<std::string> args;
        // Every argument ends with a NUL, and getline adds no empty entry after the last one, so
        // four arguments give four strings.
        for (std::string arg; std::getline(in, arg, '\0');)
            args.push_back(arg);
        return args;
    }
    // Lists everything below the shared folder by relative path, sorted because directory order is
    // unspecified, so that two listings can be compared directly.
    std::vector<std::string> SharedEntries() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(m_shared))
            names.push_back(fs::relative(entry.path(), m_shared).string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path m_shared;
    std::string m_oldTmp;
    bool m_hadTmp = false;
};

TEST_F(MeetMailTest, CopyGoesIntoAPrivateFolderAndNeverThroughAPlantedLink)
{
    const std::string victim = PathOf("operator-notes.txt");
    ASSERT_TRUE(WriteFileAtomically(victim, "the operator's own notes"));
    // What the other user prepared where the copy used to be written.
    const fs::path planted = m_shared / ("quorvia-mail-" + std::to_string(getpid()));
    fs::create_directories(planted);
    fs::create_symlink(victim, planted / "cup.qvm");
    // Taken after the folder and link are in place, so the comparison at the end shows that they
    // are still there and nothing was added.
    const std::vector<std::string> before = SharedEntries();

    CDocumentController doc(m_host);
    MeetTitle = "Cup";
    AddTestEntrant("Ann", 1);
    doc.SetPath(PathOf("cup.qvm"));
    doc.SetModifiedFlag(true);
    ASSERT_TRUE(doc.SendMeetFileMail());

    std::string bytes;
    ASSERT_TRUE(ReadFileBytes(victim, bytes));
    EXPECT_EQ(bytes, "the operator's own notes");
    EXPECT_TRUE(fs::is_symlink(planted / "cup.qvm"));
    EXPECT_FALSE(Exists(PathOf("cup.qvm"))) << "the copy is no save of the meet";

    const std::vector<std::string> args = MailArguments();
    ASSERT_EQ(args.size(), 4u);
    EXPECT_EQ(args[0], "--subject");
    EXPECT_EQ(args[1], "cup.qvm");
    EXPECT_EQ(args[2], "--attach");
    const fs::path copy = args[3];
    EXPECT_EQ(copy.filename(), "cup.qvm");
    // The copy lies exactly one folder below the temporary folder, and the next check makes sure
    // that it is not the folder that was there beforehand.
    EXPECT_EQ(copy.parent_path().parent_path(), m_shared);
    EXPECT_NE(copy.parent_path(), planted);
    struct stat st;
    // lstat does not follow links, so a link in place of the folder or the file would show up as
    // such instead of passing for its target.
    ASSERT_EQ(::lstat(copy.parent_path().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u) << "a folder of the operator's alone";
    ASSERT_EQ(::lstat(copy.c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_TRUE(ReadFileBytes(copy.string(), bytes));
    // The copy holds the current meet, title included, although the meet was never saved to its
    // own path.
    EXPECT_NE(bytes.find("Title=Cup"), std::string::npos);

    // Kept for the mail program, which reads it when the message is sent;
    // gone at exit, and nothing else in the shared folder was touched.
    EXPECT_TRUE(fs::exists(copy));
    RemoveMeetMailCopies();
    EXPECT_FALSE(fs::exists(copy.parent_path()));
    EXPECT_EQ(SharedEntries(), before);
}

TEST_F(MeetMailTest, SubjectAndAttachmentReachTheMailProgramInUtf8)
{
    CDocumentController doc(m_host);
    MeetTitle = "Coupe";
    const std::string own = PathOf("Coupe d'\xE9t\xE9.qvm");     // the core's names are Windows-1252
    doc.SetPath(own);
    doc.SetModifiedFlag(true);
    ASSERT_TRUE(doc.SendMeetFileMail());
    const std::vector<std::string> args = MailArguments();
    ASSERT_EQ(args.size(), 4u);
    // Each Windows-1252 byte E9 becomes the two bytes C3 A9; the ASCII characters stay as they
    // are.
    EXPECT_EQ(args[1], "Coupe d'\xC3\xA9t\xC3\xA9.qvm");
    for (const std::string& arg : args)
        EXPECT_TRUE(IsValidUtf8(arg)) << arg;
    // The path is used just as the mail program received it, so the copy on disk must carry the
    // converted name too, not only the argument.
    EXPECT_TRUE(fs::is_regular_file(args[3])) << "the attachment is there under its UTF-8 name";
}

TEST_F(MeetMailTest, NoMailProgramLeavesNoCopy)
{
    SetMailProgram("quorvia-no-such-mailer");
    CDocumentController doc(m_host);
    doc.SetModifiedFlag(true);
    // A program that cannot be started is reported by the return value, and by then the copy and
    // its folder are already removed.
    EXPECT_FALSE(doc.SendMeetFileMail());
    EXPECT_TRUE(SharedEntries().empty());
}
