/*
 * Keeps an alarm call in step with both the document file and the telephone. MoveFile runs every
 * key through one SectionFields object in either direction. MoveBlock picks the block id by
 * whether the model has entry texts and dispatches to ToBlock, FromBlock or a three-byte request.
 * The same model flag decides whether the info text travels. Years are held in full and shifted by
 * kBaseYear wherever they cross into the file or a block.
 */
#include "data/CData_AlarmCall.h"

#include "data/BlockCursor.h"
#include "data/LocalClock.h"
#include "data/SectionFields.h"
#include "phonetype/PhoneTypeProperties.h"
#include "types/CData_Types.h"

#include <algorithm>

namespace {

std::uint8_t Byte(int value) {
    return static_cast<std::uint8_t>(value);
}

// The telephone numbers the settings 2 and 3 one up.
int SettingToWire(int setting) {
    // Example: settings 0, 1, 2 and 3 go out as 0, 1, 3 and 4.
    return setting >= 2 ? setting + 1 : setting;
}

int SettingFromWire(int code) {
    return code == 3 || code == 4 ? code - 1 : code;
}

// The year is raised to at least kBaseYear, so the years since the base stay non-negative in the
// document and on the wire.
LocalDateTime DefaultDateTime() {
    LocalDateTime now = LocalNow();
    now.year = std::max(now.year, CData_AlarmCall::kBaseYear);
    return now;
}

} // namespace

CData_AlarmCall::CData_AlarmCall() {
    const LocalDateTime now = DefaultDateTime();
    m_nMinute = now.minute;
    m_nHour = now.hour;
    m_nDay = now.day;
    m_nMonth = now.month;
    m_nYear = now.year;
}

int CData_AlarmCall::MoveFile(int direction, int /*format*/) {
    using namespace CData_Types;
    SectionFields file(direction, GetName());
    // A missing key gives what a new alarm call would hold.
    const LocalDateTime now = file.Reading() ? DefaultDateTime() : LocalDateTime{};
    file.Number("Day", m_nDay, StrToDay, DayToStr, now.day);
    file.Number("Hour", m_nHour, StrToHour, HourToStr, now.hour);
    file.Number("Minute", m_nMinute, StrToMinute, MinuteToStr, now.minute);
    file.Number("Month", m_nMonth, StrToMonth, MonthToStr, now.month);
    MoveYear(file, now.year);
    file.Number("Setting", m_nSetting, StrToSetting, SettingToStr, 0);
    if (Props().m_bInfoText)
        file.Text("Infotext", m_strInfotext, StrToInfotext);
    return 1;
}

void CData_AlarmCall::MoveYear(SectionFields& file, int defaultYear) {
    // The writer repairs an out-of-range year in place, so the full year follows the repair.
    int sinceBase = m_nYear - kBaseYear;
    file.Number("Year", sinceBase, CData_Types::StrToYear, CData_Types::YearToStr,
                defaultYear - kBaseYear);
    m_nYear = sinceBase + kBaseYear;
}

int CData_AlarmCall::MoveBlock(int dataDir, std::uint8_t* block, int arg) {
    if (block == nullptr)
        return 0;
    const std::uint8_t blockId = Props().m_bInfoText ? kBlockIdInfoText : kBlockId;
    switch (dataDir) {
    case DataDir::FromBlock:
        return FromBlock(block);
    case DataDir::ToBlock:
        return ToBlock(block);
    case DataDir::Request:
        return BlockCursor::Request(block, blockId, static_cast<int>(m_nId));
    default:
        return CData::MoveBlock(dataDir, block, arg);
    }
}

int CData_AlarmCall::ToBlock(std::uint8_t* block) const {
    const bool infoText = Props().m_bInfoText != 0;
    BlockCursor cursor(block, 0);
    cursor.PutDataHead(infoText ? kBlockIdInfoText : kBlockId);
    // Byte 2 is the id, and bytes 3 to 8 hold years since the base, month, day, hour, minute and
    // setting code. A block without text is therefore 9 bytes, and one with the info text "Wake"
    // is 14.
    cursor.PutByte(static_cast<int>(m_nId));
    cursor.PutByte(m_nYear - kBaseYear);
    cursor.PutByte(m_nMonth);
    cursor.PutByte(m_nDay);
    cursor.PutByte(m_nHour);
    cursor.PutByte(m_nMinute);
    cursor.PutByte(SettingToWire(m_nSetting));
    if (infoText)
        cursor.PutText(m_strInfotext, BlockCursor::Text::Converted);
    return cursor.Position();
}

int CData_AlarmCall::FromBlock(const std::uint8_t* block) {
    const bool infoText = Props().m_bInfoText != 0;
    BlockCursor cursor(block, 0);
    // The head and the id byte are all read before any check, and nothing is stored unless all
    // three match. A foreign block therefore leaves the fields unchanged and returns 0.
    const bool head = cursor.ExpectDataHead(infoText ? kBlockIdInfoText : kBlockId);
    if (!cursor.Expect(Byte(static_cast<int>(m_nId))) || !head)
        return 0;
    m_nYear = cursor.GetByte() + kBaseYear;
    m_nMonth = cursor.GetByte();
    m_nDay = cursor.GetByte();
    m_nHour = cursor.GetByte();
    m_nMinute = cursor.GetByte();
    m_nSetting = SettingFromWire(cursor.GetByte());
    if (infoText)
        cursor.GetText(m_strInfotext, kMaxInfotext, BlockCursor::Text::Converted);
    return cursor.Position();
}
