/*
 * Decides which uses the key dialog offers for each key. Compute works out the key's line
 * capability and second-class membership once. Then, for each use code 1 to 27, it asks the
 * properties whether the use is visible and, only if it is, runs Available, which puts
 * type-specific exceptions ahead of the general line-key rule.
 */
#include "pages/KeyUseRules.h"

#include "data/KeyRecord.h"
#include "phonetype/PhoneTypeCode.h"
#include "phonetype/PhoneTypeProperties.h"

namespace {

bool IsOneOf(int phoneType, std::initializer_list<int> types) {
    for (int type : types)
        if (type == phoneType)
            return true;
    return false;
}

// A label starting with 'M' or 'L' is a KM2 key.
bool IsModulePosition(const std::string& positionText) {
    return !positionText.empty() && (positionText[0] == 'M' || positionText[0] == 'L');
}

// Uses that need a line-capable key under the general rule.
bool NeedsLineKey(int keyUse) {
    switch (keyUse) {
    case KeyUse::Line:
    case KeyUse::Ext:
    case KeyUse::Chef:
    case KeyUse::Sec:
    case KeyUse::VMail:
    case KeyUse::Headset:
    case KeyUse::AutoAnswer:
    case KeyUse::AbVoicebox:
    case KeyUse::User:
    case KeyUse::Bale:
    case KeyUse::StatusInfo:
    case KeyUse::Connection:
    case KeyUse::PendingCallback:
        return true;
    default:
        return false;
    }
}

// Uses that need the second key class on a TX20.
bool NeedsSecondClassOnTx20(int keyUse) {
    switch (keyUse) {
    case KeyUse::VariantAll:
    case KeyUse::VariantTeam:
    case KeyUse::TeamLogout:
    case KeyUse::AnnounceLook:
    case KeyUse::IntercomLook:
    case KeyUse::AutoAnswer:
    case KeyUse::User:
        return true;
    default:
        return false;
    }
}

} // namespace

bool KeyUseRules::IsSecondKeyClass(int keyIndex) {
    return (keyIndex >= 0 && keyIndex < 5) || (keyIndex >= 8 && keyIndex < 10);
}

bool KeyUseRules::IsLineCapable(int phoneType, int k, const std::string& positionText) {
    if (IsOneOf(phoneType, {kPhoneTX22, kPhoneTX22U}) && IsModulePosition(positionText))
        return (k >= 0 && k < 20) || (k >= 42 && k < 62) || (k >= 84 && k < 104);
    if (phoneType == kPhoneTX12)
        return k >= 0 && k < 20;
    if (IsOneOf(phoneType, {kPhoneTX08, kPhoneTX08U, kPhoneTX20, kPhoneTX22, kPhoneTX22U}))
        return k >= 0 && k < 5;
    // Every other type: keys 0 to 6 and 14 to 37.
    return (k >= 0 && k < 7) || (k >= 14 && k < 38);
}

bool KeyUseRules::Available(const PhoneTypeProperties& props, int phoneType, int keyUse,
                            bool lineCapable, bool secondClass) {
    const bool capable = props.KeyUseCapable(keyUse) != 0;
    // The general line-key rule does not apply on these types. Only CONNECTION and
    // PENDING_CALLBACK need a line key, and ANNOUNCE and HEADSET are offered even without their
    // capability flag.
    if (IsOneOf(phoneType, {kPhoneTX08, kPhoneTX08U, kPhoneTX22, kPhoneTX22U})) {
        if (keyUse == KeyUse::Announce || keyUse == KeyUse::Headset)
            return true;
        if (keyUse == KeyUse::Connection || keyUse == KeyUse::PendingCallback)
            return capable && lineCapable;
        return capable;
    }
    // On TX20 the second-class check comes before the line rule, so AUTOANSWER and USER need a
    // second-class key rather than a line key; other uses fall through to the general rule.
    if (phoneType == kPhoneTX20) {
        if (keyUse == KeyUse::Headset)
            return true;
        if (NeedsSecondClassOnTx20(keyUse))
            return capable && secondClass;
    }
    if (NeedsLineKey(keyUse))
        return capable && lineCapable;
    return capable;
}

KeyUseRules::Choice KeyUseRules::Compute(const PhoneTypeProperties& props, int phoneType,
                                         int keyIndex, const std::string& positionText) {
    Choice choice;
    const bool lineCapable = IsLineCapable(phoneType, keyIndex, positionText);
    const bool secondClass = IsSecondKeyClass(keyIndex);
    for (int position = 0; position < kUseCount; ++position) {
        const int keyUse = position + 1;
        // Position is the code minus one, and a hidden use is never available.
        choice.visible[position] = props.KeyUseVisible(keyUse) != 0;
        choice.available[position] = choice.visible[position] &&
                                     Available(props, phoneType, keyUse, lineCapable, secondClass);
        // Only a use other than DIAL and MSN enables the group frame.
        if (keyUse != KeyUse::Dial && keyUse != KeyUse::Msn && choice.available[position])
            choice.groupEnabled = true;
    }
    return choice;
}

bool KeyUseRules::Offers(const Choice& choice, int keyUse) {
    // Validity is checked before indexing, so codes 0 and 28 give false.
    return KeyUse::IsValid(keyUse) && choice.available[keyUse - 1];
}
