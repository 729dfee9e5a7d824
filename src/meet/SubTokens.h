#pragma once
// Field readers for comma-separated lines (spreadsheet imports, member
// files) and a plain one-character token splitter.

#include <cstddef>
#include <string>
#include <string_view>

// Reads the fields of one line, one after another. Each scanner keeps its own
// position, so two scans may run side by side.
// - With empty fields wanted (skipEmpty false), a first delimiter at the
//   position is an empty field and gives the default text. Only the first
//   delimiter of the set does this.
// - A field that starts with a double quote (when the first delimiter is a
//   comma) runs to the next double quote, delimiters and all; the character
//   after the closing quote (the comma) is skipped. An empty quoted field ""
//   is read as an empty text. A doubled quote inside a quoted field is not an
//   escaped quote: it ends the field.
// - Any other field is taken as strtok would: leading delimiters are
//   skipped, the field ends at the next delimiter. No field left, or the
//   field "null", gives the default text.
// The line ends at its first NUL byte, as it did for the C string readers.
class CCsvScanner {
public:
    CCsvScanner() = default;
    explicit CCsvScanner(std::string_view line) { Start(line); }

    void Start(std::string_view line);
    std::string NextCsvToken(std::string_view defaultText, std::string_view delimiters = ",",
                             bool skipEmpty = false);

    // What is left of the line after the fields read so far.
    std::string_view Rest() const { return std::string_view(m_line).substr(m_pos); }
    bool AtEnd() const { return m_pos >= m_line.size(); }

private:
    std::string m_line;
    std::size_t m_pos = 0;
};

// The text at the cursor up to the delimiter; the cursor moves past the
// delimiter, or to the end when there is none. An empty cursor gives an empty
// text and stays where it is.
std::string SplitNextToken(std::string_view& cursor, char delimiter);
