#pragma once
// A meet for the registration tests: the fixture's empty meet and scripted
// prompter, plus a document hook that counts the changes marked, and the
// once-per-run flags and the member list put back to their start.

#include "document/MeetFile.h"
#include "setup/CellEditModel.h"
#include "setup/CostModel.h"
#include "setup/MemberList.h"
#include "support/MeetFixture.h"

class CChangeCounter final : public IMeetFileHooks {
public:
    void SetModifiedFlag(bool modified) override
    {
        if (modified)
            ++Changes;
    }
    void LoadMeetLogos() override {}
    int Changes = 0;
};

class RegisterFixture : public MeetFixture {
protected:
    RegisterFixture() : m_useHooks(m_changes)
    {
        HeatsMessageShown = false;
        CellHintShown = false;
        ResetMemberLists();
    }
    ~RegisterFixture() override { ResetMemberLists(); }

    int Changes() const { return m_changes.Changes; }

    CChangeCounter m_changes;

private:
    CScopedMeetFileHooks m_useHooks;
};
