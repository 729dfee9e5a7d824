#include "reports/ReportLines.h"

#include "meet/Quorvia.h"
#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>

namespace {

void FillTo(int count)
{
    ReportLineCount = 0;
    for (int i = 0; i < count; ++i)
        ASSERT_TRUE(AddReportLine("line " + std::to_string(i)));
}

} // namespace

TEST(ReportLines, TheLastLinesThatFitAndTheFirstThatDoesNot)
{
    CScriptedPrompter ui;
    CScopedPrompter use(ui);
    FillTo(1999);
    EXPECT_TRUE(AddReportLine("line 1999"));
    EXPECT_EQ(ReportLineCount, 2000);
    EXPECT_EQ(ReportLines[1999], "line 1999");
    EXPECT_TRUE(ui.Prompts().empty());

    // A long list used to end at line 2000 without a word.
    ui.Expect(0, Answer::Ok);
    EXPECT_FALSE(AddReportLine("line 2000"));
    EXPECT_FALSE(AddReportLine("line 2001"));
    EXPECT_EQ(ReportLineCount, 2000);
    EXPECT_EQ(ReportLines[1999], "line 1999");
    EXPECT_EQ(ReportLinesDropped, 2);
    ASSERT_EQ(ui.Prompts().size(), 1u) << "told once per report";
    EXPECT_EQ(ui.Prompts()[0].icon, PromptIcon::Warning);
    EXPECT_NE(ui.Texts()[0].find("2000"), std::string::npos);

    // The next report starts with an empty buffer and is told again.
    FillTo(2000);
    EXPECT_EQ(ReportLinesDropped, 0);
    ui.Expect(0, Answer::Ok);
    EXPECT_FALSE(AddReportLine("again"));
    EXPECT_EQ(ui.Prompts().size(), 2u);
    ReportLineCount = 0;
}
