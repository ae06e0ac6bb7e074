/*
 * Reads and writes the telephone's location, meaning its country code and outside-access digits,
 * in the profile section "Location". Load starts from the defaults and uses the stored pair only
 * if IsValid accepts both values together.
 */
#include "import/LocationSettings.h"

#include "app/ProfileStore.h"
#include "types/CData_Types.h"

#include <algorithm>

namespace {

constexpr const char* kSection = "Location";
constexpr const char* kCountryKey = "CountryCode";
constexpr const char* kOutsideKey = "OutsideAccess";

// Applies a character test to every byte. An empty text passes, so an empty country code is valid.
bool All(const std::string& text, int (*test)(unsigned char)) {
    return std::all_of(text.begin(), text.end(), [test](unsigned char c) { return test(c); });
}

} // namespace

LocationSettings LocationSettings::Load(const ProfileStore& profile) {
    LocationSettings settings;
    LocationSettings stored;
    stored.m_strCountryCode = profile.GetText(kSection, kCountryKey, "");
    // When nothing is stored, the country code reads as empty and the outside access as "0", the
    // same as the defaults.
    stored.m_strOutsideAccess = profile.GetText(kSection, kOutsideKey, "0");
    // The two values are accepted or rejected together: one bad value returns both defaults.
    if (stored.IsValid())
        settings = stored;
    return settings;
}

int LocationSettings::Save(ProfileStore& profile) const {
    // The outside access is written only after the country code is written successfully.
    return profile.SetText(kSection, kCountryKey, m_strCountryCode) &&
                   profile.SetText(kSection, kOutsideKey, m_strOutsideAccess)
               ? 1
               : 0;
}

int LocationSettings::IsValid() const {
    // Checks the lengths with kMaxCountryCode and kMaxOutsideAccess and the characters with the
    // tests in CData_Types.
    return m_strCountryCode.size() <= kMaxCountryCode &&
                   All(m_strCountryCode, CData_Types::IsNumChar) &&
                   m_strOutsideAccess.size() <= kMaxOutsideAccess &&
                   All(m_strOutsideAccess, CData_Types::IsMsnChar)
               ? 1
               : 0;
}
