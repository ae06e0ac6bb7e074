#pragma once

#include "types/FieldFormat.h"

#include <QValidator>
#include <functional>
#include <optional>

class QLineEdit;

// Refuses input that holds a character the telephone cannot take: every character must be a
// single code page 1252 byte that passes the test, and the text at most maxLength long.
class CharFilterValidator : public QValidator {
    Q_OBJECT
public:
    using CharTest = std::function<bool(unsigned char)>;

    CharFilterValidator(CharTest test, int maxLength, QObject* parent = nullptr);
    // Takes what the field's format takes, as its document reader and block builder do.
    CharFilterValidator(const FieldFormat& format, QObject* parent = nullptr);
    State validate(QString& input, int& pos) const override;

    // Gives the edit the field's format: its validator, its length, and a beep for every
    // refused keystroke.
    static void Attach(QLineEdit* edit, const FieldFormat& format);

    // Characters of the telephone's full character set (names, info texts).
    static bool IsNameChar(unsigned char c);
    // Characters of a number the telephone dials.
    static bool IsNumberChar(unsigned char c);
    // Characters of an MSN-like number: digits, "#" and "*".
    static bool IsMsnChar(unsigned char c);

private:
    CharTest m_test;
    int m_nMaxLength = 0;
    std::optional<FieldFormat> m_format;
};
