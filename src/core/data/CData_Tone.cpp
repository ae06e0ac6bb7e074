/*
 * Moves the answering-machine loudness between the document key LoudAnswerMachine and block 0xA4,
 * which carries one byte after its head.
 */
#include "data/CData_Tone.h"

#include "data/BlockCursor.h"
#include "data/CData_FileExRam.h"
#include "types/CData_Types.h"

#include <string>

namespace {
constexpr const char* kKey = "LoudAnswerMachine";
}

int CData_Tone::MoveFile(int direction, int /*format*/) {
    std::string text;
    if (direction == 0) {
        // A missing key reads "1", the field's default.
        FileStore().GetString(GetName(), kKey, "1", text);
        CData_Types::StrToLoud(m_nLoudAnswerMachine, text.c_str());
    } else {
        CData_Types::LoudToStr(m_nLoudAnswerMachine, text);
        FileStore().PutString(GetName(), kKey, text);
    }
    return 1;
}

int CData_Tone::MoveBlock(int dataDir, std::uint8_t* block, int arg) {
    if (block == nullptr)
        return 0;
    switch (dataDir) {
    case DataDir::FromBlock: {
        BlockCursor cursor(block, 0);
        // Only the head is checked because the block has no index; a mismatch returns 0 and keeps
        // the value.
        if (!cursor.ExpectDataHead(kBlockId))
            return 0;
        m_nLoudAnswerMachine = cursor.GetByte();
        return cursor.Position();
    }
    case DataDir::ToBlock: {
        BlockCursor cursor(block, 0);
        cursor.PutDataHead(kBlockId);
        cursor.PutByte(m_nLoudAnswerMachine);
        return cursor.Position();
    }
    case DataDir::Request:
        // The request carries no index.
        return BlockCursor::Request(block, kBlockId);
    default:
        return CData::MoveBlock(dataDir, block, arg);
    }
}
