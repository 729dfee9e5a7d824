// A full meet (500 entrants, every event kind) saved by the program, then
// damaged the way files are in the world: a blank line, a lone CR, a Ctrl-Z
// or a run of NUL bytes in the middle, a flipped bit in a value, a file that
// holds nothing, a bib held twice. Whatever the reader cannot take whole it
// says, once, with the line; the meet then opens without the file's path,
// so that no plain save can put less over the file than it holds.

#include "MeetFileTesting.h"

#include "../bench/FullMeet.h"
#include "document/Document.h"
#include "document/MeetFileLines.h"
#include "platform/AtomicFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <unistd.h>

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// What a document made of a file: its path, what it said, the meet.
struct Opened {
    bool ok = false;
    std::string path;
    bool modified = false;
    std::vector<Prompt> prompts;
    bool saveAskedForAName = false;
    std::string fileAfterSave;
};

class DamagedFullMeetTest : public MeetFileFixture {
protected:
    DamagedFullMeetTest()
    {
        m_folder = fs::temp_directory_path() / ("qv-damaged-" + std::to_string(getpid()) + "-" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
    }
    ~DamagedFullMeetTest() override
    {
        ClearMeet();
        fs::remove_all(m_folder);
    }

    // The full meet as the program saves it, and the meet reading it gives.
    static const std::string& FullMeetFile()
    {
        static const std::string text = [] {
            fullmeet::CQuietPrompter quiet;
            CScopedPrompter use(quiet);
            fullmeet::BuildFullMeet();
            std::string saved = Write();
            ClearMeet();
            SetFileTestMeetValues();
            return saved;
        }();
        return text;
    }

    // The offset of the start of the line at about the given share of the
    // file, and that line's number (from 1).
    static std::pair<std::size_t, int> LineStartAt(const std::string& text, double share)
    {
        std::size_t at = text.find('\n', std::size_t(double(text.size()) * share)) + 1;
        return {at, int(std::count(text.begin(), text.begin() + std::ptrdiff_t(at), '\n')) + 1};
    }

    // Opens the file as the operator does, presses Save (the host answers a
    // name with Cancel), and closes the meet.
    Opened OpenAndSave(const std::string& bytes)
    {
        const std::string path = (m_folder / "cup.qvm").string();
        EXPECT_TRUE(WriteFileAtomically(path, bytes));
        CScriptedPrompter prompter;
        prompter.AnswerOthers(Answer::Ok);
        CScopedPrompter use(prompter);
        CNoSaveHost host;
        Opened o;
        {
            CDocumentController doc(host);
            o.ok = doc.OnOpenDocument(path);
            o.path = doc.Path();
            o.modified = doc.IsModified();
            o.prompts = prompter.Prompts();
            m_entrants = EntrantCount;
            m_bibs.clear();
            for (int i = 0; i < EntrantCount; ++i)
                m_bibs.push_back(EntrantTable[size_t(i)]->Bib);
            m_judges.clear();
            m_paces.clear();
            m_runoffs.clear();
            for (int e = 0; e < EventCount; ++e) {
                m_judges.push_back(MeetEvents[size_t(e)].Judges);
                m_paces.push_back(MeetEvents[size_t(e)].PaceMale);
                m_runoffs.push_back(MeetEvents[size_t(e)].RunoffM);
            }
            m_tally = fullmeet::TallyScoredRuns();
            if (o.ok) {
                doc.SetModifiedFlag(true);
                doc.Save();
            }
            o.saveAskedForAName = !host.asked.empty();
            doc.OnCloseDocument();
        }
        ReadFileBytes(path, o.fileAfterSave);
        return o;
    }

    fs::path m_folder;
    int m_entrants = 0;
    std::vector<int> m_bibs;
    std::vector<int> m_judges;
    std::vector<double> m_paces;
    std::vector<int> m_runoffs;
    fullmeet::RunTally m_tally;
};

// A blank line or a line of a lone CR is no end: the whole meet is read, and
// it is the file's own. A Ctrl-Z or NUL bytes with data after them: the
// reading says so with the line, and Save asks for a name, leaving the file
// as it was (it used to open 334 of 500 entrants and save them over it).
TEST_F(DamagedFullMeetTest, ABreakInTheMiddleIsPassedOverOrSaidAndNeverShrinksTheFile)
{
    const std::string& file = FullMeetFile();
    const auto [at, line] = LineStartAt(file, 0.6);
    {
        ASSERT_EQ(Read(file), MeetReadResult::Read);
    }
    const fullmeet::RunTally whole = fullmeet::TallyScoredRuns();
    ClearMeet();
    SetFileTestMeetValues();

    const struct {
        const char* why;
        std::string inserted;
        bool said;
        const char* what;
    } cases[] = {
        {"a blank line", "\r\n", false, ""},
        {"two blank lines, LF alone", "\n\n", false, ""},
        {"a line of a lone CR", "\r", false, ""},
        {"a line of CRs before its LF", "\r\r\n", false, ""},
        {"a Ctrl-Z", "\x1A", true, "(Ctrl-Z)"},
        {"a run of NUL bytes", std::string(4096, '\0'), true, "NUL bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        std::string damaged = file;
        damaged.insert(at, c.inserted);
        const Opened o = OpenAndSave(damaged);
        ASSERT_TRUE(o.ok);
        if (!c.said) {
            EXPECT_TRUE(o.prompts.empty());
            EXPECT_EQ(m_entrants, 500);
            EXPECT_TRUE(fullmeet::SameTally(m_tally, whole));
            EXPECT_NE(o.path, "") << "the whole file was read: it is the meet's own";
            continue;
        }
        ASSERT_EQ(o.prompts.size(), 1u);
        EXPECT_THAT(o.prompts[0].text, HasSubstr("line " + std::to_string(line) + ":"));
        EXPECT_THAT(o.prompts[0].text, HasSubstr(c.what));
        EXPECT_EQ(o.path, "");
        EXPECT_TRUE(o.modified);
        EXPECT_TRUE(o.saveAskedForAName);
        EXPECT_EQ(o.fileAfterSave, damaged) << "the file on disk is not shrunk";
    }
}

// Merging such a file says so too, instead of taking its first part without
// a word.
TEST_F(DamagedFullMeetTest, MergingAFileThatStopsShortSaysSo)
{
    std::string damaged = FullMeetFile();
    const auto [at, line] = LineStartAt(damaged, 0.6);
    damaged.insert(at, "\x1A");
    CFakeMergeMapper mapper;
    mapper.Map = [] { MergeEventMap.fill(-1); };
    CScopedMergeMapper useMapper(mapper);
    m_prompter.AnswerOthers(Answer::Ok);
    MergeMode = true;
    EXPECT_EQ(Read(damaged), MeetReadResult::Stopped);
    MergeMode = false;
    ASSERT_EQ(m_prompter.Prompts().size(), 1u);
    EXPECT_THAT(m_prompter.Prompts()[0].text, HasSubstr("line " + std::to_string(line) + ":"));
    EXPECT_THAT(m_prompter.Prompts()[0].text, HasSubstr("not taken"));
}

// A flipped bit in a value: reported with its line and key, kept out of the
// meet, and the meet opens without the file's path. They used to be taken
// silently and saved back: 1e308 read as 1, NaN as 0, TimeM=1e308 came back
// as a 309-digit number, a judge count of 999 or -3 was accepted, a score
// line that lost a mark put the others under the wrong judges, a line end
// turned VT joined two score lines into one.
TEST_F(DamagedFullMeetTest, ADamagedValueIsSaidAndKeptOutOfTheMeet)
{
    const std::string& file = FullMeetFile();
    ASSERT_EQ(Read(file), MeetReadResult::Read);
    const fullmeet::RunTally whole = fullmeet::TallyScoredRuns();
    ClearMeet();
    SetFileTestMeetValues();

    // Replaces the first "from" at or after the text "after".
    auto damage = [&file](const std::string& after, const std::string& from, const std::string& to) {
        std::string text = file;
        const std::size_t at = text.find(from, text.find(after));
        EXPECT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
        return text;
    };
    // The first aerials score line with five marks and no status.
    std::string scoreLine;
    for (std::size_t score = file.find("\r\nA1="); score != std::string::npos && scoreLine.empty();
         score = file.find("\r\nA1=", score + 2)) {
        const std::string candidate = file.substr(score + 2, file.find("\r\n", score + 2) - score - 2);
        if (std::count(candidate.begin(), candidate.end(), ' ') == 6 && candidate.find('[') == std::string::npos)
            scoreLine = candidate;
    }
    ASSERT_FALSE(scoreLine.empty());
    const std::size_t lastBlank = scoreLine.rfind(' ');
    const std::size_t markBlank = scoreLine.rfind(' ', lastBlank - 1);

    const struct {
        const char* why;
        std::string text;
        const char* key;
    } cases[] = {
        {"Judge=999", damage("[EventA]", "Judge=5", "Judge=999"), "judge=999"},
        {"Judge=-3", damage("[EventA]", "Judge=5", "Judge=-3"), "judge=-3"},
        {"Runoff=2147483647", damage("[EventD]", "Runoff=8", "Runoff=2147483647"), "runoff=2147483647"},
        {"TimeM=1e308", damage("[EventM]", "TimeM=22.810000", "TimeM=1e308"), "timem=1e308"},
        {"a mark of 1e308", damage(scoreLine, scoreLine, scoreLine.substr(0, lastBlank) + " 1e308"), "a1=1e308"},
        {"a mark of NaN", damage(scoreLine, scoreLine, scoreLine.substr(0, lastBlank) + " NaN"), "a1=NaN"},
        {"two marks run together: one lost",
         damage(scoreLine, scoreLine, scoreLine.substr(0, markBlank) + "(" + scoreLine.substr(markBlank + 1)),
         "a1="},
        {"a line end turned VT", damage(scoreLine, scoreLine + "\r\n", scoreLine + "\v"), "a1="},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const Opened o = OpenAndSave(c.text);
        ASSERT_TRUE(o.ok);
        ASSERT_EQ(o.prompts.size(), 1u) << "one message for the reading";
        EXPECT_THAT(o.prompts[0].text, HasSubstr("cup.qvm is damaged"));
        EXPECT_THAT(o.prompts[0].text, HasSubstr(c.key));
        EXPECT_THAT(o.prompts[0].text, HasSubstr("line "));
        EXPECT_EQ(o.path, "");
        EXPECT_TRUE(o.saveAskedForAName);
        EXPECT_EQ(o.fileAfterSave, c.text);
        EXPECT_EQ(m_entrants, 500);
        for (int judges : m_judges)
            EXPECT_TRUE(judges >= 0 && judges <= 8) << judges;
        for (double pace : m_paces)
            EXPECT_LE(pace, 1000.0);
        for (int runoff : m_runoffs)
            EXPECT_LE(runoff, 16);
        // Every run but the damaged line's (and the one a VT joined onto it)
        // is there.
        EXPECT_GE(m_tally.count, whole.count - 2);
    }
}

// Damage all over one file gives one message, listing the first few.
TEST_F(DamagedFullMeetTest, ManyDamagedValuesGiveOneMessage)
{
    std::string text = FullMeetFile();
    int changed = 0;
    for (std::size_t at = text.find("\r\nA1="); at != std::string::npos && changed < 40;
         at = text.find("\r\nA1=", at + 2), ++changed)
        text.insert(text.find("\r\n", at + 2), " zz");
    const Opened o = OpenAndSave(text);
    ASSERT_EQ(o.prompts.size(), 1u);
    EXPECT_THAT(o.prompts[0].text, HasSubstr("... and "));
    EXPECT_LT(std::count(o.prompts[0].text.begin(), o.prompts[0].text.end(), '\n'), 12);
    EXPECT_EQ(o.path, "");
}

// An empty file, a lone line end or a megabyte of NUL bytes is no meet: it
// is said (string 319), and Save does not put an empty meet over it.
TEST_F(DamagedFullMeetTest, AFileWithoutDataIsNoMeetAndIsNotOverwritten)
{
    const struct {
        const char* why;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"a lone LF", "\n"},
        {"a lone CR LF", "\r\n"},
        {"1 MB of NUL bytes", std::string(1 << 20, '\0')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const Opened o = OpenAndSave(c.bytes);
        ASSERT_TRUE(o.ok);
        ASSERT_EQ(o.prompts.size(), 1u);
        EXPECT_EQ(o.prompts[0].id, 319);
        EXPECT_EQ(o.path, "");
        EXPECT_TRUE(o.saveAskedForAName);
        EXPECT_EQ(o.fileAfterSave, c.bytes);
    }
}

// One bib held twice in a full meet is one clash: the later holder gets a
// bib nobody in the file holds, with one message. The next bib used to be
// given, which the next entrant of the file held: about 200 bibs renumbered,
// with 201 "Hit OK to fix" boxes.
TEST_F(DamagedFullMeetTest, ABibHeldTwiceRenumbersOneEntrantWithOneMessage)
{
    // The first entrant takes the bib of the entrant with bib 300.
    std::string text;
    std::vector<int> bibs;
    int holder = -1;
    {
        fullmeet::CQuietPrompter quiet;
        CScopedPrompter use(quiet);
        fullmeet::BuildFullMeet();
        for (int i = 0; i < EntrantCount; ++i) {
            bibs.push_back(EntrantTable[size_t(i)]->Bib);
            if (bibs.back() == 300)
                holder = i;
        }
        ASSERT_GT(holder, 0);
        EntrantTable[0]->Bib = 300;
        text = Write();
        ClearMeet();
        SetFileTestMeetValues();
    }

    const Opened o = OpenAndSave(text);
    ASSERT_EQ(o.prompts.size(), 1u);
    EXPECT_EQ(o.prompts[0].id, 268);
    ASSERT_EQ(m_entrants, 500);
    std::vector<int> expected = bibs;
    expected[0] = 300;
    std::set<int> seen;
    int renumbered = 0;
    for (int i = 0; i < m_entrants; ++i) {
        EXPECT_TRUE(seen.insert(m_bibs[size_t(i)]).second) << "bib " << m_bibs[size_t(i)] << " twice";
        if (m_bibs[size_t(i)] != expected[size_t(i)]) {
            ++renumbered;
            EXPECT_EQ(i, holder) << "the later holder is renumbered";
            EXPECT_EQ(std::count(bibs.begin(), bibs.end(), m_bibs[size_t(i)]), 0)
                << "to a bib nobody in the file holds";
        }
    }
    EXPECT_EQ(renumbered, 1);
}

} // namespace

namespace {

// The account of a damaged file, and the one of bibs held twice, are in the
// operator's language.
TEST_F(DamagedFullMeetTest, TheAccountsAreInTheOperatorsLanguage)
{
    const std::string text = FileText({"[param]", "Version=202701", "[EventA]", "Judge=99", "[entrant]",
                                       "Name=SMITH,Ann ? F_ ? 7 A1", "Name=JONES,Bea ? F_ ? 7 A1"}) +
                             "\x1A" + "Name=LATE,Cat ? F_ ? 8 A1\r\n";
    const struct {
        int language;
        const char* damaged;
        const char* line;
        const char* bib;
    } cases[] = {
        {0, "is damaged", "line 4, judge=99: not a number, or out of range", "'JONES,Bea': bib 7 -> 301"},
        {1, "est endommag\xE9", "ligne 4, judge=99 : pas un nombre, ou hors limites",
         "'JONES,Bea' : dossard 7 -> 301"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        ClearMeet();
        SetFileTestMeetValues();
        const int noted = UiLanguage;
        UiLanguage = c.language;
        m_prompter.Clear();
        m_prompter.AnswerOthers(Answer::Ok);
        EXPECT_EQ(Read(text), MeetReadResult::Stopped);
        UiLanguage = noted;
        ASSERT_EQ(m_prompter.Prompts().size(), 2u);
        EXPECT_EQ(m_prompter.Prompts()[0].id, 268);
        EXPECT_THAT(m_prompter.Prompts()[0].text, HasSubstr(c.bib));
        EXPECT_THAT(m_prompter.Prompts()[1].text, HasSubstr(c.damaged));
        EXPECT_THAT(m_prompter.Prompts()[1].text, HasSubstr(c.line));
        EXPECT_EQ(EntrantCount, 2);
    }
}

} // namespace
