#pragma once

#include "data/CData_CharSet.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

// Length-prefixed texts inside wire blocks: one length byte, then the characters, no terminator.
// Texts shown by the telephone travel in its own character set (full set); numbers unconverted.
namespace BlockText {

enum class Codes { Unconverted, PhoneCharSet };

// Writes the text, cut to maxLength, at block[position]; returns the position behind it.
inline int Put(std::uint8_t* block, int position, std::string_view text, std::size_t maxLength,
               Codes codes) {
    const std::size_t length = std::min({text.size(), maxLength, std::size_t{255}});
    block[position++] = static_cast<std::uint8_t>(length);
    std::memcpy(block + position, text.data(), length);
    if (codes == Codes::PhoneCharSet)
        CData_CharSet::PcToPhone(block + position, length, 1);
    return position + static_cast<int>(length);
}

// Reads a text whose length byte is at block[position], clamped to maxLength, into field (the
// received block stays as it is); returns the position behind the kept characters.
inline int Get(const std::uint8_t* block, int position, std::string& field, std::size_t maxLength,
               Codes codes) {
    const std::size_t length = std::min<std::size_t>(block[position++], maxLength);
    std::uint8_t text[256];
    std::memcpy(text, block + position, length);
    if (codes == Codes::PhoneCharSet)
        CData_CharSet::PhoneToPc(text, length, 1);
    CData_CharSet::memcpycstr(field, text, length);
    return position + static_cast<int>(length);
}

} // namespace BlockText
