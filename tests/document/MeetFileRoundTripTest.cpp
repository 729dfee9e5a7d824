// A whole meet saved and reopened: every event kind, entrants with their
// registrations, per-event bibs, run orders, heats, alternates and DSQ
// reasons, and runs with formulas, air records, features, dual courses and
// every status. The reopened meet must write the same file and give the same
// results.

#include "MeetFileTesting.h"

#include "meet/SubEvents.h"
#include "scoring/JudgeFormula.h"
#include "scoring/ManeuverCodes.h"
#include "scoring/Recalc.h"
#include "scoring/RunScore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class MeetFileRoundTripTest : public MeetFileFixture {};

struct Results {
    std::vector<double> values;     // every event result, points and run total in table order
};

Results CollectResults()
{
    Results r;
    for (int i = 0; i < EntrantCount; ++i) {
        Entrant& e = *EntrantTable[size_t(i)];
        for (int ev = 0; ev < EventCount; ++ev) {
            r.values.push_back(e.EventResult[size_t(ev)]);
            r.values.push_back(e.EventPoints[size_t(ev)]);
            for (int run = 0; run < EventRunLimit(ev); ++run)
                r.values.push_back(e.ScoreAt(ev, run)->Total);
        }
    }
    return r;
}

// Marks of one run, as the score entry stores them; a mark text starting
// with "=" is an entry formula.
void StoreRun(Entrant& e, int event, int run, std::vector<std::string> marks, int status = 0)
{
    MeetEvent& slot = MeetEvents[size_t(event)];
    RunScore& s = *e.ScoreAt(event, run);
    const bool plainSum = slot.Kind == KindDuals || slot.Kind == KindFeatures ||
                          (slot.Kind == KindHalfpipe && !slot.SplitEvent);
    for (std::size_t j = 0; j < marks.size(); ++j) {
        if (marks[j][0] == '=') {
            s.JudgeTexts.Set(j, marks[j].substr(1));
            s.JudgeTexts2.Set(j, EvaluateFormula(s.JudgeTexts[j]));
            s.JudgeValues[j] = SumSignedTerms(s.JudgeTexts2[j], plainSum);
            slot.FormulasEntered = true;
            if (slot.Kind == KindMoguls && s.JudgeTexts2[j].find('-') != std::string::npos)
                slot.DeductionsSeen = true;
        } else {
            s.JudgeValues[j] = std::stod(marks[j]);
        }
    }
    s.Status = status;
    if (status == StatusDisqualified)
        e.Ineligible[size_t(event)] = true;
    if (status == StatusNotHere)
        e.NoShow[size_t(event)] = true;
    NoteEntrantRun(e, event, run, e.Sex == 'M');
}

void StoreJump(Entrant& e, int event, int run, const std::string& code)
{
    std::string c = code;
    RunScore& s = *e.ScoreAt(event, run);
    s.TimeOrJump = JumpCodeIndex(c, e.Sex == 'M') + 0.0001;
    s.JumpCodes = c;
}

Entrant& AddPerson(const std::string& name, char sex, int birthYear, const std::string& id,
                   const std::string& fis)
{
    auto& slot = EntrantTable[size_t(EntrantCount++)];
    slot = std::make_unique<Entrant>();
    Entrant& e = *slot;
    e.Name = name;
    e.Sex = sex;
    e.Group = std::string(1, sex);
    e.BirthYear = birthYear;
    e.BirthMonth = 4;
    e.IdNumber = id;
    e.FisNumber = fis;
    e.Location = "Val Noir";
    e.AssignAgeClass();
    return e;
}

void Register(Entrant& e, int event, int bib)
{
    e.Registered[size_t(event)] = true;
    e.EventBib[size_t(event)] = bib;
}

void BuildMeet()
{
    MeetTitle = "Golden Cup";
    MeetLocation = "Lake Vell";
    BibsPerEvent = true;
    const int aerials = 0, acro = 1, moguls = 2, duals = 3, pipe = 4, features = 5, training = 6,
              tabletop = 7, knockout = 8;
    AddEventOfKind(KindAerials);
    AddEventOfKind(KindAcroSki);
    AddEventOfKind(KindMoguls);
    AddEventOfKind(KindDuals);
    AddEventOfKind(KindHalfpipe);
    AddEventOfKind(KindFeatures);
    AddEventOfKind(KindTraining);
    AddEventOfSubKind(KindAerials, SubTableTop);
    AddEventOfSubKind(KindDuals, SubKnockout);
    MeetEvents[moguls].Judges = 5;
    MeetEvents[moguls].SplitEvent = true;
    MeetEvents[moguls].SiteValues[1] = "240";
    MeetEvents[moguls].PaceAutoF = false;
    MeetEvents[moguls].PaceFemale = 28.5;
    MeetEvents[moguls].PaceMale = 24.74;   // 240 m at 9.7 m/s, as the course length gives it
    MeetEvents[features].Features = 3;
    MeetEvents[pipe].HasHeats = true;
    MeetEvents[pipe].HeatsF = 3;
    MeetEvents[aerials].RunOrderMethods[0] = 4;
    MeetEvents[duals].RunoffM = 4;
    MeetEvents[aerials].Officials[0] = "SMITH,John";

    Entrant& ann = AddPerson("LEE,Ann Marie", 'F', 2008, "1234567", "2500001");
    Entrant& bob = AddPerson("NORD,Bob", 'M', 2006, "7654321", "");
    Entrant& cai = AddPerson("VALE,Cai", 'F', 2009, "", "");
    Entrant& dan = AddPerson("ROSS,Dan", 'M', 2004, "2222222", "2500009");
    cai.Nation = "CAN";
    dan.Cost = 50;
    dan.Paid = 20;
    ann.Cost = 40;
    int bib = 1;
    for (Entrant* e : {&ann, &bob, &cai, &dan}) {
        for (int ev = 0; ev < EventCount; ++ev)
            Register(*e, ev, bib * 10 + ev);
        ++bib;
    }
    ann.Alternate[acro] = 2;
    ann.HasAlternate = true;
    AlternatesEntered = true;
    for (Entrant* e : {&ann, &bob, &cai, &dan})
        e->HeatOrSeed[pipe] = e == &bob ? 2 : 1;

    // Aerials and tabletop: codes, marks, a DNS and a DSQ with its reason.
    for (int ev : {aerials, tabletop}) {
        StoreJump(ann, ev, 0, "bF");
        StoreRun(ann, ev, 0, {"7.5", "7.25", "6.8"});
        StoreJump(ann, ev, 1, "bLF");
        StoreRun(ann, ev, 1, {"8.1", "7.9", "8"});
        StoreJump(bob, ev, 0, "bdFF");
        StoreRun(bob, ev, 0, {"6.5", "6.9", "7"});
        StoreRun(bob, ev, 1, {"0"}, StatusDidNotStart);
        StoreJump(dan, ev, 0, "bLT");
        StoreRun(dan, ev, 0, {"5", "5.5", "6"}, StatusDisqualified);
        dan.DsqReason[size_t(ev)] = "Missed the knoll";
        ann.ScoreAt(ev, 0)->Order = 2;
        bob.ScoreAt(ev, 0)->Order = 1;
    }
    // Acro: marks and a not-here.
    StoreRun(ann, acro, 0, {"21.5", "22", "23.25"});
    StoreRun(cai, acro, 0, {"19", "18.5", "20"});
    StoreRun(dan, acro, 0, {"0"}, StatusNotHere);
    // Moguls: times, split panel, air records and codes, a formula with a deduction, a DNF.
    for (Entrant* e : {&ann, &bob}) {
        RunScore& s = *e->ScoreAt(moguls, 0);
        s.TimeOrJump = e == &ann ? 27.34 : 23.9;
        s.Air[0].Set(75, 550, 68, 480);
        s.Air[1].Set(70, 550, 72, 480);
        s.JumpCodes = "bF/3";
    }
    StoreRun(ann, moguls, 0, {"3.5", "=4.0-0.4", "3.4", "6.1", "6.25"});
    StoreRun(bob, moguls, 0, {"3.8", "3.6", "3.7", "5.9", "5.8"});
    StoreRun(cai, moguls, 0, {"0"}, StatusDidNotFinish);
    cai.ScoreAt(moguls, 0)->TimeOrJump = 41.02;
    // Duals: courses, bracket slots, marks of 0, both skiers of each pair.
    for (int ev : {duals, knockout}) {
        int slot = 1;
        for (Entrant* e : {&ann, &cai, &bob, &dan}) {
            RunScore& s = *e->ScoreAt(ev, 0);
            s.Order = slot;
            s.Course = slot % 2;
            ++slot;
        }
        // In duals a 0 is a mark, and judges past the panel read as 0.
        StoreRun(ann, ev, 0, {"3", "2", "0", "0", "0", "0", "0"});
        StoreRun(cai, ev, 0, {"2", "3", "5", "0", "0", "0", "0"});
        StoreRun(bob, ev, 0, {"5", "0", "1", "0", "0", "0", "0"});
        StoreRun(dan, ev, 0, {"0", "5", "4", "0", "0", "0", "0"});
        if (ev == knockout) {
            StoreJump(ann, ev, 0, "bF");
            StoreJump(cai, ev, 0, "bLF");
        }
    }
    // Halfpipe: plain sums with formulas, three runs.
    StoreRun(ann, pipe, 0, {"=20+30", "45", "=10+15+20"});
    StoreRun(ann, pipe, 2, {"60", "62", "61"});
    StoreRun(bob, pipe, 1, {"70", "71.5", "69"});
    // Features: three features per judge.
    for (Entrant* e : {&bob, &dan}) {
        RunScore& s = *e->ScoreAt(features, 0);
        for (int j = 0; j < 3; ++j) {
            s.Features[size_t(j)].Set(0, 20 + j);
            s.Features[size_t(j)].Set(1, e == &bob ? 30 : 25);
            s.Features[size_t(j)].Set(2, 15);
        }
        StoreRun(*e, features, 0,
                 {std::to_string(s.Features[0].Sum()), std::to_string(s.Features[1].Sum()),
                  std::to_string(s.Features[2].Sum())});
    }
    // Training: marks only.
    StoreRun(cai, training, 0, {"5", "6"});

    SetCurrentEvent(0, "test", 1);
    RecalcAllEvents();
}

TEST_F(MeetFileRoundTripTest, AWholeMeetWritesTheSameFileAndGivesTheSameResultsAfterReopening)
{
    BuildMeet();
    const Results before = CollectResults();
    const int entrants = EntrantCount;

    const std::string first = WriteAndReadBack();
    EXPECT_TRUE(m_prompter.Shown().empty()) << m_prompter.Texts().front();
    ASSERT_EQ(EntrantCount, entrants);
    // The document selects the event it shows; the working bibs (written on
    // the "Name" lines) are that event's.
    SetCurrentEvent(0, "test", 2);
    EXPECT_EQ(Write(), first);
    const Results after = CollectResults();
    ASSERT_EQ(after.values.size(), before.values.size());
    for (std::size_t i = 0; i < before.values.size(); ++i)
        EXPECT_EQ(after.values[i], before.values[i]) << "value " << i;

    // Spot checks of what only the file carries.
    Entrant& ann = *EntrantTable[0];
    Entrant& dan = *EntrantTable[3];
    EXPECT_EQ(ann.Name, "LEE,Ann Marie");
    EXPECT_EQ(ann.EventBib[2], 12);
    EXPECT_EQ(ann.Alternate[1], 2);
    EXPECT_EQ(dan.DsqReason[0], "Missed the knoll");
    EXPECT_TRUE(dan.Ineligible[0]);
    EXPECT_EQ(EntrantTable[2]->Nation, "CAN");
    EXPECT_EQ(dan.Cost, 50);
    EXPECT_EQ(dan.Paid, 20);
    EXPECT_EQ(ann.ScoreAt(2, 0)->JudgeTexts[1], "4.0-0.4");
    EXPECT_EQ(ann.ScoreAt(2, 0)->JumpCodes, "bF/3");
    EXPECT_EQ(EntrantTable[1]->ScoreAt(5, 0)->Features[0].Sum(), 65);
    EXPECT_EQ(EntrantTable[1]->ScoreAt(3, 0)->Course, 1);
    EXPECT_EQ(MeetEvents[6].SubKind, SubTraining);
    EXPECT_EQ(MeetEvents[7].SubKind, SubTableTop);
}

} // namespace
