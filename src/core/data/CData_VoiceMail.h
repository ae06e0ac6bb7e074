#pragma once

#include "data/Record.h"

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>

// The client number of the network voice-mail service (section "VoiceMail_00000000");
// wire block 0xA5, which carries no index.
class CData_VoiceMail : public Record<CData_VoiceMail> {
public:
    static constexpr std::string_view kWord = "VoiceMail";

    int MoveFile(int direction, int format) override;
    // Request: 0xA5, 0. Data: 0xA5, 1, length byte, the number. Decoding takes at most 26
    // characters and returns 3 plus their count; a wrong head is refused (0).
    int MoveBlock(int dataDir, std::uint8_t* block, int arg) override;

    std::string m_strVoiceMailClientNumber;

    auto Fields() const { return std::tie(m_strVoiceMailClientNumber); }
};
