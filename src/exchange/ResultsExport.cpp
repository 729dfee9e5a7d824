#include "exchange/ResultsExport.h"

#include "document/Document.h"
#include "meet/Quorvia.h"
#include "meet/SubText.h"
#include "platform/Operator.h"
#include "platform/Progress.h"
#include "scoring/Recalc.h"
#include "scoring/Ranking.h"
#include "scoring/RunScore.h"

namespace {
IFisEventPicker* g_picker = nullptr;
}

IFisEventPicker* InstalledFisEventPicker() { return g_picker; }
void InstallFisEventPicker(IFisEventPicker* picker) { g_picker = picker; }

bool CDocumentExportHost::PickEvents(FisPickChoice& choice)
{
    IFisEventPicker* picker = InstalledFisEventPicker();
    if (!picker) {
        AskText(NotAvailableText(), Buttons::Ok, PromptIcon::Information);
        return false;
    }
    CCurrentEventGuard keep;
    return picker->Pick(choice);
}

bool CDocumentExportHost::OpenEventDatePage() { return m_doc.RunEventOptions(true, 1); }
bool CDocumentExportHost::OpenMeetTitlePage() { return m_doc.RunEventOptions(false, 0); }

std::string CDocumentExportHost::SaveMeet()
{
    m_doc.SaveIfModified();
    return m_doc.Path();
}

void CFederationExportScope::Set(int value) { ExportingForFederation = value; }

std::string LowestEventCode(IResultsExportHost& host)
{
    for (;;) {
        std::string lowest = "zzzzzz";
        auto consider = [&lowest](const std::string& code) {
            if (!code.empty() && code < lowest)
                lowest = code;
        };
        for (int e = 0; e < EventCount; ++e) {
            consider(MeetEvents[size_t(e)].EventIdF);
            consider(MeetEvents[size_t(e)].EventIdM);
        }
        if (lowest == "zzzzzz")
            for (int e = 0; e < EventCount; ++e) {
                consider(MeetEvents[size_t(e)].CodexF);
                consider(MeetEvents[size_t(e)].CodexM);
            }
        if (lowest != "zzzzzz")
            return lowest;
        if (RulesLetter == 'C' || RulesLetter == 'R' || RulesLetter == 'S' || MeetType == 13 || MeetType == 19)
            return "";
        AskId(305);
        // A cancelled page ends the question instead of asking forever.
        if (EventCount < 1 || !host.OpenEventDatePage())
            return "";
    }
}

std::string DefaultExportFileName(IResultsExportHost& host)
{
    std::string name = "SF" + CleanFileNamePart(LowestEventCode(host));
    if (SuppressNonFis)
        name += "_for_FIS";
    return name;
}

bool ExportResultsZip(const std::string& pathNoExt, const std::string& description,
                      IResultsExportHost& host, std::string* zipPath)
{
    ShowStatusMessage(InLanguage(UiLanguage, "Exporting ", "Exportation ") + description);
    while (MeetTitle.empty() || MeetLocation.empty()) {
        AskId(293);
        if (!host.OpenMeetTitlePage())
            return false;
    }
    std::string zip = pathNoExt + ".ZIP";
    const char rules = RulesLetter;
    bool written = false;
    {
        CFederationExportScope federation;
        written = FisXmlExport(zip, host);
    }
    RulesLetter = rules;
    RecalcAllEvents();
    if (zipPath)
        *zipPath = zip;
    if (!written) {
        AskId(303);
        return false;
    }
    return true;
}
