#include "app/ui/MainFrame.h"

#include "app/Commands.h"
#include "app/Hub.h"
#include "app/MainFrameTexts.h"
#include "app/Startup.h"
#include "app/ui/QuorviaApp.h"
#include "app/ui/QuorviaDoc.h"
#include "app/ui/StartMenu.h"
#include "document/Document.h"
#include "meet/Quorvia.h"
#include "platform/Calculator.h"
#include "platform/Operator.h"
#include "platform/ui/ColorRef.h"
#include "platform/ui/TextWx.h"
#include "resources/Strings.h"
#include "resources/UiTexts.h"

#include <wx/accel.h>
#include <wx/artprov.h>
#include <wx/dcmemory.h>
#include <wx/filehistory.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statusbr.h>
#include <wx/textentry.h>
#include <wx/toolbar.h>
#include <wx/utils.h>

CMainFrame* CMainFrame::s_instance = nullptr;

namespace {

enum Pane { PaneMessage, PaneCaps, PaneNum, PaneScroll, PaneDate, PaneTime, PaneCount };

wxString MenuText(int command) { return ToWx(UiText(ResMainMenu, command)); }

// The View and Help menus' titles while the hub is shown.
enum { kMeetViewMenu = 13, kMeetHelpMenu = 16 };

// A toolbar picture: the desktop theme's when it has one, else a plain
// lettered square, so that a bare desktop still gets a usable toolbar.
wxBitmap ToolBitmap(const wxArtID& art, const char* letter)
{
    wxBitmap bitmap = wxArtProvider::GetBitmap(art, wxART_TOOLBAR, wxSize(16, 16));
    if (bitmap.IsOk())
        return bitmap;
    wxBitmap drawn(16, 16);
    wxMemoryDC dc(drawn);
    dc.SetBackground(wxBrush(wxColour(220, 230, 245)));
    dc.Clear();
    dc.SetPen(wxPen(wxColour(60, 90, 140)));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(0, 0, 16, 16);
    dc.SetFont(wxFontInfo(8).Bold());
    dc.SetTextForeground(wxColour(30, 50, 90));
    const wxSize extent = dc.GetTextExtent(letter);
    dc.DrawText(letter, (16 - extent.x) / 2, (16 - extent.y) / 2);
    dc.SelectObject(wxNullBitmap);
    return drawn;
}

CDocumentController* OpenMeet()
{
    CQuorviaDoc* doc = CQuorviaDoc::Current();
    return doc ? &doc->Controller() : nullptr;
}

// A command of the operator: a failed internal check answered with Retry
// or Ignore abandons it, and the program goes on.
template <class F>
void RunCommand(F&& f)
{
    try {
        f();
    } catch (const CheckAbandoned&) {
    }
}

void ForFocusedText(void (wxTextEntry::*action)())
{
    wxWindow* focus = wxWindow::FindFocus();
    if (auto* entry = dynamic_cast<wxTextEntry*>(focus))
        (entry->*action)();
}

} // namespace

CMainFrame::CMainFrame(wxDocManager* manager, const wxString& title)
    : wxDocParentFrame(manager, nullptr, wxID_ANY, title, wxDefaultPosition, wxSize(1024, 720)),
      m_timer(this, ID_STATUS_TIMER)
{
    s_instance = this;
    m_client = new wxPanel(this);
    m_client->SetBackgroundColour(FromColorRef(StartBackColor));
    m_client->SetSizer(new wxBoxSizer(wxVERTICAL));

    SetMenuBar(BuildMenus(false));
    BuildToolBar();
    BuildStatusBar();
    BindCommands();

    wxAcceleratorEntry keys[] = {
        {wxACCEL_CTRL, 'B', WxId(ID_BACKUP_COPY)},   {wxACCEL_CTRL, 'C', WxId(ID_EDIT_COPY)},
        {wxACCEL_CTRL, 'N', WxId(ID_FILE_NEW)},      {wxACCEL_CTRL, 'O', WxId(ID_FILE_OPEN)},
        {wxACCEL_CTRL, 'P', WxId(ID_FILE_PRINT)},    {wxACCEL_CTRL, 'Q', WxId(ID_QUICK_SAVE)},
        {wxACCEL_CTRL, 'S', WxId(ID_FILE_SAVE)},     {wxACCEL_CTRL, 'V', WxId(ID_EDIT_PASTE)},
        {wxACCEL_ALT, WXK_BACK, WxId(ID_EDIT_UNDO)}, {wxACCEL_SHIFT, WXK_DELETE, WxId(ID_EDIT_CUT)},
        {wxACCEL_NORMAL, WXK_F1, WxId(ID_HELP)},     {wxACCEL_SHIFT, WXK_F1, WxId(ID_CONTEXT_HELP)},
        {wxACCEL_NORMAL, WXK_F6, WxId(ID_NEXT_PANE)}, {wxACCEL_SHIFT, WXK_F6, WxId(ID_PREV_PANE)},
        {wxACCEL_CTRL, WXK_INSERT, WxId(ID_EDIT_COPY)}, {wxACCEL_SHIFT, WXK_INSERT, WxId(ID_EDIT_PASTE)},
        {wxACCEL_CTRL, 'X', WxId(ID_EDIT_CUT)},      {wxACCEL_CTRL, 'Z', WxId(ID_EDIT_UNDO)},
    };
    SetAcceleratorTable(wxAcceleratorTable(int(sizeof keys / sizeof keys[0]), keys));

    m_timer.Start(10000);
    UpdateClockPanes();
}

CMainFrame::~CMainFrame()
{
    m_timer.Stop();
    if (wxDocManager* manager = GetDocumentManager())
        if (wxFileHistory* history = manager->GetFileHistory())
            if (m_historyMenu)
                history->RemoveMenu(m_historyMenu);
    if (s_instance == this)
        s_instance = nullptr;
}

wxMenuBar* CMainFrame::BuildMenus(bool meetOpen)
{
    auto* bar = new wxMenuBar;
    auto* file = new wxMenu;
    file->Append(WxId(ID_FILE_NEW), MenuText(ID_FILE_NEW));
    file->Append(WxId(ID_FILE_OPEN), MenuText(ID_FILE_OPEN));
    if (meetOpen) {
        file->Append(WxId(ID_FILE_SAVE), MenuText(ID_FILE_SAVE));
        file->Append(WxId(ID_FILE_SAVE_AS), MenuText(ID_FILE_SAVE_AS));
        file->Append(WxId(ID_BACKUP_COPY), MenuText(ID_BACKUP_COPY));
        file->Append(WxId(ID_QUICK_SAVE), MenuText(ID_QUICK_SAVE));
        file->AppendSeparator();
        file->Append(WxId(ID_FILE_PRINT), MenuText(ID_FILE_PRINT));
        file->Append(WxId(ID_FILE_PRINT_PREVIEW), MenuText(ID_FILE_PRINT_PREVIEW));
        // The hub view handles these.
        file->AppendSeparator();
        file->Append(WxId(CmdHubImport), MenuText(CmdHubImport));
        file->Append(WxId(CmdHubMerge), MenuText(CmdHubMerge));
        auto* exchange = new wxMenu;
        exchange->Append(WxId(CmdHubExport), MenuText(CmdHubExport));
        exchange->Append(WxId(CmdSendResults), MenuText(CmdSendResults));
        file->AppendSubMenu(exchange, MenuText(8));
        if (MailAvailable) {
            file->AppendSeparator();
            file->Append(WxId(ID_FILE_SEND_MAIL), MenuText(ID_FILE_SEND_MAIL));
        }
    }
    file->AppendSeparator();
    auto* recent = new wxMenu;
    file->AppendSubMenu(recent, MenuText(7));
    file->AppendSeparator();
    file->Append(WxId(ID_APP_EXIT), MenuText(ID_APP_EXIT));
    bar->Append(file, MenuText(1));

    if (wxDocManager* manager = GetDocumentManager()) {
        if (wxFileHistory* history = manager->GetFileHistory()) {
            if (m_historyMenu)
                history->RemoveMenu(m_historyMenu);
            history->UseMenu(recent);
            history->AddFilesToMenu(recent);
            m_historyMenu = recent;
        }
    }

    if (meetOpen) {
        auto* edit = new wxMenu;
        edit->Append(WxId(ID_EDIT_UNDO), MenuText(ID_EDIT_UNDO));
        edit->AppendSeparator();
        edit->Append(WxId(ID_EDIT_CUT), MenuText(ID_EDIT_CUT));
        edit->Append(WxId(ID_EDIT_COPY), MenuText(ID_EDIT_COPY));
        edit->Append(WxId(ID_EDIT_PASTE), MenuText(ID_EDIT_PASTE));
        bar->Append(edit, MenuText(2));
    }

    auto* view = new wxMenu;
    view->AppendCheckItem(WxId(ID_VIEW_TOOLBAR), MenuText(ID_VIEW_TOOLBAR))->Check(true);
    view->AppendCheckItem(WxId(ID_VIEW_STATUS_BAR), MenuText(ID_VIEW_STATUS_BAR))->Check(true);
    // With a meet open the hub's buttons share the window with the menu
    // bar, and a letter two of them claimed reached neither: the desktop
    // only moves between the two on each press. The buttons keep theirs;
    // the menus take other letters.
    bar->Append(view, MenuText(meetOpen ? kMeetViewMenu : 3));

    if (meetOpen) {
        auto* meet = new wxMenu;
        meet->Append(WxId(ID_REGISTER), MenuText(ID_REGISTER));
        meet->Append(WxId(ID_AUTO_REG), MenuText(ID_AUTO_REG));
        meet->Append(WxId(ID_RUN_ORDER), MenuText(ID_RUN_ORDER));
        meet->Append(WxId(ID_SCORES), MenuText(ID_SCORES));
        meet->Append(WxId(ID_OPTIONS), MenuText(ID_OPTIONS));
        meet->Append(WxId(ID_STATUS), MenuText(ID_STATUS));
        bar->Append(meet, MenuText(4));

        auto* window = new wxMenu;
        window->Append(WxId(ID_CALCULATOR), MenuText(ID_CALCULATOR));
        window->Append(WxId(ID_AUTO_SAVE), MenuText(ID_AUTO_SAVE));
        bar->Append(window, MenuText(5));
    }

    auto* help = new wxMenu;
    help->Append(WxId(ID_HELP), MenuText(ID_HELP));
    help->Append(WxId(ID_TIP), MenuText(ID_TIP));
    help->AppendSeparator();
    help->Append(WxId(ID_APP_ABOUT), MenuText(ID_APP_ABOUT));
    bar->Append(help, MenuText(meetOpen ? kMeetHelpMenu : 6));
    return bar;
}

void CMainFrame::UseMeetMenus(bool meetOpen)
{
    if (meetOpen == m_meetMenus)
        return;
    m_meetMenus = meetOpen;
    wxMenuBar* old = GetMenuBar();
    wxMenuBar* bar = BuildMenus(meetOpen);
    SetMenuBar(bar);
    delete old;
}

void CMainFrame::BuildToolBar()
{
    wxToolBar* bar = CreateToolBar(wxTB_HORIZONTAL | wxTB_FLAT);
    struct Tool {
        int id;
        wxArtID art;
        const char* letter;
    };
    const Tool tools[] = {
        {ID_FILE_NEW, wxART_NEW, "N"},          {ID_FILE_OPEN, wxART_FILE_OPEN, "O"},
        {ID_FILE_SAVE, wxART_FILE_SAVE, "S"},   {0, {}, nullptr},
        {ID_EDIT_CUT, wxART_CUT, "X"},          {ID_EDIT_COPY, wxART_COPY, "C"},
        {ID_EDIT_PASTE, wxART_PASTE, "V"},      {0, {}, nullptr},
        {ID_FILE_PRINT, wxART_PRINT, "P"},      {ID_FILE_PRINT_PREVIEW, wxART_FIND, "W"},
        {0, {}, nullptr},
        {ID_REGISTER, wxART_ADD_BOOKMARK, "R"}, {ID_RUN_ORDER, wxART_LIST_VIEW, "O"},
        {ID_SCORES, wxART_REPORT_VIEW, "S"},    {ID_OPTIONS, wxART_EXECUTABLE_FILE, "T"},
        {0, {}, nullptr},
        {ID_APP_ABOUT, wxART_INFORMATION, "i"}, {ID_CONTEXT_HELP, wxART_HELP, "?"},
    };
    for (const Tool& t : tools) {
        if (t.id == 0) {
            bar->AddSeparator();
            continue;
        }
        const wxString tip = ToWx(UiText(ResToolbar, t.id));
        bar->AddTool(WxId(t.id), tip, ToolBitmap(t.art, t.letter), tip);
    }
    bar->Realize();
}

void CMainFrame::BuildStatusBar()
{
    wxStatusBar* bar = CreateStatusBar(PaneCount);
    const int widths[PaneCount] = {-1, 40, 40, 40, 150, 90};
    bar->SetStatusWidths(PaneCount, widths);
    bar->SetStatusText(ToWx(LoadResString(57345)), PaneMessage);
    bar->SetStatusText(ToWx(LoadResString(114)), PaneDate);
    bar->SetStatusText(ToWx(LoadResString(115)), PaneTime);
}

wxString CMainFrame::DatePane() const { return GetStatusBar()->GetStatusText(PaneDate); }
wxString CMainFrame::TimePane() const { return GetStatusBar()->GetStatusText(PaneTime); }

void CMainFrame::UpdateClockPanes()
{
    wxStatusBar* bar = GetStatusBar();
    if (!bar)
        return;
    const std::tm now = Clock().Now();
    const wxString date = ToWx(DatePaneText(now));
    const wxString time = ToWx(TimePaneText(now));
    const bool changed = bar->GetStatusText(PaneDate) != date || bar->GetStatusText(PaneTime) != time;
    if (changed) {
        // The date pane follows the length of the weekday's name.
        int widths[PaneCount] = {-1, 40, 40, 40, 0, 0};
        widths[PaneDate] = bar->GetTextExtent(date).x + 16;
        widths[PaneTime] = bar->GetTextExtent(time).x + 16;
        bar->SetStatusWidths(PaneCount, widths);
        bar->SetStatusText(date, PaneDate);
        bar->SetStatusText(time, PaneTime);
    }
    // The key states are a courtesy: some desktops do not report them.
    bar->SetStatusText(wxGetKeyState(WXK_CAPITAL) ? "CAP" : "", PaneCaps);
    bar->SetStatusText(wxGetKeyState(WXK_NUMLOCK) ? "NUM" : "", PaneNum);
    bar->SetStatusText(wxGetKeyState(WXK_SCROLL) ? "SCRL" : "", PaneScroll);
}

void CMainFrame::ShowStatusText(const std::string& text, bool paintNow)
{
    wxStatusBar* bar = GetStatusBar();
    if (!bar)
        return;
    if (!paintNow) {
        // The bar repaints itself at every text it is given: a text that
        // can wait is given once the event loop runs again, unless another
        // came first.
        const bool queued = m_waitingStatus.has_value();
        m_waitingStatus = text;
        if (!queued)
            CallAfter([this] {
                if (!m_waitingStatus)
                    return;
                const std::string waiting = std::move(*m_waitingStatus);
                m_waitingStatus.reset();
                ShowStatusText(waiting);
            });
        return;
    }
    m_waitingStatus.reset();
    bar->SetStatusText(ToWx(text), PaneMessage);
    bar->Refresh();
    bar->Update();
}

void CMainFrame::OpenHelp()
{
    if (CQuorviaApp* app = CQuorviaApp::Instance())
        app->OpenHelp();
}

void CMainFrame::BindCommands()
{
    Bind(wxEVT_TIMER, [this](wxTimerEvent&) { UpdateClockPanes(); }, WxId(ID_STATUS_TIMER));

    auto app = [] { return CQuorviaApp::Instance(); };
    auto onMenu = [this](int id, auto handler) { Bind(wxEVT_MENU, [handler](wxCommandEvent&) { RunCommand(handler); }, WxId(id)); };
    auto onMeet = [this](int id, void (CDocumentController::*member)()) {
        Bind(wxEVT_MENU, [member](wxCommandEvent&) {
            if (CDocumentController* meet = OpenMeet())
                RunCommand([&] { (meet->*member)(); });
        }, WxId(id));
    };

    onMenu(ID_FILE_NEW, [app] { if (app()) app()->OnFileNew(); });
    onMenu(ID_FILE_OPEN, [app] { if (app()) app()->OnFileOpen(); });
    // New and Open only while no meet is open.
    Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent& e) { e.Enable(OpenDocumentCount < 1); }, WxId(ID_FILE_NEW));
    Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent& e) { e.Enable(OpenDocumentCount < 1); }, WxId(ID_FILE_OPEN));
    for (int id : {ID_FILE_SAVE, ID_REGISTER, ID_RUN_ORDER, ID_SCORES, ID_OPTIONS, ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW})
        Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent& e) { e.Enable(OpenDocumentCount >= 1); }, WxId(id));

    onMenu(ID_FILE_SAVE, [] { if (CQuorviaDoc* d = CQuorviaDoc::Current()) d->Save(); });
    onMeet(ID_FILE_SAVE_AS, &CDocumentController::SaveMeetAs);
    onMeet(ID_BACKUP_COPY, &CDocumentController::BackupCopy);
    onMeet(ID_QUICK_SAVE, &CDocumentController::QuickSave);
    onMenu(ID_FILE_SEND_MAIL, [] { if (CDocumentController* m = OpenMeet()) m->SendMeetFileMail(); });
    onMenu(ID_FILE_PRINT, [] { RunDocumentDialog(DocDialog::Print); });
    onMenu(ID_FILE_PRINT_PREVIEW, [] { RunDocumentDialog(DocDialog::Preview); });
    onMenu(ID_APP_EXIT, [app] { if (app()) app()->OnExitProgram(); });

    onMeet(ID_REGISTER, &CDocumentController::OpenEntrantDialog);
    onMeet(ID_AUTO_REG, &CDocumentController::OpenAutoRegDialog);
    onMeet(ID_RUN_ORDER, &CDocumentController::OpenRunOrderDialog);
    onMeet(ID_SCORES, &CDocumentController::OpenScoreDialog);
    onMenu(ID_OPTIONS, [] { if (CDocumentController* m = OpenMeet()) m->RunPickEvent(); });
    onMeet(ID_STATUS, &CDocumentController::OpenStatusDialog);
    onMeet(ID_AUTO_SAVE, &CDocumentController::AutoSaveCommand);
    onMenu(ID_CALCULATOR, [] { OpenCalculatorOrSay(); });

    onMenu(ID_EDIT_CUT, [] { ForFocusedText(&wxTextEntry::Cut); });
    onMenu(ID_EDIT_COPY, [] { ForFocusedText(&wxTextEntry::Copy); });
    onMenu(ID_EDIT_PASTE, [] { ForFocusedText(&wxTextEntry::Paste); });
    onMenu(ID_EDIT_UNDO, [] { ForFocusedText(&wxTextEntry::Undo); });

    Bind(wxEVT_MENU, [this](wxCommandEvent& e) {
        wxToolBar* bar = GetToolBar();
        if (bar) {
            bar->Show(e.IsChecked());
            SendSizeEvent();
        }
    }, WxId(ID_VIEW_TOOLBAR));
    Bind(wxEVT_MENU, [this](wxCommandEvent& e) {
        if (wxStatusBar* bar = GetStatusBar()) {
            bar->Show(e.IsChecked());
            SendSizeEvent();
        }
    }, WxId(ID_VIEW_STATUS_BAR));

    for (int id : {ID_HELP, ID_CONTEXT_HELP, ID_DEFAULT_HELP, ID_HELP_INDEX, ID_HUB_HELP})
        Bind(wxEVT_MENU, [this](wxCommandEvent&) { OpenHelp(); }, WxId(id));
    Bind(wxEVT_MENU, [](wxCommandEvent&) {}, WxId(ID_HELP_USING));
    Bind(wxEVT_MENU, [](wxCommandEvent&) {}, WxId(ID_NEXT_PANE));
    Bind(wxEVT_MENU, [](wxCommandEvent&) {}, WxId(ID_PREV_PANE));
    // F1 in a window that passes it on: help, in either language.
    Bind(wxEVT_HELP, [this](wxHelpEvent&) { OpenHelp(); });
    onMenu(ID_TIP, [] { ShowTipOfTheDay(); });
    onMenu(ID_TIP_ALT, [] { ShowTipOfTheDay(); });
    onMenu(ID_APP_ABOUT, [app] { if (app()) app()->OnAbout(); });

    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& e) {
        CQuorviaApp* a = CQuorviaApp::Instance();
        if (a && a->MainFrame() == this) {
            if (!a->CloseMainWindow(e.CanVeto()))
                e.Veto();
            return;
        }
        e.Skip();
    });
}
