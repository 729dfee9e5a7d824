// Feeds arbitrary bytes to the member-file reader as the four member files
// (split at byte 0x1E), then walks the look-ups and automatic registration
// over what was read. Whatever the bytes, nothing may crash, hang or leak,
// and both lists must come out in name order.

#include "meet/Quorvia.h"
#include "meet/SubText.h"
#include "setup/AutoregModel.h"
#include "setup/MemberList.h"
#include "support/ScriptedPrompter.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

namespace {

template <class List>
void CheckSorted(const List& list)
{
    const std::string* previous = nullptr;
    for (const auto& item : list) {
        if (previous && CompareFoldedText(*previous, item->Name) > 0)
            __builtin_trap();
        previous = &item->Name;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static CThrowingExit exitByThrow;
    InstallProgramExit(&exitByThrow);
    CScriptedPrompter prompter;
    prompter.AnswerOthers(Answer::Ok);
    CScopedPrompter usePrompter(prompter);

    ResetMemberLists();
    ClearMeet();
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::size_t start = 0;
    for (int file = 0; file < MemberFileCount && start <= input.size(); ++file) {
        std::size_t end = input.find('\x1E', start);
        if (end == std::string::npos)
            end = input.size();
        std::istringstream in(input.substr(start, end - start));
        ReadMemberStream(in, file);
        start = end + 1;
    }
    CheckSorted(PersonList);
    CheckSorted(OfficialList);

    // A meet holding some of the persons read, by name or by number.
    int n = 0;
    for (const auto& p : PersonList) {
        if (n++ % 3 != 0 || EntrantCount >= 20)
            continue;
        auto& slot = EntrantTable[size_t(EntrantCount++)];
        slot = std::make_unique<Entrant>();
        slot->Name = n % 2 ? p->Name : "X";
        slot->IdNumber = p->MemberNo;
        if (FindPersonByName(p->Name) == nullptr || FindPersonByNo(p->MemberNo) == nullptr)
            __builtin_trap();
        DivisionName(p->Division);
    }

    for (int source = 0; source < 3; ++source) {
        LocationSource = source;
        CAutoregModel model;
        model.Filter = source;
        model.BuildAutoRegList();
        model.MarkAutoRegFixes();
        for (int row = 0; row < model.RowCount(); row += 2)
            model.ToggleAutoRegFix(row);
        model.FindName(input.substr(0, 8));
        model.FindNextFlagged(-1);
        model.ApplyAutoRegFixes();
    }

    ClearMeet();
    ResetMemberLists();
    return 0;
}
