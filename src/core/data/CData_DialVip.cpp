#include "data/CData_DialVip.h"

#include "data/BlockText.h"
#include "data/CData_FileExRam.h"
#include "phonetype/PhoneTypeProperties.h"
#include "types/CData_Types.h"

namespace {
constexpr std::size_t kMaxMsn = 26;
constexpr std::size_t kMaxName = 20;
} // namespace

CData_DialVip::CData_DialVip() {
    MakeName("DialVip");
}

void CData_DialVip::SetIndex(std::uint32_t index) {
    m_nId = index;
    MakeName("DialVip");
}

bool CData_DialVip::operator==(const CData& other) const {
    const auto* vip = dynamic_cast<const CData_DialVip*>(&other);
    return vip != nullptr && CData::operator==(other) && m_strMsn == vip->m_strMsn &&
           m_strName == vip->m_strName;
}

int CData_DialVip::MoveFile(int direction, int /*format*/) {
    CData_FileExRam& file = FileStore();
    if (direction != 0) {
        file.PutString(m_strSectionName, "Msn", m_strMsn);
        file.PutString(m_strSectionName, "Name", m_strName);
        return 1;
    }
    std::string text;
    file.GetString(m_strSectionName, "Msn", "", text, 100);
    CData_Types::StrToMsnExt(m_strMsn, text.c_str());
    file.GetString(m_strSectionName, "Name", "", text, 100);
    CData_Types::StrToName(m_strName, text.c_str());
    return 1;
}

int CData_DialVip::MoveBlock(int dataDir, std::uint8_t* block, int arg) {
    using BlockText::Coding;
    const auto index = static_cast<std::uint8_t>(m_nId);
    switch (dataDir) {
    case DataDir::FromBlock: {
        if (block[0] != kBlockId || block[1] != 1 || block[2] != m_nId)
            return 0;
        const int position = BlockText::Get(block, 3, kMaxMsn, m_strMsn, Coding::Raw);
        return BlockText::Get(block, position, kMaxName, m_strName, Coding::PhoneCharSet);
    }
    case DataDir::ToBlock: {
        block[0] = kBlockId;
        block[1] = 1;
        block[2] = index;
        const int position =
            BlockText::Put(block, 3, std::string_view(m_strMsn).substr(0, kMaxMsn), Coding::Raw);
        return BlockText::Put(block, position, std::string_view(m_strName).substr(0, kMaxName),
                              Coding::PhoneCharSet);
    }
    case DataDir::Request:
        block[0] = kBlockId;
        block[1] = 0;
        block[2] = index;
        return 3;
    default:
        return CData::MoveBlock(dataDir, block, arg);
    }
}

std::string CData_DialVip::GetInfo(int which) const {
    switch (which) {
    case 0:
        return (Props().m_bDialVipDialInd ? "k" : "v") + std::to_string(m_nId);
    case 1:
        return m_strMsn;
    case 2:
        return m_strName;
    default:
        return CData::GetInfo(which);
    }
}
