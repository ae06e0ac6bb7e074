#pragma once

#include "data/Record.h"

#include <cstdint>
#include <memory>
#include <tuple>

// The loudness of the built-in answering machine. Document section "Tone_%08X", key
// LoudAnswerMachine; wire block 0xA4 without an index.
class CData_Tone : public Record<CData_Tone> {
public:
    static constexpr std::string_view kWord = "Tone";
    static constexpr std::uint8_t kBlockId = 0xA4;

    int MoveFile(int direction, int format) override;
    int MoveBlock(int dataDir, std::uint8_t* block, int arg) override;

    // 0 to 6 (7 with crescendo ringing).
    int m_nLoudAnswerMachine = 1;

    auto Fields() const { return std::tie(m_nLoudAnswerMachine); }
};
