#include "setup/ui/OptEvJName.h"

#include "meet/Quorvia.h"
#include "meet/SubText.h"
#include "platform/ui/ComboKeys.h"
#include "platform/ui/TextWx.h"
#include "setup/EventSheetModel.h"

#include <wx/artprov.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/gdicmn.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>

#include <algorithm>

const int COptEvJName::BoxIds[kOfficialBoxes] = {1239, 1240, 1241, 1242, 1243, 1244, 1245, 1231,
                                                  1246, 1238, 1247, 1248, 1249, 1250, 1251};

namespace {

// Labels of the boxes are 9001 .. 9015; the three-line hint 9016.
enum { TextFirstBoxLabel = 9001, TextHint = 9016 };

wxString SubKindText()
{
    const int sub = CurrentMeetEvent->SubKind;
    return sub >= 0 && sub <= SubNone ? ToWx(SubKindNames[LanguageRow(UiLanguage)][sub]) : wxString();
}

} // namespace

COptEvJName::COptEvJName(wxWindow* parent) : COptEvPage(parent, IDD)
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* headRow = new wxBoxSizer(wxHORIZONTAL);
    auto* heading = MakeHeading(IDC_SUBKIND, SubKindText());
    headRow->Add(heading, wxSizerFlags(1).CentreVertical());
    headRow->Add(new wxStaticBitmap(this, wxID_ANY, wxArtProvider::GetBitmap(wxART_INFORMATION, wxART_MESSAGE_BOX)),
                 wxSizerFlags().CentreVertical().Border(wxRIGHT, 6));
    headRow->Add(new wxStaticText(this, wxID_ANY, Text(TextHint)), wxSizerFlags().CentreVertical());
    top->Add(headRow, wxSizerFlags().Expand().Border(wxALL, 8));

    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    wxFlexGridSizer* grids[2] = {new wxFlexGridSizer(2, wxSize(6, 4)), new wxFlexGridSizer(2, wxSize(6, 4))};
    const wxSize boxSize(m_boxWidth = ConvertDialogToPixels(wxSize(110, -1)).x, -1);
    for (int i = 0; i < kOfficialBoxes; ++i) {
        wxFlexGridSizer* grid = grids[i < kMaxJudges ? 0 : 1];
        m_labels[size_t(i)] = new wxStaticText(this, wxID_ANY, Text(TextFirstBoxLabel + i));
        grid->Add(m_labels[size_t(i)], wxSizerFlags().CentreVertical());
        m_boxes[size_t(i)] = new wxComboBox(this, BoxIds[i], ToWx(m_model.Names[size_t(i)]), wxDefaultPosition,
                                            boxSize, 0, nullptr, wxCB_DROPDOWN | wxCB_SORT);
        grid->Add(m_boxes[size_t(i)]);
        OneTabStop(m_boxes[size_t(i)]);
        m_boxes[size_t(i)]->Bind(wxEVT_KILL_FOCUS, [this, i](wxFocusEvent& e) {
            LeaveBox(i);
            e.Skip();
        });
    }
    columns->Add(grids[0], wxSizerFlags().Border(wxALL, 8));
    columns->Add(grids[1], wxSizerFlags().Border(wxALL, 8));
    top->Add(columns);

    auto* td = new wxBoxSizer(wxHORIZONTAL);
    td->Add(new wxStaticText(this, IDC_TDNUMBERLABEL, Text(IDC_TDNUMBERLABEL)), wxSizerFlags().CentreVertical());
    m_tdNumber = new wxTextCtrl(this, IDC_TDNUMBER, ToWx(m_model.TdNumber), wxDefaultPosition,
                                ConvertDialogToPixels(wxSize(50, -1)));
    td->Add(m_tdNumber, wxSizerFlags().Border(wxLEFT | wxRIGHT, 6));
    td->Add(new wxStaticText(this, IDC_TDNATIONLABEL, Text(IDC_TDNATIONLABEL)), wxSizerFlags().CentreVertical());
    m_tdNation = new wxTextCtrl(this, IDC_TDNATION, ToWx(m_model.TdNation), wxDefaultPosition,
                                ConvertDialogToPixels(wxSize(24, -1)));
    m_tdNation->SetMaxLength(3);
    td->Add(m_tdNation, wxSizerFlags().Border(wxLEFT, 6));
    top->Add(td, wxSizerFlags().Border(wxLEFT | wxRIGHT, 8));
    top->Add(new wxStaticText(this, IDC_HINTFORM, Text(IDC_HINTFORM)), wxSizerFlags().Border(wxLEFT | wxTOP, 8));
    top->Add(new wxStaticText(this, IDC_HINTEXAMPLE, Text(IDC_HINTEXAMPLE)), wxSizerFlags().Border(wxLEFT, 8));

    m_copy = new wxCheckBox(this, IDC_COPY, Text(IDC_COPY));
    top->Add(m_copy, wxSizerFlags().Border(wxALL, 8));
    SetSizer(top);
}

void COptEvJName::OpenPage()
{
    m_model.Open();
    wxArrayString entries;
    for (const std::string& e : m_model.Entries())
        entries.Add(ToWx(e));
    for (wxComboBox* box : m_boxes) {
        const wxString typed = box->GetValue();
        box->Append(entries);
        box->ChangeValue(typed);
        // The names are completed in the box as the operator types. A list
        // dropped down on entering the box would hold the keyboard and every
        // click on the desktop until closed; a list of the names typed so far
        // came up over the box below, where a click on that box picked a
        // name instead and left the keyboard in this one. The whole list
        // opens only from its button or Alt+Down.
        CompleteInBox(box, entries);
    }
    const bool fisTd = CEventOfficialsModel::Layout().FisTd;
    for (int id : {IDC_TDNUMBERLABEL, IDC_TDNUMBER, IDC_TDNATIONLABEL, IDC_TDNATION, IDC_HINTFORM, IDC_HINTEXAMPLE})
        ShowControl(id, fisTd);
    FitBoxesToNames();
    Relayout();
}

void COptEvJName::FitBoxesToNames()
{
    // Every box as wide as the longest name any box may hold, member number
    // included: a name picked from the list or typed was cut off at the
    // box's edge ("QUILLON,Bram {1000004").
    int widest = 0;
    for (wxComboBox* box : m_boxes) {
        widest = std::max(widest, box->GetTextExtent(box->GetValue()).x);
        for (unsigned i = 0; i < box->GetCount(); ++i)
            widest = std::max(widest, box->GetTextExtent(box->GetString(i)).x);
    }
    // Two columns of boxes stay on the screen whatever a member file holds.
    const int most = std::max(m_boxWidth, wxGetDisplaySize().x / 2 - ConvertDialogToPixels(wxSize(80, -1)).x);
    // The toolkit's measure of the box around a text came out a few pixels
    // short before the page was first shown: a little room is added.
    const int room = m_boxes[0]->GetSizeFromTextSize(widest).x + ConvertDialogToPixels(wxSize(6, -1)).x;
    const int width = std::clamp(room, m_boxWidth, most);
    if (width == m_boxes[0]->GetMinSize().x)
        return;
    for (wxComboBox* box : m_boxes) {
        box->SetMinSize(wxSize(width, -1));
        box->InvalidateBestSize();
    }
    Relayout();
    // The sheet was laid out for the narrower boxes: it grows by what the
    // page now lacks, within the screen, and is centred again. In the
    // inside's terms: the page opens as the sheet is built, and a whole
    // window's size set before it shows made the window manager map the
    // sheet away from its parent.
    const wxSize need = GetSizer()->GetMinSize();
    const wxSize lack(std::max(0, need.x - GetSize().x), std::max(0, need.y - GetSize().y));
    auto* top = dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(this));
    if (!top || lack == wxSize(0, 0))
        return;
    const wxRect area = wxGetClientDisplayRect();
    const wxSize inside = top->GetClientSize();
    const wxSize frame = top->GetSize() - inside;
    top->SetClientSize(std::min(inside.x + lack.x, area.width - frame.x),
                       std::min(inside.y + lack.y, area.height - frame.y));
    top->Layout();
    top->CentreOnParent();
}

void COptEvJName::ActivatePage()
{
    const EventOfficialsLayout l = CEventOfficialsModel::Layout();
    for (int i = 0; i < kOfficialBoxes; ++i) {
        m_boxes[size_t(i)]->Show(l.Box[size_t(i)]);
        m_labels[size_t(i)]->Show(l.Box[size_t(i)]);
    }
    Relayout();
}

void COptEvJName::ReadControls()
{
    for (int i = 0; i < kOfficialBoxes; ++i)
        m_model.Names[size_t(i)] = FromWx(m_boxes[size_t(i)]->GetValue());
    m_model.TdNumber = FromWx(m_tdNumber->GetValue());
    m_model.TdNation = FromWx(m_tdNation->GetValue());
    m_model.CopyOfficials = m_copy->GetValue();
}

void COptEvJName::LeaveBox(int i)
{
    if (i < 0 || i >= kOfficialBoxes || IsBeingDeleted())
        return;
    ReadControls();
    const bool added = m_model.AddOfficialName(i, true);
    const wxString name = ToWx(m_model.Names[size_t(i)]);
    if (added) {
        for (wxComboBox* box : m_boxes) {
            const wxString typed = box->GetValue();
            box->Append(name);
            box->ChangeValue(typed);
        }
    }
    m_boxes[size_t(i)]->ChangeValue(name);
    if (added)
        FitBoxesToNames();
}

bool COptEvJName::CheckFields()
{
    ReadControls();
    return CheckMaxChars(m_model.TdNation, 3);
}

bool COptEvJName::ApplyPage()
{
    ReadControls();
    return m_model.Apply();
}
