#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Walks through the fields of one wire block in order, for the records that build and decode
// blocks. It never touches a byte at or beyond CData::kBlockSize: a text that would not fit is
// cut to the room left, and reading past the end yields 0 without moving on, so a consumed or
// written length never exceeds the block.
class BlockCursor {
public:
    // Whether a text travels in the telephone's character set (names and displayed texts) or
    // as it stands (digits and dialling codes).
    enum class Text { Plain, Converted };

    // Starts at position (0 is the block id).
    BlockCursor(std::uint8_t* block, int position);
    // For reading a received block only: the Put functions must not be called on it.
    BlockCursor(const std::uint8_t* block, int position)
        : BlockCursor(const_cast<std::uint8_t*>(block), position) {}

    int Position() const { return m_nPosition; }

    // A request block: the block id and 0; 2 bytes.
    static int Request(std::uint8_t* block, int blockId);
    // A request block of one record of several: the block id, 0 and the index; 3 bytes.
    static int Request(std::uint8_t* block, int blockId, int index);

    // The head of a data block: the block id and 1.
    void PutDataHead(int blockId);
    // Reads a data block's head and tells whether it is blockId, 1.
    bool ExpectDataHead(int blockId);

    void PutByte(int value);
    // Most significant byte first.
    void PutNumber(std::uint32_t value, int byteCount);
    // A length byte and the characters; cut to the room left in the block and to 255.
    void PutText(std::string_view text, Text kind);
    // Bytes as they stand, without a length byte; cut to the room left.
    void PutBytes(const std::uint8_t* bytes, std::size_t count);

    int GetByte();
    // The next byte without moving on (0 at the end).
    int Peek() const;
    // Reads the next byte and tells whether it is the expected one.
    bool Expect(int value);
    std::uint32_t GetNumber(int byteCount);
    // A length byte L, then min(L, limit) characters (a zero byte ends the text early); the
    // position moves on by the characters taken.
    void GetText(std::string& out, std::size_t limit, Text kind);
    // The next count bytes (fewer at the block's end).
    std::vector<std::uint8_t> GetBytes(std::size_t count);

private:
    std::size_t Room() const;

    std::uint8_t* m_block;
    int m_nPosition;
};
