/*
 * Checks the text lines that name an event's officials, site and pace in a report. Each test adds
 * an event through the fixture, fills its entry in MeetEvents and makes it current with
 * SetCurrentEvent. It then compares either single results of OfficialLine or the whole buffer that
 * AddEventHeaderLines fills.
 */
#include "ReportTesting.h"

#include "reports/EventHeaderLines.h"
#include "reports/ReportLines.h"

#include <gtest/gtest.h>

namespace {

class EventHeaderLinesTest : public ReportFixture {};

TEST_F(EventHeaderLinesTest, JudgesCarryTheirGroupCaption)
{
    const int ev = AddTestEvent(KindMoguls, 3);
    MeetEvent& m = MeetEvents[std::size_t(ev)];
    // The part in braces is left out of the line but the blank before it stays, so the expected
    // text ends in a blank.
    m.Officials[0] = "Roy Ash {D1234}";
    m.Officials[1] = "Eve Bay";
    m.Officials[2] = "Max Cole";
    m.Officials[7] = "Ida Dane";
    SetCurrentEvent(ev, "test", 1);
    ReportLanguage = 1;
    EXPECT_EQ(OfficialLine(0), "Juge 1(Tech): Roy Ash ");
    EXPECT_EQ(OfficialLine(1), "Juge 2(Tech): Eve Bay");
    EXPECT_EQ(OfficialLine(2), "Juge 3(Saut): Max Cole");
    EXPECT_EQ(OfficialLine(7), "Juge en Chef: Ida Dane");
    EXPECT_EQ(OfficialLine(3), "");
    ReportLanguage = 0;
    EXPECT_EQ(OfficialLine(2), "Judge 3(Air): Max Cole");
}

TEST_F(EventHeaderLinesTest, SplitHalfpipeCriteria)
{
    const int ev = AddTestEvent(KindHalfpipe, 5);
    MeetEvent& m = MeetEvents[std::size_t(ev)];
    m.SplitEvent = true;
    for (int j = 0; j < 7; ++j)
        m.Officials[std::size_t(j)] = "J" + std::to_string(j + 1);
    SetCurrentEvent(ev, "test", 1);
    EXPECT_EQ(OfficialLine(2), "Judge 3( Amp): J3");
    EXPECT_EQ(OfficialLine(5), "Judge 6(): J6");
    // With three judges the same seat covers everything, so the caption of slot 2 changes from Amp
    // to All.
    m.Judges = 3;
    EXPECT_EQ(OfficialLine(2), "Judge 3( All): J3");
}

TEST_F(EventHeaderLinesTest, ExportLinesInTheirOrder)
{
    const int ev = AddTestEvent(KindMoguls, 3);
    MeetEvent& m = MeetEvents[std::size_t(ev)];
    m.Officials[9] = "Tom TD";
    m.Officials[0] = "Roy Ash";
    m.SiteValues[1] = "235";
    m.PaceMale = 28.5;
    m.PaceFemale = 31.25;
    m.DiyStats[0] = {"Snow", "hard", true, 0};
    m.DiyStats[1] = {"Wind", "", false, 0};
    m.DiyStats[2] = {"", "", false, 0};
    m.DiyStats[3] = {"Late", "x", true, 0};     // after the first empty one: not shown
    SetCurrentEvent(ev, "test", 1);
    ClearReportLines();
    AddEventHeaderLines();
    // Slot 9 comes ahead of slot 0, and the entry flagged true comes before the length while the
    // one flagged false follows the pace.
    const std::vector<std::string> expected = {
        "T.D.: Tom TD", "Judge 1(T&L): Roy Ash", "Snow: hard", "Length: 235 m",
        "Pace: Male = 28.50, Female = 31.25", "Wind",
    };
    EXPECT_EQ(ReportBufferLines(), expected);
    ClearReportLines();
}

} // namespace
