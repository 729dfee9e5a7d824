// Feeds arbitrary bytes to the spreadsheet registration import as the text
// of a ".csv" file, into a small open meet, with the default sex and event
// of the import dialog taken from the first byte. Every question is
// answered from the second byte. Whatever the bytes, nothing may crash, hang
// or leak, the entrant table stays within its limit and every entrant read
// has a name.

#include "FuzzSupport.h"

#include "exchange/SpreadsheetImport.h"
#include "support/ScriptedPrompter.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static CThrowingExit exitByThrow;
    InstallProgramExit(&exitByThrow);

    const std::uint8_t options = size > 0 ? data[0] : 0;
    CFuzzPrompter prompter(size > 1 ? data[1] : 0);
    CScopedPrompter usePrompter(prompter);

    BuildSmallFuzzMeet();
    ReportLanguage = options & 1;
    const char sexes[] = {'?', 'F', 'M', '?'};
    const char sex = sexes[(options >> 1) & 3];
    const int event = int((options >> 3) % 4) - 1;      // -1: no default event
    const std::string code = event >= 0 && event < EventCount ? SpreadsheetEventCode(event) : std::string();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        ImportSpreadsheetText(size > 2 ? text.substr(2) : std::string_view(), sex, code);
    } catch (const CheckAbandoned&) {
        // an internal check the operator answered with Ignore: the import ends there
    }
    if (EntrantCount < 0 || EntrantCount > kMaxEntrants)
        __builtin_trap();
    for (int i = 0; i < EntrantCount; ++i)
        if (!EntrantTable[size_t(i)] || EntrantTable[size_t(i)]->Name.empty())
            __builtin_trap();
    ClearMeet();
    return 0;
}
