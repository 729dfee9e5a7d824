#include "scoring/ui/ScoreDlg.h"

#include "document/Document.h"
#include "platform/Calculator.h"
#include "platform/Operator.h"
#include "platform/ProgramSettings.h"
#include "platform/ui/MyListCtrl.h"
#include "platform/ui/TextWx.h"
#include "platform/ui/WholeLayout.h"
#include "platform/ui/WxPrompter.h"
#include "resources/UiTexts.h"
#include "scoring/DualEntryModel.h"
#include "scoring/ui/Leader.h"
#include "scoring/ui/ScoreEnter.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/display.h>
#include <wx/evtloop.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <chrono>

namespace {

wxString Text(int control) { return ToWx(UiText(IDD_SCORE_LIST, control)); }

// Static texts without a number of their own.
enum ScoreListStatics : int {
    TextFindBox = 9001,
    TextFindNote = 9002,
    TextListLabel = 9003,
    TextEvent = 9004,
    TextSortBy = 9005,
};

// The buttons in the order of the compact one-row layout.
constexpr int kButtonIds[] = {IDC_SL_CALCULATOR, IDC_SL_UNDO, IDC_SL_REGISTER, IDC_SL_LEADERS,
                              IDC_SL_FAST_PRINT, IDC_SL_SAY, IDC_SL_OPTIONS};

bool RightAligned(int column)
{
    return column != 2 && column != 3;
}

} // namespace

CScoreDlg::CScoreDlg(wxWindow* parent, CDocumentController& document)
    : wxDialog(parent, IDD_SCORE_LIST, Text(0), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_document(document), m_model(*this)
{
    // The entry windows are the views of the entry; the program installs
    // them at start-up, and the list makes sure of it.
    if (!InstalledScoreEntryView() || !InstalledDualEntryView())
        InstallScoreEntryDialogs();
    CompactScoreLayout = ScreenWidth > 0 && ScreenWidth < 1200;
    BuildLayout();
    Command([this] { m_model.Open(); });
    Sync();
    // Wide enough for every column of the list as first filled, so nothing
    // is cut off at the first showing.
    m_list->SetMinSize(wxSize(-1, m_list->GetMinSize().y));
    KeepColumnsInView();
    Fit();

    const wxSize start = GetSize();
    SetMinSize(wxSize(std::max(start.x - 500, 300), std::max(start.y - 200, 200)));
    if (!ScoreListRect.IsEmpty()
        && wxDisplay::GetFromPoint(wxPoint(ScoreListRect.X + 10, ScoreListRect.Y + 10)) != wxNOT_FOUND)
        SetSize(ScoreListRect.X, ScoreListRect.Y, ScoreListRect.Width, ScoreListRect.Height);
    else
        CentreOnParent();

    // The board is a window of its own: made once the dialog shows, so the
    // modal loop does not disable it with the other windows.
    // The window manager frames the window after it shows and may take the
    // frame out of the size the layout needs: the list grows back while it
    // settles, before anybody could have made it smaller on purpose.
    Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
        e.Skip();
        if (m_shownAt && std::chrono::steady_clock::now() - *m_shownAt < std::chrono::seconds(2))
            CallAfter([this] { GrowToWholeLayout(*this); });
    });
    Bind(wxEVT_SHOW, [this](wxShowEvent& e) {
        e.Skip();
        if (e.IsShown() && !m_shownAt)
            m_shownAt = std::chrono::steady_clock::now();
        if (e.IsShown() && !m_leaderOpened)
            CallAfter([this] {
                if (m_leaderOpened)
                    return;
                GrowToWholeLayout(*this);
                OpenLeaderBoard();
                Command([this] { m_model.ShowLastBibsOnLeaderBoard(); });
                Sync();
                FocusFind();
                PrepareScoreEntry(this);
            });
    });
    FocusFind();
}

CScoreDlg::~CScoreDlg()
{
    if (CLeader* board = LeaderBoard())
        board->CloseBoard();
}

CLeader* CScoreDlg::LeaderBoard() const { return m_board && m_board->IsOpen() ? m_board : nullptr; }

template <class F>
void CScoreDlg::Command(F&& f)
{
    try {
        f();
    } catch (const CheckAbandoned&) {
        // Retry or Ignore on a failed check: the command stops here.
    }
}

void CScoreDlg::BuildLayout()
{
    auto* top = new wxBoxSizer(wxVERTICAL);

    // The find box, the sex slider and the three combos.
    auto* head = new wxBoxSizer(wxHORIZONTAL);
    auto* findBox = new wxStaticBoxSizer(wxVERTICAL, this, Text(TextFindBox));
    m_find = new wxTextCtrl(findBox->GetStaticBox(), IDC_SL_FIND, "", wxDefaultPosition,
                            wxSize(ConvertDialogToPixels(wxSize(50, -1)).x, -1), wxTE_PROCESS_ENTER);
    findBox->Add(m_find, wxSizerFlags().Expand().Border(wxALL, 4));
    findBox->Add(new wxStaticText(findBox->GetStaticBox(), wxID_ANY, Text(TextFindNote)),
                 wxSizerFlags().Border(wxLEFT | wxRIGHT | wxBOTTOM, 4));
    head->Add(findBox, wxSizerFlags().Border(wxRIGHT, 8));

    m_sexBox = new wxStaticBoxSizer(wxHORIZONTAL, this, "");
    wxWindow* sexParent = m_sexBox->GetStaticBox();
    m_sexBox->GetStaticBox()->SetId(IDC_SL_SEX_BOX);
    auto* female = new wxStaticText(sexParent, IDC_SL_FEMALE, Text(IDC_SL_FEMALE));
    m_sex = new wxSlider(sexParent, IDC_SL_SEX, ScoreListSexChoice, 0, 1, wxDefaultPosition,
                         wxSize(ConvertDialogToPixels(wxSize(30, -1)).x, -1));
    auto* male = new wxStaticText(sexParent, IDC_SL_MALE, Text(IDC_SL_MALE));
    m_sexBox->Add(female, wxSizerFlags().CentreVertical().Border(wxALL, 4));
    m_sexBox->Add(m_sex, wxSizerFlags().CentreVertical());
    m_sexBox->Add(male, wxSizerFlags().CentreVertical().Border(wxALL, 4));
    head->Add(m_sexBox, wxSizerFlags().Border(wxRIGHT, 8));

    auto* combos = new wxFlexGridSizer(2, wxSize(6, 4));
    m_event = new wxChoice(this, IDC_SL_EVENT, wxDefaultPosition,
                           wxSize(ConvertDialogToPixels(wxSize(130, -1)).x, -1));
    m_run = new wxChoice(this, IDC_SL_RUN);
    m_sort = new wxChoice(this, IDC_SL_SORT);
    const int lang = UiLanguage == 1 ? 3 : 0;
    for (int i = 0; i < 3; ++i)
        m_sort->Append(ToWx(ScoreSortNames[lang + i]));
    m_runLabel = new wxStaticText(this, IDC_SL_RUN_LABEL, "");
    combos->Add(new wxStaticText(this, wxID_ANY, Text(TextEvent)), wxSizerFlags().CentreVertical());
    combos->Add(m_event);
    combos->Add(m_runLabel, wxSizerFlags().CentreVertical());
    combos->Add(m_run);
    combos->Add(new wxStaticText(this, wxID_ANY, Text(TextSortBy)), wxSizerFlags().CentreVertical());
    combos->Add(m_sort);
    head->Add(combos, wxSizerFlags().CentreVertical());
    top->Add(head, wxSizerFlags().Expand().Border(wxALL, 8));

    // The list and the buttons beside it (below it in the compact layout).
    top->Add(new wxStaticText(this, wxID_ANY, Text(TextListLabel)), wxSizerFlags().Border(wxLEFT | wxRIGHT, 8));
    auto* body = new wxBoxSizer(CompactScoreLayout ? wxVERTICAL : wxHORIZONTAL);
    // Virtual: the cells stay in the model and only the rows on screen are
    // drawn, so placing a full event again after an entry is quick.
    m_list = new CMyListCtrl(this, IDC_SL_LIST, wxDefaultPosition, wxDefaultSize,
                             wxLC_REPORT | wxLC_SINGLE_SEL | wxLC_HRULES | wxLC_VRULES | wxLC_VIRTUAL);
    m_model.SetTextMeasure([this](const std::string& text) { return TextWidth(text); });
    m_list->SetCellSource([this](int row, int column) -> std::string {
        if (row >= m_model.RowCount() || column >= kScoreColumns)
            return {};
        return m_model.RowCells(row)[size_t(column)];
    });
    const int headers = UiLanguage == 1 ? kScoreColumns : 0;
    int listWidth = 0;
    for (int c = 0; c < kScoreColumns; ++c) {
        m_list->InsertColumn(c, ToWx(ScoreGridColumns[headers + c]),
                             RightAligned(c) ? wxLIST_FORMAT_RIGHT : wxLIST_FORMAT_LEFT,
                             FromDIP(ScoreColumnWidths[c]));
        listWidth += FromDIP(ScoreColumnWidths[c]);
    }
    m_list->SetMinSize(wxSize(std::min(listWidth, FromDIP(700)), FromDIP(280)));
    body->Add(m_list, wxSizerFlags(1).Expand().Border(wxALL, 8));

    auto* buttons = new wxBoxSizer(CompactScoreLayout ? wxHORIZONTAL : wxVERTICAL);
    const wxSizerFlags buttonFlags =
        CompactScoreLayout ? wxSizerFlags().Border(wxRIGHT, 6) : wxSizerFlags().Expand().Border(wxBOTTOM, 4);
    auto* close = new wxButton(this, wxID_OK, Text(1));
    if (CompactScoreLayout)
        buttons->Add(close, buttonFlags);
    for (int id : CompactScoreLayout ? std::vector<int>(std::begin(kButtonIds), std::end(kButtonIds))
                                     : std::vector<int>{IDC_SL_FAST_PRINT, IDC_SL_CALCULATOR, IDC_SL_UNDO,
                                                        IDC_SL_REGISTER, IDC_SL_LEADERS, IDC_SL_SAY,
                                                        IDC_SL_OPTIONS}) {
        auto* b = new wxButton(this, id, Text(id));
        buttons->Add(b, buttonFlags);
    }
    m_undo = static_cast<wxButton*>(FindWindow(IDC_SL_UNDO));
    auto* voice = new wxStaticText(this, IDC_SL_VOICE_NOTE, Text(IDC_SL_VOICE_NOTE));
    auto* pull = new wxStaticText(this, IDC_SL_PULL_NOTE, Text(IDC_SL_PULL_NOTE));
    if (!CompactScoreLayout) {
        buttons->Add(voice, wxSizerFlags().Border(wxTOP | wxBOTTOM, 4));
        buttons->AddStretchSpacer();
        buttons->Add(pull, wxSizerFlags().Border(wxBOTTOM, 4));
        buttons->Add(close, buttonFlags);
        // Tab goes down the column as it shows, Close last.
        close->MoveAfterInTabOrder(FindWindow(IDC_SL_OPTIONS));
    } else {
        voice->Hide();
        pull->Hide();
    }
    // Kept hidden: Enter, the fast preview and a Cancel that does nothing.
    auto* change = new wxButton(this, IDC_SL_CHANGE, Text(IDC_SL_CHANGE));
    auto* fastView = new wxButton(this, IDC_SL_FAST_VIEW, Text(IDC_SL_FAST_VIEW));
    auto* cancel = new wxButton(this, wxID_CANCEL, Text(2));
    for (wxButton* hidden : {change, fastView, cancel})
        hidden->Hide();
    cancel->Disable();
    body->Add(buttons, wxSizerFlags().Expand().Border(CompactScoreLayout ? wxLEFT | wxBOTTOM : wxTOP | wxRIGHT, 8));
    top->Add(body, wxSizerFlags(1).Expand());
    SetSizer(top);
    top->Show(m_sexBox, BibsPerSex, true);
    Fit();

    // ---- handlers
    m_find->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
        Command([this] { m_model.FindBib(FromWx(m_find->GetValue()), SexChoice()); });
        Sync();
    });
    m_find->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) {
        wxCommandEvent press(wxEVT_BUTTON, IDC_SL_CHANGE);
        ProcessWindowEvent(press);
    });
    m_find->Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& e) {
        e.Skip();
        CallAfter([this] {
            if (m_find)
                m_find->SelectAll();
        });
    });
    auto repeatFind = [this] {
        if (m_find->GetValue().empty())
            return;
        Command([this] { m_model.FindBib(FromWx(m_find->GetValue()), SexChoice()); });
        Sync();
    };
    m_sex->Bind(wxEVT_SLIDER, [repeatFind](wxCommandEvent&) { repeatFind(); });
    female->Bind(wxEVT_LEFT_DOWN, [this, repeatFind](wxMouseEvent&) {
        m_sex->SetValue(0);
        repeatFind();
    });
    male->Bind(wxEVT_LEFT_DOWN, [this, repeatFind](wxMouseEvent&) {
        m_sex->SetValue(1);
        repeatFind();
    });

    m_list->Bind(wxEVT_LIST_ITEM_SELECTED, [this](wxListEvent& e) { m_model.SelectRow(int(e.GetIndex())); });
    m_list->Bind(wxEVT_LIST_ITEM_FOCUSED, [this](wxListEvent& e) {
        if (e.GetIndex() >= 0)
            m_model.SelectRow(int(e.GetIndex()));
    });
    m_list->Bind(wxEVT_LIST_ITEM_ACTIVATED, [this](wxListEvent& e) {
        Command([this, row = int(e.GetIndex())] { m_model.RowActivated(row); });
        Sync();
        FocusFind();
    });
    m_list->Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& e) {
        m_model.ListTouched();
        e.Skip();
    });
    m_list->Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& e) {
        m_model.ListTouched();
        e.Skip();
    });
    m_list->Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& e) {
        m_list->ClearRowHighlight();
        e.Skip();
    });
    m_list->Bind(wxEVT_LIST_COL_CLICK, [this](wxListEvent& e) {
        Command([this, column = e.GetColumn()] { m_model.HeaderClicked(column); });
        Sync();
        FocusFind();
    });

    m_event->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
        Command([this] { m_model.ChooseEvent(m_event->GetSelection()); });
        Sync();
        FocusFind();
    });
    m_run->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
        Command([this] { m_model.ChooseRun(m_run->GetSelection()); });
        Sync();
        FocusFind();
    });
    m_sort->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
        Command([this] { m_model.ChooseSort(m_sort->GetSelection()); });
        Sync();
        FocusFind();
    });

    // The row the list shows focused is the row a command works on.
    auto takeFocusedRow = [this] {
        const int row = m_list->GetFocusedRow();
        if (row >= 0)
            m_model.SelectRow(row);
    };
    auto onButton = [this](int id, std::function<void()> act) {
        Bind(wxEVT_BUTTON, [this, act](wxCommandEvent&) {
            Command(act);
            Sync();
            FocusFind();
        }, id);
    };
    onButton(IDC_SL_CHANGE, [this, takeFocusedRow] {
        if (!m_model.BibNotFound())
            takeFocusedRow();
        m_model.EnterPressed();
    });
    onButton(IDC_SL_FAST_PRINT, [this] { m_model.FastPrint(false); });
    onButton(IDC_SL_FAST_VIEW, [this] { m_model.FastPrint(true); });
    onButton(IDC_SL_CALCULATOR, [this] { m_model.Calculator(); });
    onButton(IDC_SL_UNDO, [this] { m_model.Undo(); });
    onButton(IDC_SL_REGISTER, [this, takeFocusedRow] {
        takeFocusedRow();
        m_model.Register();
    });
    onButton(IDC_SL_LEADERS, [this] { OpenLeaderBoard(); });
    onButton(IDC_SL_SAY, [this, takeFocusedRow] {
        takeFocusedRow();
        m_model.Say();
    });
    onButton(IDC_SL_OPTIONS, [this] { m_model.Options(); });
    close->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnClose(); });
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { OnClose(); });
    // Esc closes the list as its Close button does (its hidden Cancel stays
    // disabled, so Esc never ends the list without what Close saves).
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& e) {
        if (e.GetKeyCode() == WXK_ESCAPE && !e.HasAnyModifiers()) {
            OnClose();
            return;
        }
        e.Skip();
    });
}

int CScoreDlg::SexChoice() const { return m_sex ? m_sex->GetValue() : 0; }

void CScoreDlg::FocusFind()
{
    if (m_find)
        m_find->SetFocus();
}

void CScoreDlg::ShowCombos()
{
    const std::vector<std::string> titles = m_model.EventTitles();
    if (int(m_event->GetCount()) != int(titles.size())) {
        m_event->Clear();
        for (const std::string& t : titles)
            m_event->Append(ToWx(t));
    } else {
        for (std::size_t i = 0; i < titles.size(); ++i)
            if (m_event->GetString(unsigned(i)) != ToWx(titles[i]))
                m_event->SetString(unsigned(i), ToWx(titles[i]));
    }
    m_event->SetSelection(CurrentEvent);
    const int runs = m_model.RunCount();
    if (runs != m_shownRuns) {
        m_run->Clear();
        for (int r = 1; r <= runs; ++r)
            m_run->Append(wxString::Format("%d", r));
        m_shownRuns = runs;
    }
    m_run->SetSelection(CurrentRun);
    m_runLabel->SetLabel(ToWx(m_model.RunCaption()));
    m_sort->SetSelection(ScoreSortChoice >= 0 && ScoreSortChoice <= 2 ? ScoreSortChoice : wxNOT_FOUND);
}

void CScoreDlg::FillList()
{
    m_list->Freeze();
    m_list->ForgetSelectedRow();
    wxListItem column;
    column.SetMask(wxLIST_MASK_FORMAT);
    column.SetAlign(CurrentKind == KindMoguls ? wxLIST_FORMAT_RIGHT : wxLIST_FORMAT_LEFT);
    m_list->SetColumn(3, column);
    m_list->SetItemCount(m_model.RowCount());
    m_shownVersion = m_model.ListVersion();
    m_model.TakeLongerCells();
    FitColumns();
    m_list->Refresh();
    m_list->Thaw();
    m_reselect = true;
}

void CScoreDlg::FitColumns()
{
    // Each column as wide as its longest text, which the model keeps: no
    // pass over every cell of the list.
    const auto hidden = HiddenScoreColumns();
    const int headers = UiLanguage == 1 ? kScoreColumns : 0;
    const int margin = FromDIP(12);
    for (int c = 0; c < kScoreColumns; ++c) {
        if (hidden[size_t(c)]) {
            m_list->SetColumnWidth(c, 0);
            continue;
        }
        const int cells = TextWidth(m_model.LongestCell(c)) + margin;
        const int header = TextWidth(ScoreGridColumns[headers + c]) + FromDIP(15);
        const int width = std::max(cells, header);
        if (m_list->GetColumnWidth(c) != width)
            m_list->SetColumnWidth(c, width);
    }
    KeepColumnsInView();
}

void CScoreDlg::KeepColumnsInView()
{
    int columns = 0;
    for (int c = 0; c < kScoreColumns; ++c)
        columns += m_list->GetColumnWidth(c);
    // Room for the border and for the scroll bar a long field brings.
    const int frame = std::max(FromDIP(24), wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, m_list) + FromDIP(8));
    const wxSize min = m_list->GetMinSize();
    if (min.x >= columns + frame)
        return;
    m_list->SetMinSize(wxSize(columns + frame, min.y));
    // A text typed later (a long jump code, a name changed in the form)
    // widened a column past the list: the window grows rather than push the
    // last columns out of view.
    if (IsShown())
        GrowToWholeLayout(*this);
}

int CScoreDlg::TextWidth(const std::string& text)
{
    auto it = m_textWidths.find(text);
    if (it == m_textWidths.end())
        it = m_textWidths.emplace(text, m_list->GetTextExtent(ToWx(text)).x).first;
    return it->second;
}

void CScoreDlg::Sync()
{
    ShowCombos();
    if (m_model.ListVersion() != m_shownVersion) {
        FillList();
        m_model.TakeChangedRows();
    } else {
        const std::vector<int> rows = m_model.TakeChangedRows();
        if (!rows.empty())
            m_list->RefreshRows(rows.front(), rows.back());
        if (m_model.TakeLongerCells())
            FitColumns();
    }
    const int selected = m_model.SelectedRow();
    if (selected >= 0 && selected < m_list->GetItemCount()
        && (m_reselect || m_list->GetFocusedRow() != selected)) {
        // Selecting the row reports it back; the model already has it.
        m_list->SelectListRow(selected);
    }
    m_reselect = false;
    m_undo->Enable(m_model.UndoEnabled());
}

void CScoreDlg::OpenLeaderBoard()
{
    m_leaderOpened = true;
    if (LeaderBoard())
        return;
    if (!m_board) {
        m_board = new CLeader(
            this,
            [this] {
                Command([this] { m_model.Watch(); });
                Sync();
            },
            [this] { LeaderBoardClosed(); });
        // The keys stay with the list: the board only shows what happens.
        m_board->ShowWithoutActivating();
    } else {
        m_board->Reopen();
    }
    Command([this] { m_model.AttachLeaderBoard(&m_board->Model()); });
    FocusFind();
}

void CScoreDlg::LeaderBoardClosed() { m_model.DetachLeaderBoard(); }

int CScoreDlg::ShowModal()
{
    // The other windows of the program are disabled as under any modal
    // dialog; the board, made once the list shows, is not among them. The
    // toolkit's own modal hold would keep the board's clicks and keys from
    // it, and moving the board out of that hold took the list's keys away.
    wxWindowDisabler others(this);
    wxGUIEventLoop loop;
    m_loop = &loop;
    SetReturnCode(0);
    Show();
    Raise();
    loop.Run();
    m_loop = nullptr;
    Hide();
    return GetReturnCode();
}

void CScoreDlg::EndModal(int code)
{
    SetReturnCode(code);
    if (m_loop)
        m_loop->ScheduleExit(code);
    m_loop = nullptr;
    Hide();
}

void CScoreDlg::OnClose()
{
    if (CLeader* board = LeaderBoard())
        board->CloseBoard();
    m_model.Close(SexChoice());
    const wxRect r = GetScreenRect();
    ScoreListRect = {r.x, r.y, r.width, r.height};
    if (IsModal())
        EndModal(wxID_OK);
    else
        Hide();
}

// ---------------------------------------------------------------------------
// IScoreListHost

void CScoreDlg::MarkModified() { m_document.SetModifiedFlag(true); }

bool CScoreDlg::OpenMeetAdvancedPage() { return m_document.RunEventOptions(false, 3); }

bool CScoreDlg::OpenEventAdvancedPage() { return m_document.RunEventOptions(true, 5); }

bool CScoreDlg::EditEntrant(int index, int focusField)
{
    return EditEntrantInForm(index, focusField);
}

void CScoreDlg::FastPrint(int sex, bool preview)
{
    RunDocumentDialog(preview ? DocDialog::FastView : DocDialog::FastPrint, sex);
}

void CScoreDlg::OpenCalculator() { OpenCalculatorOrSay(); }

void CScoreDlg::Beep() { wxBell(); }

// ---------------------------------------------------------------------------

void RunScoreDialog(wxWindow* parent, CDocumentController& document)
{
    CScoreDlg dialog(parent, document);
    dialog.ShowModal();
}

void InstallScoreListDialog(std::function<CDocumentController*()> openDocument)
{
    RegisterDocumentDialog(DocDialog::Scores, [openDocument = std::move(openDocument)](int) {
        CDocumentController* document = openDocument ? openDocument() : nullptr;
        if (!document)
            return false;
        RunScoreDialog(ActiveParent(), *document);
        return true;
    });
}
