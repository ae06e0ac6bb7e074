/*
 * Builds each dial filter's list texts, naming ids 0..6 after the first group and ids 7..13 after
 * the second.
 */
#include "data/CData_DialFilter.h"

#include "common_files/StringSource.h"

namespace {
constexpr unsigned kFirstGroupText = 270;
constexpr unsigned kSecondGroupText = 271;
constexpr std::uint32_t kGroupSize = 7;
} // namespace

std::string CData_DialFilter::GetInfo(int which) const {
    switch (which) {
    case 0:
        if (m_nId < kGroupSize)
            return LoadUiString(kFirstGroupText) + std::to_string(m_nId + 1);
        // Id 9 is in the second group: 9 - 7 + 1 gives its number 2.
        return LoadUiString(kSecondGroupText) + std::to_string(m_nId - kGroupSize + 1);
    case 1:
        return m_strMsn;
    default:
        return CData::GetInfo(which);
    }
}
