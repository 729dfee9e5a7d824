/*
 * Builds and runs the form for one entrant on top of a CEntrantModel, which holds the values and
 * the rules. ReadFields copies the controls into the model's Values and ShowFields copies them
 * back. Leaving a checked field reads the form, asks the model about that field, and then either
 * shows the values again or sends the focus back. OK first runs a check that is still pending and
 * then the model's CheckOk; EditEntrant applies the model to the entrant after that.
 * m_pendingField, m_refocusTarget and m_checkOnLeave carry the state between focus events,
 * deferred checks and the buttons.
 */
#include "setup/ui/NameDlg.h"

#include "platform/ui/ComboKeys.h"
#include "platform/ui/ListBelow.h"
#include "platform/ui/TextWx.h"
#include "resources/UiTexts.h"
#include "setup/EntrantChecks.h"
#include "setup/MemberList.h"
#include "setup/ui/Autoreg.h"
#include "setup/ui/CostDlg.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valnum.h>

#include <algorithm>

// Control numbers of the bib boxes by event index. They jump from 1775 to 1778, so an id is looked
// up in this table and cannot be computed from the index.
const int CNameDlg::EventBibIds[kMaxEvents] = {1769, 1770, 1771, 1772, 1773, 1774, 1775, 1778,
                                               1779, 1780, 1781, 1782, 1783, 1784, 1785};

namespace {

wxString Text(int control) { return ToWx(UiText(CNameDlg::IDD, control)); }

// Static texts of the form without a control number of their own.
enum {
    TextName = 9001,
    TextId = 9002,
    TextSex = 9003,
    TextYear = 9004,
    TextLocation = 9005,
    TextEvents = 9006,
    TextSimilar = 9007,
};

constexpr int kLeftRows = 10;

wxArrayString ToWxArray(const std::vector<std::string>& items)
{
    wxArrayString out;
    out.reserve(items.size());
    for (const std::string& s : items)
        out.push_back(ToWx(s));
    return out;
}

} // namespace

// Every control is created whatever the meet's options are, and those not wanted are hidden
// afterwards. ReadFields and ShowFields rely on this: they use all the pointers without a null
// test.
CNameDlg::CNameDlg(wxWindow* parent, CEntrantModel& model)
    : wxDialog(parent, IDD, Text(0)), m_model(model)
{
    // Widths are given in dialog units and turned into pixels, so the boxes follow the size of the
    // form's font; -1 leaves the height to the control.
    const wxSize numberSize(ConvertDialogToPixels(wxSize(36, -1)).x, -1);
    const wxSize textSize(ConvertDialogToPixels(wxSize(70, -1)).x, -1);
    // Limited to the length of the control arrays, whatever EventCount holds; with 0 all the event
    // boxes are hidden.
    const int events = std::clamp(EventCount, 0, kMaxEvents);
    const bool eventBibs = m_model.EventBibsShown();

    // The member list gives the name box its names.
    ReadMemberFiles();
    std::vector<std::string> names;
    for (const auto& person : PersonList)
        names.push_back(person->Name);

    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* upper = new wxBoxSizer(wxHORIZONTAL);
    auto* fields = new wxFlexGridSizer(2, wxSize(8, 5));
    auto label = [&](int id, const wxString& text) {
        auto* l = new wxStaticText(this, id, text);
        fields->Add(l, wxSizerFlags().CentreVertical());
        return l;
    };

    label(wxID_ANY, Text(TextName));
    m_name = new wxComboBox(this, IDC_NAME, wxString(), wxDefaultPosition,
                            wxSize(ConvertDialogToPixels(wxSize(150, -1)).x, -1), ToWxArray(names), wxCB_DROPDOWN);
    fields->Add(m_name, wxSizerFlags().Expand());

    label(wxID_ANY, Text(TextId));
    auto* idRow = new wxBoxSizer(wxHORIZONTAL);
    m_id = new wxTextCtrl(this, IDC_ID, wxString(), wxDefaultPosition, textSize);
    auto* fisLabel = new wxStaticText(this, IDC_FIS_LABEL, Text(IDC_FIS_LABEL));
    m_fis = new wxTextCtrl(this, IDC_FIS, wxString(), wxDefaultPosition, textSize);
    idRow->Add(m_id);
    idRow->Add(fisLabel, wxSizerFlags().CentreVertical().Border(wxLEFT | wxRIGHT, 8));
    idRow->Add(m_fis);
    fields->Add(idRow);

    label(wxID_ANY, Text(TextSex));
    const wxString sexes[] = {"M", "F", "?"};
    m_sex = new wxComboBox(this, IDC_SEX, wxString(), wxDefaultPosition,
                           wxSize(ConvertDialogToPixels(wxSize(36, -1)).x, -1), 3, sexes, wxCB_DROPDOWN);
    fields->Add(m_sex);

    label(wxID_ANY, Text(TextYear));
    auto* yearRow = new wxBoxSizer(wxHORIZONTAL);
    m_year = new wxTextCtrl(this, IDC_YEAR, wxString(), wxDefaultPosition, numberSize);
    // The number validators filter what is typed. No variable is bound to them, so ReadFields and
    // ShowFields have to move the values.
    m_year->SetValidator(wxIntegerValidator<int>());
    auto* monthLabel = new wxStaticText(this, IDC_MONTH_LABEL, Text(IDC_MONTH_LABEL));
    m_month = new wxTextCtrl(this, IDC_MONTH, wxString(), wxDefaultPosition, numberSize);
    m_month->SetValidator(wxIntegerValidator<int>());
    yearRow->Add(m_year);
    yearRow->Add(monthLabel, wxSizerFlags().CentreVertical().Border(wxLEFT | wxRIGHT, 8));
    yearRow->Add(m_month);
    fields->Add(yearRow);

    label(wxID_ANY, Text(TextLocation));
    m_location = new wxComboBox(this, IDC_LOCATION, wxString(), wxDefaultPosition,
                                wxSize(ConvertDialogToPixels(wxSize(100, -1)).x, -1), ToWxArray(KnownLocations),
                                wxCB_DROPDOWN);
    fields->Add(m_location);
    // The member list's names are offered as a name is typed; a form
    // opened without a name shows them all under the box.
    OfferAsTyped(m_name, ToWxArray(names));
    m_nameList = std::make_unique<CListBelow>(*m_name, *m_name, ToWxArray(names), [this](bool byEnter) {
        // Enter takes the name and goes on, as Enter in a field does.
        if (byEnter)
            MoveToNextField();
    });
    OfferAsTyped(m_location, ToWxArray(KnownLocations));
    for (wxComboBox* box : {m_name, m_sex, m_location})
        OneTabStop(box);

    auto* nationLabel = label(IDC_NATION_LABEL, Text(IDC_NATION_LABEL));
    m_nation = new wxTextCtrl(this, IDC_NATION, wxString(), wxDefaultPosition, numberSize);
    m_nation->SetMaxLength(3);
    fields->Add(m_nation);

    auto* bibLabel = label(IDC_BIB_LABEL, Text(IDC_BIB_LABEL));
    m_bib = new wxTextCtrl(this, IDC_BIB, wxString(), wxDefaultPosition, numberSize);
    m_bib->SetValidator(wxIntegerValidator<int>(nullptr, 0, 9999));
    fields->Add(m_bib);
    upper->Add(fields);

    auto* similar = new wxBoxSizer(wxVERTICAL);
    similar->Add(new wxStaticText(this, wxID_ANY, Text(TextSimilar)));
    m_similar = new wxListBox(this, IDC_SIMILAR, wxDefaultPosition, ConvertDialogToPixels(wxSize(90, 60)));
    similar->Add(m_similar, wxSizerFlags(1).Expand());
    upper->Add(similar, wxSizerFlags().Expand().Border(wxLEFT, 12));
    top->Add(upper, wxSizerFlags().Border(wxALL, 10));

    // Events 1 to 10 in the left column, 11 to 15 in a right column of the
    // same "Registered in" box (set apart by a line), each with its own bib
    // when bibs differ by event. A box of their own made the eleventh event
    // look as if it belonged to something else.
    auto* eventsBox = new wxStaticBoxSizer(wxHORIZONTAL, this, Text(TextEvents));
    wxWindow* box = eventsBox->GetStaticBox();
    auto* leftGrid = new wxFlexGridSizer(2, wxSize(10, 3));
    auto* rightGrid = new wxFlexGridSizer(2, wxSize(10, 3));
    auto* bibsLeft = new wxStaticText(box, IDC_BIBS_LEFT, Text(IDC_BIBS_LEFT));
    auto* bibsRight = new wxStaticText(box, IDC_BIBS_RIGHT, Text(IDC_BIBS_RIGHT));
    // The empty item fills the first cell of the two-column grid, which puts the bib heading over
    // the bib boxes and not over the check boxes.
    leftGrid->AddSpacer(0);
    leftGrid->Add(bibsLeft);
    rightGrid->AddSpacer(0);
    rightGrid->Add(bibsRight);
    for (int e = 0; e < kMaxEvents; ++e) {
        auto* grid = e < kLeftRows ? leftGrid : rightGrid;
        auto* check = new wxCheckBox(box, IDC_FIRST_EVENT + e, LabelOf(MeetEvents[size_t(e)].Title));
        auto* bib = new wxTextCtrl(box, EventBibIds[e], wxString(), wxDefaultPosition, numberSize);
        bib->SetValidator(wxIntegerValidator<int>(nullptr, 0, 9999));
        grid->Add(check, wxSizerFlags().CentreVertical());
        grid->Add(bib);
        m_events[size_t(e)] = check;
        m_eventBibs[size_t(e)] = bib;
        if (e >= events)
            check->Hide();
        // With 12 events, for example, indexes 12 to 14 lose both controls; without event bibs the
        // first 12 keep just their check boxes.
        if (e >= events || !eventBibs)
            bib->Hide();
        // The id is copied into the handler, as e has moved on by the time the focus leaves the
        // box.
        bib->Bind(wxEVT_KILL_FOCUS, [this, id = EventBibIds[e]](wxFocusEvent& ev) { OnKillFocus(ev, id); });
    }
    auto* divider = new wxStaticLine(box, IDC_RIGHT_GROUP, wxDefaultPosition, wxDefaultSize, wxLI_VERTICAL);
    eventsBox->Add(leftGrid, wxSizerFlags().Border(wxALL, 4));
    eventsBox->Add(divider, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT, 6));
    eventsBox->Add(rightGrid, wxSizerFlags().Border(wxALL, 4));
    top->Add(eventsBox, wxSizerFlags().Border(wxLEFT | wxRIGHT, 10));
    if (!eventBibs) {
        bibsLeft->Hide();
        bibsRight->Hide();
    }
    // With 10 events or fewer the right column holds nothing visible, so the dividing line and the
    // grid go as well.
    if (events <= kLeftRows) {
        eventsBox->Hide(divider);
        eventsBox->Hide(rightGrid);
        bibsRight->Hide();
    }

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* advanced = new wxButton(this, IDC_ADVANCED, Text(IDC_ADVANCED));
    auto* fill = new wxButton(this, IDC_FILL, Text(IDC_FILL));
    auto* ok = new wxButton(this, wxID_OK, Text(1));
    auto* cancel = new wxButton(this, wxID_CANCEL, Text(2));
    // Kept hidden: Enter in a field moves on to the next one.
    auto* next = new wxButton(this, IDC_NEXT, Text(IDC_NEXT));
    next->Hide();
    buttons->Add(advanced, wxSizerFlags().Border(wxRIGHT, 8));
    buttons->Add(fill);
    buttons->AddStretchSpacer();
    buttons->Add(ok, wxSizerFlags().Border(wxRIGHT, 8));
    buttons->Add(cancel);
    buttons->Add(next);
    top->Add(buttons, wxSizerFlags().Expand().Border(wxALL, 10));

    // What shows depends on the meet's rules and bib options.
    if (!CEntrantModel::FisShown()) {
        fisLabel->Hide();
        m_fis->Hide();
    }
    if (!CEntrantModel::NationShown()) {
        nationLabel->Hide();
        m_nation->Hide();
    }
    if (!CEntrantModel::MonthShown()) {
        monthLabel->Hide();
        m_month->Hide();
    }
    if (eventBibs) {
        bibLabel->Hide();
        m_bib->Hide();
    }
    if (m_model.BibLocked)
        m_bib->Disable();
    // Hidden before the sizer is fitted, so the form opens without room for the list;
    // ShowSimilarNames brings it in when there are names.
    m_similar->GetContainingSizer()->Show(false);

    SetSizerAndFit(top);
    CentreOnParent();

    // These fields are checked when the focus leaves them, as are the event bibs bound above. FIS
    // number, month and nation have no handler of their own and are just read along with the rest.
    for (auto [control, id] : {std::pair<wxWindow*, int>{m_name, IDC_NAME}, {m_id, IDC_ID}, {m_sex, IDC_SEX},
                               {m_year, IDC_YEAR}, {m_location, IDC_LOCATION}, {m_bib, IDC_BIB}})
        control->Bind(wxEVT_KILL_FOCUS, [this, id](wxFocusEvent& ev) { OnKillFocus(ev, id); });
    Bind(wxEVT_CHAR_HOOK, &CNameDlg::OnCharHook, this);
    next->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { MoveToNextField(); });
    advanced->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { RunAdvanced(); });
    fill->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { FillFromDatabase(); });
    cancel->Bind(wxEVT_BUTTON, [this](wxCommandEvent& ev) {
        // Checks are turned off and a waiting one is dropped, so no message box appears while the
        // form closes. Skip then lets wx end the dialog as cancelled.
        m_checkOnLeave = false;
        m_pendingField = 0;
        ev.Skip();
    });
    // The focus is chosen at the init event, when the dialog is about to show. Skip keeps wx's own
    // handler running, which calls TransferDataToWindow.
    Bind(wxEVT_INIT_DIALOG, [this](wxInitDialogEvent& ev) {
        ev.Skip();
        FocusAtOpening();
    });

    TransferDataToWindow();
}

// Knows the fields that are checked on leaving. Any other id gives null, which FocusControl
// answers by taking the name box.
wxWindow* CNameDlg::ControlOf(int id) const
{
    switch (id) {
    case IDC_NAME: return m_name;
    case IDC_ID: return m_id;
    case IDC_SEX: return m_sex;
    case IDC_YEAR: return m_year;
    case IDC_LOCATION: return m_location;
    case IDC_BIB: return m_bib;
    default: break;
    }
    for (int e = 0; e < kMaxEvents; ++e)
        if (EventBibIds[e] == id)
            return m_eventBibs[size_t(e)];
    return nullptr;
}

void CNameDlg::ReadFields()
{
    EntrantFormValues& v = m_model.Values;
    v.Name = FromWx(m_name->GetValue());
    // A longer name is cut to kFormNameMax bytes here, before any check of the model sees it.
    if (v.Name.size() > kFormNameMax)
        v.Name.resize(kFormNameMax);
    v.IdNumber = FromWx(m_id->GetValue());
    v.FisNumber = FromWx(m_fis->GetValue());
    v.Sex = FromWx(m_sex->GetValue());
    v.BirthYear = LeadingNumber(FromWx(m_year->GetValue()));
    v.BirthMonth = LeadingNumber(FromWx(m_month->GetValue()));
    v.Location = FromWx(m_location->GetValue());
    v.Nation = FromWx(m_nation->GetValue());
    // The bib box is disabled when the bib is locked; the model then keeps the number it already
    // has.
    if (!m_model.BibLocked)
        v.Bib = LeadingNumber(FromWx(m_bib->GetValue()));
    for (int e = 0; e < kMaxEvents; ++e) {
        // Hidden boxes are read too. They still hold what ShowFields last put in them, so an event
        // or bib that does not show is not reset.
        v.Registered[size_t(e)] = m_events[size_t(e)]->GetValue();
        v.EventBibs[size_t(e)] = LeadingNumber(FromWx(m_eventBibs[size_t(e)]->GetValue()));
    }
}

// ChangeValue sets a text without sending a text event, so refilling the form is not taken for
// typing.
void CNameDlg::ShowFields()
{
    const EntrantFormValues& v = m_model.Values;
    m_name->ChangeValue(ToWx(v.Name));
    m_id->ChangeValue(ToWx(v.IdNumber));
    m_fis->ChangeValue(ToWx(v.FisNumber));
    m_sex->ChangeValue(ToWx(v.Sex));
    m_year->ChangeValue(wxString::Format("%d", v.BirthYear));
    m_month->ChangeValue(wxString::Format("%d", v.BirthMonth));
    m_location->ChangeValue(ToWx(v.Location));
    m_nation->ChangeValue(ToWx(v.Nation));
    m_bib->ChangeValue(wxString::Format("%d", v.Bib));
    for (int e = 0; e < kMaxEvents; ++e) {
        m_events[size_t(e)]->SetValue(v.Registered[size_t(e)]);
        m_eventBibs[size_t(e)]->ChangeValue(wxString::Format("%d", v.EventBibs[size_t(e)]));
    }
}

void CNameDlg::ShowSimilarNames()
{
    m_similar->Clear();
    for (const std::string& name : m_model.SimilarNames())
        m_similar->Append(ToWx(name));
    const bool show = !m_model.SimilarNames().empty();
    // The form is laid out and fitted again when the list appears or disappears, not when just its
    // names change, so it does not resize needlessly.
    if (m_similar->GetContainingSizer()->AreAnyItemsShown() != show) {
        m_similar->GetContainingSizer()->Show(show);
        Layout();
        Fit();
    }
}

bool CNameDlg::TransferDataToWindow()
{
    ShowFields();
    return true;
}

// A null, hidden or disabled control gives way to the name box, as with a locked bib or an event
// beyond the meet's count. With selectAll, text boxes and combo boxes get their text selected, so
// the next key typed replaces it.
void CNameDlg::FocusControl(wxWindow* control, bool selectAll)
{
    if (!control || !control->IsShown() || !control->IsEnabled())
        control = m_name;
    control->SetFocus();
    if (!selectAll)
        return;
    if (auto* text = dynamic_cast<wxTextEntry*>(control))
        text->SelectAll();
}

void CNameDlg::FocusAtOpening()
{
    int focus = m_model.FocusField;
    if (focus < 0 || focus > 20)
        focus = FocusName;
    // 9 is both "Cost & Alt first" and event 6: once Cost & Alt has run,
    // the form starts at the name; otherwise event 6's box gets the focus.
    if (focus == 9 && m_costRun)
        focus = FocusName;
    // The event's check box gets the focus; it has no text to select.
    if (focus >= FocusFirstEvent && focus < FocusFirstEvent + kMaxEvents)
        FocusControl(m_events[size_t(focus - FocusFirstEvent)], false);
    else if (focus == FocusMemberNo)
        FocusControl(m_id, true);
    else if (focus == FocusLocation)
        FocusControl(m_location, true);
    else if (focus == FocusBib)
        FocusControl(m_bib, true);
    else
        FocusControl(m_name, true);
    // An empty name opens the name list, once the form shows where the
    // list goes.
    if (m_name->GetValue().empty())
        CallAfter([this] {
            // Asked again when the deferred call runs, since by then the form may be hidden, the
            // focus elsewhere or a name typed. An empty name therefore does not open the list when
            // the form started at another field.
            if (IsShown() && FindFocus() == m_name && m_name->GetValue().empty())
                m_nameList->Show();
        });
}

// True means the field was accepted or checks are off; false means it was refused and the focus
// was sent back. The pending mark is cleared first, so a deferred call still waiting for the same
// field finds 0 and does not check it twice.
bool CNameDlg::LeaveField(int id)
{
    m_pendingField = 0;
    if (!m_checkOnLeave)
        return true;
    // All fields are read, not just the one left, because ShowFields below rewrites all of them
    // and would otherwise wipe out text typed elsewhere.
    ReadFields();
    bool ok = true;
    wxWindow* back = ControlOf(id);
    switch (id) {
    case IDC_NAME:
        ok = m_model.LeaveName();
        // The name is written back in its normal form, refused or not.
        m_name->ChangeValue(ToWx(m_model.Values.Name));
        if (ok)
            ShowSimilarNames();
        break;
    case IDC_ID:
        ok = m_model.LeaveMemberNo();
        break;
    case IDC_YEAR:
        ok = m_model.LeaveBirthYear();
        break;
    case IDC_SEX:
        // The model gets the bib text as well, because a sex can be refused over its bib. In that
        // case the bib box is the one to correct, unless it is hidden because bibs go by event;
        // then the focus returns to the sex.
        switch (m_model.LeaveSex(FromWx(m_bib->GetValue()))) {
        case CEntrantModel::SexVerdict::Ok: break;
        case CEntrantModel::SexVerdict::BadSex: ok = false; break;
        case CEntrantModel::SexVerdict::BibTaken:
            ok = false;
            back = m_bib->IsShown() ? static_cast<wxWindow*>(m_bib) : m_sex;
            break;
        }
        break;
    case IDC_BIB:
        ok = m_model.LeaveBib(FromWx(m_bib->GetValue()));
        break;
    case IDC_LOCATION:
        // Gives no verdict, so leaving the location is never refused.
        m_model.LeaveLocation();
        break;
    default:
        // The position of the id in the table is the event's index: 1778 stands at index 7, so the
        // model is asked about event index 7 with that box's text.
        for (int e = 0; e < kMaxEvents; ++e)
            if (EventBibIds[e] == id)
                ok = m_model.LeaveEventBib(e, FromWx(m_eventBibs[size_t(e)]->GetValue()));
        break;
    }
    if (ok) {
        // Shows whatever the check changed in the model's values.
        ShowFields();
        return true;
    }
    // The refused text stays, for the operator to correct.
    m_refocusTarget = back && back->IsShown() && back->IsEnabled() ? back : m_name;
    // m_refocusTarget has to be set before this call, because the focus change started here leads
    // to OnKillFocus, which compares against it. The choice above repeats FocusControl's own
    // fallback to the name box, so both mean the same control.
    FocusControl(back, true);
    return false;
}

void CNameDlg::OnKillFocus(wxFocusEvent& event, int id)
{
    // Passed on in every case, as the native control needs to see its own loss of focus.
    event.Skip();
    if (!m_checkOnLeave)
        return;
    // No check when the focus went to Cancel; otherwise the check runs once
    // the focus has settled, so that its message boxes do not fight it.
    wxWindow* to = event.GetWindow();
    if (to && to->GetId() == wxID_CANCEL)
        return;
    // The focus going back to a refused field is no leaving of this one:
    // checking it now would answer one message box with another.
    if (to && to == m_refocusTarget) {
        // The mark serves for one focus change; the next move to that field counts as an ordinary
        // leaving again.
        m_refocusTarget = nullptr;
        return;
    }
    // One mark for the whole form, so the latest field left replaces an earlier one. It stays set
    // until LeaveField runs, which is how OK finds a check still waiting.
    m_pendingField = id;
    CallAfter([this, id] {
        // If year and then bib were left before this ran, the mark holds the bib's id and the call
        // for the year does nothing. IsModal stops a check after the form has ended.
        if (m_pendingField == id && IsModal())
            LeaveField(id);
    });
}

// Moves as Tab does, so the field left goes through OnKillFocus and its check. Without a focused
// control nothing happens.
void CNameDlg::MoveToNextField()
{
    if (wxWindow* focus = FindFocus())
        focus->Navigate(wxNavigationKeyEvent::IsForward);
}

// The name list is asked first, so a key it takes does not also move the focus. Keys that nothing
// here uses are skipped on to the focused control.
void CNameDlg::OnCharHook(wxKeyEvent& event)
{
    if (m_nameList->HandleKey(event))
        return;
    const int key = event.GetKeyCode();
    // Tab from a box whose names are offered as typed: with the names shown
    // the desktop only closed them, and the focus stayed in the box.
    if (key == WXK_TAB && !event.ControlDown() && !event.AltDown()) {
        wxWindow* focus = FindFocus();
        if (focus && (focus == m_name || focus == m_location)) {
            focus->Navigate(event.ShiftDown() ? wxNavigationKeyEvent::IsBackward : wxNavigationKeyEvent::IsForward);
            return;
        }
    }
    if ((key == WXK_RETURN || key == WXK_NUMPAD_ENTER) && !event.HasAnyModifiers()) {
        wxWindow* focus = FindFocus();
        // Enter on a button keeps its usual effect. In other controls, check boxes included, it
        // goes to the next field and so does not press OK.
        if (focus && !dynamic_cast<wxButton*>(focus)) {
            MoveToNextField();
            return;
        }
    }
    event.Skip();
}

// The result of the cost dialog is not looked at: accepted or cancelled, it counts as run, and the
// focus goes to OK.
void CNameDlg::RunAdvanced()
{
    CCostDlg cost(this, m_model.Cost);
    cost.ShowModal();
    m_costRun = true;
    if (wxWindow* ok = FindWindow(wxID_OK))
        ok->SetFocus();
}

void CNameDlg::FillFromDatabase()
{
    // Read first, so the search starts from the name as it stands in the box now.
    ReadFields();
    CAutoreg pick(this);
    pick.PickMode = true;
    pick.PickName = m_model.Values.Name;
    const int own = m_model.OwnIndex();
    // A negative index means no entry of the table, and null is passed. The pointer is borrowed;
    // EntrantTable keeps the ownership.
    pick.EditedEntrant = own >= 0 ? EntrantTable[size_t(own)].get() : nullptr;
    if (pick.ShowModal() != wxID_OK || !pick.PickedPerson)
        return;
    TakePerson(*pick.PickedPerson);
}

// The fields are read first, since ShowFields rewrites them all and would lose what was typed but
// not yet read. False means the model did not take the person, and the controls stay as they are.
bool CNameDlg::TakePerson(const CDrovnaPerson& person)
{
    ReadFields();
    if (!m_model.TakePerson(person))
        return false;
    const wxString location = ToWx(m_model.Values.Location);
    // The search minds upper and lower case, so a location that differs just in case is added to
    // the box as an item of its own.
    if (!location.empty() && m_location->FindString(location, true) == wxNOT_FOUND)
        m_location->Append(location);
    ShowFields();
    m_name->SetFocus();
    return true;
}

// wx calls this when OK is pressed and closes the form if it returns true; false keeps it open.
bool CNameDlg::TransferDataFromWindow()
{
    // A field left by pressing OK is checked before the form is taken.
    if (m_pendingField && !LeaveField(m_pendingField))
        return false;
    // Needed even after a check has just run, because nothing may have been pending and fields
    // without a check of their own may have changed.
    ReadFields();
    if (!m_model.CheckOk()) {
        FocusControl(m_name, true);
        return false;
    }
    // The form closes from here on, and the focus changes of closing must not start new checks.
    m_checkOnLeave = false;
    return true;
}

// Returns 1 when the form ended with OK and the model applied its values, otherwise 0. On cancel
// ApplyToEntrant is not called, so undoCopy is left untouched.
int EditEntrant(int entrantIndex, int focus, Entrant& undoCopy, bool bibLocked, wxWindow* parent)
{
    CEntrantModel model(entrantIndex);
    // Both settings must be made before the form is constructed, as its constructor reads
    // BibLocked to disable the bib box. The model is declared first so that it outlives the form
    // using it.
    model.FocusField = focus;
    model.BibLocked = bibLocked;
    CNameDlg form(parent, model);
    if (form.ShowModal() != wxID_OK)
        return 0;
    return model.ApplyToEntrant(undoCopy) ? 1 : 0;
}
