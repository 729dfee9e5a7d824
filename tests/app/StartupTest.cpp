// Start-up settings, language, folders, colours, pane texts and the step
// progress of long operations.

#include "app/MainFrameTexts.h"
#include "app/Startup.h"
#include "exchange/ExportWriter.h"
#include "meet/Quorvia.h"
#include "platform/Progress.h"
#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(Startup, LanguageTable)
{
    // A stored 0 leaves the decision to the flag; 1 and 2 override it and give the stored number
    // less one, so 1 with true is 0 and 2 with false is 1.
    EXPECT_EQ(ResolveUiLanguage(0, true), 1);
    EXPECT_EQ(ResolveUiLanguage(0, false), 0);
    EXPECT_EQ(ResolveUiLanguage(1, true), 0);
    EXPECT_EQ(ResolveUiLanguage(2, false), 1);
}

TEST(Startup, EmptyStoreDefaultsAndWriteRules)
{
    CMemorySettings store;
    // The store is empty, so what is read back are the defaults. The folder is passed without its
    // closing slash and gets one, because file names are put straight behind it.
    ReadStartupSettings(store, "/opt/qv");
    EXPECT_FALSE(AgentOn);
    EXPECT_TRUE(ArchiveOnSave);
    EXPECT_TRUE(SimplePrinting);
    EXPECT_EQ(CountryVariant, 0);
    EXPECT_EQ(HomeFolder, "/opt/qv/");
    // The logo defaults are in the home folder, not at the root.
    EXPECT_EQ(LogoLeftFile, "/opt/qv/left.bmp");
    EXPECT_EQ(LogoBottomFile, "/opt/qv/bottom.bmp");

    // A global shared with the other tests, so it is set here rather than relied on.
    LogosChanged = false;
    WriteStartupSettings(store);
    std::vector<std::string> keys;
    for (const std::string& w : store.Writes())
        keys.push_back(w.substr(0, w.find('=')));
    // The comparison covers the order of the writes as well as the names: 14 keys, no logo among
    // them.
    EXPECT_EQ(keys, (std::vector<std::string>{"Startup/ImpDir", "Startup/ImpMeet", "Startup/ExpDir", "Startup/RptDir",
                                              "Startup/Agent", "Startup/Archive", "Startup/PrintSimple", "Startup/Nation",
                                              "Startup/Language", "Startup/DataDir", "Startup/ColorRandom",
                                              "Startup/ColorDlg", "Startup/ColorInit", "Startup/ColorMain"}));
    // Without this the count below would include the 14 writes of the first call.
    store.ClearWrites();
    LogosChanged = true;
    WriteStartupSettings(store);
    // The same 14 keys and three more that are written only while LogosChanged is set.
    EXPECT_EQ(store.Writes().size(), 17u);
    EXPECT_FALSE(store.Has("Startup", "HomeDir"));
    LogosChanged = false;
}

TEST(Startup, ProtectedFoldersAreDropped)
{
    EXPECT_EQ(SanitizeFolderSetting("C:\\Program Files\\M"), "");
    EXPECT_EQ(SanitizeFolderSetting("C:\\Windows\\x"), "");
    EXPECT_EQ(SanitizeFolderSetting("/usr/share/quorvia"), "");
    EXPECT_EQ(SanitizeFolderSetting("C:\\Meets"), "C:\\Meets");
    EXPECT_EQ(SanitizeFolderSetting("/home/ann/meets"), "/home/ann/meets");
    // The same rule applies on the way in: a protected folder already in the store comes out as no
    // folder at all.
    CMemorySettings store;
    store.WriteText("Startup", "DataDir", "C:\\Program Files\\M");
    ReadStartupSettings(store, "/opt/qv");
    EXPECT_EQ(DataFolder, "");
}

// The channel-order search looped for ever once all six orders were used.
TEST(Startup, PastelColoursDifferInOrderAndNeverHang)
{
    int n = 0;
    // The counter makes the draws differ from call to call yet repeat exactly from run to run.
    CPastelColors colors([&](int k) { return (n++ * 7) % k; });
    std::set<std::string> orders;
    for (int i = 0; i < 3; ++i) {
        const std::uint32_t c = colors.Next();
        // The three colour bytes, lowest first. A multiset ignores which channel holds which
        // value, so the check is that exactly one is 255 and exactly one is 190, whatever the
        // order.
        std::multiset<int> channels{int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)};
        EXPECT_EQ(channels.count(255), 1u);
        EXPECT_EQ(channels.count(190), 1u);
    }
    EXPECT_EQ(colors.UsedOrders().size(), 3u);
    std::set<char> distinct(colors.UsedOrders().begin(), colors.UsedOrders().end());
    EXPECT_EQ(distinct.size(), 3u);
    // This generator offers the same number each time. Three channels have only six orders, so
    // eight draws go two past the point where an unused one exists; the test passes by getting to
    // its end.
    CPastelColors stuck([](int) { return 0; });
    for (int i = 0; i < 8; ++i)
        stuck.Next();
    SUCCEED();
}

TEST(Startup, VersionStartMenuAndPaneTexts)
{
    EXPECT_EQ(VersionText(), "Quorvia Version 2027.01");
    CMemorySettings store;
    for (int i = 1; i <= 9; ++i)
        store.WriteText("Recent File List", "File" + std::to_string(i), "m" + std::to_string(i) + ".qvm");
    // The command line meet and nine recent files fill ten places; the eleventh stays empty and
    // ends the list for the start menu.
    auto entries = StartMenuEntries("a.qvm", store);
    ASSERT_EQ(entries.size(), 11u);
    EXPECT_EQ(entries.front(), "a.qvm");
    EXPECT_EQ(entries.back(), "");

    std::tm t{};
    // tm_year counts from 1900 and tm_mon from 0, so this is 7 March 2025; weekday 5 is Friday,
    // with Sunday as 0.
    t.tm_year = 125;
    t.tm_mon = 2;
    t.tm_mday = 7;
    t.tm_wday = 5;
    EXPECT_EQ(DatePaneText(t), "Friday, 03/07/25 ") << "month first, no blank inside the date";
    UiLanguage = 1;
    EXPECT_EQ(DatePaneText(t), "vendredi, 07/03/25 ") << "the weekday in the operator's language, day first";
    // Back to English, since the language is a global that the tests after this one read too.
    UiLanguage = 0;
    struct Case { int h, m; const char* text; };
    // The two ends of the twelve-hour clock: hour 0 reads as 12 AM and hour 12 as 12 PM, while 13
    // becomes 01 PM.
    for (Case c : {Case{13, 5, "01:05  PM "}, Case{0, 30, "12:30  AM "}, Case{12, 0, "12:00  PM "}}) {
        t.tm_hour = c.h;
        t.tm_min = c.m;
        EXPECT_EQ(TimePaneText(t), c.text);
    }
}

// Stands in for the window and keeps what it is told, repeats included, so a test can see a
// superfluous call. Closing clears only the open flag; the texts, values and number of openings
// stay for the checks.
class CRecordingView final : public IProgressView {
public:
    void SetStatusText(const std::string& text) override { status.push_back(text); }
    void OpenProgress(const std::string& text, int) override { open = true; ++opens; opened = text; }
    void SetProgress(int step) override { percents.push_back(step); }
    void CloseProgress() override { open = false; }
    bool ProgressOpen() const override { return open; }
    std::vector<std::string> status;
    std::vector<int> percents;
    std::string opened;
    bool open = false;
    int opens = 0;
};

TEST(Progress, StepTable)
{
    CRecordingView view;
    // ShowStepProgress takes no view, so this object is what leads its calls to the recording one
    // while the test runs.
    CScopedProgressView use(view);
    ShowStepProgress(0, 2, "Loading");
    ShowStepProgress(1, 2, "Loading");
    // Two steps are too few for a bar; only the closing help text appears, at the last step.
    EXPECT_EQ(view.opens, 0);
    EXPECT_EQ(view.status, std::vector<std::string>{"For Help, press F1"});

    view.status.clear();
    for (int s = 0; s < 3; ++s)
        ShowStepProgress(s, 3, "Loading");
    // The share is taken of the last step's number: of steps 0 to 2, step 1 is 50 percent. Step 2
    // reports no 100 but closes the bar.
    EXPECT_EQ(view.percents, (std::vector<int>{0, 50}));
    EXPECT_FALSE(view.open);
    // The text counts down one digit for each full tenth, so 50 percent shows the five digits
    // 98765.
    EXPECT_EQ(view.status, (std::vector<std::string>{"Loading 98765", "For Help, press F1"}));

    view.status.clear();
    for (int s = 0; s < 21; ++s)
        ShowStepProgress(s, 21, "Go");
    // Steps of 5 percent give a new text only at each full tenth: nine texts from 10 to 90
    // percent, then the help text. The ninth, at index 8, has all nine digits.
    EXPECT_EQ(view.status.size(), 10u);
    EXPECT_EQ(view.status[8], "Go 987654321");
    EXPECT_EQ(view.status.back(), "For Help, press F1");
}

// Loading a meet reports every line it reads, and the window repaints at
// every value it is told: thousands of repaints of the same bar.
TEST(Progress, TheBarIsToldOnlyWhenItsValueChanges)
{
    CRecordingView view;
    CScopedProgressView use(view);
    for (int s = 0; s < 1001; ++s)
        ShowStepProgress(s, 1001, "Loading");
    // One step is a tenth of a percent here, yet the 1001 calls reach the view as ten values.
    EXPECT_EQ(view.percents, (std::vector<int>{0, 10, 20, 30, 40, 50, 60, 70, 80, 90}));
    EXPECT_EQ(view.opens, 1);
    EXPECT_FALSE(view.open);

    // A bar opened again is told its first value, the same as the last one
    // the bar before it showed or not.
    view.percents.clear();
    SetProgress(90, "Saving");
    SetProgress(90, "Saving");
    CloseProgress();
    SetProgress(90, "Saving");
    // The first 90 is told although the loading bar also ended on 90, the second is dropped
    // because the bar is open and unchanged, and the third is told after the close. The opening by
    // the loop makes three.
    EXPECT_EQ(view.percents, (std::vector<int>{90, 90}));
    EXPECT_EQ(view.opens, 3);
    CloseProgress();
}

} // namespace
