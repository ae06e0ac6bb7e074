/*
 * Checks DerivePhoneTypeProperties, which fills PhoneTypeProperties from a PhoneTypeContext of
 * oem, phone type, firmware, first module type, PABX mode, country and the TX12/TX20 set flags.
 * Each table row names one property through a member pointer, along with its expected value. The
 * rows show firmware thresholds, type rules and edition rules, and which wins where they meet.
 * Further cases check that a second derivation starts from the defaults, which types each edition
 * enables, and the key-use capability and visibility lookups.
 */
#include "phonetype/PhoneTypeRules.h"

#include "phonetype/PhoneTypeCode.h"

#include <gtest/gtest.h>

namespace {

using P = PhoneTypeProperties;

struct RuleCase {
    const char* oem;
    int phoneType;
    int firmware;
    // Pointer to an int member of PhoneTypeProperties, read back with properties.*c.property.
    int P::*property;
    int expected;
    const char* what;
    // Optional trailing fields: rows that omit them get module type 0, no PABX mode and country
    // GER. The TX22 tone rows pass module type 2, and the PABX write row passes mode 1.
    int firstModuleType = 0;
    int pabxMode = 0;
    const char* country = "GER";
};

PhoneTypeProperties Derive(const RuleCase& c) {
    PhoneTypeContext context;
    context.oem = c.oem;
    context.phoneType = c.phoneType;
    context.firmware = c.firmware;
    context.firstModuleType = c.firstModuleType;
    context.pabxMode = c.pabxMode;
    context.country = c.country;
    PhoneTypeProperties properties;
    // Each row derives into freshly default-constructed properties.
    DerivePhoneTypeProperties(context, properties);
    return properties;
}

// Firmware thresholds, type rules and edition rules, with the order in which they override.
const RuleCase kRuleCases[] = {
    {"", kPhoneTX10, 0, &P::m_nMsnCount, 10, "MSN count default"},
    {"", kPhoneTX08U, 0, &P::m_nMsnCount, 3, "TX08U has three MSNs"},
    {"", kPhoneTX10, 3999, &P::m_bPayCounterReset, 0, "no charge reset at 3999"},
    {"", kPhoneTX10, 4000, &P::m_bPayCounterReset, 1, "charge reset at 4000"},
    {"", kPhoneTX10, 1999, &P::m_bBasicBlock7, 0, "part 6 below 2000"},
    {"", kPhoneTX10, 2000, &P::m_bBasicBlock7, 1, "part 6 from 2000"},
    {"", kPhoneTX10, 2099, &P::m_bBasicBlock8, 0, "part 7 below 2100"},
    {"", kPhoneTX10, 2100, &P::m_bBasicBlock8, 1, "part 7 from 2100 on TX10"},
    {"", kPhoneTF10, 4000, &P::m_bBasicBlock8, 0, "part 7 never on TF10"},
    {"SUDERIA", kPhoneTF10, 0, &P::m_bBasicBlock8, 1, "part 7 always in SUDERIA"},
    {"", kPhoneTX14, 2000, &P::m_bAnswerMachine, 1, "TX14 machine from 2000"},
    {"", kPhoneTX10, 4000, &P::m_bAnswerMachine, 0, "TX10 has no machine"},
    {"KAVLAN", kPhoneTX14, 4000, &P::m_bAnswerMachine, 0, "KAVLAN removes the machine"},
    {"", kPhoneTX08, 4000, &P::m_bAlarmCall, 0, "type rule beats firmware rule"},
    {"", kPhoneTX22, 3010, &P::m_bTone, 1, "TX22 tone with machine module", 2},
    {"", kPhoneTX22, 3009, &P::m_bTone, 0, "TX22 tone below 3010", 2},
    {"", kPhoneTX22U, 4000, &P::m_bVoiceMail, 0, "TX22U voice mail needs the module"},
    {"", kPhoneTF16, 3000, &P::m_bVoiceMail, 1, "TF16 voice mail from 3000"},
    {"", kPhoneTF20, 0, &P::m_bCallFilter, 1, "TF20 call filters at any firmware"},
    {"", kPhoneTX08, 4000, &P::m_bCallFilter, 0, "TX08 never call filters"},
    {"", kPhoneTX10, 2129, &P::m_bPinReset, 0, "PIN reset below 2130"},
    {"KAVLAN", kPhoneTX10, 2130, &P::m_bPinReset, 1, "KAVLAN TX10 PIN reset from 2130"},
    {"ORVEX", kPhoneTX10, 4000, &P::m_bPinReset, 0, "ORVEX TX10 no PIN reset"},
    {"", kPhoneTX20, 3400, &P::m_bPinReset, 1, "TX20 PIN reset from 3400"},
    {"", kPhoneTX10, 2059, &P::m_nMsnIntLen, 2, "two digits below 2060"},
    {"", kPhoneTX10, 2060, &P::m_nMsnIntLen, 4, "four digits from 2060"},
    {"KAVLAN", kPhoneTX10, 4000, &P::m_nMsnIntLen, 3, "KAVLAN three digits"},
    {"MARTIX", kPhoneTX10, 0, &P::m_nMsnIntLen, 4, "MARTIX four digits"},
    {"DOLEN", kPhoneTX10, 2999, &P::m_bLinkPane, 0, "no link pane below 3000"},
    {"ORVEX", kPhoneTX10, 0, &P::m_bLinkPane, 1, "ORVEX always has the link pane"},
    {"", kPhoneTX20, 0, &P::m_bRxCfgEnabled, 0, "TX20 cannot be read"},
    {"", kPhoneTX20, 0, &P::m_bTxCfgEnabled, 1, "TX20 written in PABX mode", 0, 1},
    {"", kPhoneTX22, 3300, &P::m_bLoud7, 1, "crescendo on TX22"},
    {"", kPhoneTX14, 1999, &P::m_bLetterLarge, 1, "large letters below 2000"},
    {"", kPhoneTX14, 2000, &P::m_bLetterLarge, 0, "no large letters on TX14"},
    {"", kPhoneTX20, 0, &P::m_bLetterLarge, 0, "no large letters on TX20"},
    {"", kPhoneTX10, 3300, &P::m_bCallFilterUse, 1, "call-filter-use byte from 3300"},
    {"", kPhoneTX08, 3999, &P::m_bCallFilterUse, 0, "TX08 call-filter-use below 4000"},
    {"", kPhoneTX08, 4000, &P::m_bCallFilterUse, 1, "TX08 call-filter-use from 4000"},
    {"KAVLAN", kPhoneTX10, 0, &P::m_bCallFilterUse, 1, "KAVLAN call-filter-use"},
    {"", kPhoneTX08U, 0, &P::m_bHeadSetTypeSelect, 1, "TX08U headset type always"},
    {"", kPhoneTX08, 3999, &P::m_bHeadSetTypeSelect, 0, "TX08 headset type below 4000"},
    {"", kPhoneTX20, 3400, &P::m_nHeadSetTypeMax, 3, "TX20 three headset types"},
    {"", kPhoneTX22U, 3300, &P::m_bInfoText, 1, "TX22U entry texts from 3300"},
    {"", kPhoneTX10, 3999, &P::m_bInfoText, 0, "TX10 entry texts below 4000"},
    {"", kPhoneTX20, 4000, &P::m_bUusFilter, 0, "TX20 no user-to-user filter"},
    {"", kPhoneTX08, 4000, &P::m_bDispCall, 0, "TX08 no call display list"},
    {"ORVEX", kPhoneTX10, 0, &P::m_bLcrSupport, 1, "ORVEX LCR"},
    {"ORVEX", kPhoneTX22, 0, &P::m_bLcrSupport, 0, "ORVEX TX22 no LCR"},
    {"PRAVUS", kPhoneTX10, 0, &P::m_bLcrSupport, 0, "PRAVUS no LCR"},
    {"KAVLAN", kPhoneTX10, 0, &P::m_bKeyDefaults, 1, "KAVLAN GER key defaults"},
    {"KAVLAN", kPhoneTX10, 0, &P::m_bKeyDefaults, 0, "KAVLAN ITA none", 0, 0, "ITA"},
    {"ORVEX", kPhoneTX22, 0, &P::m_bKeyDefaultsV4, 1, "ORVEX TX22 V4 keys"},
    {"ORVEX", kPhoneTX10, 0, &P::m_bKeyDefaultsV4, 0, "ORVEX TX10 no V4 keys"},
    {"KAVLAN", kPhoneTX10, 0, &P::m_nTeamCount, 20, "KAVLAN 20 teams"},
    {"MARTIX", kPhoneTX10, 0, &P::m_nTeamCount, 100, "MARTIX 100 teams"},
    {"", kPhoneTX10, 2060, &P::m_nIntNumberPlan, 3, "four-digit plan from 2060"},
    // Key uses.
    {"", kPhoneTF10, 4000, &P::m_bKeyLine, 0, "plain series gains no key use by type"},
    {"", kPhoneTX10, 0, &P::m_bKeyLine, 1, "S type LINE key"},
    {"", kPhoneTX08, 3999, &P::m_bKeyChefSec, 0, "TX08 CHEF below 4000"},
    {"", kPhoneTX08, 4000, &P::m_bKeyChefSec, 1, "TX08 CHEF from 4000"},
    {"", kPhoneTX08, 3000, &P::m_bKeyUser, 0, "TX08 USER below 4000"},
    {"", kPhoneTF10, 3000, &P::m_bKeyUser, 1, "TF10 USER from 3000"},
    {"", kPhoneTF10, 3000, &P::m_bKeyAutoAnswer, 1, "firmware rule reaches the plain series"},
    {"", kPhoneTF10, 4000, &P::m_bKeyMacro, 0, "TF10 never MACRO"},
    {"", kPhoneTX10, 1999, &P::m_bKeyMacro, 0, "MACRO below 2000"},
    {"DOLEN", kPhoneTX10, 4000, &P::m_bKeyVMail, 0, "DOLEN never VMAIL"},
    {"KAVLAN", kPhoneTF10, 0, &P::m_bKeyVMail, 1, "KAVLAN VMAIL on every type"},
    {"", kPhoneTX08, 3300, &P::m_bKeyBale, 0, "TX08 BALE below 4000"},
    {"SUDERIA", kPhoneTX22, 0, &P::m_bKeyBaleShow, 1, "SUDERIA TX22 shows BALE"},
    {"SUDERIA", kPhoneTX10, 0, &P::m_bKeyBaleShow, 0, "SUDERIA TX10 hides BALE"},
    {"PRAVUS", kPhoneTX10, 3399, &P::m_bKeyStatusInfoShow, 0, "STATUSINFO hidden below 3400"},
    {"PRAVUS", kPhoneTX10, 3400, &P::m_bKeyStatusInfoShow, 1, "STATUSINFO shown from 3400"},
    {"KAVLAN", kPhoneTX10, 0, &P::m_bKeyStatusInfoShow, 1, "KAVLAN shows STATUSINFO"},
    {"", kPhoneTX20, 3400, &P::m_bKeyStatusInfo, 1, "TX20 STATUSINFO from 3400"},
};

TEST(PhoneTypeRules, RulesByFirmwareTypeAndEdition) {
    // The rows fix the order of override. TX08 at 4000 has no alarm call since the type rule beats
    // the firmware rule, SUDERIA gets part 7 even on TF10, and KAVLAN removes TX14's answering
    // machine. A firmware rule also reaches the plain TF series (TF10 at 3000 gets AUTOANSWER),
    // while type rules give it no key use.
    for (const RuleCase& c : kRuleCases) {
        const PhoneTypeProperties properties = Derive(c);
        // Thresholds are checked in pairs just below and at the boundary; 3999 and 4000 for the
        // charge reset, for example.
        EXPECT_EQ(properties.*c.property, c.expected) << c.what;
    }
}

TEST(PhoneTypeRules, RecomputationStartsFromTheDefaults) {
    PhoneTypeProperties properties;
    properties.m_strPhoneDefault = "TX14";
    PhoneTypeContext context;
    context.phoneType = kPhoneTX22;
    context.firmware = 4000;
    DerivePhoneTypeProperties(context, properties);
    ASSERT_EQ(properties.m_bPayCounterReset, 1);
    // Deriving again at firmware 1000 on the same object must clear the flags earned at 4000 and
    // store the new firmware, yet keep m_strPhoneDefault.
    context.firmware = 1000;
    DerivePhoneTypeProperties(context, properties);
    EXPECT_EQ(properties.m_bPayCounterReset, 0);
    EXPECT_EQ(properties.m_bLoud7, 0);
    EXPECT_EQ(properties.m_nFirmwareVersion, 1000);
    EXPECT_EQ(properties.m_strPhoneDefault, "TX14");
}

struct EnableCase {
    const char* oem;
    const char* country;
    int setTX12;
    int setTX20;
    int firmware;
    int phoneType;
    int expected;
};

// Rows give oem, country, the TX12 and TX20 set flags, firmware, the type checked and whether it
// is enabled. ORVEX leaves TX20 off unless setTX20 is 1, and enables TX12 in ITA from 2020 but not
// at 2019. SUDERIA leaves TX20 off even with setTX20.
const EnableCase kEnableCases[] = {
    {"ACME", "GER", 0, 0, 4000, kPhoneTF10, 1},   {"ACME", "GER", 0, 0, 4000, kPhoneTX20, 1},
    {"ACME", "GER", 1, 1, 4000, kPhoneTF20, 0},   {"ORVEX", "GER", 1, 1, 4000, kPhoneTF22, 0},
    {"ACME", "GER", 0, 0, 4000, kPhoneTX12, 0},   {"ORVEX", "GER", 0, 0, 4000, kPhoneTX20, 0},
    {"ORVEX", "GER", 0, 1, 0, kPhoneTX20, 1},     {"ORVEX", "ITA", 0, 0, 2020, kPhoneTX12, 1},
    {"ORVEX", "ITA", 0, 0, 2019, kPhoneTX12, 0},  {"ACME", "GER", 1, 0, 2020, kPhoneTX12, 1},
    {"MARTIX", "ITA", 1, 0, 4000, kPhoneTX12, 0}, {"KAVLAN", "GER", 0, 1, 0, kPhoneTX20, 1},
    {"PRAVUS", "DUT", 0, 0, 0, kPhoneTX14, 1},    {"PRAVUS", "DUT", 0, 0, 0, kPhoneTF10, 0},
    {"SUDERIA", "SW", 0, 0, 0, kPhoneTX08, 1},    {"DOLEN", "DAN", 0, 0, 0, kPhoneTX08, 0},
    {"MARTIX", "FRA", 0, 0, 0, kPhoneTX22U, 1},   {"MARTIX", "FRA", 0, 0, 0, kPhoneTX22, 0},
    {"SUDERIA", "SW", 0, 1, 0, kPhoneTX20, 0},
};

TEST(PhoneTypeRules, EnabledTypesPerEdition) {
    for (const EnableCase& c : kEnableCases) {
        PhoneTypeContext context;
        context.oem = c.oem;
        context.country = c.country;
        context.setTX12 = c.setTX12;
        context.setTX20 = c.setTX20;
        context.firmware = c.firmware;
        // The context's own type is held at TX10; only the enabled list is compared.
        context.phoneType = kPhoneTX10;
        PhoneTypeProperties properties;
        DerivePhoneTypeProperties(context, properties);
        EXPECT_EQ(properties.PhoneTypeEnabled(c.phoneType), c.expected)
            << c.oem << " " << c.country << " " << c.firmware << " " << PhoneTypeName(c.phoneType);
    }
}

TEST(PhoneTypeProperties, KeyUseCapabilityAndVisibility) {
    PhoneTypeProperties properties;
    // Some uses, 1 and 4 here, are capable without any flag, and 0 and 28 are not capable; 10 and
    // 11 both follow m_bKeyIntercom.
    EXPECT_EQ(properties.KeyUseCapable(1), 1); // DIAL
    EXPECT_EQ(properties.KeyUseCapable(4), 1); // MSN
    EXPECT_EQ(properties.KeyUseCapable(0), 0);
    EXPECT_EQ(properties.KeyUseCapable(28), 0);
    EXPECT_EQ(properties.KeyUseCapable(10), 0); // INTERCOM
    properties.m_bKeyIntercom = 1;
    EXPECT_EQ(properties.KeyUseCapable(10), 1);
    EXPECT_EQ(properties.KeyUseCapable(11), 1); // INTERCOM_LOOK shares the flag
    // Visibility is separate from capability: a use without a visibility flag is always visible,
    // and one with a flag, like 19, only once that flag is set.
    EXPECT_EQ(properties.KeyUseVisible(2), 1);  // LINE has no visibility flag
    EXPECT_EQ(properties.KeyUseVisible(19), 0); // HEADSET hidden until shown
    properties.m_bKeyHeadSetShow = 1;
    EXPECT_EQ(properties.KeyUseVisible(19), 1);
}

} // namespace
