/*
 * Tests which key uses KeyUseRules offers. Compute takes the phone type properties, phone type,
 * key number and position text, and returns a Choice with a visibility entry per use and a flag
 * for whether the use group is enabled. Offers tells whether one use code is offered in that
 * Choice. Each parameterised case starts from properties with every capability and visibility on
 * and clears at most one flag, so it shows the key rule alone. The cases show that line-bound uses
 * depend on key number and module per phone type, that a few uses on some types ignore their
 * capability flag, and that Dial and Msn stay offered when nothing else is.
 */
#include "pages/KeyUseRules.h"

#include "data/KeyRecord.h"
#include "phonetype/PhoneTypeCode.h"
#include "phonetype/PhoneTypeProperties.h"

#include <gtest/gtest.h>

namespace {

// Every capability and visibility on, so that a case shows the key rule alone.
PhoneTypeProperties AllCapable() {
    PhoneTypeProperties p;
    // The list holds pointers to int members; each named flag is set to 1 through its pointer.
    for (int PhoneTypeProperties::*flag : {&PhoneTypeProperties::m_bKeyLine,
                                           &PhoneTypeProperties::m_bKeyExt,
                                           &PhoneTypeProperties::m_bKeyVariant,
                                           &PhoneTypeProperties::m_bKeyTeamLogout,
                                           &PhoneTypeProperties::m_bKeyAnnounce,
                                           &PhoneTypeProperties::m_bKeyIntercom,
                                           &PhoneTypeProperties::m_bKeyChefSec,
                                           &PhoneTypeProperties::m_bKeyDialFilter,
                                           &PhoneTypeProperties::m_bKeyAws,
                                           &PhoneTypeProperties::m_bKeyDirectCall,
                                           &PhoneTypeProperties::m_bKeyVMail,
                                           &PhoneTypeProperties::m_bKeyMacro,
                                           &PhoneTypeProperties::m_bKeyHeadSet,
                                           &PhoneTypeProperties::m_bKeyAutoAnswer,
                                           &PhoneTypeProperties::m_bKeyAbVoiceBox,
                                           &PhoneTypeProperties::m_bKeyUser,
                                           &PhoneTypeProperties::m_bKeyBale,
                                           &PhoneTypeProperties::m_bKeyStatusInfo,
                                           &PhoneTypeProperties::m_bKeyAwsSec,
                                           &PhoneTypeProperties::m_bKeyConnection,
                                           &PhoneTypeProperties::m_bKeyPendingCallback,
                                           &PhoneTypeProperties::m_bKeyVMailShow,
                                           &PhoneTypeProperties::m_bKeyMacroShow,
                                           &PhoneTypeProperties::m_bKeyHeadSetShow,
                                           &PhoneTypeProperties::m_bKeyAutoAnswerShow,
                                           &PhoneTypeProperties::m_bKeyAbVoiceBoxShow,
                                           &PhoneTypeProperties::m_bKeyUserShow,
                                           &PhoneTypeProperties::m_bKeyBaleShow,
                                           &PhoneTypeProperties::m_bKeyStatusInfoShow,
                                           &PhoneTypeProperties::m_bKeyAwsSecShow,
                                           &PhoneTypeProperties::m_bKeyConnectionShow,
                                           &PhoneTypeProperties::m_bKeyPendingCallbackShow})
        p.*flag = 1;
    return p;
}

// what names the case in failure messages; clearedFlag, when not null, is the single flag turned
// off for that case.
struct OfferCase {
    const char* what;
    int phoneType;
    int key;
    const char* position;
    int keyUse;
    bool offered;
    int PhoneTypeProperties::*clearedFlag = nullptr;
};

// The line cases pair neighbouring keys, such as 6 and 7 on TX10, 19 and 20 on TX12, and 4 and 5
// on TX20, so a shifted boundary fails. The TX20 headset and TX08 announce cases clear their
// capability flag, yet the use is still offered.
const OfferCase kOfferCases[] = {
    {"TX10 key 6 carries a line", kPhoneTX10, 6, "7", KeyUse::Line, true},
    {"TX10 key 7 carries no line", kPhoneTX10, 7, "1a", KeyUse::Line, false},
    {"TX10 KM1 key 14 carries a line", kPhoneTX10, 14, "T1", KeyUse::Chef, true},
    {"TX10 KM1 key 38 carries no line", kPhoneTX10, 38, "T1a", KeyUse::VMail, false},
    {"TX10 second level still dials", kPhoneTX10, 7, "1a", KeyUse::Dial, true},
    {"TX10 second level MSN", kPhoneTX10, 7, "1a", KeyUse::Msn, true},
    {"TX10 second level intercom", kPhoneTX10, 7, "1a", KeyUse::Intercom, true},
    {"TX10 without capability", kPhoneTX10, 0, "1", KeyUse::Aws, false,
     &PhoneTypeProperties::m_bKeyAws},
    {"TX10 hidden use", kPhoneTX10, 0, "1", KeyUse::Macro, false,
     &PhoneTypeProperties::m_bKeyMacroShow},
    {"TX12 key 19 line", kPhoneTX12, 19, "20", KeyUse::Line, true},
    {"TX12 key 20 no line", kPhoneTX12, 20, "1a", KeyUse::Line, false},
    {"TX20 key 4 line", kPhoneTX20, 4, "5", KeyUse::Line, true},
    {"TX20 key 5 no line", kPhoneTX20, 5, "1a", KeyUse::Line, false},
    {"TX20 headset on any key", kPhoneTX20, 6, "2a", KeyUse::Headset, true},
    {"TX20 headset without capability", kPhoneTX20, 6, "2a", KeyUse::Headset, true,
     &PhoneTypeProperties::m_bKeyHeadSet},
    {"TX20 team key in second class", kPhoneTX20, 8, "4a", KeyUse::VariantTeam, true},
    {"TX20 team key outside second class", kPhoneTX20, 6, "2a", KeyUse::VariantTeam, false},
    {"TX20 user outside second class", kPhoneTX20, 7, "3a", KeyUse::User, false},
    {"TX20 user on key 9", kPhoneTX20, 9, "5a", KeyUse::User, true},
    {"TX20 announce needs capability only", kPhoneTX20, 7, "3a", KeyUse::Announce, true},
    {"TX08 announce always", kPhoneTX08, 9, "5a", KeyUse::Announce, true,
     &PhoneTypeProperties::m_bKeyAnnounce},
    {"TX08 line by capability only", kPhoneTX08, 9, "5a", KeyUse::Line, true},
    {"TX08 connection needs a line key", kPhoneTX08, 5, "1a", KeyUse::Connection, false},
    {"TX08U connection on key 4", kPhoneTX08U, 4, "5", KeyUse::Connection, true},
    {"TX22 callback needs a line key", kPhoneTX22, 6, "2a", KeyUse::PendingCallback, false},
    {"TX22 KM2 key 45 line-capable", kPhoneTX22, 45, "M4", KeyUse::Connection, true},
    {"TX22 KM2 key 70 not line-capable", kPhoneTX22, 70, "M9a", KeyUse::Connection, false},
    {"TX22U KM2 LED key 20 not line-capable", kPhoneTX22U, 20, "LED1", KeyUse::PendingCallback,
     false},
    {"TX22U KM2 key 84 line-capable", kPhoneTX22U, 84, "M1", KeyUse::PendingCallback, true},
    {"TX22 VMAIL by capability", kPhoneTX22, 9, "5a", KeyUse::VMail, true},
};

// The fixture is empty; it exists only to carry an OfferCase into each test.
class KeyUseOffer : public testing::TestWithParam<OfferCase> {};

TEST_P(KeyUseOffer, FollowsTheTypeAndKey) {
    const OfferCase& c = GetParam();
    PhoneTypeProperties props = AllCapable();
    if (c.clearedFlag)
        props.*c.clearedFlag = 0;
    const KeyUseRules::Choice choice = KeyUseRules::Compute(props, c.phoneType, c.key, c.position);
    EXPECT_EQ(KeyUseRules::Offers(choice, c.keyUse), c.offered) << c.what;
}

// Creates one test per row of kOfferCases, under the prefix Rules.
INSTANTIATE_TEST_SUITE_P(Rules, KeyUseOffer, testing::ValuesIn(kOfferCases));

TEST(KeyUseRules, GroupFrameNeedsAUseBesidesDialAndMsn) {
    // Starting from default properties, the group is disabled although Dial and Msn are offered.
    const PhoneTypeProperties plain;
    const KeyUseRules::Choice none = KeyUseRules::Compute(plain, kPhoneTX10, 0, "1");
    EXPECT_FALSE(none.groupEnabled);
    EXPECT_TRUE(KeyUseRules::Offers(none, KeyUse::Dial));
    EXPECT_TRUE(KeyUseRules::Offers(none, KeyUse::Msn));
    PhoneTypeProperties withLine = plain;
    withLine.m_bKeyLine = 1;
    EXPECT_TRUE(KeyUseRules::Compute(withLine, kPhoneTX10, 0, "1").groupEnabled);
    // Setting only the line flag enables the group on key 0, but not on TX10 key 7, a key that
    // carries no line.
    EXPECT_FALSE(KeyUseRules::Compute(withLine, kPhoneTX10, 7, "1a").groupEnabled);
}

TEST(KeyUseRules, HiddenUsesAreNeitherVisibleNorOffered) {
    const PhoneTypeProperties plain;
    const KeyUseRules::Choice choice = KeyUseRules::Compute(plain, kPhoneTX10, 0, "1");
    // visible is indexed by use code minus 1. Codes 0 and 28 lie outside the uses 1..27 and are
    // never offered.
    EXPECT_FALSE(choice.visible[KeyUse::Macro - 1]);
    EXPECT_FALSE(choice.visible[KeyUse::Headset - 1]);
    EXPECT_TRUE(choice.visible[KeyUse::Line - 1]);
    EXPECT_FALSE(KeyUseRules::Offers(choice, 0));
    EXPECT_FALSE(KeyUseRules::Offers(choice, 28));
}

} // namespace
