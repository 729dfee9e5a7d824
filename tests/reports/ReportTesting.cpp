#include "ReportTesting.h"

#include "reports/PrintSettings.h"
#include "reports/ReportFormat.h"
#include "reports/ReportLines.h"
#include "scoring/DualBracket.h"
#include "scoring/ManeuverCodes.h"

std::vector<std::string> ReportBufferLines()
{
    std::vector<std::string> lines;
    for (int i = 0; i < ReportLineCount; ++i)
        lines.push_back(ReportLines[std::size_t(i)]);
    return lines;
}

std::string ReportBufferText()
{
    std::string text;
    for (int i = 0; i < ReportLineCount; ++i)
        text += ReportLines[std::size_t(i)] + "\n";
    return text;
}

ReportFixture::ReportFixture()
{
    // The tables the program fills once at start-up and then only adds to:
    // a report test starts from a program that has just started, whatever
    // earlier tests interned (a long maneuver code prints its pool index).
    ResetJumpCodePool();
    FillPlacePointsTable();
    ClearReportLines();
    ResetPrintDialogMemory();
    ReportNotePending = true;
    SetUpMeet();
}

ReportFixture::~ReportFixture()
{
    ClearReportLines();
    ResetPrintDialogMemory();
    ReportNotePending = true;
}

void ReportFixture::SetUpMeet()
{
    MeetTitle = "Winter Cup";
    MeetLocation = "Lake Placid";
    MeetType = 0;
    RulesLetter = 'A';
    MeetRand = 123;
    ReportLanguage = 0;
}
