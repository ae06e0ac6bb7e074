/*
 * One table serves both directions of the lookup between type numbers and names, searched one
 * entry at a time; an unknown value gives an empty name or -1.
 */
#include "PhoneTypeCode.h"

#include <array>
#include <utility>

namespace {

// Includes TF20 and TF22, which have names even though no edition enables them.
constexpr std::array<std::pair<int, std::string_view>, 14> kNames{{
    {kPhoneTF10, "TF10"},
    {kPhoneTF14, "TF14"},
    {kPhoneTF16, "TF16"},
    {kPhoneTF20, "TF20"},
    {kPhoneTF22, "TF22"},
    {kPhoneTX10, "TX10"},
    {kPhoneTX14, "TX14"},
    {kPhoneTX16, "TX16"},
    {kPhoneTX12, "TX12"},
    {kPhoneTX08, "TX08"},
    {kPhoneTX20, "TX20"},
    {kPhoneTX22, "TX22"},
    {kPhoneTX08U, "TX08U"},
    {kPhoneTX22U, "TX22U"},
}};

} // namespace

std::string PhoneTypeName(int phoneType) {
    for (const auto& [code, name] : kNames)
        if (code == phoneType)
            return std::string(name);
    return {};
}

int PhoneTypeFromName(std::string_view name) {
    for (const auto& [code, typeName] : kNames)
        if (typeName == name)
            return code;
    return -1;
}
