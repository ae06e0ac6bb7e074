#include "data/CData_KeyKM2.h"

namespace {
constexpr std::uint32_t kFirstLed = 20;
constexpr std::uint32_t kFirstSecondLevel = 22;
} // namespace

CData_KeyKM2::CData_KeyKM2() {
    MakeName("KeyKM2");
}

void CData_KeyKM2::SetIndex(std::uint32_t index) {
    m_nId = index;
    MakeName("KeyKM2");
}

std::unique_ptr<CData> CData_KeyKM2::NewDeepCopy() const {
    return std::make_unique<CData_KeyKM2>(*this);
}

std::uint8_t CData_KeyKM2::ModuleNumber() const {
    return static_cast<std::uint8_t>(m_nId / kKeysPerModule + 1);
}

std::uint8_t CData_KeyKM2::ModulePosition() const {
    return static_cast<std::uint8_t>(m_nId % kKeysPerModule);
}

std::string CData_KeyKM2::KeyLabel(std::uint32_t index) {
    const std::uint32_t position = index % kKeysPerModule;
    if (position < kFirstLed)
        return "M" + std::to_string(position + 1);
    if (position < kFirstSecondLevel)
        return "LED" + std::to_string(position - kFirstLed + 1);
    return "M" + std::to_string(position - kFirstSecondLevel + 1) + "a";
}

int CData_KeyKM2::PutHead(std::uint8_t* block, std::uint8_t kind) const {
    block[0] = kBlockId;
    block[1] = kind;
    block[2] = ModuleNumber();
    block[3] = ModulePosition();
    return 4;
}

bool CData_KeyKM2::IsOwnHead(const std::uint8_t* block) const {
    return block[0] == kBlockId && block[1] == 1 && block[2] == ModuleNumber() &&
           block[3] == ModulePosition();
}

void CData_KeyKM2::TakeReceivedName(std::string name) {
    if (m_nKeyUse == KeyUse::Macro)
        m_strMacroText = name;
    m_strKeyName = std::move(name);
}
