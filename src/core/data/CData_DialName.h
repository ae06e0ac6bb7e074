#pragma once

#include "data/Record.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <tuple>

// One phonebook entry (section word "DialName"; id = position in the sorted phonebook, 0..249;
// block 0x22 on models with entry texts, else 0x21). Held by the phonebook list.
//
// Which fields exist depends on the phone-type properties: the MSN selection byte `MsnGo` only
// with firmware 2000 or later (Props().HasMsnSelection()), the entry text `Infotext` only with
// Props().m_bInfoText.
class CData_DialName : public Record<CData_DialName> {
public:
    static constexpr std::string_view kWord = "DialName";
    static constexpr std::uint8_t kBlockId = 0x21;
    static constexpr std::uint8_t kBlockIdWithText = 0x22;
    static constexpr std::uint8_t kPhonebookByte = 0x20;
    static constexpr std::uint32_t kOldestLayoutOffset = 587202560; // 0x23000000

    // A new entry with the same id, section name and fields.
    // Format 0 (current layout, reading and writing), own section: MelodyExt, Loud, Name, MsnExt,
    // then MsnGo and Infotext where the model has them. Format 1 (reading only): section
    // "DialName_<id + 1>" in decimal, keys MelodyExt, Loud, Name and "Msn" for the number.
    // Format 2 (reading only): section "DialName_%08X" of id + 587202560, keys "sName" and
    // "sMsnExt". Returns 0 when the first key of the layout (MelodyExt, or sName) is missing,
    // which means the entry does not exist, and for a write in formats 1 and 2.
    int MoveFile(int direction, int format) override;
    // Data block: block id, 1, id, MelodyExt, Loud, [MsnGo], Name (at most 20, telephone
    // character set), MsnExt (at most 26, unconverted), [Infotext (at most 42, telephone
    // character set)], each text with its length byte. Reading returns the bytes consumed
    // (texts longer than their maximum are cut and only the kept characters count); 0 when
    // block id, byte 1 or index do not match. Request: block id, 0, id. DataDir 3: 0x20.
    int MoveBlock(int dataDir, std::uint8_t* block, int arg) override;
    // 0 number "%03d" (id + 1), 1 Name, 2 MsnExt, 3 Loud, 4 melody text, 5 MSN text,
    // 6 Infotext; others the base text.
    std::string GetInfo(int which) const override;

    int m_nLoud = 3;
    int m_nMelodyExt = 0;
    int m_nMsnGo = 0;
    std::string m_strName;
    std::string m_strMsnExt;
    std::string m_strInfotext;

    auto Fields() const {
        return std::tie(m_nLoud, m_nMelodyExt, m_nMsnGo, m_strName, m_strMsnExt, m_strInfotext);
    }

private:
    int ReadCurrentLayout();
    int ReadNumberedLayout();
    int ReadOldestLayout();
    void WriteCurrentLayout();
    int ReadBlock(const std::uint8_t* block);
    int WriteBlock(std::uint8_t* block) const;
    std::string MelodyText() const;
    std::string MsnText() const;
};
