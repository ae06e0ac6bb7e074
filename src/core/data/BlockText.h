#pragma once

#include "data/CData.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Length-prefixed texts in wire blocks: one length byte, then the characters, no terminator.
namespace BlockText {

// How the characters travel.
enum class Coding { Raw, PhoneCharSet };

// Writes the text at offset and returns the offset behind it. A text that would run past the end
// of the block buffer (CData::kBlockSize) or past 255 characters is cut to what fits.
int Put(std::uint8_t* block, int offset, std::string_view text, Coding coding);

// Reads the text at offset into out, keeping at most maxLength characters, and returns the offset
// behind the kept characters (so an over-long text makes the consumed length fall short of the
// block). The received block is left as it was.
int Get(const std::uint8_t* block, int offset, std::size_t maxLength, std::string& out,
        Coding coding);

} // namespace BlockText
