#pragma once
// One way for every test to build a small meet: the fixture empties the meet
// before and after each test and installs a scripted prompter, so that an
// unplanned message box fails the test.

#include "meet/Quorvia.h"
#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>

#include <string>

class MeetFixture : public ::testing::Test {
protected:
    MeetFixture();
    ~MeetFixture() override;

    // Appends an event of the kind in slot EventCount with its default
    // sub-kind, kind title, kind and user codes, and the number of judges.
    // Returns its index.
    static int AddTestEvent(int kind, int judges = 3);

    // Appends an entrant with that name, bib and sex (the group is the sex
    // letter), registered in no event. Returns it.
    static Entrant& AddTestEntrant(const std::string& name, int bib, char sex = 'F');

    // Registers the entrant in the event with that event bib (0: its bib).
    static void RegisterTestEntrant(Entrant& entrant, int event, int eventBib = 0);

    CScriptedPrompter m_prompter;

private:
    CScopedPrompter m_usePrompter;
};
