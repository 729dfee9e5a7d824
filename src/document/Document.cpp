#include "document/Document.h"

#include "document/MeetArchive.h"
#include "meet/Quorvia.h"
#include "meet/SubDates.h"
#include "platform/Archive.h"
#include "platform/AtomicFile.h"
#include "platform/Cp1252.h"
#include "platform/Launch.h"
#include "platform/Progress.h"
#include "scoring/Combined.h"
#include "scoring/DualBracket.h"
#include "scoring/JudgePanel.h"
#include "scoring/Ranking.h"
#include "scoring/Recalc.h"

#include <array>
#include <filesystem>
#include <vector>

int OpenDocumentCount = 0;
int ChangesSinceSave = 0;
bool AutoSaveSilently = true;
bool ScoreDialogOpen = false;
std::string LastBackupPath;

namespace {

constexpr const char* kSource = "S:\\Quorvdoc";
// The name a meet has before it is first saved.
constexpr const char* kNewMeetName = "F00_1";

std::array<std::function<bool(int)>, size_t(DocDialog::Count)> g_dialogs;
std::function<void()> g_liveScores;
std::function<void()> g_logoLoader;
EntrantEditor g_entrantEditor;

// English and French, by UiLanguage: after "The meet file ... is read-only."
const char* const kSaveElsewhere[2] = {
    "Save the meet under another name?",
    "Enregistrer la comp\xE9""tition sous un autre nom ?",
};
const char* const kChooseAnother[2] = {
    "Choose another name.",
    "Choisissez un autre nom.",
};

// The private folders of the meet copies handed to the mail program.
std::vector<std::string>& MeetMailFolders()
{
    static std::vector<std::string> folders;
    return folders;
}

bool StartsWithDriveA(const std::string& path)
{
    return path.size() > 2 && (path[0] == 'a' || path[0] == 'A') && path[1] == ':';
}

class CFlagScope {
public:
    explicit CFlagScope(bool& flag) : m_flag(flag), m_was(flag) { m_flag = true; }
    ~CFlagScope() { m_flag = m_was; }
    CFlagScope(const CFlagScope&) = delete;
    CFlagScope& operator=(const CFlagScope&) = delete;
private:
    bool& m_flag;
    bool m_was;
};

} // namespace

// ---------------------------------------------------------------------------

void RegisterDocumentDialog(DocDialog which, std::function<bool(int page)> run)
{
    g_dialogs[size_t(which)] = std::move(run);
}

std::string NotAvailableText()
{
    return UiLanguage == 1 ? "Cette fonction n'est pas disponible dans cette version."
                           : "This function is not available in this version.";
}

DialogResult RunDocumentDialog(DocDialog which, int page)
{
    const auto& run = g_dialogs[size_t(which)];
    if (!run) {
        AskText(NotAvailableText(), Buttons::Ok, PromptIcon::Information);
        return DialogResult::NotAvailable;
    }
    return run(page) ? DialogResult::Ok : DialogResult::Cancel;
}

void SetLiveScoresWriter(std::function<void()> writer) { g_liveScores = std::move(writer); }

void WriteLiveScores()
{
    if (g_liveScores)
        g_liveScores();
}

void SetMeetLogoLoader(std::function<void()> loader) { g_logoLoader = std::move(loader); }

void SetEntrantEditor(EntrantEditor editor) { g_entrantEditor = std::move(editor); }

bool EditEntrantInForm(int entrantIndex, int focus)
{
    return g_entrantEditor && g_entrantEditor(entrantIndex, focus);
}

void SetNewMeetValues()
{
    if (CountryVariant == 1) {
        RulesLetter = 'C';
        MeetType = 6;
    } else {
        RulesLetter = 'A';
        MeetType = 0;
    }
    ScoreEvent = 0;
    ScoreRun = 0;
    DualRandomMode = 0;
    LocationSource = 0;
    ShowLogos = true;
    SplitJudging = true;
    MeetLocation.clear();
    MeetTitle.clear();

    AlternatesEntered = false;
    SkateboardRules = false;
    SuppressNonFis = false;
    CombineByGroupLetters = false;
    HandTimeFactor = 0.0;
    NextMergeBib = 300;
    MeetRand = 0;
    FileVersion = 0;
    FileVersionMajor = 0;
    MogulAirInput = 2;
    TieBreakRun = -1;
    StartAfterRun = 0;
    BottomMargin = 0.0;
    AlternateSexes = 0;
    MalesFirst = 0;
    LiveScoring = false;
    AskIneligibleSkiers = true;
    DualJudgeRange = 5;
    BibsPerSex = false;
    BibsPerEvent = false;
    BibCheckEvent = -1;
    LogoScaleLeft = LogoScaleRight = LogoScaleBottom = 100;
    MergeMode = false;
    AgeClassCount = 0;

    KnownLocations.assign(1, "?");
    KnownOfficialNames.clear();

    LastBibs.fill(-1);
    EventFees.fill(0);
    ClearDualFinalists();

    for (int i = 0; i < kMaxEvents; ++i) {
        ResetMeetEvent(MeetEvents[size_t(i)]);
        FileEventCodes[size_t(i)].clear();
    }
    CurrentRun = 0;
    EventCount = 0;
}

// ---------------------------------------------------------------------------

CDocumentController::CDocumentController(IDocumentHost& host) : m_host(host)
{
    m_first = OpenDocumentCount == 0;
    ++OpenDocumentCount;
    if (m_first) {
        SetNewMeetValues();
        ChangesSinceSave = 0;
        InstallMeetFileHooks(this);
    }
}

CDocumentController::~CDocumentController()
{
    --OpenDocumentCount;
    if (m_first && InstalledMeetFileHooks() == this)
        InstallMeetFileHooks(nullptr);
}

bool CDocumentController::CheckOnlyDocument() const
{
    if (OpenDocumentCount > 1) {
        AskId(23);
        return false;
    }
    return true;
}

bool CDocumentController::OnNewDocument()
{
    if (!CheckOnlyDocument())
        return false;
    DeleteContents();
    m_path.clear();
    SetModifiedFlag(false);
    return true;
}

MeetReadResult CDocumentController::ReadFrom(const std::string& path)
{
    CFlagScope loading(m_loading);
    return LoadMeetFile(path);
}

bool CDocumentController::OnOpenDocument(const std::string& path)
{
    if (!CheckOnlyDocument())
        return false;
    DeleteContents();
    ChangesSinceSave = 0;
    const MeetReadResult result = ReadFrom(path);
    ChangesSinceSave = 0;
    if (result == MeetReadResult::Failed)
        return false;
    if (result == MeetReadResult::Read) {
        m_path = path;
    } else {
        m_path.clear();
        m_modified = true;
    }
    // The feed sees the meet once it is whole, not half-read.
    WriteLiveScores();
    m_host.DocumentChanged();
    return true;
}

void CDocumentController::OnCloseDocument()
{
    DeleteContents();
    m_path.clear();
    m_modified = false;
    ChangesSinceSave = 0;
}

void CDocumentController::DeleteContents()
{
    if (MergeMode)
        return;
    for (auto& e : EntrantTable)
        e.reset();
    EntrantCount = 0;
}

void CDocumentController::SetModifiedFlag(bool modified)
{
    if (!modified) {
        m_modified = false;
        ChangesSinceSave = 0;
        m_host.DocumentChanged();
        return;
    }
    const bool changed = !m_modified;
    m_modified = true;
    if (changed)
        m_host.DocumentChanged();
    // A load marks the meet modified as it starts; counting that change
    // could save the half-read (or still empty) meet over the file being
    // read.
    if (m_loading || MeetFileLoading)
        return;
    WriteLiveScores();
    if (ChangesBeforeSave >= 1) {
        ++ChangesSinceSave;
        if (ChangesSinceSave >= ChangesBeforeSave && !m_inAutoSave) {
            ChangesSinceSave = 0;
            AutoSavePrompt();
        }
    }
}

void CDocumentController::LoadMeetLogos()
{
    if (g_logoLoader)
        g_logoLoader();
}

void CDocumentController::SetPath(const std::string& path)
{
    m_path = path;
    m_host.DocumentChanged();
}

std::string CDocumentController::Title() const
{
    if (m_path.empty())
        return kNewMeetName;
    return std::filesystem::path(m_path).filename().string();
}

bool CDocumentController::WriteTo(const std::string& path)
{
    std::string error;
    if (!SaveMeetFile(path, &error)) {
        std::string text = LoadResString(302) + ": " + path;
        if (!error.empty())
            text += "\n" + error;
        AskText(text, Buttons::Ok, PromptIcon::Error);
        return false;
    }
    return true;
}

bool CDocumentController::Save()
{
    if (m_path.empty())
        return SaveAs();
    // A read-only file is the operator's (or an administrator's) choice: it
    // is never replaced behind their back, but the meet can go elsewhere.
    if (IsReadOnlyFile(ResolveFileLinks(m_path))) {
        const std::string question = ReadOnlyFileText(m_path) + "\n" + kSaveElsewhere[UiLanguage == 1 ? 1 : 0];
        if (AskText(question, Buttons::YesNo, PromptIcon::Warning) != Answer::Yes)
            return false;
        return SaveAs();
    }
    if (!WriteTo(m_path))
        return false;
    SetModifiedFlag(false);
    m_host.MeetSaved();
    return true;
}

bool CDocumentController::SaveAs()
{
    std::string chosen = m_host.AskSavePath(m_path);
    // The file dialog asks only whether to replace a file, not whether it
    // may be: a read-only one sends the operator back to it.
    while (!chosen.empty() && IsReadOnlyFile(ResolveFileLinks(chosen))) {
        AskText(ReadOnlyFileText(chosen) + "\n" + kChooseAnother[UiLanguage == 1 ? 1 : 0], Buttons::Ok,
                PromptIcon::Warning);
        chosen = m_host.AskSavePath(chosen);
    }
    if (chosen.empty())
        return false;
    if (!WriteTo(chosen))
        return false;
    m_path = chosen;
    m_host.AddToRecentFiles(chosen);
    SetModifiedFlag(false);
    m_host.MeetSaved();
    return true;
}

bool CDocumentController::SaveModified()
{
    if (!m_modified)
        return true;
    // The question the framework used to ask, in the operator's language.
    const std::string question = UiLanguage == 1 ? "Enregistrer les modifications de " + Title() + " ?"
                                                 : "Save changes to " + Title() + "?";
    switch (AskText(question, Buttons::YesNoCancel, PromptIcon::Question)) {
    case Answer::Yes:
        return Save();
    case Answer::No:
        return true;
    default:
        return false;
    }
}

void CDocumentController::AutoSavePrompt()
{
    CFlagScope inAutoSave(m_inAutoSave);
    if (AutoSaveSilently) {
        QuickSave();
        return;
    }
    AutoSaveValues values{ChangesBeforeSave, AutoSaveSilently, ArchiveOnSave};
    const bool ok = m_host.RunAutoSaveDialog(values);
    // "Don't save" keeps what was typed too.
    AutoSaveSilently = values.NoAsking;
    ChangesBeforeSave = values.Changes;
    ArchiveOnSave = values.AutoArchive;
    if (ok)
        QuickSave();
}

void CDocumentController::QuickSave()
{
    const int event = CurrentEvent;
    const int run = CurrentRun;
    Save();
    if (event == 0) {
        CurrentEvent = 0;
        CurrentMeetEvent = &MeetEvents[0];
        CurrentKind = CurrentMeetEvent->Kind;
        if (BibsPerEvent && EventCount > 0)
            UseEventBibs(0);
    } else {
        SetCurrentEvent(event, kSource, 2038);
    }
    CurrentRun = run;
}

void CDocumentController::SaveIfModified()
{
    if (m_modified)
        QuickSave();
}

void CDocumentController::BackupCopy()
{
    const std::string own = m_path;
    const std::string proposed = LastBackupPath.empty() ? own : LastBackupPath;
    const std::string chosen = m_host.AskSavePath(proposed);
    // The copy is not the meet's file: its path does not stay, nor does the
    // recent-file list take it.
    if (!chosen.empty() && WriteTo(chosen))
        LastBackupPath = chosen;
    m_path = own;
    m_host.DocumentChanged();
    QuickSave();
}

void CDocumentController::SaveMeetAs()
{
    if (AskId(315, Buttons::OkCancel) != Answer::Ok)
        return;
    const std::string old = m_path;
    SaveAs();
    if (m_path != old) {
        Prompt p;
        p.id = 316;
        p.text = LoadResString(316) + m_path;
        p.icon = PromptIcon::Information;
        Prompter().Ask(p);
    }
    if (StartsWithDriveA(m_path))
        AskId(317, Buttons::Ok, PromptIcon::Information);
}

void CDocumentController::AutoSaveCommand()
{
    AutoSaveSilently = false;
    AutoSavePrompt();
}

bool CDocumentController::SendMeetFileMail()
{
    std::string file = m_path;
    // The subject and the attachment's path go to a desktop program, which
    // reads UTF-8; the core's names are Windows-1252.
    const std::string title = Cp1252ToUtf8(m_path.empty() ? std::string(kNewMeetName) + ".qvm" : Title());
    if (file.empty() || m_modified || !IsValidUtf8(file)) {
        // What is mailed is the meet as it is now, not an older file; the
        // copy is no save of the meet (no archive, the document untouched).
        // It goes into a folder of the user's alone, made new, and is made
        // new in it: nothing another user prepared in the shared temporary
        // folder is written through, and no one else can read the meet.
        const std::string folder = MakePrivateTempFolder("quorvia-mail-");
        if (folder.empty())
            return false;
        file = folder + "/" + title;
        CArchive archive;
        WriteMeetFile(archive);
        std::string error;
        if (!WriteNewPrivateFile(file, archive.Bytes(), &error)) {
            std::error_code ec;
            std::filesystem::remove_all(folder, ec);
            AskText(LoadResString(302) + ": " + file + "\n" + error, Buttons::Ok, PromptIcon::Error);
            return false;
        }
        if (!SendFileByMail(file, title)) {
            // No mail program took it.
            std::error_code ec;
            std::filesystem::remove_all(folder, ec);
            return false;
        }
        // The mail program reads the attachment when the message is sent,
        // long after it was started: the copy stays until the program ends.
        MeetMailFolders().push_back(folder);
        return true;
    }
    return SendFileByMail(file, title);
}

void RemoveMeetMailCopies()
{
    std::error_code ec;
    for (const std::string& folder : MeetMailFolders())
        std::filesystem::remove_all(folder, ec);
    MeetMailFolders().clear();
}

bool CDocumentController::ImportMeetFile(const std::string& name, const std::string& extension,
                                         const std::string& label)
{
    ShowStatusMessage("Importing " + label);
    DeleteContents();
    const MeetReadResult result = ReadFrom(name + "." + extension);
    ChangesSinceSave = 0;
    WriteLiveScores();
    m_host.DocumentChanged();
    return result != MeetReadResult::Failed;
}

void CDocumentController::OpenEntrantDialog() { RunDocumentDialog(DocDialog::Register); }

void CDocumentController::OpenAutoRegDialog()
{
    if (RunDocumentDialog(DocDialog::AutoReg) == DialogResult::Ok)
        SetModifiedFlag(true);
}

void CDocumentController::OpenRunOrderDialog()
{
    if (EventCount < 1) {
        AskId(327);
        return;
    }
    RunDocumentDialog(DocDialog::RunOrder);
}

void CDocumentController::OpenScoreDialog()
{
    if (ScoreDialogOpen)
        return;
    if (EventCount < 1) {
        AskId(327);
        return;
    }
    CFlagScope open(ScoreDialogOpen);
    RunDocumentDialog(DocDialog::Scores);
}

void CDocumentController::OpenStatusDialog() { RunDocumentDialog(DocDialog::Status); }

bool CDocumentController::RunPickEvent()
{
    // The select-event dialog answers whether one of its sheets was
    // accepted, however it was closed: a change is never left unmarked
    // because the operator pressed Esc. An added event marked itself.
    if (RunDocumentDialog(DocDialog::PickEvent) != DialogResult::Ok)
        return false;
    SetJudgePanel();
    RecalcAllEvents();
    SetModifiedFlag(true);
    return true;
}

bool CDocumentController::RunEventOptions(bool eventSheet, int page)
{
    if (RunDocumentDialog(eventSheet ? DocDialog::EventOptions : DocDialog::MeetOptions, page) != DialogResult::Ok)
        return false;
    SetJudgePanel();
    RecalcAllEvents();
    SetModifiedFlag(true);
    return true;
}
