#pragma once

#include "data/CData_Filter.h"
#include "data/Record.h"

#include <cstdint>
#include <memory>
#include <string>

// One of the fourteen dial filters: a number or prefix that outgoing dialling is compared with
// (ids 0..13 in two groups of seven; document section DialFilter_..., block 0x61 with the id as
// index).
class CData_DialFilter : public Record<CData_DialFilter, CData_Filter> {
public:
    static constexpr std::string_view kWord = "DialFilter";
    static constexpr std::uint8_t kBlockId = 0x61;

    // 0 the name of the filter group with the number within the group (1..7), 1 the number;
    // others the base text.
    std::string GetInfo(int which) const override;

protected:
    std::uint8_t BlockId() const override { return kBlockId; }
};
