// Feeds arbitrary bytes to the meet-file reader. Every question it asks is
// answered from the input's first byte, so both the OK and the Cancel paths
// are reached; whatever the bytes, the reader must not crash, hang or leak.

#include "FuzzSupport.h"

#include "document/MeetFile.h"
#include "meet/Quorvia.h"
#include "platform/Archive.h"
#include "support/ScriptedPrompter.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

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
