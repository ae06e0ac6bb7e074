/*
 * Moves the answering machine's general settings between a document section and one unindexed
 * device block. MoveFile handles each key through SectionFields with its converter, in document
 * order. MoveBlock sends decoding to FromBlock and building to ToBlock, builds a request for the
 * block id, and leaves other directions to CData::MoveBlock. ToBlock and FromBlock share one byte
 * order, which differs from the document order. Both check the model properties to decide which
 * deflection member fills the fifth payload byte.
 */
#include "data/CData_AnswerMaschine.h"

#include "data/BlockCursor.h"
#include "data/SectionFields.h"
#include "phonetype/PhoneTypeProperties.h"
#include "types/CData_Types.h"

#include <algorithm>

namespace {

constexpr int kCallDeflectionModeMax = 3;

// Binds the shared integer parser to the 0..3 mode range so that it fits the Number converter
// slot.
int StrToCallDeflectionMode(int& value, const char* text) {
    return CData_Types::StrToInt(value, text, 0, kCallDeflectionModeMax);
}

int CallDeflectionModeToStr(int& value, std::string& text) {
    return CData_Types::IntToStr(value, text, 0, kCallDeflectionModeMax);
}

} // namespace

int CData_AnswerMaschine::MoveFile(int direction, int /*format*/) {
    using namespace CData_Types;
    SectionFields file(direction, GetName());
    file.Switch("Active", m_bActive);
    file.Switch("Listen", m_bListen);
    file.Switch("RemoteProgramming", m_bRemoteProgramming);
    file.Switch("CallDeflection", m_bCallDeflection);
    file.Number("iCallDeflection", m_iCallDeflection, StrToCallDeflectionMode,
                CallDeflectionModeToStr, 0);
    file.Switch("MessageOnCalldeflection", m_bMessageOnCalldeflection);
    file.Switch("MessageOnFullAM", m_bMessageOnFullAM);
    file.Switch("SortMsn", m_bSortMsn);
    file.Number("SpeechQuality", m_nSpeechQuality, StrToSpeechQuality, SpeechQualityToStr, 2);
    file.Number("CallsTillCalldefelction", m_nCallsTillCalldefelction, StrToCallsTillCalldefelction,
                CallsTillCalldefelctionToStr, 0);
    file.Text("CallDeflectionNumber", m_strCallDeflectionNumber, StrToCallDeflectionNumber);
    return 1;
}

// A null block returns 0 before any direction is handled.
int CData_AnswerMaschine::MoveBlock(int dataDir, std::uint8_t* block, int arg) {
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

int CData_AnswerMaschine::ToBlock(std::uint8_t* block) const {
    BlockCursor cursor(block, 0);
    cursor.PutDataHead(kBlockId);
    cursor.PutByte(m_bActive);
    cursor.PutByte(m_bListen);
    cursor.PutByte(m_bRemoteProgramming);
    cursor.PutByte(m_nSpeechQuality);
    // Only one of the two deflection members travels in the block; when decoding, the other keeps
    // its current value.
    cursor.PutByte(Props().m_bCallDeflectionMode ? m_iCallDeflection : m_bCallDeflection);
    cursor.PutByte(m_bSortMsn);
    // The count goes out one higher, so 2 calls are sent as 3; FromBlock takes the 1 back off.
    cursor.PutByte(m_nCallsTillCalldefelction + 1);
    cursor.PutByte(m_bMessageOnCalldeflection);
    cursor.PutByte(m_bMessageOnFullAM);
    cursor.PutText(m_strCallDeflectionNumber, BlockCursor::Text::Plain);
    return cursor.Position();
}

int CData_AnswerMaschine::FromBlock(const std::uint8_t* block) {
    BlockCursor cursor(block, 0);
    if (!cursor.ExpectDataHead(kBlockId))
        return 0;
    m_bActive = cursor.GetByte();
    m_bListen = cursor.GetByte();
    m_bRemoteProgramming = cursor.GetByte();
    m_nSpeechQuality = cursor.GetByte();
    (Props().m_bCallDeflectionMode ? m_iCallDeflection : m_bCallDeflection) = cursor.GetByte();
    m_bSortMsn = cursor.GetByte();
    // The count travels one up; a received 0 would give an impossible count of -1.
    m_nCallsTillCalldefelction = std::max(cursor.GetByte() - 1, 0);
    m_bMessageOnCalldeflection = cursor.GetByte();
    m_bMessageOnFullAM = cursor.GetByte();
    // The decoded number is limited to kMaxCallDeflectionNumber characters.
    cursor.GetText(m_strCallDeflectionNumber, kMaxCallDeflectionNumber, BlockCursor::Text::Plain);
    return cursor.Position();
}
