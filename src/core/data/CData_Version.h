#pragma once

#include "data/CData.h"

#include <cstdint>
#include <memory>
#include <string>

// What the telephone says about itself: type, OEM edition, country variant, serial number,
// firmware version and release, OEM text, least-cost-routing support and data-base version.
// One per data set (section "Version_00000000"), the first section of every document; its wire
// form is the version block 0x10 that every transfer reads first.
class CData_Version : public CData {
public:
    // What a new record assumes about the telephone: the stored telephone type name, the
    // edition's OEM name, country and version text, and the least-cost-routing property.
    // The texts are converted with the document readers, so unknown names take the readers'
    // substitutes.
    struct EditionDefaults {
        std::string phone;   // telephone type name, e.g. "TX10"
        std::string oem;     // edition OEM name, e.g. "ORVEX"
        std::string country; // edition country code, e.g. "GER"
        std::string version; // edition firmware version text, e.g. "2.31"
        int lcrSupport = 0;

        // Taken from the program-wide application object (m_strPhone, m_strOem, m_strCountry,
        // m_strVersion) and its phone-type properties (m_bLcrSupport).
        static EditionDefaults FromApp();
    };

    // A record with the application's edition defaults (EditionDefaults::FromApp()).
    CData_Version();
    explicit CData_Version(const EditionDefaults& defaults);

    void SetIndex(std::uint32_t index);

    bool operator==(const CData& other) const override;
    std::unique_ptr<CData> NewDeepCopy() const override;
    int MoveFile(int direction, int format) override;
    // Request: 0x10, 0, 0 (3 bytes). Data and decoding: the version block; a block is refused
    // (0) on a wrong head, country length byte other than 1 or data-base version length byte
    // other than 4; fields decoded before a refusal stay changed.
    int MoveBlock(int dataDir, std::uint8_t* block, int arg) override;

    int m_nPhoneType = 0;
    int m_nOemType = 0;
    int m_nCountry = 0;
    std::string m_strSerialNo;
    std::string m_strVersion;
    std::string m_strRelease;
    std::string m_strOemString;
    int m_bLcrSupport = 0;
    std::uint32_t m_nDbVersion = 0;

private:
    void ReadFile();
    void WriteFile();
    int BuildBlock(std::uint8_t* block);
    int DecodeBlock(std::uint8_t* block);
};
