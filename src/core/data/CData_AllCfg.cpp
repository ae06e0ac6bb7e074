/*
 * Holds every configuration record of one telephone and moves them to and from a document in a
 * fixed section order. The constructor gives each array element its position as id. MoveFile reads
 * or writes the basic settings first, because their module switch and the shared phone-type
 * properties from Props() decide how many keys, call filters and MSN records follow. Comparison
 * uses the same counts, so records beyond them never affect equality. The key count without a
 * module comes from outside through m_nKeysWithoutModule and must be set before MoveFile or
 * comparison.
 */
#include "data/CData_AllCfg.h"

#include "phonetype/PhoneTypeCode.h"
#include "phonetype/PhoneTypeProperties.h"

#include <algorithm>

namespace {

// Key counts by model when no module is attached. KeysInUse clamps them to 0..kKeys (62), so a
// larger value would still reach only 62 keys.
constexpr int kKeysTX12 = 40;
constexpr int kKeysSmall = 10;
constexpr int kKeysDefault = 14;

// Compares through the virtual comparison, whatever the static types (C++20 would also
// consider the reversed call and find it ambiguous).
bool Equal(const CData& a, const CData& b) {
    return a.operator==(b);
}

// Sets each element's id to its position, so m_Key[5] gets id 5.
template <typename Record, std::size_t N> void IndexAll(std::array<Record, N>& records) {
    for (std::size_t i = 0; i < N; ++i)
        records[i].SetIndex(static_cast<std::uint32_t>(i));
}

// The count is clamped to 0..N: a negative count moves nothing, and an MSN count of 12 would move
// all 10 MsnPara records.
template <typename Record, std::size_t N>
void MoveFirst(std::array<Record, N>& records, int count, int direction, int format) {
    const int n = std::clamp(count, 0, static_cast<int>(N));
    for (int i = 0; i < n; ++i)
        records[i].MoveFile(direction, format);
}

// Elements at or beyond `count` are ignored; the loop stops at the first unequal pair.
template <typename Record, std::size_t N>
bool EqualFirst(const std::array<Record, N>& a, const std::array<Record, N>& b, int count) {
    const int n = std::clamp(count, 0, static_cast<int>(N));
    for (int i = 0; i < n; ++i)
        if (!Equal(a[i], b[i]))
            return false;
    return true;
}

template <typename Record, std::size_t N>
bool EqualAll(const std::array<Record, N>& a, const std::array<Record, N>& b) {
    return EqualFirst(a, b, static_cast<int>(N));
}

// Models without call filters neither move nor compare any of the 5 filter records, which keep
// whatever they held.
int CallFiltersInUse() {
    return Props().m_bCallFilter ? CData_AllCfg::kCallFilters : 0;
}

} // namespace

CData_AllCfg::CData_AllCfg() {
    MakeName("AllCfg");
    IndexAll(m_Key);
    IndexAll(m_DialVip);
    IndexAll(m_CallFilter);
    IndexAll(m_DialFilter);
    IndexAll(m_MsnPara);
    IndexAll(m_AlarmCall);
    IndexAll(m_AnsMaschPerMsn);
    IndexAll(m_AnsMaschTimeType);
    IndexAll(m_VersionModule);
    IndexAll(m_KeyKM2);
}

void CData_AllCfg::SetIndex(std::uint32_t index) {
    m_nId = index;
    MakeName("AllCfg");
}

// For example, kPhoneTX22 gives 10, kPhoneTX12 gives 40, and an unlisted type gives 14.
int CData_AllCfg::KeysWithoutModule(int phoneType) {
    switch (phoneType) {
    case kPhoneTX12:
        return kKeysTX12;
    case kPhoneTX08:
    case kPhoneTX20:
    case kPhoneTX22:
    case kPhoneTX08U:
    case kPhoneTX22U:
        return kKeysSmall;
    default:
        return kKeysDefault;
    }
}

// For example, a model that takes a first-kind module, with the module switch on, gives 62.
// Without that module, m_nKeysWithoutModule = 10 gives 10.
int CData_AllCfg::KeysInUse() const {
    if (Props().m_bModuleKM1 && m_Basic.m_bKM1)
        return kKeys;
    return std::clamp(m_nKeysWithoutModule, 0, kKeys);
}

bool CData_AllCfg::operator==(const CData& other) const {
    const auto* cfg = dynamic_cast<const CData_AllCfg*>(&other);
    if (cfg == nullptr || !CData::operator==(other))
        return false;
    // The larger count is used, so with 14 keys on one side and 62 on the other, keys 14 to 61
    // still count.
    const int keys = std::max(KeysInUse(), cfg->KeysInUse());
    return Equal(m_Basic, cfg->m_Basic) && EqualFirst(m_Key, cfg->m_Key, keys) &&
           EqualAll(m_DialVip, cfg->m_DialVip) &&
           EqualFirst(m_CallFilter, cfg->m_CallFilter, CallFiltersInUse()) &&
           EqualAll(m_DialFilter, cfg->m_DialFilter) &&
           EqualFirst(m_MsnPara, cfg->m_MsnPara, Props().m_nMsnCount) &&
           EqualAll(m_AlarmCall, cfg->m_AlarmCall) &&
           Equal(m_AnswerMaschine, cfg->m_AnswerMaschine) &&
           Equal(m_AnsMaschInfoText, cfg->m_AnsMaschInfoText) &&
           EqualAll(m_AnsMaschPerMsn, cfg->m_AnsMaschPerMsn) &&
           EqualAll(m_AnsMaschTimeType, cfg->m_AnsMaschTimeType) && Equal(m_Tone, cfg->m_Tone) &&
           Equal(m_VoiceMail, cfg->m_VoiceMail) && Equal(m_Audio, cfg->m_Audio) &&
           EqualAll(m_VersionModule, cfg->m_VersionModule) && EqualAll(m_KeyKM2, cfg->m_KeyKM2);
}

// Goes through the virtual ==, so any override of equality also decides inequality.
bool CData_AllCfg::operator!=(const CData& other) const {
    return !Equal(*this, other);
}

// The implicitly defined copy constructor copies every array by value, ids included.
std::unique_ptr<CData> CData_AllCfg::NewDeepCopy() const {
    return std::make_unique<CData_AllCfg>(*this);
}

int CData_AllCfg::MoveFile(int direction, int format) {
    m_Basic.MoveFile(direction, format);
    // The module switch of the basic settings decides how many key sections follow.
    m_nKeysInUse = KeysInUse();
    // Uses the count just computed, not the one left from an earlier move.
    MoveFirst(m_Key, m_nKeysInUse, direction, format);
    MoveFirst(m_DialVip, kDialVips, direction, format);
    MoveFirst(m_CallFilter, CallFiltersInUse(), direction, format);
    MoveFirst(m_DialFilter, kDialFilters, direction, format);
    // The number of MSN records follows the model's properties, not kMsnParas.
    MoveFirst(m_MsnPara, Props().m_nMsnCount, direction, format);
    MoveFirst(m_AlarmCall, kAlarmCalls, direction, format);
    m_AnswerMaschine.MoveFile(direction, format);
    m_AnsMaschInfoText.MoveFile(direction, format);
    MoveFirst(m_AnsMaschPerMsn, kAnsMaschPerMsn, direction, format);
    MoveFirst(m_AnsMaschTimeType, kAnsMaschTimeTypes, direction, format);
    m_Tone.MoveFile(direction, format);
    m_VoiceMail.MoveFile(direction, format);
    m_Audio.MoveFile(direction, format);
    MoveFirst(m_VersionModule, kModules, direction, format);
    MoveFirst(m_KeyKM2, kKeyKM2s, direction, format);
    // Returns 1 whatever the individual moves returned.
    return 1;
}
