#pragma once
// "Tip of the Day": the next tip of the tips file, with "Did you know..."
// beside a light bulb. Building the dialog reads a tip even when it is not
// shown, and closing it keeps the place in the file, so every start moves
// on by one tip.

#include "app/TipReader.h"

#include <wx/dialog.h>

class wxCheckBox;
class wxStaticText;

class CTipDlg final : public wxDialog {
public:
    enum { IDD = 121, IDC_BULB = 1000, IDC_STARTUP = 1001, IDC_NEXTTIP = 1002, IDC_TIPSTRING = 1004 };

    CTipDlg(wxWindow* parent, ISettingsStore& store, const std::string& path = TipsFilePath());

    bool ShowAtStartup() const { return m_reader.ShowAtStartup(); }
    const CTipReader& Reader() const { return m_reader; }

    bool TransferDataFromWindow() override;

private:
    void ShowTip();

    CTipReader m_reader;
    wxCheckBox* m_startup = nullptr;
    wxStaticText* m_tip = nullptr;
    int m_wrapWidth = 0;
};

// At start-up: the tip dialog is built (so the tips move on) and shown
// when the "Tip" settings ask for it.
void ShowTipAtStartup();
// Help menu "Tip of the Day...": shown whatever the settings say.
void ShowTipOfTheDay();
