#pragma once

#include <string>

class ProfileStore;

// Where the telephone is: its country code (digits without "+", e.g. "49") and the digits that
// take the place of "+<country code>" in a number of the own country (the outside-access
// digits; usually "0", the trunk prefix, or "00" behind a PABX that needs a 0 for an outside
// line). Kept in the settings profile, section "Location"; an empty country code turns every
// "+" into "00".
struct LocationSettings {
    static constexpr std::size_t kMaxCountryCode = 4;
    static constexpr std::size_t kMaxOutsideAccess = 8;

    std::string m_strCountryCode;
    std::string m_strOutsideAccess = "0";

    // Reads the settings; values that are not digits (country code) or MSN characters (outside
    // access) read as their defaults.
    static LocationSettings Load(const ProfileStore& profile);
    // 1 when both values were stored.
    int Save(ProfileStore& profile) const;
    // 1 when the country code is empty or one to four digits and the outside access at most
    // eight digits, "*" or "#".
    int IsValid() const;
};
