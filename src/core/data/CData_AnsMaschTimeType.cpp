/*
 * Moves one answering-machine time window between a document section and a device block that
 * carries the record's id. MoveFile reads or writes the four times through SectionFields and, when
 * reading, refreshes the derived used flag. MoveBlock decodes, builds or requests the block, and
 * FromBlock also refreshes the flag, so the flag follows the times after either kind of load.
 */
#include "data/CData_AnsMaschTimeType.h"

#include "data/BlockCursor.h"
#include "data/SectionFields.h"
#include "types/CData_Types.h"

namespace {

std::uint8_t Byte(int value) {
    return static_cast<std::uint8_t>(value);
}

} // namespace

// Any nonzero time marks the window as used; for example, 0:00 to 0:30 has an end minute of 30,
// which gives 1.
void CData_AnsMaschTimeType::UpdateUsed() {
    m_bUsed = (m_nStartHour | m_nStartMinute | m_nEndHour | m_nEndMinute) != 0 ? 1 : 0;
}

int CData_AnsMaschTimeType::MoveFile(int direction, int /*format*/) {
    using namespace CData_Types;
    SectionFields file(direction, GetName());
    file.Number("StartHour", m_nStartHour, StrToHour, HourToStr, 0);
    file.Number("StartMinute", m_nStartMinute, StrToMinute, MinuteToStr, 0);
    file.Number("EndHour", m_nEndHour, StrToHour, HourToStr, 0);
    file.Number("EndMinute", m_nEndMinute, StrToMinute, MinuteToStr, 0);
    if (file.Reading())
        UpdateUsed();
    return 1;
}

int CData_AnsMaschTimeType::MoveBlock(int dataDir, std::uint8_t* block, int arg) {
    if (block == nullptr)
        return 0;
    switch (dataDir) {
    case DataDir::FromBlock:
        return FromBlock(block);
    case DataDir::ToBlock:
        return ToBlock(block);
    case DataDir::Request:
        return BlockCursor::Request(block, kBlockId, static_cast<int>(m_nId));
    default:
        return CData::MoveBlock(dataDir, block, arg);
    }
}

int CData_AnsMaschTimeType::ToBlock(std::uint8_t* block) const {
    BlockCursor cursor(block, 0);
    cursor.PutDataHead(kBlockId);
    cursor.PutByte(static_cast<int>(m_nId));
    for (const int value : {m_nStartHour, m_nStartMinute, m_nEndHour, m_nEndMinute})
        cursor.PutByte(value);
    return cursor.Position();
}

int CData_AnsMaschTimeType::FromBlock(const std::uint8_t* block) {
    BlockCursor cursor(block, 0);
    const bool head = cursor.ExpectDataHead(kBlockId);
    // Both the head and the id byte are checked before any time is read. A block for another
    // window returns 0 and leaves the times unchanged.
    if (!cursor.Expect(Byte(static_cast<int>(m_nId))) || !head)
        return 0;
    for (int* field : {&m_nStartHour, &m_nStartMinute, &m_nEndHour, &m_nEndMinute})
        *field = cursor.GetByte();
    UpdateUsed();
    return cursor.Position();
}
