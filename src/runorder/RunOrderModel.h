#pragma once
// The run-order dialog without its window: which event, run and sex it
// shows, its stamp and method texts, the rows of its list, and Redraw.

#include "runorder/RunOrderEngine.h"

#include <string>
#include <vector>

// One row of the run-order list, as the list shows it.
struct RunOrderRow {
    std::string Order;      // position, or the pair number in dual moguls
    std::string Group;      // class label, or "F-2" for a skier of the second heat
    std::string Bib;
    std::string Name;       // with the seed in dual moguls
};

class CRunOrderModel {
public:
    int Event = -1;
    int Sex = -1;           // 0 women, 1 men, 2 both
    int Run = 0;            // 0 = run 1
    std::string StampText;
    std::string MethodText;
    bool RunChoiceShown = true;
    bool RedrawShown = false;

    // The dialog opens on the current event and run and the settings' sex.
    // The cut-off texts of an earlier wizard are emptied; a dual-moguls event
    // and a run past run 2 start at run 1.
    void Open();
    // The operator chose another event, run or sex.
    void Select(int event, int run, int sex);
    // The number of runs the run choice offers for the event.
    static int RunsOffered(int event);

    // The list of the current event and run, sorted as the method wants it.
    std::vector<RunOrderRow> Rows() const;

    // A new clock number for the draw, stamped on the event and the meet,
    // then the last wizard's order again. The stamp goes back on Cancel.
    RunOrderOutcome Redraw(IRunOrderHost* host);

    // After the wizard: the dialog follows the current event and run and
    // the settings' sex; Redraw shows after Finish only.
    void AfterWizard(bool finished);

    // The stamp and method texts of the current event and run.
    void RefreshTexts();
};

// The draw number and the time of the draw on the current event and the meet.
void StampDraw(int number);
