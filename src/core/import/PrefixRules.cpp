/*
 * Applies one prefix rule to phonebook numbers. Apply computes the new text of a single number.
 * Preview and ApplyTo pass every dial-name entry through Apply and count the numbers that change
 * and the numbers left alone because the rule would empty them. Only ApplyTo writes the results
 * back, storing unchanged numbers too.
 */
#include "import/PrefixRules.h"

#include "data/CData_AllDialName.h"
#include "data/CData_DialName.h"
#include "types/CData_Types.h"

#include <algorithm>

namespace {

// Visits, in the order of SortedCopy(0, 0), each item that is a CData_DialName and skips items of
// any other type; ApplyTo writes through the references it is given.
template <typename Visit> void ForEachEntry(const CData_AllDialName& phonebook, Visit visit) {
    for (CData* item : phonebook.List().SortedCopy(0, 0))
        if (auto* entry = dynamic_cast<CData_DialName*>(item))
            visit(*entry);
}

} // namespace

std::string PrefixRules::Apply(const std::string& number, bool& kept) const {
    kept = false;
    const int length = static_cast<int>(number.size());
    std::string result = number;
    switch (m_mode) {
    case Mode::InsertPrefix:
        // Applies only to lengths strictly between the two bounds: with 2 and 6 that is lengths 3
        // to 5, so prefix "0" turns "123" into "0123" after StrToMsnExt.
        if (length > m_nLength1 && length < m_nLength2)
            CData_Types::StrToMsnExt(result, (m_strPrefix + number).c_str());
        break;
    case Mode::DeletePrefix:
        // The number must be strictly longer than the prefix: prefix "00" turns "0049" into "49",
        // but "00" itself stays.
        if (!m_strPrefix.empty() && length > static_cast<int>(m_strPrefix.size()) &&
            number.starts_with(m_strPrefix))
            result = number.substr(m_strPrefix.size());
        break;
    case Mode::DeleteDigits:
        // With m_nLength1 2 and m_nCount 1, "1234" becomes "234"; a number no longer than m_nCount
        // becomes empty and is then restored below.
        if (length > m_nLength1)
            result = length > m_nCount ? number.substr(static_cast<std::size_t>(m_nCount)) : "";
        break;
    }
    // An empty input stays empty without setting kept; only a non-empty number that the rule would
    // empty is returned unchanged and counted.
    if (result.empty() && !number.empty()) {
        kept = true;
        return number;
    }
    return result;
}

PrefixRules::Effect PrefixRules::Preview(const CData_AllDialName& phonebook) const {
    Effect effect;
    ForEachEntry(phonebook, [&](const CData_DialName& entry) {
        bool kept = false;
        if (Apply(entry.m_strMsnExt, kept) != entry.m_strMsnExt)
            ++effect.m_nChanged;
        effect.m_nKeptEmpty += kept ? 1 : 0;
    });
    return effect;
}

PrefixRules::Effect PrefixRules::ApplyTo(CData_AllDialName& phonebook) const {
    Effect effect;
    ForEachEntry(phonebook, [&](CData_DialName& entry) {
        bool kept = false;
        const std::string result = Apply(entry.m_strMsnExt, kept);
        if (result != entry.m_strMsnExt)
            ++effect.m_nChanged;
        effect.m_nKeptEmpty += kept ? 1 : 0;
        entry.m_strMsnExt = result;
    });
    return effect;
}

// all_of over an empty range is true, so an empty prefix gives 1.
int PrefixRules::IsValidPrefix(const std::string& prefix) {
    return std::all_of(prefix.begin(), prefix.end(),
                       [](unsigned char c) { return CData_Types::IsMsnChar(c); })
               ? 1
               : 0;
}
