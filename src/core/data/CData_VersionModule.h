#pragma once

#include "data/Record.h"

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>

// Type, version, release and serial number of the extension module at one of the four module
// positions (index 0 to 3, section "VersionModule_0000000n"); wire block 0x9F.
class CData_VersionModule : public Record<CData_VersionModule> {
public:
    static constexpr std::string_view kWord = "VersionModule";
    // Module types.
    static constexpr int kNone = 0;
    static constexpr int kKM2 = 1;
    static constexpr int kAnswerMachine = 2; // "AB"

    int MoveFile(int direction, int format) override;
    // Request: 0x9F, 0, index. Data: 0x9F, 1, index, type, version, release, serial number.
    // Decoding refuses (0) a block whose head or index differs.
    int MoveBlock(int dataDir, std::uint8_t* block, int arg) override;
    // 0 position number (index + 1), 1 "KM2", 2 version, 3 release, 4 serial number.
    std::string GetInfo(int which) const override;

    int m_nModuleType = kNone;
    std::string m_strVersion;
    std::string m_strRelease;
    std::string m_strSerialNo;

    auto Fields() const {
        return std::tie(m_nModuleType, m_strVersion, m_strRelease, m_strSerialNo);
    }

private:
    int BuildBlock(std::uint8_t* block);
    int DecodeBlock(std::uint8_t* block);
};
