#pragma once

#include "data/Record.h"

#include <cstdint>
#include <string>
#include <tuple>

// One of the ten VIP entries of the configuration (section word "DialVip", block 0x62, ids 0..9).
class CData_DialVip : public Record<CData_DialVip> {
public:
    static constexpr std::string_view kWord = "DialVip";
    static constexpr std::uint8_t kBlockId = 0x62;

    // Keys "Msn" then "Name".
    int MoveFile(int direction, int format) override;
    // Head 0x62, 1, id; then Msn (at most 26, unconverted) and Name (at most 20, telephone
    // character set), each with its length byte. Request 0x62, 0, id.
    int MoveBlock(int dataDir, std::uint8_t* block, int arg) override;
    // 0: "k<id>" with m_bDialVipDialInd, else "v<id>"; 1: Msn; 2: Name; others the base text.
    std::string GetInfo(int which) const override;

    std::string m_strMsn;
    std::string m_strName;

    auto Fields() const { return std::tie(m_strMsn, m_strName); }
};
