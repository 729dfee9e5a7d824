// COptMtSheet on screen: its four pages read the meet, OK applies only the
// pages that were shown and only once every shown page passed its checks,
// the logo layout follows its check box, the fee update works at once, the
// bib boxes refuse what the bibs do not allow, and the logo images are read
// from real files.

#include "setup/ui/OptMtSheet.h"

#include "app/Startup.h"
#include "document/Document.h"
#include "platform/ResourceLibrary.h"
#include "platform/ui/TextWx.h"
#include "resources/UiTexts.h"
#include "setup/MeetOptionsTesting.h"
#include "setup/ui/BibEventSelect.h"
#include "setup/ui/LogoBitmaps.h"
#include "setup/ui/OptMtAdv.h"
#include "setup/ui/OptMtCost.h"
#include "setup/ui/OptMtLogo.h"
#include "setup/ui/OptMtTitle.h"
#include "setup/ui/RegisterUiTesting.h"
#include "support/ui/UserSteps.h"

#include <gtest/gtest.h>

#include <wx/bookctrl.h>
#include <wx/checkbox.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Fixture for driving the sheet without showing it modally. A test sets the meet's global values,
// builds a sheet on a start page, changes controls by their ids, presses buttons and then compares
// the globals with what was typed. The order matters: the globals must be set before the sheet
// opens, since the pages are filled at that moment, and a page has to be selected before OK if its
// values are to count. Each sheet opened here is ended with Destroy().
class COptMtSheetTest : public MeetOptionsFixture {
protected:
    // Runs after the base fixture's constructor and before any test body, because wx needs an
    // application object before a window can be built.
    COptMtSheetTest() { EnsureWxApp(); }

    // ChangeValue sends no text event, unlike SetValue, so the page learns of the text only when
    // it reads its fields. A missing control ends this helper with a failure, but the calling test
    // goes on.
    static void SetText(wxWindow& page, int id, const std::string& text)
    {
        auto* edit = dynamic_cast<wxTextCtrl*>(page.FindWindow(id));
        ASSERT_NE(edit, nullptr) << id;
        edit->ChangeValue(ToWx(text));
    }
    // A missing field gives "?" instead of a crash, so the comparison in the test fails and shows
    // why.
    static std::string TextOf(wxWindow& page, int id)
    {
        auto* edit = dynamic_cast<wxTextCtrl*>(page.FindWindow(id));
        return edit ? FromWx(edit->GetValue()) : std::string("?");
    }
    // Sets a check box and tells its page, as a click does.
    static void Click(wxWindow& page, int id, bool value)
    {
        auto* box = dynamic_cast<wxCheckBox*>(page.FindWindow(id));
        ASSERT_NE(box, nullptr) << id;
        // wxCheckBox::SetValue sends no event, so the click is built by hand below. The value has
        // to be set first, because the page may read the box while it handles the event.
        box->SetValue(value);
        wxCommandEvent click(wxEVT_CHECKBOX, id);
        click.SetEventObject(box);
        click.SetInt(value);
        // A command event travels up from the box to its parents, which is how a handler on the
        // page gets to see it.
        box->ProcessWindowEvent(click);
    }
    // A missing box counts as unchecked, so only a true result proves that the box is there.
    static bool Checked(wxWindow& page, int id)
    {
        auto* box = dynamic_cast<wxCheckBox*>(page.FindWindow(id));
        return box && box->GetValue();
    }
    // A sheet as it opens.
    static COptMtSheet* Open(int startPage)
    {
        // Made on the heap without a parent, so the caller has to Destroy() it. InitDialog is
        // called by hand because nothing here shows the sheet, and showing is what normally
        // triggers it.
        auto* sheet = new COptMtSheet("Meet", nullptr, startPage);
        sheet->InitDialog();
        return sheet;
    }
};

TEST_F(COptMtSheetTest, OkAppliesTheShownPagesOnly)
{
    MeetTitle = "Winter Cup";
    SetMeetTypeValues(0);
    EventFees.fill(0);
    LogoScaleLeft = 100;
    CountryVariant = 0;
    COptMtSheet* sheet = Open(COptMtSheet::PageTitle);
    ASSERT_EQ(sheet->GetBookCtrl()->GetPageCount(), 4u);
    EXPECT_EQ(sheet->GetBookCtrl()->GetPageText(0), "Meet:  Options");
    EXPECT_EQ(sheet->GetBookCtrl()->GetPageText(3), "Meet: Adv");
    COptMtTitle& title = *sheet->TitlePage();
    EXPECT_EQ(TextOf(title, COptMtTitle::IDC_TITLE), "Winter Cup");
    EXPECT_EQ(title.CheckedType(), 0);

    SetText(title, COptMtTitle::IDC_TITLE, "Spring Open");
    dynamic_cast<wxRadioButton*>(title.FindWindow(1009))->SetValue(true);  // Skateboard
    // Selecting the cost page makes it one of the shown pages; without this step OK would leave
    // the fees at 0.
    ASSERT_TRUE(sheet->SelectPage(COptMtSheet::PageCost));
    COptMtCost& cost = *sheet->CostPage();
    SetText(cost, COptMtCost::FeeIds[0], "30");
    // The second fee is left blank on purpose, so that OK has to work it out from the first.
    SetText(cost, COptMtCost::FeeIds[1], "");

    PressButton(*sheet, wxID_OK);
    EXPECT_EQ(sheet->GetReturnCode(), wxID_OK);
    EXPECT_EQ(MeetTitle, "Spring Open");
    EXPECT_EQ(MeetType, 18);
    EXPECT_EQ(RulesLetter, 'S');
    EXPECT_TRUE(SkateboardRules);
    // Entry i is the fee for i + 1 events. With 30 for one event and the rest blank, entry 1
    // becomes 2 x 30 = 60 and entry 14 becomes 15 x 30 = 450.
    EXPECT_EQ(EventFees[1], 60);
    EXPECT_EQ(EventFees[14], 450);
    EXPECT_FALSE(LogosChanged) << "the logo page was never shown";
    EXPECT_TRUE(m_logos.Log.empty());
    EXPECT_EQ(CountryVariant, 0);
    sheet->Destroy();
}

TEST_F(COptMtSheetTest, ARefusedFieldKeepsTheSheetOpenAndWritesNothing)
{
    MeetTitle = "Winter Cup";
    // All three scales start inside the accepted range of 20 to 200, so the field changed below is
    // the only one that can be refused.
    LogoScaleLeft = LogoScaleRight = LogoScaleBottom = 100;
    COptMtSheet* sheet = Open(COptMtSheet::PageTitle);
    SetText(*sheet->TitlePage(), COptMtTitle::IDC_TITLE, "Spring Open");
    ASSERT_TRUE(sheet->SelectPage(COptMtSheet::PageLogo));
    COptMtLogo& logo = *sheet->LogoPage();
    EXPECT_EQ(TextOf(logo, COptMtLogo::IDC_SCALERIGHT), "100");
    SetText(logo, COptMtLogo::IDC_SCALERIGHT, "10");

    // Leaving the page is refused too.
    m_prompter.Expect(0, Answer::Ok);
    EXPECT_FALSE(sheet->SelectPage(COptMtSheet::PageTitle));
    ASSERT_TRUE(sheet->SelectPage(COptMtSheet::PageLogo));
    // Each refused attempt shows its own message, so an answer is scripted again before OK is
    // pressed.
    m_prompter.Expect(0, Answer::Ok);
    PressButton(*sheet, wxID_OK);
    EXPECT_EQ(m_prompter.Texts().back(), "Enter an integer between 20 and 200.");
    EXPECT_NE(sheet->GetReturnCode(), wxID_OK);
    EXPECT_EQ(sheet->CurrentPage(), COptMtSheet::PageLogo);
    EXPECT_EQ(MeetTitle, "Winter Cup") << "the title page waits for every check";

    // The same sheet is corrected and accepted. The title typed before the refusal was kept in its
    // page and is written now, together with the scale.
    SetText(logo, COptMtLogo::IDC_SCALERIGHT, "150");
    PressButton(*sheet, wxID_OK);
    EXPECT_EQ(sheet->GetReturnCode(), wxID_OK);
    EXPECT_EQ(MeetTitle, "Spring Open");
    EXPECT_EQ(LogoScaleRight, 150);
    EXPECT_TRUE(LogosChanged);
    sheet->Destroy();
}

TEST_F(COptMtSheetTest, TheLogoLayoutFollowsItsCheckBoxAndBrowseFillsTheFile)
{
    ShowLogos = false;
    LogoScaleLeft = LogoScaleRight = LogoScaleBottom = 100;
    LogoLeftFile = "/logos/left.png";
    COptMtSheet* sheet = Open(COptMtSheet::PageLogo);
    COptMtLogo& logo = *sheet->LogoPage();
    EXPECT_EQ(TextOf(logo, COptMtLogo::IDC_FILELEFT), "/logos/left.png");
    // The bottom picture stands for the whole logo layout: hidden while ShowLogos is false, shown
    // as soon as the box is checked, before any OK.
    wxWindow* picture = logo.FindWindow(COptMtLogo::PictureIds[LogoBottom]);
    ASSERT_NE(picture, nullptr);
    EXPECT_FALSE(picture->IsShown());
    Click(logo, COptMtLogo::IDC_SHOWLOGOS, true);
    EXPECT_TRUE(picture->IsShown());

    std::string startedAt;
    // Takes the place of the file dialog. It records the path the dialog would start from and
    // returns the file "chosen".
    logo.AskImageFile = [&](const std::string& current) {
        startedAt = current;
        return std::string("/logos/strip.png");
    };
    // The picture is itself a button and browses for its own place, as the Browse button does for
    // the left logo below.
    PressButton(logo, COptMtLogo::PictureIds[LogoBottom]);
    EXPECT_EQ(startedAt, "");
    EXPECT_EQ(TextOf(logo, COptMtLogo::IDC_FILEBOTTOM), "/logos/strip.png");
    PressButton(logo, COptMtLogo::BrowseIds[LogoLeft]);
    EXPECT_EQ(startedAt, "/logos/left.png");
    // ShowLogos in the meet is still false because OK was not pressed, so filling the page again
    // from the meet while browsing would have cleared this box.
    EXPECT_TRUE(Checked(logo, COptMtLogo::IDC_SHOWLOGOS)) << "browsing keeps what was typed";
    sheet->Destroy();
}

TEST_F(COptMtSheetTest, UpdatePresentSkiersWorksBeforeOkAndSurvivesCancel)
{
    AddTestEvent(KindMoguls);
    AddTestEvent(KindAerials);
    // One entrant in two events: at 45 for one event, the blank second fee becomes 90, which is
    // both her cost and the sum in the message.
    Entrant& ada = AddTestEntrant("ALDER,Ada", 1);
    RegisterTestEntrant(ada, 0);
    RegisterTestEntrant(ada, 1);
    COptMtSheet* sheet = Open(COptMtSheet::PageCost);
    COptMtCost& cost = *sheet->CostPage();
    SetText(cost, COptMtCost::FeeIds[0], "45");
    m_prompter.Expect(342, Answer::Ok);
    PressButton(cost, COptMtCost::IDC_UPDATE);
    EXPECT_EQ(m_prompter.Texts().back(), "1 people with $90");
    EXPECT_EQ(TextOf(cost, COptMtCost::FeeIds[1]), "90");
    EXPECT_EQ(ada.Cost, 90);
    // The update counts as a change to the meet by itself, without OK.
    EXPECT_EQ(Changes(), 1);
    // Cancel: the sheet goes without applying anything.
    sheet->Destroy();
    // The typed fees belong to the sheet and go with it, while the cost already written to the
    // entrant stays.
    EXPECT_EQ(EventFees[0], 0);
    EXPECT_EQ(ada.Cost, 90);
}

TEST_F(COptMtSheetTest, AdvancedPageRefusesEventBibsOffAndFillsEventsWhenSwitchedOn)
{
    AddTestEvent(KindMoguls);
    AddTestEvent(KindAerials);
    BibsPerEvent = true;
    SetCurrentEvent(0, "test", __LINE__);
    Entrant& ada = AddTestEntrant("ALDER,Ada", 12, 'F');
    // Bib 12 in the first event and 14 in the second: while they differ, one bib for the whole
    // meet could not stand for both, so switching event bibs off is refused.
    ada.EventBib = {12, 14};
    MeetTitle = "Winter Cup";
    DualJudgeRange = 1;
    COptMtSheet* sheet = Open(COptMtSheet::PageAdvanced);
    COptMtAdv& adv = *sheet->AdvancedPage();
    EXPECT_EQ(FromWx(adv.FindWindow(COptMtAdv::IDC_MEETTITLE)->GetLabel()), "Winter Cup");
    EXPECT_TRUE(dynamic_cast<wxRadioButton*>(adv.FindWindow(COptMtAdv::IDC_RANGE1))->GetValue());

    m_prompter.Expect(236, Answer::Ok);
    Click(adv, COptMtAdv::IDC_EVENTBIBS, false);
    // The refused click is undone: the box is checked again after the message.
    EXPECT_TRUE(Checked(adv, COptMtAdv::IDC_EVENTBIBS));

    // Agreeing bibs may go; the apply empties the event bibs.
    ada.EventBib[1] = 12;
    Click(adv, COptMtAdv::IDC_EVENTBIBS, false);
    EXPECT_FALSE(Checked(adv, COptMtAdv::IDC_EVENTBIBS));
    PressButton(*sheet, wxID_OK);
    EXPECT_FALSE(BibsPerEvent);
    EXPECT_EQ(ada.EventBib[0], 0);
    sheet->Destroy();

    // On again: the selection runs, and the checked events get the bibs.
    sheet = Open(COptMtSheet::PageAdvanced);
    int asked = 0;
    // Takes the place of running the selection modally, and counts the runs to show that the click
    // and OK together ask just once. The sheet is captured by reference and by now is the second
    // one, which becomes the parent of the selection.
    sheet->AdvancedPage()->RunBibEventSelect = [&] {
        ++asked;
        CBibEventSelect select(sheet);
        EXPECT_TRUE(select.Check(0)->IsShown());
        EXPECT_EQ(FromWx(select.Check(1)->GetLabel()), "Aerials");
        // The meet has two events, so the third box has nothing to stand for and stays hidden.
        EXPECT_FALSE(select.Check(2)->IsShown());
        select.Check(0)->SetValue(false);
        // Hands over the choice as accepting the selection would, with the first event unchecked.
        select.TransferDataFromWindow();
    };
    m_prompter.Expect(235, Answer::Ok);
    Click(*sheet->AdvancedPage(), COptMtAdv::IDC_EVENTBIBS, true);
    PressButton(*sheet, wxID_OK);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(BibsPerEvent);
    EXPECT_EQ(ada.EventBib[0], 0);
    // The event left checked takes the entrant's own bib, 12, not the earlier event bib; the
    // unchecked event keeps 0.
    EXPECT_EQ(ada.EventBib[1], 12);
    sheet->Destroy();
}

TEST_F(COptMtSheetTest, ColoursComeFromTheColourDialogOrTheStandard)
{
    HubBackColor = StartBackColor = DialogBackColor = 0x101010;
    COptMtSheet* sheet = Open(COptMtSheet::PageAdvanced);
    COptMtAdv& adv = *sheet->AdvancedPage();
    // Takes the place of the colour dialog: it receives the present colour, may change it, and
    // returns true for accepted.
    adv.AskColor = [](std::uint32_t& color) {
        EXPECT_EQ(color, 0x101010u);
        color = 0x00FF00;
        return true;
    };
    PressButton(adv, COptMtAdv::IDC_STARTUP);
    // The colour is written at once, without OK, and only the one whose button was pressed
    // changes.
    EXPECT_EQ(StartBackColor, 0x00FF00u);
    EXPECT_EQ(HubBackColor, 0x101010u);
    // False means the dialog was cancelled, so the background keeps its colour.
    adv.AskColor = [](std::uint32_t&) { return false; };
    PressButton(adv, COptMtAdv::IDC_BKGND);
    EXPECT_EQ(HubBackColor, 0x101010u);
    PressButton(adv, COptMtAdv::IDC_ALLSTANDARD);
    EXPECT_EQ(HubBackColor, 0xC8C896u);
    EXPECT_EQ(StartBackColor, 0xFF3232u);
    EXPECT_EQ(DialogBackColor, 0xFAFA78u);
    sheet->Destroy();
}

TEST_F(COptMtSheetTest, RunFromTheDocumentWithOkAndCancel)
{
    RegisterMeetOptionsSheet();
    InstallLogoImages(&m_logos);    // registering installed the real keeper
    auto ran = std::make_shared<bool>(false);
    WhenOpen<COptMtSheet>(
        [](COptMtSheet& sheet) {
            EXPECT_EQ(sheet.CurrentPage(), COptMtSheet::PageAdvanced);
            EXPECT_EQ(sheet.GetTitle(), "Meet");
            sheet.EndModal(wxID_CANCEL);
        },
        ran);
    // The handler has to be set up beforehand, since this call returns only once the dialog has
    // closed. The 3 is the start page, which the handler sees as the advanced page.
    EXPECT_EQ(RunDocumentDialog(DocDialog::MeetOptions, 3), DialogResult::Cancel);
    EXPECT_TRUE(*ran);

    WhenOpen<COptMtSheet>([](COptMtSheet& sheet) {
        SetText(*sheet.TitlePage(), COptMtTitle::IDC_LOCATION, "Hollow Peak");
        PressButton(sheet, wxID_OK);
    });
    EXPECT_EQ(RunDocumentDialog(DocDialog::MeetOptions, 0), DialogResult::Ok);
    EXPECT_EQ(MeetLocation, "Hollow Peak");
    // Both registrations are global, so they are emptied here to keep them from reaching later
    // tests.
    RegisterDocumentDialog(DocDialog::MeetOptions, {});
    SetMeetLogoLoader({});
}

// The real image keeper: any format, transparency laid on white, and a file
// that is no image gives the place no image.
TEST_F(COptMtSheetTest, LogoImagesAreReadFromFilesOnWhite)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "qv-mtopts-logos";
    std::filesystem::create_directories(folder);
    // The PNG handler is needed both to save the sample below and to read it back.
    wxInitAllImageHandlers();
    // A black image of 4 by 2 pixels: columns 0 and 1 are fully transparent, columns 2 and 3
    // opaque. InitAlpha must come before SetAlpha, which needs an alpha channel to write to.
    wxImage half(4, 2);
    half.SetRGB(wxRect(0, 0, 4, 2), 0, 0, 0);
    half.InitAlpha();
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 2; ++y)
            half.SetAlpha(x, y, x < 2 ? 0 : 255);
    const std::string png = (folder / "left.png").string();
    ASSERT_TRUE(half.SaveFile(ToWx(png), wxBITMAP_TYPE_PNG));
    const std::string bogus = (folder / "bogus.png").string();
    FILE* f = std::fopen(bogus.c_str(), "w");
    std::fputs("not an image", f);
    std::fclose(f);

    // Replaces the fixture's recording images with the ones that read real files.
    InstallLogoImages(&WxLogoImages());
    LogoLeftFile = png;
    LogoRightFile = bogus;
    LogoBottomFile = png;
    m_prompter.Expect(368, Answer::Ok);
    LoadMeetLogos();
    EXPECT_EQ(m_prompter.Texts().back(), "Cannot read logo: file: " + bogus);
    ASSERT_TRUE(LogoBitmap(LogoLeft).IsOk());
    EXPECT_FALSE(LogoBitmap(LogoRight).IsOk());
    EXPECT_TRUE(LogoBitmap(LogoBottom).IsOk());
    const wxImage read = LogoBitmap(LogoLeft).ConvertToImage();
    EXPECT_EQ(read.GetWidth(), 4);
    EXPECT_EQ(read.GetRed(0, 0), 255) << "transparent becomes white";
    // An opaque pixel keeps its black, so white is laid only where the image lets it through.
    EXPECT_EQ(read.GetRed(3, 1), 0);

    LogoLeftFile.clear();
    // The right file is still no image, so loading again gives its message again.
    m_prompter.Expect(368, Answer::Ok);
    LoadMeetLogos();
    // Clearing the name also drops the image loaded before.
    EXPECT_FALSE(LogoBitmap(LogoLeft).IsOk());
    std::filesystem::remove_all(folder);
}

// A logo that names a FIFO or a device is refused at once, with the usual
// message: the image reader would wait on the FIFO for ever.
TEST_F(COptMtSheetTest, ALogoThatIsNoRegularFileIsRefusedWithoutWaiting)
{
    // The process id keeps runs at the same time apart; mkfifo fails if the name already exists.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("qv-mtopts-fifo-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::string fifo = (folder / "logo.png").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    InstallLogoImages(&WxLogoImages());
    LogoLeftFile = fifo;
    // A device that never ends: reading it to the end would not finish either.
    LogoRightFile = "/dev/zero";
    LogoBottomFile.clear();
    // Two messages are expected, so any prompt is answered with OK and the texts are searched
    // without regard to order.
    m_prompter.AnswerOthers(Answer::Ok);
    LoadMeetLogos();
    const std::vector<std::string> texts = m_prompter.Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Cannot read logo: file: " + fifo), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Cannot read logo: file: /dev/zero"), texts.end());
    EXPECT_FALSE(LogoBitmap(LogoLeft).IsOk());
    EXPECT_FALSE(LogoBitmap(LogoRight).IsOk());
    LogoLeftFile.clear();
    LogoRightFile.clear();
    std::filesystem::remove_all(folder);
}

// Pictures of the four pages for a person to look at, in English and French,
// when QV_SCREENSHOT_DIR names a folder.
TEST_F(COptMtSheetTest, Screenshots)
{
    const char* folder = std::getenv("QV_SCREENSHOT_DIR");
    if (!folder)
        return;
    MeetTitle = "Frostvale Winter Classic";
    MeetLocation = "Hollow Peak";
    SetMeetTypeValues(11);
    LogoLeftFile = "/usr/share/quorvia/left.bmp";
    LogoRightFile = "/usr/share/quorvia/right.bmp";
    LogoBottomFile = "/usr/share/quorvia/bottom.bmp";
    LogoScaleLeft = LogoScaleRight = 100;
    LogoScaleBottom = 80;
    ShowLogos = true;
    EventFees = FillEventFees({40, 75, 0, 0, 0, 0, 0});
    DualJudgeRange = 5;
    ChangesBeforeSave = 5;
    BibsPerSex = true;
    ArchiveOnSave = true;
    auto shoot = [&](wxWindow& window, const std::string& file) {
        EXPECT_TRUE(Screenshot(window, file)) << file;
    };
    // In the order of the page numbers, because the loop below uses the page as the index: page 0
    // in English gives meet-options-title-en.png.
    const char* pages[] = {"title", "logo", "cost", "adv"};
    for (int language : {0, 1}) {
        if (language == 1) {
            ASSERT_TRUE(LoadFrenchLibrary(ProgramFolderOfExecutable()));
        }
        UiLanguage = language;
        for (int page = 0; page < COptMtSheet::PageCount; ++page) {
            // The title is looked up for each sheet, after the language is set, so it appears in
            // that language.
            auto* sheet = new COptMtSheet(ToWx(UiText(COptMtTitle::IDD, 9004)), nullptr, page);
            sheet->InitDialog();
            sheet->Move(0, 0);
            sheet->Show();
            shoot(*sheet, std::string("meet-options-") + pages[page] + (language ? "-fr.png" : "-en.png"));
            sheet->Destroy();
            // Destroy() only marks a top-level window for deletion; handling events here lets it
            // go before the next sheet opens.
            PumpEvents();
        }
    }
    // The language is global, so English is restored for the tests that follow.
    ReleaseFrenchLibrary();
    UiLanguage = 0;
}

} // namespace
