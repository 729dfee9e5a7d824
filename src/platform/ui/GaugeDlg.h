#pragma once
// The modeless progress window of long operations: a text and a bar from 0
// to 100. It destroys itself on Enter or Escape or when closed; the one
// open window is ProgressWindow, null once it is gone.

#include <wx/dialog.h>

#include <string>

class wxGauge;
class wxStaticText;

class CGaugeDlg final : public wxDialog {
public:
    enum { IDD = 129, IDC_TEXT = 1146, IDC_BAR = 1487 };

    explicit CGaugeDlg(const std::string& text);
    ~CGaugeDlg() override;

    void SetPercent(int percent);
    int Percent() const;
    std::string Text() const { return m_text; }
    // Closes and destroys the window (Enter, Escape, CloseProgress).
    void Close();

private:
    std::string m_text;
    wxStaticText* m_label = nullptr;
    wxGauge* m_bar = nullptr;
};

extern CGaugeDlg* ProgressWindow;
