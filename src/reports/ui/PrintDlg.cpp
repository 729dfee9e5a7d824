/*
 * Puts the print job's questions on the screen: a main dialog, a panel docked beside it for font,
 * margin, language and group order, and a dialog for combined events. The rules sit in the models;
 * the dialogs copy values between model and controls. On a format, order, event or guide choice,
 * the main dialog reads its controls into the model, tells the model of the choice and redraws
 * from the model, in that order. The panel edits a model of its own, which is merged into the main
 * one when CloseAdvancedPanel runs. CWxPrintJobDialogs is how the print job opens these dialogs,
 * and the settings shared by the print commands are kept here too.
 */
#include "reports/ui/PrintDlg.h"

#include "document/Document.h"
#include "meet/Quorvia.h"
#include "meet/SubNumbers.h"
#include "platform/Operator.h"
#include "platform/ui/BesideModal.h"
#include "platform/ui/OverParent.h"
#include "platform/ui/TextWx.h"
#include "resources/Strings.h"
#include "resources/UiTexts.h"
#include "reports/ui/DualPrintDlg.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/filename.h>
#include <wx/gdicmn.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/choice.h>
#include <wx/cmndata.h>
#include <wx/listbox.h>
#include <wx/printdlg.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

namespace {

// The control number is a key to the text and need not be a window's id: captions made with
// wxID_ANY are looked up under keys such as 9002. The same key gives a separate text for each
// dialog, so 9001 is used in all three classes here.
wxString Text(int dialog, int control) { return ToWx(UiText(dialog, control)); }

wxArrayString ToWxList(const std::vector<std::string>& rows)
{
    wxArrayString list;
    for (const std::string& r : rows)
        list.Add(ToWx(r));
    return list;
}

// Replaces the rows and the old selection. A selection outside the rows, such as -1, or 3 in a
// list of three, leaves nothing selected instead of failing; TakeControls then finds wxNOT_FOUND
// for a run or sex and keeps the model's number.
void Fill(wxListBox* list, const std::vector<std::string>& rows, int selection)
{
    list->Set(ToWxList(rows));
    if (selection >= 0 && selection < int(rows.size()))
        list->SetSelection(selection);
}

void Fill(wxChoice* list, const std::vector<std::string>& rows, int selection)
{
    list->Set(ToWxList(rows));
    if (selection >= 0 && selection < int(rows.size()))
        list->SetSelection(selection);
}

// A function's static, so the data is made at the first use, when wxWidgets is already running,
// and not at program start. It outlives the dialog, so a setup confirmed once is offered again the
// next time.
wxPageSetupDialogData& PageSetupData()
{
    static wxPageSetupDialogData data;
    return data;
}

// The one settings object behind HubPrintSettings. RunReportCommand and its fast-print scope
// change it through that reference, so values set for one command are still there for the next
// unless something puts them back.
PrintSettings g_hubSettings;

} // namespace

// ---------------------------------------------------------------------------

CPrintDlg::CPrintDlg(wxWindow* parent, CPrintDialogModel& model)
    : wxDialog(parent, IDD, ToWx(model.Caption())), m_model(model)
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* columns = new wxBoxSizer(wxHORIZONTAL);

    // Left: the face (Simple guide / Advanced format and order).
    auto* left = new wxBoxSizer(wxVERTICAL);
    auto* modeRow = new wxBoxSizer(wxHORIZONTAL);
    auto* simple = new wxStaticText(this, IDC_SIMPLE, Text(IDD, IDC_SIMPLE));
    m_slider = new wxSlider(this, IDC_SLIDER, 0, 0, 1, wxDefaultPosition, wxSize(60, -1));
    auto* advanced = new wxStaticText(this, IDC_ADVANCED, Text(IDD, IDC_ADVANCED));
    modeRow->Add(simple, wxSizerFlags().Center());
    modeRow->Add(m_slider, wxSizerFlags().Center().Border(wxLEFT | wxRIGHT, 4));
    modeRow->Add(advanced, wxSizerFlags().Center());
    left->Add(modeRow, wxSizerFlags().Border(wxBOTTOM, 6));
    m_slider->Bind(wxEVT_SCROLL_THUMBRELEASE, [this](wxScrollEvent&) { ApplyMode(); });
    m_slider->Bind(wxEVT_SLIDER, [this](wxCommandEvent&) { ApplyMode(); });
    // SetValue raises no slider event, so a click on either word has to call ApplyMode itself;
    // otherwise the knob would move and the face would stay as it was.
    simple->Bind(wxEVT_LEFT_UP, [this](wxMouseEvent&) { m_slider->SetValue(0); ApplyMode(); });
    advanced->Bind(wxEVT_LEFT_UP, [this](wxMouseEvent&) { m_slider->SetValue(1); ApplyMode(); });

    m_guideLabel = new wxStaticText(this, wxID_ANY, Text(IDD, 9009));
    left->Add(m_guideLabel);
    m_guide = new wxListBox(this, IDC_GUIDE, wxDefaultPosition, ConvertDialogToPixels(wxSize(170, 150)));
    left->Add(m_guide, wxSizerFlags(1).Expand());
    auto* formatLabel = new wxStaticText(this, wxID_ANY, Text(IDD, 9007));
    left->Add(formatLabel);
    m_format = new wxListBox(this, IDC_FORMAT, wxDefaultPosition, ConvertDialogToPixels(wxSize(170, 80)));
    left->Add(m_format, wxSizerFlags().Expand());
    auto* orderLabel = new wxStaticText(this, wxID_ANY, Text(IDD, 9008));
    left->Add(orderLabel, wxSizerFlags().Border(wxTOP, 4));
    m_order = new wxListBox(this, IDC_ORDER, wxDefaultPosition, ConvertDialogToPixels(wxSize(170, 60)));
    left->Add(m_order, wxSizerFlags().Expand());
    columns->Add(left, wxSizerFlags(1).Expand().Border(wxALL, 8));

    // Right: event, run, sex, heat, qualifier.
    auto* right = new wxBoxSizer(wxVERTICAL);
    m_eventLabel = new wxStaticText(this, wxID_ANY, Text(IDD, 9002));
    right->Add(m_eventLabel);
    m_event = new wxListBox(this, IDC_EVENT, wxDefaultPosition, ConvertDialogToPixels(wxSize(100, 80)));
    right->Add(m_event, wxSizerFlags().Expand());
    auto* lists = new wxBoxSizer(wxHORIZONTAL);
    auto* runBox = new wxBoxSizer(wxVERTICAL);
    m_runLabel = new wxStaticText(this, wxID_ANY, Text(IDD, 9003));
    runBox->Add(m_runLabel);
    m_run = new wxListBox(this, IDC_RUN, wxDefaultPosition, ConvertDialogToPixels(wxSize(30, 50)));
    runBox->Add(m_run);
    lists->Add(runBox, wxSizerFlags().Border(wxRIGHT, 8));
    auto* sexBox = new wxBoxSizer(wxVERTICAL);
    sexBox->Add(new wxStaticText(this, wxID_ANY, Text(IDD, 9004)));
    m_sex = new wxListBox(this, IDC_SEX, wxDefaultPosition, ConvertDialogToPixels(wxSize(50, 36)));
    sexBox->Add(m_sex);
    lists->Add(sexBox);
    right->Add(lists, wxSizerFlags().Border(wxTOP, 4));
    m_heatLabel = new wxStaticText(this, wxID_ANY, Text(IDD, 9005));
    right->Add(m_heatLabel, wxSizerFlags().Border(wxTOP, 4));
    m_heat = new wxChoice(this, IDC_HEAT);
    right->Add(m_heat);
    m_qualifierLabel = new wxStaticText(this, wxID_ANY, Text(IDD, 9006));
    right->Add(m_qualifierLabel, wxSizerFlags().Border(wxTOP, 4));
    m_qualifier = new wxChoice(this, IDC_QUALIFIER);
    right->Add(m_qualifier, wxSizerFlags().Expand());
    // The index ties three things together: the button's id, its text and the mode it stands for.
    // The third button has the id IDC_NOFORMULAS + 2 and stores FormulasMode 2. The first one
    // carries wxRB_GROUP, which starts the group in which one button at a time is on. The value
    // goes straight into the model, so TakeControls does not read these buttons.
    for (int i = 0; i < 3; ++i) {
        m_formulas[std::size_t(i)] = new wxRadioButton(this, IDC_NOFORMULAS + i, Text(IDD, IDC_NOFORMULAS + i),
                                                       wxDefaultPosition, wxDefaultSize, i == 0 ? wxRB_GROUP : 0);
        right->Add(m_formulas[std::size_t(i)], wxSizerFlags().Border(wxTOP, 2));
        m_formulas[std::size_t(i)]->Bind(wxEVT_RADIOBUTTON, [this, i](wxCommandEvent&) { m_model.FormulasMode = i; });
    }
    columns->Add(right, wxSizerFlags().Expand().Border(wxALL, 8));
    top->Add(columns, wxSizerFlags(1).Expand());

    // Title and check boxes.
    auto* titleRow = new wxBoxSizer(wxHORIZONTAL);
    titleRow->Add(new wxStaticText(this, wxID_ANY, Text(IDD, 9001)), wxSizerFlags().Center());
    m_title = new wxTextCtrl(this, IDC_TITLE);
    titleRow->Add(m_title, wxSizerFlags(1).Border(wxLEFT, 4));
    top->Add(titleRow, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT, 8));
    auto* checks = new wxBoxSizer(wxHORIZONTAL);
    m_draft = new wxCheckBox(this, IDC_DRAFT, Text(IDD, IDC_DRAFT));
    m_dots = new wxCheckBox(this, IDC_DOTS, Text(IDD, IDC_DOTS));
    m_option1 = new wxCheckBox(this, IDC_OPTION1, wxString());
    m_option2 = new wxCheckBox(this, IDC_OPTION2, wxString());
    for (wxCheckBox* c : {m_draft, m_dots, m_option1, m_option2})
        checks->Add(c, wxSizerFlags().Border(wxRIGHT, 10));
    top->Add(checks, wxSizerFlags().Border(wxALL, 8));
    m_option1->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent& e) { m_model.SetOption(1, e.IsChecked()); });
    m_option2->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent& e) { m_model.SetOption(2, e.IsChecked()); });

    // Buttons.
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* super = new wxButton(this, IDC_SUPER, Text(IDD, IDC_SUPER));
    auto* superText = new wxStaticText(this, IDC_SUPER_TEXT, Text(IDD, IDC_SUPER_TEXT));
    auto* setup = new wxButton(this, IDC_SETUP, Text(IDD, IDC_SETUP));
    auto* next = new wxButton(this, IDC_NEXT, Text(IDD, IDC_NEXT));
    next->Hide();
    auto* go = new wxButton(this, wxID_OK, Text(IDD, 1));
    auto* cancel = new wxButton(this, wxID_CANCEL, Text(IDD, 2));
    buttons->Add(super, wxSizerFlags().Center());
    buttons->Add(superText, wxSizerFlags().Center().Border(wxLEFT, 4));
    buttons->Add(setup, wxSizerFlags().Center().Border(wxLEFT, 8));
    buttons->AddStretchSpacer();
    buttons->Add(next);
    buttons->Add(go, wxSizerFlags().Border(wxRIGHT, 4));
    buttons->Add(cancel);
    top->Add(buttons, wxSizerFlags().Expand().Border(wxALL, 8));
    // ApplyMode shows and hides these as one set. The two option boxes are not among them because
    // they depend on the model's own flags as well as on the mode, and ShowModel settles that. The
    // dots box is left out too, and so stays on both faces.
    m_advancedOnly = {m_format, formatLabel, m_order, orderLabel, super, superText, setup, m_draft};
    m_option1->Hide();
    m_option2->Hide();

    super->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        if (!m_panel)
            OpenAdvancedPanel();
    });
    setup->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        wxPageSetupDialog dialog(this, &PageSetupData());
        // The dialog works on its own copy of the data, so on Cancel the earlier setup stays as it
        // was.
        if (dialog.ShowModal() == wxID_OK)
            PageSetupData() = dialog.GetPageSetupDialogData();
    });
    go->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnGo(); });
    cancel->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCancel(); });
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { OnCancel(); });
    // Enter presses the hidden Next, the default button: it moves on to the
    // next control instead of closing the dialog.
    next->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { NavigateIn(wxNavigationKeyEvent::IsForward); });
    // The hook sees a key before the control that has the focus. On the OK and Cancel buttons
    // Enter is passed on, so that it still presses them. Keys not handled here must reach Skip, or
    // typing in the title would stop working.
    Bind(wxEVT_CHAR_HOOK, [this, go, cancel](wxKeyEvent& key) {
        const wxWindow* focus = FindFocus();
        if ((key.GetKeyCode() == WXK_RETURN || key.GetKeyCode() == WXK_NUMPAD_ENTER) && focus != go &&
            focus != cancel) {
            NavigateIn(wxNavigationKeyEvent::IsForward);
            return;
        }
        if (key.GetKeyCode() == WXK_ESCAPE) {
            OnCancel();
            return;
        }
        key.Skip();
    });

    // TakeControls has to come first: ShowModel rewrites the controls from the model, and a title
    // typed since the last redraw would be lost. It does not read the format itself, so the choice
    // reaches the model through ChooseFormat, which may then replace values just taken. The order,
    // event and guide handlers follow the same pattern.
    m_format->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) {
        if (m_filling)
            return;
        TakeControls();
        m_model.ChooseFormat(m_format->GetSelection());
        ShowModel();
    });
    m_order->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) {
        if (m_filling)
            return;
        TakeControls();
        m_model.ChooseOrder(m_order->GetSelection());
        ShowModel();
    });
    m_event->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) {
        if (m_filling)
            return;
        TakeControls();
        m_model.ChooseEvent(m_event->GetSelection());
        ShowModel();
    });
    // A list takes Enter for itself, as the activation of its row, before
    // the dialog sees the key: Enter on a guide row or a format went
    // nowhere. The activation is Next's press too.
    for (wxListBox* list : {m_guide, m_format, m_order, m_event, m_run, m_sex})
        list->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { NavigateIn(wxNavigationKeyEvent::IsForward); });
    m_guide->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) {
        if (m_filling)
            return;
        TakeControls();
        m_model.ChooseGuideRow(m_guide->GetSelection());
        ShowModel();
    });

    SetSizer(top);
    // Must be set before ApplyMode below, which copies the slider into the model. Left at its
    // initial 0, the slider would turn a model that opens with Mode 1 back into the simple guide.
    m_slider->SetValue(m_model.Mode);
    // The dots box gets its value here and nowhere else; ShowModel leaves it alone, while
    // TakeControls reads it.
    m_dots->SetValue(m_model.HorizontalDots != 0);
    m_title->SetValue(ToWx(m_model.Title));
    // The dialog is not on the screen yet, so OpenAdvancedPanel only notes the wish in
    // m_panelWhenShown and sets the flag again. The show handler at the end of this constructor
    // makes the panel.
    if (ReopenAdvancedPanel && m_model.Mode == 1) {
        ReopenAdvancedPanel = 0;
        OpenAdvancedPanel(false);
    }
    ApplyMode();
    ShowModel();
    GetSizer()->SetSizeHints(this);
    CentreOnParent();
    KeepCentredOnParent(*this);
    // The docked panel goes where the dialog goes.
    Bind(wxEVT_MOVE, [this](wxMoveEvent& e) {
        e.Skip();
        if (m_panel)
            m_panel->Dock();
    });
    if (m_model.Mode == 0)
        m_guide->SetFocus();
    else
        m_format->SetFocus();
    // A panel reopened while the dialog was built waits until the dialog
    // is on the screen: made before it, the panel was placed beside a
    // dialog not yet sized nor placed and came up under it.
    Bind(wxEVT_SHOW, [this](wxShowEvent& e) {
        e.Skip();
        // CallAfter puts the opening off until the show event has been dealt with. By then the
        // dialog may have been hidden, or CloseAdvancedPanel may have cleared m_panelWhenShown, so
        // both are tested a second time.
        if (e.IsShown() && m_panelWhenShown)
            CallAfter([this] {
                if (m_panelWhenShown && IsShown())
                    OpenAdvancedPanel(false);
            });
    });
}

// The panel keeps a reference to this dialog and calls it when closed, so one that is still open
// has to go before the dialog does.
CPrintDlg::~CPrintDlg()
{
    if (m_panel) {
        m_panel->Destroy();
        m_panel = nullptr;
    }
}

// Redraws everything that depends on the model: rows, selections, labels, and which controls are
// in view. It reads nothing back from the controls, so a caller that wants to keep what the
// operator entered calls TakeControls beforehand.
void CPrintDlg::ShowModel()
{
    // While this is set, the handlers of the guide, format, order and event lists return at once.
    // A selection event raised by the refill would otherwise send half-filled controls back to the
    // model and start another redraw inside this one.
    m_filling = true;
    Fill(m_guide, m_model.GuideRows(), m_model.GuideRow);
    Fill(m_format, m_model.FormatRows(), m_model.Format);
    Fill(m_order, m_model.OrderRows(), m_model.OrderIndex);
    Fill(m_event, m_model.EventRows(), m_model.Event);
    Fill(m_run, m_model.RunRows(), m_model.Run);
    Fill(m_sex, m_model.SexRows(), m_model.Sex);
    Fill(m_heat, m_model.HeatRows(), m_model.Heat);
    Fill(m_qualifier, m_model.QualifierRows(), m_model.Qualifier);
    // ChangeValue, unlike SetValue, raises no text event, so a redraw cannot be taken for typing.
    m_title->ChangeValue(ToWx(m_model.Title));
    m_draft->SetValue(m_model.Draft != 0);
    // The label fields hold numbers of resource strings; 0 means that the option has no text.
    m_option1->SetLabel(m_model.Option1Label ? ToWx(LoadResString(m_model.Option1Label)) : wxString());
    m_option2->SetLabel(m_model.Option2Label ? ToWx(LoadResString(m_model.Option2Label)) : wxString());
    m_option1->SetValue(m_model.Option1);
    m_option2->SetValue(m_model.Option2);
    const bool advanced = m_model.Mode == 1;
    m_option1->Show(advanced && m_model.ShowOption1);
    m_option2->Show(advanced && m_model.ShowOption2);
    m_eventLabel->Show(m_model.ShowEventList);
    m_event->Show(m_model.ShowEventList);
    m_runLabel->Show(m_model.ShowRunList);
    m_run->Show(m_model.ShowRunList);
    m_heatLabel->Show(m_model.ShowHeats);
    m_heat->Show(m_model.ShowHeats);
    m_qualifierLabel->Show(m_model.ShowQualifier);
    m_qualifier->Show(m_model.ShowQualifier);
    for (std::size_t i = 0; i < m_formulas.size(); ++i) {
        m_formulas[i]->Show(m_model.ShowFormulas);
        m_formulas[i]->SetValue(m_model.FormulasMode == int(i));
    }
    m_filling = false;
    Layout();
    // Hidden windows take no room in a sizer, so the size needed changes with the lists in view.
    // SetSizeHints fits the dialog to the new size and makes it the minimum. It comes after the
    // Show calls because it measures their result.
    GetSizer()->SetSizeHints(this);
}

// The guide, format, order and event selections are not read here, since their own handlers pass
// them to the model. A run, sex or qualifier list with nothing selected leaves the model's number
// as it was, so an empty list does not write wxNOT_FOUND, which is -1, into it.
void CPrintDlg::TakeControls()
{
    m_model.Title = FromWx(m_title->GetValue());
    m_model.Draft = m_draft->GetValue() ? 1 : 0;
    m_model.HorizontalDots = m_dots->GetValue() ? 1 : 0;
    m_model.Option1 = m_option1->GetValue();
    m_model.Option2 = m_option2->GetValue();
    if (m_run->GetSelection() != wxNOT_FOUND)
        m_model.Run = m_run->GetSelection();
    if (m_sex->GetSelection() != wxNOT_FOUND)
        m_model.Sex = m_sex->GetSelection();
    // Heat is different from the other lists: it falls back to 0 when the choice is hidden or has
    // nothing selected, as max(-1, 0) is 0. OnGo sets it once more by a stricter rule.
    m_model.Heat = m_heat->IsShown() ? std::max(m_heat->GetSelection(), 0) : 0;
    if (m_qualifier->GetSelection() != wxNOT_FOUND)
        m_model.Qualifier = m_qualifier->GetSelection();
}

void CPrintDlg::ApplyMode()
{
    // The slider's position is the mode number: 0 for the simple guide, 1 for the advanced lists.
    // The mode is then read back from the model, so the windows shown follow what the model holds.
    m_model.SetMode(m_slider->GetValue());
    const bool advanced = m_model.Mode == 1;
    for (wxWindow* w : m_advancedOnly)
        w->Show(advanced);
    m_guide->Show(!advanced);
    m_guideLabel->Show(!advanced);
    if (ReopenAdvancedPanel) {
        if (advanced) {
            ReopenAdvancedPanel = 0;
            if (!m_panel)
                OpenAdvancedPanel(false);
        } else {
            CloseAdvancedPanel(false);
        }
    }
    ShowModel();
}

void CPrintDlg::OpenAdvancedPanel(bool takeFocus)
{
    if (m_panel)
        return;
    // Set before the test below, so the wish to have the panel is remembered even when the opening
    // is put off until the dialog is shown.
    ReopenAdvancedPanel = 1;
    if (!IsShown()) {
        m_panelWhenShown = true;
        return;
    }
    m_panelWhenShown = false;
    // Noted before the panel exists, because showing and raising it can take the keyboard away.
    // When the panel was not asked for, the focus goes back to this control, but only if it
    // belongs to this dialog.
    wxWindow* focus = FindFocus();
    m_panel = new CPrtAdv(*this);
    KeepUsableBesideModal(*m_panel);
    m_panel->Dock();
    m_panel->Show();
    m_panel->Raise();
    if (takeFocus) {
        // The operator asked for the panel: its first choice has the keys.
        m_panel->SetFocus();
    } else if (focus && wxGetTopLevelParent(focus) == this) {
        Raise();
        focus->SetFocus();
    }
}

// Ends the panel and keeps its values. With clearFlag true the operator has closed it, so it does
// not come back by itself; with false the flag survives, and the panel can be opened again by
// ApplyMode or by the next dialog that starts in advanced mode.
void CPrintDlg::CloseAdvancedPanel(bool clearFlag)
{
    m_panelWhenShown = false;
    const bool wasOpen = m_panel != nullptr;
    if (m_panel) {
        // The order matters: the typed text goes into the panel's model, that model goes into the
        // dialog's, and only then may the panel go. The caption is asked for again afterwards,
        // because the merge has changed the model it comes from.
        m_panel->TakeControls();
        m_panel->Model().TakeInto(m_model);
        // Destroy only queues a top-level window for deletion, so the panel's own button handler,
        // which may have led here, can still return. Clearing m_panel at once keeps a second close
        // from merging the values again.
        m_panel->Destroy();
        m_panel = nullptr;
        SetTitle(ToWx(m_model.Caption()));
    }
    if (clearFlag)
        ReopenAdvancedPanel = 0;
    // Closed from the panel itself: the keyboard goes back to the button
    // that opened it, not to whichever window the desktop picks.
    if (wasOpen && clearFlag && IsModal()) {
        Raise();
        // Looked up by id because the button is a local of the constructor. On the simple face it
        // is hidden and cannot take the keyboard, so the focus is left alone.
        if (wxWindow* super = FindWindow(IDC_SUPER); super && super->IsShown())
            super->SetFocus();
    }
}

void CPrintDlg::OnGo()
{
    TakeControls();
    if (ReopenAdvancedPanel)
        CloseAdvancedPanel(false);
    // These two lines replace what TakeControls stored and must stand before Confirm. With no run
    // selected, Run becomes 0 instead of keeping its old number. Heat becomes -1 when the choice
    // has no rows at all, which sets that case apart from the first heat: with rows, no selection
    // gives 0 and the second row gives 1.
    m_model.Run = m_run->GetSelection() == wxNOT_FOUND ? 0 : m_run->GetSelection();
    m_model.Heat = m_heat->GetCount() == 0 ? -1 : std::max(m_heat->GetSelection(), 0);
    m_model.Confirm();
    EndModal(wxID_OK);
}

// The panel goes without TakeInto, so what was entered there is dropped. Choices made in the main
// dialog have already reached the model by now; the caller learns of the cancel from
// RunPrintDialog's false.
void CPrintDlg::OnCancel()
{
    if (m_panel) {
        m_panel->Destroy();
        m_panel = nullptr;
    }
    EndModal(wxID_CANCEL);
}

// ---------------------------------------------------------------------------

CPrtAdv::CPrtAdv(CPrintDlg& owner)
    : wxDialog(&owner, IDD, Text(IDD, 0), wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxCLOSE_BOX | wxSTAY_ON_TOP),
      m_owner(owner)
{
    // The panel works on its own model, filled from the dialog's. Nothing entered here touches the
    // dialog until CloseAdvancedPanel calls TakeInto, which is why a cancelled dialog can simply
    // destroy the panel.
    m_model.Open(owner.Model());
    auto* top = new wxBoxSizer(wxVERTICAL);

    auto* font = new wxStaticBoxSizer(wxVERTICAL, this, Text(IDD, 9007));
    for (int i = 0; i < 3; ++i) {
        m_font[std::size_t(i)] = new wxRadioButton(font->GetStaticBox(), IDC_FONTWIZARD + i,
                                                   Text(IDD, IDC_FONTWIZARD + i), wxDefaultPosition,
                                                   wxDefaultSize, i == 0 ? wxRB_GROUP : 0);
        font->Add(m_font[std::size_t(i)]);
        m_font[std::size_t(i)]->Bind(wxEVT_RADIOBUTTON, [this, i](wxCommandEvent&) {
            // Takes the typed pitch and margin first, since ShowModel rewrites both boxes.
            // UseDefaultPitch must come after it, or the text still standing in the pitch box
            // would overwrite the default.
            TakeControls();
            m_model.FontMode = i;
            if (i == 1)
                m_model.UseDefaultPitch();
            ShowModel();
        });
    }
    m_pitch = new wxTextCtrl(font->GetStaticBox(), IDC_PITCH);
    font->Add(m_pitch, wxSizerFlags().Border(wxLEFT, 16));
    top->Add(font, wxSizerFlags().Expand().Border(wxALL, 6));

    auto* margin = new wxBoxSizer(wxHORIZONTAL);
    margin->Add(new wxStaticText(this, wxID_ANY, Text(IDD, 9003)), wxSizerFlags().Center());
    m_margin = new wxTextCtrl(this, IDC_MARGIN);
    margin->Add(m_margin, wxSizerFlags().Border(wxLEFT, 4));
    top->Add(margin, wxSizerFlags().Border(wxALL, 6));

    auto* language = new wxStaticBoxSizer(wxVERTICAL, this, Text(IDD, 9004));
    m_language = new wxChoice(language->GetStaticBox(), IDC_LANGUAGE);
    // The row number is the Language value: the first row is 0, the second 1. ShowModel and
    // TakeControls rely on this order.
    m_language->Append(Text(IDD, 9005));
    m_language->Append(Text(IDD, 9006));
    language->Add(m_language);
    top->Add(language, wxSizerFlags().Expand().Border(wxALL, 6));

    auto* group = new wxStaticBoxSizer(wxHORIZONTAL, this, Text(IDD, 9001));
    // The place in this table is the number given to ChooseGroupOrder and compared with GroupOrder
    // in ShowModel: IDC_MMFF, the third entry, is order 2. Rearranging the entries would change
    // what each button means.
    const int groupIds[4] = {IDC_FFMM, IDC_FMFM, IDC_MMFF, IDC_MFMF};
    for (int i = 0; i < 4; ++i) {
        m_group[std::size_t(i)] = new wxRadioButton(group->GetStaticBox(), groupIds[i], Text(IDD, groupIds[i]),
                                                    wxDefaultPosition, wxDefaultSize, i == 0 ? wxRB_GROUP : 0);
        group->Add(m_group[std::size_t(i)], wxSizerFlags().Border(wxRIGHT, 4));
        m_group[std::size_t(i)]->Bind(wxEVT_RADIOBUTTON, [this, i](wxCommandEvent&) {
            TakeControls();
            m_model.ChooseGroupOrder(i);
            ShowModel();
        });
    }
    top->Add(group, wxSizerFlags().Expand().Border(wxALL, 6));
    auto* gender = new wxStaticBoxSizer(wxHORIZONTAL, this, Text(IDD, 9002));
    for (int i = 0; i < 2; ++i) {
        m_gender[std::size_t(i)] = new wxRadioButton(gender->GetStaticBox(), IDC_FM + i, Text(IDD, IDC_FM + i),
                                                     wxDefaultPosition, wxDefaultSize, i == 0 ? wxRB_GROUP : 0);
        gender->Add(m_gender[std::size_t(i)], wxSizerFlags().Border(wxRIGHT, 4));
        m_gender[std::size_t(i)]->Bind(wxEVT_RADIOBUTTON, [this, i](wxCommandEvent&) {
            TakeControls();
            // The redraw sets the group buttons as well as these two, so if the model adjusts one
            // order to suit the other, both rows show it.
            m_model.ChooseGenderOrder(i);
            ShowModel();
        });
    }
    top->Add(gender, wxSizerFlags().Expand().Border(wxALL, 6));

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* close = new wxButton(this, wxID_OK, Text(IDD, 1));
    close->SetDefault();
    auto* cancel = new wxButton(this, wxID_CANCEL, Text(IDD, 2));
    cancel->Hide();
    buttons->Add(close);
    buttons->Add(cancel);
    top->Add(buttons, wxSizerFlags().Right().Border(wxALL, 6));
    // Close, Escape and the close box all take the values.
    close->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { m_owner.CloseAdvancedPanel(true); });
    cancel->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { m_owner.CloseAdvancedPanel(true); });
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { m_owner.CloseAdvancedPanel(true); });
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& key) {
        if (key.GetKeyCode() == WXK_ESCAPE)
            m_owner.CloseAdvancedPanel(true);
        else
            key.Skip();
    });

    SetSizer(top);
    ShowModel();
    GetSizer()->SetSizeHints(this);
}

// Places the panel against the dialog's right edge. It runs when the panel opens and again on
// every move of the dialog, so it works from the current rectangles and remembers no position.
void CPrtAdv::Dock()
{
    const wxRect owner = m_owner.GetScreenRect();
    // The panel is at least as high as the dialog. As its own present height counts too, it grows
    // with a taller dialog but does not shrink again.
    const wxSize size(GetSize().GetWidth(), std::max(GetSize().GetHeight(), owner.GetHeight()));
    wxPoint at(owner.GetRight() + 1, owner.GetTop());
    // A dialog at the screen's right edge gets the panel at its left edge
    // instead, so that the panel never opens off the screen.
    const wxRect screen = wxGetClientDisplayRect();
    // GetRight is the last pixel inside a rectangle, hence the + 1. Take a screen from 0 to 999, a
    // panel 300 wide and a dialog 400 wide. With the dialog at 100 the panel goes to 500. With the
    // dialog at 550 it would start at 950 and end past the edge, so it goes to 250. A dialog 700
    // wide at 200 has no room on either side, and the panel is set at 700, over part of the
    // dialog.
    if (at.x + size.x > screen.GetRight() + 1)
        at.x = owner.GetLeft() - size.x >= screen.GetLeft() ? owner.GetLeft() - size.x
                                                            : screen.GetRight() + 1 - size.x;
    SetSize(wxRect(at, size));
}

void CPrtAdv::ShowModel()
{
    for (std::size_t i = 0; i < m_font.size(); ++i)
        m_font[i]->SetValue(m_model.FontMode == int(i));
    // %g writes the number without trailing zeros, so 10 appears as "10" and 0.5 as "0.5".
    m_pitch->ChangeValue(ToWx(FormatC("%g", m_model.Pitch)));
    m_pitch->Enable(m_model.PitchEditable());
    m_margin->ChangeValue(ToWx(FormatC("%g", m_model.BottomMargin)));
    m_language->SetSelection(m_model.Language == 1 ? 1 : 0);
    for (std::size_t i = 0; i < m_group.size(); ++i)
        m_group[i]->SetValue(m_model.GroupOrder == int(i));
    for (std::size_t i = 0; i < m_gender.size(); ++i)
        m_gender[i]->SetValue(m_model.GenderOrder == int(i));
}

// Text that is refused leaves the model's earlier number in place, and the next ShowModel writes
// that number over it. The callers here go on whatever the result is, so a bad entry does not keep
// the panel open.
bool CPrtAdv::TakeControls()
{
    bool ok = true;
    const std::string pitch = FromWx(m_pitch->GetValue());
    // Digits, points and spaces are let through: "12.5" is taken, while "12,5", "-1" and an empty
    // box are not.
    if (!pitch.empty() && (pitch.find_first_not_of("0123456789. ") == std::string::npos))
        m_model.Pitch = LeadingDecimal(pitch);
    else
        ok = false;
    const std::string margin = FromWx(m_margin->GetValue());
    // The tests run from left to right, so SetBottomMargin sees only text made of allowed
    // characters. It can still refuse the number itself, and that sounds the bell as well.
    if (margin.empty() || margin.find_first_not_of("0123456789. ") != std::string::npos ||
        !m_model.SetBottomMargin(LeadingDecimal(margin))) {
        wxBell();
        ok = false;
    }
    m_model.Language = m_language->GetSelection() == 1 ? 1 : 0;
    return ok;
}

// ---------------------------------------------------------------------------

const int CCombDlg::LetterIds[15] = {2014, 2015, 2016, 2017, 2018, 2019, 2020, 2021,
                                     2022, 2024, 2026, 2027, 2029, 2030, 2031};

CCombDlg::CCombDlg(wxWindow* parent, CCombinedModel& model)
    : wxDialog(parent, IDD, Text(IDD, 0)), m_model(model)
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(new wxStaticText(this, wxID_ANY, Text(IDD, 9003)), wxSizerFlags().Border(wxALL, 6));
    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    // Rows 0 to 9 go in the first column and 10 to 14 in the second. All fifteen pairs of controls
    // are made whatever the number of events, and those past EventCount are hidden. With 12 events
    // the second box shows rows 10 and 11; with 10 or fewer the whole box is hidden.
    for (int column = 0; column < 2; ++column) {
        auto* box = new wxStaticBoxSizer(wxVERTICAL, this, Text(IDD, column == 0 ? 9006 : 2130));
        auto* grid = new wxFlexGridSizer(2, wxSize(8, 2));
        const int first = column == 0 ? 0 : 10;
        const int last = column == 0 ? 10 : 15;
        for (int i = first; i < last; ++i) {
            const std::size_t k = std::size_t(i);
            // The title is read only for rows below EventCount, so MeetEvents is not indexed past
            // the meet's events.
            m_include[k] = new wxCheckBox(box->GetStaticBox(), IDC_INCLUDE + i,
                                          i < EventCount ? LabelOf(MeetEvents[k].Title) : wxString());
            // The check boxes have consecutive ids, but those of the letter boxes have gaps, so
            // they come from the LetterIds table in row order.
            m_letter[k] = new wxTextCtrl(box->GetStaticBox(), LetterIds[i], wxString(), wxDefaultPosition,
                                         ConvertDialogToPixels(wxSize(16, -1)));
            if (i < 9)
                m_letter[k]->SetMaxLength(1);
            grid->Add(m_include[k]);
            grid->Add(m_letter[k]);
            m_include[k]->Show(i < EventCount);
            m_letter[k]->Show(i < EventCount);
        }
        // GTK draws the frame's line inside the room wx leaves for it: the
        // letters' boxes at the grid's edge were cut by it.
        box->Add(grid, wxSizerFlags().Border(wxALL, 3));
        columns->Add(box, wxSizerFlags().Border(wxALL, 6));
        if (column == 1 && EventCount <= 10)
            box->GetStaticBox()->Hide();
    }
    top->Add(columns);
    m_nonCombined = new wxCheckBox(this, IDC_NONCOMBINED, Text(IDD, IDC_NONCOMBINED));
    top->Add(m_nonCombined, wxSizerFlags().Border(wxALL, 6));
    auto* groupRow = new wxBoxSizer(wxHORIZONTAL);
    auto* standard = new wxButton(this, IDC_STANDARD, Text(IDD, IDC_STANDARD));
    auto* none = new wxButton(this, IDC_NOGROUPS, Text(IDD, IDC_NOGROUPS));
    groupRow->Add(standard);
    groupRow->Add(new wxStaticText(this, wxID_ANY, Text(IDD, 9001)), wxSizerFlags().Center().Border(wxLEFT, 4));
    top->Add(groupRow, wxSizerFlags().Border(wxALL, 6));
    auto* noneRow = new wxBoxSizer(wxHORIZONTAL);
    noneRow->Add(none);
    noneRow->Add(new wxStaticText(this, wxID_ANY, Text(IDD, 9002)), wxSizerFlags().Center().Border(wxLEFT, 4));
    top->Add(noneRow, wxSizerFlags().Border(wxALL, 6));
    top->Add(new wxStaticText(this, wxID_ANY, Text(IDD, 9004)), wxSizerFlags().Border(wxLEFT | wxRIGHT, 6));
    top->Add(new wxStaticText(this, wxID_ANY, Text(IDD, 9005)), wxSizerFlags().Border(wxLEFT | wxRIGHT, 6));
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* ok = new wxButton(this, wxID_OK, Text(IDD, 1));
    ok->SetDefault();
    buttons->Add(ok);
    buttons->Add(new wxButton(this, wxID_CANCEL, Text(IDD, 2)), wxSizerFlags().Border(wxLEFT, 4));
    top->Add(buttons, wxSizerFlags().Right().Border(wxALL, 6));

    // The letters and ticks on the screen go into the model before it applies the standard groups,
    // so whatever the model leaves alone survives the redraw. The other button works the same way
    // with NoGroups.
    standard->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        TakeControls();
        m_model.Standard();
        ShowModel();
    });
    none->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        TakeControls();
        m_model.NoGroups();
        ShowModel();
    });
    ok->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        TakeControls();
        // When Confirm refuses, the dialog stays open with the entries as they are. The handler
        // does not call Skip, so wxDialog's own treatment of an OK button, which would close the
        // dialog, does not run. Cancel has no handler here and is left to wxDialog.
        if (m_model.Confirm())
            EndModal(wxID_OK);
    });
    SetSizer(top);
    ShowModel();
    GetSizer()->SetSizeHints(this);
    CentreOnParent();
}

void CCombDlg::ShowModel()
{
    // The loop stops at the number of events and at the fifteen rows of controls, whichever is
    // less. The model's lists may be shorter still: a row they lack is shown unticked and empty,
    // and TakeControls skips it instead of adding to them.
    for (int i = 0; i < EventCount && i < 15; ++i) {
        const std::size_t k = std::size_t(i);
        m_include[k]->SetValue(k < m_model.Include.size() && m_model.Include[k]);
        m_letter[k]->ChangeValue(k < m_model.Letter.size() ? ToWx(m_model.Letter[k]) : wxString());
    }
    m_nonCombined->SetValue(m_model.IncludeNonCombinedBox);
}

void CCombDlg::TakeControls()
{
    for (int i = 0; i < EventCount && i < 15; ++i) {
        const std::size_t k = std::size_t(i);
        if (k < m_model.Include.size())
            m_model.Include[k] = m_include[k]->GetValue();
        if (k < m_model.Letter.size())
            m_model.Letter[k] = FromWx(m_letter[k]->GetValue());
    }
    m_model.IncludeNonCombinedBox = m_nonCombined->GetValue();
}

// ---------------------------------------------------------------------------

bool CWxPrintJobDialogs::RunPrintDialog(CPrintDialogModel& model)
{
    // The dialog edits the caller's model in place and returns only whether OK was pressed; Escape
    // and the close box count as Cancel.
    CPrintDlg dialog(m_parent, model);
    return dialog.ShowModal() == wxID_OK;
}

bool CWxPrintJobDialogs::RunCombinedDialog(CCombinedModel& model)
{
    CCombDlg dialog(m_parent, model);
    return dialog.ShowModal() == wxID_OK;
}

bool CWxPrintJobDialogs::OpenMeetTitlePage()
{
    // The options dialogs are reached through the document by their DocDialog number, so this code
    // does not depend on their classes. Any result other than Ok counts as not done.
    return RunDocumentDialog(DocDialog::MeetOptions, 0) == DialogResult::Ok;
}

bool CWxPrintJobDialogs::OpenEventInfoPage()
{
    return RunDocumentDialog(DocDialog::EventOptions, 0) == DialogResult::Ok;
}

bool CWxPrintJobDialogs::BottomLogoLoaded() const
{
    const wxString file = ToWx(LogoBottomFile);
    wxLogNull quiet;
    // The name is tested first, then the file, then whether an image handler recognises its
    // format; the picture itself is not decoded. The wxLogNull above keeps wxWidgets from
    // reporting a failed probe to the operator, as a plain false is the whole answer.
    return !LogoBottomFile.empty() && wxFileName::FileExists(file) && wxImage::CanRead(file);
}

int CWxPrintJobDialogs::RunDualPrintDialog(CDualLayoutModel& model)
{
    // The leading :: is needed because this method has the same name as the free function and
    // would hide it. The result is passed on as it is: the highest page, or 0 on Cancel.
    return ::RunDualPrintDialog(m_parent, model);
}

PrintSettings& HubPrintSettings() { return g_hubSettings; }

// Assigns defaults into the existing object and does not make a new one, so a reference obtained
// earlier from HubPrintSettings stays valid and sees the reset values.
void ResetHubPrintSettings() { g_hubSettings = PrintSettings{}; }
