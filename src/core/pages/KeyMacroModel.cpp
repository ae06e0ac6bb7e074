/*
 * Chooses the model row for a telephone from its type, firmware and module state, and a macro's
 * longest text from the key's position label.
 */
#include "pages/KeyMacroModel.h"

#include "phonetype/PhoneTypeCode.h"

namespace {

constexpr KeyMacroModel kModels[KeyMacroModel::kCount] = {
    {0, 120, "TX10.map"},    {1, 121, "TX10KM1.map"}, {2, 122, "TX16.map"},
    {3, 123, "TX16KM1.map"}, {4, 124, "TX12.map"},    {5, 125, "TX20.map"},
    {6, 126, "TX22.map"},    {7, 127, "TX22KM2.map"}, {8, 125, "TX20V2.map"},
};

bool Holds(const std::string& text, char c) {
    return text.find(c) != std::string::npos;
}

} // namespace

KeyMacroModel KeyMacroModel::ByNumber(int number) {
    // Numbers outside 0 to 8 fall back to model 0.
    return number >= 0 && number < kCount ? kModels[number] : kModels[0];
}

KeyMacroModel KeyMacroModel::For(int phoneType, int firmware, bool km1Attached,
                                 const std::string& positionText) {
    switch (phoneType) {
    case kPhoneTX10:
        return ByNumber(km1Attached ? 1 : 0);
    case kPhoneTX14:
    case kPhoneTX16:
        return ByNumber(km1Attached ? 3 : 2);
    case kPhoneTX12:
        return ByNumber(4);
    case kPhoneTX20:
        // Firmware 3230 and above gives model 8.
        return ByNumber(firmware >= kTx20V2Firmware ? 8 : 5);
    case kPhoneTX22:
    case kPhoneTX22U:
        // Holds searches the whole label, so "M4" gives model 7.
        return ByNumber(Holds(positionText, 'M') ? 7 : 6);
    default:
        return ByNumber(0);
    }
}

// 'M' takes precedence over 'T', and 'T' counts only with a KM1 attached; "LED1" gets 20.
int KeyMacroModel::TextLimit(bool km1Attached, const std::string& positionText) {
    if (Holds(positionText, 'M'))
        return 10;
    if (km1Attached && Holds(positionText, 'T'))
        return 6;
    return 20;
}
