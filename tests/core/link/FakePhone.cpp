/*
 * Implements FakePhone. Each open variant counts itself and takes openResult. Write records each
 * block and, when connected with autoAnswer on, queues the answer that AnswerTo picks. DeliverOne
 * moves the oldest answer into the read buffer and raises IND_DATA, so the layer above fetches it
 * through Read. Data answers come from the phone's own records, found by rebuilding each record's
 * request block and comparing bytes.
 */
#include "FakePhone.h"

#include "data/CData_All.h"

#include <algorithm>
#include <cstring>

FakePhone::FakePhone(CData_All& phone) : CLayerPP(256), m_phone(phone) {}

int FakePhone::Open() {
    ++opens[0];
    m_bOpen = openResult;
    return openResult;
}

int FakePhone::OpenSystel() {
    ++opens[1];
    m_bOpen = openResult;
    return openResult;
}

int FakePhone::OpenSystelQPX() {
    ++opens[2];
    m_bOpen = openResult;
    return openResult;
}

// Dropping queued answers keeps anything from before the close from being delivered after a
// reopen.
int FakePhone::Close() {
    m_bOpen = 0;
    m_bConnected = 0;
    m_answers.clear();
    return 1;
}

// The base OnRx passes the indication up and sets the connection flag that Write checks.
void FakePhone::Connect() {
    CLayerPP::OnRx(IND_CONNECT);
}

void FakePhone::Disconnect() {
    CLayerPP::OnRx(IND_DISCONNECT);
}

bool FakePhone::DeliverOne() {
    if (m_answers.empty())
        return false;
    m_reading = m_answers.front();
    m_answers.pop_front();
    CLayerPP::OnRx(IND_DATA);
    return true;
}

// Hands over at most length bytes of the current answer and discards the rest, so a second read
// returns 0 until DeliverOne runs again.
int FakePhone::Read(std::uint8_t* buffer, int length) {
    const int count = std::min(length, static_cast<int>(m_reading.size()));
    std::memcpy(buffer, m_reading.data(), static_cast<std::size_t>(count));
    m_reading.clear();
    return count;
}

// Blocks written while disconnected are neither kept nor answered.
int FakePhone::Write(const std::uint8_t* buffer, int length) {
    if (!m_bConnected)
        return 0;
    const Block block(buffer, buffer + length);
    sent.push_back(block);
    if (!autoAnswer)
        return length;
    if (auto answer = AnswerTo(block))
        m_answers.push_back(*answer);
    return length;
}

std::vector<std::uint8_t> FakePhone::SentIds() const {
    std::vector<std::uint8_t> ids;
    for (const Block& block : sent)
        ids.push_back(block.at(0));
    return ids;
}

// The checks run in this order: an override that returns a value, neverAnswer, negative
// acknowledgements, an acknowledgement when the second byte is 1, and then record data. For
// example, nakTimes[id] = 2 gives 00 00 to the first two writes and the normal answer to the
// third.
std::optional<Block> FakePhone::AnswerTo(const Block& block) {
    if (answerOverride)
        if (auto answer = answerOverride(block))
            return answer;
    const std::uint8_t id = block.at(0);
    if (neverAnswer.count(id) != 0)
        return std::nullopt;
    if (auto nak = nakTimes.find(id); nak != nakTimes.end() && nak->second > 0) {
        --nak->second;
        return Block{0x00, 0x00};
    }
    if (block.size() >= 2 && block[1] == 1)
        return Block{0x00, 0x01};
    return DataBlockFor(block);
}

namespace {

// The telephone sends its info texts, but the record builds no data block of its own.
Block InfoTextBlock(const CData_AnsMaschInfoText& texts) {
    Block block{CData_AnsMaschInfoText::kBlockId, 0x01};
    for (const int announce : texts.m_bAnnounce)
        block.push_back(static_cast<std::uint8_t>(announce));
    block.push_back(static_cast<std::uint8_t>(texts.m_bEndText));
    block.push_back(static_cast<std::uint8_t>(texts.m_bFullAbText));
    for (const int info : texts.m_bInfoText)
        block.push_back(static_cast<std::uint8_t>(info));
    return block;
}

} // namespace

// The info-text request is answered from InfoTextBlock. Any other request is matched in Records
// order, and the first match wins; built is cleared before each build, so no bytes remain from an
// earlier record.
std::optional<Block> FakePhone::DataBlockFor(const Block& request) {
    if (request == Block{CData_AnsMaschInfoText::kBlockId, 0x00})
        return InfoTextBlock(m_phone.m_Cfg.m_AnsMaschInfoText);
    std::uint8_t built[256];
    for (const auto& [record, arg] : Records()) {
        std::memset(built, 0, sizeof built);
        const int length = record->MoveBlock(DataDir::Request, built, arg);
        if (length <= 0 || static_cast<std::size_t>(length) != request.size() ||
            !std::equal(request.begin(), request.end(), built))
            continue;
        std::memset(built, 0, sizeof built);
        const int dataLength = record->MoveBlock(DataDir::ToBlock, built, arg);
        return Block(built, built + dataLength);
    }
    return std::nullopt;
}

// The list holds the version with arg 0, the basic block once for each part 0 to 8, every other
// record with its own id, and then the dial-name list entries.
std::vector<std::pair<CData*, int>> FakePhone::Records() {
    std::vector<std::pair<CData*, int>> records;
    auto add = [&](CData& record) {
        records.emplace_back(&record, static_cast<int>(record.GetId()));
    };
    auto addAll = [&](auto& array) {
        for (auto& record : array)
            add(record);
    };
    CData_AllCfg& cfg = m_phone.m_Cfg;
    records.emplace_back(&m_phone.m_Version, 0);
    for (int part = 0; part < 9; ++part)
        records.emplace_back(&cfg.m_Basic, part);
    addAll(cfg.m_VersionModule);
    addAll(cfg.m_MsnPara);
    addAll(cfg.m_DialFilter);
    addAll(cfg.m_DialVip);
    addAll(cfg.m_Key);
    addAll(cfg.m_AlarmCall);
    addAll(cfg.m_CallFilter);
    add(cfg.m_AnswerMaschine);
    addAll(cfg.m_AnsMaschPerMsn);
    add(cfg.m_AnsMaschInfoText);
    addAll(cfg.m_AnsMaschTimeType);
    add(cfg.m_Tone);
    add(cfg.m_VoiceMail);
    add(cfg.m_Audio);
    addAll(cfg.m_KeyKM2);
    add(m_phone.m_DialNames.m_Basic);
    CData_LstData& list = m_phone.m_DialNames.List();
    for (CData* entry = list.GetFirst(); entry != nullptr; entry = list.GetNext())
        add(*entry);
    return records;
}
