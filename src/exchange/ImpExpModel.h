#pragma once
// The import/export dialog without its window: the one door through which
// the operator reads another meet file or a registration spreadsheet into
// the open meet, or writes the meet out (the federation's zip, reports).
// The dialog moves the values; this holds them, the rules between them and
// the work of Start.

#include <string>

class CDocumentController;
struct IResultsExportHost;

enum ExchangeFormat : int {
    FormatMeetFile = 0,
    FormatSpreadsheet = 1,
    FormatReport = 2,
    FormatTransmit = 3,
    FormatTdReport = 4,
};

// The dialog's bilingual texts by row (UiLanguage).
std::string ImpExpText(int row);

// Remembered while the program runs: the format last started per direction
// (0 export, 1 import) and the report kind.
extern int RememberedExchangeFormat[2];
extern int RememberedReportKind;

class CImpExpModel {
public:
    // direction 0 export, 1 import (a merge when MergeMode is on);
    // docTitle is the open meet's title ("cup.qvm").
    CImpExpModel(int direction, std::string docTitle, IResultsExportHost* host);

    int Direction() const { return m_direction; }
    bool Merging() const;
    std::string Caption() const;

    // The opening: remembered format and kind, folder from the settings
    // (or the working folder), the format's defaults.
    void Init();

    // A format radio (the same as at opening); a report-kind radio.
    void SelectFormat(int format);
    void SelectReportKind(int kind);
    // Category boxes, after the box's value has been stored.
    void NamesChanged();
    void BibsChanged();
    void ScoresChanged();

    void SetDefaultMeetName();
    void NormalizeFolderAndName();
    // A file named after a national event ID ("V1234 Finals") selects the
    // event and sex that carry it, asking where a choice would be undone.
    void ApplyNationalIdFromName();
    // A file chosen in the file dialog.
    void FileChosen(const std::string& fullPath);

    // Filter and default extension of the file dialog.
    std::string BrowseFilter() const;
    std::string BrowseExtension() const;

    // Whether a group of the dialog is shown.
    bool ShowsCategories() const { return m_direction == 1 && Format == FormatMeetFile; }
    bool ShowsDefaults() const { return Format != FormatMeetFile; }
    bool ShowsReportKinds() const { return m_direction == 0 && Format == FormatReport; }

    // "folder/name", or the name alone without a folder.
    std::string ExchangePath() const;
    // Start: runs the import or export, remembers the format; true when
    // the meet may have changed (imports).
    bool Start(CDocumentController& doc);
    // The message Start showed last (empty for none), for tests.
    const std::string& LastMessage() const { return m_lastMessage; }

    // The values of the dialog.
    std::string Folder;
    std::string MeetName;
    int Format = -1;
    int ReportKind = -1;
    std::string Extension;
    bool Names = false;
    bool InclBibs = false;
    bool InclEventRegistration = false;
    bool Scores = false;
    bool EventOptions = false;
    bool MeetOptions = false;
    bool Results = false;
    int DefaultEvent = 0;       // 0 none, k: event k - 1
    int DefaultSex = 0;         // 0 none, 1 female, 2 male
    bool DuplicateOutsideZip = false;

private:
    void SpreadsheetDefaults();
    bool StartMeetFile(CDocumentController& doc);

    int m_direction;
    std::string m_docTitle;
    IResultsExportHost* m_host;
    std::string m_reportExtension = ".txt";
    std::string m_lastMessage;
};
