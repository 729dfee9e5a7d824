/*
 * Shows the run order for a chosen event, sex and run, and starts the wizard or a redraw that
 * computes a new one. The choices go to m_model, which holds the state; ShowValues then sets the
 * controls from it and FillRunOrderList reads its rows. The same two calls follow the opening, a
 * redraw and the wizard, so the screen follows the model and not the other way round. The dialog
 * hands itself to the wizard and to the redraw, and RunDualSeeding opens the seeding dialog on top
 * of it. InstallRunOrderDialog registers the opener with the document side.
 */
#include "runorder/ui/RunOrderDlg.h"

#include "document/Document.h"
#include "meet/Quorvia.h"
#include "platform/ui/MyListCtrl.h"
#include "platform/ui/TextWx.h"
#include "resources/UiTexts.h"
#include "runorder/RunOrderSettings.h"
#include "runorder/ui/DualOrd.h"
#include "runorder/ui/RunSheet.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include <algorithm>

namespace {

wxString Text(int control) { return ToWx(UiText(CRunOrder::IDD, control)); }

enum { TextEvent = 9001, TextSex = 9002, TextLastRand = 9003, TextColumn0 = 9010 };

// Starting widths only: FillRunOrderList sizes the columns anew at each fill, the first one
// already in the constructor.
const int kColumnWidths[4] = {35, 30, 40, 155};
const wxListColumnFormat kColumnAlign[4] = {wxLIST_FORMAT_RIGHT, wxLIST_FORMAT_LEFT, wxLIST_FORMAT_RIGHT,
                                            wxLIST_FORMAT_LEFT};

} // namespace

CRunOrder::CRunOrder(wxWindow* parent)
    : wxDialog(parent, IDD, Text(0), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER)
{
    auto* top = new wxBoxSizer(wxHORIZONTAL);

    auto* left = new wxBoxSizer(wxVERTICAL);
    auto* wizard = new wxButton(this, IDC_WIZARD, Text(IDC_WIZARD));
    wizard->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnWizard(); });
    left->Add(wizard, wxSizerFlags().Expand().Border(wxBOTTOM, 10));

    left->Add(new wxStaticText(this, wxID_ANY, Text(TextEvent)));
    m_event = new wxChoice(this, IDC_EVENT);
    // Events are appended in index order, so the position in the choice is the event number that
    // ShowValues and OnSelectionChange pass on unchanged.
    for (int e = 0; e < EventCount; ++e)
        m_event->Append(ToWx(MeetEvents[size_t(e)].Title));
    m_event->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnSelectionChange(); });
    left->Add(m_event, wxSizerFlags().Expand().Border(wxBOTTOM, 8));

    auto* sexBox = new wxStaticBoxSizer(wxVERTICAL, this, Text(TextSex));
    for (int s = 0; s < 3; ++s) {
        // The three ids must follow one another from IDC_FEMALE, and the index s is the model's
        // Sex value. wxRB_GROUP on the first button starts the group, so that choosing one clears
        // the others.
        m_sex[s] = new wxRadioButton(sexBox->GetStaticBox(), IDC_FEMALE + s, Text(IDC_FEMALE + s), wxDefaultPosition,
                                     wxDefaultSize, s == 0 ? wxRB_GROUP : 0);
        m_sex[s]->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { OnSelectionChange(); });
        sexBox->Add(m_sex[s], wxSizerFlags().Border(wxALL, 2));
    }
    left->Add(sexBox, wxSizerFlags().Expand().Border(wxBOTTOM, 8));

    auto* runRow = new wxBoxSizer(wxHORIZONTAL);
    m_runLabel = new wxStaticText(this, IDC_RUNLABEL, Text(IDC_RUNLABEL));
    runRow->Add(m_runLabel, wxSizerFlags().CentreVertical().Border(wxRIGHT, 6));
    m_run = new wxChoice(this, IDC_RUN);
    m_run->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnSelectionChange(); });
    runRow->Add(m_run, wxSizerFlags(1));
    left->Add(runRow, wxSizerFlags().Expand().Border(wxBOTTOM, 10));

    left->Add(new wxStaticText(this, wxID_ANY, Text(TextLastRand)));
    // Created empty; the given size holds room in the layout until ShowValues sets the text.
    m_stamp = new wxStaticText(this, IDC_STAMP, wxString(), wxDefaultPosition, ConvertDialogToPixels(wxSize(90, 18)));
    left->Add(m_stamp, wxSizerFlags().Expand().Border(wxBOTTOM, 4));
    m_redraw = new wxButton(this, IDC_REDRAW, Text(IDC_REDRAW));
    m_redraw->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnRedraw(); });
    left->Add(m_redraw, wxSizerFlags().Border(wxBOTTOM, 8));
    m_method = new wxStaticText(this, IDC_METHOD, wxString());
    left->Add(m_method, wxSizerFlags().Expand().Border(wxBOTTOM, 8));
    left->AddStretchSpacer();
    auto* close = new wxButton(this, wxID_OK, Text(1));
    close->SetDefault();
    left->Add(close, wxSizerFlags().Expand());
    // Hidden, but it gives the dialog a wxID_CANCEL button, the id wx looks for when Esc is
    // pressed.
    auto* cancel = new wxButton(this, wxID_CANCEL, Text(2));
    cancel->Hide();
    left->Add(cancel);
    top->Add(left, wxSizerFlags().Expand().Border(wxALL, 10));

    m_list = new CMyListCtrl(this, IDC_LIST, wxDefaultPosition, ConvertDialogToPixels(wxSize(190, 220)),
                             wxLC_REPORT | wxLC_SINGLE_SEL);
    for (int c = 0; c < 4; ++c)
        m_list->InsertColumn(c, Text(TextColumn0 + c), kColumnAlign[c], kColumnWidths[c]);
    top->Add(m_list, wxSizerFlags(1).Expand().Border(wxTOP | wxRIGHT | wxBOTTOM, 10));
    SetSizer(top);

    // The model is opened once all controls exist, and before the two calls that read it.
    m_model.Open();
    ShowValues();
    FillRunOrderList();
    top->SetSizeHints(this);
    CentreOnParent();
}

void CRunOrder::ShowValues()
{
    // Setting a selection from code raises no choice event, so this does not lead back into
    // OnSelectionChange.
    m_event->SetSelection(m_model.Event);
    // The check guards the index into the three buttons; for another value the buttons stay as
    // they are.
    if (m_model.Sex >= 0 && m_model.Sex <= 2)
        m_sex[m_model.Sex]->SetValue(true);
    const int runs = CRunOrderModel::RunsOffered(m_model.Event);
    // The entries are just the numbers 1 to runs, so an equal count means an equal list. Going
    // from an event with 2 runs to one with 3 rebuilds it as 1, 2, 3. Clear also drops the
    // selection, which is why it is set afterwards; Run counts from 0, so Run 0 selects "1".
    if (int(m_run->GetCount()) != runs) {
        m_run->Clear();
        for (int r = 1; r <= runs; ++r)
            m_run->Append(wxString::Format("%d", r));
    }
    m_run->SetSelection(m_model.Run);
    m_run->Show(m_model.RunChoiceShown);
    m_runLabel->Show(m_model.RunChoiceShown);
    m_stamp->SetLabel(ToWx(m_model.StampText));
    m_method->SetLabel(ToWx(m_model.MethodText));
    m_redraw->Show(m_model.RedrawShown);
    // Showing or hiding controls does not move their neighbours until the sizer is laid out again.
    Layout();
}

void CRunOrder::OnSelectionChange()
{
    // 2 stands if no button is set.
    int sex = 2;
    for (int s = 0; s < 3; ++s)
        if (m_sex[s]->GetValue())
            sex = s;
    // A run choice without a selection reports -1, which is raised to run 0. If Select throws
    // CheckAbandoned, the handler ends without refreshing the controls or the list.
    try {
        m_model.Select(m_event->GetSelection(), std::max(m_run->GetSelection(), 0), sex);
    } catch (const CheckAbandoned&) {
        return;
    }
    ShowValues();
    FillRunOrderList();
}

void CRunOrder::FillRunOrderList()
{
    wxBusyCursor wait;
    // The rows are fetched before the list is frozen and emptied, so an exception here leaves the
    // old list in place and able to repaint.
    const std::vector<RunOrderRow> rows = m_model.Rows();
    m_list->Freeze();
    m_list->DeleteAllItems();
    for (size_t i = 0; i < rows.size(); ++i) {
        const int row = int(i);
        m_list->SetCellText(row, 0, rows[i].Order);
        m_list->SetCellText(row, 1, rows[i].Group);
        m_list->SetCellText(row, 2, rows[i].Bib);
        m_list->SetCellText(row, 3, rows[i].Name);
    }
    for (int c = 0; c < 4; ++c) {
        // Autosizing measures the cell contents, so it must follow the filling, and the header
        // needs its own minimum. Cells 24 pixels wide under a header of 30 give 30 + 15 = 45.
        m_list->SetColumnWidth(c, wxLIST_AUTOSIZE);
        const int header = m_list->GetTextExtent(Text(TextColumn0 + c)).GetWidth() + 15;
        if (m_list->GetColumnWidth(c) < header)
            m_list->SetColumnWidth(c, header);
    }
    m_list->Thaw();
}

void CRunOrder::OnRedraw()
{
    m_model.Redraw(this);
    ShowValues();
    FillRunOrderList();
}

void CRunOrder::OnWizard()
{
    // Noted before the wizard opens, because the wizard takes the focus for itself.
    wxWindow* focus = FindFocus();
    const bool finished = RunOrderWizard(this, this);
    // The model is told of a cancelled wizard too, and the display is refreshed in both cases.
    m_model.AfterWizard(finished);
    ShowValues();
    FillRunOrderList();
    // The wizard's end leaves the keyboard nowhere: give it back. A
    // drop-down list holds it in a part of its own that wx does not name
    // (the wizard's key pressed from the run list): the wizard's button
    // takes it then, so that Esc still closes the dialog.
    if (focus && wxGetTopLevelParent(focus) == this)
        focus->SetFocus();
    else if (wxWindow* wizard = FindWindow(IDC_WIZARD))
        wizard->SetFocus();
}

// Blocks until the seeding dialog closes. True means OK was pressed and its model accepted the
// entries; Cancel gives false. The letter 'M' selects the men's caption, any other letter the
// women's.
bool CRunOrder::RunDualSeeding(char sexLetter)
{
    CDualOrd dialog(this, sexLetter);
    return dialog.ShowModal() == wxID_OK;
}

void RunRunOrderDialog(wxWindow* parent)
{
    CRunOrder dialog(parent);
    // The result is not used: the model takes each choice as it is made, so OK and Esc both merely
    // close the dialog.
    dialog.ShowModal();
}

void InstallRunOrderDialog()
{
    // The parent is looked up at each opening, not at registration, when the main window may not
    // exist yet. The integer argument is ignored, and the opener returns true however the dialog
    // was closed.
    RegisterDocumentDialog(DocDialog::RunOrder, [](int) {
        RunRunOrderDialog(wxTheApp ? wxTheApp->GetTopWindow() : nullptr);
        return true;
    });
}
