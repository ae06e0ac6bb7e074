#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

// Byte searches eight bytes at a time for the file store's hot loops (no library call per line).
namespace WordScan {

inline constexpr std::uint64_t kOnes = 0x0101010101010101ull;

inline std::uint64_t Load64(const char* p) {
    std::uint64_t value;
    std::memcpy(&value, p, sizeof value);
    return value;
}

// Marks with its high bit each byte of x that is zero: non-zero exactly when x has a zero byte;
// on a little-endian machine the lowest mark is the first zero byte.
inline std::uint64_t ZeroBytes(std::uint64_t x) {
    return (x - kOnes) & ~x & (kOnes * 0x80);
}

// Marks the bytes of word equal to c.
inline std::uint64_t BytesEqual(std::uint64_t word, char c) {
    return ZeroBytes(word ^ (kOnes * static_cast<unsigned char>(c)));
}

// Position of the first byte equal to c, or npos.
inline std::size_t Find(std::string_view text, char c) {
    std::size_t i = 0;
    if constexpr (std::endian::native == std::endian::little) {
        for (; i + 8 <= text.size(); i += 8) {
            if (const std::uint64_t marks = BytesEqual(Load64(text.data() + i), c))
                return i + static_cast<std::size_t>(std::countr_zero(marks)) / 8;
        }
    }
    for (; i < text.size(); ++i) {
        if (text[i] == c)
            return i;
    }
    return std::string_view::npos;
}

// Byte-wise equality of two ranges of n bytes.
inline bool Equal(const char* a, const char* b, std::size_t n) {
    if (n < 8) {
        for (std::size_t i = 0; i < n; ++i) {
            if (a[i] != b[i])
                return false;
        }
        return true;
    }
    for (std::size_t i = 0; i + 8 < n; i += 8) {
        if (Load64(a + i) != Load64(b + i))
            return false;
    }
    return Load64(a + n - 8) == Load64(b + n - 8);
}

inline bool Equal(std::string_view a, std::string_view b) {
    return a.size() == b.size() && Equal(a.data(), b.data(), a.size());
}

inline bool IsLineEnd(char c) {
    return c == '\r' || c == '\n';
}

// Position of the first CR or LF at or after from. The text must hold one there or later, and
// eight readable bytes behind it, so that no word read leaves the buffer. Each word is tested
// once for bytes below 0x0E (CR and LF are); the rare other control bytes are then passed over.
inline std::size_t FindLineEnd(const char* text, std::size_t from) {
    if constexpr (std::endian::native == std::endian::little) {
        for (;; from += 8) {
            const std::uint64_t word = Load64(text + from);
            for (std::uint64_t marks = (word - kOnes * 0x0E) & ~word & (kOnes * 0x80); marks != 0;
                 marks &= marks - 1) {
                const std::size_t at = from + static_cast<std::size_t>(std::countr_zero(marks)) / 8;
                if (IsLineEnd(text[at]))
                    return at;
            }
        }
    }
    while (!IsLineEnd(text[from]))
        ++from;
    return from;
}

inline bool Contains(std::string_view text, char c) {
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        if (BytesEqual(Load64(text.data() + i), c) != 0)
            return true;
    }
    if (text.size() >= 8)
        return BytesEqual(Load64(text.data() + text.size() - 8), c) != 0;
    for (; i < text.size(); ++i) {
        if (text[i] == c)
            return true;
    }
    return false;
}

} // namespace WordScan
