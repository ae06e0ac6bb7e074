#pragma once

#include "data/Record.h"
#include "phonetype/EditionDefaults.h"

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>

// What the telephone says about itself: type, OEM edition, country variant, serial number,
// firmware version and release, OEM text, least-cost-routing support and data-base version.
// One per data set (section "Version_00000000"), the first section of every document; its wire
// form is the version block 0x10 that every transfer reads first.
class CData_Version : public Record<CData_Version> {
public:
    static constexpr std::string_view kWord = "Version";
    // What a new record assumes about the telephone (phonetype/EditionDefaults.h).
    using EditionDefaults = ::EditionDefaults;

    // A record with no edition defaults: every field takes the readers' substitute.
    CData_Version();
    explicit CData_Version(const EditionDefaults& defaults);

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

    auto Fields() const {
        return std::tie(m_nPhoneType, m_nOemType, m_nCountry, m_strSerialNo, m_strVersion,
                        m_strRelease, m_strOemString, m_bLcrSupport, m_nDbVersion);
    }

private:
    void ReadFile();
    void WriteFile();
    int BuildBlock(std::uint8_t* block);
    int DecodeBlock(std::uint8_t* block);
};
