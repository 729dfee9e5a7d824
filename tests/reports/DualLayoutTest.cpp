/*
 * Checks the model that lays brackets out on pages: it numbers pages, sets descriptions and font
 * sizes, and decides which sex starts and when the other joins. The constructor fills the page
 * entries anew or takes over a kept layout, edits go through the model, and Apply comes after
 * Problem has found nothing. Choices outlive a model in the globals SavedDualLayout, MalesFirst
 * and StartAfterRun, which the fixture clears around each test.
 */
#include "reports/DualLayout.h"

#include "meet/DualOrder.h"

#include <gtest/gtest.h>

namespace {

class DualLayoutTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SavedDualLayout = DualLayoutMemory{};
        MalesFirst = 0;
        StartAfterRun = 0;
    }
    // The globals outlive the test, so the same clearing serves at the end. entries is not cleared
    // by it, which matters where SetUp is called inside a loop.
    void TearDown() override { SetUp(); }

    std::vector<int> Pages(int count) const
    {
        std::vector<int> out;
        for (int i = 1; i <= count; ++i)
            out.push_back(entries[static_cast<size_t>(i)].Page);
        return out;
    }

    DualPageEntries entries;
};

} // namespace

TEST_F(DualLayoutTest, Numbering)
{
    struct Case {
        int filter, roundsF, roundsM, pagesF, pagesM, malesFirst;
        std::vector<int> pages;
        int result;
        const char* why;
    };
    // With three pages each, the quarters fill pages 1 to 4 and both semi-finals go to 5; with
    // five each, the quarters take 1 to 8 and the semi-finals 9 and 10. In these cases Apply
    // returns the highest page number.
    const Case cases[] = {
        {2, 6, 6, 1, 1, 0, {1, 1, 2, 2, 5, 3, 3, 4, 4, 5}, 5, "both 3 pgs: two quarters a page, semi-finals share page 5"},
        {2, 6, 6, 2, 2, 0, {1, 2, 3, 4, 9, 5, 6, 7, 8, 10}, 10, "both 5 pgs: a page each"},
        {2, 3, 3, 1, 1, 0, {1, 1}, 1, "both small: half pages, both on page 1"},
        {0, 4, 0, 2, 1, 0, {1}, 1, "four rounds: one entry whatever was chosen"},
        {1, 0, 6, 1, 2, 1, {1, 2, 3, 4, 5}, 5, "men only, 5 pgs"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        SetUp();
        SavedDualLayout.PagesFemale = c.pagesF;
        SavedDualLayout.PagesMale = c.pagesM;
        MalesFirst = c.malesFirst;
        CDualLayoutModel model(entries, {c.filter, c.roundsF, c.roundsM, 8, 8, 0}, 0, true);
        // Compared before Apply is called, so the constructor must already have written the pages
        // into entries.
        EXPECT_EQ(Pages(model.EntryCount()), c.pages);
        ASSERT_FALSE(model.Problem().has_value());
        EXPECT_EQ(model.Apply(), c.result);
        EXPECT_EQ(entries[0].Page, 1);
    }
    // A bracket of four rounds or fewer is always one page, whatever was chosen.
    SetUp();
    SavedDualLayout.PagesFemale = DualFivePages;
    CDualLayoutModel model(entries, {0, 4, 0, 8, 8, 0}, 0, true);
    EXPECT_EQ(model.PageChoice(0), DualOnePage);
    EXPECT_EQ(entries[1].Description, "Female");
    EXPECT_DOUBLE_EQ(entries[1].FontSize, 8.3) << "a whole bracket is type R + 1";
}

TEST_F(DualLayoutTest, DescriptionsAndFontSizes)
{
    SavedDualLayout.PagesFemale = DualThreePages;
    SavedDualLayout.PagesMale = DualFivePagesLarge;
    CDualLayoutModel model(entries, {2, 6, 5, 8, 8, 1}, 0, true);
    ASSERT_EQ(model.EntryCount(), 10);
    // The quarters of six rounds end at the round printed as 5, those of the men's five rounds at
    // 4, hence 5.1B and 4.1B below. With 1 as the model's last input value the bracket texts are
    // French; with 0 they read Female.
    EXPECT_EQ(entries[1].Description, "Femme Le Chemin vers les Demi-Finales(5.1B)");
    EXPECT_EQ(entries[4].Description, "Femme Le Chemin vers les Demi-Finales(5.2R)");
    EXPECT_EQ(entries[5].Description, "Femme Demi-Finales");
    EXPECT_EQ(entries[6].Description, "Home Le Chemin vers les Demi-Finales(4.1B)");
    EXPECT_DOUBLE_EQ(entries[1].FontSize, 8.3) << "quarters of six rounds";
    EXPECT_DOUBLE_EQ(entries[5].FontSize, 10.0) << "semi-finals";
    EXPECT_DOUBLE_EQ(entries[6].FontSize, 15.0) << "5 pgs large";
    EXPECT_DOUBLE_EQ(entries[0].FontSize, 8.3) << "the smallest of 8.3 and page 1's sizes";
    EXPECT_EQ(model.Rows()[0].description, "Heading");
}

TEST_F(DualLayoutTest, AutomaticOrderAndStartValue)
{
    CDualLayoutModel model(entries, {2, 3, 5, 8, 8, 0}, 0, true);
    EXPECT_EQ(model.MalesFirstChoice(), 1) << "the sex with more rounds first";
    // Five rounds against three: start value 2 lets the men run two rounds alone, so that both
    // finals fall in the same run. Apply stores it as StartAfterRun 1, the men's second round
    // counted from 0.
    EXPECT_EQ(model.StartValue(), 2);
    EXPECT_EQ(model.StartTextId(), 176);
    model.ChooseOrder(0);
    EXPECT_EQ(model.MalesFirstChoice(), 0) << "a hand-chosen order survives the rebuild";
    EXPECT_EQ(model.StartValue(), 1);
    EXPECT_EQ(model.StartTextId(), 177);
    // A page choice made afterwards must not bring the automatic order back; only Reset does that
    // here.
    model.ChoosePages(1, DualFivePages);
    EXPECT_EQ(model.MalesFirstChoice(), 0);
    model.Reset();
    EXPECT_EQ(model.MalesFirstChoice(), 1) << "Reset brings the automatic rule back";
    ASSERT_FALSE(model.Problem().has_value());
    model.Apply();
    EXPECT_EQ(MalesFirst, 1);
    EXPECT_EQ(StartAfterRun, 1);
}

TEST_F(DualLayoutTest, ReopeningKeepsOrRebuilds)
{
    SavedDualLayout.PagesFemale = DualThreePages;
    {
        // The third argument is the number of entries kept from before, none here, and the last
        // one asks for a rebuild. The models below share entries and the globals, which is how the
        // edited row reaches the second one.
        CDualLayoutModel model(entries, {0, 6, 0, 8, 8, 0}, 0, false);
        EXPECT_EQ(model.EntryCount(), 5) << "nothing kept yet: built";
        model.SetRow(1, 7, 6.5);
        model.Apply();
    }
    {
        CDualLayoutModel model(entries, {0, 6, 0, 8, 8, 0}, 5, false);
        EXPECT_EQ(model.Rows()[1].page, 7) << "kept layout offered";
        EXPECT_DOUBLE_EQ(model.Rows()[1].fontSize, 6.5);
    }
    {
        CDualLayoutModel model(entries, {0, 6, 0, 8, 8, 0}, 5, true);
        EXPECT_EQ(model.Rows()[1].page, 1) << "the filter changed: rebuilt";
    }
    {
        MalesFirst = 1;     // changed elsewhere
        // The last argument asks for no rebuild, but MalesFirst no longer matches the applied
        // layout, so page 7 must not come back.
        CDualLayoutModel model(entries, {0, 6, 0, 8, 8, 0}, 5, false);
        EXPECT_EQ(model.Rows()[1].page, 1);
    }
}

TEST_F(DualLayoutTest, TypedValuesAreCheckedOnOk)
{
    struct Case { int row; int page; double font; int start; bool ok; const char* why; };
    // Pages and start values are accepted from 1 to 10 and font sizes only above zero, in the
    // heading's row 0 too.
    const Case cases[] = {
        {1, 1, 10, 1, true, "in range"},
        {1, 11, 10, 1, false, "a page above 10 was never drawn"},
        {1, 0, 10, 1, false, "page 0"},
        {1, 1, 0, 1, false, "font size 0"},
        {0, 1, -2, 1, false, "the heading's font size too"},
        {1, 1, 10, 11, false, "start value 11 numbered rounds past the table"},
        {1, 1, 10, 0, false, "start value 0"},
        {1, 10, 10, 10, true, "the highest values"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        SetUp();
        CDualLayoutModel model(entries, {2, 6, 6, 8, 8, 0}, 0, true);
        model.SetRow(c.row, c.page, c.font);
        model.SetStartValue(c.start);
        EXPECT_EQ(!model.Problem().has_value(), c.ok);
        // Apply runs only on input without a problem. The start value is stored one lower, so the
        // highest, 10, becomes 9.
        if (c.ok) {
            model.Apply();
            EXPECT_EQ(StartAfterRun, c.start - 1);
        }
    }
}
