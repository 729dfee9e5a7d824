/*
 * Edits a short list of entry fees, one text field per number of events, through a CMeetCostModel.
 * Texts are copied to the model before its rules run and copied back only when it accepts them, so
 * refused input stays visible as typed.
 */
#include "setup/ui/OptMtCost.h"

#include "platform/ui/TextWx.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

// Index i holds the field for i + 1 events. The ids are not a plain run: index 5 is 1441, as 1440
// is left out, so they cannot be computed from the first.
const int COptMtCost::FeeIds[kFeeEdits] = {1435, 1436, 1437, 1438, 1439, 1441, 1442};

namespace {

// Labels "1 event" .. "7 events", then the group.
enum { TextFirstLabel = 9001, TextCostBox = 9008 };

} // namespace

COptMtCost::COptMtCost(wxWindow* parent) : COptMtPage(parent, IDD)
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* box = new wxStaticBoxSizer(wxVERTICAL, this, Text(TextCostBox));
    auto* grid = new wxFlexGridSizer(2, wxSize(10, 5));
    const wxSize feeSize(ConvertDialogToPixels(wxSize(40, -1)).x, -1);
    for (int i = 0; i < kFeeEdits; ++i) {
        grid->Add(new wxStaticText(box->GetStaticBox(), wxID_ANY, Text(TextFirstLabel + i)),
                  wxSizerFlags().CentreVertical());
        m_fees[size_t(i)] = new wxTextCtrl(box->GetStaticBox(), FeeIds[i], wxString(), wxDefaultPosition, feeSize,
                                           wxTE_RIGHT);
        grid->Add(m_fees[size_t(i)]);
    }
    box->Add(grid, wxSizerFlags().Border(wxALL, 8));
    top->Add(box, wxSizerFlags().Border(wxALL, 10));

    auto* update = new wxButton(this, IDC_UPDATE, Text(IDC_UPDATE));
    update->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { UpdatePresentSkiers(); });
    top->Add(update, wxSizerFlags().Border(wxLEFT | wxRIGHT | wxBOTTOM, 10));
    SetSizer(top);
    // The model's texts are shown from the start, as this page has no OpenPage of its own.
    ShowValues();
}

void COptMtCost::ReadControls()
{
    for (int i = 0; i < kFeeEdits; ++i)
        m_model.FeeTexts[size_t(i)] = FromWx(m_fees[size_t(i)]->GetValue());
}

void COptMtCost::ShowValues()
{
    for (int i = 0; i < kFeeEdits; ++i)
        m_fees[size_t(i)]->ChangeValue(ToWx(m_model.FeeTexts[size_t(i)]));
}

// Works with the fees as typed, before any ApplyPage.
void COptMtCost::UpdatePresentSkiers()
{
    ReadControls();
    if (m_model.UpdatePresentSkiers())
        ShowValues();
}

// FillBlanks may complete the texts, hence the second ShowValues.
bool COptMtCost::CheckFields()
{
    ReadControls();
    if (!m_model.FillBlanks())
        return false;
    ShowValues();
    return true;
}

void COptMtCost::ApplyPage() { m_model.Apply(); }
