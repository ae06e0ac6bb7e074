#pragma once

#include "data/CData.h"
#include "data/CData_AlarmCall.h"
#include "data/CData_AnsMaschInfoText.h"
#include "data/CData_AnsMaschPerMsn.h"
#include "data/CData_AnsMaschTimeType.h"
#include "data/CData_AnswerMaschine.h"
#include "data/CData_Audio.h"
#include "data/CData_Basic.h"
#include "data/CData_CallFilter.h"
#include "data/CData_DialFilter.h"
#include "data/CData_DialVip.h"
#include "data/CData_FirmwareUpdate.h"
#include "data/CData_Key.h"
#include "data/CData_KeyKM2.h"
#include "data/CData_MsnPara.h"
#include "data/CData_PinReset.h"
#include "data/CData_Service.h"
#include "data/CData_Tone.h"
#include "data/CData_VersionModule.h"
#include "data/CData_VoiceMail.h"

#include <array>
#include <cstdint>

// All configuration records of one telephone, by value. Array element i has id i.
class CData_AllCfg : public CData {
public:
    static constexpr int kKeys = 62;
    static constexpr int kDialVips = 10;
    static constexpr int kCallFilters = 5;
    static constexpr int kDialFilters = 14;
    static constexpr int kMsnParas = 10;
    static constexpr int kAlarmCalls = 3;
    static constexpr int kAnsMaschPerMsn = 11;
    static constexpr int kAnsMaschTimeTypes = 9;
    static constexpr int kModules = 4;
    static constexpr int kKeyKM2s = 126;

    CData_AllCfg();

    void SetIndex(std::uint32_t index);
    // Base comparison, then the members in document order with the counts in use (firmware
    // update, PIN reset and service excluded).
    bool operator==(const CData& other) const override;
    bool operator!=(const CData& other) const override;
    std::unique_ptr<CData> NewDeepCopy() const override;
    // Moves the members in document order (the order of sections in a document).
    int MoveFile(int direction, int format) override;

    CData_Basic m_Basic;
    std::array<CData_Key, kKeys> m_Key;
    std::array<CData_DialVip, kDialVips> m_DialVip;
    std::array<CData_CallFilter, kCallFilters> m_CallFilter;
    std::array<CData_DialFilter, kDialFilters> m_DialFilter;
    std::array<CData_MsnPara, kMsnParas> m_MsnPara;
    std::array<CData_AlarmCall, kAlarmCalls> m_AlarmCall;
    CData_AnswerMaschine m_AnswerMaschine;
    CData_AnsMaschInfoText m_AnsMaschInfoText;
    std::array<CData_AnsMaschPerMsn, kAnsMaschPerMsn> m_AnsMaschPerMsn;
    std::array<CData_AnsMaschTimeType, kAnsMaschTimeTypes> m_AnsMaschTimeType;
    CData_Tone m_Tone;
    CData_VoiceMail m_VoiceMail;
    CData_Audio m_Audio;
    std::array<CData_VersionModule, kModules> m_VersionModule;
    std::array<CData_KeyKM2, kKeyKM2s> m_KeyKM2;
    CData_FirmwareUpdate m_FirmwareUpdate;
    CData_PinReset m_PinReset;
    CData_Service m_Service;

    // Keys of the telephone without a first-kind module attached (14, 10 or 40 by model).
    static int KeysWithoutModule(int phoneType);
    // Keys in use: 62 when the model takes a first-kind module (Props().m_bModuleKM1) and the
    // basic settings say one is attached, else m_nKeysWithoutModule.
    int KeysInUse() const;

    // The model's key count without module, set by CData_All::GetKeyCount from the version
    // record. MoveFile recomputes m_nKeysInUse after the basic settings (and so the module
    // switch) were read, then moves the first m_nKeysInUse keys; comparison uses the larger
    // count of the two sets.
    int m_nKeysWithoutModule = 14;
    int m_nKeysInUse = 14;
};
