/*
 * Checks typed fields for the sheet's pages and carries out changes that take effect before the
 * sheet's OK. The number readers store a value only after every check has passed, so the caller's
 * variable keeps its old value on a refusal.
 */
#include "setup/EventSheetModel.h"

#include "meet/MeetChanged.h"
#include "meet/Quorvia.h"
#include "meet/SubText.h"
#include "platform/Operator.h"
#include "scoring/JudgePanel.h"
#include "scoring/Recalc.h"

#include <charconv>
#include <cstdint>

int SheetJudgeCount = 3;

int JudgeBoxesOf(int judgeCount)
{
    // 8 stands for two groups of two and must be caught before the upper limit below, which would
    // turn it into kMaxJudges.
    if (judgeCount == 8)
        return 4;
    if (judgeCount < 0)
        return 0;
    return judgeCount > kMaxJudges ? kMaxJudges : judgeCount;
}

namespace {

void Refuse(const std::string& text)
{
    AskText(text, Buttons::Ok, PromptIcon::Warning);
}

// The whole number of the text with blanks around it; false for anything else.
bool WholeNumber(const std::string& text, long long& value)
{
    std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return false;
    std::size_t last = text.find_last_not_of(" \t");
    const char* begin = text.data() + first;
    const char* end = text.data() + last + 1;
    // from_chars accepts a minus sign but no plus sign, so a plus is stepped over.
    if (*begin == '+')
        ++begin;
    auto [ptr, ec] = std::from_chars(begin, end, value);
    // Stopping before the end refuses "12a" and "1 2"; a number too big for long long is reported
    // in ec.
    return ec == std::errc() && ptr == end;
}

} // namespace

bool CheckMaxChars(const std::string& text, std::size_t maxChars)
{
    if (text.size() <= maxChars)
        return true;
    Refuse(FormatC(InLanguage(UiLanguage, "Enter no more than %u characters.",
                              "N'entrez pas plus de %u caract\xE8res."),
                   unsigned(maxChars)));
    return false;
}

bool ReadIntField(const std::string& text, int& value)
{
    long long v = 0;
    if (!WholeNumber(text, v) || v < INT32_MIN || v > INT32_MAX) {
        Refuse(InLanguage(UiLanguage, "Enter an integer.", "Entrez un nombre entier."));
        return false;
    }
    value = int(v);
    return true;
}

bool ReadUIntField(const std::string& text, unsigned low, unsigned high, unsigned& value)
{
    long long v = 0;
    // With limits 1 to 5, "-1" is refused here, while "0" and "7" pass on to the range message
    // below.
    if (!WholeNumber(text, v) || v < 0 || v > UINT32_MAX) {
        Refuse(InLanguage(UiLanguage, "Enter a positive integer.", "Entrez un nombre entier positif."));
        return false;
    }
    if (v < low || v > high) {
        Refuse(FormatC(InLanguage(UiLanguage, "Enter an integer between %u and %u.",
                                  "Entrez un nombre entier entre %u et %u."),
                       low, high));
        return false;
    }
    value = unsigned(v);
    return true;
}

void CommitImmediateEventChange(int event, bool recalc)
{
    // An event index outside the meet skips the recalculation, but the meet is still marked
    // changed.
    if (recalc && event >= 0 && event < EventCount) {
        RecalcEvent(event);
        // The recalculation leaves the panel of the event it computed.
        SetJudgePanel();
    }
    MarkMeetChanged();
}
