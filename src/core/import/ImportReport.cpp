/*
 * Collects the outcome of one import. Add appends a line of position, reason and detail in call
 * order, and CountImported counts each imported entry. Text turns both into the text shown to the
 * user.
 */
#include "import/ImportReport.h"

void ImportReport::Add(int position, Reason reason, std::string detail) {
    m_lines.push_back({position, reason, std::move(detail)});
}

// FurtherNumbers, NameShortened, NameTransliterated and BrokenRecord are reported but do not stop
// a row or card from being imported.
bool ImportReport::IsRefusal(Reason reason) {
    switch (reason) {
    case Reason::NoNumber:
    case Reason::NoName:
    case Reason::LettersInNumber:
    case Reason::NumberTooLong:
    case Reason::PhonebookFull:
        return true;
    default:
        return false;
    }
}

std::string ImportReport::ReasonText(Reason reason) {
    switch (reason) {
    case Reason::NoNumber:
        return "no number, not imported";
    case Reason::NoName:
        return "no name, not imported";
    case Reason::LettersInNumber:
        return "letters in number, not imported";
    case Reason::NumberTooLong:
        return "number longer than 26 characters, not imported";
    case Reason::PhonebookFull:
        return "phonebook full, not imported";
    case Reason::FurtherNumbers:
        return "further numbers of the contact not used";
    case Reason::NameShortened:
        return "name shortened to 20 characters";
    case Reason::NameTransliterated:
        return "characters of the name replaced";
    case Reason::BrokenRecord:
        return "file broken here, read as far as it goes";
    }
    // Reached only for a value outside the listed reasons; it gives an empty text.
    return {};
}

std::string ImportReport::Text() const {
    // The count line uses "entry" only for exactly one entry: "1 entry imported." but "0 entries
    // imported.".
    std::string text = std::to_string(m_nImported) +
                       (m_nImported == 1 ? " entry imported.\n" : " entries imported.\n");
    for (const Line& line : m_lines) {
        // Each line has the form "card 3: no name, not imported (+49 911 123)". The parenthesised
        // detail is added only when it is not empty.
        text +=
            m_strUnit + " " + std::to_string(line.m_nPosition) + ": " + ReasonText(line.m_reason);
        if (!line.m_strDetail.empty())
            text += " (" + line.m_strDetail + ")";
        text += '\n';
    }
    return text;
}
