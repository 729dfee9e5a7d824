#pragma once
// The report formatter: one event of the meet (or, for the two all-events
// lists, all events) turned into the lines of one report in the report
// buffer: the header block and column header, one or more rows per entrant
// in the order the entrants stand in EntrantTable, the maneuver-code legend,
// registration counts and payments, and a footer with the version, the rules
// and the random-draw number. Every word comes from the bilingual tables by
// ReportLanguage.
//
// One ReportFormat is built for one report and thrown away after it: its
// column layout is a copy of the pristine tables, and the places, counts and
// cross-out state live in it, so nothing one report does reaches the next.

#include "reports/DualLadder.h"
#include "reports/ReportTexts.h"

#include <array>
#include <ctime>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

struct Entrant;
struct RunScore;

// Column slots of a result table.
enum ColumnSlot : int {
    SlotJudges1 = 0, SlotJudges2 = 1, SlotJumpCodes = 2, SlotJumpDD = 3, SlotJudgeSum = 4,
    SlotManeuver = 5, SlotDDPoints = 6, SlotRunTotal = 7, SlotEventTotal = 8,
};
inline constexpr int kColumnSlots = 9;
inline constexpr int kLayoutKinds = 7;

// The pristine column tables by layout kind (rows) and slot.
extern const int ColumnWidths[kLayoutKinds][kColumnSlots];
extern const int ColumnDecimals[kLayoutKinds][kColumnSlots];
// Moguls air column width by air style.
extern const int AirColumnWidth[3];

// Message 203 may still be shown in this program run.
extern bool ReportNotePending;

// "1:05 pm" of the clock's time: the time line of the header block.
std::string ReportTimeText(const std::tm& now);

// Score-cell texts.
std::string SlashPart(const std::string& text, int which);
std::string InsertTenthsPoint(const std::string& text, bool apply);
std::string JumpDDText(const std::string& codes, bool male);
std::string RightAlignCodeText(const std::string& text, int width);
// The code's text right-aligned, or its number when the text does not fit
// (asNumber set).
std::string ManeuverCodeCell(int index, int width, bool& asNumber);

class ReportFormat {
public:
    // Filled by the caller before FormatReport.
    int Format = 0;
    int MogulAirStyle = 0;
    int Heat = 0;
    int FormulasMode = 0;
    bool Option1 = false;
    bool Option2 = false;
    std::string MeetTitle;
    std::string MeetLocation;
    std::string HeaderNote;
    bool DualRunOrder = true;
    bool MogulTwoLines = false;
    bool HorizontalDots = false;
    // Run scores a "Changes only" print lists; marked printed by the caller
    // once the output is made. Null: nothing collected.
    std::vector<RunScore*>* PrintedMarks = nullptr;

    // Set during the call; ExtraHeaderLine is read back by the print job.
    bool ExtraHeaderLine = false;
    // A dual ladder: the bout numbers it carries and the rounds of each
    // sex's bracket (0 female, 1 male; 0 when that sex was not written).
    DualBoutTable DualBouts{};
    int DualRounds[2] = {0, 0};
    std::vector<bool> CodeSeen;     // by maneuver-code index, the whole pool
    int JudgeColumns = 0;
    int SingleEvent = 1;
    int DualBracket = 0;
    bool FisRules = false;
    int Layout = 2;
    int LayoutKind = 0;
    int SexFilter = 0;
    int GroupSplit = 100;
    int FeatureCount = 0;
    int TieMarkEnd = -1;
    bool ShowEventTotal = false;
    int Indent = 0;
    int HeaderWidth = 0;
    bool AerialsUnsplit = false;
    std::array<int, kColumnSlots> Widths{};
    std::array<int, kColumnSlots> Decimals{};

    // One report of the current event (judge panel set, entrants sorted).
    // order: PrintOrder; sex: 0 women, 1 men, 2 both.
    bool FormatReport(int event, int run, int orderRun, int order, int sex, bool preview,
                      bool allEventsRegistered, bool allEventsEveryone, int dualBracket);

    void FormatReportHeader(int run, int order, bool heatsShown);
    void ColumnHeaderCell(int slot, int judge);

    bool WriteScoreCells(RunScore& score, Entrant& entrant, bool lastLine, int half);
    int WriteFormulaParts(RunScore& score);
    int WriteFormulaLine(RunScore& score);
    void AddLegend(int event);

    void AddColumnStop(int stop);
    void AddColumnStopAtText(const std::string& text) { AddColumnStop(int(text.size())); }

    // Set by the multi-line formula lines of the row being written; read by
    // its score cells. Cleared at the start of each entrant's row.
    bool CrossOutWritten = false;

private:
    void SelectColumns(int kind, bool split);
    bool WriteRegistrationRow(Entrant& e, const std::string& group, const std::string& location);
    bool WriteScoringSheetRow(Entrant& e, const std::string& group);
    bool WriteRunResultRow(Entrant& e, RunScore& rs, const std::string& group,
                           const std::string& location);
    bool WriteEventResultRow(Entrant& e, const std::string& group, const std::string& location);
    bool WriteCombinedRow(Entrant& e, const std::string& group);
    void WriteCountsAndPayments();
    void WriteFooter();
    int NextPlace(double value, int tieMark, double tolerance);
    void MarkCodeSeen(int index);

    // The DD text of the jump codes (JumpDDText) by sex, women first.
    const std::string& JumpDDCell(const std::string& codes, bool male);
    std::unordered_map<std::string, std::string> m_ddTexts[2];
    // Place, bib, name, group and club at the start of a judged row.
    // The place column is left blank for kNoPlace.
    static constexpr int kNoPlace = -1000000;
    const std::string& RowIdent(int place, const Entrant& e, const std::string& group,
                                const std::string& location);
    std::string m_ident;
    int m_event = 0;
    int m_run = 0;
    int m_orderRun = 0;
    int m_order = 0;
    bool m_preview = false;
    bool m_allRegistered = false;
    bool m_allEveryone = false;
    bool m_nationForLocation = false;
    int m_runsShown = 1;
    // Places of the current group.
    int m_groupRow = 0;
    int m_prevPlace = 0;
    double m_prevValue = 9999;
    int m_prevTie = 9999;
    // Registration counts and payments.
    std::array<int, 15> m_countF{};
    std::array<int, 15> m_countM{};
    double m_paidSum = 0;
    double m_owedSum = 0;
};
