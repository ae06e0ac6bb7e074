#include "data/CData_DialName.h"

#include "common_files/StringSource.h"
#include "data/BlockText.h"
#include "data/CData_FileExRam.h"
#include "data/CData_MsnPara.h"
#include "data/DocumentMsnRecords.h"
#include "phonetype/PhoneTypeProperties.h"
#include "types/CData_Types.h"

#include <cstdio>

namespace {

constexpr std::size_t kMaxName = 20;
constexpr std::size_t kMaxMsnExt = 26;
constexpr std::size_t kMaxInfotext = 42;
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

std::uint8_t BlockId() {
    return HasInfoText() ? CData_DialName::kBlockIdWithText : CData_DialName::kBlockId;
}

} // namespace

CData_DialName::CData_DialName() {
    MakeName("DialName");
}

void CData_DialName::SetIndex(std::uint32_t index) {
    m_nId = index;
    MakeName("DialName");
}

bool CData_DialName::operator==(const CData& other) const {
    const auto* entry = dynamic_cast<const CData_DialName*>(&other);
    return entry != nullptr && CData::operator==(other) && m_nLoud == entry->m_nLoud &&
           m_nMelodyExt == entry->m_nMelodyExt && m_nMsnGo == entry->m_nMsnGo &&
           m_strName == entry->m_strName && m_strMsnExt == entry->m_strMsnExt &&
           m_strInfotext == entry->m_strInfotext;
}

std::unique_ptr<CData> CData_DialName::NewDeepCopy() const {
    return std::make_unique<CData_DialName>(*this);
}

int CData_DialName::MoveFile(int direction, int format) {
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
    if (!file.GetString(section, "MelodyExt", "", text, kNumberBuffer))
        return 0;
    CData_Types::StrToMelodyExt(m_nMelodyExt, text.c_str());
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
    const std::string section = "DialName_" + std::to_string(m_nId + 1);
    std::string text;
    if (!file.GetString(section, "MelodyExt", "", text, kNumberBuffer))
        return 0;
    CData_Types::StrToMelodyExt(m_nMelodyExt, text.c_str());
    file.GetString(section, "Loud", "3", text, kNumberBuffer);
    CData_Types::StrToLoud(m_nLoud, text.c_str());
    file.GetString(section, "Name", "", text, kTextBuffer);
    CData_Types::StrToName(m_strName, text.c_str());
    file.GetString(section, "Msn", "", text, kTextBuffer);
    CData_Types::StrToMsnExt(m_strMsnExt, text.c_str());
    return 1;
}

int CData_DialName::ReadOldestLayout() {
    CData_FileExRam& file = FileStore();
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
        block[0] = BlockId();
        block[1] = 0;
        block[2] = static_cast<std::uint8_t>(m_nId);
        return 3;
    case DataDir::PhonebookOneByte:
        block[0] = kPhonebookByte;
        return 1;
    default:
        return CData::MoveBlock(dataDir, block, arg);
    }
}

int CData_DialName::ReadBlock(const std::uint8_t* block) {
    using BlockText::Coding;
    if (block[0] != BlockId() || block[1] != 1 || block[2] != m_nId)
        return 0;
    m_nMelodyExt = block[3];
    m_nLoud = block[4];
    int position = 5;
    if (Props().HasMsnSelection())
        m_nMsnGo = block[position++];
    position = BlockText::Get(block, position, kMaxName, m_strName, Coding::PhoneCharSet);
    position = BlockText::Get(block, position, kMaxMsnExt, m_strMsnExt, Coding::Raw);
    if (HasInfoText())
        position =
            BlockText::Get(block, position, kMaxInfotext, m_strInfotext, Coding::PhoneCharSet);
    return position;
}

int CData_DialName::WriteBlock(std::uint8_t* block) const {
    using BlockText::Coding;
    block[0] = BlockId();
    block[1] = 1;
    block[2] = static_cast<std::uint8_t>(m_nId);
    block[3] = static_cast<std::uint8_t>(m_nMelodyExt);
    block[4] = static_cast<std::uint8_t>(m_nLoud);
    int position = 5;
    if (Props().HasMsnSelection())
        block[position++] = static_cast<std::uint8_t>(m_nMsnGo);
    position = BlockText::Put(block, position, std::string_view(m_strName).substr(0, kMaxName),
                              Coding::PhoneCharSet);
    position = BlockText::Put(block, position, std::string_view(m_strMsnExt).substr(0, kMaxMsnExt),
                              Coding::Raw);
    if (HasInfoText())
        position =
            BlockText::Put(block, position, std::string_view(m_strInfotext).substr(0, kMaxInfotext),
                           Coding::PhoneCharSet);
    return position;
}

std::string CData_DialName::GetInfo(int which) const {
    char number[16];
    switch (which) {
    case 0:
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
    if (msn == nullptr || msn->m_strMsn.empty())
        return LoadUiString(kStrMsnGoNoNumber) + "-" + std::to_string(m_nMsnGo);
    return msn->m_strTxt + " (" + msn->m_strMsn + ")";
}
