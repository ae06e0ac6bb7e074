/*
 * Writes and reads the length-prefixed texts of wire blocks, converting to or from the telephone's
 * character set where asked. Each function returns the offset just behind the text and touches
 * nothing at or past kBlockSize.
 */
#include "data/BlockText.h"

#include "data/CData_CharSet.h"

#include <algorithm>
#include <cstring>

namespace BlockText {

namespace {
constexpr int kFullCharSet = 1;
constexpr std::size_t kMaxLengthByte = 255;
} // namespace

int Put(std::uint8_t* block, int offset, std::string_view text, Coding coding) {
    if (offset >= CData::kBlockSize)
        return offset;
    // One byte is kept for the length: at offset 250 the room is 5, so "HELLO WORLD" goes out as 5
    // then "HELLO", and 256 is returned.
    const auto room = static_cast<std::size_t>(CData::kBlockSize - offset - 1);
    const std::size_t length = std::min({text.size(), room, kMaxLengthByte});
    block[offset] = static_cast<std::uint8_t>(length);
    std::memcpy(block + offset + 1, text.data(), length);
    if (coding == Coding::PhoneCharSet)
        CData_CharSet::PcToPhone(block + offset + 1, length, kFullCharSet);
    return offset + 1 + static_cast<int>(length);
}

int Get(const std::uint8_t* block, int offset, std::size_t maxLength, std::string& out,
        Coding coding) {
    if (offset >= CData::kBlockSize)
        return offset;
    const auto room = static_cast<std::size_t>(CData::kBlockSize - offset - 1);
    // The conversion works on a copy, so the received block stays as it is; a length byte of 30
    // with maxLength 20 takes 20 characters and returns offset + 21.
    const std::size_t length = std::min({std::size_t{block[offset]}, maxLength, room});
    std::string text(reinterpret_cast<const char*>(block + offset + 1), length);
    if (coding == Coding::PhoneCharSet)
        CData_CharSet::PhoneToPc(text.data(), text.size(), kFullCharSet);
    CData_CharSet::memcpycstr(out, text.data(), text.size());
    return offset + 1 + static_cast<int>(length);
}

} // namespace BlockText
