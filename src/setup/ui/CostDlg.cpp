/*
 * Edits the cost, the amount paid and each event's alternate and heat in text fields, filled from
 * the caller's CCostModel when the dialog opens and copied back by TakeFields. A heat field that
 * loses the focus notes its row in m_pendingHeat and posts a check, which LeaveHeatField carries
 * out through the model. OK first settles a check that is still pending, then takes the fields.
 * The model is held by reference, so it must outlive the dialog.
 */
#include "setup/ui/CostDlg.h"

#include "platform/ui/TextWx.h"
#include "resources/UiTexts.h"
#include "setup/EntrantChecks.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valnum.h>

#include <algorithm>

// Index e is the same event in all four tables. The ids follow no fixed step (event 10 has label
// 1452, event 11 has 1450), so they must be looked up here.
const int CCostDlg::AlternateLabelIds[kMaxEvents] = {1419, 1420, 1421, 1422, 1423, 1431, 1432, 1441,
                                                     1445, 1452, 1450, 1454, 1456, 1458, 1460};
const int CCostDlg::AlternateEditIds[kMaxEvents] = {1414, 1415, 1416, 1417, 1418, 1429, 1430, 1437,
                                                    1439, 1453, 1451, 1455, 1457, 1459, 1461};
const int CCostDlg::HeatLabelIds[kMaxEvents] = {1434, 1436, 1438, 1440, 1442, 1443, 1444, 1448,
                                                1449, 1472, 1474, 1476, 1478, 1480, 1482};
const int CCostDlg::HeatEditIds[kMaxEvents] = {1424, 1425, 1426, 1427, 1428, 1433, 1435, 1446,
                                               1447, 1473, 1475, 1477, 1479, 1481, 1483};

namespace {

wxString Text(int control) { return ToWx(UiText(CCostDlg::IDD, control)); }

// Static texts of the dialog without a control number of their own.
enum { TextAlternates = 9001, TextHeats = 9002 };

// Both the split between the halves and the test that hides the right half rest on this number.
constexpr int kLeftRows = 10;

} // namespace

CCostDlg::CCostDlg(wxWindow* parent, CCostModel& model)
    : wxDialog(parent, IDD, Text(0)), m_model(model)
{
    // Given in dialog units, so the width follows the dialog's font; -1 leaves the height to the
    // control.
    const wxSize numberSize(ConvertDialogToPixels(wxSize(32, -1)).x, -1);
    auto* top = new wxBoxSizer(wxVERTICAL);

    auto* totals = new wxFlexGridSizer(4, wxSize(8, 4));
    m_cost = new wxTextCtrl(this, IDC_COST, wxString(), wxDefaultPosition, numberSize);
    // The validator is given no variable: it restricts what can be typed but carries no value.
    // TransferDataToWindow and TakeFields move the numbers.
    m_cost->SetValidator(wxIntegerValidator<int>());
    m_paid = new wxTextCtrl(this, IDC_PAID, wxString(), wxDefaultPosition, numberSize);
    m_paid->SetValidator(wxIntegerValidator<int>());
    totals->Add(new wxStaticText(this, wxID_ANY, Text(IDC_COST)), wxSizerFlags().CentreVertical());
    totals->Add(m_cost);
    totals->Add(new wxStaticText(this, wxID_ANY, Text(IDC_PAID)), wxSizerFlags().CentreVertical());
    totals->Add(m_paid);
    top->Add(totals, wxSizerFlags().Border(wxALL, 10));

    // Events 1 to 10 on the left, 11 to 15 on the right; each half holds an
    // alternate group and a heat group.
    auto* halves = new wxBoxSizer(wxHORIZONTAL);
    // Counts the visible rows only. With 12 events, rows 0 to 11 are shown and 12 to 14 are built
    // but hidden.
    const int events = std::clamp(EventCount, 0, kMaxEvents);
    for (int half = 0; half < 2; ++half) {
        const int first = half == 0 ? 0 : kLeftRows;
        const int last = half == 0 ? kLeftRows : kMaxEvents;
        auto* alternates = new wxStaticBoxSizer(wxVERTICAL, this, Text(TextAlternates));
        auto* heats = new wxStaticBoxSizer(wxVERTICAL, this, Text(TextHeats));
        auto* altGrid = new wxFlexGridSizer(2, wxSize(6, 3));
        auto* heatGrid = new wxFlexGridSizer(2, wxSize(6, 3));
        // All kMaxEvents rows are built whatever the meet has, so the methods below can run over
        // both arrays without testing for null.
        for (int e = first; e < last; ++e) {
            const wxString title = LabelOf(MeetEvents[size_t(e)].Title);
            auto* altLabel = new wxStaticText(alternates->GetStaticBox(), AlternateLabelIds[e], title);
            auto* alt = new wxTextCtrl(alternates->GetStaticBox(), AlternateEditIds[e], wxString(),
                                       wxDefaultPosition, numberSize);
            alt->SetValidator(wxIntegerValidator<int>());
            auto* heatLabel = new wxStaticText(heats->GetStaticBox(), HeatLabelIds[e], title);
            auto* heat = new wxTextCtrl(heats->GetStaticBox(), HeatEditIds[e], wxString(), wxDefaultPosition,
                                        numberSize);
            altGrid->Add(altLabel, wxSizerFlags().CentreVertical());
            altGrid->Add(alt);
            heatGrid->Add(heatLabel, wxSizerFlags().CentreVertical());
            heatGrid->Add(heat);
            m_alternates[size_t(e)] = alt;
            m_heats[size_t(e)] = heat;
            // Rows of events the meet does not have stay hidden.
            if (e >= events) {
                altLabel->Hide();
                alt->Hide();
                heatLabel->Hide();
                heat->Hide();
            }
            // The row is captured by value, since the handler runs long after the loop has ended.
            heat->Bind(wxEVT_KILL_FOCUS, [this, e](wxFocusEvent& event) { OnHeatKillFocus(event, e); });
        }
        alternates->Add(altGrid, wxSizerFlags().Border(wxALL, 4));
        heats->Add(heatGrid, wxSizerFlags().Border(wxALL, 4));
        // Each group at least as wide as its caption.
        const int captions = std::max(GetTextExtent(Text(TextAlternates)).x, GetTextExtent(Text(TextHeats)).x) + 24;
        alternates->SetMinSize(wxSize(captions, -1));
        heats->SetMinSize(wxSize(captions, -1));
        auto* column = new wxBoxSizer(wxVERTICAL);
        column->Add(alternates, wxSizerFlags().Expand());
        column->Add(heats, wxSizerFlags().Expand().Border(wxTOP, 6));
        // The column must be in halves before it can be hidden, because Hide looks for it among
        // that sizer's items. Ten events hide the right half; eleven show it with one row.
        halves->Add(column, wxSizerFlags().Border(wxLEFT | wxRIGHT, 10));
        // With ten events or fewer the dialog is only its left half.
        if (half == 1 && events <= kLeftRows)
            halves->Hide(column);
    }
    top->Add(halves);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    // OK is the default button: Enter in a field accepts the dialog.
    auto* ok = new wxButton(this, wxID_OK, Text(1));
    ok->SetDefault();
    buttons->Add(ok, wxSizerFlags().Border(wxRIGHT, 8));
    buttons->Add(new wxButton(this, wxID_CANCEL, Text(2)));
    top->Add(buttons, wxSizerFlags().Right().Border(wxALL, 10));

    SetSizerAndFit(top);
    CentreOnParent();
}

// Hidden rows are filled as well: TakeFields reads every row and would otherwise put empty text in
// their place.
bool CCostDlg::TransferDataToWindow()
{
    m_cost->ChangeValue(wxString::Format("%d", m_model.Cost));
    m_paid->ChangeValue(wxString::Format("%d", m_model.Paid));
    for (int e = 0; e < kMaxEvents; ++e) {
        m_alternates[size_t(e)]->ChangeValue(wxString::Format("%d", m_model.Alternate[size_t(e)]));
        m_heats[size_t(e)]->ChangeValue(ToWx(m_model.HeatText[size_t(e)]));
    }
    return true;
}

// The heats are taken as typed, without conversion; judging them is left to CheckHeatField.
void CCostDlg::TakeFields()
{
    m_model.Cost = LeadingNumber(FromWx(m_cost->GetValue()));
    m_model.Paid = LeadingNumber(FromWx(m_paid->GetValue()));
    for (int e = 0; e < kMaxEvents; ++e) {
        m_model.Alternate[size_t(e)] = LeadingNumber(FromWx(m_alternates[size_t(e)]->GetValue()));
        m_model.HeatText[size_t(e)] = FromWx(m_heats[size_t(e)]->GetValue());
    }
}

bool CCostDlg::LeaveHeatField(int event)
{
    // Cleared before the check, so that one departure from a field is not checked a second time by
    // the posted call or by OK.
    m_pendingHeat = -1;
    // Rows that are hidden or out of range count as accepted, and the model is left alone.
    if (event < 0 || event >= kMaxEvents || event >= EventCount)
        return true;
    // The whole form is taken first, so the check meets a model that agrees with every field on
    // screen.
    TakeFields();
    if (m_model.CheckHeatField(event, m_model.HeatText[size_t(event)]))
        return true;
    // After a refusal the operator is back in the field with its text selected, so typing replaces
    // it. Leaving it again starts a new check.
    m_heats[size_t(event)]->SetFocus();
    m_heats[size_t(event)]->SelectAll();
    return false;
}

void CCostDlg::OnHeatKillFocus(wxFocusEvent& event, int row)
{
    // The text control needs the focus event for its own handling, so it is passed on in every
    // case.
    event.Skip();
    // No check when the focus went to Cancel; the check itself runs once
    // the focus has settled, so that its message box does not fight it.
    wxWindow* to = event.GetWindow();
    // The window is null when the focus leaves for another program; the check is then still
    // posted.
    if (to && to->GetId() == wxID_CANCEL)
        return;
    m_pendingHeat = row;
    // The row is compared again because things may have moved on. If row 2 was left by pressing OK
    // and that check ran first, m_pendingHeat is -1 and this call does nothing. IsModal drops it
    // once the dialog has ended.
    CallAfter([this, row] {
        if (m_pendingHeat == row && IsModal())
            LeaveHeatField(row);
    });
}

// Returning false keeps the dialog open.
bool CCostDlg::TransferDataFromWindow()
{
    // A heat left by pressing OK is checked before anything is taken.
    if (m_pendingHeat >= 0 && !LeaveHeatField(m_pendingHeat))
        return false;
    // Needed even after a passed heat check, since with no heat pending nothing else has taken the
    // latest fields.
    TakeFields();
    return true;
}
