/*
 * Holds the telephone's identity and firmware data and moves it between the document and block
 * 0x10. The default constructor seeds phone type, OEM type, country, version and LCR support from
 * EditionDefaults through the same text conversions the document reader uses. The block writer and
 * DecodeBlock share one fixed field order, with length bytes in front of the country and the
 * database version.
 */
#include "data/CData_Version.h"

#include "common_files/Trace.h"
#include "data/BlockCursor.h"
#include "data/CData_FileExRam.h"
#include "types/CData_Types.h"

namespace {

constexpr std::string_view kClass = "CData_Version";
constexpr std::uint8_t kBlockId = 0x10;
constexpr int kCountryLength = 1;
constexpr int kDbVersionLength = 4;
constexpr std::size_t kSerialNoLimit = 9;
constexpr std::size_t kVersionLimit = 9;
constexpr std::size_t kReleaseLimit = 17;
constexpr std::size_t kOemStringLimit = 32;

using Text = BlockCursor::Text;

} // namespace

CData_Version::CData_Version() : CData_Version(EditionDefaults{}) {}

CData_Version::CData_Version(const EditionDefaults& defaults) {
    CData_Types::StrToPhoneType(m_nPhoneType, defaults.phone.c_str());
    CData_Types::StrToOemType(m_nOemType, defaults.oem.c_str());
    CData_Types::StrToCountry(m_nCountry, defaults.country.c_str());
    CData_Types::StrToVersion(m_strVersion, defaults.version.c_str());
    m_bLcrSupport = defaults.lcrSupport;
}

int CData_Version::MoveFile(int direction, int /*format*/) {
    if (direction == 0)
        ReadFile();
    else
        WriteFile();
    return 1;
}

void CData_Version::ReadFile() {
    CData_FileExRam& file = FileStore();
    std::string text;
    // The lambda returns a pointer into the shared text, valid only until the next get, so each
    // conversion consumes it at once; a missing key reads as empty.
    auto get = [&](std::string_view key) -> const char* {
        file.GetString(GetName(), key, "", text);
        return text.c_str();
    };
    CData_Types::StrToPhoneType(m_nPhoneType, get("PhoneType"));
    CData_Types::StrToOemType(m_nOemType, get("OemType"));
    CData_Types::StrToCountry(m_nCountry, get("Country"));
    CData_Types::StrToSerialNo(m_strSerialNo, get("SerialNo"));
    CData_Types::StrToVersion(m_strVersion, get("Version"));
    CData_Types::StrToRelease(m_strRelease, get("Release"));
    CData_Types::StrToOemString(m_strOemString, get("OemString"));
    CData_Types::StrToBool(m_bLcrSupport, get("LcrSupport"));
    CData_Types::StrToDbVersion(m_nDbVersion, get("DbVersion"));
}

void CData_Version::WriteFile() {
    CData_FileExRam& file = FileStore();
    std::string text;
    auto put = [&](std::string_view key, std::string_view value) {
        file.PutString(GetName(), key, value);
    };
    // One text buffer serves all converted keys; serial number, version, release and OEM string
    // are written as stored.
    CData_Types::PhoneTypeToStr(m_nPhoneType, text);
    put("PhoneType", text);
    CData_Types::OemTypeToStr(m_nOemType, text);
    put("OemType", text);
    CData_Types::CountryToStr(m_nCountry, text);
    put("Country", text);
    put("SerialNo", m_strSerialNo);
    put("Version", m_strVersion);
    put("Release", m_strRelease);
    put("OemString", m_strOemString);
    CData_Types::BoolToStr(m_bLcrSupport, text);
    put("LcrSupport", text);
    CData_Types::DbVersionToStr(m_nDbVersion, text);
    put("DbVersion", text);
}

int CData_Version::MoveBlock(int dataDir, std::uint8_t* block, int arg) {
    switch (dataDir) {
    case DataDir::FromBlock:
        return DecodeBlock(block);
    case DataDir::ToBlock:
        return BuildBlock(block);
    case DataDir::Request:
        // The version block is requested with index 0.
        return BlockCursor::Request(block, kBlockId, 0);
    default:
        return CData::MoveBlock(dataDir, block, arg);
    }
}

int CData_Version::BuildBlock(std::uint8_t* block) {
    BlockCursor cursor(block, 0);
    // The head is written as the block id and 1, the same two bytes DecodeBlock expects.
    cursor.PutByte(kBlockId);
    cursor.PutByte(1);
    cursor.PutByte(m_nPhoneType);
    cursor.PutByte(m_nOemType);
    // Only a flag of exactly 1 is sent as 1; every other value is sent as 0.
    cursor.PutByte(m_bLcrSupport == 1 ? 1 : 0);
    // Texts go out without the limits DecodeBlock applies (9, 9, 17 and 32).
    cursor.PutText(m_strSerialNo, Text::Plain);
    cursor.PutText(m_strVersion, Text::Converted);
    cursor.PutText(m_strRelease, Text::Plain);
    cursor.PutByte(kCountryLength);
    cursor.PutByte(m_nCountry);
    cursor.PutText(m_strOemString, Text::Converted);
    cursor.PutByte(kDbVersionLength);
    cursor.PutNumber(m_nDbVersion, kDbVersionLength);
    return cursor.Position();
}

int CData_Version::DecodeBlock(std::uint8_t* block) {
    BlockCursor cursor(block, 0);
    // A wrong head returns 0 before any field changes.
    if (!cursor.Expect(kBlockId) || !cursor.Expect(1)) {
        Trace::Line(kClass, "MoveBlock() Wrong block head!");
        return 0;
    }
    m_nPhoneType = cursor.GetByte();
    m_nOemType = cursor.GetByte();
    m_bLcrSupport = cursor.GetByte();
    cursor.GetText(m_strSerialNo, kSerialNoLimit, Text::Plain);
    cursor.GetText(m_strVersion, kVersionLimit, Text::Converted);
    cursor.GetText(m_strRelease, kReleaseLimit, Text::Plain);
    // When this or the database-version check fails and 0 is returned, the fields read so far have
    // already been replaced.
    if (!cursor.Expect(kCountryLength)) {
        Trace::Line(kClass, "MoveBlock() Wrong country length!");
        return 0;
    }
    m_nCountry = cursor.GetByte();
    cursor.GetText(m_strOemString, kOemStringLimit, Text::Converted);
    if (!cursor.Expect(kDbVersionLength)) {
        Trace::Line(kClass, "MoveBlock() Wrong data-base version length!");
        return 0;
    }
    // Four bytes, matching the length byte just checked.
    m_nDbVersion = cursor.GetNumber(kDbVersionLength);
    return cursor.Position();
}
