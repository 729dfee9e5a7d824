// The exchange dialogs as they show on the screen, in English and French:
// nothing cut at a window's or a frame box's edge, no text squeezed, the
// title whole in its bar.

#include "exchange/ui/ImpExpD.h"
#include "exchange/ui/MergeDlg.h"
#include "exchange/ui/XmlPickDlg.h"

#include "app/Startup.h"
#include "document/Document.h"
#include "exchange/ImpExpModel.h"
#include "exchange/MergeMap.h"
#include "platform/ProgramSettings.h"
#include "platform/ResourceLibrary.h"
#include "support/MeetFixture.h"
#include "support/ui/UiTesting.h"
#include "support/ui/UserSteps.h"
#include "support/ui/WholeWindow.h"

#include <gtest/gtest.h>


#include <functional>

namespace {

class CFakeDocHost final : public IDocumentHost {
public:
    std::string AskSavePath(const std::string&) override { return {}; }
    bool RunAutoSaveDialog(AutoSaveValues&) override { return false; }
};

class ExchangeLayoutTest : public MeetFixture {
protected:
    ExchangeLayoutTest() : m_lastImported(LastImportedMeet) { EnsureWxApp(); }
    ~ExchangeLayoutTest() override
    {
        for (auto& c : FileEventCodes)
            c.clear();
        for (auto& n : FileEventNames)
            n.clear();
        LastImportedMeet = m_lastImported;
        RememberedExchangeFormat[0] = FormatTransmit;
        RememberedExchangeFormat[1] = FormatMeetFile;
        ReleaseFrenchLibrary();
        UiLanguage = 0;
    }

    // Runs `check` once in English and once in French.
    static void InBothLanguages(const std::function<void()>& check)
    {
        for (int language : {0, 1}) {
            SCOPED_TRACE(language ? "French" : "English");
            if (language == 1) {
                ASSERT_TRUE(LoadFrenchLibrary(ProgramFolderOfExecutable()));
            }
            UiLanguage = language;
            check();
        }
        ReleaseFrenchLibrary();
        UiLanguage = 0;
    }

    // Shows the window, checks it shows whole, and closes it.
    static void ExpectWhole(wxTopLevelWindow* window, const std::string& what)
    {
        window->Show();
        ASSERT_TRUE(WaitUntil([&] { return window->IsShownOnScreen(); })) << what;
        EXPECT_EQ(CutParts(*window), "") << what;
        window->Destroy();
        Settle();
    }

    // Incoming events with long names, as many as asked.
    static void IncomingEvents(int count)
    {
        const char* codes[] = {"M", "A", "D", "H", "B", "T", "M2", "A2", "D2", "H2", "B2", "T2", "M3", "A3", "D3"};
        for (int i = 0; i < 15; ++i) {
            FileEventCodes[size_t(i)] = i < count ? codes[i] : "";
            FileEventNames[size_t(i)] = i < count ? "Men's Moguls Qualification " + std::to_string(i + 1) : "";
        }
    }

    std::string m_lastImported;
};

// The federation picker over one event, and over eleven: its title was
// cut ("Select... clude") because one event's row is narrower than it.
TEST_F(ExchangeLayoutTest, PickerShowsWholeNarrowAndWide)
{
    ASSERT_TRUE(WindowManagerRunning());
    AddTestEvent(KindMoguls);
    InBothLanguages([] { ExpectWhole(new CXmlPickDlg(nullptr), "one event"); });
    for (int i = EventCount; i < 11; ++i)
        AddTestEvent(KindAerials);
    InBothLanguages([] { ExpectWhole(new CXmlPickDlg(nullptr), "eleven events"); });
}

TEST_F(ExchangeLayoutTest, MergeMappingShowsWholeNarrowAndWide)
{
    ASSERT_TRUE(WindowManagerRunning());
    AddTestEvent(KindMoguls);
    AddTestEvent(KindAerials);
    LastImportedMeet = "Winter Cup Kimberley";
    for (int incoming : {1, 9, 12}) {
        IncomingEvents(incoming);
        InBothLanguages([&] {
            ExpectWhole(new CMergeDlg(nullptr, "Provincial Championships.qvm"),
                        std::to_string(incoming) + " incoming events");
        });
    }
}

TEST_F(ExchangeLayoutTest, ImportAndExportShowWholeInEveryFormat)
{
    ASSERT_TRUE(WindowManagerRunning());
    CFakeDocHost host;
    CDocumentController doc(host);
    MeetEvents[size_t(AddTestEvent(KindMoguls))].EventIdF = "A1234";
    AddTestEvent(KindAerials);
    InBothLanguages([&] {
        for (int format : {FormatReport, FormatTransmit, FormatTdReport}) {
            RememberedExchangeFormat[0] = format;
            ExpectWhole(new CImpExpD(nullptr, doc, 0), "export format " + std::to_string(format));
        }
        for (int format : {FormatMeetFile, FormatSpreadsheet}) {
            RememberedExchangeFormat[1] = format;
            ExpectWhole(new CImpExpD(nullptr, doc, 1), "import format " + std::to_string(format));
        }
    });
}

} // namespace
