#pragma once

#include "data/BlockCursor.h"
#include "data/CData.h"
#include "data/LineAbVoicebox.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

// Codes of the KeyUse field: what a programmable key does.
namespace KeyUse {
enum : int {
    Dial = 1,
    Line,
    Ext,
    Msn,
    VariantAll,
    VariantTeam,
    TeamLogout,
    Announce,
    AnnounceLook,
    Intercom,
    IntercomLook,
    Chef,
    Sec,
    DialFilter,
    Aws,
    DirectCall,
    VMail,
    Macro,
    Headset,
    AutoAnswer,
    AbVoicebox,
    User,
    Bale,
    StatusInfo,
    AwsSec,
    Connection,
    PendingCallback,
};
constexpr int kFirst = Dial;
constexpr int kLast = PendingCallback;
constexpr bool IsValid(int code) {
    return code >= kFirst && code <= kLast;
}
} // namespace KeyUse

// What a key of the telephone (CData_Key) and a key of a second-kind key module (CData_KeyKM2)
// have in common: the parameters of every key use at once, so that switching a key's use keeps
// what was typed for the others; one document section; one wire layout per use.
//
// Document keys, in this order: KeyUse, DialKeyUse, AwsKeyUse, DialKeyMsn, LineKeyMsn,
// MsnKeyMsn, VariantKeyMsnTeam, LogOutKeyMsnTeam, LogOutKeyMsnId, AnnounceKeyMsnInt,
// IntercomKeyMsnInt, ChefKeyMsnInt, SecKeyMsnInt, AwsMsnExt, VMailPin, KeyName, then
// MartixPort and MartixBChannel (with Props().m_bOemMartix) or ExtKeyChannel (without),
// MsnKeyMsnId, AwsMsnId, VMailMsnId, AutoAnswerMsnId, AutoAnswerTimeId, LineAbVoicebox,
// UserMsnId, BaleId, StatusInfoId, PendingCallbackKeyMsn, MacroStruct.
//
// MacroStruct is the raw 33-byte structure: the macro text (bytes 0 to 19, NUL-terminated when
// shorter, rest zero) and the 13 macro code bytes. A line cannot hold the bytes 0x0A and 0x0D,
// and the telephone may send more than 13 code bytes; in either case the structure carries 0xFF
// in place of a line-end byte and is followed by "|" and the whole code (13 bytes and any
// surplus) as upper-case hexadecimal, so the exact code reads back.
//
// Data block: head (CData_Key: 0x80, 0x01, index; CData_KeyKM2: 0x90, 0x01, module, position),
// key use, then for codes 1 to 27: P1, P2, a text with its length byte, and with
// Props().m_bKeyNames the key name (the macro text for a MACRO key) in the telephone's
// character set. Request block: the head with 0x00 in place of 0x01.
class KeyRecord : public CData {
public:
    static constexpr std::size_t kMacroTextSize = 20;
    static constexpr std::size_t kMacroDataSize = 13;
    static constexpr std::size_t kMacroStructSize = kMacroTextSize + kMacroDataSize;
    // The longest macro code taken from a received block.
    static constexpr std::size_t kMaxReceivedMacro = 26;
    using MacroData = std::array<std::uint8_t, kMacroDataSize>;

    // Same class, name and index, and every field (including LogOutKeyMsnId, LineAbVoicebox,
    // the macro text, all 13 macro code bytes and any surplus code bytes).
    bool operator==(const CData& other) const override;
    // The key classes are Records; this comparison already covers the declared key lists.
    auto Fields() const { return std::tie(); }
    // Direction 0 reads the section (30-byte buffer per key), any other writes it; format unused.
    int MoveFile(int direction, int format) override;
    // FromBlock returns the bytes read, 0 when the head is not this key's (nothing changes);
    // ToBlock and Request return the block length.
    int MoveBlock(int dataDir, std::uint8_t* block, int arg) override;
    // 0 key label, 1 key use description, 2 its number or parameter (a VMAIL key's PIN as
    // "****"), 3 key name.
    std::string GetInfo(int which) const override;

    // Sets a newly composed macro (text and 13-byte code); surplus received code bytes go.
    void SetMacro(std::string text, const MacroData& data);
    // Sets LineAbVoicebox and its line and voice-box parts.
    void SetLineAbVoicebox(std::string text);

    int m_nKeyUse = KeyUse::Dial;
    int m_nDialKeyUse = 1;
    int m_nAwsKeyUse = 2;
    std::string m_strDialKeyMsn;
    std::string m_strLineKeyMsn;
    std::string m_strMsnKeyMsn;
    std::string m_strVariantKeyMsnTeam = "00";
    std::string m_strLogOutKeyMsnTeam = "00";
    int m_nLogOutKeyMsnId = 1;
    std::string m_strAnnounceKeyMsnInt;
    std::string m_strIntercomKeyMsnInt;
    std::string m_strChefKeyMsnInt;
    std::string m_strSecKeyMsnInt;
    std::string m_strAwsMsnExt;
    std::string m_strVMailPin;
    std::string m_strKeyName;
    int m_nMartixPort = 0;
    int m_nMartixBChannel = 0;
    int m_nExtKeyChannel = 0x11;
    int m_nMsnKeyMsnId = 0;
    int m_nAwsMsnId = 1;
    int m_nVMailMsnId = 1;
    int m_nAutoAnswerMsnId = 1;
    int m_nAutoAnswerTimeId = 0;
    std::string m_strLineAbVoicebox;
    int m_nUserMsnId = 1;
    int m_nBaleId = 0;
    int m_nStatusInfoId = 1;
    std::string m_strPendingCallbackKeyMsn;

    // The macro text (a MACRO key shows it as its name) and code; surplus holds code bytes that
    // the telephone sent beyond the 13 (kept in the document, not sent back).
    std::string m_strMacroText;
    MacroData m_macroData = FilledMacroData();
    std::vector<std::uint8_t> m_macroSurplus;

    // LineAbVoicebox split at its first "/"; set whenever LineAbVoicebox is read.
    std::string m_strLineAbLinePart;
    std::string m_strLineAbVoiceboxPart;
    // The packed form, built when a block is sent and filled when one is received.
    LineAbVoicebox::Area m_lineAbPacked = FilledArea();

protected:
    KeyRecord();
    KeyRecord(const KeyRecord&) = default;
    KeyRecord& operator=(const KeyRecord&) = default;

    // The class name for trace lines.
    virtual std::string_view ClassName() const = 0;
    // Writes the block head (kind 1 data, 0 request); returns the position behind it.
    virtual int PutHead(std::uint8_t* block, std::uint8_t kind) const = 0;
    // 1 when a received block's head names this key (data block of this kind).
    virtual bool IsOwnHead(const std::uint8_t* block) const = 0;
    virtual int HeadLength() const = 0;
    // The longest key name taken from a received block.
    virtual std::size_t ReceivedNameLimit() const = 0;
    // Stores a received key name (the macro text for a MACRO key).
    virtual void TakeReceivedName(std::string name) = 0;
    virtual std::string Label() const = 0;

private:
    static MacroData FilledMacroData();
    static LineAbVoicebox::Area FilledArea();
    static std::string DefaultMacroValue();

    bool SameFields(const KeyRecord& other) const;
    void ReadFile();
    void WriteFile();
    void ReadLineAbVoicebox(const std::string& text);
    void ReadMacroStruct();
    std::string MacroValue();
    void TakeMacroValue(std::string_view value);
    int WriteData(std::uint8_t* block);
    int ReadData(const std::uint8_t* block);
    void PutUseFields(BlockCursor& cursor) const;
    void PutText(BlockCursor& cursor, std::string_view text, BlockCursor::Text kind) const;
    void PutLineAbVoicebox(BlockCursor& cursor);
    void GetUseFields(BlockCursor& cursor);
    void GetMacro(BlockCursor& cursor);
    void GetLineAbVoicebox(BlockCursor& cursor);
    std::string UseText() const;
    std::string ParameterText() const;

    // MacroStruct as last read or written: a missing key gives the macro these values again.
    std::string m_strMacroValue;
};
