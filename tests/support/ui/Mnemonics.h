#pragma once
// The Alt letters of a window: the letter after '&' in the label of every
// control it shows. Two controls that share a letter make Alt and that
// letter only move the focus between them (the toolkit presses neither), so
// a window should give each letter to one control.

#include <wx/anybutton.h>
#include <wx/checkbox.h>
#include <wx/control.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/window.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

// The labels of the window's shown controls by their letter (lower case).
inline std::map<wxChar, std::vector<std::string>> MnemonicsOf(wxWindow& top)
{
    std::map<wxChar, std::vector<std::string>> letters;
    std::function<void(wxWindow&)> visit = [&](wxWindow& w) {
        for (wxWindow* child : w.GetChildren()) {
            if (child->IsTopLevel() || !child->IsShownOnScreen())
                continue;
            const bool labelled = dynamic_cast<wxAnyButton*>(child) || dynamic_cast<wxStaticText*>(child)
                                  || dynamic_cast<wxRadioButton*>(child) || dynamic_cast<wxCheckBox*>(child)
                                  || dynamic_cast<wxStaticBox*>(child);
            if (labelled) {
                wxString plain;
                const int at = wxControl::FindAccelIndex(child->GetLabel(), &plain);
                if (at >= 0)
                    letters[wxString(plain[size_t(at)]).Lower()[0]].push_back(child->GetLabel().utf8_string());
            }
            visit(*child);
        }
    };
    visit(top);
    return letters;
}

// The letters two or more shown controls share, each with its labels;
// `routed` are letters the window handles itself.
inline std::vector<std::string> SharedMnemonics(wxWindow& top, const wxString& routed = wxString())
{
    std::vector<std::string> shared;
    for (const auto& [letter, labels] : MnemonicsOf(top)) {
        if (labels.size() < 2 || routed.Lower().Find(letter) != wxNOT_FOUND)
            continue;
        std::string line = wxString(letter).utf8_string() + ":";
        for (const std::string& label : labels)
            line += " '" + label + "'";
        shared.push_back(line);
    }
    return shared;
}
