// The widest sheet of a full meet (the slopestyle's detailed results: five
// judges, each with five feature marks) printed through the program's
// printout onto a PDF page, as a GTK printer draws it, and read back word by
// word: every word lies inside the page's printable width,
// the FontWizard asks only when it proposes another size, and the preview
// lays the job out as the print does.

#include "reports/ui/ReportPrintout.h"

#include "meet/Quorvia.h"
#include "platform/ProgramSettings.h"
#include "reports/PrintDialogModel.h"
#include "reports/PrintJob.h"
#include "reports/ReportLines.h"
#include "reports/ReportPages.h"
#include "support/ScriptedPrompter.h"
#include "support/CommandOutput.h"
#include "support/ui/PdfPrint.h"
#include "support/ui/UiTesting.h"

#include "../bench/FullMeet.h"

#include <wx/print.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>

namespace {

struct Word {
    int page = 0;
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    std::string text;
};

struct PdfWords {
    double width = 0, height = 0;
    std::vector<Word> words;
};

// pdftotext -bbox: every word with its box, in points.
PdfWords ReadWords(const std::string& pdf)
{
    PdfWords out;
    const std::string html = CommandOutput("pdftotext -bbox '" + pdf + "' - 2>/dev/null");
    std::istringstream in(html);
    std::string line;
    int page = 0;
    const std::regex pageRe(R"re(<page width="([0-9.]+)" height="([0-9.]+)")re");
    const std::regex wordRe(
        R"re(<word xMin="([0-9.-]+)" yMin="([0-9.-]+)" xMax="([0-9.-]+)" yMax="([0-9.-]+)">(.*)</word>)re");
    std::smatch m;
    while (std::getline(in, line)) {
        if (std::regex_search(line, m, pageRe)) {
            ++page;
            out.width = std::stod(m[1]);
            out.height = std::stod(m[2]);
        } else if (std::regex_search(line, m, wordRe)) {
            out.words.push_back({page, std::stod(m[1]), std::stod(m[3]), std::stod(m[2]), std::stod(m[4]), m[5]});
        }
    }
    return out;
}

class CChosenReport final : public IPrintJobDialogs {
public:
    CChosenReport(int event, int format, int order) : m_event(event), m_format(format), m_order(order) {}
    bool RunPrintDialog(CPrintDialogModel& m) override
    {
        m.Event = m_event;
        m.Order = m_order;
        m.ChooseFormat(m_format);
        m.Sex = 2;
        m.Draft = 0;
        m.FontMode = 0;
        m.Confirm();
        return true;
    }
    bool RunCombinedDialog(CCombinedModel& m) override { return m.Confirm(); }
    bool OpenMeetTitlePage() override { return true; }
    bool OpenEventInfoPage() override { return true; }

private:
    int m_event, m_format, m_order;
};

class WidestReportPrintTest : public ::testing::Test {
protected:
    WidestReportPrintTest()
    {
        EnsureWxApp();
        m_prompter.AnswerOthers(Answer::Yes);
        SimplePrinting = false;
        fullmeet::BuildFullMeet();
        MeetLocation = "Val Noir";
        MeetRand = 4242;
        for (int e = 0; e < EventCount; ++e) {
            MeetEvent& ev = MeetEvents[size_t(e)];
            ev.DateYear = 27;
            ev.DateMonth = 3;
            ev.DateDay = 14;
            ev.DeductionsSeen = true;
            // A full officials block, as a federation meet has it.
            const char* const kOfficials[] = {"ROY,Lea", "BO,Ann", "DION,Eve", "KELLER,Jon", "MOSER,Uli",
                                              "OLSEN,Kari", "", "MARTIN,Paul [CAN]", "FAVRE,Luc",
                                              "NGUYEN,Thi", "GAUTIER,Sophie"};
            for (size_t i = 0; i < 11; ++i)
                ev.Officials[i] = kOfficials[i];
            ev.SiteValues[0] = "235";
            ev.SiteValues[1] = "Blue";
        }
        ShowLogos = true;
        BottomMargin = 0;
        ResetPrintDialogMemory();
    }
    ~WidestReportPrintTest() override
    {
        ReportLanguage = 0;
        SimplePrinting = true;
        ShowLogos = false;
        QuietJumpCheck = false;
        ClearDualFinalists();
        ClearReportLines();
        ClearMeet();
    }

    static int EventTitled(const char* title)
    {
        for (int e = 0; e < EventCount; ++e)
            if (MeetEvents[size_t(e)].Title == title)
                return e;
        return -1;
    }

    // The report formatted by the print job, laid out for its pages.
    std::shared_ptr<SharedPageJob> Report(int event, int format, int order, int language)
    {
        PrintSettings settings;
        settings.Language = language;
        ReportLanguage = language;
        CChosenReport dialogs(event, format, order);
        EXPECT_TRUE(PreparePrintJob(settings, false, false, dialogs));
        auto shared = std::make_shared<SharedPageJob>();
        BuildPageJob(shared->job, settings, "fullmeet.qvm");
        PreparePrintLogos(*shared, "", "", "", 100, 100);
        return shared;
    }

    // The FontWizard's questions, each checked to propose a change.
    int WizardQuestions() const
    {
        int asked = 0;
        for (const std::string& text : m_prompter.Texts()) {
            if (text.rfind("FontWizard can go from", 0) != 0)
                continue;
            ++asked;
            double from = 0, to = 0;
            int a = 0, b = 0;
            EXPECT_EQ(std::sscanf(text.c_str(), "FontWizard can go from %d to %d pages by changing from %lf to %lf",
                                  &a, &b, &from, &to),
                      4)
                << text;
            EXPECT_NE(from, to) << text;
            EXPECT_LT(b, a) << text;
        }
        return asked;
    }

    CScriptedPrompter m_prompter;
    CScopedPrompter m_use{m_prompter};
};

} // namespace

TEST_F(WidestReportPrintTest, EveryWordLiesInsideThePrintableWidth)
{
    struct Case { const char* event; int format; int order; };
    const Case kCases[] = {
        {"Slopestyle", FormatDetailed, OrderScores},
        {"Moguls qualification", FormatDetailed, OrderScores},
        {"Aerials best two", FormatRunResults, OrderScores},
        {"Halfpipe", FormatRegistration, OrderBib},     // a column for each of the 15 events
        {"Acro final", FormatSummary, OrderScores},
    };
    for (const Case& c : kCases)
        for (int language : {0, 1}) {
            SCOPED_TRACE(std::string(c.event) + (language ? " fr" : " en"));
            const int event = EventTitled(c.event);
            ASSERT_GE(event, 0);
            m_prompter.Clear();
            m_prompter.AnswerOthers(Answer::Yes);
            auto shared = Report(event, c.format, c.order, language);
            CReportPrintout printout(shared);
            const std::string pdf =
                (std::filesystem::temp_directory_path() / ("quorvia-widest-" + std::to_string(event) + "-" +
                                                          std::to_string(language) + ".pdf"))
                    .string();
            ASSERT_TRUE(PrintThroughPrinterToPdf(printout, pdf));
            EXPECT_LE(WizardQuestions(), 1);
            const PdfWords words = ReadWords(pdf);
            ASSERT_GT(words.words.size(), 100u);
            EXPECT_EQ(PdfPageCount(pdf), shared->job.PageCount);
            // The printable area: the paper less a quarter inch along its edges.
            const double left = 18, right = words.width - 18;
            int outside = 0;
            for (const Word& w : words.words)
                if (w.xMin < left - 0.5 || w.xMax > right + 0.5) {
                    if (++outside <= 5)
                        ADD_FAILURE() << "page " << w.page << ": \"" << w.text << "\" from " << w.xMin << " to "
                                      << w.xMax << " of " << words.width;
                }
            EXPECT_EQ(outside, 0);
            // Nothing on page 1 is printed over the side logos.
            for (int slot : {0, 1}) {
                const PreparedLogo& logo = shared->job.logos[slot];
                ASSERT_TRUE(logo.ready);
                const double x0 = (360 + (slot == 0 ? 50 : shared->job.Right - logo.width)) / 20.0;
                const double y0 = (360 + 50) / 20.0;
                const double x1 = x0 + logo.width / 20.0, y1 = y0 + logo.height / 20.0;
                for (const Word& w : words.words) {
                    if (w.page != 1)
                        continue;
                    EXPECT_FALSE(w.xMax > x0 && w.xMin < x1 && w.yMax > y0 && w.yMin < y1)
                        << "\"" << w.text << "\" over logo " << slot;
                }
            }
            // The widest line's columns are all there: the event total closes
            // the header line.
            const std::string page1 = PdfPageText(pdf, 1);
            if (c.format == FormatDetailed) {
                EXPECT_NE(page1.find(language ? "preuve" : "Event"), std::string::npos) << page1;
            }
            if (std::string(c.event) == "Slopestyle") {
                const std::string png = PdfPagePng(pdf, 1, 70);
                std::filesystem::create_directories("screenshots");
                std::filesystem::copy_file(png,
                                           std::string("screenshots/print-widest-page1-") + (language ? "fr" : "en") +
                                               ".png",
                                           std::filesystem::copy_options::overwrite_existing);
            }
        }
}

// The same report laid out for the preview (drawn on a screen bitmap, as
// the preview window draws a page) and for the print (a PDF page, as a GTK
// printer draws it) takes the same pitch, the same line height and lines to
// a page, and the same page count: the preview proposed 6.6 points and the
// print 6.7, and each device measured the line height anew.
TEST_F(WidestReportPrintTest, ThePreviewAndThePrintLayTheJobOutAlike)
{
    const int event = EventTitled("Slopestyle");
    ASSERT_GE(event, 0);
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        m_prompter.Clear();
        m_prompter.AnswerOthers(Answer::Yes);
        auto previewed = Report(event, FormatDetailed, OrderScores, language);
        {
            CReportPrintout printout(previewed);
            const std::string png = (std::filesystem::temp_directory_path() / "quorvia-widest-preview.png").string();
            ASSERT_TRUE(SavePageOnePicture(printout, png));
        }
        auto printed = Report(event, FormatDetailed, OrderScores, language);
        CReportPrintout printout(printed);
        const std::string pdf = (std::filesystem::temp_directory_path() / "quorvia-widest-print.pdf").string();
        ASSERT_TRUE(PrintToPdf(printout, pdf));
        EXPECT_DOUBLE_EQ(previewed->job.settings.Pitch, printed->job.settings.Pitch);
        EXPECT_EQ(previewed->job.LineHeight, printed->job.LineHeight);
        EXPECT_EQ(previewed->job.HeaderLineCount, printed->job.HeaderLineCount);
        EXPECT_EQ(previewed->job.PageCount, printed->job.PageCount);
        EXPECT_EQ(PdfPageCount(pdf), printed->job.PageCount);
        EXPECT_LE(WizardQuestions(), 2);
    }
}
