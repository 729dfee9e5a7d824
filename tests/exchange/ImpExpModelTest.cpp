/*
 * Checks the export and import dialog's model without a window: what it shows when opened, how it
 * tidies a folder and file name, how an ID at the start of a file name sets the default event and
 * sex, and what a report export writes and says. The tests build a CImpExpModel with 0 for export
 * or 1 for import, set its public fields, run one step and read the fields back. Questions go to
 * the scripted prompter. Remembered formats, folders and the last imported meet are globals, so
 * the fixture gives them known values before a test begins.
 */
#include "document/Document.h"
#include "exchange/ImpExpModel.h"
#include "exchange/ResultsExport.h"
#include "exchange/TdReport.h"
#include "platform/AtomicFile.h"
#include "reports/ReportLines.h"
#include "platform/ProgramSettings.h"
#include "scoring/RunScore.h"
#include "support/MeetFixture.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <unistd.h>

using ::testing::ElementsAre;

namespace {

// Refuses what the model may ask of its window: false for the pick and the pages, and an empty
// string from SaveMeet.
struct NoHost : IResultsExportHost {
    bool PickEvents(FisPickChoice&) override { return false; }
    bool OpenEventDatePage() override { return false; }
    bool OpenMeetTitlePage() override { return false; }
    std::string SaveMeet() override { return ""; }
};

class ImpExpModelTest : public MeetFixture {
protected:
    ImpExpModelTest()
    {
        // Index 0 belongs to exporting and 1 to importing, the same numbers as the model's first
        // constructor argument. Set before Init, which opens with the format found here.
        RememberedExchangeFormat[0] = FormatTransmit;
        RememberedExchangeFormat[1] = FormatMeetFile;
        RememberedReportKind = 0;
        LastImportedMeet.clear();
        ExportFolder = ImportFolder = DataFolder = "";
    }
    NoHost m_host;
};

TEST_F(ImpExpModelTest, FirstOpenings)
{
    const int ev = AddTestEvent(KindMoguls);
    MeetEvents[size_t(ev)].EventIdF = "A1234";
    CImpExpModel exportModel(0, "cup.qvm", &m_host);
    exportModel.Init();
    EXPECT_EQ(exportModel.Format, FormatTransmit);
    EXPECT_EQ(exportModel.MeetName, "SFA1234");
    EXPECT_EQ(exportModel.Extension, ".zip");
    EXPECT_EQ(exportModel.Caption(), "Export");
    EXPECT_EQ(ExportingForFederation, 0) << "showing the transmit format changes no ranking";
    EXPECT_FALSE(exportModel.Folder.empty()) << "the working folder when none is set";

    CImpExpModel importModel(1, "cup.qvm", &m_host);
    importModel.Init();
    EXPECT_EQ(importModel.Format, FormatMeetFile);
    EXPECT_EQ(importModel.MeetName, "cup") << "the open meet's title without its extension";
    EXPECT_TRUE(importModel.Names && importModel.Scores && importModel.EventOptions);
    EXPECT_TRUE(importModel.ShowsCategories());
    // Set after Init, so the name shown is still "cup". SelectFormat works the name out afresh and
    // now takes the last imported meet.
    LastImportedMeet = "winter";
    importModel.SelectFormat(FormatSpreadsheet);
    EXPECT_EQ(importModel.MeetName, "winter");
    EXPECT_EQ(importModel.Extension, ".csv");
    EXPECT_FALSE(importModel.ShowsCategories());
}

TEST_F(ImpExpModelTest, NormalizeFolderAndName)
{
    CImpExpModel m(0, "cup.qvm", &m_host);
    m.Folder = "/results/";
    m.MeetName = "sfa1234.final";
    // Cuts the name at its dot and drops the folder's trailing slash, so that joining the two with
    // "/" gives one slash and no old extension.
    m.NormalizeFolderAndName();
    EXPECT_EQ(m.Folder, "/results");
    EXPECT_EQ(m.MeetName, "sfa1234");
    EXPECT_EQ(m.ExchangePath(), "/results/sfa1234");
    // With no folder the path is the bare name; a slash put in front would point at the root.
    m.Folder.clear();
    EXPECT_EQ(m.ExchangePath(), "sfa1234");
}

TEST_F(ImpExpModelTest, NationalIdFromTheFileName)
{
    AddTestEvent(KindMoguls);
    const int second = AddTestEvent(KindAerials);
    MeetEvents[size_t(second)].EventIdF = "V1234";
    MeetEvents[size_t(second)].Title = "Aerials Final";
    // Events are list positions counted from 1 and sexes are 1 for women and 2 for men, with 0 for
    // nothing chosen. V1234 is the women's ID of the event at index 1, hence the expected 2 and 1.
    struct Case {
        const char* name;
        int event, sex;
        std::vector<Answer> answers;
        int expectedEvent, expectedSex;
        const char* why;
    };
    const Case cases[] = {
        {"V1234 Finals", 0, 0, {}, 2, 1, "both lists unused: set without a question"},
        {"V1234 Finals", 2, 0, {Answer::Yes}, 2, 1, "an event chosen, the sex not: question 15"},
        {"V1234 Finals", 2, 0, {Answer::No}, 2, 0, "No keeps the lists"},
        {"V1234 Finals", 2, 1, {}, 2, 1, "already shown: nothing"},
        {"V1234", 0, 0, {}, 0, 0, "exactly five characters is not an ID"},
        {"X1234 Finals", 0, 0, {}, 0, 0, "not a V"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Drops what the previous row left in the script, so a leftover answer can't serve this
        // one.
        m_prompter.Clear();
        for (Answer a : c.answers)
            m_prompter.Expect(0, a);
        CImpExpModel m(1, "cup.qvm", &m_host);
        m.MeetName = c.name;
        m.DefaultEvent = c.event;
        m.DefaultSex = c.sex;
        m.ApplyNationalIdFromName();
        EXPECT_EQ(m.DefaultEvent, c.expectedEvent);
        EXPECT_EQ(m.DefaultSex, c.expectedSex);
        // Fails if a question the row expects was not asked, which the two fields alone would not
        // show when the answer is No.
        EXPECT_TRUE(m_prompter.ScriptDone());
    }

    // Not found, both lists chosen, no men's ID in event 1: question 16.
    m_prompter.Clear();
    m_prompter.Expect(0, Answer::Yes);
    CImpExpModel m(1, "cup.qvm", &m_host);
    m.MeetName = "V9999 Open";
    m.DefaultEvent = 1;
    m.DefaultSex = 2;
    m.ApplyNationalIdFromName();
    EXPECT_THAT(m_prompter.Texts(), ElementsAre("Use filename to change EventID?"));
    // Position 1 is index 0 and sex 2 selects the men's ID. The first five characters of the name
    // are stored, without " Open".
    EXPECT_EQ(MeetEvents[0].EventIdM, "V9999");
}

TEST_F(ImpExpModelTest, QuestionFifteenNamesTheEventAndSex)
{
    const int ev = AddTestEvent(KindAerials);
    MeetEvents[size_t(ev)].EventIdF = "V1234";
    MeetEvents[size_t(ev)].Title = "Aerials Final";
    m_prompter.Expect(0, Answer::No);
    CImpExpModel m(1, "cup.qvm", &m_host);
    m.MeetName = "V1234 Finals";
    // Setting the event alone, with the sex still open, makes the model ask instead of setting
    // both lists by itself.
    m.DefaultEvent = 1;
    m.ApplyNationalIdFromName();
    EXPECT_THAT(m_prompter.Texts(),
                ElementsAre("Use filename to change Event and Gender to 'Aerials Final' and 'Female'?"));
}

} // namespace

namespace {

// A report made by the print dialog, and a document without windows.
struct ReportOnlyHost : NoHost {
    bool PrepareReport() override
    {
        ClearReportLines();
        AddReportLine("Spring Open");
        ReportBodyEnd = ReportLineCount;
        return true;
    }
};

struct QuietDocumentHost final : IDocumentHost {
    std::string AskSavePath(const std::string& proposed) override { return proposed; }
    bool RunAutoSaveDialog(AutoSaveValues&) override { return false; }
};

TEST_F(ImpExpModelTest, ReportAndDelegatesReportWriteTheirFilesAndSaySo)
{
    namespace fs = std::filesystem;
    // The process ID keeps two test runs at the same time out of each other's folder.
    const fs::path folder = fs::temp_directory_path() / ("qv-impexp-report-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    // HomeFolder is a global. It is pointed at the scratch folder before the template path is
    // asked for, and put back at the end.
    const std::string home = HomeFolder;
    HomeFolder = folder.string() + "/";
    WriteFileAtomically(TdReportTemplatePath(), "{\\rtf1 <Meet-Name>}");
    QuietDocumentHost docHost;
    CDocumentController doc(docHost);
    MeetTitle = "Spring Open";
    MeetEvents[size_t(AddTestEvent(KindMoguls))].EventIdF = "A1234";
    ReportOnlyHost host;
    struct Case {
        int format;
        int kind;
        const char* file;
        int language;
        // The French texts are single-byte, with \xE9 for an accented e. The literal is split
        // before "crit" because c is a hex digit and would be read as part of the escape.
        const char* message;
    };
    // The file's name between its two quotes in every kind and both
    // languages: the reports' messages left the closing one out.
    const Case cases[] = {
        {FormatReport, 0, "SF.TXT", 0, "File '%s.TXT' written."},
        {FormatReport, 1, "SF.HTM", 0, "File '%s.HTM' written."},
        {FormatReport, 2, "SF.CSV", 0, "File '%s.CSV' written."},
        {FormatTdReport, 0, "SF.RTF", 0, "File '%s.RTF' written."},
        {FormatReport, 1, "SF.HTM", 1, "Le fichier '%s.HTM' a \xE9t\xE9 \xE9" "crit."},
        {FormatReport, 2, "SF.CSV", 1, "Le fichier '%s.CSV' a \xE9t\xE9 \xE9" "crit."},
        {FormatTdReport, 0, "SF.RTF", 1, "Le fichier '%s.RTF' a \xE9t\xE9 \xE9" "crit."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + (c.language ? " fr" : " en"));
        UiLanguage = c.language;
        CImpExpModel model(0, "cup.qvm", &host);
        model.Init();
        // SelectReportKind also switches the format: the first case opens with FormatTransmit and
        // still has to end with FormatReport remembered.
        if (c.format == FormatReport)
            model.SelectReportKind(c.kind);
        else
            model.SelectFormat(c.format);
        // Folder and name come after the format is chosen, since choosing a format can replace the
        // name.
        model.Folder = folder.string();
        model.MeetName = "SF";
        model.Results = true;
        m_prompter.Clear();
        m_prompter.AnswerOthers(Answer::Ok);
        model.Start(doc);
        std::string expected = c.message;
        // Puts the full path without extension in place of %s, so the text becomes File
        // '<folder>/SF.TXT' written.
        expected.replace(expected.find("%s"), 2, (folder / "SF").string());
        EXPECT_EQ(model.LastMessage(), expected);
        EXPECT_TRUE(fs::exists(folder / c.file));
        EXPECT_EQ(RememberedExchangeFormat[0], c.format);
        UiLanguage = 0;
    }
    std::string rtf;
    ReadFileBytes((folder / "SF.RTF").string(), rtf);
    // The template's <Meet-Name> has been replaced by MeetTitle and the rest of the RTF is
    // unchanged.
    EXPECT_EQ(rtf, "{\\rtf1 Spring Open}");
    HomeFolder = home;
    fs::remove_all(folder);
}

} // namespace
