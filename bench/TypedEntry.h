#pragma once
// The operator of the score-entry benchmarks: a prompter that revises the
// scores the full meet already has, and an entry window that types every
// judge's mark and presses OK. The marks differ a little from one entry to
// the next, so that every entry changes the run.

#include "FullMeet.h"

#include "platform/Operator.h"
#include "scoring/ScoreEntryModel.h"

#include <string>

namespace fullmeet {

// Revises an existing score (the full meet has them all) and is otherwise
// the quiet operator of the other benchmarks.
class CRevisingPrompter final : public IPrompter {
public:
    Answer Ask(const Prompt& p) override { return p.id == 240 ? Answer::Yes : m_quiet.Ask(p); }

private:
    CQuietPrompter m_quiet;
};

// Types every judge's mark and presses OK; gives up at a second showing (a
// refusal), so that a quiet "No" can never loop.
class CTypingView final : public IScoreEntryView {
public:
    std::string Mark;                // first group
    std::string SecondMark;          // second group (not the moguls air judges)
    bool TypeSecondGroup = true;

    bool Run(CScoreEntryModel& model) override
    {
        if (m_shown++)
            return false;
        model.InitDialog();
        for (int s = 0; s < JudgeGroup1; ++s) {
            model.SetText(ScoreEntryJudgeEdits[s], Mark);
            model.JudgeLostFocus(s);
        }
        if (TypeSecondGroup && CurrentKind != KindMoguls)
            for (int j = 0; j < JudgeGroup2; ++j) {
                model.SetText(ScoreEntryJudgeEdits[5 + j], SecondMark);
                model.JudgeLostFocus(5 + j);
            }
        return model.OkClicked();
    }
    void Reset() { m_shown = 0; }

private:
    int m_shown = 0;
};

// A first-group mark the current event's scale takes, by entry number.
inline std::string MarkFor(int step)
{
    const bool odd = step % 2;
    switch (CurrentKind) {
    case KindAerials:
        return CurrentMeetEvent->SplitEvent ? (odd ? "6.5" : "6.6") : (odd ? "2.1+2.2+2.3" : "2.1+2.2+2.4");
    case KindMoguls:
        return odd ? "3.5-0.5" : "3.6-0.5";
    case KindHalfpipe:
    case KindFeatures:
        return odd ? "85" : "86";
    default:
        return odd ? "7.5" : "7.6";
    }
}

} // namespace fullmeet
