/*
 * Describes each group transfer state as a constant BlockGroup: whether it reads or writes, which
 * records it moves, how many blocks, under which condition, and for most write groups when they
 * may be skipped. Conditions, counts, record lookups and skip comparisons are small free functions
 * over the data set, plugged into the groups as function pointers. Many of them ignore the data
 * argument and read the phone-type properties from Props() instead, so their answers follow the
 * properties computed for the current phone type. BlockGroupOf maps a state number to its group
 * through the kGroups table.
 */
#include "TransferGroups.h"

#include "TransferState.h"
#include "app/CTF10CfApp.h"
#include "data/CData_All.h"
#include "phonetype/PhoneTypeCode.h"
#include "phonetype/PhoneTypeProperties.h"

#include <algorithm>
#include <utility>

namespace {

using S = TransferState;
// Key records per extension module: module K owns m_KeyKM2 entries 42*(K-1) to 42*K-1, so module 2
// holds 42 to 83; ModuleKey, SameModuleKeys and the Fixed<42> counts all rely on this layout.
constexpr int kModuleKeys = 42;

// Compares the first end elements pairwise with operator==; an end of 0 or less compares nothing
// and gives true. The caller must keep end within both arrays.
template <class Array> bool SameRange(const Array& a, const Array& b, int end) {
    for (int i = 0; i < end; ++i)
        if (!(a[static_cast<unsigned>(i)] == b[static_cast<unsigned>(i)]))
            return false;
    return true;
}

// Count function for groups with a constant number of blocks, whatever the data; Fixed<0> makes a
// group move no blocks at all.
template <int N> int Fixed(CData_All&) {
    return N;
}

// Conditions.
bool ModuleRecordsExist(const CData_All& d) {
    // Module records are only transferred for these two phone types; otherwise the module group's
    // condition is false and its absent line is traced.
    const int type = d.m_Version.m_nPhoneType;
    return type == kPhoneTX22 || type == kPhoneTX22U;
}
// These conditions ignore the data set and read the current phone-type properties, so they hold
// only once those properties match the data set's telephone.
bool AlarmCalls(const CData_All&) {
    return Props().m_bAlarmCall != 0;
}
bool CallFilters(const CData_All&) {
    return Props().m_bCallFilter != 0;
}
bool Tone(const CData_All&) {
    return Props().m_bTone != 0;
}
// Voice mail also counts as present when module position 0 holds an answering machine, the same
// test AnswerMachinePresent makes.
bool VoiceMail(const CData_All& d) {
    return Props().m_bVoiceMail != 0 ||
           d.m_Cfg.m_VersionModule[0].m_nModuleType == CData_VersionModule::kAnswerMachine;
}
bool Audio(const CData_All&) {
    return Props().m_bAudio != 0;
}
bool MsnWithDialName(const CData_All&) {
    return Props().m_bRxMsnWithDialName != 0;
}
// Depends on the application's download setting, not on the telephone.
bool FirmwareDownload(const CData_All&) {
    return TheApp().m_bDownload != 0;
}
bool PinReset(const CData_All&) {
    return Props().m_bPinReset != 0;
}
// Adapts ModulePresent to the condition signature; K is a module position from 1 to 3.
template <int K> bool Module(const CData_All& d) {
    return ModulePresent(d, K);
}

// Counts.
int BasicParts(CData_All& d) {
    return d.GetBasicPartCount();
}
// Also the count of MsnPara records; MsnCount keeps it within the array, so MsnPara(d, p) stays in
// range for every position below it.
int Msns(CData_All&) {
    return MsnCount();
}
// The key count is capped at the size of m_Key, so Key(d, p) stays within the array even when
// GetKeyCount reports more.
int Keys(CData_All& d) {
    return std::min(d.GetKeyCount(), CData_AllCfg::kKeys);
}

// Records.
CData& Basic(CData_All& d, int) {
    return d.m_Cfg.m_Basic;
}
CData& ModuleRecord(CData_All& d, int p) {
    return d.m_Cfg.m_VersionModule[static_cast<unsigned>(p)];
}
CData& MsnPara(CData_All& d, int p) {
    return d.m_Cfg.m_MsnPara[static_cast<unsigned>(p)];
}
CData& DialFilter(CData_All& d, int p) {
    return d.m_Cfg.m_DialFilter[static_cast<unsigned>(p)];
}
CData& DialVip(CData_All& d, int p) {
    return d.m_Cfg.m_DialVip[static_cast<unsigned>(p)];
}
CData& Key(CData_All& d, int p) {
    return d.m_Cfg.m_Key[static_cast<unsigned>(p)];
}
CData& AlarmCall(CData_All& d, int p) {
    return d.m_Cfg.m_AlarmCall[static_cast<unsigned>(p)];
}
CData& CallFilter(CData_All& d, int p) {
    return d.m_Cfg.m_CallFilter[static_cast<unsigned>(p)];
}
CData& AnswerMaschine(CData_All& d, int) {
    return d.m_Cfg.m_AnswerMaschine;
}
CData& PerMsn(CData_All& d, int p) {
    return d.m_Cfg.m_AnsMaschPerMsn[static_cast<unsigned>(p)];
}
CData& InfoText(CData_All& d, int) {
    return d.m_Cfg.m_AnsMaschInfoText;
}
CData& TimeType(CData_All& d, int p) {
    return d.m_Cfg.m_AnsMaschTimeType[static_cast<unsigned>(p)];
}
CData& ToneRecord(CData_All& d, int) {
    return d.m_Cfg.m_Tone;
}
CData& VoiceMailRecord(CData_All& d, int) {
    return d.m_Cfg.m_VoiceMail;
}
CData& AudioRecord(CData_All& d, int) {
    return d.m_Cfg.m_Audio;
}
// Offsets the position into module K's range; ModuleKey<3>(d, 5) is m_KeyKM2[89].
template <int K> CData& ModuleKey(CData_All& d, int p) {
    return d.m_Cfg.m_KeyKM2[static_cast<unsigned>(kModuleKeys * (K - 1) + p)];
}
CData& FirmwareUpdate(CData_All& d, int) {
    return d.m_Cfg.m_FirmwareUpdate;
}
CData& PinResetRecord(CData_All& d, int) {
    return d.m_Cfg.m_PinReset;
}

// Skip comparisons.
bool SameBasic(const CData_All& r, const CData_All& d) {
    return r.m_Cfg.m_Basic == d.m_Cfg.m_Basic;
}
// Only the MsnCount() records in use are compared, so differences in unused records never keep the
// group from being skipped.
bool SameMsnParas(const CData_All& r, const CData_All& d) {
    return SameRange(r.m_Cfg.m_MsnPara, d.m_Cfg.m_MsnPara, MsnCount());
}
bool SameDialFilters(const CData_All& r, const CData_All& d) {
    return SameRange(r.m_Cfg.m_DialFilter, d.m_Cfg.m_DialFilter, CData_AllCfg::kDialFilters);
}
bool SameDialVips(const CData_All& r, const CData_All& d) {
    return SameRange(r.m_Cfg.m_DialVip, d.m_Cfg.m_DialVip, CData_AllCfg::kDialVips);
}
bool SameAlarmCalls(const CData_All& r, const CData_All& d) {
    return SameRange(r.m_Cfg.m_AlarmCall, d.m_Cfg.m_AlarmCall, CData_AllCfg::kAlarmCalls);
}
// Without call filters the group counts as unchanged whatever the records hold.
bool SameCallFilters(const CData_All& r, const CData_All& d) {
    return !Props().m_bCallFilter ||
           SameRange(r.m_Cfg.m_CallFilter, d.m_Cfg.m_CallFilter, CData_AllCfg::kCallFilters);
}
bool SameAnswerMaschine(const CData_All& r, const CData_All& d) {
    return r.m_Cfg.m_AnswerMaschine == d.m_Cfg.m_AnswerMaschine;
}
bool SamePerMsn(const CData_All& r, const CData_All& d) {
    return SameRange(r.m_Cfg.m_AnsMaschPerMsn, d.m_Cfg.m_AnsMaschPerMsn,
                     CData_AllCfg::kAnsMaschPerMsn);
}
bool SameInfoText(const CData_All& r, const CData_All& d) {
    return r.m_Cfg.m_AnsMaschInfoText == d.m_Cfg.m_AnsMaschInfoText;
}
bool SameTimeTypes(const CData_All& r, const CData_All& d) {
    return SameRange(r.m_Cfg.m_AnsMaschTimeType, d.m_Cfg.m_AnsMaschTimeType,
                     CData_AllCfg::kAnsMaschTimeTypes);
}
bool SameTone(const CData_All& r, const CData_All& d) {
    return r.m_Cfg.m_Tone == d.m_Cfg.m_Tone;
}
bool SameVoiceMail(const CData_All& r, const CData_All& d) {
    return r.m_Cfg.m_VoiceMail == d.m_Cfg.m_VoiceMail;
}
// Covers exactly module K's 42 key records, the same range ModuleKey<K> addresses.
template <int K> bool SameModuleKeys(const CData_All& r, const CData_All& d) {
    for (int i = kModuleKeys * (K - 1); i < kModuleKeys * K; ++i)
        if (!(r.m_Cfg.m_KeyKM2[static_cast<unsigned>(i)] ==
              d.m_Cfg.m_KeyKM2[static_cast<unsigned>(i)]))
            return false;
    return true;
}

// Values for the sending field, so the table reads as read or send.
constexpr bool kRead = false;
constexpr bool kSend = true;

// clang-format off
const BlockGroup kModules{kRead, nullptr, "State_Rx_VersionModule() PhoneType != TX22 || TX22U",
                          ModuleRecordsExist, Fixed<4>, ModuleRecord, false, nullptr};
// Read groups have no skip line and no comparison: when their condition holds (a null condition
// means always), every block is requested and its answer decoded.
const BlockGroup kRxBasic{kRead, nullptr, nullptr, nullptr, BasicParts, Basic, true, nullptr};
const BlockGroup kRxMsnPara{kRead, nullptr, nullptr, nullptr, Msns, MsnPara, false, nullptr};
// Reads the same MSN records as kRxMsnPara, but only for telephones that deliver MSNs with the
// dial names.
const BlockGroup kRxDialNameMsnPara{kRead, nullptr, nullptr, MsnWithDialName, Msns, MsnPara,
                                    false, nullptr};
// Dial filter and VIP counts are fixed here; the matching write groups use the same counts and
// compare the full kDialFilters and kDialVips ranges.
const BlockGroup kRxDialFilter{kRead, nullptr, nullptr, nullptr, Fixed<14>, DialFilter, false,
                               nullptr};
const BlockGroup kRxDialVip{kRead, nullptr, nullptr, nullptr, Fixed<10>, DialVip, false, nullptr};
// Keys are read on every telephone; the count comes from the data set, capped as in Keys.
const BlockGroup kRxKey{kRead, nullptr, nullptr, nullptr, Keys, Key, false, nullptr};
const BlockGroup kRxAlarmCall{kRead, nullptr, nullptr, AlarmCalls, Fixed<3>, AlarmCall, false,
                              nullptr};
const BlockGroup kRxCallFilter{kRead, nullptr, nullptr, CallFilters, Fixed<5>, CallFilter, false,
                               nullptr};
// All four answering-machine groups share AnswerMachinePresent, so they are moved together or not
// at all.
const BlockGroup kRxAnswerMaschine{kRead, nullptr, nullptr, AnswerMachinePresent, Fixed<1>,
                                   AnswerMaschine, false, nullptr};
const BlockGroup kRxPerMsn{kRead, nullptr, nullptr, AnswerMachinePresent, Fixed<11>, PerMsn,
                           false, nullptr};
const BlockGroup kRxInfoText{kRead, nullptr, nullptr, AnswerMachinePresent, Fixed<1>, InfoText,
                             false, nullptr};
const BlockGroup kRxTimeType{kRead, nullptr, nullptr, AnswerMachinePresent, Fixed<9>, TimeType,
                             false, nullptr};
const BlockGroup kRxTone{kRead, nullptr, nullptr, Tone, Fixed<1>, ToneRecord, false, nullptr};
const BlockGroup kRxVoiceMail{kRead, nullptr, nullptr, VoiceMail, Fixed<1>, VoiceMailRecord,
                              false, nullptr};
const BlockGroup kRxAudio{kRead, nullptr, nullptr, Audio, Fixed<1>, AudioRecord, false, nullptr};
// Each module's 42 key records are read only when that module position holds a module.
const BlockGroup kRxModule1{kRead, nullptr, nullptr, Module<1>, Fixed<42>, ModuleKey<1>, false,
                            nullptr};
const BlockGroup kRxModule2{kRead, nullptr, nullptr, Module<2>, Fixed<42>, ModuleKey<2>, false,
                            nullptr};
const BlockGroup kRxModule3{kRead, nullptr, nullptr, Module<3>, Fixed<42>, ModuleKey<3>, false,
                            nullptr};

// Each write group with a skipLine also has an unchanged test; a null skipLine goes with a null
// test, and that group is always sent when its condition holds.
const BlockGroup kTxBasic{kSend, "State_Tx_Basic() skipped", nullptr, nullptr, BasicParts, Basic,
                          true, SameBasic};
const BlockGroup kTxMsnPara{kSend, "State_Tx_MsnPara() skipped", nullptr, nullptr, Msns, MsnPara,
                            false, SameMsnParas};
const BlockGroup kTxDialFilter{kSend, "State_Tx_DialFilter() skipped", nullptr, nullptr,
                               Fixed<14>, DialFilter, false, SameDialFilters};
const BlockGroup kTxDialVip{kSend, "State_Tx_DialVip() skipped", nullptr, nullptr, Fixed<10>,
                            DialVip, false, SameDialVips};
// Keys have no skip test, so the key records are sent on every configuration write.
const BlockGroup kTxKey{kSend, nullptr, nullptr, nullptr, Keys, Key, false, nullptr};
const BlockGroup kTxAlarmCalls{kSend, "State_Tx_AlarmCalls() skipped", nullptr, AlarmCalls,
                               Fixed<3>, AlarmCall, false, SameAlarmCalls};
const BlockGroup kTxCallFilter{kSend, "State_Tx_CallFilter() skipped", nullptr, CallFilters,
                               Fixed<5>, CallFilter, false, SameCallFilters};
// The only write group with both lines: one traced when it is skipped as unchanged, the other when
// no answering machine is present.
const BlockGroup kTxAnswerMaschine{kSend, "State_Tx_AnswerMaschine() skipped",
                                   "State_Tx_AnswerMaschine() no answering machine",
                                   AnswerMachinePresent, Fixed<1>, AnswerMaschine, false,
                                   SameAnswerMaschine};
const BlockGroup kTxPerMsn{kSend, "State_Tx_AnsMaschPerMsn() skipped", nullptr,
                           AnswerMachinePresent, Fixed<11>, PerMsn, false, SamePerMsn};
// The telephone's info texts are only read, never written back.
const BlockGroup kTxInfoText{kSend, "State_Tx_AnsMaschInfoText() skipped", nullptr, nullptr,
                             Fixed<0>, InfoText, false, SameInfoText};
// Time types, tone and voice mail are skipped when they equal the reference, each under the same
// condition as its read group.
const BlockGroup kTxTimeType{kSend, "State_Tx_AnsMaschTimeType() skipped", nullptr,
                             AnswerMachinePresent, Fixed<9>, TimeType, false, SameTimeTypes};
const BlockGroup kTxTone{kSend, "State_Tx_Tone() skipped", nullptr, Tone, Fixed<1>, ToneRecord,
                         false, SameTone};
const BlockGroup kTxVoiceMail{kSend, "State_Tx_VoiceMail() skipped", nullptr, VoiceMail,
                              Fixed<1>, VoiceMailRecord, false, SameVoiceMail};
// Audio has no skip test and is sent whenever the telephone has audio settings.
const BlockGroup kTxAudio{kSend, nullptr, nullptr, Audio, Fixed<1>, AudioRecord, false, nullptr};
// Module key groups compare and send only their own 42 records, so an unchanged module is skipped
// even when another one changed.
const BlockGroup kTxModule1{kSend, "State_Tx_KeyKM2_1() skipped", nullptr, Module<1>, Fixed<42>,
                            ModuleKey<1>, false, SameModuleKeys<1>};
const BlockGroup kTxModule2{kSend, "State_Tx_KeyKM2_2() skipped", nullptr, Module<2>, Fixed<42>,
                            ModuleKey<2>, false, SameModuleKeys<2>};
const BlockGroup kTxModule3{kSend, "State_Tx_KeyKM2_3() skipped", nullptr, Module<3>, Fixed<42>,
                            ModuleKey<3>, false, SameModuleKeys<3>};
// Firmware update and PIN reset each send one block, gated by their condition, with no skip test.
const BlockGroup kTxFirmware{kSend, nullptr, nullptr, FirmwareDownload, Fixed<1>, FirmwareUpdate,
                             false, nullptr};
const BlockGroup kTxPinReset{kSend, nullptr, nullptr, PinReset, Fixed<1>, PinResetRecord, false,
                             nullptr};

// Maps states to groups; kModules serves both RxVersionModule and TxVersionModule, so in both the
// version module records are requested, not sent.
const std::pair<S, const BlockGroup*> kGroups[] = {
    {S::RxVersionModule, &kModules},       {S::RxBasic, &kRxBasic},
    {S::RxMsnPara, &kRxMsnPara},           {S::RxDialFilter, &kRxDialFilter},
    {S::RxDialVip, &kRxDialVip},           {S::RxKey, &kRxKey},
    {S::RxAlarmCall, &kRxAlarmCall},       {S::RxCallFilter, &kRxCallFilter},
    {S::RxAnswerMaschine, &kRxAnswerMaschine}, {S::RxAnsMaschPerMsn, &kRxPerMsn},
    {S::RxAnsMaschInfoText, &kRxInfoText}, {S::RxAnsMaschTimeType, &kRxTimeType},
    {S::RxTone, &kRxTone},                 {S::RxVoiceMail, &kRxVoiceMail},
    {S::RxAudio, &kRxAudio},               {S::RxKeyKM2Module1, &kRxModule1},
    {S::RxKeyKM2Module2, &kRxModule2},     {S::RxKeyKM2Module3, &kRxModule3},
    {S::RxDialNameMsnPara, &kRxDialNameMsnPara},
    {S::TxVersionModule, &kModules},       {S::TxBasic, &kTxBasic},
    {S::TxMsnPara, &kTxMsnPara},           {S::TxDialFilter, &kTxDialFilter},
    {S::TxDialVip, &kTxDialVip},           {S::TxKey, &kTxKey},
    {S::TxAlarmCalls, &kTxAlarmCalls},     {S::TxCallFilter, &kTxCallFilter},
    {S::TxAnswerMaschine, &kTxAnswerMaschine}, {S::TxAnsMaschPerMsn, &kTxPerMsn},
    {S::TxAnsMaschInfoText, &kTxInfoText}, {S::TxAnsMaschTimeType, &kTxTimeType},
    {S::TxTone, &kTxTone},                 {S::TxVoiceMail, &kTxVoiceMail},
    {S::TxAudio, &kTxAudio},               {S::TxKeyKM2Module1, &kTxModule1},
    {S::TxKeyKM2Module2, &kTxModule2},     {S::TxKeyKM2Module3, &kTxModule3},
    {S::TxFirmwareUpdate, &kTxFirmware},   {S::TxPinReset, &kTxPinReset},
};
// clang-format on

} // namespace

// Linear search by the state's number; the first match wins, and states not listed give null.
const BlockGroup* BlockGroupOf(int state) {
    for (const auto& [groupState, group] : kGroups)
        if (static_cast<int>(groupState) == state)
            return group;
    return nullptr;
}

// Built into the telephone (from the phone-type properties) or fitted as the module at position 0.
bool AnswerMachinePresent(const CData_All& data) {
    return Props().m_bAnswerMachine != 0 ||
           data.m_Cfg.m_VersionModule[0].m_nModuleType == CData_VersionModule::kAnswerMachine;
}

// Only positions 1 to kModules-1 are tested; position 0 is never reported here, since it is tested
// for an answering machine instead.
bool ModulePresent(const CData_All& data, int k) {
    if (k < 1 || k >= CData_AllCfg::kModules)
        return false;
    return data.m_Cfg.m_VersionModule[static_cast<unsigned>(k)].m_nModuleType !=
           CData_VersionModule::kNone;
}

// A negative property count gives 0 and one above kMsnParas gives kMsnParas, so the MSN records
// addressed by count stay within the array.
int MsnCount() {
    return std::clamp(Props().m_nMsnCount, 0, CData_AllCfg::kMsnParas);
}
