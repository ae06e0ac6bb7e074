#pragma once

#include <QValidator>
#include <functional>

// Refuses input that holds a character the telephone cannot take: every character must be a
// single code page 1252 byte that passes the test, and the text at most maxLength long.
class CharFilterValidator : public QValidator {
    Q_OBJECT
public:
    using CharTest = std::function<bool(unsigned char)>;

    CharFilterValidator(CharTest test, int maxLength, QObject* parent = nullptr);
    State validate(QString& input, int& pos) const override;

    // Characters of the telephone's full character set (names, info texts).
    static bool IsNameChar(unsigned char c);
    // Characters of a number the telephone dials.
    static bool IsNumberChar(unsigned char c);
    // Characters of an MSN-like number: digits, "#" and "*".
    static bool IsMsnChar(unsigned char c);

private:
    CharTest m_test;
    int m_nMaxLength;
};
