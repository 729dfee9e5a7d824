#pragma once
// The run-order wizard: twelve pages on wxWizard, each shown only when its
// flag says so, over CRunWizardModel. Finish stamps the draw and computes
// the order.

#include "runorder/RunWizardModel.h"

#include <wx/wizard.h>

#include <functional>
#include <string>
#include <vector>

class CRunSheet;
class wxBoxSizer;
class wxStaticText;

// One page: its flag, what it shows when it becomes active, and its Next.
class CRunPage : public wxWizardPage {
public:
    CRunPage(CRunSheet* sheet, int flag, int idd);
    wxWizardPage* GetPrev() const override;
    wxWizardPage* GetNext() const override;
    // The wizard's picture beside every page but the heats page.
    wxBitmap GetBitmap() const override;
    // A page takes the keyboard only through its controls: the intro page,
    // which has none, took it itself when the wizard opened.
    bool AcceptsFocus() const override;
    bool AcceptsFocusFromKeyboard() const override { return AcceptsFocus(); }
    virtual void Activate() {}
    // False keeps the operator on the page.
    virtual bool Next() { return true; }
    const int Flag;
    const int Idd;

protected:
    wxString T(int control) const;
    CRunWizardModel& M() const;
    wxStaticText* AddText(int control, int wrapDialogUnits = 0);
    CRunSheet* m_sheet;
    wxBoxSizer* m_sizer;
};

class CRunSheet final : public wxWizard {
public:
    explicit CRunSheet(wxWindow* parent);
    CRunWizardModel& Model() { return m_model; }
    CRunPage* Page(int flag) const;
    CRunPage* FirstPage() const { return m_pages.front(); }
    const std::vector<CRunPage*>& Pages() const { return m_pages; }
    // Runs the sheet modally; true for Finish.
    bool Run();
    bool ShowPage(wxWizardPage* page, bool goingForward = true) override;
    // Shows the sheet at a page without a modal loop, for pictures of it.
    void ShowAt(int flag);
    // Help on the order types (the Help button and F1 on the type page):
    // the guide's run-order section through the opener.
    void ShowTypeHelp();
    // Opens an address with the desktop; tests put their own in.
    static std::function<bool(const std::string&)> HelpOpener;

private:
    CRunWizardModel m_model;
    std::vector<CRunPage*> m_pages;
};

// The wizard button of the run-order dialog: the sheet, then its answers
// back into the settings and, after Finish, the computation. True after Finish.
bool RunOrderWizard(wxWindow* parent, IRunOrderHost* host);
