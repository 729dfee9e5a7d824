#pragma once
// The event options sheet: six pages of one event's options (Info, Date +
// ID, Stats, Officials, DIY Stats, Advanced), captioned with the event's
// title. OK applies every page that was shown, in page order; a page that
// refuses keeps the sheet open on that page. Cancel applies nothing, but
// the changes the pages make at once stay (they are marked modified when
// made).

#include <wx/bookctrl.h>
#include <wx/panel.h>
#include <wx/propdlg.h>

#include <array>
#include <string>

class COptEvInfo;
class COptEvDate;
class COEStats;
class COptEvJName;
class COptEvDIY;
class COptEvAdv;
class wxStaticText;

// One page of the sheet. Its model is built with the page (when the sheet
// is built); its controls are filled when the page is first shown.
class COptEvPage : public wxPanel {
public:
    COptEvPage(wxWindow* parent, int idd);

    // The page is shown for the first time.
    virtual void OpenPage() {}
    // The page comes to the front (also the first time, after OpenPage).
    virtual void ActivatePage() {}
    // The page is left for another (or OK is pressed): the values are read
    // from the controls and its fields checked; false keeps it in front.
    virtual bool CheckFields() { return true; }
    // OK: the page writes its values into the event; false refuses.
    virtual bool ApplyPage() = 0;

    int Idd() const { return m_idd; }
    bool WasShown() const { return m_opened; }
    // First show and every activation, in that order.
    void Activated();
    // The page's caption (its tab).
    wxString Caption() const { return Text(0); }

protected:
    // A text of this page by control number.
    wxString Text(int control) const;
    // The heading label at the page's top left (the sub-kind's name).
    wxStaticText* MakeHeading(int id, const wxString& text);
    static void SetHeading(wxStaticText* heading, const wxString& text);
    // Shows or hides a control of the page by its number.
    void ShowControl(int id, bool show);
    // Lays the page out again after controls came or went.
    void Relayout();

private:
    int m_idd;
    bool m_opened = false;
};

class COptEvSheet final : public wxPropertySheetDialog {
public:
    enum SheetPage { PageInfo, PageDate, PageStats, PageOfficials, PageDiy, PageAdvanced, PageCount };

    // Works on CurrentMeetEvent, which the caller has selected.
    COptEvSheet(const wxString& caption, wxWindow* parent, int startPage);

    COptEvPage* Page(int page) const { return m_pages[size_t(page)]; }
    COptEvInfo* InfoPage() const;
    COptEvDate* DatePage() const;
    COEStats* StatsPage() const;
    COptEvJName* OfficialsPage() const;
    COptEvDIY* DiyPage() const;
    COptEvAdv* AdvancedPage() const;

    int CurrentPage() const;
    // A tab is clicked: the page left checks its fields (and may keep the
    // focus), then the new page is activated. False when refused.
    bool SelectPage(int page);
    // OK: applies every page that was shown, in order; a refusing page
    // becomes the current one. True when all applied.
    bool ApplyShownPages();
    // The OK button: the pages apply, and the sheet ends with OK.
    void PressOk();

private:
    void OnInitDialog(wxInitDialogEvent& event);
    void OnPageChanging(wxBookCtrlEvent& event);
    void OnPageChanged(wxBookCtrlEvent& event);
    void EndWith(int code);

    std::array<COptEvPage*, PageCount> m_pages{};
    int m_startPage = 0;
    bool m_selecting = false;
};

// Runs the event options sheet for an event, opening at the page given
// (0 Info, 1 Date + ID, 2 Stats, 3 Officials, 4 DIY Stats, 5 Advanced):
// the event is selected first (SetCurrentEvent) and the sheet is captioned
// with its title. True when the sheet ended with OK; the caller then sets
// the judge panel, recalculates and marks the meet modified. Without events
// it shows string 327 and returns false.
bool RunEventOptionsSheet(wxWindow* parent, int event, int startPage);

// Makes the document's event page openers (RunEventOptions with the event
// sheet) run this sheet for the current event, with the main window as
// parent. Called once at start-up.
void RegisterEventOptionsSheet();
