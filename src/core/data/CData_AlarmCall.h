#pragma once

#include "data/Record.h"

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>

class SectionFields;

// One of the three alarm calls: a date and time at which the telephone rings (ids 0..2;
// document section AlarmCall_..., block 0x64 with entry texts, else 0x63, with the id as index).
// A new alarm call holds the local date and time (LocalNow) of its construction.
class CData_AlarmCall : public Record<CData_AlarmCall> {
public:
    static constexpr std::string_view kWord = "AlarmCall";
    static constexpr std::uint8_t kBlockId = 0x63;
    static constexpr std::uint8_t kBlockIdInfoText = 0x64;
    // Years are kept in full; the document and the wire hold the years since this one.
    static constexpr int kBaseYear = 2000;
    // Longest info text taken from a block.
    static constexpr std::size_t kMaxInfotext = 42;

    CData_AlarmCall();

    // The info text is read and written only on models with entry texts (Props().m_bInfoText).
    int MoveFile(int direction, int format) override;
    int MoveBlock(int dataDir, std::uint8_t* block, int arg) override;

    int m_nSetting = 0; // 0 off, 1 at date and time, 2 daily, 3 once at date and time
    int m_nMinute = 0;
    int m_nHour = 0;
    int m_nDay = 1;
    int m_nMonth = 1;
    int m_nYear = kBaseYear; // full year
    std::string m_strInfotext;

    auto Fields() const {
        return std::tie(m_nSetting, m_nMinute, m_nHour, m_nDay, m_nMonth, m_nYear, m_strInfotext);
    }

private:
    int ToBlock(std::uint8_t* block) const;
    int FromBlock(const std::uint8_t* block);
    void MoveYear(SectionFields& file, int defaultYear);
};
