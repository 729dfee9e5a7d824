// The event sheet's Officials page from the keyboard: a name box never
// drops its list down by itself (an open list held every key and click of
// the desktop, the program had to be killed), typed names reach the box, Tab
// goes from box to box, and boxes the panel lacks go with their labels.

#include "setup/ui/OptEvJName.h"
#include "setup/ui/OptEvSheet.h"

#include "app/Startup.h"
#include "platform/ResourceLibrary.h"
#include "platform/ui/TextWx.h"
#include "setup/ui/EventSheetUiTesting.h"
#include "setup/ui/SetupKeysTesting.h"
#include "support/ui/UserSteps.h"

#include <gtest/gtest.h>

#include <wx/combobox.h>
#include <wx/stattext.h>

#include <memory>
#include <vector>

namespace {

class OfficialsKeysTest : public EventSheetUiFixture {
protected:
    OfficialsKeysTest() { RegisterEventOptionsSheet(); }
    ~OfficialsKeysTest() override { RegisterDocumentDialog(DocDialog::EventOptions, {}); }
};

TEST_F(OfficialsKeysTest, TypedNamesReachTheBoxesAndTabWalksThem)
{
    const int e = AddTestEvent(KindAerials, 5);
    SetCurrentEvent(e, "test", __LINE__);
    auto ran = std::make_shared<bool>(false);
    WhenOpen<COptEvSheet>(
        [](COptEvSheet& sheet) {
            ASSERT_TRUE(WaitActive(&sheet));
            COptEvJName& officials = *sheet.OfficialsPage();
            ClickOn(*officials.Box(0));
            Settle(200);
            EXPECT_EQ(ActiveTopLevel(), &sheet) << "no list holds the keyboard";
            Type("ab");
            EXPECT_EQ(officials.Box(0)->GetValue(), "ab");
            for (int next = 1; next < 5; ++next) {
                Tab();
                EXPECT_EQ(FocusedId(), officials.Box(next)->GetId()) << "Tab from judge " << next;
                EXPECT_EQ(ActiveTopLevel(), &sheet);
            }
            Type("cd");
            EXPECT_EQ(officials.Box(4)->GetValue(), "cd");
            // Judges 6 and 7 of a five-judge panel: neither box nor label.
            for (int hidden : {5, 6}) {
                EXPECT_FALSE(officials.Box(hidden)->IsShown());
                for (wxWindow* child : officials.GetChildren()) {
                    auto* label = dynamic_cast<wxStaticText*>(child);
                    if (label && label->GetLabelText().StartsWith(wxString::Format("Judge %d", hidden + 1))) {
                        EXPECT_FALSE(label->IsShown()) << label->GetLabelText();
                    }
                }
            }
            ClickOn(*sheet.FindWindow(wxID_CANCEL));
        },
        ran);
    m_doc.OpenEventOfficialsPage();
    EXPECT_TRUE(*ran);
}

// A name offered as it is typed must not stand between the operator and the
// next box: the list of names that came up under the first judge covered
// the second, a click on that box picked from the list, and the next name
// typed went on the end of the first judge's. A click on another box puts
// the keyboard there, whichever box it is.
TEST_F(OfficialsKeysTest, ClickOnAnotherBoxWhileNamesAreOfferedGoesToThatBox)
{
    ASSERT_TRUE(WindowManagerRunning());
    KnownOfficialNames = {"NAGY,Eva [HUN]", "NORDIN,Kai [SWE]"};
    const int e = AddTestEvent(KindMoguls, 5);
    struct Case {
        int from;       // the box typed into
        int to;         // the box clicked next
    };
    const Case kCases[] = {{0, 1}, {1, 3}, {2, kHeadJudgeBox}};
    for (const Case& c : kCases) {
        SCOPED_TRACE("from box " + std::to_string(c.from) + " to box " + std::to_string(c.to));
        SetCurrentEvent(e, "test", __LINE__);
        auto ran = std::make_shared<bool>(false);
        WhenOpen<COptEvSheet>(
            [c](COptEvSheet& sheet) {
                ASSERT_TRUE(WaitActive(&sheet));
                COptEvJName& page = *sheet.OfficialsPage();
                ClickOn(*page.Box(c.from));
                ASSERT_TRUE(WaitUntil([&] { return FocusedId() == page.Box(c.from)->GetId(); }));
                Type("NAGY,Eva [HUN]");
                Settle(600);    // the names come up after a short pause
                ClickOn(*page.Box(c.to));
                WaitUntil([&] { return FocusedId() == page.Box(c.to)->GetId(); });
                EXPECT_EQ(FocusedId(), page.Box(c.to)->GetId()) << "the click reached the box";
                EXPECT_EQ(ActiveTopLevel(), &sheet) << "no list holds the keyboard";
                Type("OLSEN,Per [NOR]");
                EXPECT_EQ(FromWx(page.Box(c.from)->GetValue()), "NAGY,Eva [HUN]");
                EXPECT_EQ(FromWx(page.Box(c.to)->GetValue()), "OLSEN,Per [NOR]");
                ClickOn(*sheet.FindWindow(wxID_OK));
            },
            ran);
        m_doc.OpenEventOfficialsPage();
        EXPECT_TRUE(*ran);
        const MeetEvent& ev = MeetEvents[size_t(e)];
        EXPECT_EQ(ev.Officials[size_t(c.from)], "NAGY,Eva [HUN]");
        EXPECT_EQ(ev.Officials[size_t(c.to)], "OLSEN,Per [NOR]");
        MeetEvents[size_t(e)].Officials = {};
    }
}

// Every name a box shows or offers fits the box, member number and all: the
// head judge "QUILLON,Bram {1000004}" was cut to "QUILLON,Bram {1000004".
// In both languages, over the work window, walked with Tab from the first
// judge to the last official.
TEST_F(OfficialsKeysTest, EveryNameShowsWholeInItsBox)
{
    const int e = AddTestEvent(KindMoguls, 5);
    MeetEvents[size_t(e)].Officials[0] = "HALVERSEN,Ida";
    MeetEvents[size_t(e)].Officials[7] = "QUILLON,Bram {1000004}";
    MeetEvents[size_t(e)].Officials[10] = "VANDERKLOOSTER,Marie-Genevi\xE8ve [FRA] {1000123}";
    wxFrame* frame = OpenWorkWindow();
    for (int language : {0, 1}) {
        SCOPED_TRACE(language ? "French" : "English");
        if (language == 1) {
            ASSERT_TRUE(LoadFrenchLibrary(ProgramFolderOfExecutable()));
        }
        UiLanguage = language;
        SetCurrentEvent(e, "test", __LINE__);
        auto ran = std::make_shared<bool>(false);
        WhenOpen<COptEvSheet>(
            [frame](COptEvSheet& sheet) {
                ExpectOnTopOf(sheet, *frame);
                COptEvJName& page = *sheet.OfficialsPage();
                Settle(200);
                const wxRect screen(wxPoint(0, 0), wxGetDisplaySize());
                EXPECT_TRUE(screen.Contains(sheet.GetScreenRect())) << "the sheet stays on the screen";
                std::vector<int> walk;
                for (int i = 0; i < kOfficialBoxes; ++i) {
                    wxComboBox& box = *page.Box(i);
                    if (!box.IsShown())
                        continue;
                    if (i > 0)
                        walk.push_back(box.GetId());
                    const int room = box.GetSize().x;
                    wxArrayString texts = box.GetStrings();
                    texts.Add(box.GetValue());
                    for (const wxString& text : texts) {
                        const int need = box.GetSizeFromTextSize(box.GetTextExtent(text).x).x;
                        EXPECT_LE(need, room) << "box " << i << " cuts \"" << text.utf8_str() << "\"";
                    }
                }
                EXPECT_EQ(page.Box(kHeadJudgeBox)->GetValue(), "QUILLON,Bram {1000004}");
                ClickOn(*page.Box(0));
                EXPECT_EQ(FocusedId(), page.Box(0)->GetId());
                ExpectTabWalk(sheet, walk);
                Escape();
                if (sheet.IsModal() && !WaitUntil([&] { return !sheet.IsModal(); }, 2)) {
                    ADD_FAILURE() << "Esc left the sheet open";
                    sheet.EndModal(wxID_CANCEL);
                }
            },
            ran);
        m_doc.OpenEventOfficialsPage();
        EXPECT_TRUE(*ran);
        ReleaseFrenchLibrary();
        UiLanguage = 0;
    }
    CloseWorkWindow(frame);
}

} // namespace
