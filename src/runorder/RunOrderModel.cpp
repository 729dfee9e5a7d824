/*
 * Keeps the state behind the run-order dialog: it settles on a valid event and run, turns start
 * positions into list rows and repeats a draw under a new number. Rows and RefreshTexts read the
 * globals CurrentEvent and CurrentRun, not the model's own Event and Run, so Open and Select bring
 * the globals into line before the texts are refreshed. Redraw goes through StampDraw and
 * ComputeRunOrder, with a snapshot to fall back on.
 */
#include "runorder/RunOrderModel.h"

#include "meet/ListCells.h"
#include "meet/Quorvia.h"
#include "meet/SubDates.h"
#include "platform/Operator.h"
#include "platform/Progress.h"
#include "resources/Strings.h"
#include "runorder/RunOrderSettings.h"
#include "runorder/RunOrderSnapshot.h"
#include "scoring/DualBracket.h"
#include "scoring/Ranking.h"
#include "scoring/RunScore.h"

#include <ctime>

namespace {
const char* const kSource = "S:\\RunOrder";
}

int CRunOrderModel::RunsOffered(int event) { return EventRunLimit(event); }

void CRunOrderModel::Open()
{
    RunOrderSettings.MaleCutoffText.clear();
    RunOrderSettings.FemaleCutoffText.clear();
    Event = CurrentEvent;
    Sex = RunOrderSettings.Sex;
    const bool dual = MeetEvents[size_t(CurrentEvent)].Kind == KindDuals;
    if (dual || CurrentRun >= 2)
        CurrentRun = 0;
    Run = CurrentRun;
    RunChoiceShown = !dual;
    RedrawShown = false;
    RefreshTexts();
}

void CRunOrderModel::Select(int event, int run, int sex)
{
    Event = event;
    Run = run;
    Sex = sex;
    // The switch comes first because the kind test below reads CurrentMeetEvent, which must
    // already be the new event.
    SetCurrentEvent(Event, kSource, __LINE__);
    RunOrderSettings.Sex = Sex;
    const bool dual = CurrentMeetEvent->Kind == KindDuals;
    if (dual || Run < 0 || Run >= RunsOffered(Event))
        Run = 0;
    CurrentRun = Run;
    RunChoiceShown = !dual;
    RedrawShown = false;
    RefreshTexts();
}

void CRunOrderModel::RefreshTexts()
{
    StampText = RandStampText(MeetRand, CurrentEvent, '\n');
    MethodText = RunOrderMethodName(RunOrderMethodOf(*CurrentMeetEvent, CurrentRun));
}

std::vector<RunOrderRow> CRunOrderModel::Rows() const
{
    std::vector<RunOrderRow> rows;
    if (EventCount <= 0)
        return rows;
    const MeetEvent& event = *CurrentMeetEvent;
    const bool dual = event.Kind == KindDuals;
    const int method = RunOrderMethodOf(event, CurrentRun);
    // Stored methods lie one above the order types, so 2 to 5 are OrderByGroupSex to OrderByFw,
    // which number women and men in one sequence. Sorting those by sex first would tear the
    // sequence apart. The sort reorders the global EntrantTable, although this method is const.
    if (method >= 2 && method <= 5)
        SortEntrants(SortByStartOrder, 0, 0, 0);
    else
        SortEntrants(SortBySex, SortByStartOrder, 0, 0);
    const int filter = RunOrderSettings.Sex;
    const char letter = filter == 1 ? 'M' : 'F';
    const std::string progress = LoadResString(280);
    for (int i = 0; i < EntrantCount; ++i) {
        ShowStepProgress(i, EntrantCount, progress);
        const Entrant& e = *EntrantTable[size_t(i)];
        const auto& s = e.Scores[size_t(CurrentEvent * kRunsPerEvent + CurrentRun)];
        const int position = s ? s->Order : 0;
        if ((filter != 2 && e.Sex != letter) || position <= 0)
            continue;
        RunOrderRow row;
        // Two neighbouring positions form a pair: 1 and 2 both show 1, 3 and 4 both show 2.
        row.Order = CellIntText(dual ? (position + 1) / 2 : position);
        if (event.HasHeats && !dual)
            row.Group = (e.ClassLabel.empty() ? std::string(1, e.Sex) : e.ClassLabel.substr(0, 1)) + "-"
                        + std::to_string(e.HeatOrSeed[size_t(CurrentEvent)] + 1);
        else
            row.Group = CellText(e.ClassLabel);
        row.Bib = CellIntText(e.Bib);
        row.Name = dual ? DualSkierLabel(e) : e.Name;
        rows.push_back(std::move(row));
    }
    return rows;
}

void StampDraw(int number)
{
    // A local copy is needed because mktime may rewrite the fields it is given.
    std::tm now = Clock().Now();
    MeetRand = number;
    CurrentMeetEvent->Stamp.Number = number;
    CurrentMeetEvent->Stamp.Time = static_cast<std::int64_t>(std::mktime(&now));
}

RunOrderOutcome CRunOrderModel::Redraw(IRunOrderHost* host)
{
    const CRunOrderSnapshot before;
    const int number = ProposeRandomNumber();
    RunOrderSettings.RandomNumber = number;
    StampDraw(number);
    RefreshTexts();
    const RunOrderOutcome outcome = ComputeRunOrder(Sex, host, &before);
    // Refreshed again because a Cancel has put the old stamp back, while a finished order may have
    // stored another method.
    RefreshTexts();
    return outcome;
}

void CRunOrderModel::AfterWizard(bool finished)
{
    Event = CurrentEvent;
    Run = CurrentRun;
    Sex = RunOrderSettings.Sex;
    RunChoiceShown = CurrentMeetEvent->Kind != KindDuals;
    RedrawShown = finished;
    RefreshTexts();
}
