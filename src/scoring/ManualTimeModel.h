#pragma once
// Manual timing: when the electronic timing of a run fails, two hand-held
// stopwatch times stand in for it. Hand times run short of the automatic
// ones by a typical amount, the factor (HandTimeFactor, meet key "Manual"),
// which is added to their average. The factor itself is derived from up to
// six runs timed both ways. The dialogs CManual and CFactDlg only move
// values in and out of the models below.

#include <array>
#include <string>

struct ManualTime {
    double Hand1 = 0;
    double Hand2 = 0;
    std::string Hand2Text;      // rewritten when only a fraction was typed
    bool Hand2Rewritten = false;
    double Average = 0;
    double Result = 0;          // the run time; 0 means no time
};

// Reads the two typed hand times, completes a hand 2 typed as a fraction of
// a second (".23" after "1:20.47" is 1:20.23), averages what is set and adds
// the factor, rounded down to hundredths.
ManualTime ComputeManualTime(const std::string& hand1Text, const std::string& hand2Text, double factor);

inline constexpr int kFactorRows = 6;

struct HandFactorRow {
    double Hand1 = 0;
    double Hand2 = 0;
    double Auto = 0;
};

struct HandFactor {
    std::array<double, kFactorRows> Diffs{};   // 0 for a row that does not count
    double Factor = 0;                          // 0 when no row counts
    int Counted = 0;
};

// A row counts when its set hand times lie within 10..98 s, at least one is
// set, two set ones are at most 4 s apart and their mean is within 4 s of
// the automatic time; the factor is the mean of auto - hand mean.
HandFactor RecalcHandFactor(const std::array<HandFactorRow, kFactorRows>& rows);

// The values of the Manual Time dialog. Every recompute stores the factor in
// HandTimeFactor, also when the operator then cancels the dialog: a factor
// typed once is offered at the next use and saved with the meet.
class CManualTimeModel {
public:
    CManualTimeModel();         // factor := HandTimeFactor, both hands "0"

    std::string Hand1Text = "0";
    std::string Hand2Text = "0";
    double Factor = 0;

    const ManualTime& Recompute();
    // A factor from the factor dialog; 0 keeps the current one. True when
    // it was taken (the dialog then shows the new values).
    bool TakeFactor(double factor);

    const ManualTime& Time() const { return m_time; }

private:
    ManualTime m_time;
};
