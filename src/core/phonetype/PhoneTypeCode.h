#pragma once

#include <string>
#include <string_view>

// The telephone type numbers that the version record carries, and their names as they stand in
// documents and in the settings profile.
enum PhoneTypeCode : int {
    kPhoneTF10 = 0,
    kPhoneTF14 = 1,
    kPhoneTF16 = 2,
    kPhoneTF20 = 5,
    kPhoneTF22 = 6,
    kPhoneTX10 = 16,
    kPhoneTX14 = 17,
    kPhoneTX16 = 18,
    kPhoneTX12 = 19,
    kPhoneTX08 = 20,
    kPhoneTX20 = 21,
    kPhoneTX22 = 22,
    kPhoneTX08U = 23,
    kPhoneTX22U = 24,
};

// The name of a type number ("TX10"); empty for a number that names no type.
std::string PhoneTypeName(int phoneType);
// The type number of a name, compared with case; -1 for a text that names no type.
int PhoneTypeFromName(std::string_view name);
