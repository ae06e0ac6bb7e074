// The configurator's transfer layer against the telephone emulator, written apart from each
// other, joined by an in-memory wire and driven on the virtual clock: whole transfers, both
// directions, with and without faults.
#include "ProgramScope.h"
#include "TelephoneFill.h"
#include "TraceCapture.h"
#include "VirtualClock.h"
#include "WireEnd.h"
#include "app/CTF10CfApp.h"
#include "data/CData_All.h"
#include "data/CData_DialName.h"
#include "link/CLayerPP_Data.h"
#include "link/TelephoneEmulator.h"
#include "phonetype/PhoneTypeCode.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Short names for the transfer kinds that Run starts.
constexpr TransferKind kReadCfg = TransferKind::ReadConfig;
constexpr TransferKind kWriteCfg = TransferKind::WriteConfig;
constexpr TransferKind kReadPhonebook = TransferKind::ReadPhonebook;
constexpr TransferKind kWritePhonebook = TransferKind::WritePhonebook;
constexpr TransferKind kPinReset = TransferKind::PinReset;
constexpr TransferKind kChargeReset = TransferKind::ChargeReset;

// The names of the configuration records that differ, so that a failure says where.
std::string Differences(const CData_AllCfg& a, const CData_AllCfg& b) {
    // Each differing record adds its GetName() and a space, so an empty result means every
    // compared record is equal.
    std::string names;
    auto compare = [&names](const CData& x, const CData& y) {
        if (!(x == y))
            names += x.GetName() + " ";
    };
    // Compares element by element over the size of the first container.
    auto compareAll = [&compare](const auto& xs, const auto& ys) {
        for (std::size_t i = 0; i < xs.size(); ++i)
            compare(xs[i], ys[i]);
    };
    compare(a.m_Basic, b.m_Basic);
    compareAll(a.m_Key, b.m_Key);
    compareAll(a.m_DialVip, b.m_DialVip);
    compareAll(a.m_CallFilter, b.m_CallFilter);
    compareAll(a.m_DialFilter, b.m_DialFilter);
    compareAll(a.m_MsnPara, b.m_MsnPara);
    compareAll(a.m_AlarmCall, b.m_AlarmCall);
    compare(a.m_AnswerMaschine, b.m_AnswerMaschine);
    compare(a.m_AnsMaschInfoText, b.m_AnsMaschInfoText);
    compareAll(a.m_AnsMaschPerMsn, b.m_AnsMaschPerMsn);
    compareAll(a.m_AnsMaschTimeType, b.m_AnsMaschTimeType);
    compare(a.m_Tone, b.m_Tone);
    compare(a.m_VoiceMail, b.m_VoiceMail);
    compare(a.m_Audio, b.m_Audio);
    compareAll(a.m_VersionModule, b.m_VersionModule);
    compareAll(a.m_KeyKM2, b.m_KeyKM2);
    return names;
}

// One telephone to emulate: its type, its firmware text and the module type for each of four
// module slots.
struct TelephoneSetup {
    int type;
    const char* firmware;
    int modules[4];
};

const TelephoneSetup kSetups[] = {
    {kPhoneTX10, "2.31", {0, 0, 0, 0}},
    {kPhoneTX14, "4.00", {0, 0, 0, 0}},
    {kPhoneTX22U, "3.30", {2, 1, 1, 1}}, // answering machine module and three KM2 modules
};

class EmulatorTransfer : public ::testing::Test {
protected:
    // The two wire ends point at each other, and the emulator sits on its end for the whole
    // fixture. The configurator's end gets a new transfer layer in each Run.
    EmulatorTransfer() {
        app.m_strOem = "ORVEX";
        app.m_strCountry = "GER";
        app.m_bSetTX12 = 1;
        app.m_bSetTX20 = 1;
        telephoneEnd.peer = &configuratorEnd;
        configuratorEnd.peer = &telephoneEnd;
        telephoneEnd.LinkUp(&telephone);
    }

    void SetUpTelephone(const TelephoneSetup& setup) {
        // The emulator's document is reset first so nothing from an earlier setup in the same test
        // carries over. ApplyVersion runs after the version fields and module types are set, and
        // FillTelephone then fills the configuration.
        telephone.Data() = CData_All();
        CData_All& data = telephone.Data();
        data.m_Version.m_nPhoneType = setup.type;
        data.m_Version.m_nOemType = 0;
        data.m_Version.m_strVersion = setup.firmware;
        data.m_Version.m_strSerialNo = "987654321";
        for (std::size_t m = 0; m < data.m_Cfg.m_VersionModule.size(); ++m)
            data.m_Cfg.m_VersionModule[m].m_nModuleType = setup.modules[m];
        telephone.ApplyVersion();
        FillTelephone(data);
    }

    // One transfer from open to its end; returns the transfer layer's result.
    int Run(TransferKind kind) {
        // A new transfer layer works on trans for each run: a read fills it, and a write sends it.
        machine = std::make_unique<CLayerPP_Data>(&trans, nullptr, kind, timing);
        configuratorEnd.LinkUp(machine.get());
        if (!telephone.IsOpen())
            telephone.Open();
        // The bound of 200000 makes a stuck transfer end with a result instead of looping.
        const int result = RunToEnd(*machine, configuratorEnd, telephoneEnd, clock, 200000);
        machine->Close(); // the dialog closes the stack: the telephone sees the link drop
        configuratorEnd.Unlink();
        machine.reset();
        // Advancing the virtual clock by the emulator's reopen delay makes it ready for the next
        // Run in the same test.
        clock.Advance(TelephoneEmulator::kReopenDelayMs);
        return result;
    }

    ProgramScope program{ProgramScope::Bare{}};
    // The application from this scope gets its OEM, country and two type settings in the
    // constructor.
    CTF10CfApp& app = program.App();
    VirtualClock clock;
    TraceCapture trace;
    TelephoneEmulator telephone;
    WireEnd telephoneEnd;
    WireEnd configuratorEnd;
    CData_All trans;
    CLayerPP_Data::Timing timing{2000, 1000, 5};
    std::unique_ptr<CLayerPP_Data> machine;
};

TEST_F(EmulatorTransfer, ReadsWhatTheTelephoneHoldsAndWritesItBack) {
    for (const TelephoneSetup& setup : kSetups) {
        SCOPED_TRACE(PhoneTypeName(setup.type));
        SetUpTelephone(setup);
        // trans is cleared, so everything compared afterwards must have come from the telephone.
        trans = CData_All();
        ASSERT_EQ(Run(kReadCfg), CLayerPP_Data::RESULT_DONE) << trace.Text();
        // GetKeyCount is called on each side before its comparison (on trans here, on the
        // telephone's data after the write), so both compared records have been through the same
        // call.
        trans.GetKeyCount();
        EXPECT_EQ(Differences(trans.m_Cfg, telephone.Data().m_Cfg), "");
        EXPECT_TRUE(trans.m_Version == telephone.Data().m_Version);

        // Edit and write back: the telephone takes every group.
        trans.m_Cfg.m_DialFilter[13].m_strMsn = "0137";
        trans.m_Cfg.m_Key[3].m_strDialKeyMsn = "4242";
        // A KM2 key is edited only when the fourth module slot holds a module.
        if (setup.modules[3] != 0)
            trans.m_Cfg.m_KeyKM2[125].m_strDialKeyMsn = "125";
        // The correct PIN lets the write through; the next test sends a wrong one.
        trans.m_Cfg.m_Basic.m_strPin = telephone.Pin();
        // A copy of what was sent, because the comparison afterwards is made against the
        // telephone's data.
        const CData_All written = trans;
        ASSERT_EQ(Run(kWriteCfg), CLayerPP_Data::RESULT_DONE) << trace.Text();
        telephone.Data().GetKeyCount();
        EXPECT_EQ(Differences(telephone.Data().m_Cfg, written.m_Cfg), "");
    }
}

TEST_F(EmulatorTransfer, WrongPinEndsTheWriteAsRejectedAndChangesNothing) {
    SetUpTelephone(kSetups[0]);
    telephone.SetPin("2468");
    trans = telephone.Data();
    trans.m_Cfg.m_DialFilter[0].m_strMsn = "0190";
    // 1357 differs from the telephone's 2468, so the write must end as rejected and the dial
    // filter change must not arrive.
    trans.m_Cfg.m_Basic.m_strPin = "1357";
    EXPECT_EQ(Run(kWriteCfg), CLayerPP_Data::RESULT_REJECTED);
    EXPECT_NE(telephone.Data().m_Cfg.m_DialFilter[0].m_strMsn, "0190");
}

TEST_F(EmulatorTransfer, PhonebookWrittenIsReadBack) {
    SetUpTelephone(kSetups[1]);
    trans = telephone.Data();
    // Thirty entries with indices 0 to 29, named Entry100 to Entry129, with numbers 03010 to
    // 030129.
    for (std::uint32_t i = 0; i < 30; ++i) {
        auto entry = std::make_unique<CData_DialName>();
        entry->SetIndex(i);
        entry->m_strName = "Entry" + std::to_string(100 + i);
        entry->m_strMsnExt = "0301" + std::to_string(i);
        trans.m_DialNames.List().Add(std::move(entry));
    }
    const CData_AllDialName written = trans.m_DialNames;
    ASSERT_EQ(Run(kWritePhonebook), CLayerPP_Data::RESULT_DONE) << trace.Text();
    ASSERT_EQ(telephone.Data().m_DialNames.GetCount(), 30u);

    // Emptying the phonebook before the read means the compared list can only come from the
    // telephone.
    trans.ResetDialNames();
    ASSERT_EQ(Run(kReadPhonebook), CLayerPP_Data::RESULT_DONE) << trace.Text();
    EXPECT_TRUE(trans.m_DialNames.List() == written.List());
}

TEST_F(EmulatorTransfer, OneShotOperationsReachTheTelephone) {
    SetUpTelephone({kPhoneTX20, "4.00", {0, 0, 0, 0}});
    telephone.SetPin("9999");
    telephone.Data().m_Cfg.m_Basic.m_nPayCounter = 1234;
    trans = telephone.Data();
    // Both resets must be supported for a TX20 on firmware 4.00, or the runs below would check
    // nothing.
    ASSERT_TRUE(Props().m_bPinReset && Props().m_bPayCounterReset);
    EXPECT_EQ(Run(kPinReset), CLayerPP_Data::RESULT_DONE);
    // After the PIN reset, the telephone holds the PIN of a default CData_PinReset.
    EXPECT_EQ(telephone.Pin(), CData_PinReset().m_strPin);
    EXPECT_EQ(Run(kChargeReset), CLayerPP_Data::RESULT_DONE);
    EXPECT_EQ(telephone.Data().m_Cfg.m_Basic.m_nPayCounter, 0u);
}

TEST_F(EmulatorTransfer, LostRefusedAndLateBlocksAreRepeatedUntilTheReadSucceeds) {
    SetUpTelephone(kSetups[2]);
    // Faults on the emulator's side: lost blocks, refused blocks and a 20 ms delay, with a fixed
    // seed.
    telephone.SetFaults({.loss = 0.05, .nak = 0.05, .delayMs = 20, .seed = 3});
    trans = CData_All();
    ASSERT_EQ(Run(kReadCfg), CLayerPP_Data::RESULT_DONE) << trace.Text();
    // The trace must show both a repeated block and a refused one, so a success from a run without
    // faults would not pass.
    EXPECT_TRUE(trace.Contains("RepeatBlock()"));
    EXPECT_TRUE(trace.Contains("OnRx Quit neagativ!"));
    trans.GetKeyCount();
    EXPECT_TRUE(trans.m_Cfg == telephone.Data().m_Cfg);
}

// Damaged frames are the link library's (dropped there); see the emulator process tests.
TEST_F(EmulatorTransfer, DroppedLinkFailsTheTransferOnce) {
    SetUpTelephone(kSetups[0]);
    telephone.SetFaults({.dropAfter = 10});
    // The drop ends the first read with an error; a second read on the same emulator must then
    // succeed.
    EXPECT_EQ(Run(kReadCfg), CLayerPP_Data::RESULT_ERROR);
    EXPECT_EQ(Run(kReadCfg), CLayerPP_Data::RESULT_DONE); // the drop comes once
}

} // namespace
