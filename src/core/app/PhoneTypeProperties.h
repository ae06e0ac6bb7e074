#pragma once

#include <string>

// The phone-type properties: flags and counts that tell which records, blocks, fields, pages and
// controls exist for the telephone type, firmware version and edition in use. The records and
// conversions consult the program-wide instance; the application recomputes it whenever another
// telephone is selected.
struct PhoneTypeProperties {
    // Longest internal number: 2, 3 or 4 digits.
    int m_nMsnIntLen = 2;
    // Loudness fields go up to 7 instead of 6.
    int m_bLoud7 = 0;
    // Firmware version in thousandths (2.31 is 2310).
    int m_nFirmwareVersion = 0;
    // Phonebook entries carry an entry text (block 0x22 instead of 0x21).
    int m_bInfoText = 0;
    // VIP entries are labelled "k<n>" instead of "v<n>".
    int m_bDialVipDialInd = 0;
    // Number of MSN records.
    int m_nMsnCount = 10;
    // The edition's default telephone type name; one of the type names.
    std::string m_strPhoneDefault = "TF10";

    // Phonebook entries carry the MSN selection byte (firmware 2.00 or later).
    bool HasMsnSelection() const { return m_nFirmwareVersion >= 2000; }
};

// The program-wide properties.
PhoneTypeProperties& Props();
