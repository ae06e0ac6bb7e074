#pragma once

#include "data/CData.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class BlockCursor;

// The telephone's general settings: dialling prefixes and charge display, loudness levels,
// tones, display options, least-cost routing, PABX type, headset, SMS service numbers, the unit
// name and the configuration PIN. One per data set (section "Basic_00000000").
//
// Its wire form is split into the basic blocks 0 to 8, chosen by the arg of MoveBlock, each
// with its own block id, and the PIN block (kPinPart). Which fields exist in the document and in
// the blocks follows the program-wide phone-type properties (Props()); basic block 8's id also
// follows the edition the properties were derived for (m_edition).
class CData_Basic : public CData {
public:
    static constexpr int kPartCount = 9;
    // The part value of the PIN block (building only).
    static constexpr int kPinPart = 256;

    // Defaults: see the member list. PayMult and PayStr come from the user-interface strings
    // 320 and 321, DisplayLanguage from ProgramLanguage(); each is passed through its reader.
    CData_Basic();

    // The language code the configurator runs in ("UK" until start-up sets the current
    // language); a new record takes it, through StrToDispLan, as its display language.
    static void SetProgramLanguage(std::string_view code);
    static const std::string& ProgramLanguage();

    void SetIndex(std::uint32_t index);

    // Compares every field the document holds; the PIN is not compared.
    bool operator==(const CData& other) const override;
    std::unique_ptr<CData> NewDeepCopy() const override;
    int MoveFile(int direction, int format) override;
    // Writes the trace line "MoveBlock()", then moves the part given by arg. Requests are two
    // bytes (block id, 0); data blocks start with block id, 1. Decoding returns 0 when the
    // head does not match the part, else the bytes consumed; texts are cut to the part's
    // maximum. The PIN part only builds.
    int MoveBlock(int dataDir, std::uint8_t* block, int arg) override;
    // The name of display language n (user-interface strings 352 to 366); empty for codes
    // without a language.
    std::string GetInfo(int which) const override;
    // The string id that names a display language code; 0 for a code the telephone lacks.
    static unsigned LanguageNameId(int code);

    // The block id of a part for the current model and edition; -1 for no part.
    static int BlockIdOf(int part);

    int m_nDialFilterUse = 0;
    int m_nCallFilterUse = 0;
    int m_nSilence = 0;
    int m_nLcrMode = 2;
    int m_nDispCall = 0;
    int m_nDispCharge = 1;
    std::string m_strDialPre;
    std::string m_strDialPreInt;
    std::string m_strPayMult;
    std::string m_strPayStr;
    std::string m_strParkCode = "55";
    std::string m_strSmsServiceNo = "0193010";
    std::string m_strSmsServiceNo2;
    std::string m_strSmsServiceNo3;
    std::string m_strDirectCall;
    std::string m_strPin = "6381";
    std::string m_strUnitName;
    std::string m_strVoiceBoxNo;
    int m_nLoudBox = 3;
    int m_nLoudHand = 1;
    int m_nLoudKnock = 3;
    int m_nLoudAlarmCall = 3;
    int m_nLoudSilence = 3;
    int m_nLcrRepeat = 4;
    int m_nPabxType = 0;
    int m_nDialLen = 4;
    int m_nDisplayLanguage = 0;
    int m_nToneKnock = 1;
    int m_nKeypad = 0;
    // HeadSet as a type number (models with headset types) ...
    int m_nHeadSet = 0;
    int m_nHeadSetType = 0;
    int m_nAutoAnswerTime = 1;
    int m_nDefaultSMSServer = 0;
    int m_nLoudAttention = 1;
    int m_nToneKnockIntern = 1;
    int m_nStatusLed = 0;
    int m_nSkPhonebook = 0;
    std::uint32_t m_nPayCounter = 0;
    int m_bKM1 = 0;
    int m_bAutoExt = 0;
    int m_bToneError = 0;
    int m_bToneQuit = 0;
    int m_bDispNumberOut = 1;
    int m_bDispNumberIn = 1;
    int m_bDispNumberListLed = 1;
    int m_bKnockRepeat = 0;
    int m_bLetterLarge = 0;
    // ... or as a switch (all other models).
    int m_bHeadSet = 0;
    int m_bLcr = 0;
    int m_bPabxAtLowPower = 0;
    int m_bFreeSpeakSilence = 0;
    int m_bLinkEndInfo = 1;
    int m_bUusFilterInternal = 0;
    int m_bUusFilterExternal = 0;
    int m_bSilenceMsn1 = 0;

private:
    void ReadFile();
    void WriteFile();
    void MovePart(int part, BlockCursor& cursor, bool build);
    void MoveSwitches(BlockCursor& cursor, bool build);
    void MoveTones(BlockCursor& cursor, bool build);
    void MoveLcr(BlockCursor& cursor, bool build);
    void MoveHeadSet(BlockCursor& cursor, bool build);
    void MoveDisplay(BlockCursor& cursor, bool build);
    void MoveCharges(BlockCursor& cursor, bool build);
    void MoveUnitName(BlockCursor& cursor, bool build);
    void MoveSms(BlockCursor& cursor, bool build);
    void MoveKeypad(BlockCursor& cursor, bool build);
    int BuildPinBlock(std::uint8_t* block) const;
};
