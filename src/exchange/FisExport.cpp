/*
 * Turns the operator's picks of events and sexes into one zip of results documents. FisXmlExport
 * takes the picks from the host, begins the zip, selects each event in turn and hands each ticked
 * sex to ExportSex, which settles the qualifier link, repeats the date and code check until it
 * passes and has the document written under its entry name. The scoring and writing calls work on
 * the current event, so an event has to be selected before they run. A cancelled date page drops
 * the whole zip; otherwise the meet file goes in last.
 */
#include "exchange/FisExport.h"

#include "exchange/ExportWriter.h"
#include "exchange/FisResults.h"
#include "meet/Quorvia.h"
#include "meet/SubDates.h"
#include "meet/SubText.h"
#include "platform/Operator.h"
#include "platform/Progress.h"
#include "scoring/DualBracket.h"
#include "scoring/JudgePanel.h"
#include "scoring/Ranking.h"
#include "scoring/Recalc.h"

#include <algorithm>

std::vector<FisPickRow> FisPickRows()
{
    std::vector<FisPickRow> rows;
    // MarkResultsOfSex counts for CurrentEvent only, so the loop has to move it; the guard puts
    // the old one back on return.
    CCurrentEventGuard keep;
    for (int e = 0; e < EventCount; ++e) {
        SetCurrentEvent(e, __FILE__, __LINE__);
        FisPickRow row;
        row.Title = MeetEvents[size_t(e)].Title;
        row.Male = MarkResultsOfSex('M') > 0;
        row.Female = MarkResultsOfSex('F') > 0;
        rows.push_back(row);
    }
    return rows;
}

std::string CleanFileNamePart(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != '/' && c != '\\')
            out.push_back(c);
    // Separators are dropped before this step because "./." turns into ".." only once its slash is
    // gone. Single dots stay.
    while (ReplaceAll(out, "..", ""))
        ;
    return out;
}

// The codex is cleaned before the empty test, so one made only of slashes falls back to the event
// id. Codex 1234 with MeetType 13 and suffix "_Qual" gives "CAN1234_Qual.xml".
std::string FisDocumentName(int event, char sex, const std::string& suffix)
{
    const MeetEvent& ev = MeetEvents[size_t(event)];
    const bool women = sex == 'F';
    const std::string codex = CleanFileNamePart(women ? ev.CodexF : ev.CodexM);
    if (!codex.empty())
        return (MeetType == 13 ? "CAN" : "USA") + codex + suffix + ".xml";
    const std::string id = CleanFileNamePart(women ? ev.EventIdF : ev.EventIdM);
    return "SF" + id + "_" + std::string(1, women ? 'F' : 'M') + "_" +
           SubKindAbbrevs[std::clamp(ev.SubKind, 0, 10)] + suffix + ".xml";
}

std::string FisCheckMessage(int code, const std::string& eventId, char sex)
{
    const int lang = ReportLanguage;
    std::string text;
    if (code == ExportCheckBadDate)
        return InLanguage(lang, "Date Missing", "La date est manquante");
    if (code == ExportCheckNoCodex) {
        text = InLanguage(lang, "FIS Codex Missing", "Le CODEX FIS est manquant");
    } else if (code == ExportCheckIdLength) {
        // The French table has this one in English too.
        text = InLanguage(lang, "Wrong Drovna event code length", "The Drovna event code length is wrong");
    } else if (code >= 1 && code <= 5) {
        // Codes 1 to 5 are the 1-based position of the bad character: code 3 for "V1x34" quotes
        // 'x'. An id shorter than that quotes nothing.
        const std::string c = size_t(code) <= eventId.size() ? eventId.substr(size_t(code - 1), 1) : "";
        if (code == 1)
            text = std::string(InLanguage(lang, "First Drovna event code character must be alphabetic '",
                                          "Premier caract\xE8re Drovna doivent \xEAtre alphab\xE9tiques '")) +
                   c + "'";
        else
            text = std::string(InLanguage(lang, "Second to 5th Drovna event code character must be numeric '",
                                          "Deuxi\xE8me \xE0 caract\xE8re 5e Drovna doit \xEAtre num\xE9rique '")) +
                   c + "'";
    }
    return text + " (" + (sex == 'F' ? "Female " : "Male ") + ")";
}

namespace {

// Written and Skipped let the export go on to the next sex; Abandoned ends it.
enum class SexOutcome { Written, Skipped, Abandoned };

void SelectForExport(int event)
{
    SetCurrentEvent(event, __FILE__, __LINE__);
    SetJudgePanel();
}

// The qualifier link: "_Qual" when a finals event fed by this one carries
// its own codes for the sex; no document when one carries the same codes
// (its own document then holds these results).
bool QualifierSuffix(int event, char sex, std::string& suffix)
{
    const bool women = sex == 'F';
    const MeetEvent& ev = MeetEvents[size_t(event)];
    suffix.clear();
    for (int j = 0; j < EventCount; ++j) {
        const MeetEvent& fin = MeetEvents[size_t(j)];
        if (fin.QualEvent != event)
            continue;
        const bool sameId = (women ? fin.EventIdF : fin.EventIdM) == (women ? ev.EventIdF : ev.EventIdM);
        const bool sameCodex = (women ? fin.CodexF : fin.CodexM) == (women ? ev.CodexF : ev.CodexM);
        if (sameId && sameCodex)
            return false;
        // The loop goes on after a hit, because a later finals event may still carry the same
        // codes and so cancel this document.
        suffix = "_Qual";
    }
    return true;
}

SexOutcome ExportSex(int event, char sex, int& step, int steps, IFisExportHost& host)
{
    std::string suffix;
    if (!QualifierSuffix(event, sex, suffix))
        return SexOutcome::Skipped;
    ShowStepProgress(step, steps, LoadResString(270));
    ++step;

    const MeetEvent& ev = MeetEvents[size_t(event)];
    const std::string context =
        FormatC("%s %s", LoadResString(sex == 'F' ? 41 : 42).c_str(), ev.Title.c_str());
    XmlSetCheckContext(context);
    // Yes leaves the sex out; any other answer writes the document without results.
    if (MarkResultsOfSex(sex) == 0 && AskIdf(271, Buttons::YesNo, context.c_str()) == Answer::Yes)
        return SexOutcome::Skipped;

    std::string dateText;
    for (;;) {
        const int code = CheckExportDateAndIds(dateText, event, sex == 'F' ? 0 : 1, false, MeetType == 13);
        if (code == 0)
            break;
        AskText(FisCheckMessage(code, sex == 'F' ? ev.EventIdF : ev.EventIdM, sex));
        // The date page shows the current event, so that is set before the page opens, and event
        // and panel are selected again before the next check.
        SetCurrentEvent(event, __FILE__, __LINE__);
        if (!host.OpenEventDatePage())
            return SexOutcome::Abandoned;
        SelectForExport(event);
    }
    // Built after the loop, so codes corrected on the date page reach the name.
    const std::string name = FisDocumentName(event, sex, suffix);
    WriteFisResultsDocument(sex);
    EndExportDocument(name);
    SelectForExport(event);
    return SexOutcome::Written;
}

} // namespace

bool FisXmlExport(std::string& zipPath, IFisExportHost& host)
{
    FisPickChoice choice;
    if (!host.PickEvents(choice))
        return false;

    CCurrentEventGuard keep;
    // May change zipPath, so the later calls must use the variable as it stands after this one.
    BeginExportZip(zipPath);
    if (SuppressNonFis)
        AskId(360, Buttons::Ok, PromptIcon::Information);

    int step = 0;
    // An upper limit: unticked sexes and those dropped by QualifierSuffix take no step, which is
    // why the bar is set to its end explicitly.
    const int steps = 2 * EventCount;
    const std::string progressText = LoadResString(270);
    for (int e = 0; e < EventCount; ++e) {
        SelectForExport(e);
        // A duals document takes its values from the event points, so these are brought up to date
        // before either sex is written.
        if (MeetEvents[size_t(e)].Kind == KindDuals) {
            RecalcEvent(e);
            AskIneligibleSkiers = true;
            DualAdvanceAll();
            EventPlacePoints(e, false);
            SelectForExport(e);
        }
        for (const char sex : {'F', 'M'}) {
            const bool ticked = sex == 'F' ? choice.IncludeFemale[size_t(e)] : choice.IncludeMale[size_t(e)];
            if (!ticked)
                continue;
            if (ExportSex(e, sex, step, steps, host) == SexOutcome::Abandoned) {
                ShowStepProgress(steps, steps, progressText);
                FinishExportZip(zipPath, false);
                return false;
            }
        }
    }
    ShowStepProgress(steps, steps, progressText);
    // Saved after the loop, so the copy in the zip includes what was edited on the date pages.
    const std::string meetPath = host.SaveMeet();
    if (!meetPath.empty())
        AddFileToExportZip(meetPath);
    return FinishExportZip(zipPath, true);
}
