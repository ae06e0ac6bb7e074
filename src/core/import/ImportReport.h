#pragma once

#include <string>
#include <vector>

// What an import did: how many entries it imported and, for every row or card that was not
// imported or was changed on the way, its line or card number and the reason. Texts are UTF-8
// (they quote the file), for the report dialog and the command-line tool.
class ImportReport {
public:
    enum class Reason {
        NoNumber,           // no number in the row or card (not imported)
        NoName,             // no name (not imported)
        LettersInNumber,    // letters or other signs in the number (not imported)
        NumberTooLong,      // over 26 characters (not imported)
        PhonebookFull,      // the phonebook (or the chosen maximum) was full (not imported)
        FurtherNumbers,     // a contact's further numbers were not used (imported)
        NameShortened,      // the name was cut to 20 characters (imported)
        NameTransliterated, // characters the telephone lacks were replaced or left out (imported)
        BrokenRecord, // the file ended inside quotes or inside a card (read as far as it goes)
    };

    struct Line {
        int m_nPosition = 0; // 1-based line or card number
        Reason m_reason = Reason::NoNumber;
        std::string m_strDetail;
    };

    // "line" for delimited text, "card" for vCards: the unit of the positions.
    explicit ImportReport(std::string unit = "line") : m_strUnit(std::move(unit)) {}

    void Add(int position, Reason reason, std::string detail = {});
    void CountImported() { ++m_nImported; }

    int Imported() const { return m_nImported; }
    const std::vector<Line>& Lines() const { return m_lines; }
    const std::string& Unit() const { return m_strUnit; }
    // True when the reason means that the row or card was not imported.
    static bool IsRefusal(Reason reason);
    // The reason in words ("no number", "letters in number", ...).
    static std::string ReasonText(Reason reason);
    // The whole report, one line per entry: "N entries imported." then "line 7: no number".
    std::string Text() const;

private:
    std::string m_strUnit;
    int m_nImported = 0;
    std::vector<Line> m_lines;
};
