#pragma once
// A meet for the event options tests: the fixture's empty meet and scripted
// prompter, a document hook that counts the changes marked, and the globals
// the sheet shares put back to their start.

#include "document/MeetFile.h"
#include "meet/SubEvents.h"
#include "scoring/JudgePanel.h"
#include "setup/CourseStatsModel.h"
#include "setup/EventSheetModel.h"
#include "support/MeetFixture.h"

class CEventChangeCounter final : public IMeetFileHooks {
public:
    void SetModifiedFlag(bool modified) override
    {
        if (modified)
            ++Changes;
    }
    void LoadMeetLogos() override {}
    int Changes = 0;
};

class EventOptionsFixture : public MeetFixture {
protected:
    EventOptionsFixture() : m_useHooks(m_changes)
    {
        SheetJudgeCount = 3;
        PendingDiyTextF.clear();
        PendingDiyTextM.clear();
        KnownOfficialNames.clear();
    }
    ~EventOptionsFixture() override { KnownOfficialNames.clear(); }

    int Changes() const { return m_changes.Changes; }

    // Adds an event of the kind and sub-kind with that many judges and
    // selects it.
    static int UseEvent(int kind, int subKind, int judges = 5)
    {
        const int e = AddTestEvent(kind, judges);
        MeetEvents[size_t(e)].SubKind = subKind;
        MakeEventCodes();
        Select(e);
        return e;
    }
    static void Select(int e)
    {
        SetCurrentEvent(e, "EventOptionsTest", __LINE__);
        SetJudgePanel();
    }

    CEventChangeCounter m_changes;

private:
    CScopedMeetFileHooks m_useHooks;
};
