#pragma once
// The hub: the one view of the open meet, a form of twelve big buttons with
// a label beside each, from which the operator reaches every main function
// (register, automatic registration, run order, scores, merge, export,
// options, status, preview, print, help, exit). The commands themselves
// are CHub's; the menu commands of the same functions run the same ones.

#include "app/Hub.h"

#include <wx/docview.h>

#include <memory>

class wxPanel;
class CDocumentController;

class CQuorviaView final : public wxView, public IHubHost {
public:
    enum { IDD = 102 };

    CQuorviaView();
    ~CQuorviaView() override;

    // Fast print of the score list: set while the score list sends the
    // Print command, with the sex of the entrant last entered (0 female,
    // 1 male).
    int FastPrint = 0;
    int FastPrintSex = 0;

    CHub& Hub() { return *m_hub; }
    // The form with the buttons; null before OnCreate and after OnClose.
    wxPanel* Form() const { return m_form; }
    // The open view, null when none.
    static CQuorviaView* Current() { return s_current; }

    // wxView
    bool OnCreate(wxDocument* doc, long flags) override;
    void OnDraw(wxDC*) override {}
    void OnUpdate(wxView* sender, wxObject* hint) override;
    bool OnClose(bool deleteWindow) override;

    // IHubHost
    void UpdateViews() override;
    void ExitFromHub() override;
    void OpenHelp(const std::string& path) override;

private:
    void BuildForm(wxWindow* parent);
    void Run(int id);
    void OnHubKey(wxKeyEvent& key);
    void OnFrameActivated(wxActivateEvent& event);
    CDocumentController* Controller() const;

    static CQuorviaView* s_current;
    std::unique_ptr<CHub> m_hub;
    wxPanel* m_outer = nullptr;
    wxPanel* m_form = nullptr;
    wxWindow* m_keyFrame = nullptr;     // the window whose keys OnHubKey sees
    int m_lastButton = 0;               // the hub button last run
    wxDECLARE_DYNAMIC_CLASS(CQuorviaView);
};
