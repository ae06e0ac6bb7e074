#pragma once

#include "data/CData.h"

#include <cstdint>
#include <memory>

// Which outputs sound goes to (document section Audio_..., block 0x36 without index). Switches
// hold 0 or 1.
class CData_Audio : public CData {
public:
    static constexpr std::uint8_t kBlockId = 0x36;
    static constexpr int kBlockLength = 7;

    CData_Audio();

    void SetIndex(std::uint32_t index);

    bool operator==(const CData& other) const override;
    std::unique_ptr<CData> NewDeepCopy() const override;
    int MoveFile(int direction, int format) override;
    int MoveBlock(int dataDir, std::uint8_t* block, int arg) override;

    int m_bMelodyOut = 0;
    int m_bAnnounceOut = 0;
    int m_bOpenListeningOut = 0;
    int m_bIntercomOut = 0;
    int m_bABListeningOut = 0;

private:
    int FromBlock(const std::uint8_t* block);
};
