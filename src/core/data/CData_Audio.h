/*
 * Declares the record for the five sound-output switches: its document word, block id and block
 * length, the file and block movers, and the five members. Fields returns references to those
 * members as one tuple.
 */
#pragma once

#include "data/Record.h"

#include <cstdint>
#include <tuple>

// Which outputs sound goes to (document section Audio_..., block 0x36 without index). Switches
// hold 0 or 1.
class CData_Audio : public Record<CData_Audio> {
public:
    static constexpr std::uint8_t kBlockId = 0x36;
    static constexpr int kBlockLength = 7;

    static constexpr std::string_view kWord = "Audio";

    int MoveFile(int direction, int format) override;
    int MoveBlock(int dataDir, std::uint8_t* block, int arg) override;

    int m_bMelodyOut = 0;
    int m_bAnnounceOut = 0;
    int m_bOpenListeningOut = 0;
    int m_bIntercomOut = 0;
    int m_bABListeningOut = 0;

    auto Fields() const {
        return std::tie(m_bMelodyOut, m_bAnnounceOut, m_bOpenListeningOut, m_bIntercomOut,
                        m_bABListeningOut);
    }

private:
    int ToBlock(std::uint8_t* block) const;
    int FromBlock(const std::uint8_t* block);
};
