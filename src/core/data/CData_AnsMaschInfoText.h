#pragma once

#include "data/CData.h"

#include <array>
#include <cstdint>
#include <memory>

// Which announcements and texts are recorded in the answering machine (document section
// AnsMaschInfoText_..., block 0xA3 without index). The telephone's values are only read: the
// record builds no data block. Switches hold 0 or 1.
class CData_AnsMaschInfoText : public CData {
public:
    static constexpr std::uint8_t kBlockId = 0xA3;
    static constexpr int kBlockLength = 19;
    static constexpr int kAnnounceCount = 10;
    static constexpr int kInfoTextCount = 5;

    CData_AnsMaschInfoText();

    void SetIndex(std::uint32_t index);

    bool operator==(const CData& other) const override;
    std::unique_ptr<CData> NewDeepCopy() const override;
    int MoveFile(int direction, int format) override;
    int MoveBlock(int dataDir, std::uint8_t* block, int arg) override;

    std::array<int, kAnnounceCount> m_bAnnounce{}; // Announce1 .. Announce10
    std::array<int, kInfoTextCount> m_bInfoText{}; // InfoText1 .. InfoText5
    int m_bEndText = 0;
    int m_bFullAbText = 0;

private:
    int FromBlock(const std::uint8_t* block);
};
