#include "data/CData_FirmwareUpdate.h"

#include "data/CData_CharSet.h"
#include "data/PabxLinkSettings.h"

#include <algorithm>

CData_FirmwareUpdate::CData_FirmwareUpdate() {
    MakeName("FirmwareUpdate");
}

void CData_FirmwareUpdate::SetIndex(std::uint32_t index) {
    m_nId = index;
    MakeName("FirmwareUpdate");
}

bool CData_FirmwareUpdate::operator==(const CData& other) const {
    return dynamic_cast<const CData_FirmwareUpdate*>(&other) != nullptr && CData::operator==(other);
}

std::unique_ptr<CData> CData_FirmwareUpdate::NewDeepCopy() const {
    return std::make_unique<CData_FirmwareUpdate>(*this);
}

int CData_FirmwareUpdate::MoveFile(int /*direction*/, int /*format*/) {
    return 1;
}

int CData_FirmwareUpdate::MoveBlock(int dataDir, std::uint8_t* block, int arg) {
    m_strServiceNo = PabxLink().serviceNo;
    if (block == nullptr)
        return 0;
    switch (dataDir) {
    case DataDir::FromBlock:
        return ReadBlock(block);
    case DataDir::ToBlock:
        return WriteBlock(block);
    case DataDir::Request:
        block[0] = kBlockId;
        block[1] = 0x00;
        return 2;
    default:
        return CData::MoveBlock(dataDir, block, arg);
    }
}

int CData_FirmwareUpdate::WriteBlock(std::uint8_t* block) const {
    // A longer number than the block holds is cut at the block's end.
    const std::size_t length = std::min<std::size_t>(m_strServiceNo.size(), kBlockSize - 3);
    block[0] = kBlockId;
    block[1] = 0x01;
    block[2] = static_cast<std::uint8_t>(length);
    std::copy_n(m_strServiceNo.data(), length, block + 3);
    return static_cast<int>(length) + 3;
}

int CData_FirmwareUpdate::ReadBlock(const std::uint8_t* block) {
    if (block[0] != kBlockId || block[1] != 0x01)
        return 0;
    const std::size_t length = std::min<std::size_t>(block[2], kServiceNoMax);
    CData_CharSet::memcpycstr(m_strServiceNo, block + 3, length);
    return static_cast<int>(length) + 3;
}
