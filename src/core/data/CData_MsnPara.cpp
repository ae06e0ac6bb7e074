#include "data/CData_MsnPara.h"

#include "app/CTF10CfApp.h"
#include "common_files/StringSource.h"
#include "data/CData_CharSet.h"
#include "data/CData_FileExRam.h"
#include "phonetype/PhoneTypeCode.h"
#include "phonetype/PhoneTypeProperties.h"
#include "types/CData_Types.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kFullCharSet = 1;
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

// Writes the fields of a data block in order; never beyond the block's 256 bytes.
class BlockWriter {
public:
    explicit BlockWriter(std::uint8_t* block) : m_block(block) {}

    void Byte(int value) {
        if (m_pos < CData::kBlockSize)
            m_block[m_pos++] = static_cast<std::uint8_t>(value);
    }
    void Word(int value) {
        Byte(value >> 8);
        Byte(value);
    }
    void Long(std::uint32_t value) {
        for (int shift = 24; shift >= 0; shift -= 8)
            Byte(static_cast<int>(value >> shift));
    }
    // Length byte and at most limit characters, optionally in the telephone's character set.
    void Text(const std::string& text, std::size_t limit, bool phoneCharSet) {
        const std::size_t room = m_pos < CData::kBlockSize ? CData::kBlockSize - m_pos - 1 : 0;
        const std::size_t length = std::min({text.size(), limit, room});
        Byte(static_cast<int>(length));
        std::copy_n(text.data(), length, m_block + m_pos);
        if (phoneCharSet)
            CData_CharSet::PcToPhone(m_block + m_pos, length, kFullCharSet);
        m_pos += static_cast<int>(length);
    }
    int Length() const { return m_pos; }

private:
    std::uint8_t* m_block;
    int m_pos = 0;
};

// Reads the fields of a data block in order, starting behind the head.
class BlockReader {
public:
    BlockReader(const std::uint8_t* block, int pos) : m_block(block), m_pos(pos) {}

    int Byte() { return m_pos < CData::kBlockSize ? m_block[m_pos++] : 0; }
    int Word() {
        const int high = Byte();
        return high << 8 | Byte();
    }
    std::uint32_t Long() {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i)
            value = value << 8 | static_cast<std::uint32_t>(Byte());
        return value;
    }
    // Takes min(length byte, limit) characters and moves on by that many.
    std::string Text(std::size_t limit, bool phoneCharSet) {
        const std::size_t declared = static_cast<std::size_t>(Byte());
        const std::size_t left =
            m_pos < CData::kBlockSize ? static_cast<std::size_t>(CData::kBlockSize - m_pos) : 0;
        const std::size_t length = std::min({declared, limit, left});
        std::string text;
        CData_CharSet::memcpycstr(text, m_block + m_pos, length);
        if (phoneCharSet)
            CData_CharSet::PhoneToPc(text.data(), text.size(), kFullCharSet);
        m_pos += static_cast<int>(length);
        return text;
    }
    void Skip(int count) { m_pos += count; }
    int Position() const { return m_pos; }

private:
    const std::uint8_t* m_block;
    int m_pos;
};

std::string FormatNumber(const char* format, long long value) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

} // namespace

CData_MsnPara::CData_MsnPara() {
    MakeName("MsnPara");
}

void CData_MsnPara::SetIndex(std::uint32_t index) {
    m_nId = index;
    MakeName("MsnPara");
}

bool CData_MsnPara::operator==(const CData& other) const {
    const auto* msn = dynamic_cast<const CData_MsnPara*>(&other);
    return msn != nullptr && CData::operator==(other) && m_nLoud == msn->m_nLoud &&
           m_nMelody == msn->m_nMelody && m_nLoudIntern == msn->m_nLoudIntern &&
           m_nMelodyIntern == msn->m_nMelodyIntern && m_nPayCounter == msn->m_nPayCounter &&
           m_strMsn == msn->m_strMsn && m_strTxt == msn->m_strTxt &&
           m_strMsnAws == msn->m_strMsnAws && m_strCallDelectionNo == msn->m_strCallDelectionNo &&
           m_nTaxLimit == msn->m_nTaxLimit;
}

std::unique_ptr<CData> CData_MsnPara::NewDeepCopy() const {
    return std::make_unique<CData_MsnPara>(*this);
}

int CData_MsnPara::MoveFile(int direction, int /*format*/) {
    MoveFields(direction == 0);
    return 1;
}

void CData_MsnPara::MoveFields(bool read) {
    using namespace CData_Types;
    const std::string& section = GetName();
    MoveInt(read, section, "Loud", m_nLoud, "3", StrToLoud, LoudToStr);
    MoveInt(read, section, "Melody", m_nMelody, "0", StrToMelody, MelodyToStr);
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
    if (block == nullptr)
        return 0;
    switch (dataDir) {
    case DataDir::FromBlock:
        return ReadBlock(block);
    case DataDir::ToBlock:
        return WriteBlock(block);
    case DataDir::Request:
        block[0] = kBlockId;
        block[1] = 0x00;
        block[2] = static_cast<std::uint8_t>(m_nId);
        return 3;
    default:
        return CData::MoveBlock(dataDir, block, arg);
    }
}

int CData_MsnPara::WriteBlock(std::uint8_t* block) const {
    const PhoneTypeProperties& props = Props();
    BlockWriter out(block);
    out.Byte(kBlockId);
    out.Byte(0x01);
    out.Byte(static_cast<int>(m_nId));
    out.Byte(m_nMelody);
    out.Byte(m_nLoud);
    if (props.m_bMsnIntern != 0) {
        out.Byte(m_nMelodyIntern);
        out.Byte(m_nLoudIntern);
    }
    out.Long(m_nPayCounter);
    out.Text(m_strMsn, kNumberMax, false);
    out.Text(m_strTxt, kTxtMax, true);
    out.Text(m_strMsnAws, kNumberMax, false);
    if (props.m_bMsnDeflection != 0) {
        out.Text(m_strCallDelectionNo, kNumberMax, false);
        out.Byte(kTaxLimitLength);
        out.Word(SentTaxLimit());
    }
    return out.Length();
}

int CData_MsnPara::ReadBlock(const std::uint8_t* block) {
    if (block[0] != kBlockId || block[1] != 0x01 || block[2] != static_cast<std::uint8_t>(m_nId))
        return 0;
    const PhoneTypeProperties& props = Props();
    BlockReader in(block, 3);
    m_nMelody = in.Byte();
    m_nLoud = in.Byte();
    if (props.m_bMsnIntern != 0) {
        m_nMelodyIntern = in.Byte();
        m_nLoudIntern = in.Byte();
    }
    m_nPayCounter = in.Long();
    m_strMsn = in.Text(kNumberMax, false);
    m_strTxt = in.Text(kTxtMax, true);
    m_strMsnAws = in.Text(kNumberMax, false);
    if (props.m_bMsnDeflection != 0) {
        m_strCallDelectionNo = in.Text(kNumberMax, false);
        in.Skip(1);
        m_nTaxLimit = in.Word();
    }
    return in.Position();
}

std::string CData_MsnPara::GetInfo(int which) const {
    switch (which) {
    case 0:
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
    const int phoneType = TheApp().PhoneType();
    return phoneType == kPhoneTX08 || phoneType == kPhoneTX08U ? 0 : m_nTaxLimit;
}

std::string CData_MsnPara::TaxLimitInfo() const {
    if (SentTaxLimit() == 0)
        return LoadUiString(IDS_STR_MSNPARA_NOLIMIT);
    return FormatNumber("%01lld", SentTaxLimit());
}
