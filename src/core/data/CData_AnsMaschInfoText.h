#pragma once

#include "data/Record.h"

#include <array>
#include <cstdint>
#include <memory>
#include <tuple>

// Which announcements and texts are recorded in the answering machine (document section
// AnsMaschInfoText_..., block 0xA3 without index). The telephone's values are only read: the
// record builds no data block. Switches hold 0 or 1.
class CData_AnsMaschInfoText : public Record<CData_AnsMaschInfoText> {
public:
    static constexpr std::string_view kWord = "AnsMaschInfoText";
    static constexpr std::uint8_t kBlockId = 0xA3;
    static constexpr int kBlockLength = 19;
    static constexpr int kAnnounceCount = 10;
    static constexpr int kInfoTextCount = 5;

    int MoveFile(int direction, int format) override;
    int MoveBlock(int dataDir, std::uint8_t* block, int arg) override;

    std::array<int, kAnnounceCount> m_bAnnounce{}; // Announce1 .. Announce10
    std::array<int, kInfoTextCount> m_bInfoText{}; // InfoText1 .. InfoText5
    int m_bEndText = 0;
    int m_bFullAbText = 0;

    auto Fields() const { return std::tie(m_bAnnounce, m_bInfoText, m_bEndText, m_bFullAbText); }

private:
    int FromBlock(const std::uint8_t* block);
};
