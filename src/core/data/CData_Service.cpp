#include "data/CData_Service.h"

#include <algorithm>

CData_Service::CData_Service() {
    MakeName("Service");
}

void CData_Service::SetIndex(std::uint32_t index) {
    m_nId = index;
    MakeName("Service");
}

bool CData_Service::operator==(const CData& other) const {
    return dynamic_cast<const CData_Service*>(&other) != nullptr && CData::operator==(other);
}

std::unique_ptr<CData> CData_Service::NewDeepCopy() const {
    return std::make_unique<CData_Service>(*this);
}

int CData_Service::MoveFile(int /*direction*/, int /*format*/) {
    return 1;
}

int CData_Service::MoveBlock(int dataDir, std::uint8_t* block, int arg) {
    if (dataDir == DataDir::FromBlock || dataDir == DataDir::Request || block == nullptr)
        return 0;
    if (dataDir != DataDir::ToBlock)
        return CData::MoveBlock(dataDir, block, arg);
    block[0] = kBlockId;
    block[1] = 0x01;
    std::copy(m_nServiceCmd.begin(), m_nServiceCmd.end(), block + 2);
    return static_cast<int>(kCommandCount) + 2;
}
