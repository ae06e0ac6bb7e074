/*
 * Moves the voice-mail client number between its single document key and the wire block 0xA5. On
 * reading, the stored text goes through StrToMsnExt; on writing, the number is stored as held.
 * MoveBlock uses one cursor for all three directions, and because the block has no index, decoding
 * checks only the id and the data marker 1.
 */
#include "data/CData_VoiceMail.h"

#include "common_files/Trace.h"
#include "data/BlockCursor.h"
#include "data/CData_FileExRam.h"
#include "types/CData_Types.h"

namespace {

constexpr std::string_view kClass = "CData_VoiceMail";
constexpr std::string_view kKey = "VoiceMailClientNumber";
constexpr std::uint8_t kBlockId = 0xA5;
constexpr std::size_t kNumberLimit = 26;

} // namespace

int CData_VoiceMail::MoveFile(int direction, int /*format*/) {
    if (direction != 0) {
        FileStore().PutString(GetName(), kKey, m_strVoiceMailClientNumber);
        return 1;
    }
    std::string text;
    // A missing key reads with the empty default.
    FileStore().GetString(GetName(), kKey, "", text);
    CData_Types::StrToMsnExt(m_strVoiceMailClientNumber, text.c_str());
    return 1;
}

int CData_VoiceMail::MoveBlock(int dataDir, std::uint8_t* block, int arg) {
    BlockCursor cursor(block, 0);
    switch (dataDir) {
    case DataDir::FromBlock:
        if (!cursor.Expect(kBlockId) || !cursor.Expect(1)) {
            Trace::Line(kClass, "MoveBlock() Wrong block head!");
            return 0;
        }
        cursor.GetText(m_strVoiceMailClientNumber, kNumberLimit, BlockCursor::Text::Plain);
        return cursor.Position();
    case DataDir::ToBlock:
        cursor.PutByte(kBlockId);
        cursor.PutByte(1);
        cursor.PutText(m_strVoiceMailClientNumber, BlockCursor::Text::Plain);
        return cursor.Position();
    case DataDir::Request:
        cursor.PutByte(kBlockId);
        cursor.PutByte(0);
        // A request is two bytes, the id followed by 0, where a data block has 1.
        return cursor.Position();
    default:
        return CData::MoveBlock(dataDir, block, arg);
    }
}
