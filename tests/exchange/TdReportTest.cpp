// The delegate's report: every tag of the template by its value, the RTF
// kept whole around values that would break it, and the program's own
// template filled and read back by a real RTF reader.

#include "support/ZipTestSupport.h"
#include "support/CommandOutput.h"

#include "exchange/TdReport.h"
#include "meet/Quorvia.h"
#include "platform/AtomicFile.h"
#include "platform/ProgramSettings.h"
#include "support/MeetFixture.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// A meet with a Moguls event M1 and a Duals event D1 on consecutive days. Official slot 9 is read
// back by the Off-TD tag and slot 7 by Off-HJ. The same person sits in slot 9 of both events, so
// the tests can see one name gathered with two codes.
class TdReportTest : public MeetFixture {
protected:
    TdReportTest()
    {
        MeetTitle = "Spring Open";
        MeetLocation = "Val d'Is\xE8re";
        MeetType = 0;
        m_moguls = AddTestEvent(KindMoguls);
        m_duals = AddTestEvent(KindDuals);
        MeetEvent& m = MeetEvents[size_t(m_moguls)];
        m.UserCodeCopy = "M1";
        m.EventIdF = "A1234";
        m.EventIdM = "A1200";
        m.Officials[9] = "QUILLON,Bram";
        m.Officials[7] = "HALVERSEN,Ida";
        m.SiteValues[1] = "235";
        // Months count from 1 and the year is kept as two digits: 14, 1, 27 is printed as "Jan 14,
        // 2027".
        m.DateDay = 14;
        m.DateMonth = 1;
        m.DateYear = 27;
        MeetEvent& d = MeetEvents[size_t(m_duals)];
        d.UserCodeCopy = "D1";
        d.Officials[9] = "QUILLON,Bram";
        d.DateDay = 15;
        d.DateMonth = 1;
        d.DateYear = 27;
    }
    int m_moguls = 0;
    int m_duals = 0;
};

TEST_F(TdReportTest, EveryTagByItsValue)
{
    // A second Moguls event with its own official and length shows the grouping. Equal names share
    // one entry, "QUILLON,Bram[M1 D1]", while different values are parted by a semicolon, as in
    // "235[M1]; 240[M2]".
    const int second = AddTestEvent(KindMoguls);
    MeetEvents[size_t(second)].UserCodeCopy = "M2";
    MeetEvents[size_t(second)].SiteValues[1] = "240";
    MeetEvents[size_t(second)].Officials[9] = "LEE,Ann";
    struct Case {
        const char* tag;
        const char* value;
    };
    // A tag that is not understood comes back as <tag?>, so it stays visible in the report, while
    // a known tag without data gives an empty text: Off-CS against Off-XX. With three events,
    // Ev-E4 is a valid but unused number and gives nothing; Ev-E0 and Ev-E12 are refused. Tags
    // ignore case, and an ID without a sex letter is the women's.
    const Case cases[] = {
        {"Meet-Name", "Spring Open"},
        {"meet-name", "Spring Open"},
        {"MEET-LOCATION", "Val d'Is\xE8re"},
        {"Meet-Foo", "<Meet-Foo?>"},
        {"NoDash", "<NoDash?>"},
        {"", "<?>"},
        {"Club-Name", "<Club-Name?>"},
        {"Off-TD", "QUILLON,Bram[M1 D1]; LEE,Ann[M2]"},
        {"Off-HJ", "HALVERSEN,Ida[M1]"},
        {"Off-CS", ""},
        {"Off-XX", "<Off-XX?>"},
        {"Ev-E1-Name", "Moguls[M1]"},
        {"Ev-E4-Name", ""},
        {"Ev-E1-ID", "A1234"},
        {"Ev-E1-ID-M", "A1200"},
        {"Ev-E1-ID-f", "A1234"},
        {"Ev-E1-Date", "Jan 14, 2027"},
        {"Ev-E2-Date", "Jan 15, 2027"},
        {"Ev-E1-Comp-M", "0"},
        {"Ev-E1-Cost", "<Ev-E1-Cost?>"},
        {"Ev-E0-Name", "<Ev-E0-Name?>"},
        {"Ev-E12-Name", "<Ev-E12-Name?>"},
        {"Ev-E1", "<Ev-E1?>"},
        {"Meet-Start", "Jan 15, 2027"},
        {"Stat-M-Len", "235[M1]; 240[M2]"},
        {"Stat-m-len", "235[M1]; 240[M2]"},
        {"Stat-D-Len", ""},
        {"Stat-Q-Len", "<Stat-Q-Len?>"},
        {"Stat-M", "<Stat-M?>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        EXPECT_EQ(TdReportTag(c.tag), c.value);
    }
    EXPECT_EQ(CurrentEvent, 0) << "counting for an event gives the current event back";
}

TEST_F(TdReportTest, AerialsSitesByPart)
{
    const int aerials = AddTestEvent(KindAerials);
    MeetEvent& a = MeetEvents[size_t(aerials)];
    a.UserCodeCopy = "A1";
    // Slot 0 is left out, as the six fields are read from slots 1 to 6.
    for (int i = 1; i <= 6; ++i)
        a.SiteValues[size_t(i)] = "v" + std::to_string(i);
    // The order matters: field i must come from slot i + 1, so InrunLen gives "v1[A1]" and
    // TablePit "v6[A1]". TdStatTag takes the tag without its leading "Stat-".
    const char* const fields[] = {"InrunLen", "InrunPit", "LandgLen", "LandgPit", "TableLen", "TablePit"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(TdStatTag(std::string("A-") + fields[i]), "v" + std::to_string(i + 1) + "[A1]") << fields[i];
}

TEST_F(TdReportTest, ValuesCannotBreakTheDocument)
{
    // Backslash and braces are RTF syntax and get a backslash in front; a byte above ASCII becomes
    // \' and two hex digits, so 0xE8 is written as \'e8.
    EXPECT_EQ(RtfEscape("Plain 12"), "Plain 12");
    EXPECT_EQ(RtfEscape("a\\b{c}"), "a\\\\b\\{c\\}");
    EXPECT_EQ(RtfEscape("Is\xE8re"), "Is\\'e8re");
    MeetTitle = "Cup {2027} \\ Is\xE8re";
    // Only the inserted value is escaped; the braces and the \b of the template itself pass
    // through. The lone '>' acts as the end of an empty tag and so gives <?>.
    EXPECT_EQ(FillTdReport("{\\b <Meet-Name>} > <Meet-Name"), "{\\b Cup \\{2027\\} \\\\ Is\\'e8re} <?> <Meet-Name")
        << "a lone '>' and a tag left open at the end are kept for the user to see";
    EXPECT_EQ(FillTdReport("<Me<et-Foo>"), "<Meet-Foo?>") << "a '<' inside a tag is dropped";
}

// Points HomeFolder at a temporary folder of its own, so that a test starts without a report
// template and can write one. The old value is put back before the folder is removed.
class TdReportFileTest : public TdReportTest {
protected:
    TdReportFileTest()
    {
        m_folder.SetUp();
        m_home = HomeFolder;
        HomeFolder = m_folder.PathOf("") ;
    }
    ~TdReportFileTest() override
    {
        HomeFolder = m_home;
        m_folder.TearDown();
    }
    // TempFolderTest is itself a test fixture. Giving it an empty TestBody makes it a class that
    // can be a member here, and the using lines open its protected functions. GoogleTest does not
    // run SetUp and TearDown for a member, so the constructor and destructor above call them.
    struct Folder : TempFolderTest {
        void TestBody() override {}
        using TempFolderTest::PathOf;
        using TempFolderTest::SetUp;
        using TempFolderTest::TearDown;
    } m_folder;
    std::string m_home;
};

TEST_F(TdReportFileTest, AReportAlreadyThereIsReplacedOnlyOnOk)
{
    const std::string out = m_folder.PathOf("Meet.RTF");
    m_prompter.Expect(0, Answer::Ok);
    EXPECT_FALSE(MakeTdReport(out)) << "no template";
    EXPECT_EQ(m_prompter.Texts().back(), "Cannot open paramater file" + TdReportTemplatePath());

    WriteFileAtomically(TdReportTemplatePath(), "{\\rtf1 <Meet-Name>}");
    WriteFileAtomically(out, "the delegate's own words");
    // The report file now exists, so MakeTdReport asks question 274 first. After Cancel it returns
    // false and the file must hold the same bytes as before.
    m_prompter.Expect(274, Answer::Cancel);
    EXPECT_FALSE(MakeTdReport(out));
    std::string bytes;
    ReadFileBytes(out, bytes);
    EXPECT_EQ(bytes, "the delegate's own words");

    m_prompter.Expect(274, Answer::Ok);
    EXPECT_TRUE(MakeTdReport(out));
    ReadFileBytes(out, bytes);
    EXPECT_EQ(bytes, "{\\rtf1 Spring Open}");
    EXPECT_TRUE(m_prompter.ScriptDone());
}

// The program's own template, filled and converted to text by a real RTF
// reader: every field has its value and no tag is left.
TEST_F(TdReportFileTest, TheProgramsTemplateIsFilledThroughout)
{
    std::string templ;
    // MakeTdReport reads from TdReportTemplatePath, so the program's template is copied there
    // first.
    ASSERT_TRUE(ReadFileBytes(std::string(QV_TEST_DATA) + "/../../data/TD Report Template.RTF", templ));
    WriteFileAtomically(TdReportTemplatePath(), templ);
    // Braces in the title test the escaping from end to end: the reader must show them as text and
    // not take them for a group.
    MeetTitle = "Cup {2027}";
    const std::string out = m_folder.PathOf("Meet.RTF");
    ASSERT_TRUE(MakeTdReport(out));
    int status = -1;
    // The test needs the unrtf program. Its error output is joined to the text, so a failure
    // prints the reason.
    const std::string text = CommandOutput("unrtf --text '" + out + "' 2>&1", status);
    EXPECT_EQ(status, 0) << text;
    for (const char* value : {"Cup {2027}", "Val d'Is\xE8re", "QUILLON,Bram[M1 D1]", "HALVERSEN,Ida[M1]",
                              "Moguls[M1]", "Duals[D1]", "Jan 14, 2027", "Jan 15, 2027", "A1234",
                              "A1200", "235[M1]"})
        EXPECT_NE(text.find(value), std::string::npos) << value << "\n" << text;
    // "?>" is the end of a tag the report did not understand, and '<' the start of one never
    // replaced.
    EXPECT_EQ(text.find("?>"), std::string::npos) << text;
    EXPECT_EQ(text.find('<'), std::string::npos) << text;
}

} // namespace
