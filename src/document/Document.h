#pragma once
// The document of the one open meet, without its window: the new-meet
// values, freeing the entrants, the change hook with its counter and the
// automatic save, quick save, backup copy, the guarded Save As, the e-mail
// of the meet file, and the openers of the main dialogs. The wx document
// (app/ui/QuorviaDoc.h) holds one and routes the framework's calls here; tests
// drive it with a fake host.

#include "document/MeetFile.h"

#include <functional>
#include <string>

// Number of document objects alive.
extern int OpenDocumentCount;
// Changes counted since the last automatic save.
extern int ChangesSinceSave;
// Save without asking when the count is reached (not kept between runs).
extern bool AutoSaveSilently;
// Set while the Scores dialog opened by the document runs.
extern bool ScoreDialogOpen;
// The path last chosen by Backup Copy, proposed by the next one.
extern std::string LastBackupPath;

// The values of the auto-save dialog.
struct AutoSaveValues {
    int Changes = 0;
    bool NoAsking = false;
    bool AutoArchive = false;
};

// What the document needs of the windows around it.
struct IDocumentHost {
    virtual ~IDocumentHost() = default;
    // The Save As file dialog, proposing the path given (may be empty).
    // Returns the chosen path, empty for Cancel.
    virtual std::string AskSavePath(const std::string& proposed) = 0;
    // The auto-save dialog: shows the values and puts back what the
    // operator left in it, whichever button closed it; true for OK.
    virtual bool RunAutoSaveDialog(AutoSaveValues& values) = 0;
    // The path, title or modified flag changed.
    virtual void DocumentChanged() {}
    // A path chosen in Save As: the recent-file list takes it.
    virtual void AddToRecentFiles(const std::string&) {}
    // The meet was written to its own path.
    virtual void MeetSaved() {}
};

// The dialogs the document and the hub open. Each is registered by the
// code that builds its window; one that is not there yet is answered with
// "not available in this version".
enum class DocDialog {
    Register, AutoReg, RunOrder, Scores, Status, PickEvent, EventOptions, MeetOptions,
    Merge, ImportExport, Print, Preview,
    FastPrint, FastView,        // the score list's; page: the sex (0, 1, 2)
    Count
};
enum class DialogResult { NotAvailable, Ok, Cancel };
// run(page) runs the dialog modally (page: the sheet's first page) and
// returns true for OK. An empty function takes the registration away.
void RegisterDocumentDialog(DocDialog which, std::function<bool(int page)> run);
// Runs a registered dialog; shows the "not available" message otherwise.
DialogResult RunDocumentDialog(DocDialog which, int page = 0);
// "This function is not available in this version." in the UI language.
std::string NotAvailableText();

// The live-scoring refresh of every change, once it exists.
void SetLiveScoresWriter(std::function<void()> writer);
void WriteLiveScores();
// Loading of the logo images a meet file names, once it exists.
void SetMeetLogoLoader(std::function<void()> loader);
// The one-person form over an entrant, for the lists of other subsystems
// (the score list): true when the entrant was changed. Without an editor
// installed nothing opens and nothing changes.
using EntrantEditor = std::function<bool(int entrantIndex, int focus)>;
void SetEntrantEditor(EntrantEditor editor);
bool EditEntrantInForm(int entrantIndex, int focus);

// Removes the copies of the meet made for the mail program (at exit).
void RemoveMeetMailCopies();

// Sets the meet settings a new meet starts with and resets the 15 event
// slots. Entrants are freed by DeleteContents.
void SetNewMeetValues();

class CDocumentController final : public IMeetFileHooks {
public:
    // Counts itself in OpenDocumentCount; the first document gives the meet
    // its new-meet values and becomes the meet file's hooks. A second one
    // leaves the open meet alone.
    explicit CDocumentController(IDocumentHost& host);
    ~CDocumentController() override;
    CDocumentController(const CDocumentController&) = delete;
    CDocumentController& operator=(const CDocumentController&) = delete;

    // One meet at a time: false (after string 23) when another document
    // exists.
    bool CheckOnlyDocument() const;
    bool OnNewDocument();
    // Opens the meet file: the contents go, the file is read. A file that
    // is not a meet file opens nothing (false). A reading stopped short
    // opens as a new, modified meet without a path, so that no save can
    // put the part that was read over the whole file.
    bool OnOpenDocument(const std::string& path);
    // The document closes: entrants freed, counter reset.
    void OnCloseDocument();
    // Frees every entrant unless a merge is reading into the open meet.
    void DeleteContents();

    // The change hook: false clears the flag and the count; true sets the
    // flag, refreshes the live feed and counts towards the automatic save.
    // While a file is read only the flag changes.
    void SetModifiedFlag(bool modified) override;
    void LoadMeetLogos() override;
    bool IsModified() const { return m_modified; }

    const std::string& Path() const { return m_path; }
    // Sets the path without saving (a recovered copy keeps its meet's path).
    void SetPath(const std::string& path);
    // "cup.qvm" of the path, or the new meet's name.
    std::string Title() const;

    // The framework's Save: under the path, or Save As when there is none.
    bool Save();
    // The framework's Save As: the file dialog, then the save.
    bool SaveAs();
    // Asks "Save changes to ...?" for a modified meet. False: Cancel, or
    // the save failed; the caller goes on only with true.
    bool SaveModified();

    void AutoSavePrompt();
    void QuickSave();
    void SaveIfModified();
    void BackupCopy();
    void SaveMeetAs();
    // Menu "Auto Save": the question comes back, then it is asked.
    void AutoSaveCommand();
    // Mails the meet file through the desktop's mail program (subject and
    // path in UTF-8). A meet with changes or without a path is mailed as a
    // fresh copy, made in a new private folder (MakePrivateTempFolder) and
    // removed when no mail program took it, else at exit
    // (RemoveMeetMailCopies).
    bool SendMeetFileMail();

    // Reads another meet file into the open meet (import, merge), showing
    // "Importing <label>" in the status bar. The meet keeps its path.
    bool ImportMeetFile(const std::string& name, const std::string& extension, const std::string& label);

    void OpenEntrantDialog();
    void OpenAutoRegDialog();
    void OpenRunOrderDialog();
    void OpenScoreDialog();
    void OpenStatusDialog();
    bool RunPickEvent();
    bool RunEventOptions(bool eventSheet, int page);
    void OpenEventInfoPage() { RunEventOptions(true, 0); }
    void OpenEventDatePage() { RunEventOptions(true, 1); }
    void OpenEventStatsPage() { RunEventOptions(true, 2); }
    void OpenEventOfficialsPage() { RunEventOptions(true, 3); }
    void OpenEventAdvancedPage() { RunEventOptions(true, 5); }
    void OpenMeetTitlePage() { RunEventOptions(false, 0); }
    void OpenMeetAdvancedPage() { RunEventOptions(false, 3); }
    void NotifyPrintState(int, int) {}

    bool Loading() const { return m_loading; }

private:
    bool WriteTo(const std::string& path);
    MeetReadResult ReadFrom(const std::string& path);

    IDocumentHost& m_host;
    std::string m_path;
    bool m_modified = false;
    bool m_loading = false;
    bool m_inAutoSave = false;
    bool m_first = false;
};
