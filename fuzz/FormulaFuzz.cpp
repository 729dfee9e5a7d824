// Feeds arbitrary judge entries through the formula reader: the check, the
// normalisation in every kind, the evaluation and the sum, as the score
// entry and the meet-file reader run them. Beyond "no crash", an entry the
// check accepts must normalise to balanced groups that evaluate without the
// "Error in formula" box and leave no parenthesis behind.

#include "scoring/JudgeFormula.h"

#include "platform/Operator.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

// Answers every box with OK and counts them; nothing is kept, so a long run
// does not grow.
class CCountingPrompter final : public IPrompter {
public:
    Answer Ask(const Prompt&) override
    {
        ++m_count;
        return Answer::Ok;
    }
    long m_count = 0;
};

CCountingPrompter g_prompter;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    InstallPrompter(&g_prompter);
    const std::string raw(reinterpret_cast<const char*>(data), size);

    // Stored judge texts reach the evaluation and the sum unchecked.
    (void)SumSignedTerms(EvaluateFormula(raw), true);
    (void)SumSignedTerms(raw);

    // An edit control's text ends at its first NUL, and so does the check.
    const std::string entry = raw.substr(0, raw.find('\0'));
    const bool accepted = CheckFormulaChars(entry) == 0;

    for (int kind = 0; kind <= 7; ++kind) {
        for (bool split : {false, true}) {
            const std::string normal = NormalizeFormula(entry, kind, split);
            const std::string kept = FormulaOrEmpty(normal);
            const long before = g_prompter.m_count;
            const std::string evaluated = EvaluateFormula(kept.empty() ? normal : kept);
            (void)SumSignedTerms(evaluated);
            if (accepted) {
                if (g_prompter.m_count != before)
                    __builtin_trap();   // an accepted entry hit "Error in formula"
                if (evaluated.find_first_of("()") != std::string::npos)
                    __builtin_trap();   // a group was left unevaluated
            }
        }
    }
    return 0;
}
