#pragma once
// The borderless one-line editor laid over a cell of the Register list in
// spreadsheet mode. It runs modally; Enter accepts, Esc cancels, and Tab,
// Shift-Tab, Up and Down accept and say where the walk goes next (the end
// code, CellEditModel.h).

#include <wx/dialog.h>

#include <string>

class wxTextCtrl;

class CField final : public wxDialog {
public:
    enum { IDD = 192, IDC_EDIT = 1596 };

    // cell: the cell's rectangle in screen coordinates.
    CField(wxWindow* parent, const wxRect& cell, const std::string& text);

    int EndCode() const { return m_endCode; }
    std::string Text() const { return m_text; }

    // Types the text and ends the edit as that key would.
    void Finish(const std::string& text, int endCode);

    int ShowModal() override;

private:
    void OnCharHook(wxKeyEvent& event);
    void End(int endCode);

    wxTextCtrl* m_edit = nullptr;
    std::string m_text;
    int m_endCode;
};
