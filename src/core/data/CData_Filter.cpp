#include "data/CData_Filter.h"

#include "data/BlockText.h"
#include "data/SectionFields.h"
#include "types/CData_Types.h"

#include <typeinfo>

bool CData_Filter::operator==(const CData& other) const {
    if (typeid(*this) != typeid(other))
        return false;
    const auto& o = static_cast<const CData_Filter&>(other);
    return CData::operator==(other) && m_strMsn == o.m_strMsn;
}

int CData_Filter::MoveFile(int direction, int /*format*/) {
    SectionFields file(direction, GetName());
    file.Text("Msn", m_strMsn, CData_Types::StrToMsnExt);
    return 1;
}

int CData_Filter::MoveBlock(int dataDir, std::uint8_t* block, int arg) {
    if (block == nullptr)
        return 0;
    switch (dataDir) {
    case DataDir::FromBlock:
        return FromBlock(block);
    case DataDir::ToBlock:
        block[0] = BlockId();
        block[1] = 1;
        block[2] = static_cast<std::uint8_t>(m_nId);
        return BlockText::Put(block, 3, m_strMsn, BlockText::Coding::Raw);
    case DataDir::Request:
        block[0] = BlockId();
        block[1] = 0;
        block[2] = static_cast<std::uint8_t>(m_nId);
        return 3;
    default:
        return CData::MoveBlock(dataDir, block, arg);
    }
}

int CData_Filter::FromBlock(const std::uint8_t* block) {
    if (block[0] != BlockId() || block[1] != 1 || block[2] != static_cast<std::uint8_t>(m_nId))
        return 0;
    return BlockText::Get(block, 3, kMaxMsn, m_strMsn, BlockText::Coding::Raw);
}
