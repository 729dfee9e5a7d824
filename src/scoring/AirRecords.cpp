#include "scoring/AirRecords.h"

#include "meet/Quorvia.h"
#include "meet/SubText.h"
#include "platform/Operator.h"
#include "scoring/ManeuverCodes.h"

#include <charconv>
#include <cmath>
#include <string>

namespace {

// Longest texts the record readers take; longer ones are refused whole
// rather than cut, so a damaged line never yields half a record.
constexpr size_t kMaxAirRecordText = 27;
constexpr size_t kMaxFeatureText = 255;


// A signed decimal int at pos (blanks before it skipped); false when there is
// none or it does not fit an int.
bool ReadInt(std::string_view text, size_t& pos, int& value)
{
    while (pos < text.size() && text[pos] == ' ')
        ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+'))
        negative = text[pos++] == '-';
    if (pos >= text.size() || !IsDigit(text[pos]))
        return false;
    long long v = 0;
    while (pos < text.size() && IsDigit(text[pos])) {
        v = v * 10 + (text[pos++] - '0');
        if (v > 2147483648LL)
            return false;
    }
    v = negative ? -v : v;
    if (v > 2147483647LL || v < -2147483648LL)
        return false;
    value = int(v);
    return true;
}

// A field as atoi reads it: an optional sign and the digits that follow,
// anything after them ignored, no digits 0. Saturates far above 100, which is
// all the callers need to tell a value out of range.
long long LeadingInt(std::string_view field)
{
    size_t pos = 0;
    bool negative = false;
    if (pos < field.size() && (field[pos] == '-' || field[pos] == '+'))
        negative = field[pos++] == '-';
    long long v = 0;
    while (pos < field.size() && IsDigit(field[pos])) {
        if (v < 1000000)
            v = v * 10 + (field[pos] - '0');
        ++pos;
    }
    return negative ? -v : v;
}

// A run of digits at pos, as a number that saturates past the 0..100 range.
int ReadDigitRun(std::string_view text, size_t& pos)
{
    int v = 0;
    while (pos < text.size() && IsDigit(text[pos])) {
        if (v <= 100000)
            v = v * 10 + (text[pos] - '0');
        ++pos;
    }
    return v;
}

bool EqualsNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'a' && x <= 'z')
            x = char(x - 'a' + 'A');
        if (y >= 'a' && y <= 'z')
            y = char(y - 'a' + 'A');
        if (x != y)
            return false;
    }
    return true;
}

bool g_airCheckShowing = false;

// Shows one of the air check's warnings, with the guard that lets a call made
// behind the message box through.
void WarnAirEntry(int id)
{
    struct Showing {
        Showing() { g_airCheckShowing = true; }
        ~Showing() { g_airCheckShowing = false; }
    } showing;
    AskId(id, Buttons::Ok, PromptIcon::Warning);
}

} // namespace

// ---------------------------------------------------------------------------
// Text forms of the records

std::string MogulAirRecord::Format() const
{
    std::string text;
    AppendFormatted(text);
    return text;
}

void MogulAirRecord::AppendFormatted(std::string& out) const
{
    // "%i/%i/%i/%i", without printf: a meet file writes one for every run.
    char text[4 * 12];
    char* end = text;
    const int values[4] = {Dd1, Score1, Dd2, Score2};
    for (int i = 0; i < 4; ++i) {
        if (i > 0)
            *end++ = '/';
        end = std::to_chars(end, text + sizeof text, values[i]).ptr;
    }
    out.append(text, std::size_t(end - text));
}

// Four numbers joined by '/', in stored order. A text longer than 27
// characters is refused and leaves all four at 0; numbers missing at the end,
// or a field that is not a number, read as 0. True only when four numbers
// were read.
bool MogulAirRecord::Parse(std::string_view text)
{
    int values[4] = {0, 0, 0, 0};
    bool complete = false;
    if (text.size() <= kMaxAirRecordText) {
        size_t pos = 0;
        int read = 0;
        while (read < 4) {
            if (read > 0) {
                if (pos >= text.size() || text[pos] != '/')
                    break;
                ++pos;
            }
            if (!ReadInt(text, pos, values[read]))
                break;
            ++read;
        }
        complete = read == 4;
    }
    Dd1 = values[0];
    Score1 = values[1];
    Dd2 = values[2];
    Score2 = values[3];
    return complete;
}

std::string FeatureScores::Format(int flags) const
{
    std::string text;
    AppendFormatted(text, flags);
    return text;
}

void FeatureScores::AppendFormatted(std::string& out, int flags) const
{
    int count = 5;
    if (!(flags & FeatureAllFive)) {
        count = 0;
        for (int i = 0; i < 5; ++i)
            if (Values[size_t(i)] != 0)
                count = i + 1;
    }
    // Built in place and appended once: reports write five of these per
    // judge and run. "%02i" / "%i" without printf: a sign counts in the
    // width of two.
    char text[5 * 5];     // "/-128" at most per value
    char* end = text;
    for (int i = 0; i < count; ++i) {
        const int v = Values[size_t(i)];
        if (i > 0)
            *end++ = '/';
        if ((flags & FeatureTwoDigits) && v == 100) {
            *end++ = '1';
            *end++ = 'H';
            continue;
        }
        if (v >= 0 && v < 100) {
            if (v >= 10 || (flags & FeatureTwoDigits))
                *end++ = char('0' + v / 10);
            *end++ = char('0' + v % 10);
        } else {
            end = std::to_chars(end, text + sizeof text, v).ptr;
        }
    }
    out.append(text, std::size_t(end - text));
}

// Five fields separated by blanks, '/', ',' or line ends (a run of them is
// one separator); missing fields and "null" read as 0, "1H" in any case as
// 100. A value outside 0..100 reads as 0 and makes the result false. A text
// longer than 255 characters is refused: all five 0, false.
bool FeatureScores::Parse(std::string_view text)
{
    Values.fill(0);
    if (text.size() > kMaxFeatureText)
        return false;
    auto separator = [](char c) { return c == ' ' || c == '/' || c == ',' || c == '\n'; };
    bool inRange = true;
    size_t pos = 0;
    for (int i = 0; i < 5; ++i) {
        while (pos < text.size() && separator(text[pos]))
            ++pos;
        if (pos >= text.size())
            break;
        size_t end = pos;
        while (end < text.size() && !separator(text[end]))
            ++end;
        const std::string_view field = text.substr(pos, end - pos);
        pos = end;
        long long v = 0;
        if (EqualsNoCase(field, "1H"))
            v = 100;
        else if (field != "null")
            v = LeadingInt(field);
        if (v < 0 || v > 100) {
            v = 0;
            inRange = false;
        }
        Values[size_t(i)] = static_cast<signed char>(v);
    }
    return inRange;
}

// ---------------------------------------------------------------------------
// Air points

double CalcAirPoints(int dd, int score)
{
    const double v = std::floor(double(dd) / 10000 * score * 100 + 0.0001 + 0.0001) / 100;
    return v >= 10 ? 10 : v;
}

double CalcTwoJumpAirPoints(int dd1, int score1, int dd2, int score2)
{
    if (dd1 < 0 || score1 < 0 || dd2 < 0 || score2 < 0)
        return -1;
    double first;
    if (dd1 == 0 && score1 == 0) {
        if (dd2 == 0 && score2 == 0)
            return 0;
        first = -1;     // a second jump without a first costs a point
    } else {
        first = score1 >= 1 && score1 <= 100 ? CalcAirPoints(dd1, score1) : -1;
    }
    const double second = score2 >= 1 && score2 <= 100 ? CalcAirPoints(dd2, score2) : 0;
    return first + second;
}

double SetAirDDFromCodes(std::string_view codes, int judge1[4], int judge2[4], bool male)
{
    int dd1 = 0;
    int dd2 = 0;
    double result = 0;
    if (!codes.empty()) {
        std::string first(codes);
        dd1 = ComputeJumpDD(first, male);
        const size_t slash = codes.find('/');
        if (slash != std::string_view::npos) {
            std::string second(codes.substr(slash + 1));
            dd2 = ComputeJumpDD(second, male);
        }
        result = 1.0;
    }
    judge1[AirDd1] = judge2[AirDd1] = dd1;
    judge1[AirDd2] = judge2[AirDd2] = dd2;
    return result;
}

void ComputeAirPoints(Entrant& entrant, RunScore& score)
{
    const bool male = entrant.Sex == 'M';
    int judge1[4];
    int judge2[4];
    score.Air[0].Get(judge1);
    score.Air[1].Get(judge2);
    SetAirDDFromCodes(score.JumpCodes, judge1, judge2, male);

    // The air judges' values sit right after the first group. A moguls panel
    // judged without split has no air group, and its first group may fill
    // all seven places: nothing is written past them, where the run's time
    // is kept.
    auto setValue = [&score](int index, double value) {
        if (index >= 0 && index < kMaxJudges)
            score.JudgeValues[size_t(index)] = value;
    };
    score.Air[0].Set(judge1[AirScore1], judge1[AirDd1], judge1[AirScore2], judge1[AirDd2]);
    setValue(JudgeGroup1, CalcTwoJumpAirPoints(judge1[AirDd1], judge1[AirScore1],
                                               judge1[AirDd2], judge1[AirScore2]));
    if (JudgeGroup2 >= 2) {
        score.Air[1].Set(judge2[AirScore1], judge2[AirDd1], judge2[AirScore2], judge2[AirDd2]);
        setValue(JudgeGroup1 + 1, CalcTwoJumpAirPoints(judge2[AirDd1], judge2[AirScore1],
                                                       judge2[AirDd2], judge2[AirScore2]));
    } else {
        setValue(JudgeGroup1 + 1, 0);
    }
}

// ---------------------------------------------------------------------------
// An air judge's entry

double ParseAirScores(std::string_view text, int record[4])
{
    std::string t;
    for (char c : text)
        if (c != ' ')
            t += c;
    for (int i = 0; i < 4; ++i)
        record[i] = 0;
    if (t.empty())
        return 0;

    size_t pos = 0;
    const int first = ReadDigitRun(t, pos);
    if (first > 100) {
        AskId(261);
        return -1;
    }
    int second = 0;
    if (pos < t.size()) {
        ++pos;      // the character after the first number separates the two
        second = ReadDigitRun(t, pos);
        if (second > 100) {
            AskId(261);
            return -1;
        }
        if (pos < t.size()) {
            Prompt p;
            p.id = 262;
            p.text = LoadResString(262) + t.substr(pos + 1);
            Prompter().Ask(p);
            return -1;
        }
    }
    record[AirScore1] = first;
    record[AirScore2] = second;
    return 1.0;
}

bool CheckAirScoreEntry(const int judge1[4], const int judge2[4], bool twoAirJudges)
{
    bool allZero = true;
    for (int i = 0; i < 4; ++i)
        if (judge1[i] != 0 || judge2[i] != 0)
            allZero = false;
    if (allZero)
        return true;
    if (g_airCheckShowing)
        return true;

    if (RulesLetter == 'R' && judge1[AirDd2] != 0) {
        WarnAirEntry(258);
        return false;
    }
    const auto disagree = [&](int scoreAt, int ddAt) {
        if (judge1[ddAt] == 0 && judge1[scoreAt] != 0)
            return true;
        return twoAirJudges && (judge1[scoreAt] != 0) != (judge2[scoreAt] != 0);
    };
    if (disagree(AirScore1, AirDd1)) {
        WarnAirEntry(259);
        return false;
    }
    if (disagree(AirScore2, AirDd2)) {
        WarnAirEntry(260);
        return false;
    }
    return true;
}

std::string FormatAirScores(int score1, int score2)
{
    // Every moguls row of a report writes these: no printf.
    char text[32];
    char* end = std::to_chars(text, text + 12, score1).ptr;
    if (RulesLetter != 'R') {
        *end++ = '/';
        end = std::to_chars(end, text + sizeof text, score2).ptr;
    }
    return std::string(text, end);
}

std::string AirScoreText(bool secondJudge, const RunScore& score)
{
    const MogulAirRecord& air = score.Air[secondJudge ? 1 : 0];
    if (CurrentKind != KindMoguls || air.IsEmpty())
        return {};
    return FormatAirScores(air.Score1, air.Score2);
}

std::string AirScoreEditText(bool secondJudge, const RunScore& score)
{
    const std::string text = AirScoreText(secondJudge, score);
    const size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}
