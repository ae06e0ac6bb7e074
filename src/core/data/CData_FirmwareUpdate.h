#pragma once

#include "data/Record.h"

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>

// The firmware update command: one block 0x19 that carries the service number the telephone
// calls for its new firmware. The number comes from the PABX link settings (PabxLink()) at
// every MoveBlock. Never stored in documents.
class CData_FirmwareUpdate : public Record<CData_FirmwareUpdate> {
public:
    static constexpr std::string_view kWord = "FirmwareUpdate";
    static constexpr std::uint8_t kBlockId = 0x19;
    static constexpr std::size_t kServiceNoMax = 26;

    // Nothing to store: 1.
    int MoveFile(int direction, int format) override;
    // Data block 0x19, 0x01, length, service number; request 0x19, 0x00; reading takes at most
    // 26 characters and returns 3 plus their count.
    int MoveBlock(int dataDir, std::uint8_t* block, int arg) override;

    std::string m_strServiceNo;

    // Compares the base only: the service number is not part of the configuration.
    auto Fields() const { return std::tie(); }

private:
    int WriteBlock(std::uint8_t* block) const;
    int ReadBlock(const std::uint8_t* block);
};
