// Feeds arbitrary bytes to the meet-file reader. Every question it asks is
// answered from the input's first byte, so both the OK and the Cancel paths
// are reached; whatever the bytes, the reader must not crash, hang or leak.

#include "document/MeetFile.h"
#include "meet/Quorvia.h"
#include "platform/Archive.h"
#include "support/ScriptedPrompter.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

class CFuzzPrompter final : public IPrompter {
public:
    explicit CFuzzPrompter(std::uint8_t seed) : m_seed(seed) {}
    Answer Ask(const Prompt& p) override
    {
        bool cancel = (m_seed >> (m_count++ % 8)) & 1;
        switch (p.buttons) {
        case Buttons::OkCancel: return cancel ? Answer::Cancel : Answer::Ok;
        case Buttons::YesNo: return cancel ? Answer::No : Answer::Yes;
        case Buttons::YesNoCancel: return cancel ? Answer::Cancel : Answer::Yes;
        case Buttons::AbortRetryIgnore: return Answer::Ignore;
        case Buttons::RetryCancel: return Answer::Cancel;
        default: return Answer::Ok;
        }
    }
private:
    std::uint8_t m_seed;
    unsigned m_count = 0;
};

class CRefuseMerge final : public IMergeMapper {
public:
    bool MapMergeEvents() override { return false; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static CThrowingExit exitByThrow;
    InstallProgramExit(&exitByThrow);

    std::uint8_t seed = size > 0 ? data[0] : 0;
    CFuzzPrompter prompter(seed);
    CScopedPrompter usePrompter(prompter);
    CRefuseMerge refuse;
    CScopedMergeMapper useMapper(refuse);

    ClearMeet();
    ImportCategories.TakeEverything();
    CArchive archive = CArchive::ForLoading(std::string(reinterpret_cast<const char*>(data), size));
    try {
        ReadMeetFile(archive);
        CArchive out;
        WriteMeetFile(out);
    } catch (const CheckAbandoned&) {
        // an internal check the operator answered with Ignore: the operation ends there
    }
    ClearMeet();
    return 0;
}
