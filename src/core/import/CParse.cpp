/*
 * Splits a text view it does not own into records and fields, one record per NextLine call. The
 * read position and the physical line counter are members shared by ReadQuoted, ReadUnquoted and
 * SkipLineEnd, so each helper continues where the previous one stopped. NextLine picks the quoted
 * or unquoted reader by the field's first character, then either steps over a separator and reads
 * the next field or consumes the line end. DetectSeparator is static and is meant to run on the
 * text before a parser is built with its result.
 */
#include "import/CParse.h"

#include <algorithm>
#include <array>
#include <map>

namespace {

// Column returns a reference, so out-of-range columns need an empty string that lives for the
// whole program.
const std::string kEmpty;

bool IsTokenSeparator(char c) {
    return c == ' ' || c == ',' || c == '\t';
}

// How often each candidate separator stands outside quotes in each of the first lines.
constexpr std::array<char, 3> kCandidates = {'\t', ';', ','};
constexpr int kSampleLines = 20;

// Counts separators per non-empty physical line, with at most kSampleLines lines. A quote toggles
// the state, so separators and line breaks inside quotes are ignored, and a quoted line break
// joins two lines into one sample.
std::vector<std::array<int, 3>> CountSeparators(std::string_view text) {
    std::vector<std::array<int, 3>> lines;
    std::array<int, 3> counts{};
    bool inQuotes = false;
    bool lineHasText = false;
    for (std::size_t i = 0; i < text.size() && lines.size() < kSampleLines; ++i) {
        const char c = text[i];
        if (c == '"') {
            inQuotes = !inQuotes;
        } else if (!inQuotes && (c == '\n' || c == '\r')) {
            // Lines with no text are skipped, so the LF of a CR LF pair does not add an empty
            // sample.
            if (lineHasText)
                lines.push_back(counts);
            counts = {};
            lineHasText = false;
            continue;
        } else if (!inQuotes) {
            for (std::size_t k = 0; k < kCandidates.size(); ++k)
                counts[k] += c == kCandidates[k] ? 1 : 0;
        }
        lineHasText = true;
    }
    if (lineHasText && lines.size() < kSampleLines)
        lines.push_back(counts);
    return lines;
}

} // namespace

CParse::CParse(std::string_view text, char separator) : m_text(text), m_separator(separator) {}

// The flags and columns are reset for every record. The start line is taken before reading because
// line breaks inside quotes advance m_nNextLine during the record. A final line end leaves m_pos
// at the end, so no empty record follows it.
bool CParse::NextLine() {
    m_columns.clear();
    m_bUnterminatedQuote = false;
    m_bTooManyColumns = false;
    if (m_pos >= m_text.size())
        return false;
    m_nLineNumber = m_nNextLine;
    for (;;) {
        std::string field;
        if (m_text[m_pos] == '"')
            ReadQuoted(field);
        else
            ReadUnquoted(field);
        AddColumn(std::move(field));
        if (m_pos < m_text.size() && m_text[m_pos] == m_separator) {
            ++m_pos;
            continue;
        }
        SkipLineEnd();
        return true;
    }
}

const std::string& CParse::Column(int column) const {
    if (column < 0 || column >= ColumnCount())
        return kEmpty;
    return m_columns[static_cast<std::size_t>(column)];
}

// Runs of blanks, commas and tabs count as one break, and only non-empty tokens are numbered.
// Example: for "Hans,  Peter Müller", Token(c, 1) gives "Peter".
std::string CParse::Token(int column, int index) const {
    const std::string& field = Column(column);
    int current = 0;
    std::size_t pos = 0;
    while (pos < field.size()) {
        while (pos < field.size() && IsTokenSeparator(field[pos]))
            ++pos;
        const std::size_t start = pos;
        while (pos < field.size() && !IsTokenSeparator(field[pos]))
            ++pos;
        if (pos > start && current++ == index)
            return field.substr(start, pos - start);
    }
    return {};
}

// A candidate's score is the largest number of sampled lines that share one non-zero count.
// Example: 20 lines with 3 ';' each and commas counted 1 in 8 lines, 2 in 12 lines give ';' a
// score of 20 and ',' a score of 12. The strict > keeps the earlier candidate on a tie, and tab
// stays when every score is 0.
char CParse::DetectSeparator(std::string_view text) {
    const auto lines = CountSeparators(text);
    int bestScore = 0;
    char best = '\t';
    for (std::size_t k = 0; k < kCandidates.size(); ++k) {
        std::map<int, int> linesPerCount;
        for (const auto& counts : lines)
            if (counts[k] > 0)
                ++linesPerCount[counts[k]];
        int score = 0;
        for (const auto& [count, lineCount] : linesPerCount)
            score = std::max(score, lineCount);
        if (score > bestScore) {
            bestScore = score;
            best = kCandidates[k];
        }
    }
    return best;
}

// Skips the opening quote and turns "" into one quote. Line breaks inside quotes stay in the
// field. When the text ends first, the part read so far stays in the field and the record is
// flagged.
void CParse::ReadQuoted(std::string& field) {
    ++m_pos;
    for (;;) {
        if (m_pos >= m_text.size()) {
            m_bUnterminatedQuote = true;
            return;
        }
        const char c = m_text[m_pos++];
        if (c == '"') {
            if (m_pos < m_text.size() && m_text[m_pos] == '"') {
                field += '"';
                ++m_pos;
                continue;
            }
            // Text after the closing quote belongs to the field, as spreadsheets read it.
            ReadUnquoted(field);
            return;
        }
        // LF always counts as a line, and CR only when no LF follows, so CR LF is counted once.
        if (c == '\n' || (c == '\r' && (m_pos >= m_text.size() || m_text[m_pos] != '\n')))
            ++m_nNextLine;
        field += c;
    }
}

void CParse::ReadUnquoted(std::string& field) {
    while (m_pos < m_text.size() && m_text[m_pos] != m_separator && !AtLineEnd())
        field += m_text[m_pos++];
}

// Requires m_pos < m_text.size(); every caller checks this first.
bool CParse::AtLineEnd() const {
    return m_text[m_pos] == '\n' || m_text[m_pos] == '\r';
}

// Consumes CR LF as a single line end, and LF or CR alone too.
void CParse::SkipLineEnd() {
    if (m_pos >= m_text.size())
        return;
    const bool carriageReturn = m_text[m_pos++] == '\r';
    if (carriageReturn && m_pos < m_text.size() && m_text[m_pos] == '\n')
        ++m_pos;
    ++m_nNextLine;
}

// Extra fields are dropped but still read, so the next record starts at the right place.
void CParse::AddColumn(std::string&& field) {
    if (ColumnCount() >= kMaxColumns) {
        m_bTooManyColumns = true;
        return;
    }
    m_columns.push_back(std::move(field));
}
