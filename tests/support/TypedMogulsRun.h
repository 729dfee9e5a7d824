#pragma once
// A moguls run scored through the score entry dialog's model as the operator
// types it: time, jump codes, every turns judge's mark, both air judges.

#include "scoring/ScoreEntryModel.h"

#include <string>

class CTypedMogulsRun final : public IScoreEntryView {
public:
    std::string turns;      // each turns judge's mark
    bool Run(CScoreEntryModel& m) override
    {
        m.InitDialog();
        m.SetText(IDC_SE_TIME, "31.5");
        m.TimeLostFocus();
        m.SetText(IDC_SE_JUMPS, "bF/3oG");
        m.JumpsLostFocus();
        for (int j = 0; j < 5; ++j) {
            m.SetText(ScoreEntryJudgeEdits[j], turns);
            m.JudgeLostFocus(j);
        }
        m.SetText(IDC_SE_AIR1, "75/80");
        m.AirLostFocus(0);
        m.SetText(IDC_SE_AIR2, "65/70");
        m.AirLostFocus(1);
        return m.OkClicked();
    }
};
