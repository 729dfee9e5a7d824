#pragma once
// The wx document of the open meet. The meet itself is the global meet
// state; this class hands the framework's calls (new, open, save, close,
// the modified flag) to the document controller, and gives the controller
// its windows: the file dialog, the auto-save dialog, the title bar, the
// recent-file list.

#include "document/Document.h"

#include <wx/docview.h>

class CQuorviaDoc final : public wxDocument, public IDocumentHost {
public:
    CQuorviaDoc();
    ~CQuorviaDoc() override;

    CDocumentController& Controller() { return m_controller; }
    // The open meet's document, null when none is open.
    static CQuorviaDoc* Current();

    // wxDocument
    bool OnCreate(const wxString& path, long flags) override;
    bool OnNewDocument() override;
    bool OnOpenDocument(const wxString& file) override;
    bool OnCloseDocument() override;
    bool DeleteContents() override;
    bool Save() override;
    bool SaveAs() override;
    bool OnSaveModified() override;
    bool IsModified() const override { return m_controller.IsModified(); }
    void Modify(bool modified) override { m_controller.SetModifiedFlag(modified); }

    // IDocumentHost
    std::string AskSavePath(const std::string& proposed) override;
    bool RunAutoSaveDialog(AutoSaveValues& values) override;
    void DocumentChanged() override;
    void AddToRecentFiles(const std::string& path) override;
    void MeetSaved() override;

private:
    CDocumentController m_controller;
    bool m_alive = false;
    wxDECLARE_DYNAMIC_CLASS(CQuorviaDoc);
};
