#pragma once

#include "data/CData.h"

#include <cstdint>
#include <memory>
#include <string>

// The client number of the network voice-mail service (section "VoiceMail_00000000");
// wire block 0xA5, which carries no index.
class CData_VoiceMail : public CData {
public:
    CData_VoiceMail();

    void SetIndex(std::uint32_t index);

    bool operator==(const CData& other) const override;
    std::unique_ptr<CData> NewDeepCopy() const override;
    int MoveFile(int direction, int format) override;
    // Request: 0xA5, 0. Data: 0xA5, 1, length byte, the number. Decoding takes at most 26
    // characters and returns 3 plus their count; a wrong head is refused (0).
    int MoveBlock(int dataDir, std::uint8_t* block, int arg) override;

    std::string m_strVoiceMailClientNumber;
};
