// Feeds arbitrary text to the maneuver-code check, the DD, the pool, the
// cleaning of typed jumps and the comparison of two jumps, under every kind
// of event and rules the first byte picks. Message boxes are answered OK.
#include "meet/Quorvia.h"
#include "scoring/ManeuverCodes.h"
#include "support/ScriptedPrompter.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

CScriptedPrompter& FuzzPrompter()
{
    static CScriptedPrompter prompter;
    static CScopedPrompter use(prompter);
    return prompter;
}

void CheckDD(int dd)
{
    // Whatever was typed, no aerials or moguls DD comes out negative: a
    // negative run total would read as a status code. (Other kinds never
    // take a DD; their letters run on the aerial tables without the base.)
    if (dd < 0 && (AerialDD || MogulDD))
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    CScriptedPrompter& prompter = FuzzPrompter();
    prompter.Clear();
    prompter.AnswerOthers(Answer::Ok);

    static const int kKinds[] = {KindAerials, KindMoguls, KindDuals, KindAerials};
    static const int kSubKinds[] = {SubAerials, SubTableTop, SubKnockout, SubMoguls};
    static const int kMeetTypes[] = {0, 5, 6, 11, 13, 14, 15, 16};
    const uint8_t setup = data[0];
    const uint8_t more = data[1];
    MeetEvents[0].Kind = kKinds[setup & 3];
    MeetEvents[0].SubKind = kSubKinds[(setup >> 2) & 3];
    MeetEvents[0].Title = "Fuzz";
    CurrentEvent = 0;
    CurrentMeetEvent = &MeetEvents[0];
    CurrentKind = MeetEvents[0].Kind;
    MeetType = kMeetTypes[(setup >> 4) & 7];
    RulesLetter = RulesLetters[MeetType];
    const bool male = (setup & 0x80) != 0;
    UiLanguage = more & 1;
    ExplainDD = (more & 2) != 0;
    QuietJumpCheck = (more & 4) != 0;
    JumpCheckSkierName = (more & 8) ? "Fuzz Skier" : "";

    const std::string text(reinterpret_cast<const char*>(data + 2), size - 2);

    std::string code = text;
    CheckDD(ComputeJumpDD(code, male));
    if (code.size() != text.size())
        __builtin_trap();   // the evaluation rewrites in place, never resizes

    // Every new code stays in the pool for the life of the process: keep
    // the interned ones short so that a long run does not fill the memory.
    std::string typed = text.substr(0, 64);
    const int index = JumpCodeIndex(typed, male);
    if (index < -2 || index >= JumpCodePool.Count())
        __builtin_trap();
    const int byIndex = JumpDDByIndex(index, male);
    if (index < 1 && byIndex != -1)
        __builtin_trap();
    if (index >= 1)
        CheckDD(byIndex);

    const std::string cleaned = CleanJumpText(text);
    std::string again = cleaned;
    CheckDD(ComputeJumpDD(again, male));
    NormalizeOneJump(text);
    RewriteJumpCode(text);

    const size_t half = text.size() / 2;
    const std::string first = text.substr(0, half);
    const std::string second = text.substr(half);
    CheckJumpPair(first, second, (more & 16) != 0);
    JumpFamilyKey(text, (more & 32) ? JumpKeyMode::Spin : JumpKeyMode::Family);

    ExplainDD = false;
    QuietJumpCheck = false;
    JumpCheckSkierName.clear();
    return 0;
}
