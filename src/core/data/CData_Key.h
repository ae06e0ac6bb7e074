#pragma once

#include "data/KeyRecord.h"
#include "data/Record.h"

#include <cstdint>
#include <memory>
#include <string>

// A programmable key of the telephone (section word "Key", block 0x80, index 0 to 61; the
// telephone model decides how many are in use). Fields and layouts: KeyRecord.
class CData_Key : public Record<CData_Key, KeyRecord> {
public:
    static constexpr std::string_view kWord = "Key";
    static constexpr std::uint8_t kBlockId = 0x80;
    static constexpr std::uint32_t kCount = 62;

    // The label of a key on a telephone type: "1" to "7", "1a" to "7a", "T1" to "T24" and
    // "T1a" to "T24a" (first-kind module); "1" to "5", "1a" to "5a" on TX08, TX08U, TX20, TX22,
    // TX22U; "1" to "20", "1a" to "20a" on TX12.
    static std::string KeyLabel(std::uint32_t index, int phoneType);

protected:
    std::string_view ClassName() const override { return "CData_Key"; }
    int PutHead(std::uint8_t* block, std::uint8_t kind) const override;
    bool IsOwnHead(const std::uint8_t* block) const override;
    int HeadLength() const override { return 3; }
    std::size_t ReceivedNameLimit() const override { return 20; }
    // A MACRO key's name is its macro text.
    void TakeReceivedName(std::string name) override;
    // KeyLabel for the telephone type of the document.
    std::string Label() const override;
};
