#pragma once

#include "link/CLayerPP.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

class CData;
class CData_All;

using Block = std::vector<std::uint8_t>;

// A scripted telephone below the transfer layer. It answers every request block with the data
// block of the matching record of its own data set (the record whose request block is the same
// bytes), acknowledges every data block, and keeps what was sent. Answers wait in a queue until
// the test delivers them, so that no answer re-enters the transfer layer while it is sending.
// Faults on demand: blocks that are never answered, negative acknowledgements, a replaced answer.
class FakePhone : public CLayerPP {
public:
    explicit FakePhone(CData_All& phone);

    int Open() override;
    int OpenSystel() override;
    int OpenSystelQPX() override;
    int Close() override;
    int Read(std::uint8_t* buffer, int length) override;
    int Write(const std::uint8_t* buffer, int length) override;

    // Reports the link up to the layer above.
    void Connect();
    // Reports the link down.
    void Disconnect();
    // Hands the oldest queued answer up; false when none is queued.
    bool DeliverOne();
    // Queues a block from the far end (the other side of a simulation).
    void Inject(Block block) { m_answers.push_back(std::move(block)); }

    // Every block written, in order.
    std::vector<Block> sent;
    // The first byte of every block written.
    std::vector<std::uint8_t> SentIds() const;
    // How many times each open ran (0 plain, 1 PABX, 2 QPX).
    int opens[3] = {0, 0, 0};
    int openResult = 1;
    // Off: written blocks are only kept, never answered.
    bool autoAnswer = true;

    // Blocks with these ids are never answered.
    std::set<std::uint8_t> neverAnswer;
    // Blocks with these ids get a negative acknowledgement (0x00 0x00) the first n times.
    std::map<std::uint8_t, int> nakTimes;
    // Replaces the answer to a block when it returns a value.
    std::function<std::optional<Block>(const Block& sent)> answerOverride;

private:
    std::optional<Block> AnswerTo(const Block& block);
    std::optional<Block> DataBlockFor(const Block& request);
    // Every record of the telephone with the arg its MoveBlock takes.
    std::vector<std::pair<CData*, int>> Records();

    CData_All& m_phone;
    std::deque<Block> m_answers;
    Block m_reading;
};
