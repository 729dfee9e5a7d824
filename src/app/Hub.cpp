/*
 * Turns button and menu numbers into actions: RunCommand picks a handler, and the handlers open
 * dialogs through the document controller or pass the request to the host window. Import, Export
 * and Merge first set up state the dialogs depend on, and Import and Merge refresh the views only
 * after an Ok.
 */
#include "app/Hub.h"

#include "app/Startup.h"
#include "document/Document.h"
#include "exchange/ResultsExport.h"
#include "exchange/ResultsMail.h"
#include "meet/Quorvia.h"
#include "platform/Operator.h"

#include <algorithm>

namespace {

// MergeMode is on exactly while the merge dialog runs, whatever the dialog
// ends with, also when it throws.
class CMergeModeScope {
public:
    CMergeModeScope() { MergeMode = true; }
    // Sets false rather than the earlier value, so a nested scope would end merge mode for the
    // outer one too.
    ~CMergeModeScope() { MergeMode = false; }
    CMergeModeScope(const CMergeModeScope&) = delete;
    CMergeModeScope& operator=(const CMergeModeScope&) = delete;
};

} // namespace

int ComputeMergeBibBase()
{
    int highest = 0;
    // Empty slots are skipped. A highest bib of 99 gives 300, while 100 already gives 600, so the
    // result lies above each bib in use.
    for (int i = 0; i < EntrantCount; ++i)
        if (EntrantTable[i])
            highest = std::max(highest, EntrantTable[i]->Bib);
    return (highest / 100 + 1) * 300;
}

CHub::CHub(CDocumentController& doc, IHubHost& host) : m_doc(doc), m_host(host) {}

void CHub::Register() { m_doc.OpenEntrantDialog(); }
void CHub::AutoReg() { m_doc.OpenAutoRegDialog(); }
void CHub::RunOrder() { m_doc.OpenRunOrderDialog(); }
void CHub::Scores() { m_doc.OpenScoreDialog(); }
void CHub::Options() { m_doc.RunPickEvent(); }
void CHub::Status() { m_doc.OpenStatusDialog(); }

void CHub::Import()
{
    // Checked before the dialog opens: an import reads a whole meet's
    // people and cannot be mixed with people already entered.
    if (EntrantCount != 0) {
        // Refusing here leaves ExchangeDirection as it was.
        AskId(301);
        return;
    }
    ExchangeDirection = 1;
    if (RunDocumentDialog(DocDialog::ImportExport, ExchangeDirection) == DialogResult::Ok)
        m_host.UpdateViews();
}

void CHub::Export()
{
    if (EventCount < 1) {
        AskId(291);
        return;
    }
    ExchangeDirection = 0;
    // The result is dropped, so no view update follows, unlike in Import.
    RunDocumentDialog(DocDialog::ImportExport, ExchangeDirection);
}

void CHub::Merge()
{
    // Taken before the dialog runs, so the base reflects the entrants present before the merge.
    NextMergeBib = ComputeMergeBibBase();
    ExchangeDirection = 1;
    DialogResult result;
    {
        // The inner block switches merge mode off before UpdateViews runs.
        CMergeModeScope merging;
        result = RunDocumentDialog(DocDialog::Merge);
    }
    if (result == DialogResult::Ok)
        m_host.UpdateViews();
}

void CHub::Preview() { RunDocumentDialog(DocDialog::Preview); }
void CHub::Print() { RunDocumentDialog(DocDialog::Print); }

void CHub::SendResults()
{
    CDocumentExportHost host(m_doc);
    CXdgEmailLauncher launcher;
    SendResultsMail(host, launcher);
}

void CHub::Help() { m_host.OpenHelp(HelpFilePath); }

void CHub::Exit() { m_host.ExitFromHub(); }

bool CHub::RunCommand(int id)
{
    // True means the number was recognised, not that the action succeeded: an Import refused with
    // a message still returns true.
    switch (id) {
    case HubRegister: Register(); return true;
    case HubAutoReg:
    case CmdHubAutoReg: AutoReg(); return true;
    case HubRunOrder: RunOrder(); return true;
    case HubScores: Scores(); return true;
    case HubMerge:
    case CmdHubMerge: Merge(); return true;
    case HubExport:
    case CmdHubExport: Export(); return true;
    case HubOptions: Options(); return true;
    case HubStatus: Status(); return true;
    case HubPreview:
    case CmdFilePrintPreview: Preview(); return true;
    case HubPrint:
    case CmdFilePrint: Print(); return true;
    case HubHelp: Help(); return true;
    case HubExit: Exit(); return true;
    case CmdHubImport: Import(); return true;
    case CmdSendResults: SendResults(); return true;
    default: return false;
    }
}
