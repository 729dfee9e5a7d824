// Feeds arbitrary bytes to the technical delegate's report as its RTF
// template (the user may reword it) over a small meet. Whatever the bytes,
// nothing may crash, hang or leak, and a template without a tag comes
// back byte for byte.

#include "FuzzSupport.h"

#include "exchange/TdReport.h"
#include "support/ScriptedPrompter.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static CThrowingExit exitByThrow;
    InstallProgramExit(&exitByThrow);
    CFuzzPrompter prompter(size > 0 ? data[0] : 0);
    CScopedPrompter usePrompter(prompter);

    BuildSmallFuzzMeet();
    const std::string_view templ(reinterpret_cast<const char*>(data), size);
    try {
        const std::string report = FillTdReport(templ);
        if (templ.find_first_of("<>") == std::string_view::npos && report != templ)
            __builtin_trap();
    } catch (const CheckAbandoned&) {
    }
    ClearMeet();
    return 0;
}
