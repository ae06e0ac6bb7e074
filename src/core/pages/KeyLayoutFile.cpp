/*
 * Reads and writes key layout files. Load scans the file once with ReadSection into a map keyed by
 * upper-cased value name, then looks up "Key 0" to "Key FF" in code order and passes each hit to
 * TakeValue, which decodes it with DecodeValue and keeps only named entries. Write goes the other
 * way through ValueName and EncodeValue. Find and HitTest search the loaded entries one by one, so
 * the code order that Load gives them decides which entry is found first.
 */
#include "pages/KeyLayoutFile.h"

#include "common_files/Trace.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <map>

namespace {

constexpr char kClass[] = "KeyLayoutFile";
// Byte positions inside the 68-byte structure; the area's four integers follow at 52, 56, 60 and
// 64.
constexpr int kCodeOffset = 50;
constexpr int kAreaOffset = 52;
using Struct = std::array<std::uint8_t, KeyLayoutFile::kStructSize>;

std::string Trimmed(const std::string& text) {
    const auto begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string::npos)
        return {};
    const auto end = text.find_last_not_of(" \t\r\n");
    return text.substr(begin, end - begin + 1);
}

std::string Upper(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper >= 'A' && upper <= 'F' ? upper - 'A' + 10 : -1;
}

// Converts pairs of digits, so a trailing odd digit is ignored and callers check the length first,
// as DecodeValue does; one non-hexadecimal digit fails the whole text.
bool HexBytes(const std::string& text, std::vector<std::uint8_t>& bytes) {
    bytes.clear();
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
        const int high = HexDigit(text[i]);
        const int low = HexDigit(text[i + 1]);
        if (high < 0 || low < 0)
            return false;
        bytes.push_back(static_cast<std::uint8_t>(high << 4 | low));
    }
    return true;
}

// Stores the least significant byte first: -1 becomes FF FF FF FF, and 300 becomes 2C 01 00 00.
void PutInt32(Struct& data, int offset, int value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        data[static_cast<std::size_t>(offset + i)] = static_cast<std::uint8_t>(bits >> (8 * i));
}

// Inverse of PutInt32; assembling in an unsigned 32-bit value and casting back turns FF FF FF FF
// into -1.
int GetInt32(const std::vector<std::uint8_t>& data, int offset) {
    std::uint32_t bits = 0;
    for (int i = 0; i < 4; ++i)
        bits |= static_cast<std::uint32_t>(data[static_cast<std::size_t>(offset + i)]) << (8 * i);
    return static_cast<int>(bits);
}

// The "PhoneKeys" values by upper-case value name; names and section compare without case.
std::map<std::string, std::string> ReadSection(std::istream& in) {
    std::map<std::string, std::string> values;
    const std::string wanted = Upper(KeyLayoutFile::kSection);
    bool inSection = false;
    std::string line;
    while (std::getline(in, line)) {
        line = Trimmed(line);
        // Blank lines and lines that start with ';' are comments.
        if (line.empty() || line[0] == ';')
            continue;
        // Each header resets the state, so only values under a matching header count; a header
        // without ']' ends the current section.
        if (line.front() == '[') {
            const auto close = line.find(']');
            inSection =
                close != std::string::npos && Upper(Trimmed(line.substr(1, close - 1))) == wanted;
            continue;
        }
        const auto equals = line.find('=');
        // map::emplace keeps the first of duplicate names, and lines without '=' are ignored.
        if (inSection && equals != std::string::npos)
            values.emplace(Upper(Trimmed(line.substr(0, equals))),
                           Trimmed(line.substr(equals + 1)));
    }
    return values;
}

} // namespace

std::string KeyLayoutFile::ValueName(int code) {
    char name[16];
    // Only the low byte is printed, in upper-case hexadecimal without leading zeros: code 171
    // gives "Key AB", and 256 gives "Key 0".
    std::snprintf(name, sizeof name, "Key %X", static_cast<unsigned>(code) & 0xFFu);
    return name;
}

// The zero-filled structure keeps byte 49 and the reserved byte 51 at zero, and only the low byte
// of the code is kept. All 68 bytes add to the checksum, so the text has 138 digits; the name "A"
// (0x41) with code 0 and a zero area gives the checksum 41.
std::string KeyLayoutFile::EncodeValue(const Entry& entry) {
    Struct data{};
    const std::size_t nameLength = std::min<std::size_t>(entry.name.size(), kNameSize - 1);
    std::copy_n(entry.name.begin(), nameLength, data.begin());
    data[kCodeOffset] = static_cast<std::uint8_t>(entry.code);
    PutInt32(data, kAreaOffset, entry.left);
    PutInt32(data, kAreaOffset + 4, entry.top);
    PutInt32(data, kAreaOffset + 8, entry.right);
    PutInt32(data, kAreaOffset + 12, entry.bottom);
    std::string text;
    unsigned sum = 0;
    char digits[3];
    for (std::uint8_t byte : data) {
        std::snprintf(digits, sizeof digits, "%02X", byte);
        text += digits;
        sum += byte;
    }
    std::snprintf(digits, sizeof digits, "%02X", sum & 0xFFu);
    return text + digits;
}

// Checks length (138 digits), then the digits, then the checksum, so the reason names the first
// failure; 139 digits report "length 69 bytes".
bool KeyLayoutFile::DecodeValue(const std::string& value, Entry& entry, std::string& reason) {
    if (value.size() != 2 * (kStructSize + 1)) {
        reason = "length " + std::to_string(value.size() / 2) + " bytes";
        return false;
    }
    std::vector<std::uint8_t> bytes;
    if (!HexBytes(value, bytes)) {
        reason = "not hexadecimal";
        return false;
    }
    unsigned sum = 0;
    for (int i = 0; i < kStructSize; ++i)
        sum += bytes[static_cast<std::size_t>(i)];
    if ((sum & 0xFFu) != bytes[kStructSize]) {
        reason = "checksum";
        return false;
    }
    // At most 49 characters, so that a name without its terminator still ends inside its field.
    const auto nameEnd = std::find(bytes.begin(), bytes.begin() + (kNameSize - 1), 0);
    // Bytes become characters unchanged, up to the first zero.
    entry.name.assign(bytes.begin(), nameEnd);
    entry.code = bytes[kCodeOffset];
    entry.left = GetInt32(bytes, kAreaOffset);
    entry.top = GetInt32(bytes, kAreaOffset + 4);
    entry.right = GetInt32(bytes, kAreaOffset + 8);
    entry.bottom = GetInt32(bytes, kAreaOffset + 12);
    return true;
}

bool KeyLayoutFile::Load(const std::string& path) {
    // Cleared first, so a failed open leaves no entries from an earlier load.
    m_entries.clear();
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Trace::Line(kClass, {"Load() cannot open ", path});
        return false;
    }
    const std::map<std::string, std::string> values = ReadSection(in);
    // Walking codes 0 to 255 puts m_entries in code order, whatever the line order in the file.
    for (int code = 0; code < kCodeCount; ++code) {
        const auto found = values.find(Upper(ValueName(code)));
        if (found != values.end())
            TakeValue(code, found->second);
    }
    return true;
}

void KeyLayoutFile::TakeValue(int code, const std::string& value) {
    Entry entry;
    std::string reason;
    if (!DecodeValue(value, entry, reason)) {
        Trace::Line(kClass, {"Load() ", ValueName(code), " skipped: ", reason});
        return;
    }
    // An empty name marks an unused code and is dropped without a trace line.
    if (entry.name.empty())
        return;
    // The value's name decides the code, so that a copied entry cannot stand for another key.
    entry.code = code;
    m_entries.push_back(std::move(entry));
}

const KeyLayoutFile::Entry* KeyLayoutFile::Find(int code) const {
    for (const Entry& entry : m_entries)
        if (entry.code == code)
            return &entry;
    return nullptr;
}

// Right and bottom are exclusive; where areas overlap, the lowest code wins.
const KeyLayoutFile::Entry* KeyLayoutFile::HitTest(int x, int y) const {
    for (const Entry& entry : m_entries)
        if (entry.Contains(x, y))
            return &entry;
    return nullptr;
}

bool KeyLayoutFile::Write(const std::string& path, const std::vector<Entry>& entries) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    // Lines end in CR LF, and entries go out in the given order. An entry with an empty name is
    // still written, but Load drops it again.
    out << "[" << kSection << "]\r\n";
    for (const Entry& entry : entries)
        out << ValueName(entry.code) << "=" << EncodeValue(entry) << "\r\n";
    // Also false when a write fails after the file was opened.
    return static_cast<bool>(out);
}
