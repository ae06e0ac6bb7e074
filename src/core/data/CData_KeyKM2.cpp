/*
 * Maps a flat key index onto a second-kind extension module and builds or checks the four-byte
 * block head that names that module and position. Received names go to the key name and, for a
 * MACRO key, to the macro text too.
 */
#include "data/CData_KeyKM2.h"

#include "data/BlockCursor.h"

namespace {
constexpr std::uint32_t kFirstLed = 20;
constexpr std::uint32_t kFirstSecondLevel = 22;
} // namespace

// Index 50 gives module 50 / 42 + 1 = 2 and position 50 % 42 = 8.
std::uint8_t CData_KeyKM2::ModuleNumber() const {
    return static_cast<std::uint8_t>(m_nId / kKeysPerModule + 1);
}

std::uint8_t CData_KeyKM2::ModulePosition() const {
    return static_cast<std::uint8_t>(m_nId % kKeysPerModule);
}

// Index 62 is position 20, so "LED1"; index 41 is position 41, so "M20a".
std::string CData_KeyKM2::KeyLabel(std::uint32_t index) {
    const std::uint32_t position = index % kKeysPerModule;
    if (position < kFirstLed)
        return "M" + std::to_string(position + 1);
    if (position < kFirstSecondLevel)
        return "LED" + std::to_string(position - kFirstLed + 1);
    return "M" + std::to_string(position - kFirstSecondLevel + 1) + "a";
}

int CData_KeyKM2::PutHead(std::uint8_t* block, std::uint8_t kind) const {
    BlockCursor cursor(block, 0);
    for (const int value : {int{kBlockId}, int{kind}, int{ModuleNumber()}, int{ModulePosition()}})
        cursor.PutByte(value);
    return cursor.Position();
}

// Each check is stored before they are combined, so the && never skips one of them.
bool CData_KeyKM2::IsOwnHead(const std::uint8_t* block) const {
    BlockCursor cursor(block, 0);
    const bool head = cursor.ExpectDataHead(kBlockId);
    const bool module = cursor.Expect(ModuleNumber());
    return cursor.Expect(ModulePosition()) && module && head;
}

void CData_KeyKM2::TakeReceivedName(std::string name) {
    if (m_nKeyUse == KeyUse::Macro)
        m_strMacroText = name;
    m_strKeyName = std::move(name);
}
