#include "setup/ui/EntrantDlg.h"

#include "document/Document.h"
#include "meet/MeetChanged.h"
#include "meet/SubText.h"
#include "platform/Operator.h"
#include "platform/ProgramSettings.h"
#include "platform/Progress.h"
#include "platform/ui/MyListCtrl.h"
#include "platform/ui/TextWx.h"
#include "platform/ui/WxPrompter.h"
#include "resources/UiTexts.h"
#include "setup/EntrantModel.h"
#include "setup/ui/EntAll.h"
#include "setup/ui/Field.h"
#include "setup/ui/NameDlg.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <algorithm>

wxRect RegisterWindowRect;

namespace {

wxString Text(int control) { return ToWx(UiText(CEntrantDlg::IDD, control)); }

// Static texts of the dialog without a control number of their own.
enum { TextFindGroup = 9001, TextTable = 9002 };

int Lang() { return LanguageRow(UiLanguage); }

} // namespace

CEntrantDlg::CEntrantDlg(wxWindow* parent)
    : wxDialog(parent, IDD, Text(0), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER)
{
    m_compact = ScreenWidth < 1200;
    auto* top = new wxBoxSizer(wxVERTICAL);

    // Find, Find Next, "Bibs for:", the mode slider and the mode text.
    auto* controls = new wxBoxSizer(wxHORIZONTAL);
    auto* findBox = new wxStaticBoxSizer(wxVERTICAL, this, Text(TextFindGroup));
    // Wide enough for its group's caption, which is longer in French.
    const int findWidth = std::max(ConvertDialogToPixels(wxSize(110, -1)).x,
                                   GetTextExtent(Text(TextFindGroup)).x + 16);
    m_find = new wxTextCtrl(findBox->GetStaticBox(), IDC_FIND, wxString(), wxDefaultPosition, wxSize(findWidth, -1));
    findBox->Add(m_find, wxSizerFlags().Expand().Border(wxALL, 4));
    controls->Add(findBox, wxSizerFlags().CentreVertical());
    m_findNext = new wxButton(this, IDC_FIND_NEXT, Text(IDC_FIND_NEXT));
    controls->Add(m_findNext, wxSizerFlags().CentreVertical().Border(wxLEFT, 8));

    auto* bibsLabel = new wxStaticText(this, IDC_BIBS_LABEL, Text(IDC_BIBS_LABEL));
    m_bibsFor = new wxChoice(this, IDC_BIBS_FOR);
    controls->Add(bibsLabel, wxSizerFlags().CentreVertical().Border(wxLEFT, 12));
    controls->Add(m_bibsFor, wxSizerFlags().CentreVertical().Border(wxLEFT, 4));

    auto* formLabel = new wxStaticText(this, IDC_FORM_LABEL, Text(IDC_FORM_LABEL), wxDefaultPosition,
                                       wxDefaultSize, wxALIGN_RIGHT);
    m_slider = new wxSlider(this, IDC_SLIDER, 0, 0, 1, wxDefaultPosition,
                            wxSize(ConvertDialogToPixels(wxSize(30, -1)).x, -1));
    auto* sheetLabel = new wxStaticText(this, IDC_SPREADSHEET_LABEL, Text(IDC_SPREADSHEET_LABEL));
    controls->Add(formLabel, wxSizerFlags().CentreVertical().Border(wxLEFT, 16));
    controls->Add(m_slider, wxSizerFlags().CentreVertical().Border(wxLEFT | wxRIGHT, 4));
    controls->Add(sheetLabel, wxSizerFlags().CentreVertical());

    m_modeText = new wxStaticText(this, IDC_MODE_TEXT, wxString());
    // Room for the longest of the three mode texts from the start: the texts
    // differ in their number of lines, and the list below used to jump each
    // time the mode changed.
    wxSize modeSize;
    for (const char* text : RegisterModeTexts[Lang()]) {
        m_modeText->SetLabel(ToWx(text));
        modeSize.IncTo(m_modeText->GetBestSize());
    }
    m_modeText->SetMinSize(modeSize);
    controls->Add(m_modeText, wxSizerFlags().CentreVertical().Border(wxLEFT, 16));
    top->Add(controls, wxSizerFlags().Border(wxALL, 8));

    // Close, New, Undo, Delete and Change All in one row; Change and Cancel
    // are kept hidden (Enter opens the focused entrant).
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* close = new wxButton(this, wxID_OK, Text(1));
    auto* add = new wxButton(this, IDC_NEW, Text(IDC_NEW));
    m_undo = new wxButton(this, IDC_UNDO, Text(IDC_UNDO));
    m_delete = new wxButton(this, IDC_DELETE, Text(IDC_DELETE));
    auto* changeAll = new wxButton(this, IDC_CHANGE_ALL, Text(IDC_CHANGE_ALL));
    m_change = new wxButton(this, IDC_CHANGE, Text(IDC_CHANGE));
    auto* cancel = new wxButton(this, wxID_CANCEL, Text(2));
    m_change->Hide();
    cancel->Hide();
    cancel->Disable();
    for (wxButton* b : {add, m_undo, m_delete, changeAll})
        buttons->Add(b, wxSizerFlags().Border(wxRIGHT, 8));
    buttons->Add(m_change);
    buttons->Add(cancel);
    buttons->AddStretchSpacer();
    buttons->Add(close);
    top->Add(buttons, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM, 8));

    top->Add(new wxStaticText(this, wxID_ANY, Text(TextTable)), wxSizerFlags().Border(wxLEFT | wxRIGHT, 8));
    m_list = new CMyListCtrl(this, IDC_LIST, wxDefaultPosition, wxSize(-1, ConvertDialogToPixels(wxSize(-1, 220)).y),
                             wxLC_REPORT | wxLC_SINGLE_SEL | wxLC_HRULES | wxLC_VRULES | wxLC_VIRTUAL);
    // Virtual: the list draws the kept texts of the rows on screen, so a
    // meet of every entrant opens and refreshes without writing its cells.
    m_list->SetCellSource([this](int row, int column) { return m_cells.Cell(row, column); });
    for (int c = 0; c < kEntrantColumns; ++c)
        m_list->InsertColumn(c, ToWx(EntrantColumnTitle(c)),
                             c == 1 || c == kMoneyColumn ? wxLIST_FORMAT_RIGHT : wxLIST_FORMAT_LEFT,
                             EntrantColumnWidths[c]);
    int listWidth = 0;
    for (int w : EntrantColumnWidths)
        listWidth += w;
    m_list->SetMinSize(wxSize(listWidth + 30, m_list->GetMinSize().GetHeight()));
    top->Add(m_list, wxSizerFlags(1).Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM, 8));

    // Bib controls only with the bib options that need them.
    m_findNext->Hide();
    if (BibsPerEvent) {
        for (int e = 0; e < EventCount && e < kMaxEvents; ++e)
            m_bibsFor->Append(ToWx(MeetEvents[size_t(e)].KindCode));
        if (CurrentEvent >= 0 && CurrentEvent < int(m_bibsFor->GetCount()))
            m_bibsFor->SetSelection(CurrentEvent);
    } else {
        bibsLabel->Hide();
        m_bibsFor->Hide();
    }
    if (m_compact)
        m_modeText->Hide();

    SetSizerAndFit(top);
    // It may shrink, but not past the point where nothing fits.
    const wxSize initial = GetSize();
    SetMinSize(wxSize(std::max(initial.GetWidth() - 500, 400), std::max(initial.GetHeight() - 100, 300)));
    // Back where the operator left it. The size is given as the inside's:
    // the whole window's size set before it was shown (its frame only
    // guessed then) made the window manager map it at the screen's top-left
    // corner, whatever place had been asked for.
    if (!RegisterWindowRect.IsEmpty()) {
        Move(RegisterWindowRect.GetPosition());
        SetClientSize(RegisterWindowRect.GetSize());
    } else {
        CentreOnParent();
    }
    SetEscapeId(wxID_OK);

    m_undo->Disable();
    SetMode(RegisterFormMode);
    EnableEntrantControls(EntrantCount > 0);
    RebuildEntrantList();

    Bind(wxEVT_CHAR_HOOK, &CEntrantDlg::OnCharHook, this);
    m_find->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { SetFindText(FromWx(m_find->GetValue())); });
    m_find->Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& event) {
        event.Skip();
        m_listClicked = false;
        CallAfter([this] { m_find->SelectAll(); });
    });
    m_findNext->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { FindNext(); });
    add->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { NewEntrant(); });
    m_undo->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { UndoLast(); });
    m_delete->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { DeleteEntrant(); });
    changeAll->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ChangeAll(); });
    m_change->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ChangeFocused(); });
    close->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { CloseList(wxID_OK); });
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { CloseList(wxID_CANCEL); });
    m_bibsFor->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { ChooseBibEvent(m_bibsFor->GetSelection()); });
    m_slider->Bind(wxEVT_SLIDER, [this](wxCommandEvent&) { SetMode(m_slider->GetValue()); });
    // A switch of two positions: a click on the far half takes that
    // position at once. The toolkit's slider moved only by a page, which is
    // nothing for two positions, so one click did not switch the mode.
    m_slider->Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& event) {
        const int side = event.GetX() * 2 >= m_slider->GetClientSize().x ? 1 : 0;
        if (side == m_slider->GetValue()) {
            event.Skip();   // on the knob: dragged as usual
            return;
        }
        m_slider->SetValue(side);
        CallAfter([this, side] { SetMode(side); });
    });
    formLabel->Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent&) { SetMode(RegisterFormMode); });
    sheetLabel->Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent&) { SetMode(RegisterSpreadsheetMode); });
    // Clicks on the rows, also on the row already selected; the column
    // header says nothing.
    for (wxWindow* child : m_list->GetChildren())
        if (child->GetPosition().y > 0 || m_list->GetChildren().size() == 1) {
            child->Bind(wxEVT_LEFT_DOWN, &CEntrantDlg::OnListLeftDown, this);
            child->Bind(wxEVT_LEFT_DCLICK, &CEntrantDlg::OnListDoubleClick, this);
        }
    m_list->Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& event) {
        m_list->ClearRowHighlight();
        event.Skip();
    });
}

// ---------------------------------------------------------------------------
// The list

void CEntrantDlg::ShowEntrantRow(int row)
{
    if (row < 0 || row >= EntrantCount)
        return;
    const bool wider = m_cells.RefreshRow(row);
    m_list->RefreshRows(row, row);
    if (wider)
        FitEntrantColumns();
}

void CEntrantDlg::RebuildEntrantList(bool focusList)
{
    wxBusyCursor wait;
    SortEntrantsByName();
    m_list->Freeze();
    // No row is chosen in the new order: the selection goes with the rows.
    m_list->DeleteAllItems();
    m_list->ForgetSelectedRow();
    const std::string building = LoadResString(204);
    m_cells.Rebuild([&building](int row) { ShowStepProgress(row, EntrantCount, building); });
    m_list->SetItemCount(m_cells.RowCount());
    FitEntrantColumns();
    m_list->Refresh();
    m_list->Thaw();
    if (focusList)
        m_list->SetFocus();
    else if (m_find->IsEnabled())
        m_find->SetFocus();
    else if (wxWindow* add = FindWindow(IDC_NEW))
        add->SetFocus();    // no one to find yet: keys typed went nowhere
}

void CEntrantDlg::FitEntrantColumns()
{
    // Each column as wide as the longest text the cells keep for it, never
    // narrower than its title: no pass over the cells of every row.
    const int margin = FromDIP(12);
    for (int c = 0; c < kEntrantColumns; ++c) {
        int width = 0;
        if (c == 0 || c == 5) {
            // The name and the location keep their first width, widened only
            // for a text that would be cut off in it.
            width = std::max(EntrantColumnWidths[c], m_list->GetTextExtent(ToWx(m_cells.LongestCell(c))).x + margin);
        } else if (EntrantColumnShown(c)) {
            const bool eventColumn = c >= kFirstEventColumn && c < kMoneyColumn;
            const int title =
                m_list->GetTextExtent(eventColumn ? wxString("M8") : ToWx(EntrantColumnTitle(c))).x + 15;
            width = std::max(m_list->GetTextExtent(ToWx(m_cells.LongestCell(c))).x + margin, title);
        }
        if (m_list->GetColumnWidth(c) != width)
            m_list->SetColumnWidth(c, width);
    }
}

int CEntrantDlg::SelectedRow() const { return m_list->GetFocusedRow(); }

void CEntrantDlg::SelectEntrant(const Entrant* entrant)
{
    const int row = EntrantRowOf(entrant);
    if (row >= 0)
        m_list->SelectListRow(row);
}

void CEntrantDlg::EnableEntrantControls(bool enable)
{
    m_find->Enable(enable);
    m_delete->Enable(enable);
    m_change->Enable(enable);
    m_list->Enable(enable);
}

// ---------------------------------------------------------------------------
// Commands

void CEntrantDlg::SetFindText(const std::string& text)
{
    if (FromWx(m_find->GetValue()) != text) {
        m_find->ChangeValue(ToWx(text));
    }
    bool showNext = m_findNext->IsShown();
    const int row = FindEntrantRow(text, &showNext);
    if (row < 0)
        return;
    if (EntrantCount > 0)
        m_list->SelectListRow(row);
    if (showNext != m_findNext->IsShown()) {
        m_findNext->Show(showNext);
        Layout();
    }
}

void CEntrantDlg::FindNext()
{
    const int row = FindNextEntrantRow(FromWx(m_find->GetValue()), m_list->GetFocusedRow());
    if (row >= 0)
        m_list->SelectListRow(row);
}

void CEntrantDlg::ChangeFocused()
{
    const int row = m_list->GetFocusedRow();
    if (row < 0 || row >= EntrantCount) {
        AskId(5);
        return;
    }
    ChangeEntrant(row, 0);
}

void CEntrantDlg::ChangeEntrant(int row, int column)
{
    if (row < 0 || row >= EntrantCount)
        return;
    if (m_model.Mode == RegisterSpreadsheetMode) {
        RunCells(column, row);
        return;
    }
    m_list->SelectListRow(row);
    Entrant* entrant = EntrantTable[size_t(row)].get();
    const std::string nameBefore = entrant->Name;
    if (!EditEntrant(row, 0, m_model.UndoBuffer(), false, this))
        return;
    m_model.NoteFormChange(*entrant);
    m_undo->Enable();
    if (entrant->Name == nameBefore && EntrantRowOf(entrant) == row) {
        ShowEntrantRow(row);
    } else {
        RebuildEntrantList();
    }
    SelectEntrant(entrant);
}

void CEntrantDlg::NewEntrant()
{
    if (m_model.Mode == RegisterSpreadsheetMode) {
        Entrant* entrant = m_model.AddSpreadsheetEntrant();
        if (!entrant)
            return;
        EnableEntrantControls(true);
        RebuildEntrantList(true);
        const int row = EntrantRowOf(entrant);
        SelectEntrant(entrant);
        RunCells(0, row);
        return;
    }
    // Nothing is typed in vain: a full table is reported before the form.
    if (!CRegisterModel::CheckRoomForNew())
        return;
    CEntrantModel form(-1);
    CNameDlg dialog(this, form);
    if (dialog.ShowModal() != wxID_OK)
        return;
    Entrant* entrant = m_model.AddFromForm([&form](Entrant& e) { form.StoreToEntrant(e); });
    if (!entrant)
        return;
    EnableEntrantControls(true);
    m_undo->Enable();
    RebuildEntrantList();
    SelectEntrant(entrant);
}

void CEntrantDlg::DeleteEntrant()
{
    m_listClicked = false;
    // Only a row the operator chose: after a click below the last row the
    // list keeps its focus mark on a row that is no longer selected.
    int row = m_list->GetFocusedRow();
    if (row >= 0 && !(m_list->GetItemState(row, wxLIST_STATE_SELECTED) & wxLIST_STATE_SELECTED))
        row = -1;
    if (row < 0 || row >= EntrantCount) {
        AskId(5);
        return;
    }
    m_list->SelectListRow(row);
    if (!m_model.DeleteRow(row))
        return;
    m_undo->Enable();
    RebuildEntrantList();
    EnableEntrantControls(EntrantCount > 0);
    m_find->SetFocus();
}

void CEntrantDlg::UndoLast()
{
    m_listClicked = false;
    bool restored = false;
    Entrant* entrant = m_model.Undo(&restored);
    if (restored) {
        RebuildEntrantList();
        EnableEntrantControls(EntrantCount > 0);
        SelectEntrant(entrant);
    }
    m_undo->Enable(m_model.CanUndo());
    m_find->SetFocus();
}

void CEntrantDlg::ChangeAll()
{
    m_listClicked = false;
    RunChangeAllDialog(this);
    // Whatever the dialog did or did not do, the list shows the meet as it
    // is now, and the document knows of any change.
    MarkMeetChanged();
    RebuildEntrantList();
}

void CEntrantDlg::ChooseBibEvent(int event)
{
    try {
        CRegisterModel::ShowBibsOfEvent(event);
    } catch (const CheckAbandoned&) {
        return;
    }
    RebuildEntrantList();
}

void CEntrantDlg::ShowModeText(int which)
{
    m_modeText->SetLabel(ToWx(RegisterModeTexts[Lang()][which]));
    if (m_modeText->IsShown())
        Layout();
}

void CEntrantDlg::SetMode(int mode)
{
    m_model.Mode = mode == RegisterSpreadsheetMode ? RegisterSpreadsheetMode : RegisterFormMode;
    m_slider->SetValue(m_model.Mode);
    ShowModeText(m_model.Mode);
    if (m_model.Mode == RegisterSpreadsheetMode)
        m_list->SetFocus();
    else
        m_find->SetFocus();
}

void CEntrantDlg::CloseList(int result)
{
    RegisterWindowRect = wxRect(GetPosition(), GetClientSize());
    if (IsModal())
        EndModal(result);
    else
        Hide();
}

// ---------------------------------------------------------------------------
// Clicks and keys

void CEntrantDlg::ClickCell(int row, int column)
{
    if (m_model.Mode != RegisterSpreadsheetMode) {
        m_list->ClearRowHighlight();
        return;
    }
    m_listClicked = true;
    m_model.NamesChanged = false;
    RunCells(column, row);
}

void CEntrantDlg::DoubleClickRow(int row)
{
    if (m_model.Mode != RegisterFormMode)
        return;
    if (row < 0 || row >= EntrantCount) {
        AskId(5);
        return;
    }
    ChangeEntrant(row, 0);
}

void CEntrantDlg::OnListLeftDown(wxMouseEvent& event)
{
    event.Skip();
    if (m_model.Mode != RegisterSpreadsheetMode || m_inCells) {
        m_list->ClearRowHighlight();
        return;
    }
    const wxPoint point = m_list->ScreenToClient(static_cast<wxWindow*>(event.GetEventObject())
                                                     ->ClientToScreen(event.GetPosition()));
    const auto [column, row] = m_list->CellAt(point);
    if (row < 0)
        return;
    // The editor opens once the click itself is over.
    CallAfter([this, row, column] { ClickCell(row, column); });
}

void CEntrantDlg::OnListDoubleClick(wxMouseEvent& event)
{
    if (m_model.Mode != RegisterFormMode) {
        event.Skip();
        return;
    }
    const wxPoint point = m_list->ScreenToClient(static_cast<wxWindow*>(event.GetEventObject())
                                                     ->ClientToScreen(event.GetPosition()));
    const int row = m_list->RowAt(point);
    CallAfter([this, row] { DoubleClickRow(row); });
}

void CEntrantDlg::OnCharHook(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    if ((key == WXK_RETURN || key == WXK_NUMPAD_ENTER) && !event.HasAnyModifiers()) {
        wxWindow* focus = FindFocus();
        if (focus == m_find || (focus && (focus == m_list || focus->GetParent() == m_list))) {
            ChangeFocused();
            return;
        }
    }
    event.Skip();
}

// ---------------------------------------------------------------------------
// Spreadsheet mode

void CEntrantDlg::RunCells(int column, int row)
{
    if (m_inCells)
        return;
    m_inCells = true;
    Entrant* end = NavigateCells(*this, m_model, column, row);
    m_inCells = false;
    if (m_model.NamesChanged)
        RebuildEntrantList(true);
    else
        FitEntrantColumns();
    SelectEntrant(end);
    m_undo->Enable(m_model.CanUndo());
}

CEntrantDlg::Result CEntrantDlg::EditCell(int row, int column, const std::string& text)
{
    m_list->SelectListRow(row);
    m_list->EnsureVisible(row);
    const wxRect cell = m_list->GetCellRect(row, column);
    const wxRect screen(m_list->ClientToScreen(cell.GetTopLeft()), cell.GetSize());
    CField editor(this, screen, text);
    editor.ShowModal();
    return {editor.EndCode(), editor.Text()};
}

void CEntrantDlg::RowChanged(int row) { ShowEntrantRow(row); }

void CEntrantDlg::ShowEntryMode(bool editing)
{
    ShowModeText(editing ? RegisterEntryMode : RegisterSpreadsheetMode);
}

// ---------------------------------------------------------------------------

void InstallRegisterDialog()
{
    RegisterDocumentDialog(DocDialog::Register, [](int) {
        CEntrantDlg dialog(ActiveParent());
        dialog.ShowModal();
        return true;
    });
    // The score list opens the one-person form with the bib locked; the
    // list keeps its own copy for Undo.
    SetEntrantEditor([](int entrantIndex, int focus) {
        Entrant before;
        // Over the dialog the operator works in (the score list), centred on
        // it. Not over the window that holds the focus: that is often the
        // leader board beside the list, and the form then opened at the
        // screen's corner, over the main window's menu.
        wxWindow* parent = nullptr;
        for (auto it = wxTopLevelWindows.rbegin(); it != wxTopLevelWindows.rend() && !parent; ++it)
            if (auto* dialog = dynamic_cast<wxDialog*>(*it); dialog && dialog->IsModal() && dialog->IsShown())
                parent = dialog;
        if (!parent)
            parent = ActiveParent();
        return EditEntrant(entrantIndex, focus, before, true, parent) != 0;
    });
}
