/*
 * Checks the export's line-by-line XML writer and the zip its documents go into. The Xml calls
 * append to one shared document text. EndExportDocument stores that text under an entry name and
 * empties it, and FinishExportZip then keeps or drops the whole zip. A zip test therefore runs
 * BeginExportZip, the Xml calls, EndExportDocument and FinishExportZip in that order. With
 * checking on, a missing or misshapen value asks the operator through the scripted prompter and
 * makes the finish fail. The settings are globals, so the fixture resets them around each test.
 */
#include "support/ZipTestSupport.h"

#include "exchange/ExportWriter.h"
#include "meet/Quorvia.h"
#include "platform/AtomicFile.h"
#include "support/ScriptedPrompter.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace {

// The result of the read is dropped, so a caller notices a failed read only by comparing the bytes
// it gets.
std::string FileBytes(const std::string& path)
{
    std::string bytes;
    ReadFileBytes(path, bytes);
    return bytes;
}

class ExportWriterTest : public TempFolderTest {
protected:
    void SetUp() override
    {
        // The base goes first here and last in TearDown, because DataFolder is a path below the
        // test's own folder and must not outlive it.
        TempFolderTest::SetUp();
        DuplicatePlainFiles = false;
        RedirectedExportPath.clear();
        DataFolder = PathOf("data");
        std::filesystem::create_directories(DataFolder);
    }
    void TearDown() override
    {
        DuplicatePlainFiles = false;
        DataFolder.clear();
        TempFolderTest::TearDown();
    }

    // A results document as the FIS export writes it, shortened.
    static void WriteResultsDocument(const std::string& tdName)
    {
        // Only tdName can fail a check: the codex is fixed at 1234 and fits its mask 9999. Passing
        // an empty name gives exactly one failed value.
        XmlDeclaration("xml version=\"1.0\" encoding=\"UTF-8\"");
        XmlOpenElement("Fisresults");
        XmlOpenElement("Raceheader Sector=\"FS\"");
        XmlElement("Codex", "1234", "", "9999");
        XmlCloseElement("Raceheader");
        XmlOpenElement("Jury Function=\"Delegate\"");
        // The section text goes in front of the check context in a message: "TD in " and "Female
        // Aerials" give "TD in Female Aerials". It stays set after the document is closed, so
        // later values are reported under it too.
        XmlSetCheckSection("TD in ");
        // The third argument is the name a message uses for the value, here Tdlastname instead of
        // the tag Lastname. When it is empty, as for Codex, the message uses the tag.
        XmlElement("Lastname", tdName, "Tdlastname", "");
        XmlCloseElement("Jury");
        XmlCloseElement("Fisresults");
    }
};

} // namespace

TEST_F(ExportWriterTest, DocumentLinesIndentFoldAndEscape)
{
    XmlDeclaration("xml version=\"1.0\" encoding=\"UTF-8\"");
    XmlOpenElement("Fisresults");
    XmlOpenElement("Raceheader Sector=\"FS\"");
    // The input is Windows-1252. Accented e folds to plain e, the angle brackets become round
    // ones, and only the ampersand is escaped.
    XmlElementText("Place", "H\xE9l\xE8ne & <Sons>");
    XmlElementInt("Year", -2027);
    XmlElementChar("Gender", 'L');
    XmlComment("note");
    XmlCloseElement("Raceheader");
    XmlCloseElement("Fisresults");
    XmlCloseElement("Extra");       // more closes than opens: no indent left to take
    EXPECT_EQ(ExportDocumentText(),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
              "<Fisresults>\r\n"
              " <Raceheader Sector=\"FS\">\r\n"
              "  <Place>Helene &amp; (Sons)</Place>\r\n"
              "  <Year>-2027</Year>\r\n"
              "  <Gender>L</Gender>\r\n"
              "  <!-- note -->\r\n"
              " </Raceheader>\r\n"
              "</Fisresults>\r\n"
              "</Extra>\r\n");

    // An empty declaration writes no line of its own but still starts the document afresh, so the
    // text built above is gone.
    XmlDeclaration("");
    EXPECT_EQ(ExportDocumentText(), "");
    AppendExportLine("plain");
    EXPECT_EQ(ExportDocumentText(), "plain\r\n");
    // Folding replaces character by character. In the longer value below, ESC, 0x01, tab, CR, LF
    // and DEL each become one blank and 0xE9 becomes e, so two blanks stand where ESC and 0x01
    // were.
    EXPECT_EQ(XmlFoldValue("a<b&c"), "a(b&amp;c");     // folding takes '<' first
    // No control character reaches a document (XML cannot carry 0x01 or ESC;
    // a line break or tab would split the one-line value).
    EXPECT_EQ(XmlFoldValue("Zo\x1B\x01\xE9\tA\r\nB\x7F"), "Zo  e A  B ");
}

TEST_F(ExportWriterTest, CodePatterns)
{
    struct Case {
        const char* value;
        const char* mask;
        bool fits;
    };
    // In a mask, 9 is a digit, A a letter of either case, ? takes any character and a closing 0 is
    // a digit that may be left out: 9990 fits 123 and 1234 but not 12 or 12a. Otherwise the
    // lengths have to agree, so an empty mask fits only an empty value. The literal with 0xC9 is
    // split because the hex escape would otherwise swallow the digits after it.
    const Case kCases[] = {
        {"1234", "9999", true},   {"123", "9999", false},  {"12345", "9999", false},
        {"A1234", "A9999", true}, {"a1234", "A9999", true}, {"11234", "A9999", false},
        {"\xC9" "1234", "A9999", false},                      // only A-Z and a-z are letters
        {"123", "9990", true},    {"1234", "9990", true},   {"12", "9990", false},
        {"12a", "9990", false},   {"x-y", "A?A", true},     {"", "", true},
        {"1", "", false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.value) + " / " + c.mask);
        EXPECT_EQ(MatchCodePattern(c.value, c.mask), c.fits);
    }
}

TEST_F(ExportWriterTest, FailedChecksAskAndStillWriteTheLine)
{
    std::string zip = PathOf("SFA1234.zip");
    BeginExportZip(zip);
    XmlSetChecking(true);
    XmlSetCheckContext("Female Aerials");

    // Message 201 reports an empty value and 202 one that does not fit its mask. The document
    // below raises the first, the extra Codex after it the second.
    CScriptedPrompter ui{{201, Answer::Ok}, {202, Answer::Ok}};
    CScopedPrompter use(ui);
    WriteResultsDocument("");
    XmlElement("Codex", "12a4", "", "9999");

    ASSERT_EQ(ui.Prompts().size(), 2u);
    EXPECT_EQ(ui.Prompts()[0].text, "Empty string in Tdlastname (TD in Female Aerials)");
    EXPECT_EQ(ui.Prompts()[0].buttons, Buttons::OkCancel);
    EXPECT_EQ(ui.Prompts()[0].icon, PromptIcon::Warning);
    EXPECT_EQ(ui.Prompts()[1].text,
              "Incorrect format for '12a4', which should be format '9999' in Codex (TD in Female Aerials)");
    // OK accepts the message but not the value: the line is written as it stands and the export
    // still counts as failed, which is why the finish below returns false although it is told to
    // keep the zip.
    EXPECT_THAT(ExportDocumentText(), HasSubstr("  <Lastname></Lastname>\r\n"));
    EXPECT_THAT(ExportDocumentText(), HasSubstr("<Codex>12a4</Codex>\r\n"));
    EXPECT_TRUE(ExportFailed());
    EXPECT_FALSE(ExportChecksCancelled());

    EndExportDocument("SFA1234F.xml");
    EXPECT_TRUE(FinishExportZip(zip, true) == false);     // failed checks: the zip is dropped
    EXPECT_FALSE(std::filesystem::exists(zip));
}

TEST_F(ExportWriterTest, CancelStopsTheValuesButKeepsTheTagsAndThePlainCopies)
{
    DuplicatePlainFiles = true;
    std::string zip = PathOf("SFA1234.zip");
    BeginExportZip(zip);
    XmlSetChecking(true);
    // One answer only is scripted. The second empty value must not ask again, since Cancel ends
    // the checking and the writing of values for the rest of the document.
    CScriptedPrompter ui{{201, Answer::Cancel}};
    CScopedPrompter use(ui);

    XmlDeclaration("xml version=\"1.0\"");
    XmlOpenElement("Fisresults");
    XmlElementText("Firstname", "");
    XmlElementText("Lastname", "");        // no second message, no line
    XmlElementText("Nation", "CAN");
    XmlCloseElement("Fisresults");
    const std::string kWritten =
        "<?xml version=\"1.0\"?>\r\n<Fisresults>\r\n <Firstname></Firstname>\r\n</Fisresults>\r\n";
    EXPECT_EQ(ExportDocumentText(), kWritten);   // the element that was cancelled is still written
    EXPECT_TRUE(ExportChecksCancelled());
    EndExportDocument("SFA1234F.xml");
    EXPECT_FALSE(FinishExportZip(zip, true));

    EXPECT_THAT(ui.Shown(), ElementsAre(201));
    EXPECT_FALSE(std::filesystem::exists(zip));
    // EndExportDocument writes the plain copy beside the zip, before the finish decides about the
    // zip. Dropping the zip therefore leaves the copy, with the opening and closing tags still
    // balanced.
    EXPECT_EQ(FileBytes(PathOf("SFA1234F.xml")), kWritten);
}

TEST_F(ExportWriterTest, ExportZipHoldsTheDocumentsInUtf8AndTheMeetFileAsItIs)
{
    const std::string meet = PathOf("cup.qvm");
    const std::string meetBytes = "[param]\r\nTitle=M\xF6nchsberg\r\n";   // stays Windows-1252
    ASSERT_TRUE(WriteFileAtomically(meet, meetBytes));

    std::string zip = PathOf("SFA1234.zip");
    BeginExportZip(zip);
    EXPECT_EQ(zip, PathOf("SFA1234.zip"));
    // Documents are built in Windows-1252 and stand in the zip as UTF-8: 0xF6 becomes C3 B6 and
    // 0x80 becomes E2 82 AC. The meet file is added byte for byte and keeps its single 0xF6.
    WriteResultsDocument("M\xF6nch \x80");      // o-umlaut is not folded; the euro sign
    EndExportDocument("SFA1234F.xml");
    EXPECT_EQ(ExportDocumentText(), "");
    WriteResultsDocument("Smith");
    EndExportDocument("SFA1234M.xml");
    AddFileToExportZip(meet);
    EXPECT_TRUE(FinishExportZip(zip, true));

    EXPECT_TRUE(UnzipTestPasses(zip));
    auto entries = ReadZipEntries(zip);
    // The count comes before the lookups by name, because operator[] would add an empty entry for
    // a name that is missing.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_THAT(entries["SFA1234F.xml"].bytes,
                HasSubstr("<Lastname>M\xC3\xB6nch \xE2\x82\xAC</Lastname>\r\n"));
    EXPECT_THAT(entries["SFA1234M.xml"].bytes, StartsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"));
    // The line break and exactly two blanks show that the second document starts again at indent
    // zero, with nothing carried over from the first.
    EXPECT_THAT(entries["SFA1234M.xml"].bytes, HasSubstr("\n  <Codex>1234</Codex>\r\n"));
    int meetEntries = 0;
    for (const auto& [name, entry] : entries) {
        // The entry's name has a changing part between the stem and the extension, so only the two
        // ends are compared.
        if (name.rfind("cup ", 0) == 0 && name.size() > 4 && name.substr(name.size() - 4) == ".qvm") {
            ++meetEntries;
            EXPECT_EQ(entry.bytes, meetBytes);
        }
    }
    EXPECT_EQ(meetEntries, 1);
    EXPECT_FALSE(std::filesystem::exists(PathOf("SFA1234F.xml")));   // no plain copies asked for
}

// The export used to delete the file at the zip path when it was dropped,
// also a file that was there before the export.
TEST_F(ExportWriterTest, DroppedExportLeavesAnEarlierFileAtThePath)
{
    std::string zip = PathOf("SFA1234.zip");
    ASSERT_TRUE(WriteFileAtomically(zip, "last week's results"));
    BeginExportZip(zip);
    WriteResultsDocument("Smith");
    EndExportDocument("SFA1234F.xml");
    EXPECT_FALSE(FinishExportZip(zip, false));
    EXPECT_EQ(FileBytes(zip), "last week's results");

    // With nothing at the path before, a dropped export has to leave nothing there either, even
    // when it never got a document.
    std::string fresh = PathOf("SFA9999.zip");
    BeginExportZip(fresh);
    EXPECT_FALSE(FinishExportZip(fresh, false));
    EXPECT_FALSE(std::filesystem::exists(fresh));
}

TEST_F(ExportWriterTest, ProtectedFoldersMoveTheZipIntoTheDataFolder)
{
    struct Case {
        std::string path;
        bool moved;
    };
    const Case kCases[] = {
        {"SFA1234.zip", true},                              // no folder at all
        {"/SFA1234.zip", true},                             // the root
        {"/opt/Program Files/Results/SFA1234.zip", true},
        {"/mnt/c/Windows/SFA1234.zip", true},
        {"/opt/program files/SFA1234.zip", false},          // case counts
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.path);
        // A moved case leaves its path here, which would fail the check for an empty value in a
        // case that is not moved.
        RedirectedExportPath.clear();
        CScriptedPrompter ui;
        if (c.moved)
            ui.Expect(0, Answer::Ok);
        CScopedPrompter use(ui);
        std::string zip = c.path;
        BeginExportZip(zip);
        // Finishing with false keeps the test from writing a zip anywhere; only the choice of the
        // path is of interest.
        FinishExportZip(zip, false);
        if (!c.moved) {
            EXPECT_EQ(zip, c.path);
            EXPECT_EQ(RedirectedExportPath, "");
            continue;
        }
        // BeginExportZip changes the caller's string, so the caller learns the real place from it.
        // The global holds the same path without the extension.
        EXPECT_EQ(zip, DataFolder + "/SFA1234.zip");
        EXPECT_EQ(RedirectedExportPath, DataFolder + "/SFA1234");
        ASSERT_EQ(ui.Prompts().size(), 1u);
        EXPECT_EQ(ui.Prompts()[0].icon, PromptIcon::Information);
        // The message shows the old folder with a closing slash. A bare file name gives an empty
        // folder and stays empty, the root already ends in a slash, and /opt/Program Files/Results
        // gains one.
        std::string old = std::filesystem::path(c.path).parent_path().string();
        if (!old.empty() && old.back() != '/')
            old += '/';
        EXPECT_EQ(ui.Prompts()[0].text,
                  "'" + old + "' is a protected folder. Changed to '" + DataFolder + "/'");
    }
}

TEST_F(ExportWriterTest, ProtectedFolderMessageInFrench)
{
    ReportLanguage = 1;
    CScriptedPrompter ui{{0, Answer::Ok}};
    CScopedPrompter use(ui);
    std::string zip = "SFA1234.zip";
    BeginExportZip(zip);
    FinishExportZip(zip, false);
    // Set back before the first assertion, because a failing ASSERT leaves the test at once and
    // French would stay on for the tests after it.
    ReportLanguage = 0;
    ASSERT_EQ(ui.Prompts().size(), 1u);
    EXPECT_EQ(ui.Prompts()[0].text,
              "'' est un dossier prot\xE9g\xE9. Chang\xE9 \xE0 '" + DataFolder + "/'");
}

TEST_F(ExportWriterTest, ZipThatCannotBeWrittenIsReported)
{
    // The folder "missing" is never created, so the zip cannot be written there. The text after
    // "End: " is left open by the comparison.
    std::string zip = PathOf("missing/SFA1234.zip");
    CScriptedPrompter ui{{0, Answer::Ok}};
    CScopedPrompter use(ui);
    BeginExportZip(zip);
    WriteResultsDocument("Smith");
    EndExportDocument("SFA1234F.xml");
    EXPECT_FALSE(FinishExportZip(zip, true));
    ASSERT_EQ(ui.Prompts().size(), 1u);
    EXPECT_THAT(ui.Prompts()[0].text,
                StartsWith("ZIP failed. Try changing export folder, if still having problems send a "
                           "screenshot of this page to " + SupportMailbox + "\r\n" + zip + "\r\nEnd: "));
}

// A plain copy is an extra: when it fails the operator gets message 302, but the export is not
// marked as failed and the zip is kept.
TEST_F(ExportWriterTest, PlainCopyThatCannotBeCreatedShows302)
{
    DuplicatePlainFiles = true;
    std::string zip = PathOf("SFA1234.zip");
    std::filesystem::create_directories(PathOf("SFA1234F.xml/inside"));   // a folder in the way
    BeginExportZip(zip);
    CScriptedPrompter ui{{302, Answer::Ok}};
    CScopedPrompter use(ui);
    WriteResultsDocument("Smith");
    EndExportDocument("SFA1234F.xml");
    EXPECT_THAT(ui.Shown(), ElementsAre(302));
    EXPECT_EQ(ui.Prompts()[0].text, "Cannot create file");
    EXPECT_TRUE(FinishExportZip(zip, true));    // the zip entry was stored before
    EXPECT_EQ(ReadZipEntries(zip).size(), 1u);
}
