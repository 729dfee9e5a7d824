// The meet's options from the keyboard alone, as an operator sets up a new
// meet: Options, Add Event, the event sheet and the meet sheet, each opened
// over the window it came from, centred on it and with the keyboard; Tab
// walks the fields in order, Enter presses the default button, Esc gives
// up. The changes made count towards the automatic save once each: the meet
// file is written at the fifth real change, not before.

#include "setup/ui/AddEvent.h"
#include "setup/ui/OptEvInfo.h"
#include "setup/ui/OptEvSheet.h"
#include "setup/ui/OptMtSheet.h"
#include "setup/ui/OptMtTitle.h"
#include "setup/ui/PickEv.h"

#include "app/Startup.h"
#include "document/MeetFile.h"
#include "meet/Quorvia.h"
#include "platform/AtomicFile.h"
#include "platform/ResourceLibrary.h"
#include "setup/ui/EventSheetUiTesting.h"
#include "setup/ui/SetupKeysTesting.h"
#include "support/ui/UserSteps.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/frame.h>
#include <wx/listbox.h>

#include <cstdlib>
#include <functional>
#include <unistd.h>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

class OptionsKeysTest : public WorkWindowSheetFixture {
protected:
    OptionsKeysTest()
    {
        RegisterPickEventDialog();
        RegisterEventOptionsSheet();
    }

    // Options, Add Event, Moguls (three Downs from Aerials), Enter: the
    // event is added with the dialog's default button.
    static void AddMogulsEvent(CPickEv& pick)
    {
        auto added = std::make_shared<bool>(false);
        WhenOpen<CAddEvent>(
            [&pick](CAddEvent& add) {
                ExpectOnTopOf(add, pick);
                EXPECT_EQ(FocusedId(), CAddEvent::RadioIds[0]) << "Aerials first";
                for (int i = 0; i < 3; ++i)
                    Press(WXK_DOWN);
                EXPECT_EQ(FocusedId(), CAddEvent::RadioIds[3]) << "Moguls";
                auto& rules = ControlOf<wxListBox>(add, CAddEvent::IDC_RULETYPE);
                EXPECT_EQ(rules.GetCount(), 2u) << "standard and Aussie rules";
                ExpectTabWalk(add, {CAddEvent::IDC_RULETYPE});
                EXPECT_EQ(rules.GetSelection(), 0);
                Enter();
                ExpectClosedWithOk(add);
            },
            added);
        pick.FindWindow(CPickEv::IDC_ADDEVENT)->SetFocus();
        Settle();
        Enter();
        EXPECT_TRUE(*added);
    }
};

TEST_F(OptionsKeysTest, ANewMeetsEventAndOptionsByKeys)
{
    ASSERT_TRUE(WindowManagerRunning());
    auto ran = std::make_shared<bool>(false);
    WhenOpen<CPickEv>(
        [this](CPickEv& pick) {
            ExpectOnTopOf(pick, *m_frame);
            EXPECT_EQ(FocusedId(), CPickEv::IDC_MEET);
            ExpectTabWalk(pick, {CPickEv::IDC_ADDEVENT});
            AddMogulsEvent(pick);
            ASSERT_EQ(EventCount, 1);
            EXPECT_EQ(MeetEvents[0].Kind, KindMoguls);
            EXPECT_TRUE(pick.FindWindow(CPickEv::EventButtonIds[0])->IsShown());
            EXPECT_EQ(ActiveTopLevel(), &pick) << "the keyboard is back with the dialog";

            // The event's button: its sheet, the name retyped, Tab round
            // every field of the Info page, Enter on the name presses OK.
            WhenOpen<COptEvSheet>([&pick](COptEvSheet& sheet) {
                ExpectOnTopOf(sheet, pick);
                EXPECT_EQ(FocusedId(), COptEvInfo::IDC_NAME);
                Retype("Moguls Final");
                Tab();      // the qualifier
                EXPECT_EQ(ActiveTopLevel(), &sheet);
                ExpectTabWalk(sheet, {1031, 1856, COptEvInfo::IDC_CHANGETYPE, wxID_CANCEL, wxID_OK});
                Tab();      // the page tabs
                ExpectTabWalk(sheet, {COptEvInfo::IDC_NAME});
                Enter();
                ExpectClosedWithOk(sheet);
            });
            pick.FindWindow(CPickEv::EventButtonIds[0])->SetFocus();
            Settle();
            Enter();
            EXPECT_EQ(MeetEvents[0].Title, "Moguls Final");
            EXPECT_EQ(pick.FindWindow(CPickEv::EventButtonIds[0])->GetLabel(), "Moguls Final");

            // The meet sheet: title, Tab, location, Tab, type; Enter in a
            // field presses OK.
            WhenOpen<COptMtSheet>([&pick](COptMtSheet& sheet) {
                ExpectOnTopOf(sheet, pick);
                EXPECT_EQ(FocusedId(), COptMtTitle::IDC_TITLE);
                Retype("Spring Cup");
                ExpectTabWalk(sheet, {COptMtTitle::IDC_LOCATION});
                Type("Frostvale");
                ExpectTabWalk(sheet, {1000, wxID_CANCEL, wxID_OK});
                BackTab();
                BackTab();
                BackTab();
                EXPECT_EQ(FocusedId(), COptMtTitle::IDC_LOCATION);
                Enter();
                ExpectClosedWithOk(sheet);
            });
            pick.FindWindow(CPickEv::IDC_MEET)->SetFocus();
            Settle();
            Enter();
            EXPECT_EQ(MeetTitle, "Spring Cup");
            EXPECT_EQ(MeetLocation, "Frostvale");
            EXPECT_EQ(ActiveTopLevel(), &pick);
            Escape();
        },
        ran);
    m_doc.RunPickEvent();
    EXPECT_TRUE(*ran);
    EXPECT_TRUE(m_doc.IsModified());
    EXPECT_EQ(ChangesSinceSave, 2) << "the added event, then the accepted sheets";
    EXPECT_TRUE(m_prompter.ScriptDone());
}

// Escape gives up each dialog without a change: nothing is counted.
TEST_F(OptionsKeysTest, EscapeGivesUpEveryDialogWithoutAChange)
{
    AddTestEvent(KindMoguls, 5);
    MeetEvents[0].Title = "Moguls";
    struct Case { const char* what; std::function<void()> open; };
    const Case cases[] = {
        {"event sheet", [this] {
             WhenOpen<COptEvSheet>([this](COptEvSheet& sheet) {
                 ExpectOnTopOf(sheet, *m_frame);
                 Type("xyz");
                 Escape();
             });
             EXPECT_FALSE(m_doc.RunEventOptions(true, 0));
         }},
        {"meet sheet", [this] {
             WhenOpen<COptMtSheet>([this](COptMtSheet& sheet) {
                 ExpectOnTopOf(sheet, *m_frame);
                 Type("xyz");
                 Escape();
             });
             EXPECT_FALSE(m_doc.RunEventOptions(false, 0));
         }},
        {"options and add event", [this] {
             WhenOpen<CPickEv>([this](CPickEv& pick) {
                 ExpectOnTopOf(pick, *m_frame);
                 WhenOpen<CAddEvent>([&pick](CAddEvent& add) {
                     ExpectOnTopOf(add, pick);
                     Escape();
                 });
                 pick.FindWindow(CPickEv::IDC_ADDEVENT)->SetFocus();
                 Settle();
                 Enter();
                 EXPECT_EQ(ActiveTopLevel(), &pick);
                 Escape();
             });
             EXPECT_FALSE(m_doc.RunPickEvent());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.open();
        EXPECT_FALSE(m_doc.IsModified());
        EXPECT_EQ(ChangesSinceSave, 0);
        EXPECT_EQ(MeetEvents[0].Title, "Moguls");
        EXPECT_EQ(EventCount, 1);
    }
    EXPECT_EQ(MeetTitle, "");
}

// An event added through Options was counted twice towards the automatic
// save, once as it was made and again as the dialog closed: the meet file
// was written after four changes, with nobody having asked to save. It is
// written, without a question as the meet starts, at the fifth.
TEST_F(OptionsKeysTest, TheMeetFileIsWrittenAtTheFifthChangeNotBefore)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("qv-autosave-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "cup.qvm").string();
    AddTestEvent(KindAerials, 5);
    MeetTitle = "Cup";
    ASSERT_TRUE(SaveMeetFile(path));
    ClearMeet();
    ASSERT_TRUE(m_doc.OnOpenDocument(path));
    LogoScaleLeft = LogoScaleRight = LogoScaleBottom = 100;
    ChangesBeforeSave = 5;   // as the program starts
    std::string before;
    ASSERT_TRUE(ReadFileBytes(path, before));
    auto written = [&] {
        std::string now;
        ReadFileBytes(path, now);
        return now != before;
    };

    // 1: an event added through Options, the dialog closed with Esc.
    WhenOpen<CPickEv>([](CPickEv& pick) {
        ASSERT_TRUE(WaitActive(&pick));
        AddMogulsEvent(pick);
        Escape();
    });
    m_doc.RunPickEvent();
    ASSERT_EQ(EventCount, 2);
    EXPECT_EQ(ChangesSinceSave, 1);
    // 2 to 4: three accepted event sheets.
    for (int i = 0; i < 3; ++i) {
        WhenOpen<COptEvSheet>([](COptEvSheet& sheet) {
            ASSERT_TRUE(WaitActive(&sheet));
            Enter();
        });
        EXPECT_TRUE(m_doc.RunEventOptions(true, 0));
    }
    EXPECT_EQ(ChangesSinceSave, 4);
    EXPECT_FALSE(written()) << "four changes: the meet file is as it was";
    EXPECT_TRUE(m_doc.IsModified());
    // 5: the meet sheet accepted; the file is saved now, as the meet's
    // automatic save does without asking until told to ask.
    WhenOpen<COptMtSheet>([](COptMtSheet& sheet) {
        ASSERT_TRUE(WaitActive(&sheet));
        Retype("Spring Cup");
        Enter();
    });
    EXPECT_TRUE(m_doc.RunEventOptions(false, 0));
    EXPECT_TRUE(written());
    EXPECT_FALSE(m_doc.IsModified());
    EXPECT_EQ(ChangesSinceSave, 0);
    std::string now;
    ReadFileBytes(path, now);
    EXPECT_NE(now.find("Spring Cup"), std::string::npos);
    std::filesystem::remove_all(folder);
}

// After a sheet opened from Options closes, by OK or by Esc, the keyboard is
// back on the button that opened it, so that the next key does something:
// it went nowhere, and the operator had to click into the dialog first.
TEST_F(OptionsKeysTest, TheKeyboardIsBackOnTheButtonOfTheSheetJustClosed)
{
    ASSERT_TRUE(WindowManagerRunning());
    RegisterMeetOptionsSheet();
    MeetEvents[size_t(AddTestEvent(KindMoguls, 5))].Title = "Moguls";
    MeetEvents[size_t(AddTestEvent(KindAerials, 5))].Title = "Aerials";
    auto ran = std::make_shared<bool>(false);
    WhenOpen<CPickEv>(
        [](CPickEv& pick) {
            ASSERT_TRUE(WaitActive(&pick));
            struct Case { const char* what; int button; int key; };
            const Case cases[] = {
                {"second event, OK", CPickEv::EventButtonIds[1], WXK_RETURN},
                {"first event, Esc", CPickEv::EventButtonIds[0], WXK_ESCAPE},
                {"meet, OK", CPickEv::IDC_MEET, WXK_RETURN},
                {"meet, Esc", CPickEv::IDC_MEET, WXK_ESCAPE},
            };
            for (const Case& c : cases) {
                SCOPED_TRACE(c.what);
                pick.FindWindow(c.button)->SetFocus();
                Settle();
                auto sheetClosed = [key = c.key](wxDialog& sheet) {
                    ASSERT_TRUE(WaitActive(&sheet));
                    Press(key);
                    if (!WaitUntil([&] { return !sheet.IsModal(); })) {
                        ADD_FAILURE() << "the key left the sheet open";
                        sheet.EndModal(wxID_CANCEL);
                    }
                };
                auto opened = std::make_shared<bool>(false);
                if (c.button == CPickEv::IDC_MEET)
                    WhenOpen<COptMtSheet>([sheetClosed](COptMtSheet& s) { sheetClosed(s); }, opened);
                else
                    WhenOpen<COptEvSheet>([sheetClosed](COptEvSheet& s) { sheetClosed(s); }, opened);
                Enter();
                EXPECT_TRUE(*opened);
                EXPECT_TRUE(WaitActive(&pick)) << "Options has the keyboard again";
                EXPECT_TRUE(WaitUntil([&] { return FocusedId() == c.button; }))
                    << "on the button of the sheet just closed, not " << FocusedId();
            }
            // The next key reaches the dialog: Tab moves on from there.
            Tab();
            EXPECT_EQ(FocusedId(), CPickEv::EventButtonIds[0]);
            Escape();
        },
        ran);
    m_doc.RunPickEvent();
    EXPECT_TRUE(*ran);
}

// Options over a new meet, without events yet, is narrow: its title was
// cut off in the title bar ("Options - Choisir l'\xE9preuve" in French).
// The window is as wide as its title in a bold font with room for the
// bar's buttons, in both languages; Esc still closes it.
TEST_F(OptionsKeysTest, TheTitleShowsWholeInBothLanguages)
{
    ASSERT_TRUE(WindowManagerRunning());
    for (int language : {0, 1}) {
        SCOPED_TRACE(language ? "French" : "English");
        if (language == 1) {
            ASSERT_TRUE(LoadFrenchLibrary(ProgramFolderOfExecutable()));
        }
        UiLanguage = language;
        auto ran = std::make_shared<bool>(false);
        WhenOpen<CPickEv>(
            [language](CPickEv& pick) {
                ASSERT_TRUE(WaitActive(&pick));
                Settle(150);
                Screenshot(pick, std::string("options-select-event-new-meet") + (language ? "-fr.png" : "-en.png"));
                wxFont bold = pick.GetFont().Bold();
                int text = 0, high = 0;
                pick.GetTextExtent(pick.GetTitle(), &text, &high, nullptr, nullptr, &bold);
                ScreenRect framed;
                ASSERT_TRUE(FramedRectOf(XidOf(&pick), framed));
                // The title is centred, and three buttons about as wide as
                // the bar is high are on the right of it.
                const int bar = framed.ClientY - framed.Y;
                EXPECT_GE(framed.Width, text + 2 * 3 * bar) << "\"" << pick.GetTitle().utf8_str() << "\"";
                Escape();
            },
            ran);
        m_doc.RunPickEvent();
        EXPECT_TRUE(*ran);
        ReleaseFrenchLibrary();
        UiLanguage = 0;
    }
}

// Options over a new meet grew from its left edge: shown as narrow as its
// title, then widened for the event buttons with its left edge kept, so
// that it stood right of the window it came from. It opens at its size,
// centred on the work window, and stays centred when Add Event gives it
// its first event's button; in both languages.
TEST_F(OptionsKeysTest, OptionsOpensAtItsSizeAndStaysCentredAsItGrows)
{
    ASSERT_TRUE(WindowManagerRunning());
    // The frame's centre on the display, as the window manager has it.
    auto centreOf = [](wxWindow& w) {
        ScreenRect r;
        EXPECT_TRUE(FramedRectOf(XidOf(&w), r));
        return wxPoint(r.X + r.Width / 2, r.Y + r.Height / 2);
    };
    for (int language : {0, 1}) {
        SCOPED_TRACE(language ? "French" : "English");
        ClearMeet();
        if (language == 1) {
            ASSERT_TRUE(LoadFrenchLibrary(ProgramFolderOfExecutable()));
        }
        UiLanguage = language;
        // Every size the dialog has on the display from the moment it is
        // mapped, looked at each millisecond.
        auto sizes = std::make_shared<std::vector<wxSize>>();
        auto* watch = new wxTimer();
        watch->Bind(wxEVT_TIMER, [sizes](wxTimerEvent&) {
            ScreenRect r;
            if (CPickEv* pick = OpenDialog<CPickEv>(); pick && FramedRectOf(XidOf(pick), r) && r.Width > 0 &&
                                                           (sizes->empty() || sizes->back() != wxSize(r.Width, r.Height)))
                sizes->push_back(wxSize(r.Width, r.Height));
        });
        watch->Start(1);
        auto ran = std::make_shared<bool>(false);
        WhenOpen<CPickEv>(
            [this, sizes, watch, &centreOf](CPickEv& pick) {
                ExpectOnTopOf(pick, *m_frame);
                Settle(300);
                watch->Stop();
                ASSERT_FALSE(sizes->empty());
                EXPECT_EQ(sizes->size(), 1u) << "shown at one size, from " << sizes->front().x << " wide to "
                                             << sizes->back().x;
                const wxPoint frame = centreOf(*m_frame);
                EXPECT_NEAR(centreOf(pick).x, frame.x, 12) << "opened centred";
                const int narrow = pick.GetSize().x;
                AddMogulsEvent(pick);
                ASSERT_EQ(EventCount, 1);
                Settle(300);
                EXPECT_GT(pick.GetSize().x, narrow) << "wider for the event buttons";
                EXPECT_NEAR(centreOf(pick).x, frame.x, 12) << "still centred once the event's button shows";
                EXPECT_NEAR(centreOf(pick).y, frame.y, 12);
                Escape();
            },
            ran);
        m_doc.RunPickEvent();
        EXPECT_TRUE(*ran);
        delete watch;
        ReleaseFrenchLibrary();
        UiLanguage = 0;
    }
}

} // namespace
