/*
 * Moves the description of one extension module between its document section and the wire block
 * 0x9F. MoveFile reads or writes four keys through the CData_Types converters. MoveBlock sends
 * each data direction to DecodeBlock, BuildBlock or a three-byte request, and hands any other
 * direction to CData. Every block head carries the low byte of m_nId, so the record's index must
 * be set before it builds, requests or decodes a block. GetInfo gives the position number and the
 * stored fields as display texts.
 */
#include "data/CData_VersionModule.h"

#include "common_files/Trace.h"
#include "data/BlockCursor.h"
#include "data/CData_FileExRam.h"
#include "types/CData_Types.h"

namespace {

constexpr std::string_view kClass = "CData_VersionModule";
constexpr std::uint8_t kBlockId = 0x9F;
// These are the limits passed to GetText for the version, release and serial number that arrive in
// a block.
constexpr std::size_t kVersionLimit = 9;
constexpr std::size_t kReleaseLimit = 17;
constexpr std::size_t kSerialNoLimit = 9;

using Text = BlockCursor::Text;

} // namespace

int CData_VersionModule::MoveFile(int direction, int /*format*/) {
    CData_FileExRam& file = FileStore();
    std::string text;
    if (direction == 0) {
        // Every call overwrites the shared buffer, so each returned pointer is used by its
        // converter before the next key is read. A missing key reads with the empty default.
        auto get = [&](std::string_view key) -> const char* {
            file.GetString(GetName(), key, "", text);
            return text.c_str();
        };
        CData_Types::StrToModuleType(m_nModuleType, get("ModuleType"));
        CData_Types::StrToVersion(m_strVersion, get("Version"));
        CData_Types::StrToRelease(m_strRelease, get("Release"));
        CData_Types::StrToSerialNo(m_strSerialNo, get("SerialNo"));
        return 1;
    }
    // Only the module type needs turning into text; the three strings are written as they are
    // held.
    CData_Types::ModuleTypeToStr(m_nModuleType, text);
    file.PutString(GetName(), "ModuleType", text);
    file.PutString(GetName(), "Version", m_strVersion);
    file.PutString(GetName(), "Release", m_strRelease);
    file.PutString(GetName(), "SerialNo", m_strSerialNo);
    return 1;
}

int CData_VersionModule::MoveBlock(int dataDir, std::uint8_t* block, int arg) {
    switch (dataDir) {
    case DataDir::FromBlock:
        return DecodeBlock(block);
    case DataDir::ToBlock:
        return BuildBlock(block);
    case DataDir::Request:
        // The request passes the whole index, while BuildBlock and DecodeBlock use only its low
        // byte.
        return BlockCursor::Request(block, kBlockId, static_cast<int>(m_nId));
    default:
        return CData::MoveBlock(dataDir, block, arg);
    }
}

int CData_VersionModule::BuildBlock(std::uint8_t* block) {
    BlockCursor cursor(block, 0);
    cursor.PutByte(kBlockId);
    cursor.PutByte(1);
    // Only the low byte of the index goes into the head; indices 0 to 3 pass unchanged.
    cursor.PutByte(static_cast<int>(m_nId & 0xFF));
    cursor.PutByte(m_nModuleType);
    // The version goes through the cursor's character conversion, and the release and serial
    // number go as plain bytes. DecodeBlock must read the same kinds in the same order.
    cursor.PutText(m_strVersion, Text::Converted);
    cursor.PutText(m_strRelease, Text::Plain);
    cursor.PutText(m_strSerialNo, Text::Plain);
    return cursor.Position();
}

int CData_VersionModule::DecodeBlock(std::uint8_t* block) {
    BlockCursor cursor(block, 0);
    // The three head bytes are checked in order. Any mismatch returns 0 before any field is
    // touched.
    if (!cursor.Expect(kBlockId) || !cursor.Expect(1) ||
        !cursor.Expect(static_cast<int>(m_nId & 0xFF))) {
        Trace::Line(kClass, "MoveBlock() Wrong block head!");
        return 0;
    }
    m_nModuleType = cursor.GetByte();
    cursor.GetText(m_strVersion, kVersionLimit, Text::Converted);
    cursor.GetText(m_strRelease, kReleaseLimit, Text::Plain);
    cursor.GetText(m_strSerialNo, kSerialNoLimit, Text::Plain);
    // Returns the number of bytes consumed, which tells the caller how far the block reached.
    return cursor.Position();
}

std::string CData_VersionModule::GetInfo(int which) const {
    switch (which) {
    case 0:
        // Positions are shown counting from 1, so index 2 shows as "3".
        return std::to_string(m_nId + 1);
    case 1:
        // This text stays fixed whatever m_nModuleType holds.
        return "KM2";
    case 2:
        return m_strVersion;
    case 3:
        return m_strRelease;
    case 4:
        return m_strSerialNo;
    default:
        return CData::GetInfo(which);
    }
}
