// Damaged, partly readable and hostile meet files. Whatever the reader has to
// leave out, the meet must not open under the file's own path, or the next
// save puts the part that was read over the whole file. A file that cannot
// be read at all says so, with its path; reading never waits forever nor
// fills the memory.

#include "MeetFileTesting.h"

#include "document/Document.h"
#include "meet/SubEvents.h"
#include "platform/AtomicFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using ::testing::ElementsAre;

namespace {

class MeetFileFaultsTest : public MeetFileFixture {
protected:
    MeetFileFaultsTest()
    {
        m_folder = fs::temp_directory_path() / ("qv-faults-" + std::to_string(getpid()) + "-" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
    }
    ~MeetFileFaultsTest() override { fs::remove_all(m_folder); }

    std::string PathOf(const std::string& name) const { return (m_folder / name).string(); }

    // A small meet as the program writes it: two events, three entrants
    // with scores.
    static std::string SmallMeet()
    {
        AddEventOfKind(KindAerials);
        AddEventOfKind(KindMoguls);
        MeetTitle = "Spring Cup";
        for (int i = 0; i < 3; ++i) {
            Entrant& e = AddTestEntrant("Skier " + std::to_string(i), 10 + i, i % 2 ? 'M' : 'F');
            e.Registered[0] = e.Registered[1] = true;
        }
        std::string text = Write();
        ClearMeet();
        SetFileTestMeetValues();
        return text;
    }

    fs::path m_folder;
};

std::string Entrants(int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "Name=Skier_" + std::to_string(i) + " ? F " + std::to_string(1000 + i) + " " +
                std::to_string(i + 1) + " 0\r\n";
    return text;
}

std::string WithLineEnd(const std::string& text, const std::string& end)
{
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t crlf = text.find("\r\n", at);
        if (crlf == std::string::npos) {
            out += text.substr(at);
            break;
        }
        out += text.substr(at, crlf - at) + end;
        at = crlf + 2;
    }
    return out;
}

// Lines ended CR CR LF (a file passed through a careless conversion) and a
// UTF-8 byte-order mark in front read as the file itself, without a message.
TEST_F(MeetFileFaultsTest, ExtraCarriageReturnsAndAByteOrderMarkReadAsTheWholeMeet)
{
    const std::string original = SmallMeet();
    // The meet as a reading of the plain file gives it.
    ASSERT_EQ(Read(original), MeetReadResult::Read);
    const std::string expected = Write();
    const struct {
        const char* why;
        std::string text;
    } cases[] = {
        {"CR CR LF", WithLineEnd(original, "\r\r\n")},
        {"CR CR CR LF", WithLineEnd(original, "\r\r\r\n")},
        {"byte-order mark", "\xEF\xBB\xBF" + original},
        {"both", "\xEF\xBB\xBF" + WithLineEnd(original, "\r\r\n")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        ClearMeet();
        SetFileTestMeetValues();
        EXPECT_EQ(Read(c.text), MeetReadResult::Read);
        EXPECT_TRUE(m_prompter.Prompts().empty());
        EXPECT_EQ(EntrantCount, 3);
        EXPECT_EQ(EventCount, 2);
        EXPECT_EQ(Write(), expected);
    }
}

// Each of these files holds something the reader leaves out: the meet opens
// modified and without a path, so that Save asks for a name and the file on
// disk stays whole.
TEST_F(MeetFileFaultsTest, AnythingLeftOutOpensTheMeetWithoutItsPath)
{
    const std::string head = FileText({"[param]", "Version=202701", "Title=Cup", "[EventA]", "Judge=5"});
    const struct {
        const char* why;
        std::string text;
        int message;
    } cases[] = {
        {"an illegal section, OK", head + FileText({"[EventQ]", "[entrant]"}) + Entrants(2), 323},
        {"an illegal option, OK", head + FileText({"Colour=red", "[entrant]"}) + Entrants(2), 324},
        {"an illegal code", head + "[entrant]\r\n" + Entrants(2) + "Q1=x\r\n", 326},
        {"junk in front, OK", "Not a meet\r\n" + head + "[entrant]\r\n" + Entrants(2), 318},
        {"a line too long", head + "[entrant]\r\n" + Entrants(2) + "Name=" + std::string(400, 'x') + " ? F\r\n", 0},
        {"more than 500 entrants", head + "[entrant]\r\n" + Entrants(501), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const std::string path = PathOf("cup.qvm");
        ASSERT_TRUE(WriteFileAtomically(path, c.text));
        CScriptedPrompter prompter;
        prompter.AnswerOthers(Answer::Ok);
        CScopedPrompter use(prompter);
        CNoSaveHost host;
        {
            CDocumentController doc(host);
            ASSERT_TRUE(doc.OnOpenDocument(path));
            if (c.message) {
                EXPECT_THAT(prompter.Shown(), ::testing::Contains(c.message));
            }
            EXPECT_EQ(doc.Path(), "");
            EXPECT_TRUE(doc.IsModified());
            EXPECT_EQ(MeetTitle, "Cup");
            EXPECT_FALSE(doc.Save());
            EXPECT_THAT(host.asked, ElementsAre("")) << "Save asks for a new name";
            doc.OnCloseDocument();
        }
        std::string after;
        ASSERT_TRUE(ReadFileBytes(path, after));
        EXPECT_EQ(after, c.text);
    }
}

// A file far beyond the entrant limit gives one message, not one for every
// entrant; a line of a megabyte is one complaint, not one per 254 bytes.
TEST_F(MeetFileFaultsTest, MessageStormsEndWithOneMessage)
{
    const std::string head = FileText({"[param]", "Version=202701", "[EventA]", "[entrant]"});
    std::string many = head + Entrants(2000);
    for (int i = 0; i < 2000; ++i)
        many += "A1=1 2 3\r\n";
    m_prompter.AnswerOthers(Answer::Ok);
    EXPECT_EQ(Read(many), MeetReadResult::Stopped);
    EXPECT_EQ(EntrantCount, kMaxEntrants);
    EXPECT_THAT(m_prompter.Texts(), ElementsAre("Maximum of 500 entrants reached. Aborting!"));

    const struct {
        const char* why;
        std::string line;
        int message;
    } cases[] = {
        {"in the meet section", "Colour=" + std::string(1 << 20, 'x'), 324},
        {"in the entrant section", std::string(1 << 20, 'q'), 326},
        {"no line end at all", std::string(1 << 20, 'z'), 326},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        ClearMeet();
        SetFileTestMeetValues();
        m_prompter.Clear();
        m_prompter.AnswerOthers(Answer::Ok);
        std::string text = c.message == 324 ? FileText({"[param]", "Version=202701", c.line, "Title=Cup"})
                                            : head + c.line + (c.why[0] == 'n' ? "" : "\r\nName=Ann ? F\r\n");
        EXPECT_EQ(Read(text), MeetReadResult::Stopped);
        EXPECT_THAT(m_prompter.Shown(), ElementsAre(c.message));
        if (c.message == 324) {
            EXPECT_EQ(MeetTitle, "Cup") << "the reading goes on after the line";
        }
    }
}

// What cannot be opened says why, naming the file; nothing waits on a FIFO
// and nothing reads a device without end.
TEST_F(MeetFileFaultsTest, AFileThatCannotBeOpenedSaysWhyWithItsPath)
{
    const std::string fifo = PathOf("pipe.qvm");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string folder = PathOf("folder.qvm");
    fs::create_directories(folder);
    const std::string huge = PathOf("huge.qvm");
    {
        std::ofstream(huge).put('[');
        fs::resize_file(huge, kMaxMeetFileBytes + 1);     // sparse: costs no disk
    }
    std::vector<std::string> paths = {PathOf("missing.qvm"), folder, fifo, "/dev/zero", huge};
    if (::geteuid() != 0) {
        const std::string locked = PathOf("locked.qvm");
        ASSERT_TRUE(WriteFileAtomically(locked, FileText({"[param]", "Title=Cup"})));
        ::chmod(locked.c_str(), 0);
        paths.push_back(locked);
    }
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        m_prompter.Clear();
        m_prompter.Expect(0, Answer::Ok);
        EXPECT_EQ(LoadMeetFile(path), MeetReadResult::Failed);
        ASSERT_EQ(m_prompter.Prompts().size(), 1u);
        const std::string& text = m_prompter.Prompts()[0].text;
        EXPECT_NE(text.find("cannot be opened"), std::string::npos) << text;
        EXPECT_NE(text.find(path), std::string::npos) << text;
    }

    // The document opens nothing and keeps no path.
    CNoSaveHost host;
    CDocumentController doc(host);
    m_prompter.Clear();
    m_prompter.Expect(0, Answer::Ok);
    EXPECT_FALSE(doc.OnOpenDocument(folder));
    EXPECT_EQ(m_prompter.Prompts().size(), 1u);
    EXPECT_EQ(doc.Path(), "");
}

} // namespace
