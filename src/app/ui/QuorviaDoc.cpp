/*
 * Sits between the wxWidgets document framework and the document controller. The framework's calls
 * to create, open, save or close pass down to m_controller, which calls back here for dialogs,
 * titles and the recent-file list. m_alive records that a meet was really created or opened, so
 * that closing it can be reported to the application. g_current keeps the first document built, so
 * a second one can exist without replacing it.
 */
#include "app/ui/QuorviaDoc.h"

#include "app/Startup.h"
#include "app/ui/AutoDlg.h"
#include "app/ui/QuorviaApp.h"
#include "exchange/ExportWriter.h"
#include "meet/SubDates.h"
#include "platform/ui/TextWx.h"

#include <wx/filedlg.h>
#include <wx/filename.h>

wxIMPLEMENT_DYNAMIC_CLASS(CQuorviaDoc, wxDocument);

namespace {
CQuorviaDoc* g_current = nullptr;
}

CQuorviaDoc::CQuorviaDoc() : m_controller(*this)
{
    // A second document is already built when OnCreate refuses it, so it must not take over here;
    // its destructor likewise leaves g_current alone.
    if (!g_current)
        g_current = this;
}

CQuorviaDoc::~CQuorviaDoc()
{
    if (g_current == this)
        g_current = nullptr;
}

CQuorviaDoc* CQuorviaDoc::Current() { return g_current; }

bool CQuorviaDoc::OnCreate(const wxString& path, long flags)
{
    // A second meet (the recent-file list while one is open) is refused
    // before it has a view or touches the open meet.
    if (!m_controller.CheckOnlyDocument())
        return false;
    return wxDocument::OnCreate(path, flags);
}

bool CQuorviaDoc::OnNewDocument()
{
    if (!m_controller.OnNewDocument())
        return false;
    if (!wxDocument::OnNewDocument())
        return false;
    m_alive = true;
    // Comes after the framework's OnNewDocument, which sets a default title and file name that
    // would otherwise replace the controller's.
    DocumentChanged();
    if (CQuorviaApp* app = CQuorviaApp::Instance())
        app->MeetOpened();
    return true;
}

bool CQuorviaDoc::OnOpenDocument(const wxString& file)
{
    if (!m_controller.OnOpenDocument(FromWx(file)))
        return false;
    m_alive = true;
    // The framework's own open is not called, so the saved flag is set here; it stays off when the
    // controller ends up without a path.
    SetDocumentSaved(!m_controller.Path().empty());
    DocumentChanged();
    UpdateAllViews();
    if (CQuorviaApp* app = CQuorviaApp::Instance())
        app->MeetOpened();
    return true;
}

bool CQuorviaDoc::OnCloseDocument()
{
    const bool ok = wxDocument::OnCloseDocument();
    m_controller.OnCloseDocument();
    // A document refused before its meet opened never set m_alive, so it sends no MeetClosed;
    // clearing the flag first prevents a second one.
    if (m_alive) {
        m_alive = false;
        if (CQuorviaApp* app = CQuorviaApp::Instance())
            app->MeetClosed();
    }
    return ok;
}

bool CQuorviaDoc::DeleteContents()
{
    m_controller.DeleteContents();
    return true;
}

bool CQuorviaDoc::Save() { return m_controller.Save(); }

bool CQuorviaDoc::SaveAs() { return m_controller.SaveAs(); }

bool CQuorviaDoc::OnSaveModified() { return m_controller.SaveModified(); }

std::string CQuorviaDoc::AskSavePath(const std::string& proposed)
{
    wxString folder;
    wxString name;
    if (!proposed.empty()) {
        wxFileName fn(ToWx(proposed));
        folder = fn.GetPath();
        name = fn.GetFullName();
    } else if (!DataFolder.empty()) {
        folder = ToWx(DataFolder);
    }
    wxFileDialog dialog(GetDocumentWindow(), _("Save As"), folder, name, "Quorvia Files (*.qvm)|*.qvm",
                        wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (dialog.ShowModal() != wxID_OK)
        return {};
    wxFileName chosen(dialog.GetPath());
    // A bare name gets the extension: "finals" becomes "finals.qvm". Cancel has already returned
    // an empty path.
    if (!chosen.HasExt())
        chosen.SetExt("qvm");
    return FromWx(chosen.GetFullPath());
}

bool CQuorviaDoc::RunAutoSaveDialog(AutoSaveValues& values)
{
    return ::RunAutoSaveDialog(GetDocumentWindow(), values);
}

void CQuorviaDoc::DocumentChanged()
{
    const std::string& path = m_controller.Path();
    SetFilename(ToWx(path), false);
    SetTitle(ToWx(m_controller.Title()));
    if (wxWindow* frame = GetDocumentWindow())
        frame->SetLabel("Quorvia - " + ToWx(m_controller.Title()));
}

void CQuorviaDoc::AddToRecentFiles(const std::string& path)
{
    if (wxDocManager* manager = GetDocumentManager())
        manager->AddFileToHistory(ToWx(path));
}

void CQuorviaDoc::MeetSaved()
{
    SetDocumentSaved(true);
    if (CQuorviaApp* app = CQuorviaApp::Instance())
        app->MeetSaved();
}
