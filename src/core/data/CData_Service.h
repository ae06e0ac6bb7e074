#pragma once

#include "data/Record.h"

#include <array>
#include <cstdint>
#include <memory>
#include <tuple>

// The service command record: one block 0xFF with twelve command bytes. The first byte asks
// the telephone to reset its charge counters; every block the configurator sends has the other
// eleven at 0. Never stored in documents and never read from the telephone.
class CData_Service : public Record<CData_Service> {
public:
    static constexpr std::string_view kWord = "Service";
    static constexpr std::uint8_t kBlockId = 0xFF;
    static constexpr std::size_t kCommandCount = 12;

    // Nothing to store: 1.
    int MoveFile(int direction, int format) override;
    // Data block 0xFF, 0x01 and the twelve command bytes (14 bytes). Reading and the request
    // give 0.
    int MoveBlock(int dataDir, std::uint8_t* block, int arg) override;

    // Sets the charge-counter reset command (the first command byte) to 1 or 0.
    void SetPayCounterReset(int on) { m_nServiceCmd[0] = on != 0 ? 1 : 0; }

    std::array<std::uint8_t, kCommandCount> m_nServiceCmd{};

    // Compares the base only: the commands are not part of the configuration.
    auto Fields() const { return std::tie(); }
};
