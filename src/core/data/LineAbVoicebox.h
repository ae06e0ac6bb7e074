#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The packed wire form of an a/b line and voice-box text ("21/T5"): nibbles, high nibble
// first, in a 14-byte area that starts as all 0xFF. "0" to "9" are 0 to 9, "*" 0xA, "#" 0xB,
// "P" 0xC, "/" 0xD, "T" the two nibbles 0xE 0x2, "K" 0xE 0x3; lower-case "p", "t" and "k" pack
// like their capitals (the a/b line input accepts both). Any other character has no code: its
// nibble stays 0xF and reads back as nothing.
namespace LineAbVoicebox {

constexpr std::size_t kAreaSize = 14;
constexpr std::size_t kMaxNibbles = 2 * kAreaSize;
using Area = std::array<std::uint8_t, kAreaSize>;

struct Packed {
    Area area;
    // Bytes of the area the block carries: characters / 2 + 2, but at least the bytes the
    // nibbles occupy (texts with several "T" or "K" need more) and at most the whole area.
    int sentLength = 0;
    // Characters that have no code and are therefore not carried.
    int uncodedCount = 0;
};

// Nibbles the text needs.
std::size_t NibbleCount(std::string_view text);
// Length of the longest beginning of the text that fits the area.
std::size_t FitLength(std::string_view text);
// Packs the part of the text that fits the area.
Packed Pack(std::string_view text);
// The text of an area: walks it byte by byte, high nibble then low nibble, and stops after the
// byte whose next byte is 0xFF or after the whole area; empty when the first byte is 0xFF.
std::string Unpack(const Area& area);
// Splits at the first "/" into the line part and the voice-box part (empty without "/").
void Split(std::string_view text, std::string& linePart, std::string& voiceboxPart);

} // namespace LineAbVoicebox
