#pragma once

#include "common_files/ResourceIds.h"
#include "data/Record.h"
#include "types/FieldFormat.h"

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>

// The settings of one MSN (one of the telephone's own numbers): ringing for external and
// internal calls, charge counter, the number, its display text, forwarding and deflection
// numbers and the charge limit. The configuration holds ten; the telephone uses m_nMsnCount.
//
// Document section "MsnPara_%08X"; wire block 0x60 with the index in byte 2. The internal
// ringing (m_bMsnIntern) and the deflection and limit fields (m_bMsnDeflection) exist in the
// block only on telephones that have them; the document always keeps the latter two.
class CData_MsnPara : public Record<CData_MsnPara> {
public:
    static constexpr std::string_view kWord = "MsnPara";
    static constexpr std::uint8_t kBlockId = 0x60;
    static constexpr int kRecordCount = 10;
    static constexpr std::size_t kNumberMax = FieldFormats::kMsnNumber.maxLength;
    static constexpr std::size_t kTxtMax = FieldFormats::kMsnTxt.maxLength;

    // Keys Loud, Melody, [LoudIntern, MelodyIntern], PayCounter, Msn, Txt, MsnAws,
    // CallDelectionNo, TaxLimit. Always 1.
    int MoveFile(int direction, int format) override;
    int MoveBlock(int dataDir, std::uint8_t* block, int arg) override;
    // Texts of the MSN list and the printout (0 number, 1 Msn, 2 Txt, 3 Loud, 4 Melody, 5 MsnAws,
    // 6 PayCounter, 7 LoudIntern, 8 MelodyIntern, 9 CallDelectionNo, 10 TaxLimit). Column 10
    // shows "no limit" for a telephone without charge limits.
    std::string GetInfo(int which) const override;

    int m_nLoud = 3;
    int m_nMelody = 0;
    int m_nLoudIntern = 3;
    int m_nMelodyIntern = 0;
    std::uint32_t m_nPayCounter = 0;
    std::string m_strMsn;
    std::string m_strTxt;
    std::string m_strMsnAws;
    std::string m_strCallDelectionNo;
    // 0 means no limit. A telephone without charge limits (TX08, TX08U) is sent 0; the record
    // keeps its value, so that showing the list never changes the document.
    int m_nTaxLimit = 0;

    auto Fields() const {
        return std::tie(m_nLoud, m_nMelody, m_nLoudIntern, m_nMelodyIntern, m_nPayCounter, m_strMsn,
                        m_strTxt, m_strMsnAws, m_strCallDelectionNo, m_nTaxLimit);
    }

private:
    void MoveFields(bool read);
    int WriteBlock(std::uint8_t* block) const;
    int ReadBlock(const std::uint8_t* block);
    std::string TaxLimitInfo() const;
    // The limit the telephone gets: 0 for a telephone without charge limits.
    int SentTaxLimit() const;
};
