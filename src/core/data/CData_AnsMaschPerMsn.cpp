/*
 * Moves one MSN's answering machine settings, or the common record's, between a document section
 * and the telephone's data block, and gives display texts for lists. SetIndex must run first: the
 * id decides the section name, the index byte in the block, and whether the week plan is on the
 * wire. ToBlock and FromBlock use the same byte order, with the week part only for ids 0..2.
 * MoveFile also moves the week plan for every record.
 */
#include "data/CData_AnsMaschPerMsn.h"

#include "common_files/StringSource.h"
#include "data/BlockCursor.h"
#include "data/SectionFields.h"
#include "types/CData_Types.h"

#include <array>
#include <string>

namespace {

// Ids below 10 belong to an MSN; any other index is mapped to kCommonId.
constexpr std::uint32_t kMsnRecords = 10;
// User-interface strings: active / inactive, the four message times, the ten activation times.
constexpr unsigned kActiveText = 3104;
constexpr unsigned kInactiveText = 3105;
constexpr unsigned kFirstMessageTimeText = 3106;
constexpr unsigned kFirstActivationTimeText = 3110;
// Valid message times 1..4 map to four consecutive strings, and activation times 0..9 to ten.
constexpr int kMessageTimeMin = 1;
constexpr int kMessageTimeMax = 4;
constexpr int kActivationTimeMax = 9;

// The week keys carry the day 1 to 7; their names are built once, not for every record moved.
using DayKeys = std::array<std::string, CData_AnsMaschPerMsn::kDays>;
// For example, the prefix "TimeTypeWeek_TimeType1_" gives "TimeTypeWeek_TimeType1_1" up to
// "..._7".
DayKeys DayKeyNames(const std::string& prefix) {
    DayKeys names;
    for (std::size_t d = 0; d < names.size(); ++d)
        names[d] = prefix + std::to_string(d + 1);
    return names;
}

// Keeps only the low 8 bits: 255 stays 255, 256 becomes 0.
std::uint8_t Byte(int value) {
    return static_cast<std::uint8_t>(value);
}

} // namespace

void CData_AnsMaschPerMsn::SetIndex(std::uint32_t index) {
    // Index 4 keeps id 4, while index 10 or more becomes 255.
    m_nId = index < kMsnRecords ? index : kCommonId;
    MakeName("AnsMaschPerMsn");
}

int CData_AnsMaschPerMsn::MoveFile(int direction, int /*format*/) {
    using namespace CData_Types;
    SectionFields file(direction, GetName());
    file.Switch("Active", m_bActive);
    // Each trailing number equals the member's initializer in the header: 3, 1, 4, 1 and 0.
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
    // Function-local statics are built on the first call and reused by every record afterwards.
    static const DayKeys kAnnounce = DayKeyNames("TimeTypeWeekAnnounce_");
    static const DayKeys kTimeType1 = DayKeyNames("TimeTypeWeek_TimeType1_");
    static const DayKeys kTimeType2 = DayKeyNames("TimeTypeWeek_TimeType2_");
    for (int d = 0; d < kDays; ++d) {
        file.Number(kAnnounce[d], m_nTimeTypeWeekAnnounce[d], StrToAnnouncement, AnnouncementToStr,
                    0);
        file.Number(kTimeType1[d], m_nTimeTypeWeekTimeType1[d], StrToTimeType, TimeTypeToStr, 0);
        file.Number(kTimeType2[d], m_nTimeTypeWeekTimeType2[d], StrToTimeType, TimeTypeToStr, 0);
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
        // The request carries the record's id as its index, so the common record asks with 255.
        return BlockCursor::Request(block, kBlockId, static_cast<int>(m_nId));
    default:
        return CData::MoveBlock(dataDir, block, arg);
    }
}

int CData_AnsMaschPerMsn::ToBlock(std::uint8_t* block) const {
    BlockCursor cursor(block, 0);
    cursor.PutDataHead(kBlockId);
    cursor.PutByte(static_cast<int>(m_nId));
    // The id byte and these eight values make up the part of the block every record has.
    for (const int value : {m_bActive, m_nActivationTime, m_nMainOperationMode, m_nMaxMessageTime,
                            m_nMainAnnouncement, m_nMinorAnnouncement, m_bTiming, m_nTimeTypeDay})
        cursor.PutByte(value);
    // Records 3..9 and the common record end here. Their block is kShortBlockLength (11) bytes,
    // and the week part adds 2 + 7 × 3 = 23 to make 34.
    if (!HasWeekPlan())
        return cursor.Position();
    cursor.PutByte(m_bTimingWeek);
    cursor.PutByte(m_nMinorOperationMode);
    for (int d = 0; d < kDays; ++d) {
        cursor.PutByte(m_nTimeTypeWeekAnnounce[d]);
        cursor.PutByte(m_nTimeTypeWeekTimeType1[d]);
        cursor.PutByte(m_nTimeTypeWeekTimeType2[d]);
    }
    return cursor.Position();
}

int CData_AnsMaschPerMsn::FromBlock(const std::uint8_t* block) {
    BlockCursor cursor(block, 0);
    // Expect runs even after a wrong head. Either mismatch returns 0 before any field changes.
    const bool head = cursor.ExpectDataHead(kBlockId);
    if (!cursor.Expect(Byte(static_cast<int>(m_nId))) || !head)
        return 0;
    for (int* field : {&m_bActive, &m_nActivationTime, &m_nMainOperationMode, &m_nMaxMessageTime,
                       &m_nMainAnnouncement, &m_nMinorAnnouncement, &m_bTiming, &m_nTimeTypeDay})
        *field = cursor.GetByte();
    // Records without the week plan keep their week values untouched.
    if (!HasWeekPlan())
        return cursor.Position();
    m_bTimingWeek = cursor.GetByte();
    m_nMinorOperationMode = cursor.GetByte();
    for (int d = 0; d < kDays; ++d) {
        m_nTimeTypeWeekAnnounce[d] = cursor.GetByte();
        m_nTimeTypeWeekTimeType1[d] = cursor.GetByte();
        m_nTimeTypeWeekTimeType2[d] = cursor.GetByte();
    }
    return cursor.Position();
}

std::string CData_AnsMaschPerMsn::GetInfo(int which) const {
    switch (which) {
    case 0:
        // Id 4 gives "5", and the common record gives "11".
        return std::to_string(m_nId == kCommonId ? kMsnRecords + 1 : m_nId + 1);
    case 1:
        return LoadUiString(m_bActive == 1 ? kActiveText : kInactiveText);
    case 2:
        // Values outside the list have no name.
        if (m_nActivationTime < 0 || m_nActivationTime > kActivationTimeMax)
            return {};
        return LoadUiString(kFirstActivationTimeText + static_cast<unsigned>(m_nActivationTime));
    case 3:
        // A message time of 4 gives kFirstMessageTimeText + 3, the last of the four.
        if (m_nMaxMessageTime < kMessageTimeMin || m_nMaxMessageTime > kMessageTimeMax)
            return {};
        return LoadUiString(kFirstMessageTimeText +
                            static_cast<unsigned>(m_nMaxMessageTime - kMessageTimeMin));
    default:
        return CData::GetInfo(which);
    }
}
