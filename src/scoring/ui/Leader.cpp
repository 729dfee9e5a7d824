#include "scoring/ui/Leader.h"

#include "meet/Quorvia.h"
#include "platform/ui/MyListCtrl.h"
#include "platform/ui/TextWx.h"
#include "resources/UiTexts.h"

#include <wx/button.h>
#include <wx/display.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

namespace {

wxString Text(int control) { return ToWx(UiText(IDD_LEADER, control)); }

CMyListCtrl* MakeList(wxWindow* parent, int id, const char* const* headers, const int* widths, bool leftIsRight)
{
    auto* list = new CMyListCtrl(parent, id, wxDefaultPosition, wxDefaultSize,
                                 wxLC_REPORT | wxLC_SINGLE_SEL | wxLC_HRULES | wxLC_VRULES);
    const int lang = UiLanguage == 1 ? kLeaderColumns : 0;
    for (int c = 0; c < kLeaderColumns; ++c) {
        // Numbers right, the group and the name left (the group is right
        // in the list of the entrant just entered).
        const bool right = c < 3 || (c == 3 && leftIsRight);
        // Never narrower than its header: the French ones are longer.
        const wxString header = ToWx(headers[lang + c]);
        const int width = header.empty() ? parent->FromDIP(widths[c])
                                         : std::max(parent->FromDIP(widths[c]),
                                                    list->GetTextExtent(header).x + parent->FromDIP(16));
        list->InsertColumn(c, header, right ? wxLIST_FORMAT_RIGHT : wxLIST_FORMAT_LEFT, width);
    }
    return list;
}

// A remembered rectangle is used only while some display still shows it.
bool OnSomeDisplay(const WindowRect& r)
{
    return wxDisplay::GetFromPoint(wxPoint(r.X + 10, r.Y + 10)) != wxNOT_FOUND;
}

wxRect WorkAreaOf(wxWindow& window)
{
    const int display = wxDisplay::GetFromWindow(&window);
    return wxDisplay(unsigned(display == wxNOT_FOUND ? 0 : display)).GetClientArea();
}

// Where a board of that size goes first: below the list, above it, to its
// right or its left, wherever the screen has room, so that it covers none
// of the list's boxes, buttons and rows. A screen with room on no side gets
// the board at its bottom edge, over the list's last rows rather than its
// first. The window manager's title bar and borders come on top of the
// size, and the place given is where the frame starts: a board above the
// list ends a frame's height higher (it used to end over the list's top,
// its frame not yet known when it opened).
wxPoint BesideOwner(const wxRect& owner, wxSize size, const wxRect& area)
{
    const int gap = 8;
    const int frame = 30;
    const int width = size.x + gap;
    const int height = size.y + frame + gap;
    const auto clampX = [&](int x) { return std::clamp(x, area.x, std::max(area.x, area.GetRight() - size.x)); };
    const auto clampY = [&](int y) { return std::clamp(y, area.y + frame, std::max(area.y + frame, area.GetBottom() - size.y)); };
    const int centredX = clampX(owner.x + (owner.width - size.x) / 2);
    if (owner.GetBottom() + height <= area.GetBottom())
        return {centredX, owner.GetBottom() + gap + frame};
    if (owner.y - height >= area.y)
        return {centredX, owner.y - height};
    if (owner.GetRight() + width <= area.GetRight())
        return {owner.GetRight() + gap, clampY(owner.y)};
    if (owner.x - width >= area.x)
        return {owner.x - width, clampY(owner.y)};
    return {centredX, clampY(area.GetBottom() - size.y)};
}

} // namespace

// Kept over the list as a window of the list's own, not above every window:
// one kept above all covered the score entry and the other windows opened
// from the list, which come over it this way.
CLeader::CLeader(wxWindow* parent, std::function<void()> onWatch, std::function<void()> onClosed)
    : wxDialog(parent, IDD_LEADER, Text(0), wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxRESIZE_BORDER | wxCLOSE_BOX | wxFRAME_FLOAT_ON_PARENT),
      m_onWatch(std::move(onWatch)), m_onClosed(std::move(onClosed))
{
    // A small font, as the board sits over the list it watches.
    SetFont(GetFont().Smaller());
    m_leaders = MakeList(this, IDC_LB_LEADERS, LeaderLeftHeaders, LeaderLeftWidths, false);
    m_changed = MakeList(this, IDC_LB_CHANGED, LeaderRightHeaders, LeaderRightWidths, true);
    // Room for the header and the five rows without scrolling.
    const int rows = m_leaders->GetCharHeight() * 3 / 2 * 6 + FromDIP(12);
    // Wide enough for a long name in full (the name column grows to its
    // longest name once rows show) beside the numbers.
    const auto width = [this](CMyListCtrl& list) {
        int w = list.GetTextExtent("FAIRWEATHER,Constance").x + FromDIP(80);
        for (int c = 0; c + 1 < kLeaderColumns; ++c)
            w += list.GetColumnWidth(c);
        return w;
    };
    m_leaders->SetMinSize(wxSize(width(*m_leaders), rows));
    m_changed->SetMinSize(wxSize(width(*m_changed), rows));

    auto* lists = new wxBoxSizer(wxHORIZONTAL);
    lists->Add(m_leaders, wxSizerFlags(5).Expand().Border(wxRIGHT, 4));
    lists->Add(m_changed, wxSizerFlags(4).Expand());

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxStaticText(this, wxID_ANY, Text(9001)), wxSizerFlags().CentreVertical().Border(wxRIGHT, 4));
    m_left = new wxTextCtrl(this, IDC_LB_LEFT, "", wxDefaultPosition, wxSize(FromDIP(50), -1), wxTE_READONLY);
    buttons->Add(m_left, wxSizerFlags().CentreVertical().Border(wxRIGHT, 12));
    buttons->AddStretchSpacer();
    auto* sex = new wxButton(this, IDC_LB_SEX, Text(IDC_LB_SEX));
    auto* watch = new wxButton(this, IDC_LB_WATCH, Text(IDC_LB_WATCH));
    auto* close = new wxButton(this, wxID_OK, Text(1));
    buttons->Add(sex, wxSizerFlags().Border(wxRIGHT, 6));
    buttons->Add(watch, wxSizerFlags().Border(wxRIGHT, 6));
    buttons->Add(close);
    close->SetDefault();

    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(lists, wxSizerFlags(1).Expand().Border(wxALL, 6));
    top->Add(buttons, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM, 6));
    SetSizer(top);

    const wxSize start = ConvertDialogToPixels(wxSize(443, 75));
    const wxSize needed = top->GetMinSize();
    SetClientSize(wxSize(std::max(start.x, needed.x), std::max(start.y, needed.y)));
    const wxSize size = GetSize();
    // The width stays; the height may grow but never below the start.
    SetMinSize(size);
    SetMaxSize(wxSize(size.x, -1));
    if (!LeaderBoardRect.IsEmpty() && OnSomeDisplay(LeaderBoardRect))
        SetSize(LeaderBoardRect.X, LeaderBoardRect.Y, size.x, std::max(size.y, LeaderBoardRect.Height));
    else if (parent)
        SetPosition(BesideOwner(parent->GetScreenRect(), size, WorkAreaOf(*parent)));
    Layout();

    m_model.SetChangedHandler([this] { Refresh(); });

    sex->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { m_model.ToggleSex(); });
    watch->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Watch(); });
    close->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { CloseBoard(); });
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { CloseBoard(); });
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& e) {
        if (e.GetKeyCode() == WXK_ESCAPE)
            CloseBoard();
        else
            e.Skip();
    });
}

CLeader::~CLeader() = default;

wxString CLeader::LeftText() const { return m_left->GetValue(); }

namespace {

std::vector<int> ColumnWidths(CMyListCtrl& list)
{
    std::vector<int> widths;
    for (int c = 0; c < list.GetColumnCount(); ++c)
        widths.push_back(list.GetColumnWidth(c));
    return widths;
}

} // namespace

void CLeader::FillList(CMyListCtrl& list, Shown& shown, const std::vector<LeaderRowCells>& rows, int selected)
{
    // What the list shows now, apart from its cells: taken after every fill.
    auto remember = [&] {
        shown.Rows = rows;
        shown.Focused = list.GetFocusedRow();
        shown.SelectedCount = list.GetSelectedItemCount();
        shown.Widths = ColumnWidths(list);
    };
    if (shown.Filled && shown.Rows.size() == rows.size() && shown.Selected == selected
        && list.GetItemCount() == int(rows.size()) && list.GetFocusedRow() == shown.Focused
        && list.GetSelectedItemCount() == shown.SelectedCount && ColumnWidths(list) == shown.Widths) {
        if (shown.Rows == rows)
            return;
        // The same rows with some cells changed (an entry's score, a place):
        // those cells are written again, and only their columns fitted, so
        // the list repaints the changed rows rather than the whole board.
        for (int c = 0; c < kLeaderColumns; ++c) {
            bool changed = false;
            for (std::size_t r = 0; r < rows.size(); ++r) {
                if (rows[r][size_t(c)] == shown.Rows[r][size_t(c)])
                    continue;
                list.SetItem(long(r), c, ToWx(rows[r][size_t(c)]));
                changed = true;
            }
            if (changed)
                list.SetColumnWidth(c, wxLIST_AUTOSIZE_USEHEADER);
        }
        remember();
        return;
    }
    list.Freeze();
    list.DeleteAllItems();
    list.ForgetSelectedRow();
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const long item = list.InsertItem(long(r), ToWx(rows[r][0]));
        for (int c = 1; c < kLeaderColumns; ++c)
            list.SetItem(item, c, ToWx(rows[r][size_t(c)]));
    }
    if (!rows.empty()) {
        for (int c = 0; c < kLeaderColumns; ++c)
            list.SetColumnWidth(c, wxLIST_AUTOSIZE_USEHEADER);
    }
    if (selected >= 0)
        list.SelectListRow(selected);
    list.Thaw();
    remember();
    shown.Selected = selected;
    shown.Filled = true;
}

void CLeader::Refresh()
{
    FillList(*m_leaders, m_leadersShown, m_model.LeftRows(), m_model.SelectedLeftRow());
    FillList(*m_changed, m_changedShown, m_model.RightRows(), m_model.RightRows().empty() ? -1 : 0);
    const wxString left = wxString::Format("%d", m_model.EntrantsLeft());
    if (m_left->GetValue() != left)
        m_left->ChangeValue(left);
}

void CLeader::Watch()
{
    // The event options are modal over both windows.
    wxWindow* owner = GetParent();
    Disable();
    if (owner)
        owner->Disable();
    try {
        if (m_onWatch)
            m_onWatch();
    } catch (...) {
        if (owner)
            owner->Enable();
        Enable();
        throw;
    }
    if (owner)
        owner->Enable();
    Enable();
}

void CLeader::CloseBoard()
{
    if (m_closed)
        return;
    m_closed = true;
    m_model.Close();
    const wxRect r = GetScreenRect();
    LeaderBoardRect = {r.x, r.y, r.width, r.height};
    // Hidden, not destroyed: a window of its own destroyed later than its
    // owner would be left with a dead parent.
    Hide();
    if (m_onClosed)
        m_onClosed();
}

void CLeader::Reopen()
{
    m_closed = false;
    if (!LeaderBoardRect.IsEmpty() && OnSomeDisplay(LeaderBoardRect))
        SetSize(LeaderBoardRect.X, LeaderBoardRect.Y, GetSize().x, std::max(GetMinSize().y, LeaderBoardRect.Height));
    ShowWithoutActivating();
}
