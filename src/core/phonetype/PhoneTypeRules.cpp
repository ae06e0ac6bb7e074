/*
 * Derives a phone's capability flags from its telephone type, firmware version, edition and a few
 * side conditions. Three rule tables are built at compile time from Rule rows made with the
 * chainable Set/From/Below/For/In/When helpers. They are walked in order: firmware thresholds,
 * then telephone type, then edition, so a later matching row overwrites whatever an earlier row
 * wrote to the same member. A final pass sets each type-enable flag from the edition's
 * enabled-type mask. The result is built in a fresh PhoneTypeProperties and moved into the
 * caller's object only at the end.
 */
#include "PhoneTypeRules.h"

#include "PhoneTypeCode.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <utility>

namespace {

using P = PhoneTypeProperties;
using Flag = int P::*;
using TypeMask = std::uint32_t;
using EditionMask = std::uint32_t;

// Bit for one telephone type code. Codes must lie in 0..31 because the mask is 32 bits wide, and a
// larger shift is undefined.
constexpr TypeMask T(int code) {
    return TypeMask{1} << code;
}

// All bits set, which TypeMatches treats as matching every phone type, even a code outside 0..31.
// A mask such as ~kTX08s is not kAnyType, so a row using it never matches an out-of-range code.
constexpr TypeMask kAnyType = ~TypeMask{0};
constexpr TypeMask kTF14 = T(kPhoneTF14);
constexpr TypeMask kTF16 = T(kPhoneTF16);
constexpr TypeMask kTF20 = T(kPhoneTF20);
constexpr TypeMask kTF22 = T(kPhoneTF22);
constexpr TypeMask kTX10 = T(kPhoneTX10);
constexpr TypeMask kTX12 = T(kPhoneTX12);
constexpr TypeMask kTX14 = T(kPhoneTX14);
constexpr TypeMask kTX16 = T(kPhoneTX16);
constexpr TypeMask kTX20 = T(kPhoneTX20);
// The TX08 and TX22 groups each cover a base type and its U variant, so a row written for the
// group fires for both codes.
constexpr TypeMask kTX08s = T(kPhoneTX08) | T(kPhoneTX08U);
constexpr TypeMask kTX22s = T(kPhoneTX22) | T(kPhoneTX22U);
// The seven S types.
constexpr TypeMask kSevenS = kTX10 | kTX12 | kTX14 | kTX16 | kTX20 | kTX22s;
// Types with answering machine, tone and voice mail from the plain and S series.
constexpr TypeMask kMachineTypes = kTF14 | kTF16 | kTX14 | kTX16;

// Bit for one edition, taken from the enumerator's numeric value; the 32-bit width limits which
// enumerators a mask can name.
constexpr EditionMask E(Edition edition) {
    return EditionMask{1} << static_cast<int>(edition);
}

// Default for Rule::editions, so firmware and type rows fire for every edition, Edition::Other
// included.
constexpr EditionMask kAnyEdition = ~EditionMask{0};
constexpr EditionMask kOrvex = E(Edition::Orvex);
constexpr EditionMask kPravus = E(Edition::Pravus);
constexpr EditionMask kSuderia = E(Edition::Suderia);
constexpr EditionMask kDolen = E(Edition::Dolen);
constexpr EditionMask kKavlan = E(Edition::Kavlan);
constexpr EditionMask kMartix = E(Edition::Martix);

// Conditions that neither type, firmware nor edition express.
enum class Extra { None, FirstModuleIsAnswerMachine, OutsidePabxMode, CountryGer };

// One row: set a property to a value when the firmware, type, edition and extra condition fit.
struct Rule {
    // Pointer to the int member of PhoneTypeProperties that the row writes; Apply assigns value
    // through it.
    Flag property;
    int value;
    // Inclusive lower firmware bound, in thousandths like PhoneTypeContext::firmware. The default
    // 0 still excludes a negative firmware.
    int fromFirmware = 0;
    // Exclusive upper bound; only kTypeRules narrows it, through Below.
    int belowFirmware = INT_MAX;
    // With the defaults kAnyType and kAnyEdition, an unrestricted row matches every type and every
    // edition.
    TypeMask types = kAnyType;
    EditionMask editions = kAnyEdition;
    Extra extra = Extra::None;

    // Each builder copies the row and changes one field, so chains like
    // Set(...).From(4000).For(kTX20) stay constexpr and the tables are fixed at compile time.
    constexpr Rule From(int firmware) const {
        Rule rule = *this;
        rule.fromFirmware = firmware;
        return rule;
    }
    constexpr Rule Below(int firmware) const {
        Rule rule = *this;
        rule.belowFirmware = firmware;
        return rule;
    }
    constexpr Rule For(TypeMask mask) const {
        Rule rule = *this;
        rule.types = mask;
        return rule;
    }
    constexpr Rule In(EditionMask mask) const {
        Rule rule = *this;
        rule.editions = mask;
        return rule;
    }
    constexpr Rule When(Extra condition) const {
        Rule rule = *this;
        rule.extra = condition;
        return rule;
    }
};

// Starts a row with every condition open. value defaults to 1, so most rows switch a flag on, and
// clearing rows pass 0 explicitly.
constexpr Rule Set(Flag property, int value = 1) {
    return Rule{property, value};
}

// Firmware thresholds, in decreasing order of threshold; several refine by type or edition.
constexpr Rule kFirmwareRules[] = {
    Set(&P::m_bPayCounterReset).From(4000),
    Set(&P::m_bInfoText).From(4000),
    Set(&P::m_bUusFilter).From(4000),
    Set(&P::m_bUusGroup).From(4000),
    Set(&P::m_bVoiceBoxNo).From(4000),
    Set(&P::m_bMessaging).From(4000),
    Set(&P::m_bToneBlockExt).From(4000),
    Set(&P::m_bSmsExt2).From(4000),
    Set(&P::m_bHeadSetTypeSelect).From(4000).For(T(kPhoneTX08)),
    Set(&P::m_bAutoAnswer).From(4000).For(kTX08s),
    Set(&P::m_bKeyChefSec).From(4000).For(kTX08s),
    Set(&P::m_bKeyAbVoiceBox).From(4000).For(kTX08s),
    Set(&P::m_bKeyUser).From(4000),
    Set(&P::m_bKeyBale).From(4000),
    Set(&P::m_bKeyStatusInfo).From(4000),
    Set(&P::m_bKeyAwsSec).From(4000),
    Set(&P::m_bKeyConnection).From(4000),
    Set(&P::m_bKeyPendingCallback).From(4000),

    Set(&P::m_bPinReset).From(3400).For(kTX20),
    Set(&P::m_bHeadSetTypeSelect).From(3400).For(kTX20),
    Set(&P::m_bAutoAnswer).From(3400).For(kTX20),
    Set(&P::m_bSmsExt).From(3400).For(kTX20),
    Set(&P::m_nHeadSetTypeMax, 3).From(3400).For(kTX20),
    Set(&P::m_bVoiceBoxNo).From(3400).For(kTX20),
    Set(&P::m_bMessaging).From(3400).For(kTX20),
    Set(&P::m_bKeyStatusInfo).From(3400).For(kTX20),
    Set(&P::m_bKeyStatusInfoShow).From(3400),

    Set(&P::m_bCallFilter).From(3300),
    Set(&P::m_bCallFilterUse).From(3300),
    Set(&P::m_bAudio).From(3300).For(kTX22s),
    Set(&P::m_bLoud7).From(3300).For(kTX22s),
    Set(&P::m_bLetterLarge, 0).From(3300).For(kTX22s),
    Set(&P::m_bHeadSetTypeSelect).From(3300).For(kTX22s),
    Set(&P::m_bAutoAnswer).From(3300).For(kTX22s),
    Set(&P::m_bUusFilter).From(3300).For(kTX22s),
    Set(&P::m_bUusGroup).From(3300).For(kTX22s),
    Set(&P::m_bInfoText).From(3300).For(kTX22s),
    Set(&P::m_bCallDeflectionMode).From(3300).For(kTX22s),
    Set(&P::m_bKeyBale).From(3300).For(~kTX08s),

    Set(&P::m_bTone).From(3010).For(kTX22s).When(Extra::FirstModuleIsAnswerMachine),
    Set(&P::m_bVoiceMail).From(3010).For(kTX22s).When(Extra::FirstModuleIsAnswerMachine),

    Set(&P::m_bBasicBlock9).From(3000),
    Set(&P::m_bTone).From(3000).For(kMachineTypes),
    Set(&P::m_bVoiceMail).From(3000).For(kMachineTypes),
    Set(&P::m_bLinkPane).From(3000),
    Set(&P::m_bHeadSetTypes).From(3000),
    Set(&P::m_bLinkEndInfo).From(3000),
    Set(&P::m_bAlarmSetting3).From(3000),
    Set(&P::m_bKeyAutoAnswer).From(3000),
    Set(&P::m_bKeyAbVoiceBox).From(3000).For(kSevenS),
    Set(&P::m_bKeyUser).From(3000).For(~kTX08s),

    Set(&P::m_bPinReset).From(2130).For(kTX10).In(kKavlan),

    Set(&P::m_bBasicBlock8).From(2100).For(kTX08s | kTX10 | kTX14 | kTX16 | kTX20 | kTX22s),

    Set(&P::m_nMsnIntLen, 4).From(2060),
    Set(&P::m_nIntNumberPlan, 3).From(2060),

    Set(&P::m_bRxMsnWithDialName).From(2020),

    Set(&P::m_bBasicBlock7).From(2000),
    Set(&P::m_bAnswerMachine).From(2000).For(kMachineTypes),
    Set(&P::m_bAlarmCall).From(2000),
    Set(&P::m_bKeyNames).From(2000),
    Set(&P::m_bMsnIntern).From(2000),
    Set(&P::m_bMsnDeflection).From(2000),
    Set(&P::m_bLetterLarge, 0).From(2000).For(kMachineTypes),
    Set(&P::m_bDisplayLanguage).From(2000),
    Set(&P::m_bKeyMacro).From(2000).For(kSevenS),
};

// Checked at compile time: a row whose threshold is higher than the row before it stops the build.
// Equal thresholds may sit side by side, because the comparator rejects only an increase. Example:
// a TX22 at firmware 3050 whose module 0 has type 2 skips the 3300 rows, and the 3010 rows set
// m_bTone and m_bVoiceMail. The 3000 rows for kMachineTypes do not apply, since TX22 is not among
// those types.
static_assert(std::is_sorted(std::begin(kFirmwareRules), std::end(kFirmwareRules),
                             [](const Rule& a, const Rule& b) {
                                 return a.fromFirmware > b.fromFirmware;
                             }),
              "firmware thresholds must be applied in decreasing order");

// Rules by telephone type. The plain series gains no capability here.
constexpr Rule kTypeRules[] = {
    Set(&P::m_nMsnCount, 3).For(kTX08s),
    Set(&P::m_bAlarmCall, 0).For(kTX08s),
    Set(&P::m_bCallFilter, 1).For(kTF20 | kTX20),
    Set(&P::m_bCallFilter, 0).For(kTX08s),
    Set(&P::m_bTxChangedOnly).For(kTF20 | kTX20 | kTX08s),
    Set(&P::m_bModuleKM1, 0).For(kTX08s | kTX12 | kTX20 | kTX22s),
    Set(&P::m_bRxCfgEnabled, 0).For(kTF20 | kTX20 | kTX08s).When(Extra::OutsidePabxMode),
    Set(&P::m_bTxCfgEnabled, 0).For(kTF20 | kTX20 | kTX08s).When(Extra::OutsidePabxMode),
    Set(&P::m_bUsbPhone).For(kTF16 | kTX16 | kTX22s),
    Set(&P::m_bKeyLabels).For(kTF22 | kTX22s | kTX08s),
    Set(&P::m_bAlarmSetting3, 0).For(kTX08s),
    Set(&P::m_bLetterLarge, 0).For(kTF20 | kTX20),
    Set(&P::m_bHeadSetTypes).For(kTF20 | kTX20 | kTX08s),
    Set(&P::m_bHeadSetTypeSelect).For(T(kPhoneTX08U)),
    Set(&P::m_bSmsExt, 0).For(kTX08s),
    Set(&P::m_bCallFilterUse, 0).For(kTX08s).Below(4000),
    Set(&P::m_bUusFilter, 0).For(kTF20 | kTX20),
    Set(&P::m_bUusGroup, 0).For(kTF20 | kTX20),
    Set(&P::m_bVoiceBoxNo, 0).For(kTX08s),
    Set(&P::m_bDispListLed, 0).For(kTX08s | kTX12 | kTX20 | kTX22s),
    Set(&P::m_bDispCall, 0).For(kTX08s),
    Set(&P::m_bDispCharge, 0).For(kTX08s),
    Set(&P::m_bSilenceSelect, 0).For(kTX08s),
    Set(&P::m_bToneKnock3, 0).For(kTX08s),
    Set(&P::m_bLoudSilence, 0).For(kTX08s),

    Set(&P::m_bKeyLine).For(kSevenS | kTX08s),
    Set(&P::m_bKeyExt).For(kSevenS | kTX08s),
    Set(&P::m_bKeyVariant).For(kSevenS | kTX08s),
    Set(&P::m_bKeyTeamLogout).For(kSevenS | kTX08s),
    Set(&P::m_bKeyAnnounce).For(kSevenS),
    Set(&P::m_bKeyIntercom).For(kSevenS | kTX08s),
    Set(&P::m_bKeyChefSec).For(kSevenS),
    Set(&P::m_bKeyDialFilter).For(kSevenS),
    Set(&P::m_bKeyAws).For(kSevenS),
    Set(&P::m_bKeyDirectCall).For(kSevenS),
    Set(&P::m_bKeyVMail).For(kSevenS | kTX08s),
    Set(&P::m_bKeyHeadSet).For(kTX08s | kTX12 | kTX20 | kTX22s),
};

// Edition rules, in the order ORVEX, PRAVUS, SUDERIA, DOLEN, KAVLAN, MARTIX.
constexpr Rule kEditionRules[] = {
    Set(&P::m_bLinkPane).In(kOrvex),
    Set(&P::m_bPhoneTypeSelect).In(kOrvex),
    Set(&P::m_bPabxTypeSelect).In(kOrvex),
    Set(&P::m_bLcrSupport).In(kOrvex).For(~(kTX08s | kTX12 | kTX22s)),
    Set(&P::m_bKeyDefaultsV4).In(kOrvex).For(kTX08s | kTX22s),
    Set(&P::m_bKeyVMailShow).In(kOrvex),
    Set(&P::m_bKeyMacroShow).In(kOrvex),
    Set(&P::m_bKeyHeadSetShow).In(kOrvex),
    Set(&P::m_bKeyAutoAnswerShow).In(kOrvex),
    Set(&P::m_bKeyAbVoiceBoxShow).In(kOrvex),
    Set(&P::m_bKeyUserShow).In(kOrvex),
    Set(&P::m_bKeyBaleShow).In(kOrvex),
    Set(&P::m_bKeyStatusInfoShow).In(kOrvex),
    Set(&P::m_bKeyAwsSecShow).In(kOrvex),
    Set(&P::m_bKeyConnectionShow).In(kOrvex),
    Set(&P::m_bKeyPendingCallbackShow).In(kOrvex),

    Set(&P::m_bPhoneTypeSelect).In(kPravus),
    Set(&P::m_bPabxTypeSelect).In(kPravus),
    Set(&P::m_bKeyVMailShow).In(kPravus),
    Set(&P::m_bKeyMacroShow).In(kPravus),

    Set(&P::m_bBasicBlock8).In(kSuderia),
    Set(&P::m_bLinkPane).In(kSuderia),
    Set(&P::m_bPhoneTypeSelect).In(kSuderia),
    Set(&P::m_bPabxTypeSelect).In(kSuderia),
    Set(&P::m_bLcrSupport).In(kSuderia).For(~(kTX08s | kTX12 | kTX22s)),
    Set(&P::m_bKeyVMailShow).In(kSuderia),
    Set(&P::m_bKeyMacroShow).In(kSuderia),
    Set(&P::m_bKeyHeadSetShow).In(kSuderia),
    Set(&P::m_bKeyAutoAnswerShow).In(kSuderia),
    Set(&P::m_bKeyAbVoiceBoxShow).In(kSuderia),
    Set(&P::m_bKeyUserShow).In(kSuderia),
    Set(&P::m_bKeyBaleShow).In(kSuderia).For(kTX22s),

    Set(&P::m_bKeyVMail, 0).In(kDolen),
    Set(&P::m_bKeyMacroShow).In(kDolen),

    Set(&P::m_bAnswerMachine, 0).In(kKavlan),
    Set(&P::m_nMsnIntLen, 3).In(kKavlan),
    Set(&P::m_bDialVipDialInd).In(kKavlan),
    Set(&P::m_nTeamCount, 20).In(kKavlan),
    Set(&P::m_bCallFilterUse).In(kKavlan),
    Set(&P::m_bPhoneTypeSelect).In(kKavlan),
    Set(&P::m_bKeyDefaults).In(kKavlan).When(Extra::CountryGer),
    Set(&P::m_bKeyVMail).In(kKavlan),
    Set(&P::m_bKeyMacroShow).In(kKavlan),
    Set(&P::m_bKeyHeadSetShow).In(kKavlan),
    Set(&P::m_bKeyAutoAnswerShow).In(kKavlan),
    Set(&P::m_bKeyAbVoiceBoxShow).In(kKavlan),
    Set(&P::m_bKeyUserShow).In(kKavlan),
    Set(&P::m_bKeyBaleShow).In(kKavlan),
    Set(&P::m_bKeyStatusInfoShow).In(kKavlan),

    Set(&P::m_nMsnIntLen, 4).In(kMartix),
    Set(&P::m_bOemMartix).In(kMartix),
    Set(&P::m_nTeamCount, 100).In(kMartix),
    Set(&P::m_bPabxTypeSelect).In(kMartix),
    Set(&P::m_bKeyVMail).In(kMartix),
    Set(&P::m_bKeyMacroShow).In(kMartix),
};

// The types each edition enables; TF20 and TF22 are never enabled.
constexpr TypeMask kDefaultTypes =
    T(kPhoneTF10) | kTF14 | kTF16 | kTX08s | kTX10 | kTX14 | kTX16 | kTX20 | kTX22s;

// Enabled-type mask per edition, searched linearly by EnabledTypes. Other and Orvex start from
// kDefaultTypes; the other editions list their own few types.
constexpr std::pair<Edition, TypeMask> kEnabledTypes[] = {
    {Edition::Other, kDefaultTypes},
    {Edition::Orvex, kDefaultTypes & ~kTX20},
    {Edition::Pravus, kTX10 | kTX14},
    {Edition::Suderia, kTX08s | kTX10},
    {Edition::Dolen, kTX10 | kTX14},
    {Edition::Kavlan, kTX10 | kTX20},
    {Edition::Martix, T(kPhoneTX08U) | kTX10 | T(kPhoneTX22U)},
};

// Lowest firmware, in thousandths, at which TX12 can be added for Edition::Other or Orvex.
constexpr int kTX12Firmware = 2020;

// The range check keeps T() from shifting by 32 or more when a phone type lies outside the mask
// width; such a type matches only kAnyType rows.
bool TypeMatches(TypeMask mask, int phoneType) {
    if (mask == kAnyType)
        return true;
    return phoneType >= 0 && phoneType < 32 && (mask & T(phoneType)) != 0;
}

bool ExtraHolds(Extra extra, const PhoneTypeContext& context) {
    switch (extra) {
    case Extra::None:
        return true;
    case Extra::FirstModuleIsAnswerMachine:
        return context.firstModuleType == 2;
    case Extra::OutsidePabxMode:
        return context.pabxMode == 0;
    case Extra::CountryGer:
        // Exact, case-sensitive comparison with the context's country code.
        return context.country == "GER";
    }
    // Reached only for a value outside the enumerators, which then fails the row.
    return false;
}

template <std::size_t N>
void Apply(const Rule (&rules)[N], const PhoneTypeContext& context, Edition edition,
           PhoneTypeProperties& properties) {
    // Rows run in table order and every match overwrites the member, so the last matching row
    // decides it. Members that no row matches keep their value from earlier tables or from the
    // defaults.
    for (const Rule& rule : rules) {
        // Example: a TX08 at firmware 3500 gets m_bCallFilterUse 1 from the 3300 firmware row, and
        // then the type row limited by Below(4000) clears it. At 4000 that type row is skipped and
        // the flag stays 1.
        if (context.firmware < rule.fromFirmware || context.firmware >= rule.belowFirmware)
            continue;
        if (!TypeMatches(rule.types, context.phoneType))
            continue;
        if ((rule.editions & E(edition)) == 0 || !ExtraHolds(rule.extra, context))
            continue;
        properties.*rule.property = rule.value;
    }
}

// An edition absent from kEnabledTypes starts from an empty mask. listsOwnTypes is then true, so
// nothing is added and every type ends up disabled.
TypeMask EnabledTypes(const PhoneTypeContext& context, Edition edition) {
    TypeMask types = 0;
    for (const auto& [rowEdition, rowTypes] : kEnabledTypes)
        if (rowEdition == edition)
            types = rowTypes;
    // Only Other and Orvex can be widened. Orvex regains TX20 through setTX20, and both gain TX12
    // from firmware 2020 when the country is ITA or setTX12 is set. Example: Other at firmware
    // 2020 with country ITA enables kDefaultTypes plus TX12; at 2019, TX12 stays off.
    const bool listsOwnTypes = edition != Edition::Other && edition != Edition::Orvex;
    if (edition == Edition::Orvex && context.setTX20)
        types |= kTX20;
    if (!listsOwnTypes && context.firmware >= kTX12Firmware &&
        (context.country == "ITA" || context.setTX12))
        types |= kTX12;
    return types;
}

// Walks all 32 codes. EnableFlagOf returns a null member pointer for codes without an enable flag,
// and those are skipped. Every other flag is written 1 or 0, so a type missing from the mask is
// actively disabled.
void ApplyEnabledTypes(TypeMask types, PhoneTypeProperties& properties) {
    for (int code = 0; code < 32; ++code) {
        const Flag flag = PhoneTypeProperties::EnableFlagOf(code);
        if (flag)
            properties.*flag = (types & T(code)) != 0 ? 1 : 0;
    }
}

} // namespace

void DerivePhoneTypeProperties(const PhoneTypeContext& context, PhoneTypeProperties& properties) {
    // Starts from a default-constructed object, so a flag no row sets takes its default rather
    // than the caller's previous value; only m_strPhoneDefault is carried over.
    PhoneTypeProperties derived;
    derived.m_strPhoneDefault = properties.m_strPhoneDefault;
    derived.m_nFirmwareVersion = context.firmware;
    derived.m_nPhoneType = context.phoneType;
    const Edition edition = EditionFromOem(context.oem);
    derived.m_edition = edition;
    // Order matters: type rows override firmware rows, and edition rows override both. For
    // example, Kavlan sets m_nMsnIntLen to 3 after the 2060 firmware row set it to 4, and Dolen
    // clears the m_bKeyVMail that the type rows set for the S types.
    Apply(kFirmwareRules, context, edition, derived);
    Apply(kTypeRules, context, edition, derived);
    Apply(kEditionRules, context, edition, derived);
    ApplyEnabledTypes(EnabledTypes(context, edition), derived);
    // The caller's object changes only here, after every rule has run.
    properties = std::move(derived);
}
