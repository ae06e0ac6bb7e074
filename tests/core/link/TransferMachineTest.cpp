/*
 * Tests CLayerPP_Data, the transfer state machine, against a FakePhone that answers from its own
 * data set. Start builds a fresh machine and fake for one transfer kind, links them and brings the
 * link up. Run then delivers answers and moves the VirtualClock on in 100 ms steps until the
 * transfer ends or no timer is left. The tests compare the data set read into trans, the block ids
 * sent, trace lines, the reference flag and the progress. Simulation kinds are driven by hand with
 * injected blocks.
 */
#include "FakePhone.h"
#include "ProgramScope.h"
#include "TraceCapture.h"
#include "VirtualClock.h"
#include "app/CTF10CfApp.h"
#include "data/CData_All.h"
#include "data/CData_DialName.h"
#include "link/CLayerPP_Data.h"
#include "link/TransferRollback.h"
#include "phonetype/PhoneTypeCode.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr TransferKind kRead = TransferKind::ReadConfig;
constexpr TransferKind kWrite = TransferKind::WriteConfig;
constexpr TransferKind kReadPhonebook = TransferKind::ReadPhonebook;
constexpr TransferKind kWritePhonebook = TransferKind::WritePhonebook;

// What the test telephone has beyond its type and firmware.
struct PhoneSetup {
    // modules holds one module type per position 0 to 3; 0 means no module there.
    int type;
    const char* firmware;
    int modules[4];
    bool alarmCalls;
    bool callFilters;
    bool answerMachine;
    bool tone;
    bool voiceMail;
    bool audio;
};

std::string Numbered(const char* base, int i) {
    return base + std::to_string(i);
}

// Gives every group the telephone sends values that differ from a new record's, so that a read
// that misses a group, or mixes two records up, leaves the data sets unequal.
void FillPhone(CData_All& phone, const PhoneSetup& setup) {
    phone.m_Version.m_nPhoneType = setup.type;
    phone.m_Version.m_nOemType = 0;
    phone.m_Version.m_strVersion = setup.firmware;
    phone.m_Version.m_strSerialNo = "123456789";
    phone.m_Version.m_strRelease = "R1";
    CData_AllCfg& cfg = phone.m_Cfg;
    cfg.m_Basic.m_nLoudBox = 5;
    cfg.m_Basic.m_strDialPre = "0";
    // An empty multiplier comes back from a block as "0".
    cfg.m_Basic.m_strPayMult = "2";
    // Each record in an array gets its own numbered value, so two records swapped or mixed up
    // would not compare equal.
    for (int i = 0; i < CData_AllCfg::kMsnParas; ++i)
        cfg.m_MsnPara[i].m_strMsn = Numbered("4711", i);
    for (int i = 0; i < CData_AllCfg::kDialFilters; ++i)
        cfg.m_DialFilter[i].m_strMsn = Numbered("0190", i);
    for (int i = 0; i < CData_AllCfg::kDialVips; ++i) {
        cfg.m_DialVip[i].m_strMsn = Numbered("555", i);
        cfg.m_DialVip[i].m_strName = Numbered("Vip", i);
    }
    for (int i = 0; i < CData_AllCfg::kKeys; ++i)
        cfg.m_Key[i].m_strDialKeyMsn = Numbered("12", i);
    for (int m = 0; m < 4; ++m)
        cfg.m_VersionModule[m].m_nModuleType = setup.modules[m];
    // Module position m, from 1 to 3, owns keys 42 * (m - 1) up to 42 * m - 1, filled only when
    // that position has a module; position 2 owns keys 42 to 83.
    for (int m = 1; m < 4; ++m)
        for (int i = 42 * (m - 1); setup.modules[m] != 0 && i < 42 * m; ++i)
            cfg.m_KeyKM2[i].m_strDialKeyMsn = Numbered("9", i);
    if (setup.alarmCalls)
        for (auto& call : cfg.m_AlarmCall)
            call.m_nHour = 7;
    if (setup.callFilters)
        for (int i = 0; i < CData_AllCfg::kCallFilters; ++i)
            cfg.m_CallFilter[i].m_strMsn = Numbered("0137", i);
    if (setup.answerMachine) {
        cfg.m_AnswerMaschine.m_bActive = 1;
        for (auto& perMsn : cfg.m_AnsMaschPerMsn)
            perMsn.m_nMaxMessageTime = 2;
        cfg.m_AnsMaschInfoText.m_bEndText = 1;
        for (auto& timeType : cfg.m_AnsMaschTimeType)
            timeType.m_nStartHour = 8;
    }
    if (setup.tone)
        cfg.m_Tone.m_nLoudAnswerMachine = 4;
    if (setup.voiceMail)
        cfg.m_VoiceMail.m_strVoiceMailClientNumber = "0800123";
    if (setup.audio)
        cfg.m_Audio.m_bMelodyOut = 1;
}

void FillPhonebook(CData_All& data, int count) {
    for (int i = 0; i < count; ++i) {
        auto entry = std::make_unique<CData_DialName>();
        entry->SetIndex(static_cast<std::uint32_t>(i));
        char name[16];
        std::snprintf(name, sizeof name, "Name%03d", i);
        entry->m_strName = name;
        entry->m_strMsnExt = Numbered("0301234", i);
        data.m_DialNames.List().Add(std::move(entry));
    }
    // The count is set after the list is filled, so the count block agrees with the list.
    data.m_DialNames.m_Basic.m_nCount = count;
}

// The names of the records that differ, for a readable failure.
std::string Differences(const CData_All& a, const CData_All& b) {
    std::string text;
    auto check = [&](const CData& x, const CData& y) {
        if (!(x == y))
            text += x.GetName() + " ";
    };
    auto checkAll = [&](const auto& xs, const auto& ys) {
        for (std::size_t i = 0; i < xs.size(); ++i)
            check(xs[i], ys[i]);
    };
    check(a.m_Version, b.m_Version);
    check(a.m_Cfg.m_Basic, b.m_Cfg.m_Basic);
    // Only the keys in use are compared, so keys beyond m_nKeysInUse do not matter.
    for (int i = 0; i < a.m_Cfg.m_nKeysInUse; ++i)
        check(a.m_Cfg.m_Key[i], b.m_Cfg.m_Key[i]);
    checkAll(a.m_Cfg.m_DialVip, b.m_Cfg.m_DialVip);
    checkAll(a.m_Cfg.m_CallFilter, b.m_Cfg.m_CallFilter);
    checkAll(a.m_Cfg.m_DialFilter, b.m_Cfg.m_DialFilter);
    checkAll(a.m_Cfg.m_MsnPara, b.m_Cfg.m_MsnPara);
    checkAll(a.m_Cfg.m_AlarmCall, b.m_Cfg.m_AlarmCall);
    check(a.m_Cfg.m_AnswerMaschine, b.m_Cfg.m_AnswerMaschine);
    check(a.m_Cfg.m_AnsMaschInfoText, b.m_Cfg.m_AnsMaschInfoText);
    checkAll(a.m_Cfg.m_AnsMaschPerMsn, b.m_Cfg.m_AnsMaschPerMsn);
    checkAll(a.m_Cfg.m_AnsMaschTimeType, b.m_Cfg.m_AnsMaschTimeType);
    check(a.m_Cfg.m_Tone, b.m_Cfg.m_Tone);
    check(a.m_Cfg.m_VoiceMail, b.m_Cfg.m_VoiceMail);
    check(a.m_Cfg.m_Audio, b.m_Cfg.m_Audio);
    checkAll(a.m_Cfg.m_VersionModule, b.m_Cfg.m_VersionModule);
    checkAll(a.m_Cfg.m_KeyKM2, b.m_Cfg.m_KeyKM2);
    return text;
}

class Transfer : public ::testing::Test {
protected:
    Transfer() {
        app.m_strOem = "ORVEX";
        app.m_strCountry = "GER";
        app.m_bSetTX12 = 1;
        app.m_bSetTX20 = 1;
    }

    // Builds the stack for one transfer, opens it and brings the link up.
    void Start(TransferKind kind, bool connect = true) {
        // The old fake is linked to the old machine, so it goes first, before the machine it
        // points at.
        fake.reset();
        machine.reset();
        machine = std::make_unique<CLayerPP_Data>(&trans, &ref, kind, timing);
        fake = std::make_unique<FakePhone>(phone);
        fake->LinkUp(machine.get());
        machine->Open();
        if (connect)
            fake->Connect();
    }

    // Delivers answers and lets time pass until the transfer has ended or waits for nothing.
    void Run() {
        // The guard bounds a transfer that never ends, so a broken machine fails the test instead
        // of hanging it.
        for (int guard = 0; guard < 100000; ++guard) {
            // Queued answers are delivered first; time passes only when none are left.
            if (fake->DeliverOne())
                continue;
            const int state = machine->GetState();
            if (state != CLayerPP_Data::RESULT_BUSY && state != CLayerPP_Data::RESULT_IDLE)
                return;
            // With no timer running for this machine, nothing further can happen, so the loop
            // ends.
            if (!clock.IsRunning(static_cast<unsigned>(machine->GetRegistryIndex())))
                return;
            clock.Advance(100);
        }
    }

    int RunTransfer(TransferKind kind) {
        Start(kind);
        Run();
        return machine->GetState();
    }

    // What the transfer dialog does after a successful end.
    void TakeResult(TransferKind kind) {
        // Takes the data set as the document, as the dialog does. Kinds that set the reference
        // also copy it there and mark it valid, so the next write can skip unchanged groups.
        doc = trans;
        if (TransferKindSetsReference(kind)) {
            ref = trans;
            app.m_bRefValid = 1;
        }
    }

    ProgramScope program{ProgramScope::Bare{}};
    CTF10CfApp& app = program.App();
    VirtualClock clock;
    TraceCapture trace;
    CData_All phone;
    CData_All trans;
    CData_All ref;
    CData_All doc;
    // Timing in order: open time-out 2000 ms, block time-out 5000 ms and 5 repeats. The open and
    // repeat tests below trace these values.
    CLayerPP_Data::Timing timing{2000, 5000, 5};
    std::unique_ptr<CLayerPP_Data> machine;
    std::unique_ptr<FakePhone> fake;
};

const PhoneSetup kTX10{kPhoneTX10, "2.31", {0, 0, 0, 0}, true, false, false, false, false, false};
const PhoneSetup kTX12{kPhoneTX12, "2.50", {0, 0, 0, 0}, true, false, false, false, false, false};
const PhoneSetup kTX14{kPhoneTX14, "4.00", {0, 0, 0, 0}, true, true, true, true, true, false};
// Answering-machine module at position 0, KM2 modules at 1 and 2.
const PhoneSetup kTX22U{kPhoneTX22U, "3.30", {2, 1, 1, 0}, true, true, true, false, true, true};
const PhoneSetup kTX08{kPhoneTX08, "2.50", {0, 0, 0, 0}, false, false, false, false, false, false};
const PhoneSetup kTX20{kPhoneTX20, "4.00", {0, 0, 0, 0}, true, true, false, false, false, false};

TEST_F(Transfer, ConfigurationReadEndsWithTheTelephonesData) {
    for (const PhoneSetup& setup : {kTX10, kTX12, kTX14, kTX22U}) {
        SCOPED_TRACE(setup.type);
        phone = CData_All();
        trans = CData_All();
        FillPhone(phone, setup);
        ASSERT_EQ(RunTransfer(kRead), CLayerPP_Data::RESULT_DONE) << trace.Text();
        EXPECT_EQ(Differences(trans, phone), "");
        phone.GetKeyCount(); // the telephone's keys in use, for the comparison
        EXPECT_TRUE(trans.m_Cfg == phone.m_Cfg);
        EXPECT_EQ(app.PhoneType(), setup.type);
        // A finished read leaves no timer running.
        EXPECT_FALSE(clock.IsRunning(static_cast<unsigned>(machine->GetRegistryIndex())));
    }
}

TEST_F(Transfer, ProgressRunsUpToAHundred) {
    FillPhone(phone, kTX10);
    Start(kRead);
    EXPECT_EQ(machine->GetProgress(), 0);
    int last = 0;
    while (fake->DeliverOne()) {
        EXPECT_GE(machine->GetProgress(), last);
        last = machine->GetProgress();
    }
    EXPECT_EQ(machine->GetState(), CLayerPP_Data::RESULT_DONE);
    EXPECT_EQ(machine->GetProgress(), 100);
    // 10 MSN + 14 keys + 8 basic parts + 14 dial filters + 10 VIP + 3 alarm calls.
    EXPECT_EQ(machine->GetBlocksTotal(), 59);
}

// The block ids of a first configuration write to a TX08 (firmware 2.50): no modules, alarm
// calls, call filters, answering machine, tone, voice mail or audio.
std::vector<std::uint8_t> Tx08WriteIds(bool changedOnly) {
    // Every write begins with version, count block and PIN. A full write adds eight basic parts
    // and three 0x60 blocks, then 14 dial filters and 10 VIPs. Every write ends with the ten keys.
    std::vector<std::uint8_t> ids{0x10, 0x30, 0x18};
    if (!changedOnly) {
        for (int part = 0; part < 8; ++part)
            ids.push_back(static_cast<std::uint8_t>(CData_Basic::BlockIdOf(part)));
        ids.insert(ids.end(), 3, 0x60);
        ids.insert(ids.end(), 14, 0x61);
        ids.insert(ids.end(), 10, 0x62);
    }
    ids.insert(ids.end(), 10, 0x80);
    return ids;
}

TEST_F(Transfer, ConfigurationWriteSendsTheBlocksInOrder) {
    FillPhone(phone, kTX08);
    FillPhone(trans, kTX08);
    ASSERT_EQ(RunTransfer(kWrite), CLayerPP_Data::RESULT_DONE) << trace.Text();
    EXPECT_EQ(fake->SentIds(), Tx08WriteIds(false));
    // The data blocks are the records' own.
    std::uint8_t vip[256];
    const int length = trans.m_Cfg.m_DialVip[4].MoveBlock(DataDir::ToBlock, vip, 4);
    // Index 3 + 8 + 3 + 14 + 4 = 32. It skips the three opening blocks, eight basic parts, three
    // 0x60 blocks and fourteen dial filters, landing on VIP 4.
    EXPECT_EQ(fake->sent.at(3 + 8 + 3 + 14 + 4), Block(vip, vip + length));
}

TEST_F(Transfer, SecondUnchangedWriteSkipsTheUnchangedGroups) {
    // Every group under the skip test is unchanged, also those the telephone does not have
    // (the skip test comes before the state's condition).
    const char* const skipLines[] = {"State_Tx_Basic() skipped",
                                     "State_Tx_MsnPara() skipped",
                                     "State_Tx_DialFilter() skipped",
                                     "State_Tx_DialVip() skipped",
                                     "State_Tx_AlarmCalls() skipped",
                                     "State_Tx_CallFilter() skipped",
                                     "State_Tx_AnswerMaschine() skipped",
                                     "State_Tx_AnsMaschPerMsn() skipped",
                                     "State_Tx_AnsMaschInfoText() skipped",
                                     "State_Tx_AnsMaschTimeType() skipped",
                                     "State_Tx_Tone() skipped",
                                     "State_Tx_VoiceMail() skipped",
                                     "State_Tx_KeyKM2_1() skipped",
                                     "State_Tx_KeyKM2_2() skipped",
                                     "State_Tx_KeyKM2_3() skipped"};
    for (const PhoneSetup& setup : {kTX08, kTX20}) {
        SCOPED_TRACE(setup.type);
        phone = CData_All();
        FillPhone(phone, setup);
        trans = phone;
        // With no valid reference the first write sends everything and logs no skips.
        app.m_bRefValid = 0;
        trace.Clear();
        ASSERT_EQ(RunTransfer(kWrite), CLayerPP_Data::RESULT_DONE);
        EXPECT_EQ(trace.Count("skipped"), 0);
        // TakeResult makes the written data the reference, so the second write finds every group
        // unchanged.
        TakeResult(kWrite);

        trace.Clear();
        trans = doc;
        ASSERT_EQ(RunTransfer(kWrite), CLayerPP_Data::RESULT_DONE);
        // Version, count block, PIN and the ten keys; TX08 and TX20 have no audio record.
        std::vector<std::uint8_t> expected{0x10, 0x30, 0x18};
        expected.insert(expected.end(), 10, 0x80);
        EXPECT_EQ(fake->SentIds(), expected);
        for (const char* line : skipLines)
            EXPECT_EQ(trace.Count(line), 1) << line;
    }
}

TEST_F(Transfer, AnEditedGroupIsSentAgain) {
    FillPhone(phone, kTX08);
    trans = phone;
    ASSERT_EQ(RunTransfer(kWrite), CLayerPP_Data::RESULT_DONE);
    TakeResult(kWrite);
    doc.m_Cfg.m_DialVip[9].m_strName = "Changed";
    trans = doc;
    ASSERT_EQ(RunTransfer(kWrite), CLayerPP_Data::RESULT_DONE);
    std::vector<std::uint8_t> expected{0x10, 0x30, 0x18};
    expected.insert(expected.end(), 10, 0x62);
    expected.insert(expected.end(), 10, 0x80);
    EXPECT_EQ(fake->SentIds(), expected);
}

TEST_F(Transfer, ATelephoneWithAnotherVersionGetsEverything) {
    FillPhone(phone, kTX08);
    trans = phone;
    ASSERT_EQ(RunTransfer(kWrite), CLayerPP_Data::RESULT_DONE);
    TakeResult(kWrite);
    // A different serial number makes the version differ from the reference, so the next write
    // sends every group.
    phone.m_Version.m_strSerialNo = "987654321";
    trans = doc;
    trace.Clear();
    ASSERT_EQ(RunTransfer(kWrite), CLayerPP_Data::RESULT_DONE);
    EXPECT_TRUE(trace.Contains("State_Tx_CfgBeg0() m_Version !="));
    EXPECT_EQ(fake->SentIds(), Tx08WriteIds(false));
}

TEST_F(Transfer, WriteInvalidatesTheReferenceUntilItSucceeds) {
    FillPhone(phone, kTX08);
    trans = phone;
    app.m_bRefValid = 1;
    ref = phone;
    fake.reset();
    Start(kWrite);
    // Keys are never answered, so the write fails after the unchanged groups were already skipped;
    // a failed write leaves the reference flag cleared.
    fake->neverAnswer = {0x80};
    Run();
    EXPECT_EQ(machine->GetState(), CLayerPP_Data::RESULT_ERROR);
    EXPECT_TRUE(trace.Contains("State_Tx_DialVip() skipped"));
    EXPECT_EQ(app.m_bRefValid, 0);

    app.m_bRefValid = 1;
    ASSERT_EQ(RunTransfer(kRead), CLayerPP_Data::RESULT_DONE);
    // A read does not touch the flag, so the 1 set before it stays.
    EXPECT_EQ(app.m_bRefValid, 1) << "a read leaves the flag to the caller";
}

TEST_F(Transfer, UnansweredBlockIsSentOncePlusTheRepeatLimitThenFails) {
    for (const int limit : {0, 1, 5}) {
        SCOPED_TRACE(limit);
        timing.m_nRepeatData = limit;
        FillPhone(phone, kTX10);
        Start(kRead);
        fake->neverAnswer = {0x61};
        Run();
        EXPECT_EQ(machine->GetState(), CLayerPP_Data::RESULT_ERROR);
        int sentDialFilter = 0;
        for (const Block& block : fake->sent)
            sentDialFilter += block[0] == 0x61 ? 1 : 0;
        // The block is sent once and repeated limit times: 1, 2 and 6 sends for limits 0, 1 and 5.
        EXPECT_EQ(sentDialFilter, 1 + limit);
        // The last send is the request for dial filter 0, so the group's first request is the one
        // that fails.
        EXPECT_EQ(fake->sent.back(), (Block{0x61, 0x00, 0x00}));
        EXPECT_TRUE(trace.Contains("CLayerPP_Data: RepeatBlock() too much repeats!"));
        EXPECT_FALSE(clock.IsRunning(static_cast<unsigned>(machine->GetRegistryIndex())));
    }
}

TEST_F(Transfer, RepeatsFollowTheBlockTimeOut) {
    FillPhone(phone, kTX10);
    Start(kRead, false);
    fake->neverAnswer = {0x10};
    fake->Connect();
    // The first request goes out on connect. No repeat comes at 4999 ms, one comes at 5000 ms, and
    // five more time-outs give 1 + 5 sends before the error.
    EXPECT_EQ(fake->sent.size(), 1u);
    clock.Advance(4999);
    EXPECT_EQ(fake->sent.size(), 1u);
    clock.Advance(1);
    EXPECT_EQ(fake->sent.size(), 2u);
    clock.Advance(5000 * 5);
    EXPECT_EQ(fake->sent.size(), 6u);
    EXPECT_EQ(machine->GetState(), CLayerPP_Data::RESULT_ERROR);
}

TEST_F(Transfer, NegativeAcknowledgementsRepeatWithoutClearingTheCount) {
    struct Case {
        int limit;
        int naks;
        int result;
    };
    // Negative acknowledgements use up the same repeat count: three of them fit a limit of 3 but
    // fail a limit of 2.
    const Case cases[] = {{3, 3, CLayerPP_Data::RESULT_DONE}, {2, 3, CLayerPP_Data::RESULT_ERROR}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.limit);
        timing.m_nRepeatData = c.limit;
        FillPhone(phone, kTX10);
        Start(kRead);
        fake->nakTimes = {{0x61, c.naks}};
        Run();
        EXPECT_EQ(machine->GetState(), c.result);
        EXPECT_TRUE(trace.Contains("OnRx Quit neagativ!"));
    }
}

TEST_F(Transfer, RejectedPinEndsTheWrite) {
    FillPhone(phone, kTX08);
    trans = phone;
    Start(kWrite);
    // A single refusal of the PIN block ends the write as rejected, and nothing is sent after the
    // PIN.
    fake->nakTimes = {{0x18, 1}};
    Run();
    EXPECT_EQ(machine->GetState(), CLayerPP_Data::RESULT_REJECTED);
    EXPECT_EQ(fake->SentIds(), (std::vector<std::uint8_t>{0x10, 0x30, 0x18}));
    EXPECT_TRUE(trace.Contains("State_Rejected()"));
}

TEST_F(Transfer, PhonebookReadOfAFullPhonebook) {
    FillPhone(phone, kTX10);
    FillPhonebook(phone, 250);
    ASSERT_EQ(RunTransfer(kReadPhonebook), CLayerPP_Data::RESULT_DONE);
    EXPECT_TRUE(trans.m_DialNames.List() == phone.m_DialNames.List());
    EXPECT_EQ(trans.m_DialNames.m_Basic.m_nCount, 250);
    // The MSN records come with the phonebook on this telephone.
    EXPECT_EQ(trans.m_Cfg.m_MsnPara[9].m_strMsn, "47119");
}

TEST_F(Transfer, PhonebookReadStopsAtTheFirstEntryWithoutNumber) {
    FillPhone(phone, kTX10);
    FillPhonebook(phone, 5);
    // Entry 2 loses its number, so the read keeps only entries 0 and 1 and sets the count to 2.
    static_cast<CData_DialName*>(phone.m_DialNames.List().GetById(2))->m_strMsnExt.clear();
    ASSERT_EQ(RunTransfer(kReadPhonebook), CLayerPP_Data::RESULT_DONE);
    EXPECT_EQ(trans.m_DialNames.GetCount(), 2u);
    EXPECT_EQ(trans.m_DialNames.m_Basic.m_nCount, 2);
    EXPECT_TRUE(trace.Contains("State_Rx_DialName() Empty data!"));
}

TEST_F(Transfer, PhonebookWriteOfAFullPhonebook) {
    FillPhone(phone, kTX10);
    trans = phone;
    FillPhonebook(trans, 250);
    // The count in trans is 0, yet the count block sent carries the list's size, 250.
    trans.m_DialNames.m_Basic.m_nCount = 0;
    ASSERT_EQ(RunTransfer(kWritePhonebook), CLayerPP_Data::RESULT_DONE);
    ASSERT_EQ(fake->sent.size(), 2u + 250u);
    EXPECT_EQ(fake->sent[1], (Block{0x20, 0x01, 250}));
    for (std::uint32_t i = 0; i < 250; ++i) {
        CData_DialName received;
        received.SetIndex(i);
        Block block = fake->sent[2 + i];
        // Resized to 256 bytes so MoveBlock reads from a full-sized buffer; the length it returns
        // must still equal the block as sent.
        block.resize(256);
        EXPECT_EQ(received.MoveBlock(DataDir::FromBlock, block.data(), static_cast<int>(i)),
                  static_cast<int>(fake->sent[2 + i].size()));
        EXPECT_TRUE(received == *trans.m_DialNames.List().GetById(i)) << i;
    }
}

TEST_F(Transfer, VersionChecksRefuseTypesAndOemsTheEditionDoesNotServe) {
    struct Case {
        const char* edition;
        int type;
        int oem;
        int result;
    };
    const Case cases[] = {
        {"ORVEX", kPhoneTX10, 0, CLayerPP_Data::RESULT_DONE},
        {"MARTIX", kPhoneTX10, 0, CLayerPP_Data::RESULT_DONE},
        {"ORVEX", kPhoneTF20, 0, CLayerPP_Data::RESULT_ERROR},
        {"ORVEX", kPhoneTF22, 0, CLayerPP_Data::RESULT_ERROR},
        {"PRAVUS", kPhoneTX22, 6, CLayerPP_Data::RESULT_ERROR}, // type not in the edition
        {"ORVEX", kPhoneTX10, 5, CLayerPP_Data::RESULT_ERROR},
        {"ORVEX", kPhoneTX10, 4, CLayerPP_Data::RESULT_ERROR},
        {"KAVLAN", kPhoneTX10, 4, CLayerPP_Data::RESULT_DONE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.edition) + " " + std::to_string(c.type) + " " +
                     std::to_string(c.oem));
        app.m_strOem = c.edition;
        phone = CData_All();
        FillPhone(phone, kTX10);
        phone.m_Version.m_nPhoneType = c.type;
        phone.m_Version.m_nOemType = c.oem;
        EXPECT_EQ(RunTransfer(kRead), c.result);
        if (c.result == CLayerPP_Data::RESULT_ERROR) {
            // A refused version ends the transfer right after the version request.
            EXPECT_EQ(fake->sent.size(), 1u) << "nothing after the version request";
        }
    }
}

TEST(OemAcceptance, OnlyTheListedEditionsServeAnOem) {
    EXPECT_TRUE(CLayerPP_Data::OemAccepted(0, "ORVEX"));
    EXPECT_TRUE(CLayerPP_Data::OemAccepted(0, "MARTIX"));
    EXPECT_TRUE(CLayerPP_Data::OemAccepted(8, "SUDERIA"));
    EXPECT_FALSE(CLayerPP_Data::OemAccepted(0, "orvex"));
    for (const int oem : {1, 2, 3, 5, 9, -1})
        for (const char* edition : {"ORVEX", "DOLEN", "HELDRA", "JUNAVIK", "MARTIX", ""})
            EXPECT_FALSE(CLayerPP_Data::OemAccepted(oem, edition)) << oem << edition;
}

TEST_F(Transfer, OneShotOperations) {
    struct Case {
        const char* name;
        TransferKind kind;
        PhoneSetup setup;
        int pinReset;
        int download;
        int result;
        std::vector<std::uint8_t> ids;
    };
    // Charge reset on a TX10 fails after the version block. Without m_bPinReset or without
    // download mode the PIN reset and the firmware update send nothing, yet still end done.
    const Case cases[] = {
        {"charge reset offered",
         TransferKind::ChargeReset,
         kTX20,
         0,
         0,
         CLayerPP_Data::RESULT_DONE,
         {0x10, 0xFF}},
        {"charge reset not offered",
         TransferKind::ChargeReset,
         kTX10,
         0,
         0,
         CLayerPP_Data::RESULT_ERROR,
         {0x10}},
        {"PIN reset", TransferKind::PinReset, kTX10, 1, 0, CLayerPP_Data::RESULT_DONE, {0x18}},
        {"no PIN reset", TransferKind::PinReset, kTX10, 0, 0, CLayerPP_Data::RESULT_DONE, {}},
        {"firmware update",
         TransferKind::FirmwareUpdate,
         kTX10,
         0,
         1,
         CLayerPP_Data::RESULT_DONE,
         {0x19}},
        {"no firmware download mode",
         TransferKind::FirmwareUpdate,
         kTX10,
         0,
         0,
         CLayerPP_Data::RESULT_DONE,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        phone = CData_All();
        FillPhone(phone, c.setup);
        Props().m_bPinReset = c.pinReset;
        app.m_bDownload = c.download;
        EXPECT_EQ(RunTransfer(c.kind), c.result);
        EXPECT_EQ(fake->SentIds(), c.ids);
    }
    // The refused charge reset leaves its reason in the trace.
    EXPECT_TRUE(trace.Contains("State_End() ERROR_PAYCOUNTER_RESET"));
}

TEST_F(Transfer, ChargeCounterResetBlock) {
    FillPhone(phone, kTX20);
    ASSERT_EQ(RunTransfer(TransferKind::ChargeReset), CLayerPP_Data::RESULT_DONE);
    Block expected{0xFF, 0x01, 0x01};
    // The charge reset block is FF 01 01 padded with zero bytes to 14 bytes.
    expected.resize(14, 0x00);
    EXPECT_EQ(fake->sent.at(1), expected);
}

TEST_F(Transfer, LinkThatNeverComesUpFailsAfterTheOpenTimeOut) {
    // Whether the open reports success or failure, the machine stays idle until the 2000 ms open
    // time-out, then fails without sending.
    for (const int openResult : {1, 0}) {
        SCOPED_TRACE(openResult);
        fake.reset();
        machine = std::make_unique<CLayerPP_Data>(&trans, &ref, kRead, timing);
        fake = std::make_unique<FakePhone>(phone);
        fake->openResult = openResult;
        fake->LinkUp(machine.get());
        EXPECT_EQ(machine->Open(), openResult);
        EXPECT_EQ(machine->GetState(), CLayerPP_Data::RESULT_IDLE);
        clock.Advance(1999);
        EXPECT_EQ(machine->GetState(), CLayerPP_Data::RESULT_IDLE);
        clock.Advance(1);
        EXPECT_EQ(machine->GetState(), CLayerPP_Data::RESULT_ERROR);
        EXPECT_TRUE(fake->sent.empty());
    }
}

TEST_F(Transfer, OpenFollowsTheLinkModeOfTheApplication) {
    struct Case {
        int systel;
        int qpx;
        int openIndex;
    };
    // Plain, systel and qpx modes use open entries 0, 1 and 2, and each start must call exactly
    // one of them.
    for (const Case& c : {Case{0, 0, 0}, Case{1, 0, 1}, Case{0, 1, 2}}) {
        app.m_bSystel = c.systel;
        app.m_bQPX = c.qpx;
        Start(kRead, false);
        EXPECT_EQ(fake->opens[c.openIndex], 1);
        EXPECT_EQ(fake->opens[0] + fake->opens[1] + fake->opens[2], 1);
    }
}

TEST_F(Transfer, DroppedLinkFailsTheTransferButNotAFinishedOne) {
    FillPhone(phone, kTX10);
    Start(kRead);
    // One answer arrives, then the link drops in the middle of the read.
    fake->DeliverOne();
    fake->Disconnect();
    EXPECT_EQ(machine->GetState(), CLayerPP_Data::RESULT_ERROR);
    EXPECT_FALSE(machine->IsOpen());

    ASSERT_EQ(RunTransfer(kRead), CLayerPP_Data::RESULT_DONE);
    // Once a transfer is done, a dropped link does not change its result.
    fake->Disconnect();
    EXPECT_EQ(machine->GetState(), CLayerPP_Data::RESULT_DONE);
}

TEST_F(Transfer, UnreadableBlockStopsTheTransferAtOnce) {
    FillPhone(phone, kTX10);
    Start(kRead);
    // The VIP 3 request is answered with a block for index 4. The machine cannot read it and fails
    // at once, without repeating the request.
    fake->answerOverride = [](const Block& sent) -> std::optional<Block> {
        if (sent[0] == 0x62 && sent[2] == 3)
            return Block{0x62, 0x01, 0x04, 0x00, 0x00}; // the answer for another index
        return std::nullopt;
    };
    Run();
    EXPECT_EQ(machine->GetState(), CLayerPP_Data::RESULT_ERROR);
    EXPECT_EQ(fake->sent.back(), (Block{0x62, 0x00, 0x03}));
    EXPECT_TRUE(trace.Contains("CLayerPP_Data: MoveBlock() can't read block!"));
}

TEST_F(Transfer, UnknownKindFailsOnceTheLinkIsUp) {
    // A number outside the table, as a damaged caller could hand it over.
    Start(static_cast<TransferKind>(15));
    EXPECT_EQ(machine->GetState(), CLayerPP_Data::RESULT_ERROR);
    EXPECT_TRUE(fake->sent.empty());
}

TEST_F(Transfer, SimulationAnswersRequestsFromItsDataSet) {
    FillPhone(trans, kTX10);
    Start(TransferKind::SimulationAnswer);
    // With autoAnswer off, only injected blocks reach the machine.
    fake->autoAnswer = false;
    EXPECT_EQ(machine->GetProgress(), 0);
    fake->Inject({0x62, 0x00, 0x03});
    ASSERT_TRUE(fake->DeliverOne());
    std::uint8_t vip[256];
    const int length = trans.m_Cfg.m_DialVip[3].MoveBlock(DataDir::ToBlock, vip, 3);
    EXPECT_EQ(fake->sent.back(), Block(vip, vip + length));
    EXPECT_EQ(machine->GetProgress(), 50);
    fake->Inject({0x31, 0x00});
    ASSERT_TRUE(fake->DeliverOne());
    EXPECT_EQ(fake->sent.back()[0], CData_Basic::BlockIdOf(1));
    EXPECT_EQ(machine->GetProgress(), 0);
    EXPECT_EQ(machine->GetState(), CLayerPP_Data::RESULT_BUSY);

    // A module key request names the module in byte 2 and the key in byte 3.
    fake->Inject({0x90, 0x00, 0x01, 0x05});
    ASSERT_TRUE(fake->DeliverOne());
    std::uint8_t key[256];
    // Module 1, key 5 is key 42 * (1 - 1) + 5 = 5 of the module key array.
    const int keyLength = trans.m_Cfg.m_KeyKM2[5].MoveBlock(DataDir::ToBlock, key, 5);
    EXPECT_EQ(fake->sent.back(), Block(key, key + keyLength));

    // The machine fails on this request.
    fake->Inject({0xA0, 0x00});
    ASSERT_TRUE(fake->DeliverOne());
    EXPECT_EQ(machine->GetState(), CLayerPP_Data::RESULT_ERROR);
}

TEST_F(Transfer, SimulationTakesBlocksAndAcknowledgesThem) {
    Start(TransferKind::SimulationReceive);
    fake->autoAnswer = false;
    CData_DialVip vip;
    vip.SetIndex(6);
    vip.m_strMsn = "0815";
    vip.m_strName = "Simu";
    std::uint8_t block[256];
    const int length = vip.MoveBlock(DataDir::ToBlock, block, 6);
    fake->Inject(Block(block, block + length));
    ASSERT_TRUE(fake->DeliverOne());
    EXPECT_TRUE(trans.m_Cfg.m_DialVip[6] == vip);
    EXPECT_EQ(fake->sent.back(), (Block{0x00, 0x01}));
    EXPECT_EQ(machine->GetState(), CLayerPP_Data::RESULT_BUSY);
}

TEST_F(Transfer, RollbackRestoresPropertiesAndTypeAfterAFailedRead) {
    int documentType = -1;
    // The hook records each document type the application switches to.
    app.SetDocumentHooks({[&](int type) { documentType = type; }, nullptr});
    app.DerivatToProperties(kPhoneTX10, 2310);
    const PhoneTypeProperties before = Props();
    // The rollback is built before the read, so it holds the TX10 type and properties.
    TransferRollback rollback(app);

    FillPhone(phone, kTX22U);
    Start(kRead);
    fake->neverAnswer = {0x61};
    Run();
    ASSERT_EQ(machine->GetState(), CLayerPP_Data::RESULT_ERROR);
    EXPECT_EQ(documentType, kPhoneTX22U);
    // The failed read has already switched the type and properties to the telephone's TX22U.
    EXPECT_NE(Props().m_bAudio, before.m_bAudio);

    // Restore puts back the type, the properties and firmware 2310 that the rollback held.
    rollback.Restore();
    EXPECT_EQ(documentType, kPhoneTX10);
    EXPECT_EQ(app.PhoneType(), kPhoneTX10);
    EXPECT_EQ(Props().m_bAudio, before.m_bAudio);
    EXPECT_EQ(Props().m_nFirmwareVersion, 2310);
    EXPECT_EQ(Props().m_nMsnCount, before.m_nMsnCount);
}

} // namespace
