#include "data/CData_AnsMaschPerMsn.h"

#include "common_files/StringSource.h"
#include "data/SectionFields.h"
#include "types/CData_Types.h"

namespace {

constexpr std::uint32_t kMsnRecords = 10;
// User-interface strings: active / inactive, the four message times, the ten activation times.
constexpr unsigned kActiveText = 3104;
constexpr unsigned kInactiveText = 3105;
constexpr unsigned kFirstMessageTimeText = 3106;
constexpr unsigned kFirstActivationTimeText = 3110;
constexpr int kMessageTimeMin = 1;
constexpr int kMessageTimeMax = 4;
constexpr int kActivationTimeMax = 9;

std::uint8_t Byte(int value) {
    return static_cast<std::uint8_t>(value);
}

} // namespace

CData_AnsMaschPerMsn::CData_AnsMaschPerMsn() {
    MakeName("AnsMaschPerMsn");
}

void CData_AnsMaschPerMsn::SetIndex(std::uint32_t index) {
    m_nId = index < kMsnRecords ? index : kCommonId;
    MakeName("AnsMaschPerMsn");
}

bool CData_AnsMaschPerMsn::operator==(const CData& other) const {
    const auto* o = dynamic_cast<const CData_AnsMaschPerMsn*>(&other);
    return o != nullptr && CData::operator==(other) && m_bTiming == o->m_bTiming &&
           m_bTimingWeek == o->m_bTimingWeek && m_bActive == o->m_bActive &&
           m_nMinorAnnouncement == o->m_nMinorAnnouncement &&
           m_nMainAnnouncement == o->m_nMainAnnouncement &&
           m_nMaxMessageTime == o->m_nMaxMessageTime &&
           m_nMainOperationMode == o->m_nMainOperationMode &&
           m_nMinorOperationMode == o->m_nMinorOperationMode &&
           m_nActivationTime == o->m_nActivationTime &&
           m_nTimeTypeWeekAnnounce == o->m_nTimeTypeWeekAnnounce &&
           m_nTimeTypeWeekTimeType1 == o->m_nTimeTypeWeekTimeType1 &&
           m_nTimeTypeWeekTimeType2 == o->m_nTimeTypeWeekTimeType2 &&
           m_nTimeTypeDay == o->m_nTimeTypeDay;
}

std::unique_ptr<CData> CData_AnsMaschPerMsn::NewDeepCopy() const {
    return std::make_unique<CData_AnsMaschPerMsn>(*this);
}

int CData_AnsMaschPerMsn::MoveFile(int direction, int /*format*/) {
    using namespace CData_Types;
    SectionFields file(direction, GetName());
    file.Switch("Active", m_bActive);
    file.Number("ActivationTime", m_nActivationTime, StrToCallsActivationTime, ActivationTimeToStr,
                3);
    file.Number("MainOperationMode", m_nMainOperationMode, StrToOperationMode, OperationModeToStr,
                1);
    file.Number("MaxMessageTime", m_nMaxMessageTime, StrToCallsMaxMessageTime, MaxMessageTimeToStr,
                4);
    file.Number("MainAnnouncement", m_nMainAnnouncement, StrToAnnouncement, AnnouncementToStr, 0);
    file.Number("MinorAnnouncement", m_nMinorAnnouncement, StrToAnnouncement, AnnouncementToStr, 0);
    file.Switch("Timing", m_bTiming);
    file.Number("TimeTypeDay", m_nTimeTypeDay, StrToTimeType, TimeTypeToStr, 0);
    file.Switch("TimingWeek", m_bTimingWeek);
    file.Number("MinorOperationMode", m_nMinorOperationMode, StrToOperationMode, OperationModeToStr,
                1);
    for (int d = 0; d < kDays; ++d) {
        const std::string day = std::to_string(d + 1);
        file.Number("TimeTypeWeekAnnounce_" + day, m_nTimeTypeWeekAnnounce[d], StrToAnnouncement,
                    AnnouncementToStr, 0);
        file.Number("TimeTypeWeek_TimeType1_" + day, m_nTimeTypeWeekTimeType1[d], StrToTimeType,
                    TimeTypeToStr, 0);
        file.Number("TimeTypeWeek_TimeType2_" + day, m_nTimeTypeWeekTimeType2[d], StrToTimeType,
                    TimeTypeToStr, 0);
    }
    return 1;
}

int CData_AnsMaschPerMsn::MoveBlock(int dataDir, std::uint8_t* block, int arg) {
    if (block == nullptr)
        return 0;
    switch (dataDir) {
    case DataDir::FromBlock:
        return FromBlock(block);
    case DataDir::ToBlock:
        return ToBlock(block);
    case DataDir::Request:
        block[0] = kBlockId;
        block[1] = 0;
        block[2] = Byte(static_cast<int>(m_nId));
        return 3;
    default:
        return CData::MoveBlock(dataDir, block, arg);
    }
}

int CData_AnsMaschPerMsn::ToBlock(std::uint8_t* block) const {
    block[0] = kBlockId;
    block[1] = 1;
    block[2] = Byte(static_cast<int>(m_nId));
    block[3] = Byte(m_bActive);
    block[4] = Byte(m_nActivationTime);
    block[5] = Byte(m_nMainOperationMode);
    block[6] = Byte(m_nMaxMessageTime);
    block[7] = Byte(m_nMainAnnouncement);
    block[8] = Byte(m_nMinorAnnouncement);
    block[9] = Byte(m_bTiming);
    block[10] = Byte(m_nTimeTypeDay);
    if (!HasWeekPlan())
        return kShortBlockLength;
    block[11] = Byte(m_bTimingWeek);
    block[12] = Byte(m_nMinorOperationMode);
    int offset = 13;
    for (int d = 0; d < kDays; ++d) {
        block[offset++] = Byte(m_nTimeTypeWeekAnnounce[d]);
        block[offset++] = Byte(m_nTimeTypeWeekTimeType1[d]);
        block[offset++] = Byte(m_nTimeTypeWeekTimeType2[d]);
    }
    return offset;
}

int CData_AnsMaschPerMsn::FromBlock(const std::uint8_t* block) {
    if (block[0] != kBlockId || block[1] != 1 || block[2] != Byte(static_cast<int>(m_nId)))
        return 0;
    m_bActive = block[3];
    m_nActivationTime = block[4];
    m_nMainOperationMode = block[5];
    m_nMaxMessageTime = block[6];
    m_nMainAnnouncement = block[7];
    m_nMinorAnnouncement = block[8];
    m_bTiming = block[9];
    m_nTimeTypeDay = block[10];
    if (!HasWeekPlan())
        return kShortBlockLength;
    m_bTimingWeek = block[11];
    m_nMinorOperationMode = block[12];
    int offset = 13;
    for (int d = 0; d < kDays; ++d) {
        m_nTimeTypeWeekAnnounce[d] = block[offset++];
        m_nTimeTypeWeekTimeType1[d] = block[offset++];
        m_nTimeTypeWeekTimeType2[d] = block[offset++];
    }
    return offset;
}

std::string CData_AnsMaschPerMsn::GetInfo(int which) const {
    switch (which) {
    case 0:
        return std::to_string(m_nId == kCommonId ? kMsnRecords + 1 : m_nId + 1);
    case 1:
        return LoadUiString(m_bActive == 1 ? kActiveText : kInactiveText);
    case 2:
        // Values outside the list have no name.
        if (m_nActivationTime < 0 || m_nActivationTime > kActivationTimeMax)
            return {};
        return LoadUiString(kFirstActivationTimeText + static_cast<unsigned>(m_nActivationTime));
    case 3:
        if (m_nMaxMessageTime < kMessageTimeMin || m_nMaxMessageTime > kMessageTimeMax)
            return {};
        return LoadUiString(kFirstMessageTimeText +
                            static_cast<unsigned>(m_nMaxMessageTime - kMessageTimeMin));
    default:
        return CData::GetInfo(which);
    }
}
