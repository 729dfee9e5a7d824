/*
 * Shows two groups of female and male text fields and passes their text to m_model, which loads
 * and applies the values. OpenPage fills the controls from the model; ReadControls brings them
 * back before both the check and the apply. The button opens a separate dialog whose accepted
 * changes take effect at once, apart from this page's own fields.
 */
#include "setup/ui/OptEvAdv.h"

#include "document/Document.h"
#include "meet/MeetChanged.h"
#include "meet/Quorvia.h"
#include "meet/SubText.h"
#include "platform/ui/TextWx.h"
#include "scoring/JudgePanel.h"
#include "scoring/Recalc.h"
#include "setup/EventSheetModel.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// Numbers of texts for the two box titles, passed to Text; no control on this page is given them.
enum { TextWatchBox = 9001, TextWeightBox = 9002 };
// The meet options sheet's page of computer and meet options.
constexpr int kMeetAdvancedPage = 3;

// Needs a current event. A kind outside 0 to SubNone, such as -1, gives an empty heading instead
// of an index outside the table.
wxString SubKindText()
{
    const int sub = CurrentMeetEvent->SubKind;
    return sub >= 0 && sub <= SubNone ? ToWx(SubKindNames[LanguageRow(UiLanguage)][sub]) : wxString();
}

} // namespace

COptEvAdv::COptEvAdv(wxWindow* parent) : COptEvPage(parent, IDD)
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* heading = MakeHeading(IDC_SUBKIND, SubKindText());
    top->Add(heading, wxSizerFlags().Border(wxALL, 8));

    const wxSize edit = ConvertDialogToPixels(wxSize(36, -1));
    // Each group takes two consecutive numbers, female first: firstId 1974 makes the edits 1974
    // and 1975, and the same numbers pick their labels. The pointers come in by reference so that
    // the members themselves are set.
    auto group = [&](int title, int firstId, wxTextCtrl*& first, wxTextCtrl*& second) {
        auto* box = new wxStaticBoxSizer(wxVERTICAL, this, Text(title));
        auto* grid = new wxFlexGridSizer(2, wxSize(8, 4));
        for (int i = 0; i < 2; ++i) {
            grid->Add(new wxStaticText(box->GetStaticBox(), wxID_ANY, Text(firstId + i)),
                      wxSizerFlags().CentreVertical());
            auto* text = new wxTextCtrl(box->GetStaticBox(), firstId + i, wxString(), wxDefaultPosition, edit);
            grid->Add(text);
            (i == 0 ? first : second) = text;
        }
        box->Add(grid, wxSizerFlags().Border(wxALL, 6));
        top->Add(box, wxSizerFlags().Border(wxLEFT | wxRIGHT | wxBOTTOM, 8));
    };
    group(TextWatchBox, IDC_WATCHF, m_watchF, m_watchM);
    group(TextWeightBox, IDC_RANKF, m_rankF, m_rankM);

    auto* meet = new wxButton(this, IDC_MEETOPTIONS, Text(IDC_MEETOPTIONS));
    top->Add(meet, wxSizerFlags().Border(wxALL, 8));
    meet->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OpenMeetOptions(); });
    SetSizer(top);
}

// Load must come first, since the controls are filled from the strings it leaves in the model.
void COptEvAdv::OpenPage()
{
    m_model.Load();
    m_watchF->ChangeValue(ToWx(m_model.WatchF));
    m_watchM->ChangeValue(ToWx(m_model.WatchM));
    m_rankF->ChangeValue(ToWx(m_model.RankF));
    m_rankM->ChangeValue(ToWx(m_model.RankM));
}

void COptEvAdv::ReadControls()
{
    m_model.WatchF = FromWx(m_watchF->GetValue());
    m_model.WatchM = FromWx(m_watchM->GetValue());
    m_model.RankF = FromWx(m_rankF->GetValue());
    m_model.RankM = FromWx(m_rankM->GetValue());
}

// Unless the dialog ends with Ok, nothing is recalculated or marked. This page's own fields are
// neither read nor refreshed here.
void COptEvAdv::OpenMeetOptions()
{
    // The meet pages apply their own values; a meet changed here is
    // computed and marked now, since a Cancel of this sheet must not lose it.
    if (RunDocumentDialog(DocDialog::MeetOptions, kMeetAdvancedPage) == DialogResult::Ok) {
        RecalcAllEvents();
        SetJudgePanel();
        MarkMeetChanged();
    }
}

// Only success counts: the parsed number lands in a scratch variable and is dropped. The chain
// stops at the first field refused, so later ones are not looked at.
bool COptEvAdv::CheckFields()
{
    ReadControls();
    int value = 0;
    return ReadIntField(m_model.WatchF, value) && ReadIntField(m_model.WatchM, value)
           && ReadIntField(m_model.RankF, value) && ReadIntField(m_model.RankM, value);
}

bool COptEvAdv::ApplyPage()
{
    // Takes the controls afresh, so the model applies what is on the page now.
    ReadControls();
    return m_model.Apply();
}
