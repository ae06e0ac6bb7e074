/*
 * Moves the answering machine's recording switches between a document section and reads them from
 * the telephone's data block. MoveFile writes or reads keys Announce1..10, FullAbText, EndText and
 * InfoText1..5. MoveBlock answers a read with FromBlock, builds a request for block 0xA3, and
 * refuses to build a data block.
 */
#include "data/CData_AnsMaschInfoText.h"

#include "data/BlockCursor.h"
#include "data/SectionFields.h"

#include <string>

int CData_AnsMaschInfoText::MoveFile(int direction, int /*format*/) {
    SectionFields file(direction, GetName());
    for (int i = 0; i < kAnnounceCount; ++i)
        file.Switch("Announce" + std::to_string(i + 1), m_bAnnounce[i]);
    file.Switch("FullAbText", m_bFullAbText);
    file.Switch("EndText", m_bEndText);
    for (int i = 0; i < kInfoTextCount; ++i)
        file.Switch("InfoText" + std::to_string(i + 1), m_bInfoText[i]);
    return 1;
}

int CData_AnsMaschInfoText::MoveBlock(int dataDir, std::uint8_t* block, int arg) {
    if (block == nullptr)
        return 0;
    switch (dataDir) {
    case DataDir::FromBlock:
        return FromBlock(block);
    case DataDir::ToBlock:
        return 0; // the telephone's recordings are never written back
    case DataDir::Request:
        return BlockCursor::Request(block, kBlockId);
    default:
        return CData::MoveBlock(dataDir, block, arg);
    }
}

// In the block, EndText comes before FullAbText, unlike in the document. The 17 values follow the
// head, and the returned position is the number of bytes consumed.
int CData_AnsMaschInfoText::FromBlock(const std::uint8_t* block) {
    BlockCursor cursor(block, 0);
    // On a wrong head, nothing is assigned and 0 is returned.
    if (!cursor.ExpectDataHead(kBlockId))
        return 0;
    for (int& announce : m_bAnnounce)
        announce = cursor.GetByte();
    m_bEndText = cursor.GetByte();
    m_bFullAbText = cursor.GetByte();
    for (int& text : m_bInfoText)
        text = cursor.GetByte();
    return cursor.Position();
}
