/*
 * Moves one position index through a 256-byte block for every write and read, checking the room
 * left first. A full block drops further writes and an exhausted one reads zeros. Texts are passed
 * to BlockText, which returns the new position. Request blocks come from static helpers that start
 * a fresh cursor at byte 0.
 */
#include "data/BlockCursor.h"

#include "data/BlockText.h"
#include "data/CData.h"

#include <algorithm>

namespace {
BlockText::Coding CodingOf(BlockCursor::Text kind) {
    return kind == BlockCursor::Text::Converted ? BlockText::Coding::PhoneCharSet
                                                : BlockText::Coding::Raw;
}
} // namespace

// Clamping keeps the position within 0 to kBlockSize, so Room never goes negative; for example,
// 300 becomes 256 and the cursor starts full.
BlockCursor::BlockCursor(std::uint8_t* block, int position)
    : m_block(block), m_nPosition(std::clamp(position, 0, CData::kBlockSize)) {}

int BlockCursor::Request(std::uint8_t* block, int blockId) {
    BlockCursor cursor(block, 0);
    cursor.PutByte(blockId);
    cursor.PutByte(0);
    return cursor.Position();
}

int BlockCursor::Request(std::uint8_t* block, int blockId, int index) {
    // Reuses the two-byte request and then writes the index at byte 2, so the result is 3.
    BlockCursor cursor(block, Request(block, blockId));
    cursor.PutByte(index);
    return cursor.Position();
}

void BlockCursor::PutDataHead(int blockId) {
    PutByte(blockId);
    PutByte(1);
}

bool BlockCursor::ExpectDataHead(int blockId) {
    // Both head bytes are read before the result is formed, so the position moves past the head
    // even when the id does not match.
    const bool id = Expect(blockId);
    return Expect(1) && id;
}

std::size_t BlockCursor::Room() const {
    return static_cast<std::size_t>(CData::kBlockSize - m_nPosition);
}

void BlockCursor::PutByte(int value) {
    if (Room() == 0)
        return;
    m_block[m_nPosition++] = static_cast<std::uint8_t>(value);
}

void BlockCursor::PutNumber(std::uint32_t value, int byteCount) {
    // Example: value 0x1234 with byteCount 2 puts 0x12 then 0x34; a byteCount of 0 puts nothing.
    for (int shift = 8 * (byteCount - 1); shift >= 0; shift -= 8)
        PutByte(static_cast<int>((value >> shift) & 0xFF));
}

void BlockCursor::PutText(std::string_view text, Text kind) {
    m_nPosition = BlockText::Put(m_block, m_nPosition, text, CodingOf(kind));
}

void BlockCursor::PutBytes(const std::uint8_t* bytes, std::size_t count) {
    const std::size_t length = std::min(count, Room());
    std::copy_n(bytes, length, m_block + m_nPosition);
    m_nPosition += static_cast<int>(length);
}

int BlockCursor::GetByte() {
    if (Room() == 0)
        return 0;
    return m_block[m_nPosition++];
}

int BlockCursor::Peek() const {
    return Room() == 0 ? 0 : m_block[m_nPosition];
}

bool BlockCursor::Expect(int value) {
    return GetByte() == value;
}

std::uint32_t BlockCursor::GetNumber(int byteCount) {
    std::uint32_t value = 0;
    for (int i = 0; i < byteCount; ++i)
        value = (value << 8) | static_cast<std::uint32_t>(GetByte());
    return value;
}

void BlockCursor::GetText(std::string& out, std::size_t limit, Text kind) {
    m_nPosition = BlockText::Get(m_block, m_nPosition, limit, out, CodingOf(kind));
}

std::vector<std::uint8_t> BlockCursor::GetBytes(std::size_t count) {
    const std::size_t length = std::min(count, Room());
    std::vector<std::uint8_t> bytes(m_block + m_nPosition, m_block + m_nPosition + length);
    m_nPosition += static_cast<int>(length);
    return bytes;
}
