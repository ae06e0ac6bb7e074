#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// The telephone's character set: which code page 1252 characters the telephone can show, the
// mapping between code page 1252 and the telephone's own codes, and the phonebook collation.
//
// A set or mode argument of 0 selects the reduced set; any other value the full set (1).
// The tables are compile-time constants, so they are ready before any caller and safe to share
// between threads.
class CData_CharSet {
public:
    CData_CharSet() = delete;

    // The characters of the set in collation order (the slash stands twice in both sets).
    static std::span<const std::uint8_t> GetCharSet(int set);

    // 1 when the code page 1252 byte belongs to the set, else 0.
    static int IsCharSetChar(unsigned char byte, int set);

    // Converts length bytes in place from code page 1252 to the telephone's codes.
    static void PcToPhone(std::uint8_t* bytes, std::size_t length, int mode);
    static void PcToPhone(char* bytes, std::size_t length, int mode);
    // Converts length bytes in place from the telephone's codes to code page 1252.
    static void PhoneToPc(std::uint8_t* bytes, std::size_t length, int mode);
    static void PhoneToPc(char* bytes, std::size_t length, int mode);

    // Collation of two texts (each ends at its end or at its first zero byte): -1, 0 or 1.
    // The first differing bytes decide by their weight: 1 + position in the set, 0 for the end
    // of the text, 255 outside the set. Two different bytes outside the set (equal weights)
    // are ordered by their byte values, so that the order stays strict for sorting.
    static int Compare(std::string_view a, std::string_view b, int set);

    // Copies a text of length bytes from a block into target; a zero byte ends the text early.
    // Above 101 bytes the text is refused: a trace line, target unchanged, result 0. Else 1.
    static int memcpycstr(std::string& target, const std::uint8_t* bytes, std::size_t length);
    static int memcpycstr(std::string& target, const char* bytes, std::size_t length);

    // The longest text memcpycstr accepts.
    static constexpr std::size_t kMaxCopyLength = 101;
};
