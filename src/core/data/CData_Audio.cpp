/*
 * Moves the five sound-output switches between a document section and one unindexed device block.
 * MoveFile maps each switch to its key. MoveBlock sends decoding and building to FromBlock and
 * ToBlock, builds a request for the block id, and leaves other directions to CData::MoveBlock.
 */
#include "data/CData_Audio.h"

#include "data/BlockCursor.h"
#include "data/SectionFields.h"

int CData_Audio::MoveFile(int direction, int /*format*/) {
    SectionFields file(direction, GetName());
    file.Switch("MelodyOut", m_bMelodyOut);
    file.Switch("AnnounceOut", m_bAnnounceOut);
    file.Switch("OpenListeningOut", m_bOpenListeningOut);
    file.Switch("IntercomOut", m_bIntercomOut);
    file.Switch("ABListeningOut", m_bABListeningOut);
    return 1;
}

int CData_Audio::MoveBlock(int dataDir, std::uint8_t* block, int arg) {
    if (block == nullptr)
        return 0;
    switch (dataDir) {
    case DataDir::FromBlock:
        return FromBlock(block);
    case DataDir::ToBlock:
        return ToBlock(block);
    case DataDir::Request:
        return BlockCursor::Request(block, kBlockId);
    default:
        return CData::MoveBlock(dataDir, block, arg);
    }
}

int CData_Audio::ToBlock(std::uint8_t* block) const {
    BlockCursor cursor(block, 0);
    cursor.PutDataHead(kBlockId);
    // Puts one byte per switch, in the same order that FromBlock reads them back.
    for (const int value :
         {m_bMelodyOut, m_bAnnounceOut, m_bOpenListeningOut, m_bIntercomOut, m_bABListeningOut})
        cursor.PutByte(value);
    return cursor.Position();
}

int CData_Audio::FromBlock(const std::uint8_t* block) {
    BlockCursor cursor(block, 0);
    // A block with another head returns 0 and leaves all switches unchanged.
    if (!cursor.ExpectDataHead(kBlockId))
        return 0;
    for (int* field : {&m_bMelodyOut, &m_bAnnounceOut, &m_bOpenListeningOut, &m_bIntercomOut,
                       &m_bABListeningOut})
        *field = cursor.GetByte();
    return cursor.Position();
}
