#include "data/CData_PinReset.h"

#include <algorithm>

CData_PinReset::CData_PinReset() {
    MakeName("PinReset");
}

void CData_PinReset::SetIndex(std::uint32_t index) {
    m_nId = index;
    MakeName("PinReset");
}

bool CData_PinReset::operator==(const CData& other) const {
    return dynamic_cast<const CData_PinReset*>(&other) != nullptr && CData::operator==(other);
}

std::unique_ptr<CData> CData_PinReset::NewDeepCopy() const {
    return std::make_unique<CData_PinReset>(*this);
}

int CData_PinReset::MoveFile(int /*direction*/, int /*format*/) {
    return 1;
}

int CData_PinReset::MoveBlock(int dataDir, std::uint8_t* block, int arg) {
    if (dataDir == DataDir::FromBlock || dataDir == DataDir::Request || block == nullptr)
        return 0;
    if (dataDir != DataDir::ToBlock)
        return CData::MoveBlock(dataDir, block, arg);
    // Head, length byte and the trailing "P" leave the rest of the block for the PIN.
    const std::size_t length = std::min<std::size_t>(m_strPin.size(), kBlockSize - 4);
    block[0] = kBlockId;
    block[1] = 0x01;
    block[2] = static_cast<std::uint8_t>(length);
    std::copy_n(m_strPin.data(), length, block + 3);
    block[3 + length] = 'P';
    return static_cast<int>(length) + 4;
}
