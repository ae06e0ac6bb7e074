#pragma once

#include "data/Record.h"

#include <cstdint>
#include <memory>
#include <tuple>

// One of the nine time windows of the answering machine (ids 0..8; document section
// AnsMaschTimeType_..., block 0xA2 with the id as index).
class CData_AnsMaschTimeType : public Record<CData_AnsMaschTimeType> {
public:
    static constexpr std::string_view kWord = "AnsMaschTimeType";
    static constexpr std::uint8_t kBlockId = 0xA2;
    static constexpr int kBlockLength = 7;

    // Compares the stored times; the derived used flag is left out.
    int MoveFile(int direction, int format) override;
    int MoveBlock(int dataDir, std::uint8_t* block, int arg) override;

    // Sets the used flag: 0 when all four times are 0, else 1.
    void UpdateUsed();

    int m_bUsed = 0; // derived, not stored
    int m_nStartHour = 0;
    int m_nStartMinute = 0;
    int m_nEndHour = 0;
    int m_nEndMinute = 0;

    auto Fields() const { return std::tie(m_nStartHour, m_nStartMinute, m_nEndHour, m_nEndMinute); }

private:
    int ToBlock(std::uint8_t* block) const;
    int FromBlock(const std::uint8_t* block);
};
