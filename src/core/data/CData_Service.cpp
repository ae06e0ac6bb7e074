/*
 * Builds the one-way service block: the data head followed by all twelve command bytes in array
 * order. Nothing is kept in the document, and reading or requesting yields 0.
 */
#include "data/CData_Service.h"

#include "data/BlockCursor.h"

int CData_Service::MoveFile(int /*direction*/, int /*format*/) {
    return 1;
}

int CData_Service::MoveBlock(int dataDir, std::uint8_t* block, int arg) {
    if (dataDir == DataDir::FromBlock || dataDir == DataDir::Request || block == nullptr)
        return 0;
    if (dataDir != DataDir::ToBlock)
        return CData::MoveBlock(dataDir, block, arg);
    BlockCursor cursor(block, 0);
    cursor.PutDataHead(kBlockId);
    for (const std::uint8_t command : m_nServiceCmd)
        cursor.PutByte(command);
    return cursor.Position();
}
