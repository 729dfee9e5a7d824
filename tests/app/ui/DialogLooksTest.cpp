// How the program's dialogs look, opened from the running program with the
// keyboard and the mouse: the "Forms" colour of the meet options painted
// on every dialog (it was stored and never used), again at once when the
// operator changes it; and the meet's own texts shown whole, an '&' in a
// title included (it was taken for the mark of an Alt key and vanished).

#include "app/Commands.h"
#include "app/ui/StatusDlg.h"
#include "meet/Quorvia.h"
#include "platform/ProgramSettings.h"
#include "platform/ResourceLibrary.h"
#include "platform/ui/ColorRef.h"
#include "setup/ui/OptMtAdv.h"
#include "setup/ui/OptMtSheet.h"
#include "setup/ui/PickEv.h"
#include "setup/ui/RegisterUiTesting.h"
#include "support/ui/AppTesting.h"
#include "support/ui/ScreenPicture.h"
#include "support/ui/UserSteps.h"
#include "support/ui/XWindows.h"

#include <wx/bookctrl.h>
#include <wx/control.h>

#include <string>

namespace {

class DialogLooksTest : public AppTest {};

// The colour the screen shows at that point of the window's inside (read
// from the display: a wx screen context gives back its first picture).
wxColour ShownColourAt(wxWindow& window, wxPoint inside)
{
    // Where the display has the window's inside: wx's own idea lags behind
    // the window manager's placing.
    wxPoint at = window.ClientToScreen(inside);
    ScreenRect framed;
    if (FramedRectOf(XidOf(&window), framed))
        at = wxPoint(framed.ClientX, framed.ClientY) + inside;
    const wxImage one = ScreenArea(at.x, at.y, 1, 1);
    if (!one.IsOk())
        return wxColour();
    return wxColour(one.GetRed(0, 0), one.GetGreen(0, 0), one.GetBlue(0, 0));
}

std::string Describe(const wxColour& c) { return c.GetAsString(wxC2S_HTML_SYNTAX).utf8_string(); }

// The window shows that colour on its own background (a corner of its
// inside, where no control lies), once it has painted.
void ExpectPainted(wxWindow& window, std::uint32_t colour, const std::string& what)
{
    const wxColour want = FromColorRef(colour);
    window.Refresh();
    const bool painted = WaitUntil([&] { return ShownColourAt(window, wxPoint(2, 2)) == want; }, 2.0);
    EXPECT_TRUE(painted) << what << " shows " << Describe(ShownColourAt(window, wxPoint(2, 2))) << ", not "
                         << Describe(want);
}

// The Forms colour on Options, on the meet sheet and on the status window;
// the sheet's "Forms" button changes it on the dialogs open at once.
TEST_F(DialogLooksTest, DialogsShowTheFormsColourAndTakeANewOneAtOnce)
{
    StartWithMeet();
    DialogBackColor = 0x3C78E6;      // a warm orange: no desktop's own
    const std::uint32_t chosen = 0xE6B43C;
    bool opened = false, sheetOpened = false;
    WhenModal<CPickEv>([&](CPickEv& pick) {
        opened = true;
        ASSERT_TRUE(WaitActive(&pick));
        ExpectPainted(pick, DialogBackColor, "Options");
        WhenOpen<COptMtSheet>([&](COptMtSheet& sheet) {
            sheetOpened = true;
            ASSERT_TRUE(WaitActive(&sheet));
            ExpectPainted(sheet, DialogBackColor, "the meet sheet");
            wxBookCtrlBase& book = *sheet.GetBookCtrl();
            for (int i = 0; i < 5 && book.GetSelection() != COptMtSheet::PageAdvanced; ++i)
                Press(WXK_PAGEDOWN, wxMOD_CONTROL);
            ASSERT_EQ(book.GetSelection(), COptMtSheet::PageAdvanced) << "Ctrl+Page Down reaches the Adv page";
            auto& page = dynamic_cast<COptMtAdv&>(*book.GetCurrentPage());
            page.AskColor = [chosen](std::uint32_t& colour) {
                colour = chosen;
                return true;
            };
            ClickOn(*page.FindWindow(COptMtAdv::IDC_FORMS));
            EXPECT_EQ(DialogBackColor, chosen);
            ExpectPainted(sheet, chosen, "the meet sheet after Forms");
            ExpectPainted(pick, chosen, "Options under it after Forms");
            Screenshot(sheet, "meet-options-forms-colour-en.png");
            Escape();
            if (sheet.IsModal())
                sheet.EndModal(wxID_CANCEL);
        });
        Enter();     // on the Meet button
        EXPECT_TRUE(WaitActive(&pick));
        Escape();
        if (pick.IsModal())
            pick.EndModal(wxID_CANCEL);
    });
    Command(ID_OPTIONS);
    EXPECT_TRUE(opened);
    EXPECT_TRUE(sheetOpened);

    bool status = false;
    WhenModal<CStatusDlg>([&](CStatusDlg& dialog) {
        status = true;
        ASSERT_TRUE(WaitActive(&dialog));
        ExpectPainted(dialog, chosen, "the status window opened afterwards");
        Escape();
        if (dialog.IsModal())
            dialog.EndModal(wxID_CANCEL);
    });
    Command(ID_STATUS);
    EXPECT_TRUE(status);
}

// A meet titled with an '&' and an event named with one: Options' event
// button and the Adv page's meet title show them as typed, in both
// languages (the Adv page read "Val Norde Cup  Open 2026").
TEST_F(DialogLooksTest, AnAmpersandInTheMeetsTitlesShowsAsItself)
{
    for (const char* language : {"1", "2"}) {
        SCOPED_TRACE(language);
        StartWithMeet(language);
        MeetTitle = "Val Norde Cup & Open 2026";
        MeetEvents[0].Title = "Slope & Style";
        bool opened = false, sheetOpened = false;
        WhenModal<CPickEv>([&](CPickEv& pick) {
            opened = true;
            ASSERT_TRUE(WaitActive(&pick));
            EXPECT_EQ(wxControl::RemoveMnemonics(pick.FindWindow(CPickEv::EventButtonIds[0])->GetLabel()), "Slope & Style");
            WhenOpen<COptMtSheet>([&](COptMtSheet& sheet) {
                sheetOpened = true;
                ASSERT_TRUE(WaitActive(&sheet));
                wxBookCtrlBase& book = *sheet.GetBookCtrl();
                for (int i = 0; i < 5 && book.GetSelection() != COptMtSheet::PageAdvanced; ++i)
                    Press(WXK_PAGEDOWN, wxMOD_CONTROL);
                ASSERT_EQ(book.GetSelection(), COptMtSheet::PageAdvanced);
                wxWindow& title = *book.GetCurrentPage()->FindWindow(COptMtAdv::IDC_MEETTITLE);
                EXPECT_EQ(wxControl::RemoveMnemonics(title.GetLabel()), "Val Norde Cup & Open 2026");
                Screenshot(sheet, std::string("meet-options-adv-ampersand") + PictureEnding(language));
                Escape();
                if (sheet.IsModal())
                    sheet.EndModal(wxID_CANCEL);
            });
            Enter();
            EXPECT_TRUE(WaitActive(&pick));
            Escape();
            if (pick.IsModal())
                pick.EndModal(wxID_CANCEL);
        });
        Command(ID_OPTIONS);
        EXPECT_TRUE(opened);
        EXPECT_TRUE(sheetOpened);
        Shutdown();
        ReleaseFrenchLibrary();
        UiLanguage = 0;
    }
}

} // namespace
