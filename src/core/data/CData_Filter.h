#pragma once

#include "data/CData.h"

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>

// What the call filters and the dial filters share: one number, its document key "Msn", its
// comparison and its block (block id, 1, index, length, digits).
class CData_Filter : public CData {
public:
    // Longest number taken from a block.
    static constexpr std::size_t kMaxMsn = 26;

    int MoveFile(int direction, int format) override;
    int MoveBlock(int dataDir, std::uint8_t* block, int arg) override;

    std::string m_strMsn;

    // The filter classes compare these (Record).
    auto Fields() const { return std::tie(m_strMsn); }

protected:
    CData_Filter() = default;

    virtual std::uint8_t BlockId() const = 0;

private:
    int FromBlock(const std::uint8_t* block);
};
