/*
 * Turns one row of the score list into a sentence and hands it to the reading assistant.
 * SpeakScores takes a snapshot of the global meet state, BuildSpeechText joins phrases and cells
 * in a fixed order, and AgentSpeak receives the result. BuildSpeechText reads no meet state
 * itself, so its text depends on nothing but the cells, the context passed in and the constant
 * tables. Those tables hold the French wording behind the English, so both halves must keep the
 * same order.
 */
#include "scoring/SpokenScores.h"

#include "meet/SubText.h"
#include "platform/Agent.h"
#include "scoring/LeaderModel.h"

// Entries are picked by bare index, so inserting or moving one changes what the later numbers in
// this file refer to. French entry i sits at 20 + i: "Disqualified" is 9 and its French form 29.
const char* const SpeechPhrases[2 * 20] = {
    "Red course. ",
    "Blue course. ",
    "Female Bib ",
    "Male Bib ",
    "Bib ",
    ". Jump:",
    " Did Not Start",
    " Run Not Scored",
    "None",
    "Disqualified",
    "No show",
    "",
    "",
    ". No time",
    ". Time: ",
    "\t. Scores: ",
    ". Total: ",
    " place)",
    "\\map=\"lowercase \"=\"\"\\",
    "\\map=\"dash\"=\"-\"\\",
    // French
    "Parcours rouge. ",
    "Parcours bleu. ",
    "Dossard f\351minin ",
    "Dossard masculin ",
    "Dossard ",
    ". Saut:",
    " N\222a pas pris le d\351part",
    " Descente non marqu\351e",
    "Aucun",
    "Disqualifi\351",
    "Non pr\351sent",
    "",
    "",
    ". Pas de temps",
    ". Temps: ",
    "\t. Points: ",
    ". Total: ",
    " place)",
    "\\map=\" minuscule \"=\"\"\\",
    "\\map=\"tiret\"=\"-\"\\",
};

const char* const OrdinalWords[2 * 5] = {
    "first", "second", "third", "", "",
    "premier", "deuxi\350me", "troisi\350me", "", "",
};

namespace {

constexpr const char* kMinuteTag = "\\map=\" minute \"=\":\"\\";
// The spoken form stands first in a tag and the written one second; with nothing written, only the
// spoken comma is left, as a pause.
constexpr const char* kPauseTag = "\\map=\",\"=\"\"\\";
constexpr const char* kZedTag = "\\map=\"zed\"=\"Z\"\\";

bool SameNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (ChangeLetterCase(a[i], false) != ChangeLetterCase(b[i], false))
            return false;
    return true;
}

const char* Phrase(int language, int i) { return SpeechPhrases[(language == 1 ? 20 : 0) + i]; }

std::string SpokenCell(std::string_view cell, int language)
{
    // A code must fill the whole cell but may be in either letter case, so "DNS" also gives entry
    // 6.
    static const struct {
        const char* code;
        int entry;
    } kCodes[] = {{"--", 8}, {"dns", 6}, {"dnf", 7}, {"dsq", 9}, {"noS", 10}};
    for (const auto& c : kCodes)
        if (SameNoCase(cell, c.code))
            return Phrase(language, c.entry);
    // In a cell of blanks alone, first ends at the cell's size, for which substr still gives an
    // empty text.
    std::size_t first = 0;
    while (first < cell.size() && cell[first] == ' ')
        ++first;
    const std::string_view text = cell.substr(first);
    if (text == "0.00" || text == "0.0")
        return "0";
    return std::string(text);
}

bool IsLowerLetter(char c) { return ChangeLetterCase(c, true) != c; }

std::string SpelledCode(std::string_view code, const SpeechContext& context)
{
    std::string out;
    for (std::size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        out += kPauseTag;
        if (c == '-') {
            out += Phrase(context.Language, 19);
        } else if (context.Rules == 'C' && context.Language == 0 && (c == 'Z' || c == 'z')) {
            // Tested before the lower-case branch, so a 'z' read as zed gets no lower-case tag.
            out += kZedTag;
        } else if (c == '1' && i + 1 < code.size() && code[i + 1] == '0') {
            // Skipping the 0 keeps ten whole: "110" is spelled as "1" and then "10".
            out += "10";
            ++i;
        } else if (IsLowerLetter(c)) {
            // In French the word for lower case follows its letter, in English it comes before.
            if (context.Language == 1) {
                out += c;
                out += Phrase(context.Language, 18);
            } else {
                out += Phrase(context.Language, 18);
                out += c;
            }
        } else {
            out += c;
        }
    }
    return out + ", ";
}

} // namespace

std::string SpokenScoreText(std::string_view cell) { return SpokenCell(cell, UiLanguage == 1 ? 1 : 0); }

SpeechContext CurrentSpeechContext()
{
    SpeechContext c;
    c.Kind = CurrentKind;
    // Without a current event the sub-kind is SubNone, so no null pointer is followed.
    c.SubKind = CurrentMeetEvent ? CurrentMeetEvent->SubKind : SubNone;
    c.JudgeCount = JudgeCount;
    c.BibsPerSex = BibsPerSex;
    c.Rules = RulesLetter;
    c.Language = UiLanguage == 1 ? 1 : 0;
    c.LeaderRow = LeaderBoardRow;
    return c;
}

std::string BuildSpeechText(const ScoreRowCells& cells, const SpeechContext& context)
{
    const int lang = context.Language == 1 ? 1 : 0;
    std::string text;

    // The course letter ends the pair label, which a Knockout row shows in
    // column 1: its column 3 holds the maneuver code, whose letters must not
    // be read as a course.
    if (context.Kind == KindDuals) {
        const std::string& label = cells[context.SubKind == SubKnockout ? 1 : 3];
        if (label.size() > 3) {
            // The letter is second from the end, as in "3 (r)". The length check above keeps the
            // subtraction from wrapping round on an empty label.
            const char c = label[label.size() - 2];
            if (c == 'r')
                text += Phrase(lang, 0);
            else if (c == 'b')
                text += Phrase(lang, 1);
        }
    }

    const std::string& bib = cells[0];
    const std::size_t blank = bib.find(' ');
    if (context.BibsPerSex && blank != std::string::npos) {
        // "12 F" has its blank at 2 and the 'F' at 3, which gives "Female Bib 12 ". Anything else
        // after the blank counts as male.
        const bool female = blank + 1 < bib.size() && bib[blank + 1] == 'F';
        text += Phrase(lang, female ? 2 : 3);
        text += bib.substr(0, blank + 1);
    } else {
        text += Phrase(lang, 4);
        text += bib;
    }

    if (context.Kind == KindMoguls) {
        const std::string& time = cells[3];
        if (time == "---" || time == "--") {
            text += Phrase(lang, 13);
        } else {
            text += Phrase(lang, 14);
            for (char c : time) {
                if (c == ':')
                    text += kMinuteTag;
                else
                    text += c;
            }
        }
    }

    text += Phrase(lang, 15);
    // The marks fill columns 4 to 10, so more than seven judges would run into the maneuver code
    // and the total.
    const int judges = context.JudgeCount < 0 ? 0 : (context.JudgeCount > 7 ? 7 : context.JudgeCount);
    for (int j = 0; j < judges; ++j) {
        std::string mark = SpokenCell(cells[size_t(4 + j)], lang);
        // "8.5" is read as two numbers, "8 5".
        for (char& c : mark)
            if (c == '.')
                c = ' ';
        if (j > 0)
            text += ", ";
        text += mark;
    }

    if (context.Kind == KindMoguls || context.Kind == KindAerials) {
        text += Phrase(lang, 5);
        // A moguls row has its time in column 3, so its code is taken from column 11.
        text += SpelledCode(cells[context.Kind == KindMoguls ? 11 : 3], context);
    }

    text += Phrase(lang, 16);
    text += SpokenCell(cells[12], lang);

    // The range check also guards the index into OrdinalWords: French with row 2 gives 5 + 2 - 1 =
    // 6, "deuxième".
    if (context.LeaderRow >= 1 && context.LeaderRow <= 3) {
        text += " (";
        text += OrdinalWords[lang * 5 + context.LeaderRow - 1];
        text += Phrase(lang, 17);
    }
    return text;
}

void SpeakScores(const ScoreRowCells& cells)
{
    // Checked first, so that with the assistant off neither the text is built nor AgentInit
    // called.
    if (!AgentOn)
        return;
    const std::string text = BuildSpeechText(cells, CurrentSpeechContext());
    AgentInit();
    AgentSpeak(text);
}
