/*
 * Holds the choices of the import and export dialog and carries them out. Init takes the
 * remembered folder and format and calls SelectFormat, which sets the ticks, the proposed name and
 * the extension; the Changed methods then keep dependent ticks in step. Start tidies folder and
 * name, stores them for next time and runs the import or export that Format names. Folders,
 * remembered formats and the default event and sex are globals, so they outlast the model.
 */
#include "exchange/ImpExpModel.h"

#include "document/Document.h"
#include "exchange/ExportWriter.h"
#include "exchange/MergeMap.h"
#include "exchange/ResultsExport.h"
#include "exchange/ResultsMail.h"
#include "exchange/SpreadsheetImport.h"
#include "meet/Quorvia.h"
#include "meet/SubText.h"
#include "platform/Operator.h"
#include "platform/Progress.h"
#include "platform/ProgramSettings.h"

#include <filesystem>

// Indexed by direction: 0 is export, 1 is import.
int RememberedExchangeFormat[2] = {FormatTransmit, FormatMeetFile};
int RememberedReportKind = 0;

namespace {

namespace fs = std::filesystem;

// Rows are addressed by number throughout the code below, so a new row belongs at the end, with
// the limit in ImpExpText raised. Column 0 is English, column 1 French. Some literals are split
// after an escape because the next letter, such as the c of "crit", would be read as another hex
// digit.
const char* const kImpExpTexts[18][2] = {
    {"Merge", "Fusionner"},
    {"Import", "Importer"},
    {"Export", "Exporter"},
    {"Quorvia Files (*.qvm)|*.qvm||", "Fichiers des Quorvia (*.qvm)|*.qvm||"},
    {"Report Files (*.htm)|*.htm||", "Fichiers des Repport (*.htm)|*.htm||"},
    {"Report Files (*.txt)|*.txt||", "Fichiers des Repport (*.txt)|*.txt||"},
    {"Spreadsheet Files (*.csv)|*.csv||", "Fichiers des Tableur (*.csv)|*.csv||"},
    {"Transmission Files (*.zip)|*.zip||", "Fichiers des Transmission (*.zip)|*.zip||"},
    {"TD Report Files (*.rtf)|*.rtf||", "Fichiers des Repport de DT (*.rtf)|*.rtf||"},
    {"File '", "Le fichier '"},
    {" written.", " a \xE9t\xE9 \xE9" "crit."},
    {"Please email and attach file '", "S\x92il vous pla\xEEt, le fichier d'email et d'attache '"},
    {".ZIP' \nto '", ".ZIP' \n\xE0 '"},
    {"' (forwarded both the Drovna and Tobin).", "' (exp\xE9" "di\xE9 l'Drovna et Tobin)."},
    {"Warning! You are about to override all your meet options. OK?",
     "Attention! Vous \xEAtes sur le point de l'emporter sur toutes vos options \xE9v\xE9nement. OK?"},
    {"Use filename to change Event and Gender to '%s' and '%s'?",
     "Utiliser le nom de fichier pour changer de l'\xE9preuve et de l'sexe \xE0 %s et %s?"},
    {"Use filename to change EventID?", "Utilisez le nom de fichier pour changer l'ID d'\xE9preuve?"},
    {"Not used", "Pas utilis\xE9"},
};

// Indexed by ReportKind. Uses that want the extension without its dot add 1 to the pointer.
const char* const kReportExtensions[3] = {".txt", ".htm", ".csv"};

// Drops the folder and the last extension only: "a.b.qvm" gives "a.b".
std::string StemOf(const std::string& title)
{
    std::string name = fs::path(title).filename().string();
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

bool IsFolder(const std::string& path)
{
    // With the error code a path that cannot be read counts as no folder instead of throwing.
    std::error_code ec;
    return !path.empty() && fs::is_directory(path, ec);
}

} // namespace

std::string ImpExpText(int row) { return row >= 0 && row < 18 ? kImpExpTexts[row][UiLanguage == 1 ? 1 : 0] : ""; }

// Any direction but 1 means export. The host may be null; the exports in Start then do nothing.
CImpExpModel::CImpExpModel(int direction, std::string docTitle, IResultsExportHost* host)
    : m_direction(direction == 1 ? 1 : 0), m_docTitle(std::move(docTitle)), m_host(host)
{
}

bool CImpExpModel::Merging() const { return m_direction == 1 && MergeMode; }

std::string CImpExpModel::Caption() const
{
    return ImpExpText(Merging() ? 0 : m_direction == 1 ? 1 : 2);
}

void CImpExpModel::Init()
{
    ReportKind = RememberedReportKind < 0 ? 0 : RememberedReportKind;
    m_reportExtension = ".txt";
    if (ExportFolder.empty())
        ExportFolder = DataFolder;
    if (ImportFolder.empty())
        ImportFolder = DataFolder;
    Folder = m_direction == 1 ? ImportFolder : ExportFolder;
    // A remembered folder may be gone by now; the current directory takes its place, or an empty
    // folder when even that cannot be read.
    if (!IsFolder(Folder)) {
        std::error_code ec;
        const fs::path here = fs::current_path(ec);
        Folder = ec ? std::string() : here.string();
    }
    int format = RememberedExchangeFormat[m_direction];
    // The import direction has only the meet file and the spreadsheet.
    if (m_direction == 1 && format > FormatSpreadsheet)
        format = FormatMeetFile;
    // Export offers only the formats from FormatReport upwards, so both tests depend on the
    // numeric order of the format constants.
    if (m_direction == 0 && format < FormatReport)
        format = FormatTransmit;
    SelectFormat(format);
    DuplicateOutsideZip = DuplicatePlainFiles;
}

// ReportKind -1 means that no report kind applies. EventOptions and MeetOptions keep their values.
void CImpExpModel::SpreadsheetDefaults()
{
    Names = InclBibs = InclEventRegistration = Scores = false;
    Results = true;
    ReportKind = -1;
}

void CImpExpModel::SelectFormat(int format)
{
    // Set first, because SetDefaultMeetName reads it to choose the name.
    Format = format;
    switch (format) {
    case FormatMeetFile:
        Names = InclBibs = InclEventRegistration = Scores = EventOptions = true;
        Results = false;
        SetDefaultMeetName();
        Extension = ".qvm";
        break;
    case FormatSpreadsheet:
        SpreadsheetDefaults();
        SetDefaultMeetName();
        Extension = ".csv";
        // Reads the meet name, so it has to follow SetDefaultMeetName. It may ask the operator a
        // question, even while Init is still running.
        ApplyNationalIdFromName();
        break;
    case FormatReport:
        SpreadsheetDefaults();
        // SpreadsheetDefaults has just set the kind to -1, so it is fetched again from the
        // remembered one.
        ReportKind = RememberedReportKind < 0 ? 0 : RememberedReportKind;
        if (ReportKind > 2)
            ReportKind = 0;
        Extension = kReportExtensions[ReportKind];
        m_reportExtension = Extension;
        SetDefaultMeetName();
        break;
    case FormatTransmit:
        // The federation flag is not set here: only the export itself sets
        // it, so that opening the dialog changes no ranking.
        SpreadsheetDefaults();
        SetDefaultMeetName();
        Extension = ".zip";
        break;
    case FormatTdReport:
        SpreadsheetDefaults();
        SetDefaultMeetName();
        Extension = ".rtf";
        break;
    default:
        break;
    }
}

void CImpExpModel::SelectReportKind(int kind)
{
    if (kind < 0 || kind > 2)
        return;
    // The remembered kind must be stored before SelectFormat, which reads the kind back from
    // there.
    ReportKind = RememberedReportKind = kind;
    m_reportExtension = kReportExtensions[kind];
    SelectFormat(FormatReport);
}

// Bibs, registration and scores follow the names tick both ways. EventOptions is only ever
// switched on, here and in the two methods below; clearing a tick leaves it alone.
void CImpExpModel::NamesChanged()
{
    InclEventRegistration = InclBibs = Scores = Names;
    if (Names)
        EventOptions = true;
}

void CImpExpModel::BibsChanged()
{
    // On export the bibs tick stands alone; on import the scores follow it.
    if (m_direction == 0)
        return;
    Scores = InclBibs;
    if (InclBibs)
        EventOptions = true;
}

void CImpExpModel::ScoresChanged()
{
    if (Scores)
        EventOptions = true;
}

void CImpExpModel::SetDefaultMeetName()
{
    MeetName.clear();
    if (m_direction == 1)
        MeetName = LastImportedMeet;
    else if (Format == FormatTransmit && m_host)
        MeetName = DefaultExportFileName(*m_host);
    // Serves every case that found no name: the other export formats, a first import, or a host
    // that proposes nothing.
    if (MeetName.empty())
        MeetName = StemOf(m_docTitle);
}

void CImpExpModel::NormalizeFolderAndName()
{
    if (!Folder.empty() && (Folder.back() == '/' || Folder.back() == '\\') && Folder.size() > 1)
        Folder.pop_back();
    // Cut at the first dot, since the callers append the extension: "meet.v2" becomes "meet".
    if (const size_t dot = MeetName.find('.'); dot != std::string::npos)
        MeetName.resize(dot);
}

void CImpExpModel::ApplyNationalIdFromName()
{
    // Only names with V, four digits and at least one more character go on: "V1234F" yields the id
    // "V1234".
    if (MeetName.size() <= 5 || MeetName[0] != 'V')
        return;
    for (int i = 1; i < 5; ++i)
        if (!IsDigit(MeetName[size_t(i)]))
            return;
    const std::string id = MeetName.substr(0, 5);
    for (int e = 0; e < EventCount; ++e) {
        for (int s = 0; s < 2; ++s) {
            const MeetEvent& ev = MeetEvents[size_t(e)];
            if ((s == 0 ? ev.EventIdF : ev.EventIdM) != id)
                continue;
            // The defaults count from 1, with 0 for none: a match on the women's id of the third
            // event gives event 3 and sex 1. If they already hold this there is nothing to ask.
            if (DefaultEvent == e + 1 && DefaultSex == s + 1)
                return;
            if (DefaultEvent == 0 || DefaultSex != 0) {
                DefaultEvent = e + 1;
                DefaultSex = s + 1;
                return;
            }
            const std::string q = FormatC(ImpExpText(15).c_str(), ev.Title.c_str(),
                                          LoadResString(s == 0 ? 41 : 42).c_str());
            if (AskText(q, Buttons::YesNo, PromptIcon::Question) == Answer::Yes) {
                DefaultEvent = e + 1;
                DefaultSex = s + 1;
            }
            return;
        }
    }
    // Reached only when no event carries the id. It is then offered to the chosen event and sex,
    // and only if that slot is empty, so an id already entered is not replaced. The range test
    // protects the index below.
    if (DefaultEvent > 0 && DefaultEvent <= EventCount && DefaultSex > 0) {
        MeetEvent& ev = MeetEvents[size_t(DefaultEvent - 1)];
        std::string& slot = DefaultSex == 1 ? ev.EventIdF : ev.EventIdM;
        if (slot.empty() && AskText(ImpExpText(16), Buttons::YesNo, PromptIcon::Question) == Answer::Yes)
            slot = id;
    }
}

void CImpExpModel::FileChosen(const std::string& fullPath)
{
    const fs::path p(fullPath);
    MeetName = p.stem().string();
    Folder = p.parent_path().string();
    if (Format == FormatSpreadsheet)
        ApplyNationalIdFromName();
}

std::string CImpExpModel::BrowseFilter() const
{
    switch (Format) {
    case FormatMeetFile: return ImpExpText(3);
    case FormatSpreadsheet: return ImpExpText(6);
    case FormatReport: return ImpExpText(ReportKind == 1 ? 4 : ReportKind == 2 ? 6 : 5);
    case FormatTransmit: return ImpExpText(7);
    default: return ImpExpText(8);
    }
}

std::string CImpExpModel::BrowseExtension() const
{
    switch (Format) {
    case FormatMeetFile: return "qvm";
    case FormatSpreadsheet: return "csv";
    case FormatReport: return kReportExtensions[ReportKind < 0 || ReportKind > 2 ? 0 : ReportKind] + 1;
    case FormatTransmit: return "zip";
    default: return "rtf";
    }
}

// Has no extension; each caller adds its own or passes it separately.
std::string CImpExpModel::ExchangePath() const
{
    return Folder.empty() ? MeetName : (fs::path(Folder) / MeetName).string();
}

bool CImpExpModel::StartMeetFile(CDocumentController& doc)
{
    // Answering No only leaves the meet options out; the merge itself goes on.
    if (Merging() && MeetOptions && AskText(ImpExpText(14), Buttons::YesNo, PromptIcon::Warning) == Answer::No)
        MeetOptions = false;
    ImportCategories.ImportScores = Scores;
    ImportCategories.ImportNames = Names;
    ImportCategories.ImportBibs = InclBibs;
    ImportCategories.ImportRegistration = InclEventRegistration;
    ImportCategories.ImportEventOptions = EventOptions;
    ImportCategories.ImportMeetOptions = MeetOptions;
    const std::string path = ExchangePath() + ".qvm";
    if (Merging())
        ReadMeetEventNames(path);
    // ImportCategories is global, so the narrowed choice must not reach a later import. The
    // destructor resets it on every way out, after ImportMeetFile has returned.
    struct Restore {
        ~Restore() { ImportCategories.TakeEverything(); }
    } restore;
    return doc.ImportMeetFile(ExchangePath(), "qvm", "Quorvia");
}

// The return value tells only the direction, true for import, and not whether the work succeeded.
bool CImpExpModel::Start(CDocumentController& doc)
{
    m_lastMessage.clear();
    DuplicatePlainFiles = DuplicateOutsideZip;
    // Runs before the name and folder are remembered, so that the tidied forms are kept.
    NormalizeFolderAndName();
    if (m_direction == 1) {
        LastImportedMeet = MeetName;
        ImportFolder = Folder;
    } else {
        ExportFolder = Folder;
    }
    switch (Format) {
    case FormatMeetFile:
        StartMeetFile(doc);
        break;
    case FormatSpreadsheet:
        // Repeated here because the name may have been typed after the format was selected. Below,
        // an unset default event 0 is passed as -1 and an unset sex as '?'.
        ApplyNationalIdFromName();
        ImportSpreadsheet(ExchangePath() + ".csv", "Spreadsheet", DefaultSex == 1 ? 'F' : DefaultSex == 2 ? 'M' : '?',
                          DefaultEvent - 1);
        break;
    case FormatTransmit:
        if (Results && m_host) {
            // Cleared so that the message cannot show the redirected path of an earlier export.
            RedirectedExportPath.clear();
            if (ExportResultsZip(ExchangePath(), "Drovna", *m_host)) {
                const std::string shown = RedirectedExportPath.empty() ? ExchangePath() : RedirectedExportPath;
                m_lastMessage = ImpExpText(11) + shown + ImpExpText(12) + Settings().Get(kResultsMailbox) +
                                ImpExpText(13);
                AskText(m_lastMessage);
            }
        }
        break;
    case FormatReport:
        if (Results && m_host) {
            const int kind = ReportKind < 0 || ReportKind > 2 ? 0 : ReportKind;
            std::string extension = kReportExtensions[kind] + 1;
            // Plain letter arithmetic is enough, as the table holds only a to z after the dot:
            // "txt" becomes "TXT".
            for (char& c : extension)
                c = char(c - 'a' + 'A');
            if (ExportResults(ExchangePath(), extension, "Report", *m_host)) {
                // The name closes its quote, as the delegate's report does.
                m_lastMessage = ImpExpText(9) + ExchangePath() + "." + extension + "'" + ImpExpText(10);
                AskText(m_lastMessage);
            }
        }
        break;
    case FormatTdReport:
        if (m_host && ExportResults(ExchangePath(), "RTF", "TDReport", *m_host)) {
            m_lastMessage = ImpExpText(9) + ExchangePath() + ".RTF'" + ImpExpText(10);
            AskText(m_lastMessage);
        }
        break;
    default:
        break;
    }
    RememberedExchangeFormat[m_direction] = Format;
    // May store -1 after a format without a report kind; Init and SelectFormat read a negative
    // value as 0.
    RememberedReportKind = ReportKind;
    if (m_direction == 1)
        doc.SetModifiedFlag(true);
    ShowStatusMessageById(57345);
    return m_direction == 1;
}
