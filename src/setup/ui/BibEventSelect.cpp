/*
 * Builds fifteen check boxes, shows those that stand for an event of the meet, and on OK hands
 * their states to StoreBibsInEvents as one array. One index means the same event slot throughout:
 * in CheckIds, m_checks, MeetEvents and the array passed on. RunBibEventSelect can ignore the
 * result of ShowModal, because the storing is done while the dialog closes.
 */
#include "setup/ui/BibEventSelect.h"

#include "meet/Quorvia.h"
#include "platform/ui/TextWx.h"
#include "resources/UiTexts.h"
#include "setup/MeetOptionsModelAdv.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

// The numbers jump from 1787 to 1798 after the tenth slot, so an id cannot be worked out from the
// first one.
const int CBibEventSelect::CheckIds[15] = {1778, 1779, 1780, 1781, 1782, 1783, 1784, 1785,
                                           1786, 1787, 1798, 1799, 1800, 1801, 1802};

namespace {

wxString Text(int control) { return ToWx(UiText(CBibEventSelect::IDD, control)); }

enum { TextCheck = 9001, TextWarning = 9002, TextLater = 9003 };

} // namespace

CBibEventSelect::CBibEventSelect(wxWindow* parent) : wxDialog(parent, IDD, Text(0))
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(new wxStaticText(this, wxID_ANY, Text(TextCheck)), wxSizerFlags().Border(wxALL, 10));

    auto* grid = new wxGridSizer(3, wxSize(12, 4));
    // Every slot gets a box, so m_checks holds no null pointer. With EventCount 8, slots 0 to 7
    // are titled and checked, 8 to 14 hidden and unchecked.
    for (int e = 0; e < 15; ++e) {
        const bool used = e < EventCount;
        auto* check = new wxCheckBox(this, CheckIds[e], used ? LabelOf(MeetEvents[size_t(e)].Title) : wxString());
        check->SetValue(used);
        check->Show(used);
        grid->Add(check);
        m_checks[size_t(e)] = check;
    }
    top->Add(grid, wxSizerFlags().Border(wxLEFT | wxRIGHT, 20));

    auto* warning = new wxStaticText(this, wxID_ANY, Text(TextWarning));
    warning->SetForegroundColour(*wxRED);
    top->Add(warning, wxSizerFlags().Border(wxALL, 10));
    top->Add(new wxStaticText(this, wxID_ANY, Text(TextLater)), wxSizerFlags().Border(wxLEFT | wxRIGHT, 10));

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

// wxDialog calls this for OK before it ends the modal loop, and not for Cancel.
bool CBibEventSelect::TransferDataFromWindow()
{
    bool checked[15] = {};
    for (int e = 0; e < 15; ++e)
        checked[e] = m_checks[size_t(e)]->GetValue();
    StoreBibsInEvents(checked);
    return true;
}

void RunBibEventSelect(wxWindow* parent)
{
    CBibEventSelect dialog(parent);
    dialog.ShowModal();
}
