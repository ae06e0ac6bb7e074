#pragma once

#include <array>
#include <string>

struct PhoneTypeProperties;

// Which uses the key edit dialog offers for one key: a use is offered when the telephone type
// can perform it on that key (line-capable keys, the second key class of TX08, TX08U and TX20)
// and its button is not hidden by the type's visibility flags.
class KeyUseRules {
public:
    static constexpr int kUseCount = 27;

    struct Choice {
        // By use position (key use code - 1).
        std::array<bool, kUseCount> available{};
        std::array<bool, kUseCount> visible{};
        // The frame of the use group: some use other than DIAL and MSN is available.
        bool groupEnabled = false;
    };

    // keyIndex: 0-based index of the key record (CData_Key 0 to 61, CData_KeyKM2 0 to 125);
    // positionText: the key's label ("T3" on a first-kind module, "M4" or "LED1" on a KM2).
    static Choice Compute(const PhoneTypeProperties& props, int phoneType, int keyIndex,
                          const std::string& positionText);

    // Keys that may carry a line (rule of the line-dependent uses).
    static bool IsLineCapable(int phoneType, int keyIndex, const std::string& positionText);
    // The second key class of TX08, TX08U and TX20: keys 0 to 4 and 8 and 9.
    static bool IsSecondKeyClass(int keyIndex);
    // True when use code is offered by the choice (false for codes outside 1 to 27).
    static bool Offers(const Choice& choice, int keyUse);

private:
    static bool Available(const PhoneTypeProperties& props, int phoneType, int keyUse,
                          bool lineCapable, bool secondClass);
};
