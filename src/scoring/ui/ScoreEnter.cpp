#include "scoring/ui/ScoreEnter.h"

#include "platform/Calculator.h"
#include "platform/ui/ShownText.h"
#include "platform/ui/TextWx.h"
#include "resources/UiTexts.h"
#include "scoring/ui/Manual.h"
#include "scoring/ui/ScoreDuals.h"

#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <wx/timer.h>
#include <wx/weakref.h>

#include <algorithm>
#include <memory>
#include <cctype>

namespace {

wxString Text(int control) { return ToWx(UiText(IDD_SCORE_ENTER, control)); }

// Labels whose text the model gives (captions by kind, DD, points, notes,
// judge names and rounded values).
constexpr int kModelLabels[] = {
    IDC_SE_TIME_LABEL, IDC_SE_TIME_NOTE, IDC_SE_JUMPS_NOTE, IDC_SE_TOP_NOTE, IDC_SE_DD,
    IDC_SE_MOG_DD,     IDC_SE_MOG_PTS,   IDC_SE_EXPLAIN1,   IDC_SE_EXPLAIN2,
};

// The window the entry is opened from (the score list). Only a window on
// screen: one that is closing may be deleted while the entry is open, and
// would take its child dialog with it.
wxWindow* ParentForEntry()
{
    const auto usable = [](wxWindow* w) { return w && w->IsShown() && !w->IsBeingDeleted(); };
    if (wxWindow* active = wxGetActiveWindow())
        if (wxWindow* top = wxGetTopLevelParent(active); usable(top))
            return top;
    wxWindow* top = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
    return usable(top) ? top : nullptr;
}

} // namespace

wxTextCtrl* CScoreEnter::AddEdit(wxWindow* parent, int id, int widthDu, bool readOnly)
{
    const int width = ConvertDialogToPixels(wxSize(widthDu, -1)).x;
    wxTextCtrl* edit = readOnly ? new CShownText(parent, id, wxSize(width, -1))
                                : new wxTextCtrl(parent, id, wxString(), wxDefaultPosition, wxSize(width, -1));
    m_controls[id] = edit;
    if (readOnly)
        m_shownTextIds.push_back(id);
    else
        m_editIds.push_back(id);
    return edit;
}

CScoreEnter::CScoreEnter(wxWindow* parent, CScoreEntryModel& model) : CScoreEnter(parent)
{
    Attach(model);
}

CScoreEnter::CScoreEnter(wxWindow* parent)
    : wxDialog(parent, IDD_SCORE_ENTER, Text(0), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER)
{
    // Labels the model fills keep a width of their own, so a text that
    // comes later is not cut to the empty one's size.
    const auto label = [this](wxWindow* parent, int id, const wxString& text = wxString(), int widthDu = 0) {
        auto* l = new wxStaticText(parent, id, text);
        if (widthDu)
            l->SetMinSize(wxSize(ConvertDialogToPixels(wxSize(widthDu, -1)).x, -1));
        if (id != wxID_ANY)
            m_controls[id] = l;
        return l;
    };
    const auto border = [] { return wxSizerFlags().Border(wxALL, 3); };
    auto* top = new wxBoxSizer(wxVERTICAL);

    // Who: bib and name.
    auto* who = new wxBoxSizer(wxHORIZONTAL);
    who->Add(AddEdit(this, IDC_SE_BIB, 70, true), border());
    who->Add(AddEdit(this, IDC_SE_NAME, 160, true), border());
    top->Add(who);

    // The time, code or pair label with its notes.
    auto* timeRow = new wxBoxSizer(wxHORIZONTAL);
    timeRow->Add(label(this, IDC_SE_TIME_LABEL, Text(IDC_SE_TIME_LABEL), 30), border().CentreVertical());
    timeRow->Add(AddEdit(this, IDC_SE_TIME, 70), border());
    auto* manual = new wxButton(this, IDC_SE_MANUAL, Text(IDC_SE_MANUAL));
    m_controls[IDC_SE_MANUAL] = manual;
    timeRow->Add(manual, border());
    timeRow->Add(label(this, IDC_SE_DD, wxString(), 60), wxSizerFlags().CentreVertical().Border(wxLEFT, 12));
    top->Add(timeRow);
    top->Add(label(this, IDC_SE_TIME_NOTE, wxString(), 200), wxSizerFlags().Border(wxLEFT, 6));
    top->Add(label(this, IDC_SE_EXPLAIN1, wxString(), 300), wxSizerFlags().Border(wxLEFT, 6));
    top->Add(label(this, IDC_SE_TOP_NOTE, wxString(), 300), wxSizerFlags().Border(wxLEFT | wxTOP, 6));

    // The judges: the first box (slots 0..4), the second (slots 5, 6 or the
    // two moguls air judges), the status beside them.
    auto* middle = new wxBoxSizer(wxHORIZONTAL);
    auto* box1 = new wxStaticBoxSizer(wxVERTICAL, this, Text(IDC_SE_BOX1_CAPTION));
    m_box1 = box1->GetStaticBox();
    m_box1->SetId(IDC_SE_BOX1);
    auto* grid1 = new wxFlexGridSizer(3, wxSize(6, 2));
    for (int s = 0; s < 5; ++s) {
        grid1->Add(label(m_box1, ScoreEntryJudgeLabels[s], wxString(), 16), wxSizerFlags().CentreVertical());
        grid1->Add(AddEdit(m_box1, ScoreEntryJudgeEdits[s], 60));
        grid1->Add(label(m_box1, ScoreEntryValueLabels[s], wxString(), 24), wxSizerFlags().CentreVertical());
    }
    box1->Add(grid1, wxSizerFlags().Border(wxALL, 4));
    middle->Add(box1, wxSizerFlags().Border(wxALL, 4));

    auto* column2 = new wxBoxSizer(wxVERTICAL);
    auto* box2 = new wxStaticBoxSizer(wxVERTICAL, this, Text(IDC_SE_BOX2_CAPTION));
    m_box2 = box2->GetStaticBox();
    m_box2->SetId(IDC_SE_BOX2);
    auto* grid2 = new wxFlexGridSizer(4, wxSize(6, 2));
    for (int s = 5; s < 7; ++s) {
        grid2->Add(label(m_box2, ScoreEntryJudgeLabels[s], wxString(), 16), wxSizerFlags().CentreVertical());
        grid2->Add(AddEdit(m_box2, ScoreEntryJudgeEdits[s], 60));
        grid2->Add(AddEdit(m_box2, s == 5 ? IDC_SE_AIR1 : IDC_SE_AIR2, 60));
        grid2->Add(label(m_box2, ScoreEntryValueLabels[s], wxString(), 24), wxSizerFlags().CentreVertical());
    }
    box2->Add(grid2, wxSizerFlags().Border(wxALL, 4));
    column2->Add(box2, wxSizerFlags().Expand().Border(wxALL, 4));
    auto* jumpsRow = new wxBoxSizer(wxHORIZONTAL);
    jumpsRow->Add(label(this, IDC_SE_JUMPS_LABEL, Text(IDC_SE_JUMPS_LABEL)), border().CentreVertical());
    jumpsRow->Add(AddEdit(this, IDC_SE_JUMPS, 80), border());
    column2->Add(jumpsRow);
    column2->Add(label(this, IDC_SE_JUMPS_NOTE, wxString(), 120), wxSizerFlags().Border(wxLEFT, 6));
    column2->Add(label(this, IDC_SE_MOG_DD, wxString(), 120), wxSizerFlags().Border(wxLEFT, 6));
    column2->Add(label(this, IDC_SE_MOG_PTS, wxString(), 120), wxSizerFlags().Border(wxLEFT, 6));
    column2->Add(label(this, IDC_SE_EXPLAIN2, wxString(), 150), wxSizerFlags().Border(wxLEFT, 6));
    middle->Add(column2);

    auto* column3 = new wxBoxSizer(wxVERTICAL);
    auto* statusBox = new wxStaticBoxSizer(wxVERTICAL, this, Text(IDC_SE_STATUS_BOX));
    for (int i = 0; i < 5; ++i) {
        const int id = ScoreEntryStatusButtons[i];
        m_status[size_t(i)] = new wxRadioButton(statusBox->GetStaticBox(), id, Text(id), wxDefaultPosition,
                                                wxDefaultSize, i == 0 ? wxRB_GROUP : 0);
        m_controls[id] = m_status[size_t(i)];
        statusBox->Add(m_status[size_t(i)], wxSizerFlags().Border(wxALL, 2));
        m_status[size_t(i)]->Bind(wxEVT_RADIOBUTTON, [this, i](wxCommandEvent&) {
            Push();
            m_model->StatusClicked(i);
            Pull();
        });
    }
    // A box's caption does not widen its box: make room for the longest
    // (the French one is).
    statusBox->SetMinSize(wxSize(GetTextExtent(Text(IDC_SE_STATUS_BOX)).x + 30, -1));
    column3->Add(statusBox, wxSizerFlags().Expand().Border(wxALL, 4));
    column3->Add(AddEdit(this, IDC_SE_DSQ_CAPTION, 90, true), border());
    column3->Add(AddEdit(this, IDC_SE_DSQ_REASON, 90), border());

    auto* courseRow = new wxBoxSizer(wxHORIZONTAL);
    courseRow->Add(label(this, IDC_SE_COURSE_LABEL, Text(IDC_SE_COURSE_LABEL)), border().CentreVertical());
    m_red = new wxRadioButton(this, IDC_SE_RED, Text(IDC_SE_RED), wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    m_blue = new wxRadioButton(this, IDC_SE_BLUE, Text(IDC_SE_BLUE));
    m_controls[IDC_SE_RED] = m_red;
    m_controls[IDC_SE_BLUE] = m_blue;
    courseRow->Add(m_red, border().CentreVertical());
    courseRow->Add(m_blue, border().CentreVertical());
    column3->Add(courseRow);
    for (wxRadioButton* course : {m_red, m_blue})
        course->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { Push(); });

    auto* sumsRow = new wxBoxSizer(wxHORIZONTAL);
    sumsRow->Add(label(this, IDC_SE_SUMS_LABEL, Text(IDC_SE_SUMS_LABEL)), border().CentreVertical());
    sumsRow->Add(AddEdit(this, IDC_SE_OWN_SUM, 24, true), border());
    sumsRow->Add(label(this, IDC_SE_PLUS, Text(IDC_SE_PLUS)), border().CentreVertical());
    sumsRow->Add(AddEdit(this, IDC_SE_OTHER_SUM, 24, true), border());
    sumsRow->Add(label(this, IDC_SE_EQUALS, Text(IDC_SE_EQUALS)), border().CentreVertical());
    sumsRow->Add(AddEdit(this, IDC_SE_TOTAL, 24, true), border());
    column3->Add(sumsRow);
    middle->Add(column3);
    top->Add(middle);

    top->Add(label(this, IDC_SE_NOTES, Text(IDC_SE_NOTES)), wxSizerFlags().Border(wxALL, 6));

    // Buttons. The hidden Next stands for Enter in a field.
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* calculator = new wxButton(this, IDC_SE_CALCULATOR, Text(IDC_SE_CALCULATOR));
    auto* clear = new wxButton(this, IDC_SE_CLEAR, Text(IDC_SE_CLEAR));
    auto* ok = new wxButton(this, wxID_OK, Text(1));
    auto* cancel = new wxButton(this, wxID_CANCEL, Text(2));
    auto* next = new wxButton(this, IDC_SE_NEXT, Text(IDC_SE_NEXT));
    m_controls[IDC_SE_CALCULATOR] = calculator;
    m_controls[IDC_SE_CLEAR] = clear;
    m_controls[IDC_SE_NEXT] = next;
    next->Hide();
    // Tab goes from the time to the first judge's mark, as the fields are
    // typed, not to the Manual button beside it: that stop came between
    // every run's time and its marks. The button waits among the others.
    manual->MoveBeforeInTabOrder(calculator);
    buttons->Add(calculator, wxSizerFlags().Border(wxRIGHT, 8));
    buttons->Add(clear);
    buttons->AddStretchSpacer();
    buttons->Add(ok, wxSizerFlags().Border(wxRIGHT, 8));
    buttons->Add(cancel);
    buttons->Add(next);
    top->Add(buttons, wxSizerFlags().Expand().Border(wxALL, 8));

    for (int id : kModelLabels)
        m_shownTextIds.push_back(id);
    for (int s = 0; s < kMaxJudges; ++s) {
        m_shownTextIds.push_back(ScoreEntryJudgeLabels[s]);
        m_shownTextIds.push_back(ScoreEntryValueLabels[s]);
    }

    // Bindings: the checks when a field is left, Enter, the buttons.
    for (int id : m_editIds)
        if (id != IDC_SE_DSQ_REASON)
            m_controls[id]->Bind(wxEVT_KILL_FOCUS, [this, id](wxFocusEvent& ev) { OnKillFocus(ev, id); });
    m_controls[IDC_SE_TIME]->Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& ev) {
        ev.Skip();
        if (!m_inCheck && m_model->TimeGotFocus())
            CallAfter([this] {
                if (IsShown())
                    RunManualTime();
            });
    });
    Bind(wxEVT_CHAR_HOOK, &CScoreEnter::OnCharHook, this);
    next->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { MoveToNextField(); });
    manual->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { RunManualTime(); });
    calculator->Bind(wxEVT_BUTTON, [](wxCommandEvent&) { OpenCalculatorOrSay(); });
    clear->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        Push();
        m_model->ClearClicked();
        Pull();
    });
    ok->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOk(); });
    Bind(wxEVT_INIT_DIALOG, [this](wxInitDialogEvent&) { CallAfter([this] { FocusBack(); }); });

    m_top = top;
}

void CScoreEnter::Attach(CScoreEntryModel& model)
{
    m_model = &model;
    // The model's opening: layout by kind, texts, the opening checks.
    m_model->InitDialog();
    Pull();
    SetSizerAndFit(m_top);
    SetMinSize(GetSize());
    CentreOnParent();
}

wxWindow* CScoreEnter::Control(int id) const
{
    auto it = m_controls.find(id);
    return it == m_controls.end() ? nullptr : it->second;
}

void CScoreEnter::Push()
{
    for (int id : m_editIds)
        m_model->SetText(id, FromWx(static_cast<wxTextCtrl*>(m_controls[id])->GetValue()));
    for (int i = 0; i < 5; ++i)
        if (m_status[size_t(i)]->GetValue())
            m_model->SetStatusIndex(i);
    m_model->SetCourse(m_blue->GetValue() ? 1 : 0);
}

void CScoreEnter::Pull()
{
    const auto setText = [](wxWindow* w, const std::string& text) {
        const wxString value = ToWx(text);
        if (auto* edit = dynamic_cast<wxTextCtrl*>(w)) {
            if (edit->GetValue() != value)
                edit->ChangeValue(value);
        } else if (w->GetLabel() != value) {
            w->SetLabel(value);
        }
    };
    for (int id : m_editIds)
        setText(m_controls[id], m_model->Text(id));
    for (int id : m_shownTextIds)
        setText(m_controls[id], m_model->Text(id));
    m_box1->SetLabel(ToWx(m_model->Text(IDC_SE_BOX1_CAPTION)));
    m_box2->SetLabel(ToWx(m_model->Text(IDC_SE_BOX2_CAPTION)));
    m_status[size_t(m_model->StatusIndex())]->SetValue(true);
    (m_model->Course() ? m_blue : m_red)->SetValue(true);

    bool changed = false;
    for (auto& [id, window] : m_controls) {
        if (id == IDC_SE_NEXT)
            continue;
        const bool shown = m_model->Shown(id);
        if (window->IsShown() != shown) {
            window->Show(shown);
            changed = true;
        }
    }
    if (changed)
        FitShownControls();
}

void CScoreEnter::FitShownControls()
{
    wxSizer* sizer = GetSizer();
    if (!sizer) {       // still being built: the sizer fits the window then
        Layout();
        return;
    }
    // Fields that a status or a kind shows (the DSQ rule number and its
    // caption) make a column taller: the window grows to hold them, and may
    // no longer be made smaller than that. Laid out in the old size, the
    // buttons' row was squeezed to a few pixels.
    const wxSize need = ClientToWindowSize(sizer->GetMinSize());
    const wxSize least(std::max(GetMinSize().x, need.x), std::max(GetMinSize().y, need.y));
    SetMinSize(least);
    const wxSize now = GetSize();
    if (now.x < least.x || now.y < least.y)
        SetSize(std::max(now.x, least.x), std::max(now.y, least.y));
    Layout();
}

bool CScoreEnter::FocusBack()
{
    const int id = m_model->FocusControl();
    m_model->ClearFocusControl();
    wxWindow* w = Control(id);
    if (!w || !w->IsShown())
        return id != 0;
    w->SetFocus();
    if (auto* edit = dynamic_cast<wxTextCtrl*>(w))
        edit->SelectAll();
    return true;
}

bool CScoreEnter::LeaveField(int id)
{
    if (m_inCheck)
        return false;
    m_pendingField = 0;
    m_inCheck = true;
    Push();
    for (int s = 0; s < kMaxJudges; ++s)
        if (id == ScoreEntryJudgeEdits[s])
            m_model->JudgeLostFocus(s);
    if (id == IDC_SE_AIR1 || id == IDC_SE_AIR2)
        m_model->AirLostFocus(id == IDC_SE_AIR2 ? 1 : 0);
    else if (id == IDC_SE_JUMPS)
        m_model->JumpsLostFocus();
    else if (id == IDC_SE_TIME)
        m_model->TimeLostFocus();
    Pull();
    m_inCheck = false;
    return FocusBack();
}

void CScoreEnter::OnKillFocus(wxFocusEvent& event, int id)
{
    event.Skip();
    if (m_inCheck)
        return;
    // Leaving for Cancel checks nothing: the operator is giving up.
    wxWindow* to = event.GetWindow();
    if (to && to->GetId() == wxID_CANCEL)
        return;
    // The check runs once the focus has settled, so its message boxes do
    // not fight the focus change.
    m_pendingField = id;
    CallAfter([this, id] {
        if (IsShown() && m_pendingField == id)
            LeaveField(id);
    });
}

void CScoreEnter::MoveToNextField()
{
    if (wxWindow* focus = FindFocus())
        MoveToNextTypedField(*focus);
}

void CScoreEnter::OnCharHook(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    // The run status "Correct" is marked with OK's letter: the toolkit only
    // moves the focus between two controls that share one, so Alt and that
    // letter would never store the run. It presses OK, as the operator who
    // has typed the marks means; Correct is the status the entry opens with.
    if (event.GetModifiers() == wxMOD_ALT && key < 128 && std::isalpha(key)) {
        auto* ok = dynamic_cast<wxButton*>(FindWindow(wxID_OK));
        wxString plain;
        const int at = ok ? wxControl::FindAccelIndex(ok->GetLabel(), &plain) : -1;
        if (at >= 0 && wxToupper(plain[size_t(at)]) == wxToupper(key) && ok->IsEnabled()) {
            wxCommandEvent press(wxEVT_BUTTON, wxID_OK);
            press.SetEventObject(ok);
            ok->ProcessWindowEvent(press);
            return;
        }
    }
    if ((key == WXK_RETURN || key == WXK_NUMPAD_ENTER) && !event.HasAnyModifiers()) {
        wxWindow* focus = FindFocus();
        if (focus && !dynamic_cast<wxButton*>(focus)) {
            MoveToNextField();
            return;
        }
    }
    event.Skip();
}

void CScoreEnter::OnOk()
{
    // A field left for the OK button is checked first, as it would have
    // been had the focus settled.
    if (m_pendingField && LeaveField(m_pendingField))
        return;
    m_inCheck = true;
    Push();
    const bool close = m_model->OkClicked();
    Pull();
    m_inCheck = false;
    if (!close) {
        FocusBack();
        return;
    }
    if (IsModal())
        EndModal(wxID_OK);
    else
        SetReturnCode(wxID_OK);
}

void CScoreEnter::RunManualTime()
{
    CManual manual(this);
    if (manual.ShowModal() != wxID_OK)
        return;
    Push();
    m_model->ManualTimeTaken(manual.Result());
    Pull();
    FocusBack();
}

// ---------------------------------------------------------------------------
// The views of the entry points

namespace {

// The next entry's window, made while the operator types the bib: making
// its controls took about half of the time from Enter to the painted
// entry. It is made without an entry and given one when it opens.
wxWeakRef<CScoreEnter> g_prepared;
wxWeakRef<wxWindow> g_prepareFor;
int g_preparedLanguage = -1;   // its texts' language

std::unique_ptr<CScoreEnter> TakePrepared(wxWindow* parent)
{
    CScoreEnter* prepared = g_prepared.get();
    g_prepared = nullptr;
    if (!prepared)
        return nullptr;
    if (prepared->GetParent() == parent && !prepared->IsBeingDeleted() && !prepared->IsShown()
        && g_preparedLanguage == UiLanguage)
        return std::unique_ptr<CScoreEnter>(prepared);
    prepared->Destroy();
    return nullptr;
}

// Runs `work` once, `ms` after the last call with the same `timer`, which is
// made at the first call and lives as long as the program.
void RunSoon(wxTimer*& timer, int ms, void (*work)())
{
    if (!timer) {
        timer = new wxTimer;
        timer->Bind(wxEVT_TIMER, [work](wxTimerEvent&) { work(); });
    }
    timer->StartOnce(ms);
}

// Entry windows closed and waiting to be taken apart.
std::vector<wxWeakRef<CScoreEnter>> g_closed;

void DestroySoon(CScoreEnter* dialog)
{
    static wxTimer* timer = nullptr;
    g_closed.emplace_back(dialog);
    RunSoon(timer, 250, [] {
        std::vector<wxWeakRef<CScoreEnter>> closed;
        closed.swap(g_closed);
        for (auto& d : closed)
            if (CScoreEnter* gone = d.get(); gone && !gone->IsShown())
                gone->Destroy();
    });
}

void PrepareSoon(wxWindow* parent)
{
    static wxTimer* timer = nullptr;
    g_prepareFor = parent;
    RunSoon(timer, 300, [] {
        wxWindow* parent = g_prepareFor.get();
        g_prepareFor = nullptr;
        if (g_prepared || !parent || parent->IsBeingDeleted() || !parent->IsShown())
            return;
        g_prepared = new CScoreEnter(parent);
        g_preparedLanguage = UiLanguage;
    });
}

class CScoreEnterView final : public IScoreEntryView {
public:
    bool Run(CScoreEntryModel& model) override
    {
        wxWindow* parent = ParentForEntry();
        std::unique_ptr<CScoreEnter> dialog = TakePrepared(parent);
        if (dialog)
            dialog->Attach(model);
        else
            dialog = std::make_unique<CScoreEnter>(parent, model);
        const bool ok = dialog->ShowModal() == wxID_OK;
        // Taken apart once the list has shown the entry: its fifty controls
        // cost the list a quarter of its time to the painted score. Hidden
        // it handles nothing more (its checks wait for a shown window).
        dialog->Hide();
        DestroySoon(dialog.release());
        if (parent && wxGetTopLevelParent(parent) == parent && InstalledScoreEntryView() == this)
            PrepareSoon(parent);
        return ok;
    }
};

CScoreEnterView g_entryView;

class CScoreDualsView final : public IDualEntryView {
public:
    bool Run(CDualEntryModel& model) override
    {
        CScoreDuals dialog(ParentForEntry(), model);
        return dialog.ShowModal() == wxID_OK;
    }
};

} // namespace

void PrepareScoreEntry(wxWindow* parent)
{
    if (parent && InstalledScoreEntryView() == &g_entryView)
        PrepareSoon(parent);
}

void InstallScoreEntryDialogs()
{
    static CScoreDualsView duals;
    InstallScoreEntryView(&g_entryView);
    InstallDualEntryView(&duals);
}
