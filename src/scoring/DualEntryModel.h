#pragma once
// The dual-moguls score entry (dialog 219 "Scores for Dual Moguls"): both
// skiers of a pair at once. Each judge splits DualJudgeRange points between
// the two skiers; with "fill in" checked, typing one skier's points gives the
// partner the rest. Each skier has a run status and a DSQ reason, and the
// course buttons say who ran blue and who ran red. OK checks the points
// against the range and against each other, stores both runs, computes them,
// and gives the final places after the sex's last round.
//
// CDualEntryModel holds the values and the rules; the window moves texts in
// and out by control number and calls the handlers. EnterDualScores runs the
// entry through the installed view.

#include "meet/Quorvia.h"
#include "platform/Operator.h"

#include <array>
#include <string>
#include <string_view>

// ---------------------------------------------------------------------------
// Control numbers of dialog 219 (kept as window ids)

enum DualEntryIds : int {
    IDD_SCORE_DUALS = 219,
    IDC_SD_BIB1 = 1920,
    IDC_SD_BIB2 = 1923,
    IDC_SD_NAME1 = 1924,
    IDC_SD_NAME2 = 1925,
    IDC_SD_PAIR1 = 1926,
    IDC_SD_PAIR2 = 1927,
    IDC_SD_TOTAL1 = 1870,
    IDC_SD_TOTAL2 = 1890,
    IDC_SD_SUM = 1891,
    IDC_SD_DSQ_CAPTION1 = 1935,
    IDC_SD_DSQ_CAPTION2 = 1936,
    IDC_SD_DSQ_REASON1 = 1905,
    IDC_SD_DSQ_REASON2 = 1921,
    IDC_SD_BLUE1 = 2000,         // skier 1 ran the blue course
    IDC_SD_BLUE2 = 2001,         // skier 2 ran the blue course
    IDC_SD_RED1 = 2002,          // skier 1 ran the red course
    IDC_SD_RED2 = 2003,          // skier 2 ran the red course
    IDC_SD_FILL_IN = 1907,
    IDC_SD_CLEAR = 1653,
    IDC_SD_NEXT = 1066,          // hidden default button: Enter moves to the next field
};

// Point edits of judges 1..7, for skier 1 and skier 2.
inline constexpr int DualPointEdits[2][kMaxJudges] = {
    {1872, 1876, 1877, 1878, 1879, 1880, 1881},
    {1882, 1883, 1884, 1885, 1886, 1887, 1888},
};
inline constexpr int DualJudgeLabels[kMaxJudges] = {1908, 1909, 1910, 1911, 1912, 1913, 1919};
inline constexpr int DualPairSums[kMaxJudges] = {1892, 1893, 1894, 1895, 1896, 1897, 1898};
// Status buttons (OK, DNS, DNF, DSQ, Not here) of skier 1 and skier 2.
inline constexpr int DualStatusButtons[2][5] = {
    {1990, 1991, 1992, 1993, 1994},
    {1995, 1996, 1997, 1998, 1999},
};

// How an OK of the dual entry ended.
enum class DualStoreResult {
    Stored,     // both runs stored and computed
    Again,      // show the dialog again, state kept
    Abandoned,  // Cancel in a question: statuses and flags put back, nothing stored
};

class CDualEntryModel {
public:
    // EnterDualScores steps 1-4. False when the entry cannot go on: no
    // opponent (no message), or the skier holds no slot in the round or the
    // round is past the sex's rounds (string 247).
    bool Open(int entrantIndex);

    // The dialog's initialisation, run at every showing: rows beyond
    // JudgeCount hidden, sums, the DSQ fields.
    void InitDialog();

    // ---- the controls, by window id
    std::string Text(int id) const;
    // An edit as typed (point edits, DSQ reasons). An empty point edit reads
    // as -1, no score.
    void SetText(int id, std::string_view text);
    bool Shown(int id) const;
    int StatusIndex(int skier) const { return m_status[size_t(skier)]; }
    void SetStatusIndex(int skier, int index);
    // Which skier (0 or 1) ran the blue course; the other ran red.
    int BlueSkier() const { return m_blue; }
    void SetBlueSkier(int skier) { m_blue = skier ? 1 : 0; }
    bool FillIn() const { return m_fillIn; }
    void SetFillIn(bool on) { m_fillIn = on; }
    int FocusControl() const { return m_focusControl; }
    void ClearFocusControl() { m_focusControl = 0; }

    // ---- handlers
    void PointLostFocus(int skier, int judge);
    void StatusClicked(int skier, int index);
    // A course button: skier ran course (1 blue, 0 red); the other skier
    // gets the other course.
    void CourseClicked(int skier, int blue);
    // Asks string 256 first.
    void ClearClicked();
    // The OK button: a status other than OK zeroes every point. Always true.
    bool OkClicked();

    // ---- after the dialog
    DualStoreResult Store();
    // Cancel of the dialog: both skiers' statuses, no-show and ineligible
    // flags of the first opening are put back.
    void Cancel();

    // ---- state
    Entrant* Skier(int skier) const { return m_skier[size_t(skier)]; }
    RunScore* Score(int skier) const { return m_score[size_t(skier)]; }
    int Point(int skier, int judge) const { return m_points[size_t(skier)][size_t(judge)]; }
    void SetPoint(int skier, int judge, int value);
    // Points of 0 or less count as 0.
    int Total(int skier) const;
    int SumTotal() const { return Total(0) + Total(1); }
    int PairSum(int judge) const;
    const std::string& DsqReason(int skier) const { return m_dsq[size_t(skier)]; }
    int OpeningBlueSkier() const { return m_openingBlue; }

private:
    bool FirstRound(int skier) const;
    void Restore();

    std::array<Entrant*, 2> m_skier{};
    std::array<RunScore*, 2> m_score{};
    bool m_male = false;
    int m_event = 0;
    int m_rounds = 0;
    std::array<bool, 2> m_keptNoShow{};
    std::array<bool, 2> m_keptIneligible{};
    std::array<int, 2> m_keptStatus{};

    std::array<std::array<int, kMaxJudges>, 2> m_points{};
    std::array<int, 2> m_status{};
    std::array<std::string, 2> m_dsq;
    int m_blue = 0;
    int m_openingBlue = 0;
    bool m_fillIn = true;
    int m_focusControl = 0;
};

// Shows the dual entry dialog on the model (modal); true when closed with OK.
struct IDualEntryView {
    virtual ~IDualEntryView() = default;
    virtual bool Run(CDualEntryModel& model) = 0;
};
IDualEntryView* InstalledDualEntryView();
void InstallDualEntryView(IDualEntryView* view);
using CScopedDualEntryView =
    CScopedService<IDualEntryView, &InstalledDualEntryView, &InstallDualEntryView>;

// Enters both skiers' scores of the pair of EntrantTable[entrantIndex] in
// (CurrentEvent, CurrentRun) of a dual-moguls event; the caller has selected
// the event and set its judge panel. 1 when both runs were stored and
// computed, 0 otherwise. Throws UnexpectedPrompt when no view is installed.
int EnterDualScores(int entrantIndex);
