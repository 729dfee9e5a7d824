/*
 * Lets the user choose an image file and a size in percent for each of three logo places, with a
 * small paper layout whose buttons also open the file dialog. OpenPage loads the model into the
 * controls, CheckFields takes them back, and ApplyPage leaves the rest to the model. Browse goes
 * through CheckFields first, because the chosen file is put in the model and all controls are then
 * refreshed from it.
 */
#include "setup/ui/OptMtLogo.h"

#include "platform/ui/TextWx.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

// These four tables run in parallel, indexed by place in the order left, right, bottom, as do the
// labels in the constructor. The browse ids are not ascending (1731 is right, 1730 bottom), so
// keep the order by place.
const int COptMtLogo::FileIds[kLogoPlaces] = {IDC_FILELEFT, IDC_FILERIGHT, IDC_FILEBOTTOM};
const int COptMtLogo::ScaleIds[kLogoPlaces] = {IDC_SCALELEFT, IDC_SCALERIGHT, IDC_SCALEBOTTOM};
const int COptMtLogo::BrowseIds[kLogoPlaces] = {1727, 1731, 1730};
const int COptMtLogo::PictureIds[kLogoPlaces] = {1733, 1734, 1735};

namespace {

enum {
    TextLeft = 9001,
    TextRight = 9002,
    TextBottom = 9003,
    TextPercent = 9004,
    TextLayoutBox = 9005,
    TextBottomNote = 9006,
    TextFileHeading = 9007,
    TextSizeHeading = 9008,
};

// wx reads this as pairs of description and patterns separated by bars; the patterns within a pair
// are separated by semicolons.
const char kImageFilter[] =
    "Grphics Files (*.jpg;*.bmp;*.png;*.tif;*.ico)|*.jpg;*.bmp;*.png;*.tif;*.ico|All files (*.*)|*.*";

} // namespace

COptMtLogo::COptMtLogo(wxWindow* parent) : COptMtPage(parent, IDD)
{
    AskImageFile = [this](const std::string& current) { return AskImageFileWx(current); };

    auto* top = new wxBoxSizer(wxVERTICAL);
    // Five columns: label, file, browse button, size, percent sign. The cells fill in the order of
    // the Add calls, so the heading row needs its empty spacers to put the two headings over
    // columns 1 and 3.
    auto* grid = new wxFlexGridSizer(5, wxSize(6, 6));
    grid->AddGrowableCol(1);
    grid->AddSpacer(0);
    grid->Add(new wxStaticText(this, wxID_ANY, Text(TextFileHeading)));
    grid->AddSpacer(0);
    grid->Add(new wxStaticText(this, wxID_ANY, Text(TextSizeHeading)));
    grid->AddSpacer(0);
    const wxSize fileSize(ConvertDialogToPixels(wxSize(170, -1)).x, -1);
    const wxSize scaleSize(ConvertDialogToPixels(wxSize(26, -1)).x, -1);
    const int labels[kLogoPlaces] = {TextLeft, TextRight, TextBottom};
    for (int place = 0; place < kLogoPlaces; ++place) {
        grid->Add(new wxStaticText(this, wxID_ANY, Text(labels[place])), wxSizerFlags().CentreVertical());
        m_files[size_t(place)] = new wxTextCtrl(this, FileIds[place], wxString(), wxDefaultPosition, fileSize);
        grid->Add(m_files[size_t(place)], wxSizerFlags().Expand().CentreVertical());
        auto* browse = new wxButton(this, BrowseIds[place], Text(BrowseIds[place]));
        // The place is captured by value, so each button keeps its own row number after the loop
        // ends.
        browse->Bind(wxEVT_BUTTON, [this, place](wxCommandEvent&) { Browse(place); });
        grid->Add(browse, wxSizerFlags().CentreVertical());
        m_scales[size_t(place)] = new wxTextCtrl(this, ScaleIds[place], wxString(), wxDefaultPosition, scaleSize,
                                                 wxTE_RIGHT);
        grid->Add(m_scales[size_t(place)], wxSizerFlags().CentreVertical());
        grid->Add(new wxStaticText(this, wxID_ANY, Text(TextPercent)), wxSizerFlags().CentreVertical());
    }
    top->Add(grid, wxSizerFlags().Expand().Border(wxALL, 10));

    m_show = new wxCheckBox(this, IDC_SHOWLOGOS, Text(IDC_SHOWLOGOS));
    m_show->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { ShowPictures(); });
    top->Add(m_show, wxSizerFlags().Border(wxLEFT | wxRIGHT | wxBOTTOM, 10));

    // The page layout: a sheet of paper with the three logos where they
    // print, the bottom one a wide strip.
    auto* box = new wxStaticBoxSizer(wxVERTICAL, this, Text(TextLayoutBox));
    auto* paper = new wxPanel(box->GetStaticBox(), wxID_ANY, wxDefaultPosition,
                              ConvertDialogToPixels(wxSize(150, 110)), wxBORDER_SIMPLE);
    paper->SetBackgroundColour(*wxWHITE);
    auto* paperSizer = new wxBoxSizer(wxVERTICAL);
    auto* upper = new wxBoxSizer(wxHORIZONTAL);
    for (int place = 0; place < kLogoPlaces; ++place)
        m_pictures[size_t(place)] = new wxButton(paper, PictureIds[place], Text(PictureIds[place]));
    // The stretch spacers push the upper two logos to the corners and the bottom one to the foot
    // of the paper.
    upper->Add(m_pictures[LogoLeft]);
    upper->AddStretchSpacer();
    upper->Add(m_pictures[LogoRight]);
    paperSizer->Add(upper, wxSizerFlags().Expand().Border(wxALL, 6));
    paperSizer->AddStretchSpacer();
    paperSizer->Add(m_pictures[LogoBottom], wxSizerFlags().Expand().Border(wxALL, 6));
    paper->SetSizer(paperSizer);
    for (int place = 0; place < kLogoPlaces; ++place)
        m_pictures[size_t(place)]->Bind(wxEVT_BUTTON, [this, place](wxCommandEvent&) { Browse(place); });
    auto* layout = new wxBoxSizer(wxHORIZONTAL);
    layout->Add(paper, wxSizerFlags().Border(wxALL, 6));
    layout->Add(new wxStaticText(box->GetStaticBox(), wxID_ANY, Text(TextBottomNote)),
                wxSizerFlags(1).Bottom().Border(wxALL, 6));
    box->Add(layout, wxSizerFlags().Expand());
    top->Add(box, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM, 10));
    SetSizer(top);
}

void COptMtLogo::OpenPage()
{
    m_model.Open();
    ShowValues();
}

// ShowPictures comes last because it reads the check box set just before it.
void COptMtLogo::ShowValues()
{
    for (int place = 0; place < kLogoPlaces; ++place) {
        m_files[size_t(place)]->ChangeValue(ToWx(m_model.Files[size_t(place)]));
        m_scales[size_t(place)]->ChangeValue(wxString::Format("%d", m_model.Scales[size_t(place)]));
    }
    m_show->SetValue(m_model.Show);
    ShowPictures();
}

// Follows the check box and not the model, so a click shows or hides the pictures before
// CheckFields has stored it.
void COptMtLogo::ShowPictures()
{
    for (wxButton* picture : m_pictures)
        picture->Show(m_show->GetValue());
    Layout();
}

// Stops at the first size the model refuses and puts the focus there. What was read before stays
// in the model: if the right size is refused, the left row and the right file are already taken,
// while the bottom row and the show flag keep their old values.
bool COptMtLogo::CheckFields()
{
    for (int place = 0; place < kLogoPlaces; ++place) {
        m_model.Files[size_t(place)] = FromWx(m_files[size_t(place)]->GetValue());
        if (!m_model.TakeScale(place, FromWx(m_scales[size_t(place)]->GetValue()))) {
            m_scales[size_t(place)]->SetFocus();
            m_scales[size_t(place)]->SelectAll();
            return false;
        }
    }
    m_model.Show = m_show->GetValue();
    return true;
}

// Writes what the last CheckFields took; the controls are not read again here.
void COptMtLogo::ApplyPage() { m_model.Apply(); }

void COptMtLogo::Browse(int place)
{
    // Reading the page first saves edits in the other rows from the ShowValues below. A refused
    // size therefore also stops browsing, with the focus on that field.
    if (place < 0 || place >= kLogoPlaces || !CheckFields())
        return;
    // An empty answer means cancelled, and the old file stays.
    const std::string chosen = AskImageFile(m_model.Files[size_t(place)]);
    if (chosen.empty())
        return;
    m_model.Files[size_t(place)] = chosen;
    ShowValues();
}

std::string COptMtLogo::AskImageFileWx(const std::string& current)
{
    // The current file is split into folder and name, so the dialog opens where that file lies:
    // /logos/left.png starts in /logos with left.png filled in.
    const wxFileName start(ToWx(current));
    wxFileDialog dialog(this, wxFileSelectorPromptStr, start.GetPath(), start.GetFullName(), kImageFilter,
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (dialog.ShowModal() != wxID_OK)
        return {};
    return FromWx(dialog.GetPath());
}
