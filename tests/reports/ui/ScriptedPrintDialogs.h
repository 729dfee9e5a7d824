#pragma once
// The print job's windows answered as an operator who chose one report:
// the print dialog confirmed with that event, format, order, sex and
// language; no combined selection, no option pages opened.

#include "reports/PrintDialogModel.h"
#include "reports/PrintJob.h"
#include "reports/PrintSettings.h"

class CChosenReportDialogs final : public IPrintJobDialogs {
public:
    int event = 0;
    int language = 0;
    int format = FormatDetailed;
    int order = OrderRunorder;
    int sex = 2;
    bool RunPrintDialog(CPrintDialogModel& m) override
    {
        m.Event = event;
        m.Format = format;
        m.Order = order;
        m.Sex = sex;
        m.Language = language;
        m.UpdateForFormat(false);
        m.Confirm();
        return true;
    }
    bool RunCombinedDialog(CCombinedModel&) override { return false; }
    bool OpenMeetTitlePage() override { return false; }
    bool OpenEventInfoPage() override { return false; }
};
