#pragma once
// The federation's results export: one results document per event and sex
// the operator picks, collected with a copy of the saved meet file in the
// export zip. Only a zip that was really written counts as success.

#include <array>
#include <string>
#include <vector>

// One row of the event and sex picker: the event's title and whether each
// sex is ticked at the start (somebody of it has a result).
struct FisPickRow {
    std::string Title;
    bool Female = false;
    bool Male = false;
};
// The picker's rows, one per event. Visits every event and selects the one
// that was current again.
std::vector<FisPickRow> FisPickRows();

// The events with 10 rows or fewer fit in the picker's narrow form.
inline bool FisPickerIsNarrow(int eventCount) { return eventCount <= 10; }

// The picker's answer: which sexes of which events go into the zip.
struct FisPickChoice {
    std::array<bool, 15> IncludeFemale{};
    std::array<bool, 15> IncludeMale{};
};

// What the export needs of the windows and the document around it.
struct IFisExportHost {
    virtual ~IFisExportHost() = default;
    // The event and sex picker; false for Cancel.
    virtual bool PickEvents(FisPickChoice& choice) = 0;
    // The event options sheet of the current event at its date page; false
    // when it was cancelled.
    virtual bool OpenEventDatePage() = 0;
    // Saves the meet when it has changes; returns the meet file's path
    // (empty when it has none).
    virtual std::string SaveMeet() = 0;
};

// A code typed by the operator made safe as part of a file or zip entry
// name: no folder separators, no "..".
std::string CleanFileNamePart(const std::string& text);

// "USA1234.xml", "CAN1234_Qual.xml", "SFV1234_F_MO.xml".
std::string FisDocumentName(int event, char sex, const std::string& suffix);

// The message of a failed date or code check (ReportLanguage), with
// " (Female )" or " (Male )" after every code but a missing date.
std::string FisCheckMessage(int code, const std::string& eventId, char sex);

// Runs the export into the zip at zipPath (which may be moved out of a
// protected folder; the caller sees the new path). True only when the zip
// was written: a cancelled picker or date page, a failed value check and a
// failed write give false, and no file that was at the path before is
// removed. The current event is the same afterwards.
bool FisXmlExport(std::string& zipPath, IFisExportHost& host);
