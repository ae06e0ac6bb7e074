#include "data/CData_AlarmCall.h"

#include "data/BlockText.h"
#include "data/LocalClock.h"
#include "data/SectionFields.h"
#include "phonetype/PhoneTypeProperties.h"
#include "types/CData_Types.h"

#include <algorithm>

namespace {

constexpr int kHeadLength = 9;

std::uint8_t Byte(int value) {
    return static_cast<std::uint8_t>(value);
}

// The telephone numbers the settings 2 and 3 one up.
int SettingToWire(int setting) {
    return setting >= 2 ? setting + 1 : setting;
}

int SettingFromWire(int code) {
    return code == 3 || code == 4 ? code - 1 : code;
}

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
    MakeName("AlarmCall");
}

void CData_AlarmCall::SetIndex(std::uint32_t index) {
    m_nId = index;
    MakeName("AlarmCall");
}

bool CData_AlarmCall::operator==(const CData& other) const {
    const auto* o = dynamic_cast<const CData_AlarmCall*>(&other);
    return o != nullptr && CData::operator==(other) && m_nSetting == o->m_nSetting &&
           m_nMinute == o->m_nMinute && m_nHour == o->m_nHour && m_nDay == o->m_nDay &&
           m_nMonth == o->m_nMonth && m_nYear == o->m_nYear && m_strInfotext == o->m_strInfotext;
}

std::unique_ptr<CData> CData_AlarmCall::NewDeepCopy() const {
    return std::make_unique<CData_AlarmCall>(*this);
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
        block[0] = blockId;
        block[1] = 0;
        block[2] = Byte(static_cast<int>(m_nId));
        return 3;
    default:
        return CData::MoveBlock(dataDir, block, arg);
    }
}

int CData_AlarmCall::ToBlock(std::uint8_t* block) const {
    const bool infoText = Props().m_bInfoText != 0;
    block[0] = infoText ? kBlockIdInfoText : kBlockId;
    block[1] = 1;
    block[2] = Byte(static_cast<int>(m_nId));
    block[3] = Byte(m_nYear - kBaseYear);
    block[4] = Byte(m_nMonth);
    block[5] = Byte(m_nDay);
    block[6] = Byte(m_nHour);
    block[7] = Byte(m_nMinute);
    block[8] = Byte(SettingToWire(m_nSetting));
    if (!infoText)
        return kHeadLength;
    return BlockText::Put(block, kHeadLength, m_strInfotext, BlockText::Coding::PhoneCharSet);
}

int CData_AlarmCall::FromBlock(const std::uint8_t* block) {
    const bool infoText = Props().m_bInfoText != 0;
    if (block[0] != (infoText ? kBlockIdInfoText : kBlockId) || block[1] != 1 ||
        block[2] != Byte(static_cast<int>(m_nId)))
        return 0;
    m_nYear = block[3] + kBaseYear;
    m_nMonth = block[4];
    m_nDay = block[5];
    m_nHour = block[6];
    m_nMinute = block[7];
    m_nSetting = SettingFromWire(block[8]);
    if (!infoText)
        return kHeadLength;
    return BlockText::Get(block, kHeadLength, kMaxInfotext, m_strInfotext,
                          BlockText::Coding::PhoneCharSet);
}
