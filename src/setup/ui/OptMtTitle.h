#pragma once
// "Meet:  Options": the meet's title, its location and the type of meet,
// which sets the rules letter every part of the program consults. The
// rules are CMeetTitleModel's.

#include "setup/MeetOptionsModel.h"
#include "setup/ui/OptMtSheet.h"

#include <array>

class wxRadioButton;
class wxTextCtrl;

class COptMtTitle final : public COptMtPage {
public:
    enum { IDD = 103, IDC_TITLE = 1110, IDC_LOCATION = 1113 };

    explicit COptMtTitle(wxWindow* parent);

    bool CheckFields() override;
    void ApplyPage() override;

    CMeetTitleModel& Model() { return m_model; }
    // The meet type whose radio is checked.
    int CheckedType() const;

private:
    CMeetTitleModel m_model;
    wxTextCtrl* m_title = nullptr;
    wxTextCtrl* m_location = nullptr;
    std::array<wxRadioButton*, kMeetTypes> m_types{};
};
