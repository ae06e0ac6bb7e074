#include "data/CData_PinReset.h"

#include "data/BlockCursor.h"

int CData_PinReset::MoveFile(int /*direction*/, int /*format*/) {
    return 1;
}

int CData_PinReset::MoveBlock(int dataDir, std::uint8_t* block, int arg) {
    if (dataDir == DataDir::FromBlock || dataDir == DataDir::Request || block == nullptr)
        return 0;
    if (dataDir != DataDir::ToBlock)
        return CData::MoveBlock(dataDir, block, arg);
    // Head, length byte and the trailing "P" leave the rest of the block for the PIN.
    BlockCursor cursor(block, 0);
    cursor.PutDataHead(kBlockId);
    cursor.PutText(std::string_view(m_strPin).substr(0, kBlockSize - 4), BlockCursor::Text::Plain);
    cursor.PutByte('P');
    return cursor.Position();
}
