/*
 * Holds the telephone's two character sets as compile-time tables and builds the conversions and
 * collation on them. Each set has an ordered list of characters, which WeightTable turns into
 * per-byte sort weights. Each set also has a list of code page 1252/telephone pairs, which
 * ToPhoneTable and ToPcTable turn into 256-entry translation tables that map every other byte to
 * itself. The public functions only choose the full or reduced table by their set or mode argument
 * and index into it, so they need no setup and change no state.
 */
#include "data/CData_CharSet.h"

#include "common_files/Trace.h"

#include <array>
#include <cstring>
#include <utility>

namespace {

using Byte = std::uint8_t;
using ByteTable = std::array<Byte, 256>;

// Full set: printable ASCII and the 32 further code page 1252 characters, in collation order.
constexpr std::array<Byte, 128> kFullSet = {
    0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28, 0x29, 0x2A, 0x2B, 0x2C, 0x2D, 0x2E, 0x2F, 0x2F,
    0x30, 0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3A, 0x3B, 0x3C, 0x3D, 0x3E, 0x3F,
    0x40, 0x5B, 0x5C, 0x5D, 0x5E, 0x5F, 0x60, 0x7B, 0x7C, 0x7D, 0x7E, 0xA5, 0xF7, 0xB0, 0xAC, 0x20,
    0x41, 0x61, 0xC4, 0xE4, 0xC5, 0xE5, 0xC6, 0xE6, 0xE0, 0xE1, 0x42, 0x62, 0x43, 0x63, 0xC7, 0xE7,
    0xA2, 0x44, 0x64, 0x45, 0x65, 0xE9, 0xEA, 0x80, 0x46, 0x66, 0x47, 0x67, 0x48, 0x68, 0x49, 0x69,
    0xED, 0xEE, 0x4A, 0x6A, 0x4B, 0x6B, 0x4C, 0x6C, 0x4D, 0x6D, 0x4E, 0x6E, 0xF1, 0x4F, 0x6F, 0xD6,
    0xF6, 0xD8, 0xF8, 0xF3, 0x50, 0x70, 0x51, 0x71, 0x52, 0x72, 0x53, 0x73, 0xDF, 0x54, 0x74, 0x55,
    0x75, 0xDC, 0xFC, 0xFA, 0xF9, 0xB5, 0x56, 0x76, 0x57, 0x77, 0x58, 0x78, 0x59, 0x79, 0x5A, 0x7A,
};

// Reduced set of the older telephones, in collation order.
constexpr std::array<Byte, 84> kReducedSet = {
    0x20, 0x21, 0x22, 0x25, 0x26, 0xB4, 0x28, 0x29, 0x2C, 0x2D, 0x2E, 0x2F, 0x2F, 0x30,
    0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3A, 0x3F, 0x41, 0x61, 0x42,
    0x62, 0x43, 0x63, 0x44, 0x64, 0x45, 0x65, 0x46, 0x66, 0x47, 0x67, 0x48, 0x68, 0x49,
    0x69, 0x4A, 0x6A, 0x4B, 0x6B, 0x4C, 0x6C, 0x4D, 0x6D, 0x4E, 0x6E, 0x4F, 0x6F, 0x50,
    0x70, 0x51, 0x71, 0x52, 0x72, 0x53, 0x73, 0x54, 0x74, 0x55, 0x75, 0x56, 0x76, 0x57,
    0x77, 0x58, 0x78, 0x59, 0x79, 0x5A, 0x7A, 0xC4, 0xE4, 0xD6, 0xF6, 0xDC, 0xFC, 0xDF,
};

// Code page 1252 value and telephone value of every character whose codes differ.
using Pair = std::pair<Byte, Byte>;
// Each pair works in both directions: ToPhoneTable maps the first byte to the second, and
// ToPcTable maps the second back to the first. A byte in neither column passes through unchanged.
constexpr std::array<Pair, 32> kFullPairs = {{
    {0xC4, 0x8E}, {0xE4, 0x84}, {0xC5, 0x8F}, {0xE5, 0x86}, {0xC6, 0x92}, {0xE6, 0x91},
    {0xE0, 0x85}, {0xE1, 0xA0}, {0xC7, 0x80}, {0xE7, 0x87}, {0xA2, 0x9B}, {0xE9, 0x82},
    {0xEA, 0x88}, {0x80, 0xEE}, {0xED, 0xA1}, {0xEE, 0x8C}, {0xF1, 0xA4}, {0xD6, 0x99},
    {0xF6, 0x94}, {0xD8, 0xE8}, {0xF8, 0xED}, {0xF3, 0xA2}, {0xDF, 0xE1}, {0xDC, 0x9A},
    {0xFC, 0x81}, {0xFA, 0xA3}, {0xF9, 0x97}, {0xB5, 0xE6}, {0xA5, 0x9D}, {0xF7, 0xF6},
    {0xB0, 0xF8}, {0xAC, 0xAA},
}};
constexpr std::array<Pair, 7> kReducedPairs = {{
    {0xC4, 0x8E},
    {0xE4, 0x84},
    {0xD6, 0x99},
    {0xF6, 0x94},
    {0xDF, 0xE1},
    {0xDC, 0x9A},
    {0xFC, 0x81},
}};

// This weight marks a byte outside the set, and IsCharSetChar tests for it. Real weights run from
// 1 to the set's size, so a set must stay below 255 characters to keep the two apart.
constexpr Byte kOutsideWeight = 255;

constexpr ByteTable IdentityTable() {
    ByteTable table{};
    for (std::size_t i = 0; i < table.size(); ++i)
        table[i] = static_cast<Byte>(i);
    return table;
}

// Starts from the identity so that bytes the telephone shares with code page 1252 need no pair.
template <std::size_t N> constexpr ByteTable ToPhoneTable(const std::array<Pair, N>& pairs) {
    ByteTable table = IdentityTable();
    for (const auto& [pc, phone] : pairs)
        table[pc] = phone;
    return table;
}

template <std::size_t N> constexpr ByteTable ToPcTable(const std::array<Pair, N>& pairs) {
    ByteTable table = IdentityTable();
    for (const auto& [pc, phone] : pairs)
        table[phone] = pc;
    return table;
}

// Weight 1 + position; a character listed twice keeps its later position.
template <std::size_t N> constexpr ByteTable WeightTable(const std::array<Byte, N>& set) {
    ByteTable table{};
    table.fill(kOutsideWeight);
    // The slash is listed twice, so it takes the weight of its second entry: in the full set it
    // sits at positions 14 and 15 and gets weight 16.
    for (std::size_t i = 0; i < N; ++i)
        table[set[i]] = static_cast<Byte>(i + 1);
    return table;
}

constexpr ByteTable kFullToPhone = ToPhoneTable(kFullPairs);
constexpr ByteTable kFullToPc = ToPcTable(kFullPairs);
constexpr ByteTable kReducedToPhone = ToPhoneTable(kReducedPairs);
constexpr ByteTable kReducedToPc = ToPcTable(kReducedPairs);
constexpr ByteTable kFullWeights = WeightTable(kFullSet);
constexpr ByteTable kReducedWeights = WeightTable(kReducedSet);

const ByteTable& Weights(int set) {
    return set != 0 ? kFullWeights : kReducedWeights;
}

// Replaces each byte through the table, in place; a length of 0 leaves the buffer untouched.
void Translate(Byte* bytes, std::size_t length, const ByteTable& table) {
    for (std::size_t i = 0; i < length; ++i)
        bytes[i] = table[bytes[i]];
}

// Without a zero byte, find returns npos, and substr then keeps the whole text.
std::string_view UpToZero(std::string_view text) {
    return text.substr(0, text.find('\0'));
}

} // namespace

std::span<const std::uint8_t> CData_CharSet::GetCharSet(int set) {
    if (set != 0)
        return kFullSet;
    return kReducedSet;
}

int CData_CharSet::IsCharSetChar(unsigned char byte, int set) {
    return Weights(set)[byte] != kOutsideWeight ? 1 : 0;
}

void CData_CharSet::PcToPhone(std::uint8_t* bytes, std::size_t length, int mode) {
    Translate(bytes, length, mode != 0 ? kFullToPhone : kReducedToPhone);
}

void CData_CharSet::PcToPhone(char* bytes, std::size_t length, int mode) {
    PcToPhone(reinterpret_cast<std::uint8_t*>(bytes), length, mode);
}

void CData_CharSet::PhoneToPc(std::uint8_t* bytes, std::size_t length, int mode) {
    Translate(bytes, length, mode != 0 ? kFullToPc : kReducedToPc);
}

void CData_CharSet::PhoneToPc(char* bytes, std::size_t length, int mode) {
    PhoneToPc(reinterpret_cast<std::uint8_t*>(bytes), length, mode);
}

int CData_CharSet::Compare(std::string_view a, std::string_view b, int set) {
    a = UpToZero(a);
    b = UpToZero(b);
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    if (i == a.size() && i == b.size())
        return 0;
    const ByteTable& weights = Weights(set);
    // A text that has ended reads as -1 here and gets weight 0 below, so a prefix sorts before any
    // longer text: "ab" against "abc" compares weight 0 with the weight of 'c' and gives -1.
    const int byteA = i < a.size() ? static_cast<Byte>(a[i]) : -1;
    const int byteB = i < b.size() ? static_cast<Byte>(b[i]) : -1;
    const int weightA = byteA < 0 ? 0 : weights[byteA];
    const int weightB = byteB < 0 ? 0 : weights[byteB];
    if (weightA != weightB)
        return weightA > weightB ? 1 : -1;
    // Reached only with equal weights, which for two different bytes means both lie outside the
    // set (weight 255). For example, bytes 0x01 and 0x02 give -1.
    return byteA > byteB ? 1 : -1;
}

int CData_CharSet::memcpycstr(std::string& target, const std::uint8_t* bytes, std::size_t length) {
    return memcpycstr(target, reinterpret_cast<const char*>(bytes), length);
}

int CData_CharSet::memcpycstr(std::string& target, const char* bytes, std::size_t length) {
    // Longer input is refused before any copying and leaves target as it was: a length of 102
    // returns 0 even if a zero byte would have ended the text at position 5.
    if (length > kMaxCopyLength) {
        Trace::Line("CData_CharSet", "memcpycstr() to large data!");
        return 0;
    }
    target.assign(UpToZero(std::string_view(bytes, length)));
    return 1;
}
