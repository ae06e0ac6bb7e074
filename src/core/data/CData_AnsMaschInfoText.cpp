#include "data/CData_AnsMaschInfoText.h"

#include "data/SectionFields.h"

#include <string>

CData_AnsMaschInfoText::CData_AnsMaschInfoText() {
    MakeName("AnsMaschInfoText");
}

void CData_AnsMaschInfoText::SetIndex(std::uint32_t index) {
    m_nId = index;
    MakeName("AnsMaschInfoText");
}

bool CData_AnsMaschInfoText::operator==(const CData& other) const {
    const auto* o = dynamic_cast<const CData_AnsMaschInfoText*>(&other);
    return o != nullptr && CData::operator==(other) && m_bAnnounce == o->m_bAnnounce &&
           m_bInfoText == o->m_bInfoText && m_bEndText == o->m_bEndText &&
           m_bFullAbText == o->m_bFullAbText;
}

std::unique_ptr<CData> CData_AnsMaschInfoText::NewDeepCopy() const {
    return std::make_unique<CData_AnsMaschInfoText>(*this);
}

int CData_AnsMaschInfoText::MoveFile(int direction, int /*format*/) {
    SectionFields file(direction, GetName());
    for (int i = 0; i < kAnnounceCount; ++i)
        file.Switch("Announce" + std::to_string(i + 1), m_bAnnounce[i]);
    file.Switch("FullAbText", m_bFullAbText);
    file.Switch("EndText", m_bEndText);
    for (int i = 0; i < kInfoTextCount; ++i)
        file.Switch("InfoText" + std::to_string(i + 1), m_bInfoText[i]);
    return 1;
}

int CData_AnsMaschInfoText::MoveBlock(int dataDir, std::uint8_t* block, int arg) {
    if (block == nullptr)
        return 0;
    switch (dataDir) {
    case DataDir::FromBlock:
        return FromBlock(block);
    case DataDir::ToBlock:
        return 0; // the telephone's recordings are never written back
    case DataDir::Request:
        block[0] = kBlockId;
        block[1] = 0;
        return 2;
    default:
        return CData::MoveBlock(dataDir, block, arg);
    }
}

int CData_AnsMaschInfoText::FromBlock(const std::uint8_t* block) {
    if (block[0] != kBlockId || block[1] != 1)
        return 0;
    int offset = 2;
    for (int& announce : m_bAnnounce)
        announce = block[offset++];
    m_bEndText = block[offset++];
    m_bFullAbText = block[offset++];
    for (int& text : m_bInfoText)
        text = block[offset++];
    return offset;
}
