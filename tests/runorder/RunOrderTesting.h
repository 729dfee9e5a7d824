#pragma once
// A small meet for the run-order tests: the meet fixture with the run-order
// settings at their program-start values, and look-ups by name.

#include "meet/Quorvia.h"
#include "runorder/RunOrderEngine.h"
#include "runorder/RunOrderSettings.h"
#include "support/MeetFixture.h"

#include <map>
#include <string>
#include <vector>

class RunOrderFixture : public MeetFixture {
protected:
    RunOrderFixture() { ResetRunOrderSettings(); }
    ~RunOrderFixture() override { ResetRunOrderSettings(); }

    static Entrant& ByName(const std::string& name)
    {
        for (int i = 0; i < EntrantCount; ++i)
            if (EntrantTable[size_t(i)]->Name == name)
                return *EntrantTable[size_t(i)];
        ADD_FAILURE() << "no entrant " << name;
        return *EntrantTable[0];
    }
    static int Pos(const std::string& name, int event = -1, int run = -1)
    {
        return ByName(name).ScoreAt(event < 0 ? CurrentEvent : event, run < 0 ? CurrentRun : run)->Order;
    }
    static void SetPos(const std::string& name, int position, int event = -1, int run = -1)
    {
        ByName(name).ScoreAt(event < 0 ? CurrentEvent : event, run < 0 ? CurrentRun : run)->Order = position;
    }
    // Names of the entrants of a sex ('F', 'M', or 0 for all) with a position,
    // in start order.
    static std::vector<std::string> StartList(char sex = 0)
    {
        std::multimap<int, std::string> byPos;
        for (int i = 0; i < EntrantCount; ++i) {
            const Entrant& e = *EntrantTable[size_t(i)];
            const auto& s = e.Scores[size_t(CurrentEvent * kRunsPerEvent + CurrentRun)];
            if ((sex == 0 || e.Sex == sex) && s && s->Order > 0)
                byPos.emplace(s->Order, e.Name);
        }
        std::vector<std::string> names;
        for (auto& [p, n] : byPos)
            names.push_back(n);
        return names;
    }
    // Adds a registered entrant of the event with a group ("FA": woman of class A).
    static Entrant& Add(const std::string& name, int bib, const std::string& group, int event = 0)
    {
        Entrant& e = AddTestEntrant(name, bib, group[0]);
        e.Group = group;
        e.ClassLabel = group.size() > 1 ? group.substr(0, 1) + group[1] + "x" : group;
        RegisterTestEntrant(e, event);
        return e;
    }
    static void Select(int event, int run)
    {
        SetCurrentEvent(event, "test", 0);
        CurrentRun = run;
    }
};
