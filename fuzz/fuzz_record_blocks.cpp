// Hands arbitrary blocks of up to 256 bytes, as a telephone or a line could send them, to the
// record decoders through the dispatch a read uses: the block groups of the reading transfer
// states, the states with a record of their own (version, configuration count, phonebook count
// and entries), and the block-id dispatch of the simulation. A decoded record is built into a
// block again, so that values a decoder let through cannot overrun the builder.
#include "app/CTF10CfApp.h"
#include "data/CData_All.h"
#include "data/CData_Basic.h"
#include "data/CData_DialName.h"
#include "data/CData_DialNameBasic.h"
#include "data/CData_Version.h"
#include "link/TransferGroups.h"
#include "link/TransferState.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// The decoders that take no group: selected after the groups' records.
enum class Single { Version, ConfigurationCount, PhonebookCount, PhonebookEntry, Simulation };
constexpr int kSingles = 5;

struct GroupRecord {
    const BlockGroup* group;
    int position;
};

CData_All& Data() {
    static CData_All& data = []() -> CData_All& {
        CTF10CfApp& app = TheApp();
        app.m_bAppCfg = 1;
        app.m_bAppDialName = 1;
        // The type with the most records: every group has blocks.
        app.DerivatToProperties(24, 4000);
        static CData_All all;
        all.GetKeyCount();
        return all;
    }();
    return data;
}

const std::vector<GroupRecord>& GroupRecords() {
    static const std::vector<GroupRecord> records = [] {
        std::vector<GroupRecord> list;
        for (int state = static_cast<int>(TransferState::RxVersion);
             state <= static_cast<int>(TransferState::RxSimuEnd); ++state) {
            const BlockGroup* group = BlockGroupOf(state);
            if (group == nullptr || group->sending)
                continue;
            for (int position = 0; position < group->count(Data()); ++position)
                list.push_back({group, position});
        }
        return list;
    }();
    return records;
}

// Decodes the block as the transfer machine does, then builds a block from the record.
void DecodeAndBuild(CData& record, std::uint8_t* block, int arg) {
    record.MoveBlock(0, block, arg);
    std::array<std::uint8_t, CData::kBlockSize> built{};
    record.MoveBlock(1, built.data(), arg);
}

void DecodeSingle(Single which, std::uint8_t* block, int selector) {
    CData_All& data = Data();
    switch (which) {
    case Single::Version:
        DecodeAndBuild(data.m_Version, block, 0);
        return;
    case Single::ConfigurationCount: {
        CData_Basic scratch;
        DecodeAndBuild(scratch, block, 0);
        return;
    }
    case Single::PhonebookCount:
        DecodeAndBuild(data.m_DialNames.m_Basic, block, 0);
        return;
    case Single::PhonebookEntry: {
        CData_DialName entry;
        const int index = selector % static_cast<int>(CData_AllDialName::kCapacity);
        entry.SetIndex(static_cast<std::uint32_t>(index));
        DecodeAndBuild(entry, block, index);
        return;
    }
    case Single::Simulation: {
        int index = block[2];
        if (CData* record = data.ObjInd_From_BlockInd(block[0], index))
            DecodeAndBuild(*record, block, index);
        return;
    }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    if (size < 2)
        return 0;
    const std::vector<GroupRecord>& records = GroupRecords();
    const int selector = bytes[0] | (bytes[1] << 8);
    // The machine's receive buffer: kBlockSize bytes, zeroed behind what arrived.
    std::array<std::uint8_t, CData::kBlockSize> block{};
    const std::size_t length = std::min<std::size_t>(size - 2, block.size());
    std::memcpy(block.data(), bytes + 2, length);

    const int target = selector % static_cast<int>(records.size() + kSingles);
    if (target < static_cast<int>(records.size())) {
        const GroupRecord& chosen = records[static_cast<std::size_t>(target)];
        CData& record = chosen.group->record(Data(), chosen.position);
        const int arg =
            chosen.group->argIsPosition ? chosen.position : static_cast<int>(record.GetId());
        DecodeAndBuild(record, block.data(), arg);
        return 0;
    }
    DecodeSingle(static_cast<Single>(target - static_cast<int>(records.size())), block.data(),
                 selector);
    return 0;
}
