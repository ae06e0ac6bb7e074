/*
 * Converts UTF-8 values to code page 1252. Decode reads one character at a time, and the character
 * overload of ToCp1252 maps it to a single byte or 0. The text overload builds the result, putting
 * "?" where nothing converts. FromUtf8Editor joins this with IsNonAsciiUtf8 to decide whether a
 * value is UTF-8 that should be converted.
 */
#include "data/Utf8Text.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace Utf8Text {
namespace {

// The characters of code page 1252 at 0x80 to 0x9F (0 where the code page has none).
constexpr std::array<char32_t, 32> kHighControls{
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Decodes the character at text[i] and moves i behind it; false for a malformed sequence.
bool Decode(std::string_view text, std::size_t& i, char32_t& code) {
    const auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(text[k]); };
    const std::uint8_t lead = byte(i);
    int length = 0;
    char32_t least = 0;
    if (lead < 0x80) {
        code = lead;
        ++i;
        return true;
    }
    // Leads 0x80 to 0xC1 and 0xF5 upward are refused. Example "é" as C3 A9: code starts at 0x03,
    // then (0x03 << 6) | 0x29 gives 0xE9.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1Fu;
        least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0Fu;
        least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07u;
        least = 0x10000;
    } else {
        return false;
    }
    if (i + static_cast<std::size_t>(length) > text.size())
        return false;
    for (int k = 1; k < length; ++k) {
        const std::uint8_t next = byte(i + static_cast<std::size_t>(k));
        if ((next & 0xC0u) != 0x80u)
            return false;
        code = (code << 6) | (next & 0x3Fu);
    }
    i += static_cast<std::size_t>(length);
    // The least value refuses overlong forms, such as E0 80 80, which decodes to 0; UTF-16
    // surrogates are refused too.
    return code >= least && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

char ToCp1252(char32_t code) {
    // Code points below 0x80 and from 0xA0 to 0xFF keep their value; others are searched in the
    // table, and 0 means no byte exists.
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF))
        return static_cast<char>(code);
    for (std::size_t k = 0; k < kHighControls.size(); ++k)
        if (kHighControls[k] != 0 && kHighControls[k] == code)
            return static_cast<char>(0x80 + k);
    return 0;
}

} // namespace

bool IsNonAsciiUtf8(std::string_view text) {
    // Nearly every value of a document is plain ASCII: tell that without decoding.
    const auto ascii = [](char c) { return static_cast<unsigned char>(c) < 0x80; };
    if (std::all_of(text.begin(), text.end(), ascii))
        return false;
    bool nonAscii = false;
    for (std::size_t i = 0; i < text.size();) {
        char32_t code = 0;
        if (!Decode(text, i, code))
            return false;
        nonAscii = nonAscii || code >= 0x80;
    }
    return nonAscii;
}

int ToCp1252(std::string_view text, std::string& out) {
    out.clear();
    int missing = 0;
    for (std::size_t i = 0; i < text.size();) {
        char32_t code = 0;
        if (!Decode(text, i, code)) {
            out.push_back('?');
            ++missing;
            ++i;
            continue;
        }
        const char converted = ToCp1252(code);
        // NUL also converts to 0, so the code != 0 test keeps it from counting as missing.
        missing += converted == 0 && code != 0 ? 1 : 0;
        out.push_back(converted == 0 && code != 0 ? '?' : converted);
    }
    return missing;
}

bool FromUtf8Editor(std::string_view value, std::string& converted) {
    // True for "é", which becomes the single byte 0xE9; that byte's lead asks for three bytes, so
    // it does not read as UTF-8. When the first test fails, converted is left unchanged.
    return IsNonAsciiUtf8(value) && ToCp1252(value, converted) == 0 && !IsNonAsciiUtf8(converted);
}

} // namespace Utf8Text
