#pragma once
// Shared text helpers: the bilingual text tables, Windows-1252 letter case,
// accent folding and the comparisons built on it, and a few small byte and
// buffer helpers. Text is Windows-1252 bytes throughout; nothing here looks
// at the C locale, so a French or UTF-8 desktop gives the same results.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Texts the program builds in both languages. Two layouts are in use:
// [2][N] (row 0 English, row 1 French; entry i of language L at L * N + i)
// and [N][2] pairs (entry i of language L at i * 2 + L). A table that fills
// a choice list ends with an entry "|".
template <std::size_t N>
using BilingualTextTable = const char* const[2][N];
template <std::size_t N>
using BilingualTextPairs = const char* const[N][2];

// 0 English, 1 French; anything else reads as English.
inline int LanguageRow(int language) { return language == 1 ? 1 : 0; }

template <std::size_t N>
const char* TextOf(const char* const (&table)[2][N], int language, int i)
{
    return i >= 0 && std::size_t(i) < N ? table[LanguageRow(language)][i] : "";
}

template <std::size_t N>
const char* TextOfPair(const char* const (&table)[N][2], int language, int i)
{
    return i >= 0 && std::size_t(i) < N ? table[i][LanguageRow(language)] : "";
}

// A text that exists once in the code, as an English/French pair.
inline const char* InLanguage(int language, const char* english, const char* french)
{
    return LanguageRow(language) == 1 ? french : english;
}

// The entries of one row of a choice-list table, up to its closing "|".
std::vector<std::string> ChoiceListEntries(const char* const* entries, std::size_t count);

template <std::size_t N>
std::vector<std::string> ChoiceListEntries(const char* const (&row)[N])
{
    return ChoiceListEntries(row, N);
}

// Folding tables, position for position (Windows-1252). Besides the accented
// letters, '<' and '>' become parentheses.
extern const char AccentedLetters[];    // "àâçéèêëïîôùûüÿÀÂÇÉÈÊËÏÎÔÙÛÜ<>"
extern const char PlainLetters[];       // "aaceeeeiiouuuyAACEEEEIIOUUU()"

// The Windows-1252 case of one character: é <-> É, š <-> Š, ÿ <-> Ÿ, ASCII
// as usual; characters without a case (ß, µ, digits) come back unchanged.
char ChangeLetterCase(char c, bool upper);
std::string UpperCase1252(std::string_view text);
std::string LowerCase1252(std::string_view text);

char FoldAccentChar(char c);
std::string FoldAccents(std::string_view text);

// Byte comparisons (negative, 0, positive) of the folded texts. The no-case
// form folds to lower case, as the system's case-blind comparison did, so
// '_' and '[' (between 'Z' and 'a') sort after the letters.
int CompareFoldedText(std::string_view a, std::string_view b);
int CompareFoldedTextNoCase(std::string_view a, std::string_view b);

// The case-blind comparison that lists are sorted by (names, clubs): every
// Windows-1252 letter counts as its base letter, so Š sorts with S, Ø with O
// and Å with A, and the ligatures as their two letters (Œ as OE, Æ as AE,
// ß as SS). Only the French accents were folded before, and the names of
// the other countries sorted after Z.
int CompareSortingText(std::string_view a, std::string_view b);
// The text as that comparison sees it: lower-case base letters.
std::string SortingText(std::string_view text);

bool IsLongerThanFive(std::string_view text);
bool AnyByteSet(const void* bytes, std::size_t n);
std::string& AppendChars(std::string& buffer, char c, int n);
std::string& ReplaceChars(std::string& buffer, char from, char to);
// Every occurrence of from, left to right, without overlaps. True when any
// was replaced; an empty from replaces nothing.
bool ReplaceAll(std::string& text, std::string_view from, std::string_view to);

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Text entering the meet (typing, paste, import, merge, a meet file) keeps no
// control characters: every byte below 0x20 and DEL become a blank, so that a
// stored text always reads back as it was written (Ctrl-Z, CR and LF would
// end or split a line of the meet file).
std::string RemoveControlChars(std::string_view text);
bool HasControlChars(std::string_view text);
