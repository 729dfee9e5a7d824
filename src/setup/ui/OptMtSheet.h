#pragma once
// The meet options sheet "Meet": four pages of what belongs to the whole
// meet and to this computer (Options: title, location and type of meet;
// Logo; Cost: entry fees; Adv: computer and meet options). OK checks and
// then applies every page that was shown, in page order; a page whose field
// is refused becomes the current one and the sheet stays open. Cancel
// applies nothing, but "Update present skiers" has changed the costs at
// once (and marked the meet modified).

#include <wx/bookctrl.h>
#include <wx/bookctrl.h>
#include <wx/panel.h>
#include <wx/propdlg.h>

#include <array>

class COptMtTitle;
class COptMtLogo;
class COptMtCost;
class COptMtAdv;

// One page of the sheet; its values are read when the page is built or when
// it is first shown, as each page says.
class COptMtPage : public wxPanel {
public:
    COptMtPage(wxWindow* parent, int idd);

    // The page is shown for the first time.
    virtual void OpenPage() {}
    // The page is left, or OK is pressed: the controls into the model with
    // the field checks; false keeps the page.
    virtual bool CheckFields() { return true; }
    // OK, after every shown page passed its checks.
    virtual void ApplyPage() = 0;

    int Idd() const { return m_idd; }
    bool WasShown() const { return m_opened; }
    void Activated();
    wxString Caption() const { return Text(0); }

protected:
    wxString Text(int control) const;

private:
    int m_idd;
    bool m_opened = false;
};

class COptMtSheet final : public wxPropertySheetDialog {
public:
    enum SheetPage { PageTitle, PageLogo, PageCost, PageAdvanced, PageCount };

    COptMtSheet(const wxString& caption, wxWindow* parent, int startPage);

    COptMtPage* Page(int page) const { return m_pages[size_t(page)]; }
    COptMtTitle* TitlePage() const;
    COptMtLogo* LogoPage() const;
    COptMtCost* CostPage() const;
    COptMtAdv* AdvancedPage() const;

    int CurrentPage() const;
    // A tab is clicked: the page left checks its fields first. False when
    // refused.
    bool SelectPage(int page);
    // OK: every shown page checks its fields, then every shown page applies,
    // in page order. False (the refusing page current) when a check failed.
    bool ApplyShownPages();
    void PressOk();

private:
    void OnInitDialog(wxInitDialogEvent& event);
    void OnPageChanging(wxBookCtrlEvent& event);
    void OnPageChanged(wxBookCtrlEvent& event);

    std::array<COptMtPage*, PageCount> m_pages{};
    int m_startPage = 0;
};

// Runs the meet options sheet captioned "Meet" at the page given (0 Options,
// 1 Logo, 2 Cost, 3 Adv); true when it ended with OK. The caller
// recalculates and marks the meet modified.
bool RunMeetOptionsSheet(wxWindow* parent, int startPage);

// Makes the document's meet page openers run this sheet with the main
// window as parent, and the meet's logo loading read image files (also
// after a meet file is read). Called once at start-up.
void RegisterMeetOptionsSheet();
