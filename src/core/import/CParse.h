#pragma once

#include <string>
#include <string_view>
#include <vector>

// The line parser of the delimited-text import: splits UTF-8 text into records and fields as
// spreadsheets and address books write them (RFC 4180): a field in double quotes may hold the
// separator, line breaks and doubled quotes; records end with CR LF, LF or CR. A field's words
// (tokens) are its parts between blanks and commas, for the extended import.
//
//     CParse parse(text, ';');
//     while (parse.NextLine())
//         use(parse.Column(0), parse.Token(1, 0), parse.LineNumber());
//
// The parser works on text it does not own: the text must outlive it.
class CParse {
public:
    // Fields beyond this many in one record are dropped (and flagged), so that one absurd
    // line cannot take all memory.
    static constexpr int kMaxColumns = 1024;

    CParse(std::string_view text, char separator);

    // Reads the next record; false when the text has no further record. An empty line is a
    // record with one empty field.
    bool NextLine();

    int ColumnCount() const { return static_cast<int>(m_columns.size()); }
    // The field at a 0-based column; the empty text when the record is shorter.
    const std::string& Column(int column) const;
    // The 0-based token of a field; the empty text when there is no such token.
    std::string Token(int column, int index) const;
    const std::vector<std::string>& Columns() const { return m_columns; }
    // 1-based number of the physical line on which the current record starts.
    int LineNumber() const { return m_nLineNumber; }
    // True when the current record ends inside quotes (the file ended first).
    bool UnterminatedQuote() const { return m_bUnterminatedQuote; }
    // True when the current record had more than kMaxColumns fields.
    bool TooManyColumns() const { return m_bTooManyColumns; }

    // The separator of a text: tab, ';' or ',', whichever occurs the same number of times in
    // most of the first lines (outside quotes); tab when none occurs. Ties go to tab, then ';',
    // because names hold commas ("Müller, Hans") more often than the others.
    static char DetectSeparator(std::string_view text);

private:
    void ReadQuoted(std::string& field);
    void ReadUnquoted(std::string& field);
    bool AtLineEnd() const;
    void SkipLineEnd();
    void AddColumn(std::string&& field);

    std::string_view m_text;
    char m_separator;
    std::size_t m_pos = 0;
    int m_nNextLine = 1;
    int m_nLineNumber = 0;
    bool m_bUnterminatedQuote = false;
    bool m_bTooManyColumns = false;
    std::vector<std::string> m_columns;
};
