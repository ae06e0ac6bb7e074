/*
 * Converts a/b line and voice-box texts to and from the nibble area. CodeOf gives each character's
 * nibbles, and NibbleCount and FitLength sum the same counts, so trimming and packing agree on
 * sizes. Pack writes the fitting part through PutNibble into an area prefilled with 0xFF. Unpack
 * reads the nibbles back through AppendNibble and turns escape pairs into letters with
 * ResolveEscapes.
 */
#include "data/LineAbVoicebox.h"

#include <algorithm>

namespace LineAbVoicebox {
namespace {

constexpr std::uint8_t kNoCode = 0xF;
constexpr std::uint8_t kEscape = 0xE;

// The nibbles of one character; count 1 for an uncoded character (its nibble stays 0xF).
struct Code {
    std::uint8_t nibbles[2];
    int count;
    bool coded;
};

// An uncoded character still counts one nibble, so it uses room in the area and in FitLength,
// although Pack writes only 0xF for it.
Code CodeOf(char c) {
    if (c >= '0' && c <= '9')
        return {{static_cast<std::uint8_t>(c - '0'), 0}, 1, true};
    switch (c) {
    case '*':
        return {{0xA, 0}, 1, true};
    case '#':
        return {{0xB, 0}, 1, true};
    case 'P':
    case 'p':
        return {{0xC, 0}, 1, true};
    case '/':
        return {{0xD, 0}, 1, true};
    case 'T':
    case 't':
        return {{kEscape, 2}, 2, true};
    case 'K':
    case 'k':
        return {{kEscape, 3}, 2, true};
    default:
        return {{kNoCode, 0}, 1, false};
    }
}

// Even positions fill the high half and odd positions the low half of byte position / 2, keeping
// the other half: position 3 writes the low half of byte 1.
void PutNibble(Area& area, std::size_t position, std::uint8_t nibble) {
    std::uint8_t& byte = area[position / 2];
    if (position % 2 == 0)
        byte = static_cast<std::uint8_t>((nibble << 4) | (byte & 0x0F));
    else
        byte = static_cast<std::uint8_t>((byte & 0xF0) | nibble);
}

// Replaces "E2" by "T" and "E3" by "K"; an "E" before anything else goes with that character.
std::string ResolveEscapes(const std::string& raw) {
    std::string text;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] != 'E') {
            text += raw[i];
            continue;
        }
        // The extra increment consumes the character after the escape as well; an "E" that ends
        // the text adds nothing.
        if (i + 1 < raw.size() && raw[i + 1] == '2')
            text += 'T';
        else if (i + 1 < raw.size() && raw[i + 1] == '3')
            text += 'K';
        ++i;
    }
    return text;
}

void AppendNibble(std::string& raw, std::uint8_t nibble) {
    // Indexed by nibble value 0 to 14; the nibble 0xF, used both as filler and for uncoded
    // characters, adds nothing.
    static constexpr char kChars[] = "0123456789*#P/E";
    if (nibble != kNoCode)
        raw += kChars[nibble];
}

} // namespace

std::size_t NibbleCount(std::string_view text) {
    std::size_t count = 0;
    for (char c : text)
        count += static_cast<std::size_t>(CodeOf(c).count);
    return count;
}

std::size_t FitLength(std::string_view text) {
    std::size_t nibbles = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        nibbles += static_cast<std::size_t>(CodeOf(text[i]).count);
        // Returns the index of the first character that no longer fits: with 27 nibbles used, a
        // following "T" makes 29, so it and the rest are cut.
        if (nibbles > kMaxNibbles)
            return i;
    }
    return text.size();
}

Packed Pack(std::string_view text) {
    text = text.substr(0, FitLength(text));
    Packed packed;
    packed.area.fill(0xFF);
    std::size_t position = 0;
    for (char c : text) {
        const Code code = CodeOf(c);
        if (!code.coded)
            ++packed.uncodedCount;
        for (int n = 0; n < code.count; ++n)
            PutNibble(packed.area, position++, code.nibbles[n]);
    }
    // Example "21/T5": the six nibbles fill the bytes 0x21 0xDE 0x25, occupied is (6 + 1) / 2 = 3,
    // the rule gives 5 / 2 + 2 = 4, so four bytes are sent, the last one 0xFF.
    const std::size_t byRule = text.size() / 2 + 2;
    const std::size_t occupied = (position + 1) / 2;
    packed.sentLength = static_cast<int>(std::min(kAreaSize, std::max(byRule, occupied)));
    return packed;
}

std::string Unpack(const Area& area) {
    std::string raw;
    if (area[0] == 0xFF)
        return raw;
    for (std::size_t i = 0; i < kAreaSize; ++i) {
        AppendNibble(raw, static_cast<std::uint8_t>(area[i] >> 4));
        AppendNibble(raw, static_cast<std::uint8_t>(area[i] & 0x0F));
        if (i + 1 < kAreaSize && area[i + 1] == 0xFF)
            break;
    }
    // For the area 0x21 0xDE 0x25 0xFF the raw text is "21/E25", which becomes "21/T5" again; an
    // odd nibble count leaves a low 0xF, as in 0x1F for "1", which adds nothing.
    return ResolveEscapes(raw);
}

void Split(std::string_view text, std::string& linePart, std::string& voiceboxPart) {
    // Without a slash, substr(0, npos) makes the whole text the line part.
    const std::size_t slash = text.find('/');
    linePart.assign(text.substr(0, slash));
    voiceboxPart.assign(slash == std::string_view::npos ? std::string_view{}
                                                        : text.substr(slash + 1));
}

} // namespace LineAbVoicebox
