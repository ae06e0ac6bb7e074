#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// A 16-byte message digest (MD5 for the language text file). The core only feeds bytes and
// takes the result; the platform layer supplies the algorithm.
class TextDigest {
public:
    virtual ~TextDigest() = default;
    virtual void Update(std::string_view bytes) = 0;
    // Finishes the digest and returns its 16 bytes.
    virtual std::array<std::uint8_t, 16> Final() = 0;
};
