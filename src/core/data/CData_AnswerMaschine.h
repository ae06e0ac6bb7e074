#pragma once

#include "data/Record.h"

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>

// General settings of the telephone's answering machine (document section AnswerMaschine_...,
// block 0xA0 without index). Switches hold 0 or 1.
class CData_AnswerMaschine : public Record<CData_AnswerMaschine> {
public:
    static constexpr std::string_view kWord = "AnswerMaschine";
    static constexpr std::uint8_t kBlockId = 0xA0;
    // Longest deflection number taken from a block.
    static constexpr std::size_t kMaxCallDeflectionNumber = 26;

    int MoveFile(int direction, int format) override;
    // The block carries iCallDeflection instead of CallDeflection on models with the deflection
    // mode (Props().m_bCallDeflectionMode).
    int MoveBlock(int dataDir, std::uint8_t* block, int arg) override;

    int m_bActive = 0;
    int m_bListen = 0;
    int m_bSortMsn = 0;
    int m_bRemoteProgramming = 0;
    int m_nSpeechQuality = 2;
    int m_bCallDeflection = 0;
    // Deflection mode 0..3 (file key iCallDeflection), used instead of the switch where the
    // model has the deflection mode.
    int m_iCallDeflection = 0;
    int m_nCallsTillCalldefelction = 0;
    int m_bMessageOnCalldeflection = 0;
    int m_bMessageOnFullAM = 0;
    std::string m_strCallDeflectionNumber;

    auto Fields() const {
        return std::tie(m_bActive, m_bListen, m_bSortMsn, m_bRemoteProgramming, m_nSpeechQuality,
                        m_bCallDeflection, m_iCallDeflection, m_nCallsTillCalldefelction,
                        m_bMessageOnCalldeflection, m_bMessageOnFullAM, m_strCallDeflectionNumber);
    }

private:
    int ToBlock(std::uint8_t* block) const;
    int FromBlock(const std::uint8_t* block);
};
