// The sample meet of the program folder (data/sample.qvm), which the run
// script offers when no meet is given: made by the program's own writer and
// checked here byte for byte. QV_WRITE_SAMPLE=1 writes it anew.

#include "document/MeetFile.h"
#include "meet/Quorvia.h"
#include "platform/AtomicFile.h"
#include "support/MeetFixture.h"
#include "support/ScriptedPrompter.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

class SampleMeetTest : public MeetFixture {};

} // namespace

TEST_F(SampleMeetTest, SampleFileIsWhatTheWriterMakes)
{
    CFixedClock clock(2027, 1, 15, 9, 30);
    CScopedClock useClock(clock);
    ArchiveOnSave = false;
    MeetTitle = "Sample Spring Series";
    MeetLocation = "Mont Valin";
    // As a new meet has them: full-size logos.
    LogoScaleLeft = LogoScaleRight = LogoScaleBottom = 100;
    AddTestEvent(KindMoguls, 5);
    AddTestEvent(KindAerials, 3);
    const char* names[] = {"Ann Leroux", "Bea Tremblay", "Carl Dubois", "Dan Morin", "Eve Gagnon", "Finn Roy"};
    for (int i = 0; i < 6; ++i) {
        Entrant& e = AddTestEntrant(names[i], 101 + i, i % 2 ? 'M' : 'F');
        RegisterTestEntrant(e, 0);
        RegisterTestEntrant(e, 1);
    }
    const std::string sample = std::string(QV_SOURCE_DIR) + "/data/sample.qvm";
    const std::string written = (std::filesystem::temp_directory_path() /
                                 ("qv-sample-" + std::to_string(getpid()) + ".qvm")).string();
    ASSERT_TRUE(SaveMeetFile(written));
    std::string bytes;
    ASSERT_TRUE(ReadFileBytes(written, bytes));
    std::filesystem::remove(written);
    if (const char* w = std::getenv("QV_WRITE_SAMPLE"); w && *w == '1') {
        ASSERT_TRUE(WriteFileAtomically(sample, bytes));
    }
    std::string expected;
    ASSERT_TRUE(ReadFileBytes(sample, expected)) << "make it with QV_WRITE_SAMPLE=1";
    EXPECT_EQ(bytes, expected);

    ClearMeet();
    EXPECT_EQ(LoadMeetFile(sample), MeetReadResult::Read);
    EXPECT_EQ(EventCount, 2);
    EXPECT_EQ(EntrantCount, 6);
    EXPECT_EQ(MeetTitle, "Sample Spring Series");
}
