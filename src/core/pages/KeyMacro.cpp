/*
 * Packs key codes into a macro's nibble string and reads them back. Encode asks CanAdd before each
 * code and places one or two nibbles with PutNibble into bytes preset to 0xFF. Decode walks the
 * nibbles with NibbleAt until it meets a free one.
 */
#include "pages/KeyMacro.h"

#include <cstdint>

namespace {

constexpr int kFree = 0xF;

// Even positions are high nibbles: position 3 is the low nibble of byte 1.
int NibbleAt(const KeyRecord::MacroData& data, int position) {
    const std::uint8_t byte = data[static_cast<std::size_t>(position / 2)];
    return position % 2 == 0 ? byte >> 4 : byte & 0x0F;
}

void PutNibble(KeyRecord::MacroData& data, int position, int nibble) {
    std::uint8_t& byte = data[static_cast<std::size_t>(position / 2)];
    if (position % 2 == 0)
        byte = static_cast<std::uint8_t>((byte & 0x0F) | (nibble << 4));
    else
        byte = static_cast<std::uint8_t>((byte & 0xF0) | (nibble & 0x0F));
}

} // namespace

bool KeyMacro::IsEncodable(int code) {
    return (code >= 0 && code <= 9) || (code >= 0xA0 && code <= 0xEF);
}

// With 25 nibbles used, code 0xA3 gives OneNibbleLeft; with 26 used, any code gives Full.
KeyMacro::AddResult KeyMacro::CanAdd(int usedNibbles, int code) {
    const int left = kMaxNibbles - usedNibbles;
    const int needed = NibblesOf(code);
    if (needed <= left)
        return AddResult::Added;
    return left == 1 && needed == 2 ? AddResult::OneNibbleLeft : AddResult::Full;
}

// A code that does not fit is skipped and does not end the loop. With 25 nibbles used, 0xA3 is
// left out but a following 7 still takes the last nibble. Codes {5, 0xA3} give bytes 5A 3F FF and
// so on, with usedNibbles 3.
KeyRecord::MacroData KeyMacro::Encode(const std::vector<int>& codes, int& usedNibbles) {
    KeyRecord::MacroData data;
    data.fill(0xFF);
    usedNibbles = 0;
    for (int code : codes) {
        if (CanAdd(usedNibbles, code) != AddResult::Added)
            continue;
        if (NibblesOf(code) == 1) {
            PutNibble(data, usedNibbles++, code);
            continue;
        }
        PutNibble(data, usedNibbles++, (code >> 4) & 0x0F);
        PutNibble(data, usedNibbles++, code & 0x0F);
    }
    return data;
}

std::vector<int> KeyMacro::Decode(const KeyRecord::MacroData& data) {
    std::vector<int> codes;
    int position = 0;
    while (position < kMaxNibbles) {
        const int nibble = NibbleAt(data, position);
        if (nibble == kFree)
            break;
        // A nibble below 10 is a digit key; a higher nibble starts a two-nibble code.
        if (nibble < 10) {
            codes.push_back(nibble);
            ++position;
            continue;
        }
        // A two-nibble code that would need a 14th byte is no code.
        if (position + 1 >= kMaxNibbles)
            break;
        const int low = NibbleAt(data, position + 1);
        codes.push_back((nibble << 4) | low);
        position += 2;
    }
    return codes;
}
