/*
 * Moves a VIP entry's number and name between the document, the telephone's block 0x62 and the
 * list view, using the record id as the block index.
 */
#include "data/CData_DialVip.h"

#include "data/BlockCursor.h"
#include "data/CData_FileExRam.h"
#include "phonetype/PhoneTypeProperties.h"
#include "types/CData_Types.h"

namespace {
constexpr std::size_t kMaxMsn = 26;
constexpr std::size_t kMaxName = 20;
} // namespace

int CData_DialVip::MoveFile(int direction, int /*format*/) {
    CData_FileExRam& file = FileStore();
    if (direction != 0) {
        file.PutString(m_strSectionName, "Msn", m_strMsn);
        file.PutString(m_strSectionName, "Name", m_strName);
        return 1;
    }
    std::string text;
    // Missing keys read as empty texts and reading never fails, so a missing section gives an
    // empty entry.
    file.GetString(m_strSectionName, "Msn", "", text, 100);
    CData_Types::StrToMsnExt(m_strMsn, text.c_str());
    file.GetString(m_strSectionName, "Name", "", text, 100);
    CData_Types::StrToName(m_strName, text.c_str());
    return 1;
}

int CData_DialVip::MoveBlock(int dataDir, std::uint8_t* block, int arg) {
    using Text = BlockCursor::Text;
    const int index = static_cast<int>(m_nId);
    BlockCursor cursor(block, 0);
    switch (dataDir) {
    case DataDir::FromBlock: {
        // Both checks run before either result is used, so a wrong head with the right index still
        // returns 0 and leaves both texts as they were.
        const bool head = cursor.ExpectDataHead(kBlockId);
        if (!cursor.Expect(index) || !head)
            return 0;
        // Msn is taken unconverted while Name passes through the telephone character set, in the
        // same order as writing below.
        cursor.GetText(m_strMsn, kMaxMsn, Text::Plain);
        cursor.GetText(m_strName, kMaxName, Text::Converted);
        return cursor.Position();
    }
    case DataDir::ToBlock:
        cursor.PutDataHead(kBlockId);
        cursor.PutByte(index);
        cursor.PutText(std::string_view(m_strMsn).substr(0, kMaxMsn), Text::Plain);
        cursor.PutText(std::string_view(m_strName).substr(0, kMaxName), Text::Converted);
        return cursor.Position();
    case DataDir::Request:
        return BlockCursor::Request(block, kBlockId, index);
    default:
        return CData::MoveBlock(dataDir, block, arg);
    }
}

std::string CData_DialVip::GetInfo(int which) const {
    switch (which) {
    case 0:
        // Models with m_bDialVipDialInd label entries k0..k9, others v0..v9; the id is not shifted
        // by one.
        return (Props().m_bDialVipDialInd ? "k" : "v") + std::to_string(m_nId);
    case 1:
        return m_strMsn;
    case 2:
        return m_strName;
    default:
        return CData::GetInfo(which);
    }
}
