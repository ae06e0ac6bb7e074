#include "data/CData_Key.h"

#include "app/CTF10CfApp.h"
#include "phonetype/PhoneTypeCode.h"

namespace {

// A range of indexes labelled "<prefix><n><suffix>", n counted from 1.
struct LabelRange {
    std::uint32_t first;
    std::uint32_t last;
    const char* prefix;
    const char* suffix;
};

constexpr LabelRange kGeneralLabels[] = {
    {0, 6, "", ""}, {7, 13, "", "a"}, {14, 37, "T", ""}, {38, 61, "T", "a"}};
constexpr LabelRange kTenKeyLabels[] = {{0, 4, "", ""}, {5, 9, "", "a"}};
constexpr LabelRange kTX12Labels[] = {{0, 19, "", ""}, {20, 39, "", "a"}};

template <std::size_t N>
bool FindLabel(const LabelRange (&ranges)[N], std::uint32_t index, std::string& label) {
    for (const LabelRange& range : ranges) {
        if (index >= range.first && index <= range.last) {
            label = range.prefix + std::to_string(index - range.first + 1) + range.suffix;
            return true;
        }
    }
    return false;
}

bool HasTenKeys(int phoneType) {
    switch (phoneType) {
    case kPhoneTX08:
    case kPhoneTX08U:
    case kPhoneTX20:
    case kPhoneTX22:
    case kPhoneTX22U:
        return true;
    default:
        return false;
    }
}

} // namespace

CData_Key::CData_Key() {
    MakeName("Key");
}

void CData_Key::SetIndex(std::uint32_t index) {
    m_nId = index;
    MakeName("Key");
}

std::unique_ptr<CData> CData_Key::NewDeepCopy() const {
    return std::make_unique<CData_Key>(*this);
}

std::string CData_Key::KeyLabel(std::uint32_t index, int phoneType) {
    std::string label;
    // Indexes a model does not use fall back to the general labels.
    if (HasTenKeys(phoneType) && FindLabel(kTenKeyLabels, index, label))
        return label;
    if (phoneType == kPhoneTX12 && FindLabel(kTX12Labels, index, label))
        return label;
    FindLabel(kGeneralLabels, index, label);
    return label;
}

int CData_Key::PutHead(std::uint8_t* block, std::uint8_t kind) const {
    block[0] = kBlockId;
    block[1] = kind;
    block[2] = static_cast<std::uint8_t>(m_nId);
    return 3;
}

bool CData_Key::IsOwnHead(const std::uint8_t* block) const {
    return block[0] == kBlockId && block[1] == 1 && block[2] == m_nId;
}

void CData_Key::TakeReceivedName(std::string name) {
    if (m_nKeyUse == KeyUse::Macro)
        m_strMacroText = std::move(name);
    else
        m_strKeyName = std::move(name);
}

std::string CData_Key::Label() const {
    return KeyLabel(m_nId, TheApp().PhoneType());
}
