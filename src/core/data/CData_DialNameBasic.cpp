/*
 * Moves the phonebook's entry count between the document and a three-byte telephone block.
 */
#include "data/CData_DialNameBasic.h"

#include "data/BlockCursor.h"
#include "data/CData_AllDialName.h"
#include "data/CData_FileExRam.h"
#include "types/CData_Types.h"

#include <string>

namespace {
// A full phonebook holds kCapacity entries, and its count says so.
constexpr int kMaxCount = static_cast<int>(CData_AllDialName::kCapacity);
} // namespace

// There is a single layout, so the format is ignored.
int CData_DialNameBasic::MoveFile(int direction, int /*format*/) {
    std::string text;
    if (direction == 0) {
        FileStore().GetString(m_strSectionName, "Count", "", text, 30);
        // The same range, 0 to kMaxCount, is passed when reading and when writing, so the stored
        // and loaded counts agree.
        CData_Types::StrToInt(m_nCount, text.c_str(), 0, kMaxCount);
    } else {
        CData_Types::IntToStr(m_nCount, text, 0, kMaxCount);
        FileStore().PutString(m_strSectionName, "Count", text);
    }
    return 1;
}

int CData_DialNameBasic::MoveBlock(int dataDir, std::uint8_t* block, int arg) {
    switch (dataDir) {
    case DataDir::FromBlock: {
        BlockCursor cursor(block, 0);
        // A wrong head leaves m_nCount unchanged and returns 0.
        if (!cursor.ExpectDataHead(kBlockId))
            return 0;
        // The count takes one byte, so the result 3 covers the block id, 1 and the count.
        m_nCount = cursor.GetByte();
        return cursor.Position();
    }
    case DataDir::ToBlock: {
        BlockCursor cursor(block, 0);
        cursor.PutDataHead(kBlockId);
        cursor.PutByte(m_nCount);
        return cursor.Position();
    }
    case DataDir::Request:
        return BlockCursor::Request(block, kBlockId);
    default:
        return CData::MoveBlock(dataDir, block, arg);
    }
}
