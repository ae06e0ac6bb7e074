/*
 * Moves a filter's number between the document and the exchange block. In the document it is key
 * "Msn" of the object's section, converted by CData_Types::StrToMsnExt. In the block it follows
 * the subclass's block id and the filter's index.
 */
#include "data/CData_Filter.h"

#include "data/BlockCursor.h"
#include "data/SectionFields.h"
#include "types/CData_Types.h"

// The format is ignored and the result is always 1, whatever the section holds.
int CData_Filter::MoveFile(int direction, int /*format*/) {
    SectionFields file(direction, GetName());
    file.Text("Msn", m_strMsn, CData_Types::StrToMsnExt);
    return 1;
}

int CData_Filter::MoveBlock(int dataDir, std::uint8_t* block, int arg) {
    // A null block gives 0 for every direction, before the base class is reached.
    if (block == nullptr)
        return 0;
    switch (dataDir) {
    case DataDir::FromBlock:
        return FromBlock(block);
    case DataDir::ToBlock: {
        BlockCursor cursor(block, 0);
        cursor.PutDataHead(BlockId());
        cursor.PutByte(static_cast<int>(m_nId));
        cursor.PutText(m_strMsn, BlockCursor::Text::Plain);
        return cursor.Position();
    }
    case DataDir::Request:
        return BlockCursor::Request(block, BlockId(), static_cast<int>(m_nId));
    default:
        return CData::MoveBlock(dataDir, block, arg);
    }
}

int CData_Filter::FromBlock(const std::uint8_t* block) {
    BlockCursor cursor(block, 0);
    // Storing the head check first fixes the order: the index byte is checked after the head. If
    // either does not match, the result is 0 and m_strMsn stays unchanged.
    const bool head = cursor.ExpectDataHead(BlockId());
    if (!cursor.Expect(static_cast<std::uint8_t>(m_nId)) || !head)
        return 0;
    cursor.GetText(m_strMsn, kMaxMsn, BlockCursor::Text::Plain);
    return cursor.Position();
}
