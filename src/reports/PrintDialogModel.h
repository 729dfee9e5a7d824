#pragma once
// The print dialog's logic ("Print Information"): its word tables, the guide
// of what to print when, the rules that show, hide and force its choices,
// and what "&Go" makes of them. The dialog window only moves values between
// its controls and this model.

#include "reports/PrintSettings.h"

#include <string>
#include <vector>

extern const char* const PrintSortOrders[2][8];
extern const char* const FastSortOrders[2][4];
extern const char* const PrintDestinationTexts[2][2];
extern const char* const SexChoices[2][4];
extern const char* const ReportList[2][11];
extern const char* const ReportTimingGuide[2][22];
// Format, order, draft and "Unofficial" of each guide row.
extern const int ReportGuideSettings[21][4];

// Run count of an event in the print dialog: 9 or 2.
int PrintRunCount(int event);

class CPrintDialogModel {
public:
    // Filled from the print settings by the print job.
    int FastPrint = 0;
    bool Preview = false;
    int Run = 0;
    int Sex = 2;
    int Heat = 0;
    int Order = 0;
    int MogulAirStyle = 2;
    int FontMode = 0;
    int Language = 0;
    double Pitch = 9.5;
    std::string Title;
    int Draft = 0;
    int HorizontalDots = 1;
    bool Option1 = false;
    bool Option2 = false;
    int Event = -1;             // events, then "Registered", then "Everyone"
    int GuideRow = -1;
    int Format = -1;
    int OrderIndex = -1;
    int FormulasMode = 0;
    int Mode = 0;               // 0 Simple, 1 Advanced
    int Qualifier = 0;          // qualifier list row: 0 "(None)", else event + 1

    // What the dialog shows (derived).
    bool ShowEventList = true;
    bool ShowRunList = true;
    bool ShowOption1 = false;
    bool ShowOption2 = false;
    int Option1Label = 0;       // string number, 0 none
    int Option2Label = 0;
    bool ShowQualifier = false;
    bool ShowHeats = false;
    bool ShowFormulas = false;
    bool OfferAllEvents = false;
    int HeatCount = 0;          // heat list rows after "(All)"

    // The dialog opens: the rules of its first showing.
    void Open();
    // The operator's choices.
    void ChooseFormat(int row);
    void ChooseOrder(int index);
    void ChooseEvent(int index);
    void ChooseGuideRow(int row);
    void SetOption(int which, bool value);
    void SetMode(int mode);
    // "&Go": stores the per-format options, the simple mode, the qualifier
    // link (the meet is marked changed when it changes) and shows message
    // 365 once per program run. The run and heat choices must be set first.
    void Confirm();

    // List rows, in UiLanguage (the caption in ReportLanguage).
    std::vector<std::string> FormatRows() const;
    std::vector<std::string> OrderRows() const;
    std::vector<std::string> EventRows() const;
    std::vector<std::string> RunRows() const;
    std::vector<std::string> SexRows() const;
    std::vector<std::string> HeatRows() const;
    std::vector<std::string> QualifierRows() const;
    std::vector<std::string> GuideRows() const;
    std::string Caption() const;

    bool IsRealEvent() const;
    int RunCount() const;

    void ApplyGuideRow();
    void UpdateForFormat(bool opening);
    void RefillRunList(bool reset);

private:
    bool FormulasOffered() const;
    int EventKindOf() const;
    void TakeOptionMemory();
};

// The advanced panel's logic ("Print Advanced").
class CPrintAdvancedModel {
public:
    int FontMode = 0;
    double Pitch = 9.5;
    int MogulAirStyle = 2;
    int GenderOrder = 0;        // MalesFirst
    int GroupOrder = 0;         // AlternateSexes + 2 x MalesFirst
    double BottomMargin = 0.0;
    int Language = 0;

    // From the print dialog's values and the meet.
    void Open(const CPrintDialogModel& dialog);
    // The grouping buttons take effect on the meet at once.
    void ChooseGroupOrder(int groupOrder);
    void ChooseGenderOrder(int malesFirst);
    void UseDefaultPitch() { Pitch = 9.5; }
    bool PitchEditable() const { return FontMode == 2; }
    // A margin outside 0 to 6 inches is refused (false) and not taken.
    bool SetBottomMargin(double inches);
    // Closing takes the values: report language and bottom margin on the
    // meet, the rest into the print dialog.
    void TakeInto(CPrintDialogModel& dialog) const;
};

// Select Combined: which events count in combined results, and their
// grouping letters.
class CCombinedModel {
public:
    std::vector<bool> Include;
    std::vector<std::string> Letter;
    bool IncludeNonCombinedBox = false;

    void Open();
    // Letters by kind: aerials "a", moguls "m", halfpipe "a" for big air and
    // "s" otherwise, any other kind none.
    void Standard();
    void NoGroups();
    // False after message 187 when no event is ticked (the dialog stays
    // open); otherwise writes the events' choices and CombineByGroupLetters.
    bool Confirm();
};
