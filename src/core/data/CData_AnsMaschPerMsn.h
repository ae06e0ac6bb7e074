#pragma once

#include "data/Record.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>

// Answering machine settings of one MSN (ids 0..9) or of the common record (id 255); document
// section AnsMaschPerMsn_..., block 0xA1 with the id as index. Only the first three MSNs have the
// week plan on the wire. Switches hold 0 or 1.
class CData_AnsMaschPerMsn : public Record<CData_AnsMaschPerMsn> {
public:
    static constexpr std::string_view kWord = "AnsMaschPerMsn";
    static constexpr std::uint8_t kBlockId = 0xA1;
    static constexpr std::uint32_t kCommonId = 255;
    static constexpr int kDays = 7;
    static constexpr int kShortBlockLength = 11;
    static constexpr int kWeekBlockLength = 34;

    // Records 0..9 get their index as id; index 10 (the eleventh record) and above the common id.
    void SetIndex(std::uint32_t index);

    int MoveFile(int direction, int format) override;
    int MoveBlock(int dataDir, std::uint8_t* block, int arg) override;
    // 0 the number of the MSN (11 for the common record), 1 active or not, 2 the name of the
    // activation time, 3 the name of the message time; others the base text.
    std::string GetInfo(int which) const override;

    // True for the records whose block carries the week plan.
    bool HasWeekPlan() const { return m_nId <= 2; }

    int m_bTiming = 0;
    int m_bTimingWeek = 0;
    int m_bActive = 0;
    int m_nMinorAnnouncement = 0;
    int m_nMainAnnouncement = 0;
    int m_nMaxMessageTime = 4;
    int m_nMainOperationMode = 1;
    int m_nMinorOperationMode = 1;
    int m_nActivationTime = 3;
    // Per day of the week (index 0 = day 1): announcement and two time types.
    std::array<int, kDays> m_nTimeTypeWeekAnnounce{};
    std::array<int, kDays> m_nTimeTypeWeekTimeType1{};
    std::array<int, kDays> m_nTimeTypeWeekTimeType2{};
    int m_nTimeTypeDay = 0;

    auto Fields() const {
        return std::tie(m_bTiming, m_bTimingWeek, m_bActive, m_nMinorAnnouncement,
                        m_nMainAnnouncement, m_nMaxMessageTime, m_nMainOperationMode,
                        m_nMinorOperationMode, m_nActivationTime, m_nTimeTypeWeekAnnounce,
                        m_nTimeTypeWeekTimeType1, m_nTimeTypeWeekTimeType2, m_nTimeTypeDay);
    }

private:
    int ToBlock(std::uint8_t* block) const;
    int FromBlock(const std::uint8_t* block);
};
