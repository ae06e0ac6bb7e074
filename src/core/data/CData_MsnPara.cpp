/*
 * Moves one MSN record between its document section and wire block 0x60, and formats its fields as
 * list texts. File keys pass through small helpers that either read a key and convert it or
 * convert and write it, so MoveFields runs one key list for both directions. The block writer and
 * reader must follow the same field order under the same telephone flags from Props(), since a
 * field present on one side only would shift every later field.
 */
#include "data/CData_MsnPara.h"

#include "common_files/StringSource.h"
#include "data/BlockCursor.h"
#include "data/CData_FileExRam.h"
#include "phonetype/PhoneTypeCode.h"
#include "phonetype/PhoneTypeProperties.h"
#include "types/CData_Types.h"

#include <cstdio>

namespace {

// Length byte in front of the two-byte charge limit.
constexpr std::uint8_t kTaxLimitLength = 0x02;

using IntReader = int (*)(int&, const char*);
using IntWriter = int (*)(int&, std::string&);
using TextReader = int (*)(std::string&, const char*);

// Reads a key through its conversion (a missing key reads defaultText) or writes it.
void MoveInt(bool read, const std::string& section, const char* key, int& value,
             const char* defaultText, IntReader reader, IntWriter writer) {
    std::string text;
    if (read) {
        FileStore().GetString(section, key, defaultText, text);
        reader(value, text.c_str());
        return;
    }
    writer(value, text);
    FileStore().PutString(section, key, text);
}

// A separate helper because the counter is an unsigned 32-bit value, not an int; a missing key
// reads "0".
void MovePayCounter(bool read, const std::string& section, std::uint32_t& value) {
    std::string text;
    if (read) {
        FileStore().GetString(section, "PayCounter", "0", text);
        CData_Types::StrToPayCounter(value, text.c_str());
        return;
    }
    CData_Types::PayCounterToStr(value, text);
    FileStore().PutString(section, "PayCounter", text);
}

// Text keys are written unchanged; reading filters and bounds them. A missing key is empty.
void MoveText(bool read, const std::string& section, const char* key, std::string& value,
              TextReader reader) {
    if (!read) {
        FileStore().PutString(section, key, value);
        return;
    }
    std::string text;
    FileStore().GetString(section, key, "", text);
    reader(value, text.c_str());
}

// The long long argument matches %lld; output longer than the 32-byte buffer is cut off by
// snprintf.
std::string FormatNumber(const char* format, long long value) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

} // namespace

int CData_MsnPara::MoveFile(int direction, int /*format*/) {
    // Direction 0 reads the document; any other value writes it.
    MoveFields(direction == 0);
    return 1;
}

void CData_MsnPara::MoveFields(bool read) {
    using namespace CData_Types;
    const std::string& section = GetName();
    MoveInt(read, section, "Loud", m_nLoud, "3", StrToLoud, LoudToStr);
    MoveInt(read, section, "Melody", m_nMelody, "0", StrToMelody, MelodyToStr);
    // Without internal ringing these keys are neither read nor written, and both fields keep their
    // values.
    if (Props().m_bMsnIntern != 0) {
        MoveInt(read, section, "LoudIntern", m_nLoudIntern, "3", StrToLoud, LoudToStr);
        MoveInt(read, section, "MelodyIntern", m_nMelodyIntern, "0", StrToMelody, MelodyToStr);
    }
    MovePayCounter(read, section, m_nPayCounter);
    MoveText(read, section, "Msn", m_strMsn, StrToMsnExt);
    MoveText(read, section, "Txt", m_strTxt, StrToTxt);
    MoveText(read, section, "MsnAws", m_strMsnAws, StrToMsnExt);
    MoveText(read, section, "CallDelectionNo", m_strCallDelectionNo, StrToMsnExt);
    MoveInt(read, section, "TaxLimit", m_nTaxLimit, "0", StrToTaxLimit, TaxLimitToStr);
}

int CData_MsnPara::MoveBlock(int dataDir, std::uint8_t* block, int arg) {
    // A null block gives 0 for every direction, before any dispatch.
    if (block == nullptr)
        return 0;
    switch (dataDir) {
    case DataDir::FromBlock:
        return ReadBlock(block);
    case DataDir::ToBlock:
        return WriteBlock(block);
    case DataDir::Request:
        // The record id is the index the request asks for.
        return BlockCursor::Request(block, kBlockId, static_cast<int>(m_nId));
    default:
        return CData::MoveBlock(dataDir, block, arg);
    }
}

int CData_MsnPara::WriteBlock(std::uint8_t* block) const {
    using Text = BlockCursor::Text;
    const PhoneTypeProperties& props = Props();
    BlockCursor out(block, 0);
    // Layout: head, index, melody, loudness, optional internal melody and loudness, 4-byte
    // counter, number, text, forwarding number, then optionally deflection number, length byte 2
    // and 2-byte limit. Melody precedes loudness here, the reverse of the document key order.
    out.PutDataHead(kBlockId);
    out.PutByte(static_cast<int>(m_nId));
    out.PutByte(m_nMelody);
    out.PutByte(m_nLoud);
    if (props.m_bMsnIntern != 0) {
        out.PutByte(m_nMelodyIntern);
        out.PutByte(m_nLoudIntern);
    }
    out.PutNumber(m_nPayCounter, 4);
    // Texts are cut to their maximum lengths before writing.
    out.PutText(std::string_view(m_strMsn).substr(0, kNumberMax), Text::Plain);
    out.PutText(std::string_view(m_strTxt).substr(0, kTxtMax), Text::Converted);
    out.PutText(std::string_view(m_strMsnAws).substr(0, kNumberMax), Text::Plain);
    if (props.m_bMsnDeflection != 0) {
        out.PutText(std::string_view(m_strCallDelectionNo).substr(0, kNumberMax), Text::Plain);
        out.PutByte(kTaxLimitLength);
        out.PutNumber(static_cast<std::uint32_t>(SentTaxLimit()), kTaxLimitLength);
    }
    return out.Position();
}

int CData_MsnPara::ReadBlock(const std::uint8_t* block) {
    using Text = BlockCursor::Text;
    BlockCursor in(block, 0);
    const bool head = in.ExpectDataHead(kBlockId);
    // The index is checked even when the head failed; either mismatch returns 0 before any field
    // is changed.
    if (!in.Expect(static_cast<std::uint8_t>(m_nId)) || !head)
        return 0;
    const PhoneTypeProperties& props = Props();
    // Fields are read in the writer's order under the same Props() flags.
    m_nMelody = in.GetByte();
    m_nLoud = in.GetByte();
    if (props.m_bMsnIntern != 0) {
        m_nMelodyIntern = in.GetByte();
        m_nLoudIntern = in.GetByte();
    }
    m_nPayCounter = in.GetNumber(4);
    in.GetText(m_strMsn, kNumberMax, Text::Plain);
    in.GetText(m_strTxt, kTxtMax, Text::Converted);
    in.GetText(m_strMsnAws, kNumberMax, Text::Plain);
    if (props.m_bMsnDeflection != 0) {
        in.GetText(m_strCallDelectionNo, kNumberMax, Text::Plain);
        in.GetByte(); // the limit's length byte; the limit always has two bytes
        m_nTaxLimit = static_cast<int>(in.GetNumber(2));
    }
    return in.Position();
}

std::string CData_MsnPara::GetInfo(int which) const {
    switch (which) {
    case 0:
        // Column 0 counts from 1, so id 0 shows as "1"; melodies are shown the same way, 0 as "1".
        return FormatNumber("%01lld", static_cast<long long>(m_nId) + 1);
    case 1:
        return m_strMsn;
    case 2:
        return m_strTxt;
    case 3:
        return FormatNumber("%01lld", m_nLoud);
    case 4:
        return FormatNumber("%01lld", static_cast<long long>(m_nMelody) + 1);
    case 5:
        return m_strMsnAws;
    case 6:
        // Wide enough for the whole unsigned range, so large counters never show negative.
        return FormatNumber("% 10lld", m_nPayCounter);
    case 7:
        return FormatNumber("%01lld", m_nLoudIntern);
    case 8:
        return FormatNumber("%01lld", static_cast<long long>(m_nMelodyIntern) + 1);
    case 9:
        return m_strCallDelectionNo;
    case 10:
        return TaxLimitInfo();
    default:
        return CData::GetInfo(which);
    }
}

int CData_MsnPara::SentTaxLimit() const {
    const int phoneType = Props().m_nPhoneType;
    return phoneType == kPhoneTX08 || phoneType == kPhoneTX08U ? 0 : m_nTaxLimit;
}

std::string CData_MsnPara::TaxLimitInfo() const {
    // A limit of 0, stored or forced by the telephone type, shows the "no limit" text; 150 shows
    // "150".
    if (SentTaxLimit() == 0)
        return LoadUiString(IDS_STR_MSNPARA_NOLIMIT);
    return FormatNumber("%01lld", SentTaxLimit());
}
