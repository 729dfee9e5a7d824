/*
 * Runs the dialog that edits one event's options on six pages, and holds the base code those pages
 * share. A page normally comes up through Activated, which calls OpenPage the first time and
 * ActivatePage every time; CheckFields can refuse when the operator leaves it. OK checks and then
 * applies the pages that were shown, in page order, and passes over the others. The event must be
 * current before the sheet is built, because the pages read it in their constructors.
 */
#include "setup/ui/OptEvSheet.h"

#include "document/Document.h"
#include "meet/Quorvia.h"
#include "platform/Operator.h"
#include "platform/ui/OverParent.h"
#include "platform/ui/TextWx.h"
#include "platform/ui/WxPrompter.h"
#include "resources/UiTexts.h"
#include "setup/ui/OEStats.h"
#include "setup/ui/OptEvAdv.h"
#include "setup/ui/OptEvDIY.h"
#include "setup/ui/OptEvDate.h"
#include "setup/ui/OptEvInfo.h"
#include "setup/ui/OptEvJName.h"

#include <wx/app.h>
#include <wx/bookctrl.h>
#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {

// Passed with the line number to SetCurrentEvent to name the place of the call.
const char kSource[] = "S:\\OptEvSheet";

} // namespace

// ---------------------------------------------------------------------------

COptEvPage::COptEvPage(wxWindow* parent, int idd) : wxPanel(parent, idd), m_idd(idd) {}

// Texts are found by page number and control number together, so pages may reuse a number: 9001 is
// the date label on page 123 and the name label on page 104.
wxString COptEvPage::Text(int control) const { return ToWx(UiText(m_idd, control)); }

wxStaticText* COptEvPage::MakeHeading(int id, const wxString& text)
{
    // The font first, so that the label is measured in it.
    auto* heading = new wxStaticText(this, id, wxString());
    heading->SetFont(heading->GetFont().Bold().Larger());
    SetHeading(heading, text);
    return heading;
}

void COptEvPage::SetHeading(wxStaticText* heading, const wxString& text)
{
    // Measured in the heading's own font: the toolkit may still hold the
    // size of the plain one.
    heading->SetLabel(text);
    // An empty heading is measured as one letter, so its line keeps its height.
    heading->SetMinSize(heading->GetTextExtent(text.empty() ? wxString("X") : text));
}

void COptEvPage::ShowControl(int id, bool show)
{
    // The search covers this page at any depth, including controls inside a static box, and not
    // the other pages, whose IDs may be the same. An unknown ID does nothing.
    if (wxWindow* w = FindWindow(id))
        w->Show(show);
}

void COptEvPage::Relayout()
{
    // Places the page's own controls first, then the whole sheet around them.
    Layout();
    if (wxWindow* top = wxGetTopLevelParent(this))
        top->Layout();
}

void COptEvPage::Activated()
{
    // OpenPage waits for the first showing, so a page nobody visits never does that work.
    if (!m_opened) {
        m_opened = true;
        OpenPage();
    }
    ActivatePage();
}

// ---------------------------------------------------------------------------

COptEvSheet::COptEvSheet(const wxString& caption, wxWindow* parent, int startPage)
{
    Create(parent, wxID_ANY, caption, wxDefaultPosition, wxDefaultSize,
           wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
    CreateButtons(wxOK | wxCANCEL);
    // Both button texts are stored with the info page's, as numbers 1 and 2.
    if (auto* ok = dynamic_cast<wxButton*>(FindWindow(wxID_OK)))
        ok->SetLabel(ToWx(UiText(COptEvInfo::IDD, 1)));
    if (auto* cancel = dynamic_cast<wxButton*>(FindWindow(wxID_CANCEL)))
        cancel->SetLabel(ToWx(UiText(COptEvInfo::IDD, 2)));

    // The pages are built (their models read the event) in page order.
    wxBookCtrlBase* book = GetBookCtrl();
    m_pages[PageInfo] = new COptEvInfo(book);
    m_pages[PageDate] = new COptEvDate(book);
    m_pages[PageStats] = new COEStats(book);
    m_pages[PageOfficials] = new COptEvJName(book);
    m_pages[PageDiy] = new COptEvDIY(book);
    m_pages[PageAdvanced] = new COptEvAdv(book);
    for (COptEvPage* page : m_pages)
        book->AddPage(page, page->Caption());

    m_startPage = startPage >= 0 && startPage < PageCount ? startPage : 0;
    // ChangeSelection sends no page events, so the start page is not activated here; OnInitDialog
    // does that.
    book->ChangeSelection(size_t(m_startPage));
    LayoutDialog();
    // Wide enough for every tab to show, without the book's scroll arrows.
    int tabs = 0;
    // Each tab counts as its caption plus 36 units of padding. At normal scale six captions of 60
    // pixels give 6 * 96 = 576, and a sheet narrower than 600 is widened to 600 with its height
    // kept.
    for (COptEvPage* page : m_pages)
        tabs += book->GetTextExtent(page->Caption()).x + FromDIP(36);
    if (GetSize().x < tabs + FromDIP(24))
        SetSize(tabs + FromDIP(24), -1);
    CentreOnParent();
    KeepCentredOnParent(*this);

    book->Bind(wxEVT_BOOKCTRL_PAGE_CHANGING, &COptEvSheet::OnPageChanging, this);
    book->Bind(wxEVT_BOOKCTRL_PAGE_CHANGED, &COptEvSheet::OnPageChanged, this);
    Bind(wxEVT_INIT_DIALOG, &COptEvSheet::OnInitDialog, this);
    // The event is not skipped, so the dialog's own OK handling cannot close the sheet past a
    // refusal.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { PressOk(); }, wxID_OK);
}

COptEvInfo* COptEvSheet::InfoPage() const { return static_cast<COptEvInfo*>(m_pages[PageInfo]); }
COptEvDate* COptEvSheet::DatePage() const { return static_cast<COptEvDate*>(m_pages[PageDate]); }
COEStats* COptEvSheet::StatsPage() const { return static_cast<COEStats*>(m_pages[PageStats]); }
COptEvJName* COptEvSheet::OfficialsPage() const { return static_cast<COptEvJName*>(m_pages[PageOfficials]); }
COptEvDIY* COptEvSheet::DiyPage() const { return static_cast<COptEvDIY*>(m_pages[PageDiy]); }
COptEvAdv* COptEvSheet::AdvancedPage() const { return static_cast<COptEvAdv*>(m_pages[PageAdvanced]); }

int COptEvSheet::CurrentPage() const { return GetBookCtrl()->GetSelection(); }

void COptEvSheet::OnInitDialog(wxInitDialogEvent& event)
{
    // The first page shown is created and activated as the sheet opens.
    m_pages[size_t(m_startPage)]->Activated();
    event.Skip();
}

void COptEvSheet::OnPageChanging(wxBookCtrlEvent& event)
{
    const int old = event.GetOldSelection();
    // The selection can be -1 when no page was chosen before; a page not yet opened has nothing to
    // check.
    if (old >= 0 && old < PageCount && m_pages[size_t(old)]->WasShown() && !m_pages[size_t(old)]->CheckFields())
        event.Veto();
}

void COptEvSheet::OnPageChanged(wxBookCtrlEvent& event)
{
    const int page = event.GetSelection();
    if (page >= 0 && page < PageCount)
        m_pages[size_t(page)]->Activated();
    event.Skip();
}

bool COptEvSheet::SelectPage(int page)
{
    if (page < 0 || page >= PageCount)
        return false;
    const int old = CurrentPage();
    if (page == old)
        return true;
    // ChangeSelection below skips the page events, so the check and the activation are done by
    // hand here.
    if (old >= 0 && m_pages[size_t(old)]->WasShown() && !m_pages[size_t(old)]->CheckFields())
        return false;
    GetBookCtrl()->ChangeSelection(size_t(page));
    m_pages[size_t(page)]->Activated();
    return true;
}

bool COptEvSheet::ApplyShownPages()
{
    // Brings up the refusing page. The switch sends no events, so the page being left cannot block
    // it, and ActivatePage is enough because a page that refuses was opened before.
    auto refusedOn = [this](int i) {
        if (CurrentPage() != i) {
            GetBookCtrl()->ChangeSelection(size_t(i));
            m_pages[size_t(i)]->ActivatePage();
        }
        return false;
    };
    // Every field of every page is checked before the first page writes,
    // and only the first page refuses beyond its fields: a refused OK
    // leaves the event untouched rather than half applied under a Cancel.
    for (int i = 0; i < PageCount; ++i)
        if (m_pages[size_t(i)]->WasShown() && !m_pages[size_t(i)]->CheckFields())
            return refusedOn(i);
    for (int i = 0; i < PageCount; ++i)
        if (m_pages[size_t(i)]->WasShown() && !m_pages[size_t(i)]->ApplyPage())
            return refusedOn(i);
    return true;
}

void COptEvSheet::EndWith(int code)
{
    // EndModal is valid only while the dialog runs modally; otherwise the code is stored and the
    // sheet hidden, not destroyed.
    if (IsModal())
        EndModal(code);
    else {
        SetReturnCode(code);
        Hide();
    }
}

void COptEvSheet::PressOk()
{
    if (ApplyShownPages())
        EndWith(wxID_OK);
}

// ---------------------------------------------------------------------------

bool RunEventOptionsSheet(wxWindow* parent, int event, int startPage)
{
    if (EventCount <= 0) {
        AskId(327, Buttons::Ok);
        return false;
    }
    try {
        // Must come before the sheet, whose title and pages read CurrentMeetEvent.
        SetCurrentEvent(event, kSource, __LINE__);
    } catch (const CheckAbandoned&) {
        return false;   // reported by the check: no such event
    }
    COptEvSheet sheet(ToWx(CurrentMeetEvent->Title), parent, startPage);
    return sheet.ShowModal() == wxID_OK;
}

void RegisterEventOptionsSheet()
{
    RegisterDocumentDialog(DocDialog::EventOptions, [](int page) {
        // The parent and the event are looked up at each call, not at registration.
        return RunEventOptionsSheet(ActiveParent(), CurrentEvent, page);
    });
}
