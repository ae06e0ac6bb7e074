#pragma once

#include "data/CData_Filter.h"
#include "data/Record.h"

#include <cstdint>
#include <memory>
#include <string>

// One of the five call filters: a number whose incoming calls the filter mode acts on (ids 0..4;
// document section CallFilter_..., block 0x65 with the id as index).
class CData_CallFilter : public Record<CData_CallFilter, CData_Filter> {
public:
    static constexpr std::string_view kWord = "CallFilter";
    static constexpr std::uint8_t kBlockId = 0x65;

    // 0 the name of the filter with its number, 1 the number; others the base text.
    std::string GetInfo(int which) const override;

protected:
    std::uint8_t BlockId() const override { return kBlockId; }
};
