#pragma once
// "Select Events to Fill with Bibs": asked when per-event bibs are switched
// on. Each event of the meet has a box, checked at first; OK copies every
// entrant's current bib into its bib of the checked events. Cancel copies
// nothing, and those events start without bibs.

#include <wx/dialog.h>

#include <array>

class wxCheckBox;

class CBibEventSelect final : public wxDialog {
public:
    enum { IDD = 208 };
    // The boxes of event slots 1 to 15.
    static const int CheckIds[15];

    explicit CBibEventSelect(wxWindow* parent);

    wxCheckBox* Check(int event) const { return m_checks[size_t(event)]; }
    bool TransferDataFromWindow() override;

private:
    std::array<wxCheckBox*, 15> m_checks{};
};

// Runs the dialog modally.
void RunBibEventSelect(wxWindow* parent);
