#pragma once

#include "data/CData.h"

#include <cstdint>
#include <memory>
#include <string>

// What the call filters and the dial filters share: one number, its document key "Msn", its
// comparison and its block (block id, 1, index, length, digits).
class CData_Filter : public CData {
public:
    // Longest number taken from a block.
    static constexpr std::size_t kMaxMsn = 26;

    // Equal only to a filter of the same class with the same id, name and number.
    bool operator==(const CData& other) const override;
    int MoveFile(int direction, int format) override;
    int MoveBlock(int dataDir, std::uint8_t* block, int arg) override;

    std::string m_strMsn;

protected:
    CData_Filter() = default;

    virtual std::uint8_t BlockId() const = 0;

private:
    int FromBlock(const std::uint8_t* block);
};
