#pragma once

#include "data/KeyRecord.h"

#include <vector>

// The code of a key macro: up to 26 nibbles packed into 13 bytes, high nibble first, free
// nibbles 0xF. A digit key (code 0 to 9) takes one nibble; any other key two, and its code must
// have a high nibble of 10 to 14 so that it can be read back.
class KeyMacro {
public:
    static constexpr int kMaxNibbles = 2 * static_cast<int>(KeyRecord::kMacroDataSize);

    enum class AddResult {
        Added,
        // One nibble is left and the key needs two (message 4354).
        OneNibbleLeft,
        // No room at all (message 4355).
        Full,
    };

    static int NibblesOf(int code) { return code >= 0 && code <= 9 ? 1 : 2; }
    // A code that the macro can carry and read back: 0 to 9 or 0xA0 to 0xEF.
    static bool IsEncodable(int code);

    // Whether a key fits behind `usedNibbles` nibbles.
    static AddResult CanAdd(int usedNibbles, int code);
    // Packs the codes in order; usedNibbles receives the nibbles taken. Codes that do not fit
    // any more are left out.
    static KeyRecord::MacroData Encode(const std::vector<int>& codes, int& usedNibbles);
    // Reads the codes back; stops at the first free nibble and never reads past the 13th byte.
    static std::vector<int> Decode(const KeyRecord::MacroData& data);
};
