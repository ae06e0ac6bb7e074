/*
 * Builds the call filter's list texts: user-interface string 274 followed by the filter's number
 * from 1, or the filter's own number.
 */
#include "data/CData_CallFilter.h"

#include "common_files/StringSource.h"

namespace {
constexpr unsigned kCallFilterText = 274;
} // namespace

std::string CData_CallFilter::GetInfo(int which) const {
    switch (which) {
    case 0:
        return LoadUiString(kCallFilterText) + std::to_string(m_nId + 1);
    case 1:
        return m_strMsn;
    default:
        return CData::GetInfo(which);
    }
}
