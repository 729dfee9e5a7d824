#include "app/ui/QuorviaApp.h"

#include "app/Startup.h"
#include "app/ui/AboutDlg.h"
#include "app/ui/MainFrame.h"
#include "app/ui/QuorviaDoc.h"
#include "app/ui/QuorviaView.h"
#include "app/ui/Splash.h"
#include "app/ui/StartMenu.h"
#include "app/ui/StatusDlg.h"
#include "exchange/ExportWriter.h"
#include "exchange/LiveScores.h"
#include "exchange/ResultsMail.h"
#include "exchange/ui/ImpExpD.h"
#include "meet/Quorvia.h"
#include "meet/SubDates.h"
#include "platform/Calculator.h"
#include "platform/ExitSteps.h"
#include "platform/Launch.h"
#include "platform/ResourceLibrary.h"
#include "platform/ui/ButtonKeys.h"
#include "platform/ui/DialogColour.h"
#include "platform/ui/FileConfigSettings.h"
#include "platform/ui/HeaderCache.h"
#include "platform/ui/SingleInstanceWx.h"
#include "platform/ui/TextWx.h"
#include "platform/ui/WxProgressView.h"
#include "platform/ui/WxPrompter.h"
#include "runorder/ui/RunOrderDlg.h"
#include "scoring/DualBracket.h"
#include "scoring/ui/ScoreDlg.h"
#include "setup/MemberList.h"
#include "setup/MeetLogos.h"
#include "reports/ui/PrintCommands.h"
#include "setup/ui/Autoreg.h"
#include "setup/ui/EntrantDlg.h"
#include "setup/ui/OptEvSheet.h"
#include "setup/ui/PickEv.h"

#include <wx/display.h>
#include <wx/docview.h>
#include <wx/evtloop.h>
#include <wx/filefn.h>
#include <wx/filehistory.h>
#include <wx/intl.h>
#include <wx/toplevel.h>
#include <wx/utils.h>
#include <wx/image.h>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>

CQuorviaApp* CQuorviaApp::s_instance = nullptr;

namespace {

// The one template: .qvm files, the meet document and its view.
class CMeetTemplate final : public wxDocTemplate {
public:
    explicit CMeetTemplate(wxDocManager* manager)
        : wxDocTemplate(manager, "Quorvia Files (*.qvm)", "*.qvm", "", "qvm", "Quorvia Document",
                        "Quorvia View", nullptr, nullptr)
    {
    }
protected:
    wxDocument* DoCreateDocument() override { return new CQuorviaDoc; }
    wxView* DoCreateView() override { return new CQuorviaView; }
};

// A window manager maps, maximises and activates a new main window a moment
// after Show(), and puts it on top as it does so. A dialog opened before that
// moment ends up under it, unseen, while it holds the keyboard. Wait (a
// bounded time: there may be no window manager at all) until it has. Only
// the desktop's own events are handled meanwhile; calls the program queued
// for later stay queued.
void WaitUntilActive(wxTopLevelWindow* window)
{
    wxGUIEventLoop own;
    wxEventLoopBase* loop = wxEventLoopBase::GetActive() ? wxEventLoopBase::GetActive() : &own;
    // Looked at every millisecond: the window manager's answer comes a few
    // milliseconds after the window shows, and sleeps of ten lost the rest
    // of each before the start menu could open.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (!window->IsActive() && std::chrono::steady_clock::now() < until) {
        loop->YieldFor(wxEVT_CATEGORY_UI);
        if (!window->IsActive())
            wxMilliSleep(1);
    }
    loop->YieldFor(wxEVT_CATEGORY_UI);
}

bool IsSwitch(const std::string& arg, const char* name)
{
    std::string s = arg;
    while (!s.empty() && (s[0] == '-' || s[0] == '/'))
        s.erase(0, 1);
    if (s.size() != std::strlen(name))
        return false;
    for (size_t i = 0; i < s.size(); ++i)
        if (std::tolower((unsigned char)s[i]) != std::tolower((unsigned char)name[i]))
            return false;
    return true;
}

} // namespace

CQuorviaApp::CQuorviaApp()
{
    s_instance = this;
    m_recoveryTimer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { SaveRecoveryCopyNow(); });
}

CQuorviaApp::~CQuorviaApp()
{
    if (s_instance == this)
        s_instance = nullptr;
    if (InstalledPrompter() == reinterpret_cast<IPrompter*>(m_prompter.get()))
        InstallPrompter(nullptr);
    if (m_progress && InstalledProgressView() == m_progress.get())
        InstallProgressView(nullptr);
    if (m_busy && InstalledBusyView() == m_busy.get())
        InstallBusyView(nullptr);
    if (m_store && InstalledSettings() == m_store)
        InstallSettings(nullptr);
    RemoveDialogColour();
    // The logos go with the program: a later start (the tests start many in
    // one process) would otherwise compare its meet's logo files with ones
    // it never loaded and report an unreadable logo.
    if (ILogoImages* images = InstalledLogoImages())
        for (int place = 0; place < kLogoPlaces; ++place)
            images->ReleaseLogo(place);
    ForgetLoadedLogos();
    InstallLogoImages(nullptr);
    SetMeetLogoLoader({});
    // So do the windows it registered for the document's commands.
    if (m_dialogsRegistered)
        for (int d = 0; d < int(DocDialog::Count); ++d)
            RegisterDocumentDialog(DocDialog(d), {});
}

std::string CQuorviaApp::CommandLineFile(const std::vector<std::string>& args, bool* embedded)
{
    std::string file;
    bool server = false;
    for (const std::string& a : args) {
        if (IsSwitch(a, "embedding") || IsSwitch(a, "automation")) {
            server = true;
            continue;
        }
        if (file.empty() && !a.empty() && a[0] != '-')
            file = a;
    }
    if (embedded)
        *embedded = server;
    return file;
}

bool CQuorviaApp::DesktopLanguageIsFrench()
{
    const int lang = wxLocale::GetSystemLanguage();
    if (lang == wxLANGUAGE_UNKNOWN || lang == wxLANGUAGE_DEFAULT)
        return false;
    const wxString name = wxLocale::GetLanguageCanonicalName(lang);
    return name.StartsWith("fr");
}

bool CQuorviaApp::OnInit()
{
    StartOptions options;
    for (int i = 1; i < argc; ++i)
        options.Arguments.push_back(FromWx(argv[i]));
    options.DesktopIsFrench = DesktopLanguageIsFrench();
    if (const char* quit = std::getenv("QUORVIA_QUIT_AT_START_MENU"); quit && *quit == '1')
        options.QuitAtStartMenu = true;
    return StartUp(options);
}

bool CQuorviaApp::StartUp(const StartOptions& options)
{
    // Message boxes and progress first: everything after may need them.
    m_prompter = std::make_unique<CWxPrompter>();
    InstallPrompter(options.Prompter ? options.Prompter : m_prompter.get());
    // The progress window only for what lasts long enough to be watched:
    // placing a list or ranking an event ends before it could be read.
    m_progress = std::make_unique<CWxProgressView>(std::chrono::milliseconds(400));
    InstallProgressView(m_progress.get());
    m_busy = std::make_unique<CWxBusyView>();
    InstallBusyView(m_busy.get());
    // Buttons worked from the keyboard run their command at the key, in
    // every window of the program, after the window's own key handling.
    static wxEvtHandler* keysBound = nullptr;
    if (wxTheApp && keysBound != wxTheApp) {
        PressButtonsFromKeys(*wxTheApp);
        keysBound = wxTheApp;
    }
    InstallHeaderCache();
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxInitAllImageHandlers();

    if (options.Store) {
        m_store = options.Store;
    } else {
        m_ownStore = std::make_unique<CFileConfigSettings>();
        m_store = m_ownStore.get();
    }
    InstallSettings(m_store);

    LanguageSetting = m_store->Get(kLanguageSetting);
    UiLanguage = ResolveUiLanguage(LanguageSetting, options.DesktopIsFrench);
    ReportLanguage = UiLanguage;
    if (UiLanguage == 1 &&
        !LoadFrenchLibrary(options.ProgramFolder.empty() ? ProgramFolderOfExecutable() : options.ProgramFolder))
        AskText("Error Loading French Version !", Buttons::Ok, PromptIcon::None, "Error");

    // After the language, so that the message is in the operator's.
    m_lock = std::make_unique<CSingleInstanceWx>(options.LockFolder);
    if (IsAlreadyRunning(*m_lock))
        return false;

    bool embedded = false;
    const std::string commandLineFile = CommandLineFile(options.Arguments, &embedded);
    SplashAllowed = options.Splash && !embedded;

    ReadStartupSettings(*m_store, options.HomeFolder.empty() ? DefaultHomeFolder() : options.HomeFolder);
    // The dialogs take the "Forms" colour just read as they show.
    InstallDialogColour();
    MailAvailable = MailProgramAvailable();

    m_docManager = std::make_unique<wxDocManager>();
    new CMeetTemplate(m_docManager.get());
    {
        const std::vector<std::string> recent = ReadRecentFiles(*m_store);
        for (auto it = recent.rbegin(); it != recent.rend(); ++it)
            m_docManager->AddFileToHistory(ToWx(*it));
    }

    m_frame = new CMainFrame(m_docManager.get(), "Quorvia");
    m_progress->SetStatusSink([this](const std::string& text) {
        if (CMainFrame* frame = CMainFrame::Instance())
            frame->ShowStatusText(text, m_progress->StatusPaintsNow());
    });
    SetTopWindow(m_frame);
    m_frame->Maximize();
    m_frame->Show();
    WaitUntilActive(m_frame);
    ShowSplashScreen(m_frame);
    m_frame->Update();

    // The dialogs the document's commands and the hub open.
    InstallRegisterDialog();
    InstallAutoregDialog();
    InstallScoreListDialog([]() -> CDocumentController* {
        CQuorviaDoc* doc = CQuorviaDoc::Current();
        return doc ? &doc->Controller() : nullptr;
    });
    InstallStatusDialog();
    InstallExchangeDialogs([]() -> CDocumentController* {
        CQuorviaDoc* doc = CQuorviaDoc::Current();
        return doc ? &doc->Controller() : nullptr;
    });
    RegisterEventOptionsSheet();
    RegisterPickEventDialog();   // with the meet options sheet
    InstallRunOrderDialog();
    InstallPrintCommands([]() -> std::string {
        CQuorviaDoc* doc = CQuorviaDoc::Current();
        return doc ? doc->Controller().Title() : std::string();
    });
    m_dialogsRegistered = true;

    const wxSize screen = wxGetDisplaySize();
    ScreenWidth = screen.GetWidth();
    ScreenHeight = screen.GetHeight();
    FillPlacePointsTable();

    m_recovery = std::make_unique<CRecovery>(options.RecoveryFolder.empty() ? CRecovery::DefaultFolder()
                                                                            : options.RecoveryFolder);
    const bool recovered = OfferRecoveredCopy();
    m_recovery->StartRun();
    m_started = true;

    if (options.QuitAtStartMenu) {
        // Start-up is measured up to here: end as a clean exit would.
        CallAfter([this] { CloseMainWindow(false); });
        return true;
    }
    if (!recovered && options.ShowStartMenu)
        OpenFromStartMenu(commandLineFile);
    if (SplashAllowed)
        ShowTipAtStartup();
    StartUpdater();
    return true;
}

void CQuorviaApp::OpenFromStartMenu(const std::string& commandLineFile)
{
    int choice = 0;
    std::string chosen;
    if (!RunStartMenu(StartMenuEntries(commandLineFile, *m_store), choice, chosen))
        choice = 0;
    switch (choice) {
    case 1:
        OnFileOpen();
        break;
    case 2:
        if (m_docManager->CreateDocument(ToWx(chosen), wxDOC_SILENT)) {
            DataFolder = DirectoryOfPath(chosen);
            if (!DataFolder.empty())
                wxSetWorkingDirectory(ToWx(DataFolder));
        }
        break;
    default:
        OnFileNew();
        break;
    }
}

bool CQuorviaApp::OfferRecoveredCopy()
{
    std::optional<CRecovery::Copy> copy = m_recovery->CopyLeftByUncleanExit();
    if (!copy)
        return false;
    const std::string text = UiLanguage == 1
        ? "Quorvia ne s'est pas ferm\xE9 normalement. Une copie de la comp\xE9tition a \xE9t\xE9 enregistr\xE9" "e le " +
              copy->SavedAt + ".\nOuvrir la copie r\xE9" "cup\xE9r\xE9" "e ?"
        : "Quorvia did not close normally. A copy of the meet was saved at " + copy->SavedAt +
              ".\nOpen the recovered copy?";
    if (AskText(text, Buttons::YesNo, PromptIcon::Question) != Answer::Yes) {
        m_recovery->DiscardCopy();
        return false;
    }
    // The copy is read where it is and stays there: until the meet is saved
    // or the next copy replaces it, it is the only place the recovered
    // changes are kept, should the program die again.
    wxDocument* doc = m_docManager->CreateDocument(ToWx(copy->CopyPath), wxDOC_SILENT);
    if (wxFileHistory* history = m_docManager->GetFileHistory())
        for (size_t i = 0; i < history->GetCount(); ++i)
            if (FromWx(history->GetHistoryFile(i)) == copy->CopyPath) {
                history->RemoveFileFromHistory(i);
                break;
            }
    auto* meet = dynamic_cast<CQuorviaDoc*>(doc);
    if (!meet)
        return false;
    // The recovered meet belongs where it was kept, and is not saved yet.
    meet->Controller().SetPath(copy->OriginalPath);
    meet->Controller().SetModifiedFlag(true);
    return true;
}

void CQuorviaApp::OnFileNew()
{
    if (!DataFolder.empty())
        wxSetWorkingDirectory(ToWx(DataFolder));
    m_docManager->CreateNewDocument();
}

void CQuorviaApp::OnFileOpen()
{
    if (!DataFolder.empty())
        wxSetWorkingDirectory(ToWx(DataFolder));
    wxFileDialog dialog(m_frame, _("Open"), ToWx(DataFolder), wxString(), "Quorvia Files (*.qvm)|*.qvm",
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (dialog.ShowModal() != wxID_OK)
        return;
    const std::string path = FromWx(dialog.GetPath());
    if (m_docManager->CreateDocument(dialog.GetPath(), wxDOC_SILENT))
        // GTK's dialog does not change the current folder: take the file's.
        DataFolder = DirectoryOfPath(path);
}

void CQuorviaApp::ReleaseAfterConfirmedClose()
{
    if (m_released)
        return;
    m_released = true;
    m_recoveryTimer.Stop();
    CloseCalculator();
    FreeMemberLists();
    RunConfirmedExitSteps();
    ReleaseFrenchLibrary();
    SaveRecentFiles();
    if (m_recovery && m_started)
        m_recovery->EndRunCleanly();
}

bool CQuorviaApp::OnExitProgram()
{
    // The save question comes first: Cancel must find everything in place.
    if (m_docManager && !m_docManager->CloseDocuments(false))
        return false;
    WriteStartupSettings(*m_store);
    HideSplashScreen();
    ReleaseAfterConfirmedClose();
    if (m_frame) {
        m_frame->Destroy();
        m_frame = nullptr;
    }
    return true;
}

bool CQuorviaApp::CloseMainWindow(bool canVeto)
{
    if (m_docManager && !m_docManager->Clear(!canVeto))
        return false;
    HideSplashScreen();
    ReleaseAfterConfirmedClose();
    if (m_frame) {
        m_frame->Destroy();
        m_frame = nullptr;
    }
    return true;
}

void CQuorviaApp::SaveRecentFiles()
{
    if (!m_docManager || !m_store)
        return;
    std::vector<std::string> files;
    if (wxFileHistory* history = m_docManager->GetFileHistory())
        for (size_t i = 0; i < history->GetCount() && i < size_t(kRecentFilesKept); ++i)
            files.push_back(FromWx(history->GetHistoryFile(i)));
    WriteRecentFiles(*m_store, files);
}

int CQuorviaApp::OnExit()
{
    ReleaseAtExit();
    return wxApp::OnExit();
}

void CQuorviaApp::ReleaseAtExit()
{
    m_recoveryTimer.Stop();
    if (m_docManager) {
        m_docManager->Clear(true);
        m_docManager.reset();
    }
    // The meet is closed: nothing of this run can meet another copy's now.
    // The lock used to go with the application object, after the wait for a
    // hung upload, and a copy started in those seconds said this one was
    // still running.
    m_lock.reset();
    // A running upload is ended, not waited for: a server that accepts and
    // never answers held the end of the process for the whole timeout. The
    // mail copies are no longer needed by the mail program.
    ResetLiveFeed();
    RemoveResultsMailFolder();
    RemoveMeetMailCopies();
}

int CQuorviaApp::FilterEvent(wxEvent& event)
{
    SplashSeesEvent(event);
    return Event_Skip;
}

void CQuorviaApp::OnAbout()
{
    CAboutDlg dialog(m_frame);
    dialog.ShowModal();
}

void CQuorviaApp::OpenHelp() { OpenHelpFile(HelpFilePath); }

void CQuorviaApp::MeetOpened()
{
    if (m_frame)
        m_frame->UseMeetMenus(true);
    if (!m_recoveryTimer.IsRunning())
        m_recoveryTimer.Start(kRecoveryMinutes * 60 * 1000);
}

void CQuorviaApp::MeetClosed()
{
    if (m_frame)
        m_frame->UseMeetMenus(false);
    if (m_recovery)
        m_recovery->DiscardCopy();
}

void CQuorviaApp::MeetSaved()
{
    if (m_recovery)
        m_recovery->DiscardCopy();
}

bool CQuorviaApp::SaveRecoveryCopyNow()
{
    CQuorviaDoc* doc = CQuorviaDoc::Current();
    if (!doc || !m_recovery || !doc->Controller().IsModified() || doc->Controller().Loading())
        return false;
    return m_recovery->SaveCopy(doc->Controller().Path());
}
