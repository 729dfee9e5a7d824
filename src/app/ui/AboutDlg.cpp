/*
 * Builds the whole About box in its constructor: the memory and disk texts are worked out first,
 * then laid out beside an information icon. The figures are taken once and do not change while the
 * box is open.
 */
#include "app/ui/AboutDlg.h"

#include "app/Startup.h"
#include "platform/ui/TextWx.h"
#include "resources/Strings.h"
#include "resources/UiTexts.h"

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/filefn.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/utils.h>

CAboutDlg::CAboutDlg(wxWindow* parent) : wxDialog(parent, IDD, ToWx(UiText(ResAboutDlg, 0)))
{
    const std::uint64_t memory = PhysicalMemoryBytes();
    // 0 means the memory could not be asked; string 158 then stands in, as it does in
    // FreeSpaceText.
    const std::string memoryText = memory > 0 ? MemoryText(memory) : LoadResString(158);
    const std::string diskText = FreeSpaceText(FromWx(wxGetCwd()));

    auto* top = new wxBoxSizer(wxHORIZONTAL);
    top->Add(new wxStaticBitmap(this, wxID_ANY, wxArtProvider::GetBitmap(wxART_INFORMATION, wxART_MESSAGE_BOX)),
             wxSizerFlags().Border(wxALL, 12));
    auto* right = new wxBoxSizer(wxVERTICAL);
    right->Add(new wxStaticText(this, IDC_VERSION, ToWx(VersionText())), wxSizerFlags().Border(wxBOTTOM, 10));
    // Two columns filled row by row, so each label must be added just before its value.
    auto* grid = new wxFlexGridSizer(2, wxSize(12, 4));
    grid->Add(new wxStaticText(this, wxID_ANY, ToWx(UiText(ResAboutDlg, 1556))));
    grid->Add(new wxStaticText(this, IDC_MEMORY, ToWx(memoryText)));
    grid->Add(new wxStaticText(this, wxID_ANY, ToWx(UiText(ResAboutDlg, 1559))));
    grid->Add(new wxStaticText(this, IDC_DISK, ToWx(diskText)));
    right->Add(grid);
    auto* ok = new wxButton(this, wxID_OK, ToWx(UiText(ResAboutDlg, 1)));
    ok->SetDefault();
    right->Add(ok, wxSizerFlags().Right().Border(wxTOP, 12));
    top->Add(right, wxSizerFlags(1).Border(wxALL, 12));
    // Fitting comes after the last control is added, and centring after fitting, since it needs
    // the final size.
    SetSizerAndFit(top);
    CentreOnParent();
}
