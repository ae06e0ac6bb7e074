// A read followed by an unchanged write must leave the telephone exactly as it was. The table
// below is written from the published property rules (firmware thresholds, telephone types, the
// module kinds each type can carry), not from the program's own conditions, so that a condition
// the program gets wrong shows up as a telephone that changed.
//
// Each case: the emulated telephone is read into a new document, the document is saved and
// opened again, and written back without an edit. Every block the telephone holds must then be
// byte for byte what it was, and the write must not have sent a block that the read did not ask
// for. The configurator's transfer layer and the emulator run in this process on an in-memory
// wire and the virtual clock.
#include "ProgramScope.h"
#include "TelephoneFill.h"
#include "TempFolder.h"
#include "TraceCapture.h"
#include "VirtualClock.h"
#include "WireEnd.h"
#include "app/CTF10CfApp.h"
#include "data/CData_All.h"
#include "docview/CTF10CfDoc.h"
#include "link/CLayerPP_Data.h"
#include "link/TelephoneEmulator.h"
#include "link/TransferSession.h"
#include "phonetype/PhoneTypeCode.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr TransferKind kReadCfg = TransferKind::ReadConfig;
constexpr TransferKind kWriteCfg = TransferKind::WriteConfig;
constexpr std::uint8_t kVersionBlock = 0x10;

// Every firmware threshold of the property rules; each case runs just below and at it.
constexpr int kThresholds[] = {2000, 2020, 2060, 2100, 2130, 3000, 3010, 3300, 3400, 4000};

// Module records 0 to 3 and the first-kind module flag of the basic record.
struct Modules {
    std::array<int, 4> types{};
    int km1 = 0;
};

struct TypeRow {
    int type;
    // Carries first-kind modules (KM1): every type except TX08, TX08U, TX12, TX20, TX22, TX22U.
    bool km1;
    // Reports its module positions (answering-machine module at 0, KM2 at 1 to 3): TX22, TX22U.
    bool modulePositions;
};

// Every telephone type an edition can serve; TF20 and TF22 are never served.
constexpr TypeRow kTypes[] = {
    {kPhoneTF10, true, false},  {kPhoneTF14, true, false},   {kPhoneTF16, true, false},
    {kPhoneTX08, false, false}, {kPhoneTX08U, false, false}, {kPhoneTX10, true, false},
    {kPhoneTX12, false, false}, {kPhoneTX14, true, false},   {kPhoneTX16, true, false},
    {kPhoneTX20, false, false}, {kPhoneTX22, false, true},   {kPhoneTX22U, false, true},
};

std::vector<int> FirmwarePoints() {
    std::set<int> points;
    for (int threshold : kThresholds) {
        points.insert(threshold - 10);
        points.insert(threshold);
    }
    return {points.begin(), points.end()};
}

std::vector<Modules> ModuleChoices(const TypeRow& row) {
    constexpr int kAb = CData_VersionModule::kAnswerMachine;
    constexpr int kKm2 = CData_VersionModule::kKM2;
    if (row.km1)
        return {Modules{}, Modules{{}, 1}};
    if (!row.modulePositions)
        return {Modules{}};
    std::vector<Modules> choices;
    for (int first : {0, kAb})
        for (int km2 = 0; km2 <= 3; ++km2) {
            Modules modules;
            modules.types[0] = first;
            for (int k = 1; k <= km2; ++k)
                modules.types[static_cast<std::size_t>(k)] = kKm2;
            choices.push_back(modules);
        }
    return choices;
}

std::string FirmwareText(int firmware) {
    char text[16];
    std::snprintf(text, sizeof text, "%d.%02d", firmware / 1000, firmware % 1000 / 10);
    return text;
}

std::string CaseName(int type, int firmware, const Modules& modules) {
    std::string name = PhoneTypeName(type) + " " + FirmwareText(firmware) + " modules";
    for (int module : modules.types)
        name += " " + std::to_string(module);
    return name + (modules.km1 ? " KM1" : "");
}

// A block's identity on the wire: block id and, for the kinds with more than one record, the
// record index (for a second-kind module key also the position within the module).
std::string BlockKey(const Bytes& block) {
    static const std::set<int> kIndexed = {0x60, 0x61, 0x62, 0x63, 0x64, 0x65,
                                           0x80, 0x90, 0x9F, 0xA1, 0xA2};
    std::string key = std::to_string(block[0]);
    if (block.size() >= 3 && kIndexed.count(block[0]) != 0)
        key += "/" + std::to_string(block[2]);
    if (block.size() >= 4 && block[0] == 0x90)
        key += "/" + std::to_string(block[3]);
    return key;
}

class TransferRoundTrip : public ::testing::Test {
protected:
    TransferRoundTrip() {
        app.m_strOem = "ORVEX";
        app.m_strCountry = "GER";
        app.m_bSetTX12 = 1;
        app.m_bSetTX20 = 1;
        app.CreateDataSets();
        telephoneEnd.peer = &configuratorEnd;
        configuratorEnd.peer = &telephoneEnd;
        telephoneEnd.LinkUp(&telephone);
    }

    // The configurator's properties read the document, as the program connects them.
    void ConnectDocument() {
        CData_All& doc = *app.m_pDataDoc;
        app.SetDocumentHooks({[&doc](int type) { doc.m_Version.m_nPhoneType = type; },
                              [&doc] { return doc.m_Cfg.m_VersionModule[0].m_nModuleType; }});
    }

    void SetUpTelephone(int type, int firmware, const Modules& modules) {
        telephone.Data() = CData_All();
        CData_All& data = telephone.Data();
        data.m_Version.m_nPhoneType = type;
        data.m_Version.m_nOemType = 0;
        data.m_Version.m_strVersion = FirmwareText(firmware);
        data.m_Version.m_strSerialNo = "987654321";
        for (std::size_t m = 0; m < modules.types.size(); ++m)
            data.m_Cfg.m_VersionModule[m].m_nModuleType = modules.types[m];
        data.m_Cfg.m_Basic.m_bKM1 = modules.km1;
        telephone.ApplyVersion();
        data.GetKeyCount();
        FillTelephone(data);
    }

    // Every block the telephone answers with, under its own properties: one per record it
    // holds, whether or not the configurator asks for it.
    std::map<std::string, Bytes> TelephoneBlocks() {
        telephone.ApplyVersion();
        std::map<std::string, Bytes> blocks;
        for (const Bytes& request : EveryRequest(telephone.Data())) {
            const Bytes answer = telephone.Answer(request.data(), static_cast<int>(request.size()));
            blocks[BlockKey(request)] = answer;
        }
        return blocks;
    }

    // One transfer from open to its end; returns the transfer layer's result.
    int Run(TransferKind kind) {
        CData_All* ref = app.m_pDataRef.get();
        auto machine = std::make_unique<CLayerPP_Data>(app.m_pDataTrans.get(), ref, kind, timing);
        configuratorEnd.LinkUp(machine.get());
        configuratorEnd.written.clear();
        if (!telephone.IsOpen())
            telephone.Open();
        const int result = RunToEnd(*machine, configuratorEnd, telephoneEnd, clock, 100000);
        machine->Close();
        configuratorEnd.Unlink();
        clock.Advance(TelephoneEmulator::kReopenDelayMs);
        return result;
    }

    // What the transfer session does after a configuration transfer ends well.
    void TakeTransferResult() {
        *app.m_pDataDoc = *app.m_pDataTrans;
        app.m_pDataDoc->Validate();
        *app.m_pDataRef = *app.m_pDataTrans;
        app.m_bRefValid = 1;
    }

    // Read into a new document, save it, open it again, write it back.
    void ReadSaveOpenWrite(const std::string& name) {
        SCOPED_TRACE(name);
        ConnectDocument();
        CTF10CfDoc document(app);
        ASSERT_EQ(document.OnNewDocument(), 1);
        trace.Clear();

        TransferSession::PrepareTransferSet(kReadCfg, *app.m_pDataDoc, *app.m_pDataTrans);
        ASSERT_EQ(Run(kReadCfg), CLayerPP_Data::RESULT_DONE) << trace.Text();
        std::set<std::string> requested;
        for (const Bytes& block : configuratorEnd.written)
            requested.insert(BlockKey(block));
        TakeTransferResult();

        ASSERT_EQ(document.OnSaveDocument(documents.File("unchanged.Qvl")), 1);
        ASSERT_EQ(document.OnOpenDocument(documents.File("unchanged.Qvl")), 1);

        trace.Clear();
        TransferSession::PrepareTransferSet(kWriteCfg, *app.m_pDataDoc, *app.m_pDataTrans);
        TransferSession::SetPin(*app.m_pDataTrans, telephone.Pin());
        ASSERT_EQ(Run(kWriteCfg), CLayerPP_Data::RESULT_DONE) << trace.Text();
        for (const Bytes& block : configuratorEnd.written) {
            const bool data = block.size() >= 2 && block[1] == 1;
            if (data && block[0] != kPinBlock) {
                EXPECT_EQ(requested.count(BlockKey(block)), 1u)
                    << "written but never read: block " << BlockKey(block);
            }
        }
    }

    static constexpr std::uint8_t kPinBlock = 0x18;

    ProgramScope program{ProgramScope::Bare{}};
    CTF10CfApp& app = program.App();
    VirtualClock clock;
    TraceCapture trace;
    TempFolder documents{"tf10-unchanged", TempFolder::MemoryRoot()};
    TelephoneEmulator telephone;
    WireEnd telephoneEnd;
    WireEnd configuratorEnd;
    CLayerPP_Data::Timing timing{2000, 1000, 5};
};

class UnchangedWrite : public TransferRoundTrip, public ::testing::WithParamInterface<TypeRow> {};

TEST_P(UnchangedWrite, LeavesEveryBlockOfTheTelephoneAsItWas) {
    const TypeRow& row = GetParam();
    int cases = 0;
    for (int firmware : FirmwarePoints()) {
        // TX12 is served only from firmware 2.02 on.
        if (row.type == kPhoneTX12 && firmware < 2020)
            continue;
        for (const Modules& modules : ModuleChoices(row)) {
            const std::string name = CaseName(row.type, firmware, modules);
            SetUpTelephone(row.type, firmware, modules);
            const CData_All before = telephone.Data();
            const std::map<std::string, Bytes> blocksBefore = TelephoneBlocks();

            ReadSaveOpenWrite(name);
            if (HasFatalFailure())
                return;
            EXPECT_TRUE(telephone.Data() == before) << name;
            const std::map<std::string, Bytes> blocksAfter = TelephoneBlocks();
            for (const auto& [key, block] : blocksBefore)
                EXPECT_EQ(blocksAfter.at(key), block) << name << ": block " << key;
            ++cases;
        }
    }
    RecordProperty("cases", cases);
}

// The blocks a TX22 with firmware 3.30 and an answering-machine module at position 0 is asked
// for and sent, worked out by hand from the transfer states: basic parts 0x30 to 0x35 with the
// 3.30 ids (no extended tone, SMS or voice-box block), nine basic parts (blocks 7, 8, 9), ten MSN
// records, fourteen dial filters, ten VIP entries, ten keys (no KM1), three alarm calls under
// the info-text id, five call filters (3.30), the answering-machine groups, tone and voice mail
// (the module, from 3.01 on) and audio (3.30); no module keys. The write sends the PIN block
// after the count request and skips the recordings.
TEST_F(TransferRoundTrip, TX22WithAnAnsweringMachineModuleMovesEveryGroupInOrder) {
    const std::vector<std::pair<int, int>> reads = {
        {0x10, 1},  {0x9F, 4},  {0x30, 2},  {0x31, 1}, {0x32, 1}, {0x33, 1},
        {0x34, 1},  {0x38, 1},  {0x11, 1},  {0x40, 1}, {0x35, 1}, {0x60, 10},
        {0x61, 14}, {0x62, 10}, {0x80, 10}, {0x64, 3}, {0x65, 5}, {0xA0, 1},
        {0xA1, 11}, {0xA3, 1},  {0xA2, 9},  {0xA4, 1}, {0xA5, 1}, {0x36, 1}};
    std::vector<std::pair<int, int>> writes = reads;
    writes[2] = {0x30, 1};
    writes.insert(writes.begin() + 3, {{0x18, 1}, {0x30, 1}});
    writes.erase(std::find(writes.begin(), writes.end(), std::pair<int, int>{0xA3, 1}));
    const auto runs = [](const std::vector<Bytes>& blocks) {
        std::vector<std::pair<int, int>> result;
        for (const Bytes& block : blocks) {
            if (!result.empty() && result.back().first == block[0])
                ++result.back().second;
            else
                result.emplace_back(block[0], 1);
        }
        return result;
    };
    Modules modules;
    modules.types[0] = CData_VersionModule::kAnswerMachine;
    SetUpTelephone(kPhoneTX22, 3300, modules);
    ConnectDocument();
    CTF10CfDoc document(app);
    ASSERT_EQ(document.OnNewDocument(), 1);
    TransferSession::PrepareTransferSet(kReadCfg, *app.m_pDataDoc, *app.m_pDataTrans);
    ASSERT_EQ(Run(kReadCfg), CLayerPP_Data::RESULT_DONE) << trace.Text();
    EXPECT_EQ(runs(configuratorEnd.written), reads);
    TakeTransferResult();
    TransferSession::PrepareTransferSet(kWriteCfg, *app.m_pDataDoc, *app.m_pDataTrans);
    TransferSession::SetPin(*app.m_pDataTrans, telephone.Pin());
    ASSERT_EQ(Run(kWriteCfg), CLayerPP_Data::RESULT_DONE) << trace.Text();
    EXPECT_EQ(runs(configuratorEnd.written), writes);
}

INSTANTIATE_TEST_SUITE_P(EveryType, UnchangedWrite, ::testing::ValuesIn(kTypes),
                         [](const ::testing::TestParamInfo<TypeRow>& info) {
                             return PhoneTypeName(info.param.type);
                         });

} // namespace
