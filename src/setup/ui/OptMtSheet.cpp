/*
 * Controls when the pages of a tabbed options sheet are filled, checked and written back.
 * Activated opens a page the first time it becomes current, and the flag it sets then decides
 * whether that page takes part in checks and in applying. Leaving a shown page by its tab or
 * through SelectPage runs its CheckFields, and a refusal keeps the page current. PressOk goes
 * through ApplyShownPages and ends the sheet only if that succeeds. The last two functions run the
 * sheet modally and connect it to the document's dialog registry.
 */
#include "setup/ui/OptMtSheet.h"

#include "document/Document.h"
#include "platform/ui/OverParent.h"
#include "platform/ui/TextWx.h"
#include "platform/ui/WxPrompter.h"
#include "resources/UiTexts.h"
#include "setup/MeetLogos.h"
#include "setup/ui/LogoBitmaps.h"
#include "setup/ui/OptMtAdv.h"
#include "setup/ui/OptMtCost.h"
#include "setup/ui/OptMtLogo.h"
#include "setup/ui/OptMtTitle.h"

#include <wx/app.h>
#include <wx/bookctrl.h>
#include <wx/button.h>

namespace {

// The sheet's caption "Meet" and its buttons are kept with the first page.
enum { TextSheetCaption = 9004 };

} // namespace

COptMtPage::COptMtPage(wxWindow* parent, int idd) : wxPanel(parent, idd), m_idd(idd) {}

wxString COptMtPage::Text(int control) const { return ToWx(UiText(m_idd, control)); }

// The flag is set before OpenPage runs, so a nested call cannot open the page twice; WasShown is
// already true while the page fills itself.
void COptMtPage::Activated()
{
    if (!m_opened) {
        m_opened = true;
        OpenPage();
    }
}

// ---------------------------------------------------------------------------

COptMtSheet::COptMtSheet(const wxString& caption, wxWindow* parent, int startPage)
{
    Create(parent, wxID_ANY, caption, wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
    CreateButtons(wxOK | wxCANCEL);
    // The standard buttons take the program's own texts, stored with the title page as controls 1
    // and 2. A button that is not found is left out.
    if (auto* ok = dynamic_cast<wxButton*>(FindWindow(wxID_OK)))
        ok->SetLabel(ToWx(UiText(COptMtTitle::IDD, 1)));
    if (auto* cancel = dynamic_cast<wxButton*>(FindWindow(wxID_CANCEL)))
        cancel->SetLabel(ToWx(UiText(COptMtTitle::IDD, 2)));

    // Built in page order: the title and cost pages read the meet now.
    wxBookCtrlBase* book = GetBookCtrl();
    m_pages[PageTitle] = new COptMtTitle(book);
    m_pages[PageLogo] = new COptMtLogo(book);
    m_pages[PageCost] = new COptMtCost(book);
    m_pages[PageAdvanced] = new COptMtAdv(book);
    for (COptMtPage* page : m_pages)
        book->AddPage(page, page->Caption());

    // A start page outside 0 to 3 falls back to the first page, so 4 or -1 gives 0.
    m_startPage = startPage >= 0 && startPage < PageCount ? startPage : 0;
    // ChangeSelection sends no page events, so the start page is selected but not yet opened;
    // OnInitDialog does that.
    book->ChangeSelection(size_t(m_startPage));
    LayoutDialog();
    CentreOnParent();
    KeepCentredOnParent(*this);

    // Bound after the pages are added and the start page is selected, so building the sheet runs
    // no field checks.
    book->Bind(wxEVT_BOOKCTRL_PAGE_CHANGING, &COptMtSheet::OnPageChanging, this);
    book->Bind(wxEVT_BOOKCTRL_PAGE_CHANGED, &COptMtSheet::OnPageChanged, this);
    Bind(wxEVT_INIT_DIALOG, &COptMtSheet::OnInitDialog, this);
    // The event is not skipped, so the dialog's default OK handling cannot close the sheet after a
    // refused check.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { PressOk(); }, wxID_OK);
}

// These casts are unchecked: they rely on the constructor storing each page class at its own
// SheetPage index.
COptMtTitle* COptMtSheet::TitlePage() const { return static_cast<COptMtTitle*>(m_pages[PageTitle]); }
COptMtLogo* COptMtSheet::LogoPage() const { return static_cast<COptMtLogo*>(m_pages[PageLogo]); }
COptMtCost* COptMtSheet::CostPage() const { return static_cast<COptMtCost*>(m_pages[PageCost]); }
COptMtAdv* COptMtSheet::AdvancedPage() const { return static_cast<COptMtAdv*>(m_pages[PageAdvanced]); }

int COptMtSheet::CurrentPage() const { return GetBookCtrl()->GetSelection(); }

void COptMtSheet::OnInitDialog(wxInitDialogEvent& event)
{
    m_pages[size_t(m_startPage)]->Activated();
    event.Skip();
}

void COptMtSheet::OnPageChanging(wxBookCtrlEvent& event)
{
    // The old selection can be -1 when there was none, so the range is tested before the array is
    // indexed.
    const int old = event.GetOldSelection();
    if (old >= 0 && old < PageCount && m_pages[size_t(old)]->WasShown() && !m_pages[size_t(old)]->CheckFields())
        event.Veto();
}

void COptMtSheet::OnPageChanged(wxBookCtrlEvent& event)
{
    const int page = event.GetSelection();
    if (page >= 0 && page < PageCount)
        m_pages[size_t(page)]->Activated();
    event.Skip();
}

// Since ChangeSelection sends no events, the check of the old page and the opening of the new one
// are done here by hand. Selecting the current page again only makes sure that it is open; its
// fields are not checked.
bool COptMtSheet::SelectPage(int page)
{
    if (page < 0 || page >= PageCount)
        return false;
    const int old = CurrentPage();
    if (page == old) {
        m_pages[size_t(page)]->Activated();
        return true;
    }
    if (old >= 0 && m_pages[size_t(old)]->WasShown() && !m_pages[size_t(old)]->CheckFields())
        return false;
    GetBookCtrl()->ChangeSelection(size_t(page));
    m_pages[size_t(page)]->Activated();
    return true;
}

bool COptMtSheet::ApplyShownPages()
{
    // Every check before any write, so that a refused field never leaves
    // the meet half changed.
    for (int i = 0; i < PageCount; ++i) {
        COptMtPage* page = m_pages[size_t(i)];
        if (page->WasShown() && !page->CheckFields()) {
            // With pages 0 and 2 shown and 2 current, a refusal by page 0 switches to page 0
            // without another check of page 2, and neither page is applied.
            if (CurrentPage() != i)
                GetBookCtrl()->ChangeSelection(size_t(i));
            return false;
        }
    }
    for (COptMtPage* page : m_pages)
        if (page->WasShown())
            page->ApplyPage();
    return true;
}

// EndModal is valid only while the dialog runs modally; otherwise the return code is set and the
// sheet is hidden.
void COptMtSheet::PressOk()
{
    if (!ApplyShownPages())
        return;
    if (IsModal())
        EndModal(wxID_OK);
    else {
        SetReturnCode(wxID_OK);
        Hide();
    }
}

// ---------------------------------------------------------------------------

bool RunMeetOptionsSheet(wxWindow* parent, int startPage)
{
    COptMtSheet sheet(ToWx(UiText(COptMtTitle::IDD, TextSheetCaption)), parent, startPage);
    return sheet.ShowModal() == wxID_OK;
}

void RegisterMeetOptionsSheet()
{
    // The parent is looked up each time the sheet is opened, not once at registration.
    RegisterDocumentDialog(DocDialog::MeetOptions, [](int page) {
        return RunMeetOptionsSheet(ActiveParent(), page);
    });
    InstallLogoImages(&WxLogoImages());
    SetMeetLogoLoader([] { LoadMeetLogos(); });
}
