#include "data/CData_Tone.h"

#include "data/CData_FileExRam.h"
#include "types/CData_Types.h"

#include <string>

namespace {
constexpr const char* kKey = "LoudAnswerMachine";
}

CData_Tone::CData_Tone() {
    MakeName("Tone");
}

void CData_Tone::SetIndex(std::uint32_t index) {
    m_nId = index;
    MakeName("Tone");
}

bool CData_Tone::operator==(const CData& other) const {
    const auto* tone = dynamic_cast<const CData_Tone*>(&other);
    return tone != nullptr && CData::operator==(other) &&
           m_nLoudAnswerMachine == tone->m_nLoudAnswerMachine;
}

std::unique_ptr<CData> CData_Tone::NewDeepCopy() const {
    return std::make_unique<CData_Tone>(*this);
}

int CData_Tone::MoveFile(int direction, int /*format*/) {
    std::string text;
    if (direction == 0) {
        FileStore().GetString(GetName(), kKey, "1", text);
        CData_Types::StrToLoud(m_nLoudAnswerMachine, text.c_str());
    } else {
        CData_Types::LoudToStr(m_nLoudAnswerMachine, text);
        FileStore().PutString(GetName(), kKey, text);
    }
    return 1;
}

int CData_Tone::MoveBlock(int dataDir, std::uint8_t* block, int arg) {
    if (block == nullptr)
        return 0;
    switch (dataDir) {
    case DataDir::FromBlock:
        if (block[0] != kBlockId || block[1] != 0x01)
            return 0;
        m_nLoudAnswerMachine = block[2];
        return 3;
    case DataDir::ToBlock:
        block[0] = kBlockId;
        block[1] = 0x01;
        block[2] = static_cast<std::uint8_t>(m_nLoudAnswerMachine);
        return 3;
    case DataDir::Request:
        block[0] = kBlockId;
        block[1] = 0x00;
        return 2;
    default:
        return CData::MoveBlock(dataDir, block, arg);
    }
}
