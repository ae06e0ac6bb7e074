#pragma once

#include "data/Record.h"

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>

// The PIN reset command: one block 0x18 that carries a PIN and the letter "P". Never stored in
// documents and never read from the telephone.
class CData_PinReset : public Record<CData_PinReset> {
public:
    static constexpr std::string_view kWord = "PinReset";
    static constexpr std::uint8_t kBlockId = 0x18;

    // Nothing to store: 1.
    int MoveFile(int direction, int format) override;
    // Data block 0x18, 0x01, PIN length, PIN, "P". Reading and the request give 0.
    int MoveBlock(int dataDir, std::uint8_t* block, int arg) override;

    // The telephone's factory PIN in a new record.
    std::string m_strPin = "6381";

    // Compares the base only: the PIN is not part of the configuration.
    auto Fields() const { return std::tie(); }
};
