/*
 * Gives each key index its printed label, and builds and checks the head of a key's block (block
 * id, kind, key index). Ten-key models and the TX12 have their own label tables. Other phone
 * types, and indexes outside those tables, use the general table.
 */
#include "data/CData_Key.h"

#include "data/BlockCursor.h"
#include "phonetype/PhoneTypeCode.h"
#include "phonetype/PhoneTypeProperties.h"

namespace {

// A range of indexes labelled "<prefix><n><suffix>", n counted from 1.
struct LabelRange {
    // Both bounds are inclusive, and no two ranges in one table overlap, so the first match is the
    // only one.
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
            // Example: index 40 in the general table lies in 38 to 61, so n is 40 - 38 + 1 = 3 and
            // the label is "T3a".
            label = range.prefix + std::to_string(index - range.first + 1) + range.suffix;
            return true;
        }
    }
    // An index in no range leaves the label untouched. KeyLabel then returns it empty, as for
    // general indexes above 61.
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

std::string CData_Key::KeyLabel(std::uint32_t index, int phoneType) {
    // Example: on a TX08, index 7 falls in 5 to 9 and gives "3a". Index 12 is past the ten-key
    // table, and the general table gives "6a".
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
    BlockCursor cursor(block, 0);
    cursor.PutByte(kBlockId);
    cursor.PutByte(kind);
    cursor.PutByte(static_cast<int>(m_nId));
    return cursor.Position();
}

bool CData_Key::IsOwnHead(const std::uint8_t* block) const {
    // The head result is kept first so the index is checked after it. Both must match for true.
    BlockCursor cursor(block, 0);
    const bool head = cursor.ExpectDataHead(kBlockId);
    return cursor.Expect(static_cast<int>(m_nId)) && head;
}

void CData_Key::TakeReceivedName(std::string name) {
    // Only a macro key takes the received name as its macro text. Every other use renames the key.
    if (m_nKeyUse == KeyUse::Macro)
        m_strMacroText = std::move(name);
    else
        m_strKeyName = std::move(name);
}

std::string CData_Key::Label() const {
    return KeyLabel(m_nId, Props().m_nPhoneType);
}
