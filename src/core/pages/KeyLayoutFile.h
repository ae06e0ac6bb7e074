#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A key layout file (one per telephone model, "Map/<model>_<language>.map"): an initialisation
// text file whose section "PhoneKeys" holds a value "Key %X" for each key code 0 to 255. Each
// value is a 68-byte structure in the private-profile structure format (every byte as two
// hexadecimal digits, then a checksum byte: the sum of the bytes modulo 256):
//   0..49  key name, zero-terminated (empty: no key has this code)
//   50     key code
//   51     reserved
//   52..67 key area on the telephone picture: left, top, right, bottom, signed 32-bit,
//          least significant byte first
//
// The file comes from outside: a value of another length, with a bad checksum or hexadecimal
// digits is skipped with a trace line; a name is cut to 49 characters; nothing is read past.
class KeyLayoutFile {
public:
    static constexpr int kStructSize = 68;
    static constexpr int kNameSize = 50;
    static constexpr int kCodeCount = 256;
    static constexpr char kSection[] = "PhoneKeys";

    struct Entry {
        int code = 0;
        std::string name;
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;

        bool Contains(int x, int y) const {
            return x >= left && x < right && y >= top && y < bottom;
        }
    };

    // Reads a file; false (with no entries) when it cannot be opened.
    bool Load(const std::string& path);
    // The entries with a name, in code order.
    const std::vector<Entry>& Entries() const { return m_entries; }
    // The named entry of a code, or null.
    const Entry* Find(int code) const;
    // The first named entry in code order whose area holds the point, or null.
    const Entry* HitTest(int x, int y) const;

    // Writes entries as a layout file; false when the file cannot be written.
    static bool Write(const std::string& path, const std::vector<Entry>& entries);
    // The value text of one entry ("4B65..." with checksum); the name is cut to 49 characters.
    static std::string EncodeValue(const Entry& entry);
    // Reads one value; false with the reason when it is not a sound 68-byte structure.
    static bool DecodeValue(const std::string& value, Entry& entry, std::string& reason);
    // "Key 0" to "Key FF".
    static std::string ValueName(int code);

private:
    void TakeValue(int code, const std::string& value);

    std::vector<Entry> m_entries;
};
