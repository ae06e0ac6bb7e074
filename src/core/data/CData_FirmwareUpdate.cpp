/*
 * Carries, in block 0x19, the service number the telephone calls for new firmware. The number
 * always comes from the PABX link settings, so the document is never read or written.
 */
#include "data/CData_FirmwareUpdate.h"

#include "data/BlockCursor.h"
#include "data/PabxLinkSettings.h"

int CData_FirmwareUpdate::MoveFile(int /*direction*/, int /*format*/) {
    return 1;
}

int CData_FirmwareUpdate::MoveBlock(int dataDir, std::uint8_t* block, int arg) {
    // This is refreshed before the null check, so every call takes the current link setting, even
    // one that returns 0. A received block then overwrites it.
    m_strServiceNo = PabxLink().serviceNo;
    if (block == nullptr)
        return 0;
    switch (dataDir) {
    case DataDir::FromBlock:
        return ReadBlock(block);
    case DataDir::ToBlock:
        return WriteBlock(block);
    case DataDir::Request:
        return BlockCursor::Request(block, kBlockId);
    default:
        return CData::MoveBlock(dataDir, block, arg);
    }
}

int CData_FirmwareUpdate::WriteBlock(std::uint8_t* block) const {
    // A longer number than the block holds is cut at the block's end.
    BlockCursor cursor(block, 0);
    cursor.PutDataHead(kBlockId);
    cursor.PutText(m_strServiceNo, BlockCursor::Text::Plain);
    return cursor.Position();
}

int CData_FirmwareUpdate::ReadBlock(const std::uint8_t* block) {
    BlockCursor cursor(block, 0);
    if (!cursor.ExpectDataHead(kBlockId))
        return 0;
    // At most kServiceNoMax (26) characters are taken. The result is the cursor position after
    // them.
    cursor.GetText(m_strServiceNo, kServiceNoMax, BlockCursor::Text::Plain);
    return cursor.Position();
}
