#pragma once

#include <string>

class CData_AllDialName;

// The prefix rules of the phonebook: insert a dialling prefix into, or remove a prefix or
// leading digits from, every phonebook number at once.
//
// A rule never leaves a number empty: an entry without a number ends the phonebook when it is
// read or sent, losing every entry behind it. Such numbers are left as they are and counted.
class PrefixRules {
public:
    enum class Mode { InsertPrefix = 0, DeletePrefix = 1, DeleteDigits = 2 };

    Mode m_mode = Mode::InsertPrefix;
    std::string m_strPrefix; // MSN characters: digits, "*", "#"
    int m_nCount = 1;        // digits to delete
    int m_nLength1 = 2;      // insert: numbers longer than this; delete digits: longer than this
    int m_nLength2 = 6;      // insert: numbers shorter than this

    // The number after the rule; the number itself when the rule does not apply or would empty
    // it (then kept is set).
    std::string Apply(const std::string& number, bool& kept) const;

    struct Effect {
        int m_nChanged = 0;   // numbers the rule changes
        int m_nKeptEmpty = 0; // numbers left alone because the rule would empty them
    };
    // What the rule would do to the phonebook, without changing it.
    Effect Preview(const CData_AllDialName& phonebook) const;
    // Applies the rule to every entry; returns what it did.
    Effect ApplyTo(CData_AllDialName& phonebook) const;

    // 1 when the prefix holds only digits, "*" and "#" (empty is allowed for no rule to act).
    static int IsValidPrefix(const std::string& prefix);
};
