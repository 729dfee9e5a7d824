#pragma once
// A box's whole list shown under it while the keyboard stays in the box,
// as a dropped-down list does on a desktop where the box keeps the typing:
// typed letters go on into the box (and close the list), Down and Up move
// through the list, Enter takes the name chosen, Esc closes the list only,
// a click on a name takes it. The toolkit's own drop-down holds the
// keyboard and every click while it is open, so the form would lose the
// name typed at once.

#include <wx/arrstr.h>
#include <wx/string.h>

#include <functional>

class wxListCtrl;
class wxPopupWindow;
class wxTextEntry;
class wxWindow;
class wxKeyEvent;
class wxMoveEvent;
class wxActivateEvent;
class wxFocusEvent;

class CListBelow {
public:
    // `box` is the window the list shows under and `entry` its text;
    // `taken` is told after a name has been put in the box (by Enter true,
    // by a click false).
    CListBelow(wxWindow& box, wxTextEntry& entry, const wxArrayString& names,
               std::function<void(bool byEnter)> taken);
    ~CListBelow();
    CListBelow(const CListBelow&) = delete;
    CListBelow& operator=(const CListBelow&) = delete;

    void Show();
    void Close();
    bool IsShown() const;
    // The name chosen with Down and Up; -1 while none is.
    int Chosen() const;
    int Count() const;

    // A key pressed in the window of the box (its char hook): true when the
    // list used it. Only while the list is shown.
    bool HandleKey(wxKeyEvent& event);

private:
    void Place();
    void OnMove(wxMoveEvent& event);
    void OnActivate(wxActivateEvent& event);
    void OnBoxLeft(wxFocusEvent& event);
    void Choose(int row);
    void Take(int row, bool byEnter);

    wxWindow& m_box;
    wxTextEntry& m_entry;
    wxArrayString m_names;
    std::function<void(bool)> m_taken;
    wxPopupWindow* m_popup = nullptr;
    wxListCtrl* m_list = nullptr;
    bool m_bound = false;
};
