#include "data/CData_DialNameBasic.h"

#include "data/CData_AllDialName.h"
#include "data/CData_FileExRam.h"
#include "types/CData_Types.h"

#include <string>

namespace {
// A full phonebook holds kCapacity entries, and its count says so.
constexpr int kMaxCount = static_cast<int>(CData_AllDialName::kCapacity);
} // namespace

CData_DialNameBasic::CData_DialNameBasic() {
    MakeName("DialNameBasic");
}

void CData_DialNameBasic::SetIndex(std::uint32_t index) {
    m_nId = index;
    MakeName("DialNameBasic");
}

bool CData_DialNameBasic::operator==(const CData& other) const {
    const auto* basic = dynamic_cast<const CData_DialNameBasic*>(&other);
    return basic != nullptr && CData::operator==(other) && m_nCount == basic->m_nCount;
}

int CData_DialNameBasic::MoveFile(int direction, int /*format*/) {
    std::string text;
    if (direction == 0) {
        FileStore().GetString(m_strSectionName, "Count", "", text, 30);
        CData_Types::StrToInt(m_nCount, text.c_str(), 0, kMaxCount);
    } else {
        CData_Types::IntToStr(m_nCount, text, 0, kMaxCount);
        FileStore().PutString(m_strSectionName, "Count", text);
    }
    return 1;
}

int CData_DialNameBasic::MoveBlock(int dataDir, std::uint8_t* block, int arg) {
    switch (dataDir) {
    case DataDir::FromBlock:
        if (block[0] != kBlockId || block[1] != 1)
            return 0;
        m_nCount = block[2];
        return 3;
    case DataDir::ToBlock:
        block[0] = kBlockId;
        block[1] = 1;
        block[2] = static_cast<std::uint8_t>(m_nCount);
        return 3;
    case DataDir::Request:
        block[0] = kBlockId;
        block[1] = 0;
        return 2;
    default:
        return CData::MoveBlock(dataDir, block, arg);
    }
}
