/*
 * Converts imported bytes to UTF-8 text. DetectEncoding chooses an encoding from a byte order mark
 * or from UTF-8 validity, and DecodeToUtf8 passes the bytes to the UTF-16, Windows-1252 or UTF-8
 * decoder. Every decoder writes through AppendUtf8, and UTF-8 is read through NextCodePoint. Input
 * that cannot be decoded becomes U+FFFD instead of failing. ParseEncodingName and EncodingName
 * translate between user-given names and the enum.
 */
#include "import/ImportEncoding.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace ImportText {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeBom = "\xFF\xFE";
constexpr std::string_view kUtf16BeBom = "\xFE\xFF";

// Code points of the bytes 0x80 to 0x9F in Windows-1252; 0 marks the five undefined bytes.
constexpr std::array<char32_t, 32> kCp1252High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// Relies on NextCodePoint advancing exactly one byte on every invalid sequence.
bool IsValidUtf8(std::string_view bytes) {
    // A replacement read from one byte marks an invalid sequence; a real U+FFFD takes three.
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        const std::size_t start = pos;
        if (NextCodePoint(bytes, pos) == kReplacement && pos - start == 1)
            return false;
    }
    return true;
}

// A trailing odd byte is ignored. A lone surrogate, or a high surrogate without a following low
// one, becomes U+FFFD, and the unit after such a high surrogate is then read on its own.
std::string DecodeUtf16(std::string_view bytes, bool bigEndian) {
    std::string out;
    out.reserve(bytes.size());
    const auto unitAt = [&](std::size_t i) -> char32_t {
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        return bigEndian ? (a << 8 | b) : (b << 8 | a);
    };
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        char32_t unit = unitAt(i);
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 3 < bytes.size()) {
            const char32_t low = unitAt(i + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                // Example: 0xD83D followed by 0xDE00 gives 0x10000 + (0x3D << 10) + 0x200 =
                // 0x1F600.
                unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
            } else {
                unit = kReplacement;
            }
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            unit = kReplacement;
        }
        AppendUtf8(out, unit);
    }
    return out;
}

// Drops a leading byte order mark. Each invalid byte becomes one U+FFFD, so the output is always
// well-formed UTF-8.
std::string DecodeUtf8(std::string_view bytes) {
    if (bytes.starts_with(kUtf8Bom))
        bytes.remove_prefix(kUtf8Bom.size());
    std::string out;
    out.reserve(bytes.size());
    std::size_t pos = 0;
    while (pos < bytes.size())
        AppendUtf8(out, NextCodePoint(bytes, pos));
    return out;
}

// Lowers byte by byte, so only the single-byte letters of the encoding names matter here.
std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

} // namespace

// A byte order mark decides first. Otherwise pure ASCII text and empty text count as UTF-8.
ImportEncoding DetectEncoding(std::string_view bytes) {
    if (bytes.starts_with(kUtf8Bom))
        return ImportEncoding::Utf8;
    if (bytes.starts_with(kUtf16LeBom))
        return ImportEncoding::Utf16Le;
    if (bytes.starts_with(kUtf16BeBom))
        return ImportEncoding::Utf16Be;
    return IsValidUtf8(bytes) ? ImportEncoding::Utf8 : ImportEncoding::Cp1252;
}

std::string DecodeToUtf8(std::string_view bytes, ImportEncoding encoding) {
    if (encoding == ImportEncoding::Auto)
        encoding = DetectEncoding(bytes);
    const bool leBom = bytes.starts_with(kUtf16LeBom);
    const bool beBom = bytes.starts_with(kUtf16BeBom);
    switch (encoding) {
    case ImportEncoding::Utf16Le:
    case ImportEncoding::Utf16Be: {
        // A byte order mark overrides the requested endianness and is stripped; without one,
        // Utf16Le reads little-endian.
        const bool bigEndian = beBom || (!leBom && encoding == ImportEncoding::Utf16Be);
        return DecodeUtf16(bytes.substr(leBom || beBom ? 2 : 0), bigEndian);
    }
    case ImportEncoding::Cp1252:
        return Cp1252ToUtf8(bytes);
    default:
        return DecodeUtf8(bytes);
    }
}

std::string Cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    // Leaves room for some two- and three-byte sequences, since every byte from 0x80 up grows when
    // encoded.
    out.reserve(bytes.size() + bytes.size() / 8);
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        char32_t codePoint = byte;
        // ASCII bytes and 0xA0 to 0xFF keep their own value as the code point; the table serves
        // only 0x80 to 0x9F.
        if (byte >= 0x80 && byte <= 0x9F)
            codePoint = kCp1252High[byte - 0x80] ? kCp1252High[byte - 0x80] : kReplacement;
        AppendUtf8(out, codePoint);
    }
    return out;
}

// Inverse of Cp1252ToUtf8. A code point found at table index k gives 0x80 + k. Code points with no
// byte, including 0x80 to 0x9F themselves, give 0.
unsigned char Cp1252FromCodePoint(char32_t codePoint) {
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return static_cast<unsigned char>(codePoint);
    const auto* found = std::find(kCp1252High.begin(), kCp1252High.end(), codePoint);
    if (codePoint == 0 || found == kCp1252High.end())
        return 0;
    return static_cast<unsigned char>(0x80 + (found - kCp1252High.begin()));
}

// Requires pos < text.size(). On success pos moves past the whole sequence; on any error it moves
// one byte, so the next byte is read again as its own start. Example: "\xC3\xA9" gives 0x03 << 6 |
// 0x29 = 0xE9.
char32_t NextCodePoint(std::string_view text, std::size_t& pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    int length = 0;
    char32_t value = 0;
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, value = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, value = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, value = lead & 0x07, minimum = 0x10000;
    }
    if (length == 0 || pos + length > text.size()) {
        ++pos;
        return kReplacement;
    }
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + i]);
        if ((next & 0xC0) != 0x80) {
            ++pos;
            return kReplacement;
        }
        value = value << 6 | (next & 0x3F);
    }
    // Rejects overlong forms (for example "\xC0\x80" decodes to 0, below the minimum 0x80), values
    // above 0x10FFFF and surrogates.
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        ++pos;
        return kReplacement;
    }
    pos += length;
    return value;
}

// Expects a code point of at most 0x10FFFF, which every decoder here produces. Example: 0xE9
// becomes 0xC3 0xA9.
void AppendUtf8(std::string& out, char32_t codePoint) {
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | codePoint >> 6);
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | codePoint >> 12);
        out += static_cast<char>(0x80 | (codePoint >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | codePoint >> 18);
        out += static_cast<char>(0x80 | (codePoint >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (codePoint >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

// Names are compared without regard to case. Plain "utf-16" means little-endian, and an unknown
// name gives nullopt.
std::optional<ImportEncoding> ParseEncodingName(std::string_view name) {
    const std::string lower = Lower(name);
    if (lower == "auto")
        return ImportEncoding::Auto;
    if (lower == "utf-8" || lower == "utf8")
        return ImportEncoding::Utf8;
    if (lower == "utf-16" || lower == "utf16" || lower == "utf-16le")
        return ImportEncoding::Utf16Le;
    if (lower == "utf-16be")
        return ImportEncoding::Utf16Be;
    if (lower == "cp1252" || lower == "windows-1252" || lower == "latin1")
        return ImportEncoding::Cp1252;
    return std::nullopt;
}

// Both UTF-16 variants share one name.
std::string EncodingName(ImportEncoding encoding) {
    switch (encoding) {
    case ImportEncoding::Utf8:
        return "UTF-8";
    case ImportEncoding::Utf16Le:
    case ImportEncoding::Utf16Be:
        return "UTF-16";
    case ImportEncoding::Cp1252:
        return "Windows-1252";
    default:
        return "automatic";
    }
}

} // namespace ImportText
