/*
 * Moves one phonebook entry between the configuration document, the telephone's blocks and the
 * list view. MoveFile writes only the current layout but reads three layouts, choosing the reader
 * by format. MoveBlock routes reads, writes and requests through a BlockCursor. The block id and
 * the optional fields are decided afresh on every call from the program-wide phone-type
 * properties. The same properties must therefore hold when a block is built and when the reply is
 * decoded, or the fields would shift.
 */
#include "data/CData_DialName.h"

#include "common_files/StringSource.h"
#include "data/BlockCursor.h"
#include "data/CData_FileExRam.h"
#include "data/CData_MsnPara.h"
#include "data/DocumentMsnRecords.h"
#include "phonetype/PhoneTypeProperties.h"
#include "types/CData_Types.h"

#include <cstdio>

namespace {

// Block text limits for Name, MsnExt and Infotext; WriteBlock cuts each field to its limit before
// writing it.
constexpr std::size_t kMaxName = 20;
constexpr std::size_t kMaxMsnExt = 26;
constexpr std::size_t kMaxInfotext = 42;
// Buffer sizes handed to GetString, which keeps at most one byte less: numbers keep up to 29
// characters and texts up to 99.
constexpr std::size_t kNumberBuffer = 30;
constexpr std::size_t kTextBuffer = 100;

// User-interface strings of the entry list.
constexpr unsigned kStrMelodyStandard = 280;
constexpr unsigned kStrMelodyFirst = 281;
constexpr unsigned kStrMsnGoNone = 282;
constexpr unsigned kStrMsnGoNoNumber = 284;

bool HasInfoText() {
    return Props().m_bInfoText != 0;
}

// Entries with a text use their own block id, so requests, heads and the check on replies all
// follow Props().m_bInfoText.
std::uint8_t BlockId() {
    return HasInfoText() ? CData_DialName::kBlockIdWithText : CData_DialName::kBlockId;
}

} // namespace

int CData_DialName::MoveFile(int direction, int format) {
    // Only format 0 can be written; any other format returns 0 without touching the file.
    if (direction != 0) {
        if (format != 0)
            return 0;
        WriteCurrentLayout();
        return 1;
    }
    switch (format) {
    case 0:
        return ReadCurrentLayout();
    case 1:
        return ReadNumberedLayout();
    case 2:
        return ReadOldestLayout();
    default:
        return 0;
    }
}

void CData_DialName::WriteCurrentLayout() {
    CData_FileExRam& file = FileStore();
    std::string text;
    CData_Types::MelodyExtToStr(m_nMelodyExt, text);
    file.PutString(m_strSectionName, "MelodyExt", text);
    CData_Types::LoudToStr(m_nLoud, text);
    file.PutString(m_strSectionName, "Loud", text);
    file.PutString(m_strSectionName, "Name", m_strName);
    file.PutString(m_strSectionName, "MsnExt", m_strMsnExt);
    if (Props().HasMsnSelection()) {
        CData_Types::MsnGoToStr(m_nMsnGo, text);
        file.PutString(m_strSectionName, "MsnGo", text);
    }
    if (HasInfoText())
        file.PutString(m_strSectionName, "Infotext", m_strInfotext);
}

int CData_DialName::ReadCurrentLayout() {
    CData_FileExRam& file = FileStore();
    const std::string& section = m_strSectionName;
    std::string text;
    // A missing MelodyExt key means the section holds no entry, and the record's fields stay as
    // they were.
    if (!file.GetString(section, "MelodyExt", "", text, kNumberBuffer))
        return 0;
    CData_Types::StrToMelodyExt(m_nMelodyExt, text.c_str());
    // The remaining keys fall back to defaults (Loud to 3, the texts to empty), so a partly
    // written section still yields a record.
    file.GetString(section, "Loud", "3", text, kNumberBuffer);
    CData_Types::StrToLoud(m_nLoud, text.c_str());
    file.GetString(section, "Name", "", text, kTextBuffer);
    CData_Types::StrToName(m_strName, text.c_str());
    file.GetString(section, "MsnExt", "", text, kTextBuffer);
    CData_Types::StrToMsnExt(m_strMsnExt, text.c_str());
    if (Props().HasMsnSelection()) {
        file.GetString(section, "MsnGo", "0", text, kNumberBuffer);
        CData_Types::StrToMsnGo(m_nMsnGo, text.c_str());
    }
    if (HasInfoText()) {
        file.GetString(section, "Infotext", "", text, kTextBuffer);
        CData_Types::StrToInfotext(m_strInfotext, text.c_str());
    }
    return 1;
}

int CData_DialName::ReadNumberedLayout() {
    CData_FileExRam& file = FileStore();
    // Numbered sections count from 1: id 4 reads section DialName_5.
    const std::string section = "DialName_" + std::to_string(m_nId + 1);
    std::string text;
    if (!file.GetString(section, "MelodyExt", "", text, kNumberBuffer))
        return 0;
    CData_Types::StrToMelodyExt(m_nMelodyExt, text.c_str());
    file.GetString(section, "Loud", "3", text, kNumberBuffer);
    CData_Types::StrToLoud(m_nLoud, text.c_str());
    file.GetString(section, "Name", "", text, kTextBuffer);
    CData_Types::StrToName(m_strName, text.c_str());
    // This layout stores the number under Msn, which is read into MsnExt; MsnGo and Infotext keep
    // their current values.
    file.GetString(section, "Msn", "", text, kTextBuffer);
    CData_Types::StrToMsnExt(m_strMsnExt, text.c_str());
    return 1;
}

int CData_DialName::ReadOldestLayout() {
    CData_FileExRam& file = FileStore();
    // The prefix and eight hex digits fit in 32 bytes; id 0 gives the section DialName_23000000.
    char section[32];
    std::snprintf(section, sizeof section, "DialName_%08X",
                  static_cast<unsigned>(m_nId + kOldestLayoutOffset));
    std::string text;
    if (!file.GetString(section, "sName", "", text, kTextBuffer))
        return 0;
    CData_Types::StrToName(m_strName, text.c_str());
    file.GetString(section, "sMsnExt", "", text, kTextBuffer);
    CData_Types::StrToMsnExt(m_strMsnExt, text.c_str());
    return 1;
}

int CData_DialName::MoveBlock(int dataDir, std::uint8_t* block, int arg) {
    switch (dataDir) {
    case DataDir::FromBlock:
        return ReadBlock(block);
    case DataDir::ToBlock:
        return WriteBlock(block);
    case DataDir::Request:
        return BlockCursor::Request(block, BlockId(), static_cast<int>(m_nId));
    case DataDir::PhonebookOneByte: {
        BlockCursor cursor(block, 0);
        cursor.PutByte(kPhonebookByte);
        return cursor.Position();
    }
    default:
        return CData::MoveBlock(dataDir, block, arg);
    }
}

int CData_DialName::ReadBlock(const std::uint8_t* block) {
    using Text = BlockCursor::Text;
    BlockCursor cursor(block, 0);
    // The head is checked first but both checks always run, so the cursor has passed the index
    // byte whichever one fails. The result is 0 unless both match.
    const bool head = cursor.ExpectDataHead(BlockId());
    if (!cursor.Expect(static_cast<int>(m_nId)) || !head)
        return 0;
    m_nMelodyExt = cursor.GetByte();
    m_nLoud = cursor.GetByte();
    // MsnGo sits between Loud and Name only on models with MSN selection; reading it on other
    // models would shift Name by one byte.
    if (Props().HasMsnSelection())
        m_nMsnGo = cursor.GetByte();
    cursor.GetText(m_strName, kMaxName, Text::Converted);
    cursor.GetText(m_strMsnExt, kMaxMsnExt, Text::Plain);
    if (HasInfoText())
        cursor.GetText(m_strInfotext, kMaxInfotext, Text::Converted);
    return cursor.Position();
}

int CData_DialName::WriteBlock(std::uint8_t* block) const {
    using Text = BlockCursor::Text;
    BlockCursor cursor(block, 0);
    cursor.PutDataHead(BlockId());
    cursor.PutByte(static_cast<int>(m_nId));
    cursor.PutByte(m_nMelodyExt);
    cursor.PutByte(m_nLoud);
    if (Props().HasMsnSelection())
        cursor.PutByte(m_nMsnGo);
    cursor.PutText(std::string_view(m_strName).substr(0, kMaxName), Text::Converted);
    cursor.PutText(std::string_view(m_strMsnExt).substr(0, kMaxMsnExt), Text::Plain);
    if (HasInfoText())
        cursor.PutText(std::string_view(m_strInfotext).substr(0, kMaxInfotext), Text::Converted);
    return cursor.Position();
}

std::string CData_DialName::GetInfo(int which) const {
    char number[16];
    switch (which) {
    case 0:
        // Id 6 shows as 007.
        std::snprintf(number, sizeof number, "%03d", static_cast<int>(m_nId + 1));
        return number;
    case 1:
        return m_strName;
    case 2:
        return m_strMsnExt;
    case 3:
        return std::to_string(m_nLoud);
    case 4:
        return MelodyText();
    case 5:
        return Props().HasMsnSelection() ? MsnText() : std::string();
    case 6:
        return HasInfoText() ? m_strInfotext : std::string();
    default:
        return CData::GetInfo(which);
    }
}

std::string CData_DialName::MelodyText() const {
    // MelodyExt 0 and 1 have names; higher values show as numbers counted from 1, so MelodyExt 3
    // shows 2.
    if (m_nMelodyExt == 0)
        return LoadUiString(kStrMelodyStandard);
    if (m_nMelodyExt == 1)
        return LoadUiString(kStrMelodyFirst);
    return std::to_string(m_nMelodyExt - 1);
}

std::string CData_DialName::MsnText() const {
    if (m_nMsnGo == 0)
        return LoadUiString(kStrMsnGoNone);
    // Outgoing MSN n is MSN record n - 1 of the document.
    const CData_MsnPara* msn = DocumentMsnRecord(m_nMsnGo - 1);
    // A missing record, or one without a number, shows the no-number text with the MSN number:
    // MsnGo 2 gives that text followed by -2.
    if (msn == nullptr || msn->m_strMsn.empty())
        return LoadUiString(kStrMsnGoNoNumber) + "-" + std::to_string(m_nMsnGo);
    return msn->m_strTxt + " (" + msn->m_strMsn + ")";
}
