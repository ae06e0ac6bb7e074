/*
 * Answers per-code questions about the properties through tables of pointers to members. A key
 * function code or type number selects an int field, which is read on the instance being asked. A
 * null pointer in the key-use table means the answer is always 1. Props holds the one program-wide
 * instance, built on its first call.
 */
#include "PhoneTypeProperties.h"

#include "PhoneTypeCode.h"

#include <array>
#include <utility>

namespace {

using Flag = int PhoneTypeProperties::*;

// Each pair is read by KeyUseCapable and KeyUseVisible respectively.
struct KeyUseFlags {
    Flag capable; // null: always capable
    Flag visible; // null: always visible
};

// Indexed by key function code 0 to 27 (code 0 names no function).
constexpr std::array<KeyUseFlags, 28> kKeyUses{{
    {nullptr, nullptr},                                                         // 0
    {nullptr, nullptr},                                                         // 1 DIAL
    {&PhoneTypeProperties::m_bKeyLine, nullptr},                                // 2 LINE
    {&PhoneTypeProperties::m_bKeyExt, nullptr},                                 // 3 EXT
    {nullptr, nullptr},                                                         // 4 MSN
    {&PhoneTypeProperties::m_bKeyVariant, nullptr},                             // 5 VARIANT_ALL
    {&PhoneTypeProperties::m_bKeyVariant, nullptr},                             // 6 VARIANT_TEAM
    {&PhoneTypeProperties::m_bKeyTeamLogout, nullptr},                          // 7 TEAMLOGOUT
    {&PhoneTypeProperties::m_bKeyAnnounce, nullptr},                            // 8 ANNOUNCE
    {&PhoneTypeProperties::m_bKeyAnnounce, nullptr},                            // 9
    {&PhoneTypeProperties::m_bKeyIntercom, nullptr},                            // 10 INTERCOM
    {&PhoneTypeProperties::m_bKeyIntercom, nullptr},                            // 11
    {&PhoneTypeProperties::m_bKeyChefSec, nullptr},                             // 12 CHEF
    {&PhoneTypeProperties::m_bKeyChefSec, nullptr},                             // 13 SEC
    {&PhoneTypeProperties::m_bKeyDialFilter, nullptr},                          // 14
    {&PhoneTypeProperties::m_bKeyAws, nullptr},                                 // 15 AWS
    {&PhoneTypeProperties::m_bKeyDirectCall, nullptr},                          // 16
    {&PhoneTypeProperties::m_bKeyVMail, &PhoneTypeProperties::m_bKeyVMailShow}, // 17 VMAIL
    {&PhoneTypeProperties::m_bKeyMacro, &PhoneTypeProperties::m_bKeyMacroShow}, // 18 MACRO
    {&PhoneTypeProperties::m_bKeyHeadSet, &PhoneTypeProperties::m_bKeyHeadSetShow},
    {&PhoneTypeProperties::m_bKeyAutoAnswer, &PhoneTypeProperties::m_bKeyAutoAnswerShow},
    {&PhoneTypeProperties::m_bKeyAbVoiceBox, &PhoneTypeProperties::m_bKeyAbVoiceBoxShow},
    {&PhoneTypeProperties::m_bKeyUser, &PhoneTypeProperties::m_bKeyUserShow},
    {&PhoneTypeProperties::m_bKeyBale, &PhoneTypeProperties::m_bKeyBaleShow},
    {&PhoneTypeProperties::m_bKeyStatusInfo, &PhoneTypeProperties::m_bKeyStatusInfoShow},
    {&PhoneTypeProperties::m_bKeyAwsSec, &PhoneTypeProperties::m_bKeyAwsSecShow},
    {&PhoneTypeProperties::m_bKeyConnection, &PhoneTypeProperties::m_bKeyConnectionShow},
    {&PhoneTypeProperties::m_bKeyPendingCallback, &PhoneTypeProperties::m_bKeyPendingCallbackShow},
}};

// TF20 and TF22 have no row, so EnableFlagOf returns null for them.
constexpr std::array<std::pair<int, Flag>, 12> kTypeEnables{{
    {kPhoneTF10, &PhoneTypeProperties::m_bPhoneTypeTF10},
    {kPhoneTF14, &PhoneTypeProperties::m_bPhoneTypeTF14},
    {kPhoneTF16, &PhoneTypeProperties::m_bPhoneTypeTF16},
    {kPhoneTX08, &PhoneTypeProperties::m_bPhoneTypeTX08},
    {kPhoneTX08U, &PhoneTypeProperties::m_bPhoneTypeTX08U},
    {kPhoneTX10, &PhoneTypeProperties::m_bPhoneTypeTX10},
    {kPhoneTX12, &PhoneTypeProperties::m_bPhoneTypeTX12},
    {kPhoneTX14, &PhoneTypeProperties::m_bPhoneTypeTX14},
    {kPhoneTX16, &PhoneTypeProperties::m_bPhoneTypeTX16},
    {kPhoneTX20, &PhoneTypeProperties::m_bPhoneTypeTX20},
    {kPhoneTX22, &PhoneTypeProperties::m_bPhoneTypeTX22},
    {kPhoneTX22U, &PhoneTypeProperties::m_bPhoneTypeTX22U},
}};

// Rejects 0 and codes from 28 up, which keeps the table index in range.
bool IsKeyUse(int keyUse) {
    return keyUse >= 1 && keyUse < static_cast<int>(kKeyUses.size());
}

} // namespace

int PhoneTypeProperties::KeyUseCapable(int keyUse) const {
    if (!IsKeyUse(keyUse))
        return 0;
    const Flag flag = kKeyUses[keyUse].capable;
    // Any nonzero flag value counts as 1: KeyUseCapable(17) reads m_bKeyVMail, and a stored 2
    // gives 1.
    return flag ? (this->*flag != 0 ? 1 : 0) : 1;
}

int PhoneTypeProperties::KeyUseVisible(int keyUse) const {
    if (!IsKeyUse(keyUse))
        return 0;
    const Flag flag = kKeyUses[keyUse].visible;
    return flag ? (this->*flag != 0 ? 1 : 0) : 1;
}

int PhoneTypeProperties::PhoneTypeEnabled(int phoneType) const {
    const Flag flag = EnableFlagOf(phoneType);
    // The null check comes before the dereference.
    return flag && this->*flag != 0 ? 1 : 0;
}

int PhoneTypeProperties::*PhoneTypeProperties::EnableFlagOf(int phoneType) {
    for (const auto& [code, flag] : kTypeEnables)
        if (code == phoneType)
            return flag;
    return nullptr;
}

PhoneTypeProperties& Props() {
    // Function-local static, so it is created on the first call and every caller shares it.
    static PhoneTypeProperties properties;
    return properties;
}
