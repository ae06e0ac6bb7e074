#pragma once

#include "data/CData.h"

#include <cstdint>
#include <memory>
#include <string>

// The PIN reset command: one block 0x18 that carries a PIN and the letter "P". Never stored in
// documents and never read from the telephone.
class CData_PinReset : public CData {
public:
    static constexpr std::uint8_t kBlockId = 0x18;

    CData_PinReset();

    void SetIndex(std::uint32_t index);

    // Compares the base only: the PIN is not part of the configuration.
    bool operator==(const CData& other) const override;
    std::unique_ptr<CData> NewDeepCopy() const override;
    // Nothing to store: 1.
    int MoveFile(int direction, int format) override;
    // Data block 0x18, 0x01, PIN length, PIN, "P". Reading and the request give 0.
    int MoveBlock(int dataDir, std::uint8_t* block, int arg) override;

    // The telephone's factory PIN in a new record.
    std::string m_strPin = "6381";
};
