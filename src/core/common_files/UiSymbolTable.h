#pragma once

#include <cstdint>
#include <span>

// One user-interface element that the language text file can name: the group says what kind of
// element it is, the id which one; the symbol name is how the text file refers to it.
struct UiSymbol {
    std::uint32_t group;
    std::uint32_t id;
    const char* name;
};

// The element groups. Controls use their dialog's template id as the group.
namespace UiGroup {
inline constexpr std::uint32_t kDialog = 65532;   // IDD_ names: dialog and page templates
inline constexpr std::uint32_t kString = 65533;   // IDS_, ID_, AFX_IDS_ names and IDR_MAINFRAME
inline constexpr std::uint32_t kPopup = 65534;    // POPUP_ names: menu id * 10 + 6001 + position
inline constexpr std::uint32_t kMenuItem = 65535; // MID_ names: command id * 10
} // namespace UiGroup

// The key under which an element's symbol is found: group * 65536 + id, modulo 2^32.
constexpr std::uint32_t UiElementKey(std::uint32_t group, std::uint32_t id) {
    return group * 65536u + id;
}

// Every element of the program that carries a replaceable text.
std::span<const UiSymbol> UiSymbolTable();
