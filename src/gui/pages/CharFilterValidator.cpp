/*
 * Checks a line edit's text against either a field format or a per-character test with a length
 * cap. A format, when one is given, is used in place of the test. Attach puts a format-based
 * validator, the length limit and a beep for refused input onto an edit. The static tests adapt
 * the character-set predicates to CharTest.
 */
#include "pages/CharFilterValidator.h"

#include "data/CData_CharSet.h"
#include "platform/Cp1252.h"
#include "types/CData_Types.h"

#include <QApplication>
#include <QLineEdit>
#include <string>

CharFilterValidator::CharFilterValidator(CharTest test, int maxLength, QObject* parent)
    : QValidator(parent), m_test(std::move(test)), m_nMaxLength(maxLength) {}

CharFilterValidator::CharFilterValidator(const FieldFormat& format, QObject* parent)
    : QValidator(parent), m_format(format) {}

void CharFilterValidator::Attach(QLineEdit* edit, const FieldFormat& format) {
    edit->setValidator(new CharFilterValidator(format, edit));
    // A format whose maxLength is kInternalNumber leaves the edit's own length limit in place.
    if (format.maxLength != FieldFormat::kInternalNumber)
        edit->setMaxLength(format.maxLength);
    QObject::connect(edit, &QLineEdit::inputRejected, edit, [] { QApplication::beep(); });
}

QValidator::State CharFilterValidator::validate(QString& input, int& pos) const {
    (void)pos;
    // With a format, the whole text is converted and judged as one byte string.
    if (m_format) {
        const std::string bytes = Cp1252::FromQString(input);
        // A character outside code page 1252 does not come back unchanged.
        if (Cp1252::ToQString(bytes) != input || !m_format->Takes(bytes))
            return Invalid;
        return Acceptable;
    }
    // The length counts QChars, each of which must become exactly one byte below.
    if (input.size() > m_nMaxLength)
        return Invalid;
    for (const QChar character : input) {
        const std::string bytes = Cp1252::FromQString(QString(character));
        // A character outside code page 1252 does not come back unchanged.
        if (bytes.size() != 1 || Cp1252::ToQString(bytes) != QString(character))
            return Invalid;
        if (!m_test(static_cast<unsigned char>(bytes[0])))
            return Invalid;
    }
    return Acceptable;
}

bool CharFilterValidator::IsNameChar(unsigned char c) {
    return CData_CharSet::IsCharSetChar(c, 1) != 0;
}

bool CharFilterValidator::IsNumberChar(unsigned char c) {
    return CData_Types::IsLineAbChar(c) != 0;
}

bool CharFilterValidator::IsMsnChar(unsigned char c) {
    return CData_Types::IsMsnChar(c) != 0;
}
