/*
 * FilledKey is the key fixture the key tests share: their expected blocks, documents and list
 * texts are built from the values it sets, so a change here changes those expectations.
 */
#pragma once

#include "data/KeyRecord.h"

#include <cstdint>

// A key with a distinct value in every field, so that a block or document shows which field
// went where.
template <class Key> Key FilledKey(std::uint32_t index, int keyUse) {
    Key key;
    key.SetIndex(index);
    key.m_nKeyUse = keyUse;
    key.m_nDialKeyUse = 2;
    key.m_nAwsKeyUse = 3;
    key.m_strDialKeyMsn = "123";
    key.m_strLineKeyMsn = "21";
    key.m_strMsnKeyMsn = "456";
    key.m_strVariantKeyMsnTeam = "07";
    key.m_strLogOutKeyMsnTeam = "08";
    key.m_nLogOutKeyMsnId = 3;
    key.m_strAnnounceKeyMsnInt = "22";
    key.m_strIntercomKeyMsnInt = "23";
    key.m_strChefKeyMsnInt = "24";
    key.m_strSecKeyMsnInt = "25";
    key.m_strAwsMsnExt = "789";
    key.m_strVMailPin = "1357";
    key.m_strKeyName = "Abc";
    key.m_nMartixPort = 12;
    key.m_nMartixBChannel = 2;
    key.m_nExtKeyChannel = 0x23;
    key.m_nMsnKeyMsnId = 4;
    key.m_nAwsMsnId = 5;
    key.m_nVMailMsnId = 6;
    key.m_nAutoAnswerMsnId = 7;
    key.m_nAutoAnswerTimeId = 2;
    // Set through SetLineAbVoicebox, so the packed area and the line and voicebox parts are
    // derived from "21/T5" as well.
    key.SetLineAbVoicebox("21/T5");
    key.m_nUserMsnId = 8;
    key.m_nBaleId = 9;
    key.m_nStatusInfoId = 2;
    key.m_strPendingCallbackKeyMsn = "26";
    // Every code byte past the third keeps 0xFF, the value of a new key's code.
    KeyRecord::MacroData code;
    code.fill(0xFF);
    code[0] = 0x12;
    code[1] = 0x34;
    code[2] = 0xA5;
    key.SetMacro("Mac", code);
    return key;
}
