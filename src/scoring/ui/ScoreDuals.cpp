/*
 * Shows one dual entry as a dialog and keeps its controls in step with a CDualEntryModel, which
 * holds the entry's values and decides texts, visibility and focus. The constructor builds the
 * controls, records them by id and opens the model. After that most events take the same path:
 * Push copies the controls into the model, a model method reacts, and Pull copies the result back.
 * Push has to come first, because Pull overwrites whatever was typed but not yet handed over.
 * Point checks are put off until the focus has settled, with m_pendingField and m_inCheck keeping
 * them from running twice or inside one another.
 */
#include "scoring/ui/ScoreDuals.h"

#include "platform/ui/ShownText.h"
#include "platform/ui/TextWx.h"
#include "resources/UiTexts.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

namespace {

// Besides control ids this takes the small numbers used below: 0 for the window title, 1 for OK's
// caption and 2 for Cancel's.
wxString Text(int control) { return ToWx(UiText(IDD_SCORE_DUALS, control)); }

enum { TextSum = 9001, TextTotals = 9002 };

} // namespace

CScoreDuals::CScoreDuals(wxWindow* parent, CDualEntryModel& model)
    : wxDialog(parent, IDD_SCORE_DUALS, Text(0)), m_model(model)
{
    const auto border = [] { return wxSizerFlags().Border(wxALL, 3); };
    const auto du = [this](int width) { return wxSize(ConvertDialogToPixels(wxSize(width, -1)).x, -1); };
    // Registers the label in m_shownTextIds, so it starts empty and Pull fills it from the model.
    const auto label = [&](int id, int widthDu = 0) {
        auto* l = new wxStaticText(this, id, wxString(), wxDefaultPosition, widthDu ? du(widthDu) : wxDefaultSize);
        m_controls[id] = l;
        m_shownTextIds.push_back(id);
        return l;
    };
    // The readOnly choice also decides the direction of the data: an editable field goes into
    // m_editIds and is both pushed and pulled, a read-only one is only pulled.
    const auto field = [&](int id, int widthDu, bool readOnly) {
        wxTextCtrl* edit = readOnly ? new CShownText(this, id, du(widthDu), wxTE_RIGHT)
                                    : new wxTextCtrl(this, id, wxString(), wxDefaultPosition, du(widthDu), wxTE_RIGHT);
        m_controls[id] = edit;
        if (readOnly)
            m_shownTextIds.push_back(id);
        else
            m_editIds.push_back(id);
        return edit;
    };
    auto* top = new wxBoxSizer(wxVERTICAL);

    // Who runs: bib, name and pair label of each skier, side by side.
    auto* grid = new wxFlexGridSizer(4, wxSize(8, 2));
    const int whoIds[3][2] = {{IDC_SD_BIB1, IDC_SD_BIB2}, {IDC_SD_NAME1, IDC_SD_NAME2}, {IDC_SD_PAIR1, IDC_SD_PAIR2}};
    for (const auto& row : whoIds) {
        // The spacers fill the judge and sum columns, so each skier's details stand above that
        // skier's points in the four-column grid.
        grid->AddSpacer(0);
        grid->Add(label(row[0], 70));
        grid->Add(label(row[1], 70));
        grid->AddSpacer(0);
    }

    // One row per judge: skier 1's points, skier 2's points, their sum. The
    // points take digits only; "-1" (no score) is shown but never typed.
    for (int j = 0; j < kMaxJudges; ++j) {
        auto* judge = new wxStaticText(this, DualJudgeLabels[j], Text(DualJudgeLabels[j]));
        m_controls[DualJudgeLabels[j]] = judge;
        grid->Add(judge, wxSizerFlags().CentreVertical());
        for (int k = 0; k < 2; ++k) {
            wxTextCtrl* points = field(DualPointEdits[k][j], 40, false);
            points->SetValidator(wxTextValidator(wxFILTER_DIGITS));
            grid->Add(points);
        }
        wxTextCtrl* sum = field(DualPairSums[j], 30, true);
        // A disabled field cannot take the focus, so Tab passes over the pair sums.
        sum->Disable();
        grid->Add(sum);
    }
    grid->Add(new wxStaticText(this, wxID_ANY, Text(TextTotals)), wxSizerFlags().CentreVertical());
    grid->Add(field(IDC_SD_TOTAL1, 40, true));
    grid->Add(field(IDC_SD_TOTAL2, 40, true));
    grid->Add(field(IDC_SD_SUM, 30, true));
    top->Add(grid, wxSizerFlags().Border(wxALL, 8));

    // Each skier's status and DSQ reason.
    auto* statuses = new wxBoxSizer(wxHORIZONTAL);
    const int captionIds[2] = {IDC_SD_DSQ_CAPTION1, IDC_SD_DSQ_CAPTION2};
    const int reasonIds[2] = {IDC_SD_DSQ_REASON1, IDC_SD_DSQ_REASON2};
    for (int k = 0; k < 2; ++k) {
        auto* column = new wxBoxSizer(wxVERTICAL);
        for (int i = 0; i < 5; ++i) {
            const int id = DualStatusButtons[k][i];
            // wxRB_GROUP on the first button starts a new group, so choosing a status for one
            // skier leaves the other skier's choice alone.
            auto* radio = new wxRadioButton(this, id, Text(id), wxDefaultPosition, wxDefaultSize,
                                            i == 0 ? wxRB_GROUP : 0);
            m_status[size_t(k)][size_t(i)] = radio;
            m_controls[id] = radio;
            column->Add(radio, wxSizerFlags().Border(wxALL, 2));
            radio->Bind(wxEVT_RADIOBUTTON, [this, k, i](wxCommandEvent&) {
                // Push has already stored the new index by the time StatusClicked runs.
                Push();
                m_model.StatusClicked(k, i);
                Pull();
            });
        }
        column->Add(label(captionIds[k], 70), border());
        column->Add(field(reasonIds[k], 70, false), border());
        statuses->Add(column, wxSizerFlags().Border(wxLEFT | wxRIGHT, 8));
    }
    top->Add(statuses);

    // Courses: the blue buttons and the red buttons are two groups; one
    // choice puts the other skier on the other course.
    auto* courses = new wxFlexGridSizer(2, wxSize(12, 2));
    const int courseIds[4] = {IDC_SD_BLUE1, IDC_SD_BLUE2, IDC_SD_RED1, IDC_SD_RED2};
    for (int c = 0; c < 4; ++c) {
        auto* radio = new wxRadioButton(this, courseIds[c], Text(courseIds[c]), wxDefaultPosition,
                                        wxDefaultSize, c % 2 == 0 ? wxRB_GROUP : 0);
        m_course[size_t(c)] = radio;
        m_controls[courseIds[c]] = radio;
        courses->Add(radio);
        // Even c is skier 0 and odd c skier 1, while the first two are blue. For c = 3 this gives
        // skier 1 and blue 0, the second skier on red.
        const int skier = c % 2;
        const int blue = c < 2 ? 1 : 0;
        radio->Bind(wxEVT_RADIOBUTTON, [this, skier, blue](wxCommandEvent&) {
            Push();
            m_model.CourseClicked(skier, blue);
            Pull();
        });
    }
    top->Add(courses, wxSizerFlags().Border(wxALL, 8));

    m_fillIn = new wxCheckBox(this, IDC_SD_FILL_IN, Text(IDC_SD_FILL_IN));
    m_controls[IDC_SD_FILL_IN] = m_fillIn;
    m_fillIn->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { Push(); });
    top->Add(m_fillIn, wxSizerFlags().Border(wxLEFT | wxRIGHT, 8));

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* clear = new wxButton(this, IDC_SD_CLEAR, Text(IDC_SD_CLEAR));
    auto* ok = new wxButton(this, wxID_OK, Text(1));
    auto* cancel = new wxButton(this, wxID_CANCEL, Text(2));
    auto* next = new wxButton(this, IDC_SD_NEXT, Text(IDC_SD_NEXT));
    // OK and Cancel are left out of m_controls, so Pull never asks the model whether to show them.
    m_controls[IDC_SD_CLEAR] = clear;
    m_controls[IDC_SD_NEXT] = next;
    next->Hide();
    buttons->Add(clear);
    buttons->AddStretchSpacer();
    buttons->Add(ok, wxSizerFlags().Border(wxRIGHT, 8));
    buttons->Add(cancel);
    buttons->Add(next);
    top->Add(buttons, wxSizerFlags().Expand().Border(wxALL, 8));

    for (int k = 0; k < 2; ++k)
        for (int j = 0; j < kMaxJudges; ++j) {
            const int id = DualPointEdits[k][j];
            // Only the points are checked on leaving; a DSQ reason reaches the model with the next
            // Push.
            m_controls[id]->Bind(wxEVT_KILL_FOCUS, [this, id](wxFocusEvent& ev) { OnKillFocus(ev, id); });
        }
    Bind(wxEVT_CHAR_HOOK, &CScoreDuals::OnCharHook, this);
    next->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { MoveToNextField(); });
    clear->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        Push();
        m_model.ClearClicked();
        Pull();
    });
    // OnOk does not skip the event, so wxDialog's own OK handling, which would run the digit
    // validators and refuse a shown "-1", is not reached.
    ok->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOk(); });
    Bind(wxEVT_INIT_DIALOG, [this](wxInitDialogEvent&) { CallAfter([this] { FocusBack(); }); });

    // The order matters: the model must be initialised before Pull reads it, and the texts and
    // hidden controls must be in place before the sizer measures the window.
    m_model.InitDialog();
    Pull();
    SetSizerAndFit(top);
    CentreOnParent();
}

// Gives null for an id that was never registered; FocusBack relies on this when the model names no
// known control.
wxWindow* CScoreDuals::Control(int id) const
{
    auto it = m_controls.find(id);
    return it == m_controls.end() ? nullptr : it->second;
}

// The cast holds because m_editIds contains only ids of text controls made by field(). The course
// is not read here, since CourseClicked reports it at the click.
void CScoreDuals::Push()
{
    for (int id : m_editIds)
        m_model.SetText(id, FromWx(static_cast<wxTextCtrl*>(m_controls[id])->GetValue()));
    for (int k = 0; k < 2; ++k)
        for (int i = 0; i < 5; ++i)
            if (m_status[size_t(k)][size_t(i)]->GetValue())
                m_model.SetStatusIndex(k, i);
    m_model.SetFillIn(m_fillIn->GetValue());
}

void CScoreDuals::Pull()
{
    const auto setText = [](wxWindow* w, const std::string& text) {
        const wxString value = ToWx(text);
        if (auto* edit = dynamic_cast<wxTextCtrl*>(w)) {
            // Writing only on a difference leaves the caret and selection alone in unchanged
            // fields, and ChangeValue, unlike SetValue, sends no text event.
            if (edit->GetValue() != value)
                edit->ChangeValue(value);
        } else if (w->GetLabel() != value) {
            w->SetLabel(value);
        }
    };
    for (int id : m_editIds)
        setText(m_controls[id], m_model.Text(id));
    for (int id : m_shownTextIds)
        setText(m_controls[id], m_model.Text(id));
    for (int k = 0; k < 2; ++k)
        m_status[size_t(k)][size_t(m_model.StatusIndex(k))]->SetValue(true);
    // With BlueSkier 0 this sets buttons 0 and 3 (blue 1, red 2); with 1 it sets buttons 1 and 2
    // (blue 2, red 1).
    const int blue = m_model.BlueSkier();
    m_course[size_t(blue)]->SetValue(true);         // blue 1 or blue 2
    m_course[size_t(2 + (1 - blue))]->SetValue(true);   // the other on red
    m_fillIn->SetValue(m_model.FillIn());

    bool changed = false;
    for (auto& [id, window] : m_controls) {
        // Next has to stay hidden whatever the model says.
        if (id == IDC_SD_NEXT)
            continue;
        const bool shown = m_model.Shown(id);
        if (window->IsShown() != shown) {
            window->Show(shown);
            changed = true;
        }
    }
    if (changed)
        Layout();
}

// The request is cleared as it is read, so it is acted on once. The text is selected so that
// typing replaces it.
void CScoreDuals::FocusBack()
{
    const int id = m_model.FocusControl();
    m_model.ClearFocusControl();
    wxWindow* w = Control(id);
    if (!w || !w->IsShown())
        return;
    w->SetFocus();
    if (auto* edit = dynamic_cast<wxTextCtrl*>(w))
        edit->SelectAll();
}

// Pull runs while m_inCheck is still set, because hiding or showing controls can move the focus
// and would otherwise start another check. An id that is not a point field only gets the Push and
// Pull.
void CScoreDuals::LeaveField(int id)
{
    if (m_inCheck)
        return;
    m_pendingField = 0;
    m_inCheck = true;
    Push();
    for (int k = 0; k < 2; ++k)
        for (int j = 0; j < kMaxJudges; ++j)
            if (id == DualPointEdits[k][j])
                m_model.PointLostFocus(k, j);
    Pull();
    m_inCheck = false;
    FocusBack();
}

void CScoreDuals::OnKillFocus(wxFocusEvent& event, int id)
{
    // The native control needs the focus event too, so it is always passed on.
    event.Skip();
    if (m_inCheck)
        return;
    // Leaving for Cancel queues no check, as the entry is being given up.
    wxWindow* to = event.GetWindow();
    if (to && to->GetId() == wxID_CANCEL)
        return;
    // The queued call acts only if this id is still pending. If OnOk has checked the field
    // meanwhile, m_pendingField is 0 and the call does nothing.
    m_pendingField = id;
    CallAfter([this, id] {
        if (IsShown() && m_pendingField == id)
            LeaveField(id);
    });
}

void CScoreDuals::MoveToNextField()
{
    if (wxWindow* focus = FindFocus())
        MoveToNextTypedField(*focus);
}

void CScoreDuals::OnCharHook(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    if ((key == WXK_RETURN || key == WXK_NUMPAD_ENTER) && !event.HasAnyModifiers()) {
        wxWindow* focus = FindFocus();
        // On a button Enter keeps its usual meaning. Elsewhere the key is swallowed, so it does
        // not also press a default button.
        if (focus && !dynamic_cast<wxButton*>(focus)) {
            MoveToNextField();
            return;
        }
    }
    event.Skip();
}

void CScoreDuals::OnOk()
{
    // A point left for the OK button is checked (and its partner filled in)
    // first, as it would have been had the focus settled.
    if (m_pendingField)
        LeaveField(m_pendingField);
    Push();
    m_model.OkClicked();
    Pull();
    // EndModal may be called only while the dialog runs modally; otherwise just the return code is
    // recorded.
    if (IsModal())
        EndModal(wxID_OK);
    else
        SetReturnCode(wxID_OK);
}
