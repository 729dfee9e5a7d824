/*
 * Offers three bulk changes in one dialog: replacing a location, merging one event's registration
 * into another, and copying bibs between events. Each GO button takes the same path: ReadControls
 * copies all the controls into m_model, the model makes the change, and if it reports success
 * FillLists loads the lists afresh. The dialog stays open afterwards, so several changes can
 * follow one another. Closing it takes nothing back.
 */
#include "setup/ui/EntAll.h"

#include "platform/ui/ComboKeys.h"
#include "platform/ui/TextWx.h"
#include "resources/UiTexts.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <string>
#include <vector>

namespace {

wxString Text(int control) { return ToWx(UiText(CEntAll::IDD, control)); }

enum {
    TextLocationGroup = 9001, TextOldLocation = 9002, TextArrow = 9003, TextNewLocation = 9004,
    TextMergeGroup = 9005, TextOldEvent = 9006, TextNewEvent = 9007,
};

// Takes the base class that wxChoice and wxComboBox share, so one function serves both. The
// earlier selection is lost and the first item chosen; an empty list gets none, as it has no item
// 0.
void Fill(wxItemContainer& list, const std::vector<std::string>& items)
{
    list.Clear();
    for (const std::string& item : items)
        list.Append(ToWx(item));
    if (!items.empty())
        list.SetSelection(0);
}

std::string SelectedText(const wxChoice& list)
{
    // wxNOT_FOUND is -1 and must be caught before the cast to unsigned, which would turn it into a
    // huge index.
    const int i = list.GetSelection();
    return i == wxNOT_FOUND ? std::string() : FromWx(list.GetString(unsigned(i)));
}

} // namespace

CEntAll::CEntAll(wxWindow* parent) : wxDialog(parent, IDD, Text(0))
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    const wxSize listSize = ConvertDialogToPixels(wxSize(120, -1));

    // One group: old choice, arrow, new choice, and its GO at the lower right.
    auto group = [&](wxStaticBox* box, wxStaticText* oldLabel, wxWindow* oldList, wxStaticText* arrow,
                     wxStaticText* newLabel, wxWindow* newList, wxButton* go) {
        // The sizer is put around a box that already exists, because the controls had to be
        // created as children of that box beforehand.
        auto* sizer = new wxStaticBoxSizer(box, wxVERTICAL);
        // The long group titles must not be cut: each group is at least as wide.
        sizer->SetMinSize(wxSize(box->GetTextExtent(box->GetLabel()).x + 30, -1));
        auto* grid = new wxFlexGridSizer(3, wxSize(10, 2));
        grid->Add(oldLabel);
        // Fills the cell above the arrow. Without it the new label would slip into the middle
        // column and the lists would move up a row.
        grid->AddSpacer(0);
        grid->Add(newLabel);
        grid->Add(oldList, wxSizerFlags().Expand());
        grid->Add(arrow, wxSizerFlags().CentreVertical());
        grid->Add(newList, wxSizerFlags().Expand());
        sizer->Add(grid, wxSizerFlags().Border(wxALL, 6));
        sizer->Add(go, wxSizerFlags().Right().Border(wxRIGHT | wxBOTTOM, 6));
        top->Add(sizer, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxTOP, 10));
    };

    auto* locationBox = new wxStaticBox(this, wxID_ANY, Text(TextLocationGroup));
    // Created in the order in which Tab should visit them: old choice, new choice, GO.
    m_oldLocation = new wxChoice(locationBox, IDC_OLD_LOCATION, wxDefaultPosition, listSize);
    m_newLocation = new wxComboBox(locationBox, IDC_NEW_LOCATION, wxString(), wxDefaultPosition, listSize);
    // Tab from the typed location goes on to its GO, not to the list's button.
    OneTabStop(m_newLocation);
    auto* goLocation = new wxButton(locationBox, IDC_GO_LOCATION, Text(IDC_GO_LOCATION));
    group(locationBox, new wxStaticText(locationBox, wxID_ANY, Text(TextOldLocation)), m_oldLocation,
          new wxStaticText(locationBox, wxID_ANY, Text(TextArrow)),
          new wxStaticText(locationBox, wxID_ANY, Text(TextNewLocation)), m_newLocation, goLocation);

    auto* mergeBox = new wxStaticBox(this, wxID_ANY, Text(TextMergeGroup));
    m_mergeFrom = new wxChoice(mergeBox, IDC_MERGE_FROM, wxDefaultPosition, listSize);
    m_mergeTo = new wxChoice(mergeBox, IDC_MERGE_TO, wxDefaultPosition, listSize);
    auto* goMerge = new wxButton(mergeBox, IDC_GO_MERGE, Text(IDC_GO_MERGE));
    group(mergeBox, new wxStaticText(mergeBox, wxID_ANY, Text(TextOldEvent)), m_mergeFrom,
          new wxStaticText(mergeBox, wxID_ANY, Text(TextArrow)),
          new wxStaticText(mergeBox, wxID_ANY, Text(TextNewEvent)), m_mergeTo, goMerge);

    // Unlike the two groups above, this one can be hidden, so its box is kept in a member.
    m_bibGroup = new wxStaticBox(this, IDC_BIB_GROUP, Text(IDC_BIB_GROUP));
    m_bibFrom = new wxChoice(m_bibGroup, IDC_BIB_FROM, wxDefaultPosition, listSize);
    m_bibTo = new wxChoice(m_bibGroup, IDC_BIB_TO, wxDefaultPosition, listSize);
    auto* goBibs = new wxButton(m_bibGroup, IDC_GO_BIBS, Text(IDC_GO_BIBS));
    auto* bibOld = new wxStaticText(m_bibGroup, IDC_BIB_OLD_LABEL, Text(IDC_BIB_OLD_LABEL));
    auto* bibArrow = new wxStaticText(m_bibGroup, IDC_BIB_ARROW, Text(IDC_BIB_ARROW));
    auto* bibNew = new wxStaticText(m_bibGroup, IDC_BIB_NEW_LABEL, Text(IDC_BIB_NEW_LABEL));
    group(m_bibGroup, bibOld, m_bibFrom, bibArrow, bibNew, m_bibTo, goBibs);
    // FillLists shows and hides these together with the box itself.
    wxWindow* bibWindows[6] = {m_bibFrom, m_bibTo, goBibs, bibOld, bibArrow, bibNew};
    std::copy(std::begin(bibWindows), std::end(bibWindows), m_bibWindows);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    // OK is there for the dialog's default behaviour only: hidden and off.
    auto* ok = new wxButton(this, wxID_OK, Text(1));
    ok->Hide();
    ok->Disable();
    auto* close = new wxButton(this, wxID_CANCEL, Text(2));
    buttons->Add(ok);
    buttons->AddStretchSpacer();
    buttons->Add(close);
    top->Add(buttons, wxSizerFlags().Expand().Border(wxALL, 10));
    // Escape acts as the Close button.
    SetEscapeId(wxID_CANCEL);

    // Must come before the fit, so that the dialog's size takes in the filled lists and whether
    // the bib group is shown.
    FillLists();
    SetSizerAndFit(top);
    CentreOnParent();

    goLocation->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnReplaceLocation(); });
    goMerge->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnMergeRegistration(); });
    goBibs->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCopyBibs(); });
}

void CEntAll::FillLists()
{
    // The model goes first, because its NewLocation is read further down.
    m_model.FillLists();
    const std::vector<std::string> locations = CChangeAllModel::LocationItems();
    Fill(*m_oldLocation, locations);
    Fill(*m_newLocation, locations);
    // Fill has just put the first location into the typed field; this replaces it with the model's
    // text and sends no text event.
    m_newLocation->ChangeValue(ToWx(m_model.NewLocation));
    const std::vector<std::string> events = CChangeAllModel::EventItems();
    Fill(*m_mergeFrom, events);
    Fill(*m_mergeTo, events);
    Fill(*m_bibFrom, events);
    // The targets come from a list of their own, so BibToIndex and BibFromIndex are positions in
    // different lists.
    Fill(*m_bibTo, CChangeAllModel::BibTargetItems());
    // Once shown, the bib group stays for the life of the dialog.
    const bool bibs = CChangeAllModel::BibGroupShown() || m_bibsShown;
    m_bibsShown = bibs;
    m_bibGroup->Show(bibs);
    for (wxWindow* w : m_bibWindows)
        w->Show(bibs);
    // The constructor's call comes before the sizer is set and skips this. After a GO it makes
    // room for a bib group that has just appeared.
    if (GetSizer())
        Layout();
}

// The old location is taken by its text and the new one as typed, so it need not be in the list.
// The other choices are passed as positions, -1 when nothing is selected, and hold only while the
// lists keep the order FillLists gave them.
void CEntAll::ReadControls()
{
    m_model.OldLocation = SelectedText(*m_oldLocation);
    m_model.NewLocation = FromWx(m_newLocation->GetValue());
    m_model.MergeFromIndex = m_mergeFrom->GetSelection();
    m_model.MergeToIndex = m_mergeTo->GetSelection();
    m_model.BibFromIndex = m_bibFrom->GetSelection();
    m_model.BibToIndex = m_bibTo->GetSelection();
}

void CEntAll::OnReplaceLocation()
{
    ReadControls();
    // When the model returns false the lists are not refilled, so the operator's choices stay for
    // another try.
    if (m_model.ReplaceLocation())
        FillLists();
}

void CEntAll::OnMergeRegistration()
{
    ReadControls();
    if (m_model.MergeRegistration())
        FillLists();
}

void CEntAll::OnCopyBibs()
{
    ReadControls();
    // The refill puts the choices back on their first items, so a second copy starts from a fresh
    // selection.
    if (m_model.CopyBibs())
        FillLists();
}

void RunChangeAllDialog(wxWindow* parent)
{
    // The model is a member of the dialog, so choices are not remembered from one run to the next.
    CEntAll dlg(parent);
    dlg.ShowModal();
}
