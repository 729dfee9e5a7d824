/*
 * Puts the computer and meet options of a CMeetAdvModel on a wx page and brings the edits back.
 * The constructor only builds the controls; OpenPage opens the model and fills them. From then on
 * ReadControls and ShowValues copy the whole set of values one way or the other, and a click that
 * needs the model's rules runs read, rule, show in that order. CheckFields reads the controls
 * before ApplyPage hands over to the model. The screen colours take another path: they are shared
 * variables outside the page, written as soon as a colour is chosen.
 */
#include "setup/ui/OptMtAdv.h"

#include "meet/Quorvia.h"
#include "platform/ProgramSettings.h"
#include "platform/ui/DialogColour.h"
#include "platform/ui/ColorRef.h"
#include "platform/ui/TextWx.h"
#include "setup/ui/BibEventSelect.h"

#include <wx/docview.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/colordlg.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// Text numbers for what has no control id of its own to look a text up by: group boxes, labels and
// the entries of the two choices. Buttons, check boxes and radio buttons use their IDC number as
// text number.
enum {
    TextComputerBox = 9001,
    TextMeetBox = 9002,
    TextInternational = 9003,
    TextLanguage = 9004,
    TextNation = 9005,
    TextAgentBox = 9006,
    TextColorsBox = 9007,
    TextMiscBox = 9008,
    TextBibsBox = 9009,
    TextAutomatic = 9010,
    TextEnglish = 9011,
    TextFrench = 9012,
    TextUnitedStates = 9013,
    TextCanada = 9014,
    TextRangeBox = 9015,
    TextChanges = 9016,
    TextLiveBox = 9017,
};

} // namespace

// Controls inside a group are created as children of its static box, not of the page, and the
// nested groups hang on the outer box in the same way. A new control should follow this, or it
// becomes a sibling of the box drawn around it.
COptMtAdv::COptMtAdv(wxWindow* parent) : COptMtPage(parent, IDD)
{
    // The default dialogs are put in as replaceable functions, so a caller can swap them after
    // construction. The leading :: below is needed because the member RunBibEventSelect hides the
    // free function of that name.
    AskColor = [this](std::uint32_t& color) { return AskColorWx(color); };
    RunBibEventSelect = [this] { ::RunBibEventSelect(this); };
    // The model gets a lambda that looks the member up at each call rather than a copy of it. A
    // replacement assigned later therefore reaches the model too, and an emptied function just
    // skips the selection.
    m_model.SelectBibEvents = [this] {
        if (RunBibEventSelect)
            RunBibEventSelect();
    };

    auto* top = new wxBoxSizer(wxHORIZONTAL);

    // Computer options
    auto* computer = new wxStaticBoxSizer(wxVERTICAL, this, Text(TextComputerBox));
    wxWindow* cbox = computer->GetStaticBox();

    auto* international = new wxStaticBoxSizer(wxVERTICAL, cbox, Text(TextInternational));
    wxWindow* ibox = international->GetStaticBox();
    auto* igrid = new wxFlexGridSizer(2, wxSize(8, 4));
    m_language = new wxChoice(ibox, IDC_LANGUAGE);
    // The order of the entries is the stored value: Language 0 is automatic, 1 English, 2 French.
    // Reordering them would change the meaning of the model's number.
    for (int t : {TextAutomatic, TextEnglish, TextFrench})
        m_language->Append(Text(t));
    m_nation = new wxChoice(ibox, IDC_NATION);
    // Here too the position is the value: 0 for the United States, 1 for Canada.
    for (int t : {TextUnitedStates, TextCanada})
        m_nation->Append(Text(t));
    igrid->Add(new wxStaticText(ibox, wxID_ANY, Text(TextLanguage)), wxSizerFlags().CentreVertical());
    igrid->Add(m_language, wxSizerFlags().Expand());
    igrid->Add(new wxStaticText(ibox, wxID_ANY, Text(TextNation)), wxSizerFlags().CentreVertical());
    igrid->Add(m_nation, wxSizerFlags().Expand());
    international->Add(igrid, wxSizerFlags().Border(wxALL, 4));
    computer->Add(international, wxSizerFlags().Expand().Border(wxALL, 6));

    auto* agent = new wxStaticBoxSizer(wxHORIZONTAL, cbox, Text(TextAgentBox));
    m_agent = new wxCheckBox(agent->GetStaticBox(), IDC_AGENT, Text(IDC_AGENT));
    auto* change = new wxButton(agent->GetStaticBox(), IDC_AGENTCHANGE, Text(IDC_AGENTCHANGE));
    change->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ChangeAgent(); });
    agent->Add(m_agent, wxSizerFlags(1).CentreVertical().Border(wxALL, 4));
    agent->Add(change, wxSizerFlags().Border(wxALL, 4));
    computer->Add(agent, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM, 6));

    auto* colors = new wxStaticBoxSizer(wxVERTICAL, cbox, Text(TextColorsBox));
    wxWindow* colorBox = colors->GetStaticBox();
    m_randomColors = new wxCheckBox(colorBox, IDC_RANDOMCOLORS, Text(IDC_RANDOMCOLORS));
    colors->Add(m_randomColors, wxSizerFlags().Border(wxALL, 4));
    auto* colorButtons = new wxGridSizer(2, wxSize(4, 4));
    for (int id : {int(IDC_BKGND), int(IDC_STARTUP), int(IDC_FORMS)}) {
        auto* button = new wxButton(colorBox, id, Text(id));
        // The id is captured by value, since the loop variable is gone when the button is clicked;
        // ChooseColor picks the colour from it.
        button->Bind(wxEVT_BUTTON, [this, id](wxCommandEvent&) { ChooseColor(id); });
        colorButtons->Add(button, wxSizerFlags().Expand());
    }
    auto* standard = new wxButton(colorBox, IDC_ALLSTANDARD, Text(IDC_ALLSTANDARD));
    standard->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { AllStandard(); });
    colorButtons->Add(standard, wxSizerFlags().Expand());
    colors->Add(colorButtons, wxSizerFlags().Expand().Border(wxALL, 4));
    computer->Add(colors, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM, 6));

    auto* misc = new wxStaticBoxSizer(wxVERTICAL, cbox, Text(TextMiscBox));
    m_archive = new wxCheckBox(misc->GetStaticBox(), IDC_ARCHIVE, Text(IDC_ARCHIVE));
    misc->Add(m_archive, wxSizerFlags().Border(wxALL, 4));
    computer->Add(misc, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM, 6));
    top->Add(computer, wxSizerFlags().Expand().Border(wxALL, 8));

    // Meet options
    auto* meet = new wxStaticBoxSizer(wxVERTICAL, this, Text(TextMeetBox));
    wxWindow* mbox = meet->GetStaticBox();
    m_meetTitle = new wxStaticText(mbox, IDC_MEETTITLE, wxString());
    m_meetTitle->SetFont(m_meetTitle->GetFont().Bold());
    meet->Add(m_meetTitle, wxSizerFlags().Border(wxALL, 6));

    auto* bibs = new wxStaticBoxSizer(wxVERTICAL, mbox, Text(TextBibsBox));
    m_sexBibs = new wxCheckBox(bibs->GetStaticBox(), IDC_SEXBIBS, Text(IDC_SEXBIBS));
    m_eventBibs = new wxCheckBox(bibs->GetStaticBox(), IDC_EVENTBIBS, Text(IDC_EVENTBIBS));
    m_sexBibs->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { ClickSexBibs(); });
    m_eventBibs->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { ClickEventBibs(); });
    bibs->Add(m_sexBibs, wxSizerFlags().Border(wxALL, 4));
    bibs->Add(m_eventBibs, wxSizerFlags().Border(wxLEFT | wxRIGHT | wxBOTTOM, 4));
    meet->Add(bibs, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM, 6));

    auto* range = new wxStaticBoxSizer(wxHORIZONTAL, mbox, Text(TextRangeBox));
    // wxRB_GROUP starts a new radio group, which m_range5 joins by being created next without the
    // flag. Setting one of the two clears the other, so ShowValues sets just one.
    m_range1 = new wxRadioButton(range->GetStaticBox(), IDC_RANGE1, Text(IDC_RANGE1), wxDefaultPosition,
                                 wxDefaultSize, wxRB_GROUP);
    m_range5 = new wxRadioButton(range->GetStaticBox(), IDC_RANGE5, Text(IDC_RANGE5));
    range->Add(m_range1, wxSizerFlags().Border(wxALL, 4));
    range->Add(m_range5, wxSizerFlags().Border(wxALL, 4));
    meet->Add(range, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM, 6));

    auto* changes = new wxBoxSizer(wxHORIZONTAL);
    // The width is 24 dialog units turned into pixels, so it grows with the font; -1 leaves the
    // height to the control.
    m_changes = new wxTextCtrl(mbox, IDC_CHANGES, wxString(), wxDefaultPosition,
                               wxSize(ConvertDialogToPixels(wxSize(24, -1)).x, -1), wxTE_RIGHT);
    changes->Add(m_changes, wxSizerFlags().CentreVertical());
    changes->Add(new wxStaticText(mbox, wxID_ANY, Text(TextChanges)),
                 wxSizerFlags().CentreVertical().Border(wxLEFT, 6));
    meet->Add(changes, wxSizerFlags().Border(wxLEFT | wxRIGHT | wxBOTTOM, 8));

    auto* meetMisc = new wxStaticBoxSizer(wxVERTICAL, mbox, Text(TextMiscBox));
    m_oldDual = new wxCheckBox(meetMisc->GetStaticBox(), IDC_OLDDUAL, Text(IDC_OLDDUAL));
    m_nonFis = new wxCheckBox(meetMisc->GetStaticBox(), IDC_NONFIS, Text(IDC_NONFIS));
    meetMisc->Add(m_oldDual, wxSizerFlags().Border(wxALL, 4));
    meetMisc->Add(m_nonFis, wxSizerFlags().Border(wxLEFT | wxRIGHT | wxBOTTOM, 4));
    meet->Add(meetMisc, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM, 6));

    auto* live = new wxStaticBoxSizer(wxVERTICAL, mbox, Text(TextLiveBox));
    m_liveScoring = new wxCheckBox(live->GetStaticBox(), IDC_LIVESCORING, Text(IDC_LIVESCORING));
    live->Add(m_liveScoring, wxSizerFlags().Border(wxALL, 4));
    meet->Add(live, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM, 6));
    top->Add(meet, wxSizerFlags().Expand().Border(wxTOP | wxRIGHT | wxBOTTOM, 8));

    SetSizer(top);
}

// The model must be opened before ShowValues, which would otherwise show what it held before. The
// title is set only here; ShowValues leaves it alone.
void COptMtAdv::OpenPage()
{
    m_model.Open();
    m_meetTitle->SetLabel(LabelOf(MeetTitle));
    ShowValues();
}

// Overwrites every editable control from the model, so edits not yet read are lost; handlers call
// ReadControls first. Setting check boxes and choices from code sends no click events in wx, so
// this cannot start ClickSexBibs or ClickEventBibs again.
void COptMtAdv::ShowValues()
{
    // A value outside 0 to 2 shows as the first entry, and the next ReadControls stores that: 5
    // shows as automatic and comes back as 0.
    m_language->SetSelection(m_model.Language >= 0 && m_model.Language <= 2 ? m_model.Language : 0);
    m_nation->SetSelection(m_model.Nation == 1 ? 1 : 0);
    m_agent->SetValue(m_model.Agent);
    m_randomColors->SetValue(m_model.RandomColors);
    m_archive->SetValue(m_model.Archive);
    m_sexBibs->SetValue(m_model.SexBibs);
    m_eventBibs->SetValue(m_model.EventBibs);
    (m_model.DualRange == 1 ? m_range5 : m_range1)->SetValue(true);
    m_changes->ChangeValue(ToWx(m_model.ChangesText));
    m_oldDual->SetValue(m_model.OldDualSingleEntry);
    m_nonFis->SetValue(m_model.SuppressNonFis);
    m_liveScoring->SetValue(m_model.LiveScoring);
}

// The counterpart of ShowValues; a new option needs a line in both. It expects OpenPage to have
// run: before that the language choice has no selection and would give -1. The number of changes
// is taken as plain text and is judged only in CheckFields.
void COptMtAdv::ReadControls()
{
    m_model.Language = m_language->GetSelection();
    m_model.Nation = m_nation->GetSelection() == 1 ? 1 : 0;
    m_model.Agent = m_agent->GetValue();
    m_model.RandomColors = m_randomColors->GetValue();
    m_model.Archive = m_archive->GetValue();
    m_model.SexBibs = m_sexBibs->GetValue();
    m_model.EventBibs = m_eventBibs->GetValue();
    m_model.DualRange = m_range5->GetValue() ? 1 : 0;
    m_model.ChangesText = FromWx(m_changes->GetValue());
    m_model.OldDualSingleEntry = m_oldDual->GetValue();
    m_model.SuppressNonFis = m_nonFis->GetValue();
    m_model.LiveScoring = m_liveScoring->GetValue();
}

// wx has already toggled the box when this runs, so ReadControls picks up the new state along with
// the other unsaved edits. ShowValues then shows whatever the model decided, which may differ from
// the click.
void COptMtAdv::ClickEventBibs()
{
    ReadControls();
    m_model.ClickEventBibs();
    ShowValues();
}

// Both bib boxes are refreshed afterwards, so a change the model makes to the other one is seen as
// well.
void COptMtAdv::ClickSexBibs()
{
    ReadControls();
    m_model.ClickSexBibs();
    ShowValues();
}

// Runs from the button beside the check box, not from the box itself. Reading first keeps edits
// elsewhere on the page from being undone by ShowValues.
void COptMtAdv::ChangeAgent()
{
    ReadControls();
    m_model.ChangeAgent();
    ShowValues();
}

// Maps the button to the shared colour it edits; another id gives null and nothing happens. The
// new colour is in force at once, without waiting for ApplyPage.
void COptMtAdv::ChooseColor(int button)
{
    std::uint32_t* color = button == IDC_FORMS ? &DialogBackColor
                           : button == IDC_STARTUP ? &StartBackColor
                           : button == IDC_BKGND   ? &HubBackColor
                                                   : nullptr;
    if (!color || !AskColor)
        return;
    // The dialog works on a copy, so a cancelled choice leaves the shared colour as it was,
    // whatever AskColor did to its argument.
    std::uint32_t chosen = *color;
    if (!AskColor(chosen))
        return;
    *color = chosen;
    // Dialogs and the hub are on screen and are redrawn; for IDC_STARTUP the colour is only
    // stored.
    if (button == IDC_FORMS)
        RepaintDialogs();
    else if (button == IDC_BKGND)
        RedrawHub();
}

// The colours are reset before the two repaints, which would otherwise draw the old ones. The
// controls are neither read nor refreshed, so unsaved edits stay in place.
void COptMtAdv::AllStandard()
{
    m_model.AllStandardColors();
    RepaintDialogs();
    RedrawHub();
}

bool COptMtAdv::AskColorWx(std::uint32_t& color)
{
    // The current colour is preselected, and the first three custom slots offer the dialog, start
    // and hub colours, so that one can be matched to another.
    wxColourData data;
    data.SetChooseFull(true);
    data.SetColour(FromColorRef(color));
    data.SetCustomColour(0, FromColorRef(DialogBackColor));
    data.SetCustomColour(1, FromColorRef(StartBackColor));
    data.SetCustomColour(2, FromColorRef(HubBackColor));
    wxColourDialog dialog(this, &data);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    // The dialog keeps its own copy of the colour data, so the result has to come from it and not
    // from the local data. The argument is written only after OK.
    color = ToColorRef(dialog.GetColourData().GetColour());
    return true;
}

// Without a document manager or a current document nothing is redrawn.
void COptMtAdv::RedrawHub()
{
    // The hub takes the new colour when the open meet's views are updated.
    if (wxDocManager* docs = wxDocManager::GetDocumentManager())
        if (wxDocument* doc = docs->GetCurrentDocument())
            doc->UpdateAllViews();
}

// A refusal still leaves the values read in the model; only Apply is held back by the false
// result.
bool COptMtAdv::CheckFields()
{
    ReadControls();
    if (m_model.CheckFields())
        return true;
    // The changes field is the page's only free text, so a refusal is shown there, with the text
    // selected for typing over.
    m_changes->SetFocus();
    m_changes->SelectAll();
    return false;
}

// Does not read the controls itself, so CheckFields must have run just before. ShowValues then
// brings the controls in line with the model after Apply.
void COptMtAdv::ApplyPage()
{
    m_model.Apply();
    ShowValues();
}
