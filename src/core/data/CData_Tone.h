#pragma once

#include "data/CData.h"

#include <cstdint>
#include <memory>

// The loudness of the built-in answering machine. Document section "Tone_%08X", key
// LoudAnswerMachine; wire block 0xA4 without an index.
class CData_Tone : public CData {
public:
    static constexpr std::uint8_t kBlockId = 0xA4;

    CData_Tone();

    void SetIndex(std::uint32_t index);

    bool operator==(const CData& other) const override;
    std::unique_ptr<CData> NewDeepCopy() const override;
    int MoveFile(int direction, int format) override;
    int MoveBlock(int dataDir, std::uint8_t* block, int arg) override;

    // 0 to 6 (7 with crescendo ringing).
    int m_nLoudAnswerMachine = 1;
};
