#pragma once
// The print job: the one step between a request for a report (print,
// preview, text/CSV/HTML export, the Scores dialog's fast print and view)
// and its output. It runs the print dialog, checks that the meet is ready for
// the report, recalculates and ranks what it needs, sorts the entrants and
// fills the report buffer with a title block and the formatted report.

#include "reports/DualLayout.h"
#include "reports/PrintSettings.h"

#include <string>
#include <vector>

class CPrintDialogModel;
class CCombinedModel;
class CDualLayoutModel;

// The windows a print job opens. The program installs dialog-backed ones;
// tests script them.
struct IPrintJobDialogs {
    virtual ~IPrintJobDialogs() = default;
    // The print dialog over its model; true for "&Go".
    virtual bool RunPrintDialog(CPrintDialogModel& model) = 0;
    // Select Combined over its model; true for OK.
    virtual bool RunCombinedDialog(CCombinedModel& model) = 0;
    // The meet options at their title page / the current event's options at
    // their info page; true when confirmed.
    virtual bool OpenMeetTitlePage() = 0;
    virtual bool OpenEventInfoPage() = 0;
    // A bottom logo image is loaded for the meet.
    virtual bool BottomLogoLoaded() const { return false; }
    // The dual bracket page layout over its model (before the ladder is
    // written): the highest page on OK (the model applied), 0 on Cancel.
    // Without a window the layout is taken as the model offers it.
    virtual int RunDualPrintDialog(CDualLayoutModel& model) { return model.Apply(); }
};

// Run scores listed by a "Changes only" print. They are marked printed only
// when the output has really been made (CommitPrintedMarks), so a print
// cancelled in the system dialog, a preview or an export marks nothing.
extern std::vector<struct RunScore*> PendingPrintedMarks;
void CommitPrintedMarks();
void DropPrintedMarks();

// Runs the whole job. True: the report buffer holds the report and the
// settings describe it. False: a dialog was cancelled or a check stopped the
// job after its message; nothing is to be printed.
bool PreparePrintJob(PrintSettings& settings, bool preview, bool forExport,
                     IPrintJobDialogs& dialogs);

// The date line of the title block from the event's checked date text: the
// event codes it names in brackets, without the brackets of codes never
// set ("Feb 14, 2026 (Sat) () ()" printed as "Feb 14, 2026 (Sat)").
std::string TitleBlockDateLine(const std::string& checkedDate);

// The group-order sort key of start lists by heat and sex (AlternateSexes,
// MalesFirst): writes every entrant's order key and returns 11, or base when
// no entrant has a heat (the event's HasHeats is then cleared).
int GroupOrderKey(int base, bool withHeats);
