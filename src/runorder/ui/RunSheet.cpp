/*
 * Builds the wizard that asks how a run order is to be made and carries the answers into a
 * CRunWizardModel. The pages hold the widgets: Activate fills them from the model when a page
 * comes up, and Next hands their values back when it is left going forward, where false keeps the
 * operator on the page. The path is not fixed: GetNext and GetPrev search the shared
 * WizardPageFlags at each step, so a flag set while a page is being left counts at once.
 * RunOrderWizard runs the sheet modally, copies the model out, destroys the window and only then
 * closes the model.
 */
#include "runorder/ui/RunSheet.h"

#include "meet/Quorvia.h"
#include "platform/Launch.h"
#include "platform/ProgramSettings.h"
#include "platform/ui/TextWx.h"
#include "resources/Strings.h"
#include "resources/UiTexts.h"
#include "runorder/RunOrderSettings.h"
#include "scoring/RunScore.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/radiobut.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <functional>

namespace {

// Blanks around the number are ignored, and text that is not wholly a number counts as 0: " 12 "
// gives 12, while "", "abc" and "3x" give 0. The pages therefore cannot tell an empty field from a
// typed 0.
int IntOf(const wxTextCtrl* edit)
{
    long v = 0;
    return edit->GetValue().Trim().Trim(false).ToLong(&v) ? int(v) : 0;
}

// ChangeValue, unlike SetValue, sends no text event, so filling a field is not mistaken for
// typing.
void SetInt(wxTextCtrl* edit, int value) { edit->ChangeValue(wxString::Format("%d", value)); }

// A column of radio buttons; the first starts the group.
std::vector<wxRadioButton*> Radios(wxWindow* parent, wxSizer* sizer, const std::vector<int>& ids,
                                   const std::function<wxString(int)>& text)
{
    // The place of an id in the list, not the id itself, is what Chosen returns and Choose
    // expects. Reordering the ids of a call changes the number that goes to the model.
    std::vector<wxRadioButton*> radios;
    for (size_t i = 0; i < ids.size(); ++i) {
        // wxRB_GROUP on the first button alone ends the group made before it and starts a new one,
        // so two calls on the same parent do not switch each other off.
        auto* r = new wxRadioButton(parent, ids[i], text(ids[i]), wxDefaultPosition, wxDefaultSize,
                                    i == 0 ? wxRB_GROUP : 0);
        sizer->Add(r, wxSizerFlags().Border(wxALL, 2));
        radios.push_back(r);
    }
    return radios;
}

// Gives the place of the selected button, or -1 when none is. Several callers turn -1 into the
// first choice with std::max.
int Chosen(const std::vector<wxRadioButton*>& radios)
{
    for (size_t i = 0; i < radios.size(); ++i)
        if (radios[i]->GetValue())
            return int(i);
    return -1;
}

// An index outside the list leaves the selection as it stands. SetValue sends no radio event, so a
// page whose display depends on the choice has to refresh it itself afterwards.
void Choose(const std::vector<wxRadioButton*>& radios, int index)
{
    if (index >= 0 && index < int(radios.size()))
        radios[size_t(index)]->SetValue(true);
}

// The wizard's picture (bitmap 174 of the program): drawn here rather than
// loaded, a slope with the bibs of a start order going down it.
const wxSize kPictureSize(96, 240);

wxBitmap WizardPicture()
{
    wxBitmap bitmap(kPictureSize);
    wxMemoryDC dc(bitmap);
    const wxRect all(kPictureSize);
    dc.GradientFillLinear(all, wxColour(40, 90, 160), wxColour(190, 225, 250), wxSOUTH);
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(wxColour(250, 250, 255)));
    // The top edge falls from y 70 on the left to y 150 on the right, 80 down over the 96 of the
    // width; the other two corners close the shape along the bottom.
    const wxPoint slope[] = {{0, 240}, {0, 70}, {96, 150}, {96, 240}};
    dc.DrawPolygon(4, slope);
    dc.SetFont(wxFontInfo(11).Bold().Family(wxFONTFAMILY_SWISS));
    const wxColour bib[] = {wxColour(200, 40, 40), wxColour(30, 120, 60), wxColour(230, 150, 20)};
    for (int n = 0; n < 3; ++n) {
        // The centres are (18, 96), (48, 122) and (78, 148). At x 48 the edge of the slope is at
        // 70 + 80 * 48 / 96 = 110, so a circle of radius 12 centred at 122 just touches its
        // height; the numbers follow the polygon and must be changed with it.
        const wxPoint centre(18 + 30 * n, 96 + 26 * n);
        dc.SetBrush(wxBrush(bib[n]));
        dc.DrawCircle(centre, 12);
        const wxString number = wxString::Format("%d", n + 1);
        const wxSize extent = dc.GetTextExtent(number);
        dc.SetTextForeground(*wxWHITE);
        // Half the measured text size is taken off on both axes, which centres the digit whatever
        // font the system supplies.
        dc.DrawText(number, centre.x - extent.x / 2, centre.y - extent.y / 2);
    }
    // The bitmap has to be released from the device context before it is handed out; while
    // selected it may not be used elsewhere.
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}

// The heats page shows no picture: an empty one of the same size keeps the
// page where the others are.
wxBitmap EmptyPicture()
{
    wxBitmap bitmap(kPictureSize);
    wxMemoryDC dc(bitmap);
    // The system's button face colour makes the empty picture blend with a dialog background.
    dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
    dc.Clear();
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}

// ---------------------------------------------------------------------------

class CIntroPage final : public CRunPage {
public:
    explicit CIntroPage(CRunSheet* s) : CRunPage(s, PageIntro, 137)
    {
        AddText(9001, 230);
        AddText(9002, 230);
        AddText(9003, 230);
    }
};

class CEventPage final : public CRunPage {
public:
    explicit CEventPage(CRunSheet* s) : CRunPage(s, PageEvent, 139)
    {
        AddText(9001, 230);
        auto* grid = new wxFlexGridSizer(2, wxSize(8, 6));
        grid->Add(new wxStaticText(this, wxID_ANY, T(9002)), wxSizerFlags().CentreVertical());
        m_event = new wxChoice(this, 1518);
        // Every event is appended in order, so a row of this list is the event's index and can go
        // to the model without translation.
        for (int e = 0; e < EventCount; ++e)
            m_event->Append(ToWx(MeetEvents[size_t(e)].Title));
        // The wizard has to follow a new event at once, since the number of runs and the
        // visibility of the run list depend on it.
        m_event->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { EventChange(); });
        grid->Add(m_event, wxSizerFlags().Expand());
        m_runLabel = new wxStaticText(this, 1946, T(1946));
        grid->Add(m_runLabel, wxSizerFlags().CentreVertical());
        m_run = new wxChoice(this, 1519);
        grid->Add(m_run);
        m_sizer->Add(grid, wxSizerFlags().Border(wxBOTTOM, 10));
        auto* box = new wxStaticBoxSizer(wxVERTICAL, this, T(9003));
        m_sex = Radios(box->GetStaticBox(), box, {1521, 1522, 1523}, [this](int id) { return T(id); });
        m_sizer->Add(box);
        AddText(9004, 230);
    }
    void Activate() override
    {
        // The event and m_runIndex are set before EventChange reads them. On the first visit the
        // run list is still empty, so the value of CurrentRun is the one that reaches the model.
        m_event->SetSelection(CurrentEvent);
        m_runIndex = CurrentRun;
        Choose(m_sex, M().A.Sex);
        EventChange();
    }
    bool Next() override
    {
        // Passes the present event and run through the model once more, so that m_runIndex is up
        // to date before EventNext gets it.
        EventChange();
        try {
            M().EventNext(m_event->GetSelection(), m_runIndex, std::max(Chosen(m_sex), 0));
        } catch (const CheckAbandoned&) {
            // An abandoned check is an ordinary refusal here: the exception stops at the page and
            // the wizard stays where it is.
            return false;
        }
        return true;
    }

private:
    // Hands the event and run to the model, then rebuilds the run list from what comes back. The
    // list's own selection is read first because Clear loses it, and m_runIndex carries it over.
    void EventChange()
    {
        if (m_run->GetSelection() >= 0 && m_run->GetCount() > 0)
            m_runIndex = m_run->GetSelection();
        try {
            // The model may answer with another run than the one asked for. If it throws, the
            // assignment does not happen, and the list and m_runIndex stay as they were.
            m_runIndex = M().EventChanged(m_event->GetSelection(), m_runIndex);
        } catch (const CheckAbandoned&) {
            return;
        }
        const bool dual = M().IsDual();
        m_run->Clear();
        // The rows are numbered from 1 but indexed from 0: with a limit of 2 the list reads "1",
        // "2", and m_runIndex 1 selects "2". CurrentEvent is read after EventChanged has returned.
        for (int r = 1; r <= EventRunLimit(CurrentEvent); ++r)
            m_run->Append(wxString::Format("%d", r));
        m_run->SetSelection(m_runIndex);
        // A dual event shows no run choice, yet the list is still filled and m_runIndex still goes
        // to the model. Layout then closes the gap or makes room again.
        m_run->Show(!dual);
        m_runLabel->Show(!dual);
        Layout();
    }
    wxChoice* m_event;
    wxChoice* m_run;
    wxStaticText* m_runLabel;
    std::vector<wxRadioButton*> m_sex;
    // The zero-based row of the run, kept apart from the list because the list is emptied on each
    // change of event.
    int m_runIndex = 0;
};

class CTypePage final : public CRunPage {
public:
    explicit CTypePage(CRunSheet* s) : CRunPage(s, PageType, 146)
    {
        AddText(9001, 230);
        AddText(9002);
        m_type = new wxChoice(this, 1524);
        m_sizer->Add(m_type, wxSizerFlags().Expand().Border(wxBOTTOM, 10));
        m_copy = new wxCheckBox(this, 2144, T(2144));
        m_sizer->Add(m_copy, wxSizerFlags().Border(wxBOTTOM, 10));
        AddText(9003, 230);
    }
    void Activate() override
    {
        // The rows are made anew on each visit, because the operator can go back and choose an
        // event for which IsDual answers differently.
        m_type->Clear();
        const bool dual = M().IsDual();
        // A dual event has four order types, texts 9200 to 9203; the others have nine, 9100 to
        // 9108. The model gets the bare row, so row 2 means something different in the two lists.
        for (int r = 0; r < (dual ? 4 : 9); ++r)
            m_type->Append(T((dual ? 9200 : 9100) + r));
        m_type->SetSelection(M().TypeRow());
        m_copy->SetValue(M().A.CopyToBibs);
        Layout();
    }
    // A list without a selection reports -1, which becomes row 0.
    bool Next() override { return M().TypeNext(std::max(m_type->GetSelection(), 0), m_copy->GetValue()); }

private:
    wxChoice* m_type;
    wxCheckBox* m_copy;
};

// A group box at least as wide as its title: its choices alone left the
// title cut ("ndomize which skier").
void TitleWhole(wxStaticBoxSizer& box)
{
    // The width is the measured title plus 24 device-independent pixels, scaled for the display.
    // The -1 leaves the height to the contents. It has to be called after the box has its title.
    wxStaticBox* frame = box.GetStaticBox();
    box.SetMinSize(wxSize(frame->GetTextExtent(frame->GetLabelText()).x + frame->FromDIP(24), -1));
}

class CHeatsPage final : public CRunPage {
public:
    explicit CHeatsPage(CRunSheet* s) : CRunPage(s, PageHeats, 231)
    {
        AddText(9001);
        auto* round = new wxBoxSizer(wxVERTICAL);
        m_round = Radios(this, round, {2007, 2008}, [this](int id) { return T(id); });
        // Only the first of the two buttons is bound: choosing it fetches the model's semifinal
        // values and overwrites both numbers, while choosing the other leaves the fields as typed.
        m_round[0]->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { ShowValues(M().HeatsSemifinal()); });
        m_sizer->Add(round, wxSizerFlags().Border(wxBOTTOM, 8));
        auto* grid = new wxFlexGridSizer(3, wxSize(10, 4));
        grid->AddSpacer(0);
        grid->Add(new wxStaticText(this, wxID_ANY, T(9002)));
        grid->Add(new wxStaticText(this, wxID_ANY, T(9003)));
        grid->Add(new wxStaticText(this, wxID_ANY, T(9004)), wxSizerFlags().CentreVertical());
        m_women = new wxTextCtrl(this, 2014, wxString(), wxDefaultPosition, ConvertDialogToPixels(wxSize(30, -1)));
        m_men = new wxTextCtrl(this, 2011, wxString(), wxDefaultPosition, ConvertDialogToPixels(wxSize(30, -1)));
        grid->Add(m_women);
        grid->Add(m_men);
        m_sizer->Add(grid, wxSizerFlags().Border(wxBOTTOM, 8));
        auto* box = new wxStaticBoxSizer(wxVERTICAL, this, T(2137));
        TitleWhole(*box);
        m_mode = Radios(box->GetStaticBox(), box, {2009, 2010, 2015, 2013}, [this](int id) { return T(id); });
        m_sizer->Add(box);
    }
    void Activate() override { ShowValues(M().HeatsActive()); }
    bool Next() override
    {
        // Round index 1 stands for the final, the same meaning ShowValues gives to v.Final.
        return M().HeatsNext(IntOf(m_women), IntOf(m_men), std::max(Chosen(m_mode), 0), Chosen(m_round) == 1);
    }

private:
    // Used both on entering the page and when the first round button is chosen. Choosing a radio
    // here sends no event, so the handler that calls this is not entered again.
    void ShowValues(const HeatsPageValues& v)
    {
        Choose(m_round, v.Final ? 1 : 0);
        SetInt(m_women, v.HeatsF);
        SetInt(m_men, v.HeatsM);
        // The mode is not restored from the model: it goes back to the first choice each time the
        // values are shown.
        Choose(m_mode, 0);
    }
    std::vector<wxRadioButton*> m_round, m_mode;
    wxTextCtrl* m_women;
    wxTextCtrl* m_men;
};

class COptionsPage final : public CRunPage {
public:
    explicit COptionsPage(CRunSheet* s) : CRunPage(s, PageOptions, 140)
    {
        m_title = AddText(1549);
        auto* col = new wxBoxSizer(wxVERTICAL);
        m_revise = Radios(this, col, {1760, 1761, 1763, 2167}, [this](int id) { return T(id); });
        // All four buttons are bound, since leaving the second choice has to hide the number
        // fields just as choosing it shows them.
        for (auto* r : m_revise)
            r->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { ShowBestFirst(); });
        m_sizer->Add(col, wxSizerFlags().Border(wxBOTTOM, 8));
        auto* grid = new wxFlexGridSizer(3, wxSize(8, 4));
        m_labels[0] = new wxStaticText(this, 2138, T(2138));
        grid->Add(m_labels[0]);
        m_labels[1] = new wxStaticText(this, 2139, T(2139));
        grid->Add(m_labels[1]);
        m_labels[2] = new wxStaticText(this, 2140, T(2140));
        grid->Add(m_labels[2]);
        // The empty cell puts the men's field under the second label and the women's under the
        // third.
        grid->AddSpacer(0);
        m_men = new wxTextCtrl(this, 2136, wxString(), wxDefaultPosition, ConvertDialogToPixels(wxSize(30, -1)));
        m_women = new wxTextCtrl(this, 2137, wxString(), wxDefaultPosition, ConvertDialogToPixels(wxSize(30, -1)));
        grid->Add(m_men);
        grid->Add(m_women);
        m_sizer->Add(grid);
    }
    void Activate() override
    {
        // For an order by heats the page has another title and lacks the second choice, the one
        // that brings up the number fields.
        const bool heats = M().A.OrderType == OrderByHeats;
        m_title->SetLabel(heats ? T(9001) : T(1549));
        m_revise[1]->Show(!heats);
        Choose(m_revise, M().A.ReviseMode);
        SetInt(m_men, M().A.BestFirstMale);
        SetInt(m_women, M().A.BestFirstFemale);
        // Choose sends no event, so the fields are shown or hidden by hand to match the mode just
        // set.
        ShowBestFirst();
    }
    bool Next() override
    {
        int revise = Chosen(m_revise);
        // With no button selected the model's own mode is handed back unchanged, rather than the
        // first choice as on other pages.
        if (revise < 0)
            revise = M().A.ReviseMode;
        // HeatAFirst has no control here and is passed through as it is. The two numbers are sent
        // even when their fields are hidden; they then still hold what Activate or the operator
        // last put there.
        return M().OptionsNext(M().A.HeatAFirst, revise, IntOf(m_men), IntOf(m_women));
    }

private:
    void ShowBestFirst()
    {
        const bool best = Chosen(m_revise) == 1;
        for (auto* l : m_labels)
            l->Show(best);
        m_men->Show(best);
        m_women->Show(best);
        Layout();
    }
    wxStaticText* m_title;
    std::vector<wxRadioButton*> m_revise;
    wxStaticText* m_labels[3];
    wxTextCtrl* m_men;
    wxTextCtrl* m_women;
};

class CWherePage final : public CRunPage {
public:
    explicit CWherePage(CRunSheet* s) : CRunPage(s, PageWhere, 147)
    {
        AddText(9001, 230);
        auto* box = new wxStaticBoxSizer(wxVERTICAL, this, T(9002));
        m_where = Radios(box->GetStaticBox(), box, {1544, 1545, 1546}, [this](int id) { return T(id); });
        m_sizer->Add(box);
    }
    // InsertMode is the place of the button in the list 1544, 1545, 1546, counted from 0.
    void Activate() override { Choose(m_where, M().A.InsertMode); }
    bool Next() override
    {
        M().WhereNext(std::max(Chosen(m_where), 0));
        return true;
    }

private:
    std::vector<wxRadioButton*> m_where;
};

class CFromEventPage final : public CRunPage {
public:
    explicit CFromEventPage(CRunSheet* s) : CRunPage(s, PageFromEvent, 141)
    {
        AddText(9001);
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        row->Add(new wxStaticText(this, wxID_ANY, T(9002)), wxSizerFlags().CentreVertical().Border(wxRIGHT, 6));
        m_event = new wxChoice(this, 1531);
        row->Add(m_event, wxSizerFlags(1));
        m_sizer->Add(row, wxSizerFlags().Expand().Border(wxBOTTOM, 10));
        AddText(9003);
        // The second button, index 1, means that the current registration is used. The buttons go
        // straight into the page's own sizer, so they need no sizer of their own.
        m_registration = Radios(this, m_sizer, {1647, 1648}, [this](int id) { return T(id); });
        m_restricted = new wxCheckBox(this, 1939, T(1939));
        m_sizer->Add(m_restricted, wxSizerFlags().Border(wxTOP, 8));
    }
    void Activate() override
    {
        // FromEventRows decides which events are offered, so a row here is not an event index. The
        // row is what FromEventActiveRow gives and what FromEventNext takes.
        m_event->Clear();
        for (int e : M().FromEventRows())
            m_event->Append(ToWx(MeetEvents[size_t(e)].Title));
        m_restricted->Show(M().A.OrderType != OrderByHeats);
        const int row = M().FromEventActiveRow();
        // A negative row means that nothing is to be preselected; Next then passes on -1 unless
        // the operator chooses an event.
        if (row >= 0)
            m_event->SetSelection(row);
        Choose(m_registration, M().A.UseCurrentRegistration ? 1 : 0);
        Layout();
    }
    bool Next() override
    {
        // A hidden check box keeps its tick, so IsShown is asked too. Otherwise a tick made under
        // another order type would still count for an order by heats.
        return M().FromEventNext(m_event->GetSelection(), Chosen(m_registration) == 1 ? 1 : 0,
                                 m_restricted->IsShown() && m_restricted->GetValue());
    }

private:
    wxChoice* m_event;
    std::vector<wxRadioButton*> m_registration;
    wxCheckBox* m_restricted;
};

// One column per age class, serving two purposes: the check boxes say which classes take part when
// the order comes from another event, and the number fields give heats per class. Either pair of
// rows may be hidden, depending on which of the two pages is in use.
class CGroupsPage final : public CRunPage {
public:
    static constexpr int kColumns = 12;
    explicit CGroupsPage(CRunSheet* s) : CRunPage(s, PageGroups, 220)
    {
        // The control numbers follow no formula over the first columns, so they are listed. An
        // entry's position is the column, and with it the age class.
        static const int menChecks[kColumns] = {1937, 1938, 1950, 1964, 1966, 1968, 1970, 1972, 1974, 1976, 1978, 1980};
        static const int womenChecks[kColumns] = {1961, 1962, 1963, 1965, 1967, 1969, 1971, 1973, 1975, 1977, 1979, 1981};
        m_drawTitle = AddText(2077);
        // One column more than there are classes, for the row titles. The controls are added row
        // by row, so each row must supply exactly 13 cells or the later ones shift.
        auto* grid = new wxFlexGridSizer(kColumns + 1, wxSize(4, 2));
        grid->AddSpacer(0);
        for (int c = 0; c < kColumns; ++c) {
            m_labels[c] = new wxStaticText(this, 2029 + c, wxString());
            grid->Add(m_labels[c], wxSizerFlags().Centre());
        }
        m_drawRows[0] = new wxStaticText(this, 2078, T(2078));
        grid->Add(m_drawRows[0]);
        for (int c = 0; c < kColumns; ++c) {
            m_men[c] = new wxCheckBox(this, menChecks[c], wxString());
            grid->Add(m_men[c], wxSizerFlags().Centre());
        }
        m_drawRows[1] = new wxStaticText(this, 2079, T(2079));
        grid->Add(m_drawRows[1]);
        for (int c = 0; c < kColumns; ++c) {
            m_women[c] = new wxCheckBox(this, womenChecks[c], wxString());
            grid->Add(m_women[c], wxSizerFlags().Centre());
        }
        m_heatRows[0] = new wxStaticText(this, 2083, T(2083));
        grid->Add(m_heatRows[0]);
        for (int c = 0; c < kColumns; ++c) {
            // The men's and women's numbers advance in steps of three: column 0 has 2042 and 2043,
            // column 11 has 2075 and 2076, just below the title's 2077.
            m_heatMen[c] = new wxTextCtrl(this, 2042 + 3 * c, "1", wxDefaultPosition, ConvertDialogToPixels(wxSize(16, -1)));
            grid->Add(m_heatMen[c]);
        }
        m_heatRows[1] = new wxStaticText(this, 2082, T(2082));
        grid->Add(m_heatRows[1]);
        for (int c = 0; c < kColumns; ++c) {
            m_heatWomen[c] = new wxTextCtrl(this, 2043 + 3 * c, "1", wxDefaultPosition, ConvertDialogToPixels(wxSize(16, -1)));
            grid->Add(m_heatWomen[c]);
        }
        m_sizer->Add(grid, wxSizerFlags().Border(wxBOTTOM, 8));
        m_heatTitle = AddText(2080);
        auto* buttons = new wxBoxSizer(wxHORIZONTAL);
        auto* all = new wxButton(this, 1945, T(1945));
        all->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { SetAll(true); });
        auto* none = new wxButton(this, 1946, T(1946));
        none->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { SetAll(false); });
        buttons->Add(all, wxSizerFlags().Border(wxRIGHT, 6));
        buttons->Add(none);
        m_sizer->Add(buttons);
    }
    void Activate() override
    {
        const bool draw = WizardPageFlags[PageFromEvent];
        const bool heats = WizardPageFlags[PageHeats];
        // Without a code table there are no class columns, and there are never more than twelve.
        // With five classes, columns 0 to 4 are shown and 5 to 11 are hidden but still exist.
        const int used = AgeClassCodes ? std::min(AgeClassCount, kColumns) : 0;
        for (int c = 0; c < kColumns; ++c) {
            const bool col = c < used;
            // A class whose code is null keeps its column, under an empty label, so the later
            // classes do not move.
            m_labels[c]->SetLabel(col ? ToWx(AgeClassCodes[c] ? AgeClassCodes[c] : "") : wxString());
            m_labels[c]->Show(col);
            m_men[c]->Show(col && draw);
            m_women[c]->Show(col && draw);
            m_heatMen[c]->Show(col && heats);
            m_heatWomen[c]->Show(col && heats);
        }
        m_drawTitle->Show(draw);
        m_drawRows[0]->Show(draw);
        m_drawRows[1]->Show(draw);
        m_heatTitle->Show(heats);
        m_heatRows[0]->Show(heats);
        m_heatRows[1]->Show(heats);
        // Every visit starts with all classes ticked and every number at 1; what was set on an
        // earlier visit is not kept.
        SetAll(true);
        Layout();
    }
    bool Next() override
    {
        // The four lists always have twelve entries, the index being the age class. A hidden check
        // box counts as not ticked although SetAll ticked it; hidden number fields are read as
        // they are and hold the 1 that Activate wrote.
        std::vector<bool> men, women;
        std::vector<int> heatsMen, heatsWomen;
        for (int c = 0; c < kColumns; ++c) {
            men.push_back(m_men[c]->IsShown() && m_men[c]->GetValue());
            women.push_back(m_women[c]->IsShown() && m_women[c]->GetValue());
            heatsMen.push_back(IntOf(m_heatMen[c]));
            heatsWomen.push_back(IntOf(m_heatWomen[c]));
        }
        return M().GroupsNext(men, women, heatsMen, heatsWomen);
    }

private:
    // Serves both buttons and Activate. The numbers go back to 1 for "none" as well as for "all".
    void SetAll(bool on)
    {
        for (int c = 0; c < kColumns; ++c) {
            m_men[c]->SetValue(on);
            m_women[c]->SetValue(on);
            m_heatMen[c]->ChangeValue("1");
            m_heatWomen[c]->ChangeValue("1");
        }
    }
    wxStaticText* m_drawTitle;
    wxStaticText* m_heatTitle;
    wxStaticText* m_labels[kColumns];
    wxStaticText* m_drawRows[2];
    wxStaticText* m_heatRows[2];
    wxCheckBox* m_men[kColumns];
    wxCheckBox* m_women[kColumns];
    wxTextCtrl* m_heatMen[kColumns];
    wxTextCtrl* m_heatWomen[kColumns];
};

class CCutoffPage final : public CRunPage {
public:
    explicit CCutoffPage(CRunSheet* s) : CRunPage(s, PageCutoff, 143)
    {
        m_intro = AddText(1646, 230);
        auto* grid = new wxFlexGridSizer(3, wxSize(10, 4));
        grid->AddSpacer(0);
        auto* cutLabel = new wxBoxSizer(wxVERTICAL);
        cutLabel->Add(new wxStaticText(this, wxID_ANY, T(9001)));
        cutLabel->Add(new wxStaticText(this, wxID_ANY, T(9002)));
        grid->Add(cutLabel);
        m_byeLabel = new wxStaticText(this, 2006, T(2006));
        grid->Add(m_byeLabel, wxSizerFlags().Bottom());
        const wxSize edit = ConvertDialogToPixels(wxSize(30, -1));
        m_womenLabel = new wxStaticText(this, 1550, T(1550));
        grid->Add(m_womenLabel, wxSizerFlags().CentreVertical());
        m_womenCut = new wxTextCtrl(this, 1533, wxString(), wxDefaultPosition, edit);
        grid->Add(m_womenCut);
        m_womenBye = new wxTextCtrl(this, 1535, wxString(), wxDefaultPosition, edit);
        grid->Add(m_womenBye);
        m_menLabel = new wxStaticText(this, 1551, T(1551));
        grid->Add(m_menLabel, wxSizerFlags().CentreVertical());
        m_menCut = new wxTextCtrl(this, 1534, wxString(), wxDefaultPosition, edit);
        grid->Add(m_menCut);
        m_menBye = new wxTextCtrl(this, 1536, wxString(), wxDefaultPosition, edit);
        grid->Add(m_menBye);
        m_sizer->Add(grid);
    }
    void Activate() override
    {
        // The cut-offs come from what the model works out on entry, while the byes are the stored
        // ones. Hidden fields are filled too, because Next reads all four.
        const CutoffPageValues v = M().CutoffActive();
        m_byeLabel->SetLabel(v.HeatsByeLabel ? T(9003) : T(2006));
        SetInt(m_womenCut, v.Counts.Female);
        SetInt(m_menCut, v.Counts.Male);
        SetInt(m_womenBye, M().A.FemaleBye);
        SetInt(m_menBye, M().A.MaleBye);
        m_byeLabel->Show(v.ByesShown);
        m_womenLabel->Show(v.WomenShown);
        m_womenCut->Show(v.WomenShown);
        // A bye field needs both conditions: its sex must be shown and byes must apply at all.
        m_womenBye->Show(v.WomenShown && v.ByesShown);
        m_menLabel->Show(v.MenShown);
        m_menCut->Show(v.MenShown);
        m_menBye->Show(v.MenShown && v.ByesShown);
        m_intro->Show(M().A.OrderType != OrderDualManual);
        Layout();
    }
    bool Next() override
    {
        const bool ok = M().CutoffNext(IntOf(m_womenCut), IntOf(m_menCut), IntOf(m_womenBye), IntOf(m_menBye));
        if (!ok) {
            // After a refusal the cut-offs are read back from the model, so the operator sees the
            // values it now holds. The byes keep what was typed.
            SetInt(m_womenCut, M().A.FemaleCutoff);
            SetInt(m_menCut, M().A.MaleCutoff);
        }
        return ok;
    }

private:
    wxStaticText* m_intro;
    wxStaticText* m_byeLabel;
    wxStaticText* m_womenLabel;
    wxStaticText* m_menLabel;
    wxTextCtrl* m_womenCut;
    wxTextCtrl* m_menCut;
    wxTextCtrl* m_womenBye;
    wxTextCtrl* m_menBye;
};

class CDualRandomPage final : public CRunPage {
public:
    explicit CDualRandomPage(CRunSheet* s) : CRunPage(s, PageDualRandom, 224)
    {
        AddText(9001);
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        auto* box = new wxStaticBoxSizer(wxVERTICAL, this, T(9002));
        TitleWhole(*box);
        m_mode = Radios(box->GetStaticBox(), box, {1989, 1990, 1991, 1992}, [this](int id) { return T(id); });
        for (auto* r : m_mode)
            r->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { ModeClicked(); });
        box->Add(new wxStaticText(box->GetStaticBox(), wxID_ANY, T(9003)), wxSizerFlags().Border(wxALL, 2));
        auto* points = new wxFlexGridSizer(2, wxSize(6, 4));
        points->Add(new wxStaticText(box->GetStaticBox(), 1560, T(1560)), wxSizerFlags().CentreVertical());
        m_p1 = new wxTextCtrl(box->GetStaticBox(), 1535, wxString(), wxDefaultPosition, ConvertDialogToPixels(wxSize(30, -1)));
        points->Add(m_p1);
        points->Add(new wxStaticText(box->GetStaticBox(), 1561, T(1561)), wxSizerFlags().CentreVertical());
        m_p2 = new wxTextCtrl(box->GetStaticBox(), 1536, wxString(), wxDefaultPosition, ConvertDialogToPixels(wxSize(30, -1)));
        points->Add(m_p2);
        box->Add(points, wxSizerFlags().Border(wxALL, 4));
        row->Add(box, wxSizerFlags().Border(wxRIGHT, 10));
        auto* runoff = new wxStaticBoxSizer(wxVERTICAL, this, T(2149));
        auto* grid = new wxFlexGridSizer(3, wxSize(8, 4));
        grid->AddSpacer(0);
        grid->Add(new wxStaticText(runoff->GetStaticBox(), 2154, T(2154)));
        grid->Add(new wxStaticText(runoff->GetStaticBox(), 2148, T(2148)));
        const int rowText[3] = {2155, 1998, 1999};
        const int women[3] = {2150, 1993, 1994};
        const int men[3] = {2151, 2152, 2153};
        // A radio joins the group of the radio made before it: each column
        // is made whole before the other, so that the women's and the men's
        // choices are two groups, not one across the rows. The grid places
        // them row by row.
        const auto column = [&](const int (&ids)[3]) {
            std::vector<wxRadioButton*> radios;
            for (int r = 0; r < 3; ++r)
                radios.push_back(new wxRadioButton(runoff->GetStaticBox(), ids[r], wxString(), wxDefaultPosition,
                                                   wxDefaultSize, r == 0 ? wxRB_GROUP : 0));
            return radios;
        };
        m_women = column(women);
        m_men = column(men);
        // The buttons were created column by column but are added row by row: text, women, men.
        // Tab order and grouping follow creation, the position follows this loop.
        for (int r = 0; r < 3; ++r) {
            grid->Add(new wxStaticText(runoff->GetStaticBox(), rowText[r], T(rowText[r])), wxSizerFlags().CentreVertical());
            grid->Add(m_women[size_t(r)], wxSizerFlags().Centre());
            grid->Add(m_men[size_t(r)], wxSizerFlags().Centre());
        }
        runoff->Add(grid, wxSizerFlags().Border(wxALL, 4));
        row->Add(runoff);
        m_sizer->Add(row);
    }
    void Activate() override
    {
        int mode = M().A.DualRandomMode;
        // A stored mode outside 0 to 3 falls back to the first, so one button is always selected
        // and ModeClicked has a mode to work with.
        if (mode < 0 || mode > 3)
            mode = 0;
        Choose(m_mode, mode);
        // The stored points, at least 1 each, go in before ModeClicked runs. In mode 3 they
        // remain; in modes 0 to 2 ModeClicked replaces them with the pair belonging to the mode.
        SetInt(m_p1, std::max(M().A.DualPoint1, 1));
        SetInt(m_p2, std::max(M().A.DualPoint2, 1));
        ModeClicked();
        // The model returns the choices as two row indexes, women first, in the same order in
        // which Next hands them back.
        const auto [women, men] = M().RunoffRadios();
        Choose(m_women, women);
        Choose(m_men, men);
    }
    bool Next() override
    {
        // The points are read in every mode. For a fixed mode the disabled fields hold the pair
        // from DualModePoints, so the model gets numbers that match the mode.
        M().DualRandomNext(std::max(Chosen(m_mode), 0), IntOf(m_p1), IntOf(m_p2), std::max(Chosen(m_women), 0),
                           std::max(Chosen(m_men), 0));
        return true;
    }

private:
    // Index 3 is the mode with free points and unlocks the fields. Switching to it from another
    // mode leaves that mode's numbers there as a starting point.
    void ModeClicked()
    {
        const int mode = Chosen(m_mode);
        const bool custom = mode == 3;
        if (!custom && mode >= 0) {
            const auto [p1, p2] = DualModePoints(mode);
            SetInt(m_p1, p1);
            SetInt(m_p2, p2);
        }
        m_p1->Enable(custom);
        m_p2->Enable(custom);
    }
    std::vector<wxRadioButton*> m_mode, m_women, m_men;
    wxTextCtrl* m_p1;
    wxTextCtrl* m_p2;
};

class CRandomPage final : public CRunPage {
public:
    explicit CRandomPage(CRunSheet* s) : CRunPage(s, PageRandom, 145)
    {
        AddText(9001, 230);
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        row->Add(new wxStaticText(this, wxID_ANY, T(9002)), wxSizerFlags().CentreVertical().Border(wxRIGHT, 6));
        m_number = new wxTextCtrl(this, 1530, wxString(), wxDefaultPosition, ConvertDialogToPixels(wxSize(40, -1)));
        row->Add(m_number);
        m_sizer->Add(row, wxSizerFlags().Border(wxBOTTOM, 8));
        m_dualNote = AddText(1552);
    }
    void Activate() override
    {
        // RandomActive has to come first: RandomNumber is read only after the model has had its
        // chance to prepare it.
        M().RandomActive();
        SetInt(m_number, M().A.RandomNumber);
        m_dualNote->Show(M().IsDual());
        Layout();
    }
    bool Next() override
    {
        // An empty or unreadable field arrives at the model as 0, and the page is left in any
        // case.
        M().RandomNext(IntOf(m_number));
        return true;
    }

private:
    wxTextCtrl* m_number;
    wxStaticText* m_dualNote;
};

class CFinishPage final : public CRunPage {
public:
    explicit CFinishPage(CRunSheet* s) : CRunPage(s, PageFinish, 148) { AddText(9001, 230); }
};

} // namespace

// ---------------------------------------------------------------------------

CRunPage::CRunPage(CRunSheet* sheet, int flag, int idd)
    : wxWizardPage(sheet), Flag(flag), Idd(idd), m_sheet(sheet), m_sizer(new wxBoxSizer(wxVERTICAL))
{
    // The bold title, text 0 of the page's dialog, stays on top; m_sizer below it is filled by the
    // constructors of the derived pages, which run after this one. The outer sizer owns m_sizer,
    // and the page owns the outer one.
    auto* outer = new wxBoxSizer(wxVERTICAL);
    auto* title = new wxStaticText(this, wxID_ANY, T(0));
    title->SetFont(title->GetFont().Bold());
    outer->Add(title, wxSizerFlags().Border(wxBOTTOM, 10));
    outer->Add(m_sizer, wxSizerFlags(1).Expand());
    SetSizer(outer);
}

// Texts are looked up by dialog and control together, so the same number can serve two pages: 1946
// labels the run list under 139 and a button under 220.
wxString CRunPage::T(int control) const { return ToWx(UiText(Idd, control)); }

CRunWizardModel& CRunPage::M() const { return m_sheet->Model(); }

// Numbers from 9000 up name texts only; such a control gets wxID_ANY. A width of 0 or less leaves
// the text unwrapped. The page owns the returned control, so it is not to be deleted by the
// caller.
wxStaticText* CRunPage::AddText(int control, int wrapDialogUnits)
{
    auto* text = new wxStaticText(this, control < 9000 ? control : wxID_ANY, T(control));
    if (wrapDialogUnits > 0)
        text->Wrap(ConvertDialogToPixels(wxSize(wrapDialogUnits, 0)).GetWidth());
    m_sizer->Add(text, wxSizerFlags().Border(wxBOTTOM, 8));
    return text;
}

// Takes the first page in the list with a higher Flag whose entry in WizardPageFlags is set, which
// requires m_pages to stand in ascending order of Flag. With only intro, event, type and finish
// set, the type page leads straight to finish. Null makes the page the last one.
wxWizardPage* CRunPage::GetNext() const
{
    const auto& pages = m_sheet->Pages();
    for (CRunPage* p : pages)
        if (p->Flag > Flag && WizardPageFlags[size_t(p->Flag)])
            return p;
    return nullptr;
}

wxBitmap CRunPage::GetBitmap() const
{
    // Both pictures are drawn once, on first use, and shared by all pages afterwards. They are
    // local because a bitmap cannot be made before the toolkit has started.
    static const wxBitmap picture = WizardPicture();
    static const wxBitmap empty = EmptyPicture();
    return Flag == PageHeats ? empty : picture;
}

// A page counts as focusable only if it has a child that can take the keyboard now; static texts,
// hidden controls and disabled ones do not count. ShowPage uses the answer to send the focus to
// Next.
bool CRunPage::AcceptsFocus() const
{
    for (const wxWindow* child : GetChildren())
        if (child->CanAcceptFocus())
            return wxWizardPage::AcceptsFocus();
    return false;
}

// The mirror of GetNext: searching from the end finds the nearest lower Flag that is set, so Back
// skips the same unused pages.
wxWizardPage* CRunPage::GetPrev() const
{
    const auto& pages = m_sheet->Pages();
    for (auto it = pages.rbegin(); it != pages.rend(); ++it)
        if ((*it)->Flag < Flag && WizardPageFlags[size_t((*it)->Flag)])
            return *it;
    return nullptr;
}

// A replaceable function, so the help call can be redirected. HelpFilePath is read when it is
// called, not when this is set up.
std::function<bool(const std::string&)> CRunSheet::HelpOpener = [](const std::string& address) {
    return OpenHelpFile(HelpFilePath, address);
};

CRunSheet::CRunSheet(wxWindow* parent)
{
    // The extra style only takes effect if set before Create, which builds the buttons; hence the
    // two-step construction.
    SetExtraStyle(wxWIZARD_EX_HELPBUTTON);
    Create(parent, wxID_ANY, ToWx(LoadResString(136)), WizardPicture());
    // These four pages belong to every path. With finish always set, GetNext finds a successor
    // from each page before it.
    for (int f : {PageIntro, PageEvent, PageType, PageFinish})
        WizardPageFlags[size_t(f)] = true;
    // The wizard is the parent and deletes the pages, so m_pages only refers to them. A new page
    // must be placed by its Flag, as GetNext and GetPrev depend on the order.
    m_pages = {new CIntroPage(this),   new CEventPage(this),      new CTypePage(this),
               new CHeatsPage(this),   new COptionsPage(this),    new CWherePage(this),
               new CFromEventPage(this), new CGroupsPage(this),   new CCutoffPage(this),
               new CDualRandomPage(this), new CRandomPage(this),  new CFinishPage(this)};
    // The wizard by itself measures only pages it can reach through GetNext. Adding each one makes
    // room for pages whose flag is not set yet.
    for (CRunPage* p : m_pages)
        GetPageAreaSizer()->Add(p);
    // This event comes before the wizard asks for the following page, so flags changed in Next
    // already decide where it leads. The later page-changing event would be too late for that.
    Bind(wxEVT_WIZARD_BEFORE_PAGE_CHANGED, [](wxWizardEvent& e) {
        // Checks run going forward only, as the pages are left with Next.
        auto* page = static_cast<CRunPage*>(e.GetPage());
        if (e.GetDirection() && page && !page->Next())
            e.Veto();
    });
    Bind(wxEVT_WIZARD_PAGE_CHANGED, [this](wxWizardEvent& e) {
        auto* page = static_cast<CRunPage*>(e.GetPage());
        if (page)
            page->Activate();
        // The buttons in the operator's language, Finish on the last page.
        auto label = [this](int id, int text) {
            if (wxWindow* b = FindWindow(id))
                b->SetLabel(ToWx(UiText(136, text)));
        };
        // wxWizard writes its own Next or Finish text on each change of page, so the labels are
        // replaced each time and not just once.
        label(wxID_BACKWARD, 9001);
        label(wxID_FORWARD, page && page->GetNext() ? 9002 : 9003);
        label(wxID_CANCEL, 9004);
        // Help explains the order types: the type page alone offers it.
        if (wxWindow* help = FindWindow(wxID_HELP)) {
            help->SetLabel(ToWx(UiText(136, 9005)));
            help->Show(page && page->Flag == PageType);
        }
        // The new labels may differ in width and Help may have come or gone, so the buttons are
        // arranged again.
        Layout();
    });
    Bind(wxEVT_WIZARD_HELP, [this](wxWizardEvent&) { ShowTypeHelp(); });
    // The hook sees a key before the focused control does, which is what lets Enter be taken away
    // from a drop-down list. Keys not used here are skipped and go on as usual.
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& e) {
        auto* page = static_cast<CRunPage*>(GetCurrentPage());
        const int key = e.GetKeyCode();
        if (key == WXK_F1 && page && page->Flag == PageType) {
            ShowTypeHelp();
            return;
        }
        // Enter is Next (Finish on the last page) wherever the keyboard is
        // but on a button: on a drop-down list it opened the list.
        if ((key == WXK_RETURN || key == WXK_NUMPAD_ENTER) && !e.HasAnyModifiers() &&
            !dynamic_cast<wxButton*>(FindFocus())) {
            if (auto* next = dynamic_cast<wxButton*>(FindWindow(wxID_FORWARD)); next && next->IsEnabled()) {
                wxCommandEvent press(wxEVT_BUTTON, wxID_FORWARD);
                // The wizard tells Next from Back by comparing the event's object with its Next
                // button; without this line Enter would go backward.
                press.SetEventObject(next);
                next->ProcessWindowEvent(press);
                return;
            }
        }
        e.Skip();
    });
    // None of the page constructors reads the model, so it can be started last; it must be ready
    // before the first page is shown and activated.
    m_model.Begin();
}

bool CRunSheet::ShowPage(wxWizardPage* page, bool goingForward)
{
    // The base class goes first because it gives the focus to the page itself; setting it on Next
    // earlier would be undone. At the end of the wizard page is null, and the focus is then left
    // alone.
    if (!wxWizard::ShowPage(page, goingForward))
        return false;
    // A page that only tells gives the keyboard to Next: the page itself
    // took it, where Enter and Space did nothing.
    if (wxWindow* next = FindWindow(wxID_FORWARD); next && page && !page->AcceptsFocus())
        next->SetFocus();
    return true;
}

// Null when no page has this Flag.
CRunPage* CRunSheet::Page(int flag) const
{
    for (CRunPage* p : m_pages)
        if (p->Flag == flag)
            return p;
    return nullptr;
}

// True when the operator finished, false when the wizard was cancelled.
bool CRunSheet::Run() { return RunWizard(FirstPage()); }

void CRunSheet::ShowTypeHelp()
{
    if (HelpFilePath.empty() || !HelpOpener)
        return;
    const wxFileName file(wxString::FromUTF8(HelpFilePath));
    wxFileName full(file);
    // A relative path is completed from the working directory, since a file URL needs a full one.
    full.MakeAbsolute();
    // The anchor is added after the conversion; inside the file name its "#" would be escaped and
    // taken as part of the name.
    HelpOpener(std::string(wxFileName::FileNameToURL(full).ToUTF8()) + "#runorder");
}

// Shows one page without a modal loop. Its Activate runs, but the Next checks of the pages before
// it do not, so the model holds what Begin or the caller put there.
void CRunSheet::ShowAt(int flag)
{
    ShowPage(Page(flag));
    DoWizardLayout();
    Show();
}

bool RunOrderWizard(wxWindow* parent, IRunOrderHost* host)
{
    auto* sheet = new CRunSheet(parent);
    const bool finished = sheet->Run();
    // The model is part of the sheet, so it is copied before Destroy; a reference would not
    // outlast the window.
    CRunWizardModel model = sheet->Model();
    sheet->Destroy();
    // Close is called after a cancel too, with finished false. It runs once the wizard is
    // dismissed, so a dialog the host opens does not compete with it.
    model.Close(finished, host);
    return finished;
}
