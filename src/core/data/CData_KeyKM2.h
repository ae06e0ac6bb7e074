#pragma once

#include "data/KeyRecord.h"
#include "data/Record.h"

#include <cstdint>
#include <memory>
#include <string>

// A key of a second-kind key extension module (section word "KeyKM2", block 0x90, index 0 to
// 125; module m of 1 to 3 holds the indexes 42 * (m - 1) to 42 * m - 1). Fields and layouts:
// KeyRecord; the block head carries the module number and the position within the module.
class CData_KeyKM2 : public Record<CData_KeyKM2, KeyRecord> {
public:
    static constexpr std::string_view kWord = "KeyKM2";
    static constexpr std::uint8_t kBlockId = 0x90;
    static constexpr std::uint32_t kKeysPerModule = 42;
    static constexpr std::uint32_t kCount = 3 * kKeysPerModule;

    // 1 to 3.
    std::uint8_t ModuleNumber() const;
    // 0 to 41.
    std::uint8_t ModulePosition() const;
    // By position within the module: "M1" to "M20", "LED1", "LED2", "M1a" to "M20a".
    static std::string KeyLabel(std::uint32_t index);

protected:
    std::string_view ClassName() const override { return "CData_KeyKM2"; }
    int PutHead(std::uint8_t* block, std::uint8_t kind) const override;
    bool IsOwnHead(const std::uint8_t* block) const override;
    int HeadLength() const override { return 4; }
    std::size_t ReceivedNameLimit() const override { return 10; }
    // A MACRO key's received name becomes both its macro text and its key name.
    void TakeReceivedName(std::string name) override;
    std::string Label() const override { return KeyLabel(m_nId); }
};
