#include "data/CData_Audio.h"

#include "data/SectionFields.h"

namespace {

std::uint8_t Byte(int value) {
    return static_cast<std::uint8_t>(value);
}

} // namespace

CData_Audio::CData_Audio() {
    MakeName("Audio");
}

void CData_Audio::SetIndex(std::uint32_t index) {
    m_nId = index;
    MakeName("Audio");
}

bool CData_Audio::operator==(const CData& other) const {
    const auto* o = dynamic_cast<const CData_Audio*>(&other);
    return o != nullptr && CData::operator==(other) && m_bMelodyOut == o->m_bMelodyOut &&
           m_bAnnounceOut == o->m_bAnnounceOut && m_bOpenListeningOut == o->m_bOpenListeningOut &&
           m_bIntercomOut == o->m_bIntercomOut && m_bABListeningOut == o->m_bABListeningOut;
}

std::unique_ptr<CData> CData_Audio::NewDeepCopy() const {
    return std::make_unique<CData_Audio>(*this);
}

int CData_Audio::MoveFile(int direction, int /*format*/) {
    SectionFields file(direction, GetName());
    file.Switch("MelodyOut", m_bMelodyOut);
    file.Switch("AnnounceOut", m_bAnnounceOut);
    file.Switch("OpenListeningOut", m_bOpenListeningOut);
    file.Switch("IntercomOut", m_bIntercomOut);
    file.Switch("ABListeningOut", m_bABListeningOut);
    return 1;
}

int CData_Audio::MoveBlock(int dataDir, std::uint8_t* block, int arg) {
    if (block == nullptr)
        return 0;
    switch (dataDir) {
    case DataDir::FromBlock:
        return FromBlock(block);
    case DataDir::ToBlock:
        block[0] = kBlockId;
        block[1] = 1;
        block[2] = Byte(m_bMelodyOut);
        block[3] = Byte(m_bAnnounceOut);
        block[4] = Byte(m_bOpenListeningOut);
        block[5] = Byte(m_bIntercomOut);
        block[6] = Byte(m_bABListeningOut);
        return kBlockLength;
    case DataDir::Request:
        block[0] = kBlockId;
        block[1] = 0;
        return 2;
    default:
        return CData::MoveBlock(dataDir, block, arg);
    }
}

int CData_Audio::FromBlock(const std::uint8_t* block) {
    if (block[0] != kBlockId || block[1] != 1)
        return 0;
    m_bMelodyOut = block[2];
    m_bAnnounceOut = block[3];
    m_bOpenListeningOut = block[4];
    m_bIntercomOut = block[5];
    m_bABListeningOut = block[6];
    return kBlockLength;
}
