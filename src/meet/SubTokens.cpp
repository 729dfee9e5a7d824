/*
 * Lines are cut into fields one call at a time, from left to right. The scanner works on its own
 * copy of the line and keeps the position of the next field, while SplitNextToken advances a view
 * that the caller holds. Both return copies, and both step over the delimiter that ended the
 * field.
 */
#include "meet/SubTokens.h"

void CCsvScanner::Start(std::string_view line)
{
    m_line.assign(line.substr(0, line.find('\0')));
    m_pos = 0;
}

// The forms are tried in order: empty, quoted, plain. In "a,,b" the first call returns a and stops
// on the second comma, the next gives the default text and the third b. With skipEmpty the second
// call already gives b.
std::string CCsvScanner::NextCsvToken(std::string_view defaultText, std::string_view delimiters, bool skipEmpty)
{
    const std::string defaultField(defaultText);
    if (m_pos >= m_line.size()) {
        m_pos = m_line.size();
        return defaultField;
    }
    // With no delimiters this is NUL, which Start has cut from the line, so the rest of the line
    // is read as one field.
    const char first = delimiters.empty() ? '\0' : delimiters.front();
    if (!skipEmpty && m_line[m_pos] == first) {
        ++m_pos;
        return defaultField;
    }
    if (m_line[m_pos] == '"' && first == ',') {
        // The closing quote is searched from the field's first character: an
        // empty field "" must end at its own second quote and not swallow the
        // fields after it.
        std::size_t start = m_pos + 1;
        std::size_t close = m_line.find('"', start);
        if (close == std::string::npos) {
            m_pos = m_line.size();
            return m_line.substr(start);
        }
        // In "x",y with its quotes, this stands on the comma and the step below moves on to y.
        m_pos = close + 1;
        if (m_pos < m_line.size())
            ++m_pos;
        return m_line.substr(start, close - start);
    }
    std::size_t begin = m_line.find_first_not_of(delimiters, m_pos);
    if (begin == std::string::npos) {
        m_pos = m_line.size();
        return defaultField;
    }
    std::size_t end = m_line.find_first_of(delimiters, begin);
    std::string field = m_line.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
    m_pos = end == std::string::npos ? m_line.size() : end + 1;
    // Only the exact lower-case word counts, and a quoted "null" has already been returned as
    // text.
    if (field == "null")
        return defaultField;
    return field;
}

// "a;" gives "a" and leaves the cursor empty, so an empty last field looks the same as the end of
// the text.
std::string SplitNextToken(std::string_view& cursor, char delimiter)
{
    if (cursor.empty())
        return {};
    std::size_t d = cursor.find(delimiter);
    if (d == std::string_view::npos) {
        std::string token(cursor);
        cursor.remove_prefix(cursor.size());
        return token;
    }
    std::string token(cursor.substr(0, d));
    cursor.remove_prefix(d + 1);
    return token;
}
