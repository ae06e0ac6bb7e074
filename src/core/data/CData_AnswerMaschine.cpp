#include "data/CData_AnswerMaschine.h"

#include "data/BlockText.h"
#include "data/SectionFields.h"
#include "phonetype/PhoneTypeProperties.h"
#include "types/CData_Types.h"

namespace {

constexpr int kCallDeflectionModeMax = 3;

int StrToCallDeflectionMode(int& value, const char* text) {
    return CData_Types::StrToInt(value, text, 0, kCallDeflectionModeMax);
}

int CallDeflectionModeToStr(int& value, std::string& text) {
    return CData_Types::IntToStr(value, text, 0, kCallDeflectionModeMax);
}

std::uint8_t Byte(int value) {
    return static_cast<std::uint8_t>(value);
}

} // namespace

CData_AnswerMaschine::CData_AnswerMaschine() {
    MakeName("AnswerMaschine");
}

void CData_AnswerMaschine::SetIndex(std::uint32_t index) {
    m_nId = index;
    MakeName("AnswerMaschine");
}

bool CData_AnswerMaschine::operator==(const CData& other) const {
    const auto* o = dynamic_cast<const CData_AnswerMaschine*>(&other);
    return o != nullptr && CData::operator==(other) && m_bActive == o->m_bActive &&
           m_bListen == o->m_bListen && m_bSortMsn == o->m_bSortMsn &&
           m_bRemoteProgramming == o->m_bRemoteProgramming &&
           m_nSpeechQuality == o->m_nSpeechQuality && m_bCallDeflection == o->m_bCallDeflection &&
           m_iCallDeflection == o->m_iCallDeflection &&
           m_nCallsTillCalldefelction == o->m_nCallsTillCalldefelction &&
           m_bMessageOnCalldeflection == o->m_bMessageOnCalldeflection &&
           m_bMessageOnFullAM == o->m_bMessageOnFullAM &&
           m_strCallDeflectionNumber == o->m_strCallDeflectionNumber;
}

std::unique_ptr<CData> CData_AnswerMaschine::NewDeepCopy() const {
    return std::make_unique<CData_AnswerMaschine>(*this);
}

int CData_AnswerMaschine::MoveFile(int direction, int /*format*/) {
    using namespace CData_Types;
    SectionFields file(direction, GetName());
    file.Switch("Active", m_bActive);
    file.Switch("Listen", m_bListen);
    file.Switch("RemoteProgramming", m_bRemoteProgramming);
    file.Switch("CallDeflection", m_bCallDeflection);
    file.Number("iCallDeflection", m_iCallDeflection, StrToCallDeflectionMode,
                CallDeflectionModeToStr, 0);
    file.Switch("MessageOnCalldeflection", m_bMessageOnCalldeflection);
    file.Switch("MessageOnFullAM", m_bMessageOnFullAM);
    file.Switch("SortMsn", m_bSortMsn);
    file.Number("SpeechQuality", m_nSpeechQuality, StrToSpeechQuality, SpeechQualityToStr, 2);
    file.Number("CallsTillCalldefelction", m_nCallsTillCalldefelction, StrToCallsTillCalldefelction,
                CallsTillCalldefelctionToStr, 0);
    file.Text("CallDeflectionNumber", m_strCallDeflectionNumber, StrToCallDeflectionNumber);
    return 1;
}

int CData_AnswerMaschine::MoveBlock(int dataDir, std::uint8_t* block, int arg) {
    if (block == nullptr)
        return 0;
    switch (dataDir) {
    case DataDir::FromBlock:
        return FromBlock(block);
    case DataDir::ToBlock:
        return ToBlock(block);
    case DataDir::Request:
        block[0] = kBlockId;
        block[1] = 0;
        return 2;
    default:
        return CData::MoveBlock(dataDir, block, arg);
    }
}

int CData_AnswerMaschine::ToBlock(std::uint8_t* block) const {
    block[0] = kBlockId;
    block[1] = 1;
    block[2] = Byte(m_bActive);
    block[3] = Byte(m_bListen);
    block[4] = Byte(m_bRemoteProgramming);
    block[5] = Byte(m_nSpeechQuality);
    block[6] = Byte(Props().m_bCallDeflectionMode ? m_iCallDeflection : m_bCallDeflection);
    block[7] = Byte(m_bSortMsn);
    block[8] = Byte(m_nCallsTillCalldefelction + 1);
    block[9] = Byte(m_bMessageOnCalldeflection);
    block[10] = Byte(m_bMessageOnFullAM);
    return BlockText::Put(block, 11, m_strCallDeflectionNumber, BlockText::Coding::Raw);
}

int CData_AnswerMaschine::FromBlock(const std::uint8_t* block) {
    if (block[0] != kBlockId || block[1] != 1)
        return 0;
    m_bActive = block[2];
    m_bListen = block[3];
    m_bRemoteProgramming = block[4];
    m_nSpeechQuality = block[5];
    (Props().m_bCallDeflectionMode ? m_iCallDeflection : m_bCallDeflection) = block[6];
    m_bSortMsn = block[7];
    // The count travels one up; a received 0 would give an impossible count of -1.
    m_nCallsTillCalldefelction = block[8] > 0 ? block[8] - 1 : 0;
    m_bMessageOnCalldeflection = block[9];
    m_bMessageOnFullAM = block[10];
    return BlockText::Get(block, 11, kMaxCallDeflectionNumber, m_strCallDeflectionNumber,
                          BlockText::Coding::Raw);
}
