#include "data/CData_DialFilter.h"

#include "common_files/StringSource.h"

namespace {
constexpr unsigned kFirstGroupText = 270;
constexpr unsigned kSecondGroupText = 271;
constexpr std::uint32_t kGroupSize = 7;
} // namespace

CData_DialFilter::CData_DialFilter() {
    MakeName("DialFilter");
}

void CData_DialFilter::SetIndex(std::uint32_t index) {
    m_nId = index;
    MakeName("DialFilter");
}

std::unique_ptr<CData> CData_DialFilter::NewDeepCopy() const {
    return std::make_unique<CData_DialFilter>(*this);
}

std::string CData_DialFilter::GetInfo(int which) const {
    switch (which) {
    case 0:
        if (m_nId < kGroupSize)
            return LoadUiString(kFirstGroupText) + std::to_string(m_nId + 1);
        return LoadUiString(kSecondGroupText) + std::to_string(m_nId - kGroupSize + 1);
    case 1:
        return m_strMsn;
    default:
        return CData::GetInfo(which);
    }
}
