#pragma once
// Driving the event options sheet and the add-event dialog from the UI
// tests: controls set and their events sent as a click would, and a meet
// with a document whose change hook counts.

#include "document/Document.h"
#include "platform/ui/TextWx.h"
#include "setup/MemberList.h"
#include "setup/ui/RegisterUiTesting.h"
#include "support/MeetFixture.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include <stdexcept>
#include <string>

template <class Control>
Control& ControlOf(wxWindow& parent, int id)
{
    auto* c = dynamic_cast<Control*>(parent.FindWindow(id));
    if (!c)
        throw std::runtime_error("no control " + std::to_string(id));
    return *c;
}

inline void ClickRadio(wxWindow& parent, int id)
{
    auto& radio = ControlOf<wxRadioButton>(parent, id);
    radio.SetValue(true);
    wxCommandEvent click(wxEVT_RADIOBUTTON, id);
    click.SetEventObject(&radio);
    click.SetInt(1);
    radio.ProcessWindowEvent(click);
}

inline void ClickCheck(wxWindow& parent, int id, bool on)
{
    auto& check = ControlOf<wxCheckBox>(parent, id);
    check.SetValue(on);
    wxCommandEvent click(wxEVT_CHECKBOX, id);
    click.SetEventObject(&check);
    click.SetInt(on ? 1 : 0);
    check.ProcessWindowEvent(click);
}

inline void ChooseRow(wxWindow& parent, int id, int row)
{
    auto& choice = ControlOf<wxChoice>(parent, id);
    choice.SetSelection(row);
    wxCommandEvent pick(wxEVT_CHOICE, id);
    pick.SetEventObject(&choice);
    pick.SetInt(row);
    choice.ProcessWindowEvent(pick);
}

inline void TypeText(wxWindow& parent, int id, const std::string& text)
{
    ControlOf<wxTextCtrl>(parent, id).SetValue(ToWx(text));
}

inline std::string TextOf(wxWindow& parent, int id)
{
    return FromWx(ControlOf<wxTextCtrl>(parent, id).GetValue());
}

inline bool Shown(wxWindow& parent, int id)
{
    wxWindow* w = parent.FindWindow(id);
    return w && w->IsShown();
}

// A document with no windows around it: its change hook is the one the
// sheet marks.
class CSheetDocHost final : public IDocumentHost {
public:
    std::string AskSavePath(const std::string&) override { return {}; }
    bool RunAutoSaveDialog(AutoSaveValues&) override { return false; }
};

class EventSheetUiFixture : public MeetFixture {
protected:
    EventSheetUiFixture()
    {
        EnsureWxApp();
        ClearMeet();
        ChangesBeforeSave = 0;
        m_savedHome = HomeFolder;
        HomeFolder = std::string(QV_TEST_DATA) + "/members/";
        ResetMemberLists();
    }
    ~EventSheetUiFixture() override
    {
        PumpEvents();
        ResetMemberLists();
        HomeFolder = m_savedHome;
    }

    CSheetDocHost m_host;
    CDocumentController m_doc{m_host};
    std::string m_savedHome;
};
