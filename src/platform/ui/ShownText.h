#pragma once
// A read-only field that only shows a value (a bib, a name, a sum): Tab and
// Enter walk past it to the fields a person types in, as past a label. A
// click still selects its text for copying.

#include <wx/textctrl.h>

class CShownText final : public wxTextCtrl {
public:
    CShownText(wxWindow* parent, int id, const wxSize& size, long style = 0)
        : wxTextCtrl(parent, id, wxString(), wxDefaultPosition, size, style | wxTE_READONLY)
    {
    }
    bool AcceptsFocusFromKeyboard() const override { return false; }
};

// Moves the focus on from `from` as Tab does, past buttons: Enter walks the
// fields a person types in and never lands on a button that the next Enter
// would press. Stays where it is when the window has no other field.
void MoveToNextTypedField(wxWindow& from);
