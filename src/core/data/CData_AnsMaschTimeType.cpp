#include "data/CData_AnsMaschTimeType.h"

#include "data/SectionFields.h"
#include "types/CData_Types.h"

namespace {

std::uint8_t Byte(int value) {
    return static_cast<std::uint8_t>(value);
}

} // namespace

CData_AnsMaschTimeType::CData_AnsMaschTimeType() {
    MakeName("AnsMaschTimeType");
}

void CData_AnsMaschTimeType::SetIndex(std::uint32_t index) {
    m_nId = index;
    MakeName("AnsMaschTimeType");
}

bool CData_AnsMaschTimeType::operator==(const CData& other) const {
    const auto* o = dynamic_cast<const CData_AnsMaschTimeType*>(&other);
    return o != nullptr && CData::operator==(other) && m_nStartHour == o->m_nStartHour &&
           m_nStartMinute == o->m_nStartMinute && m_nEndHour == o->m_nEndHour &&
           m_nEndMinute == o->m_nEndMinute;
}

std::unique_ptr<CData> CData_AnsMaschTimeType::NewDeepCopy() const {
    return std::make_unique<CData_AnsMaschTimeType>(*this);
}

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
        block[0] = kBlockId;
        block[1] = 1;
        block[2] = Byte(static_cast<int>(m_nId));
        block[3] = Byte(m_nStartHour);
        block[4] = Byte(m_nStartMinute);
        block[5] = Byte(m_nEndHour);
        block[6] = Byte(m_nEndMinute);
        return kBlockLength;
    case DataDir::Request:
        block[0] = kBlockId;
        block[1] = 0;
        block[2] = Byte(static_cast<int>(m_nId));
        return 3;
    default:
        return CData::MoveBlock(dataDir, block, arg);
    }
}

int CData_AnsMaschTimeType::FromBlock(const std::uint8_t* block) {
    if (block[0] != kBlockId || block[1] != 1 || block[2] != Byte(static_cast<int>(m_nId)))
        return 0;
    m_nStartHour = block[3];
    m_nStartMinute = block[4];
    m_nEndHour = block[5];
    m_nEndMinute = block[6];
    UpdateUsed();
    return kBlockLength;
}
