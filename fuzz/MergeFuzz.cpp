// Feeds arbitrary bytes to the merge of another meet file into a small open
// meet: the incoming events' names are collected as the merge does, then the
// meet-file reader reads the bytes in merge mode with the import categories
// and the event mapping taken from the first bytes (leave out, into an
// event of its kind, or a new event). Every question is answered from the
// third byte. Whatever the bytes, nothing may crash, hang or leak, and the
// merged meet must still write.

#include "FuzzSupport.h"

#include "app/Hub.h"
#include "document/MeetFile.h"
#include "exchange/MergeMap.h"
#include "platform/Archive.h"
#include "support/ScriptedPrompter.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// The mapping an operator makes, row by row from the input's second byte.
class CFuzzMapping final : public IMergeMapper {
public:
    explicit CFuzzMapping(std::uint8_t choices) : m_choices(choices) {}
    bool MapMergeEvents() override
    {
        if (m_choices == 0xFF)
            return false;       // the operator cancels the mapping
        std::array<int, 15> chosen{};
        for (int row = 0; row < 15; ++row) {
            const int options = int(MergeRowOptions(row).size());
            chosen[size_t(row)] = options > 0 ? int((m_choices >> (row % 8)) + row) % options : 0;
        }
        ApplyMergeRows(chosen);
        return true;
    }
private:
    std::uint8_t m_choices;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static CThrowingExit exitByThrow;
    InstallProgramExit(&exitByThrow);
    if (size < 3)
        return 0;

    CFuzzPrompter prompter(data[2]);
    CScopedPrompter usePrompter(prompter);
    CFuzzMapping mapping(data[1]);
    CScopedMergeMapper useMapper(mapping);

    BuildSmallFuzzMeet();
    const std::uint8_t categories = data[0];
    ImportCategories.ImportMeetOptions = categories & 1;
    ImportCategories.ImportEventOptions = (categories >> 1) & 1;
    ImportCategories.ImportScores = (categories >> 2) & 1;
    ImportCategories.ImportNames = (categories >> 3) & 1;
    ImportCategories.ImportBibs = (categories >> 4) & 1;
    ImportCategories.ImportRegistration = (categories >> 5) & 1;
    BibsPerEvent = (categories >> 6) & 1;

    const std::string text(reinterpret_cast<const char*>(data) + 3, size - 3);
    NextMergeBib = ComputeMergeBibBase();
    MergeMode = true;
    ReadMeetEventNamesFromText(text);
    CArchive archive = CArchive::ForLoading(text);
    try {
        ReadMeetFile(archive);
        MergeMode = false;
        CArchive out;
        WriteMeetFile(out);
    } catch (const CheckAbandoned&) {
        // an internal check the operator answered with Ignore: the merge ends there
    }
    MergeMode = false;
    ImportCategories.TakeEverything();
    BibsPerEvent = false;
    ClearMeet();
    return 0;
}
