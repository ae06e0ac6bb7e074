/*
 * Checks the link and transfer lookup tables against values written out by hand. The settings
 * value ("connection") and the dialog value number USB and COM the other way round and agree only
 * on PABX at 2, and both conversions refuse anything outside 0..2. The transfer-kind test repeats
 * each attribute of the fifteen listed kinds so that one wrong table cell fails. The state test
 * pins where the State_End separators sit in the state-name table and that numbers outside it name
 * State_Err.
 */
#include "link/LinkKind.h"
#include "link/TransferKind.h"
#include "link/TransferState.h"

#include <gtest/gtest.h>
#include <string>

namespace {

TEST(LinkKind, TheTwoBoundariesNumberTheLinkDifferently) {
    // One row per kind: its number in the settings numbering and its number in the dialog
    // numbering.
    struct Case {
        LinkKind kind;
        int connection;
        int dialogLink;
    };
    const Case cases[] = {
        {LinkKind::Usb, 0, 1},
        {LinkKind::Com, 1, 0},
        {LinkKind::Pabx, 2, 2},
    };
    // Each row is checked in all four directions, so a table that is right one way but wrong the
    // other still fails.
    for (const Case& c : cases) {
        EXPECT_EQ(LinkKindFromConnection(c.connection), c.kind);
        EXPECT_EQ(ConnectionFromLinkKind(c.kind), c.connection);
        EXPECT_EQ(LinkKindFromDialogLink(c.dialogLink), c.kind);
        EXPECT_EQ(DialogLinkFromLinkKind(c.kind), c.dialogLink);
    }
    // The settings value 0 (USB) must reach the dialog as 1, not as 0 (COM).
    EXPECT_EQ(DialogLinkFromLinkKind(*LinkKindFromConnection(0)), 1);
}

TEST(LinkKind, ValuesOutsideTheTableAreRefused) {
    // -1 and 3 lie just outside 0..2 on either side; 99 is far outside.
    for (const int value : {-1, 3, 99}) {
        EXPECT_FALSE(LinkKindFromConnection(value).has_value());
        EXPECT_FALSE(LinkKindFromDialogLink(value).has_value());
    }
}

// Every attribute of every kind, written out once more by hand: a wrong cell in the table
// shows here.
TEST(TransferKind, AttributesOfEveryKind) {
    using K = TransferKind;
    using S = TransferState;
    using C = TransferClears;
    // The bool columns are written as 0 and 1 in the table below; pin is compared with
    // info.changesTelephone, and reference and document come from free functions rather than from
    // the info struct.
    struct Case {
        K kind;
        S firstState;
        int dataKind;
        bool reading, pabx, pin, saveCheck, reference, document;
        C clears;
    };
    const Case cases[] = {
        {K::ReadConfig, S::RxVersion, 1, 1, 0, 0, 1, 1, 1, C::Config},
        {K::WriteConfig, S::TxCfgBeg0, 1, 0, 0, 1, 0, 1, 1, C::Nothing},
        {K::ReadConfigPabx, S::RxVersion, 1, 1, 1, 0, 1, 1, 1, C::Config},
        {K::WriteConfigPabx, S::TxCfgBeg0, 1, 0, 1, 1, 0, 1, 1, C::Nothing},
        {K::ReadPhonebook, S::RxDialNameVersion, 2, 1, 0, 0, 1, 0, 1, C::Phonebook},
        {K::WritePhonebook, S::TxDialNameVersion, 2, 0, 0, 0, 0, 0, 1, C::Nothing},
        {K::ReadPhonebookPabx, S::RxDialNameVersion, 2, 1, 1, 0, 1, 0, 1, C::Phonebook},
        {K::WritePhonebookPabx, S::TxDialNameVersion, 2, 0, 1, 0, 0, 0, 1, C::Nothing},
        {K::FirmwareUpdate, S::TxFirmwareUpdate, 3, 0, 1, 1, 0, 0, 1, C::Nothing},
        {K::PinReset, S::TxPinReset, 1, 0, 0, 1, 0, 0, 1, C::Nothing},
        {K::PinResetPabx, S::TxPinReset, 1, 0, 1, 1, 0, 0, 1, C::Nothing},
        {K::ChargeReset, S::TxPayCounterVersion, 1, 0, 0, 1, 0, 0, 0, C::Nothing},
        {K::ChargeResetPabx, S::TxPayCounterVersion, 1, 0, 1, 1, 0, 0, 0, C::Nothing},
        {K::SimulationAnswer, S::TxSimuCount, 0, 0, 0, 0, 0, 0, 1, C::Nothing},
        {K::SimulationReceive, S::RxSimuCount, 0, 1, 0, 0, 0, 0, 1, C::Nothing},
    };
    for (const Case& c : cases) {
        // Names the kind in any failure reported from this iteration, since the rows otherwise
        // look alike.
        SCOPED_TRACE(std::string(NameOf(c.kind)));
        // Going through NumberOf and back checks that every kind's number maps to the same kind.
        EXPECT_EQ(TransferKindFromNumber(NumberOf(c.kind)), c.kind);
        const TransferKindInfo& info = InfoOf(c.kind);
        EXPECT_EQ(info.firstState, c.firstState);
        EXPECT_EQ(info.dataKind, c.dataKind);
        EXPECT_EQ(info.reading, c.reading);
        EXPECT_EQ(info.pabx, c.pabx);
        EXPECT_EQ(info.changesTelephone, c.pin);
        EXPECT_EQ(info.saveCheck, c.saveCheck);
        EXPECT_EQ(TransferKindSetsReference(c.kind), c.reference);
        EXPECT_EQ(TransferKindUpdatesDocument(c.kind), c.document);
        EXPECT_EQ(info.clears, c.clears);
    }
    // -1 and 15 are refused, so the fifteen kinds use numbers below 15.
    EXPECT_FALSE(TransferKindFromNumber(-1).has_value());
    EXPECT_FALSE(TransferKindFromNumber(15).has_value());
}

TEST(TransferState, EveryStretchStartsFromItsKindAndEndsInStateEnd) {
    // The State_End entries separate the stretches of the kinds.
    for (const int end : {1, 24, 29, 32, 54, 58, 60, 62, 65, 68})
        EXPECT_EQ(std::string(TransferStateName(end)), "State_End") << end;
    // State_Tx_CfgBeg0, WriteConfig's first state, follows the separator at 32 directly.
    EXPECT_EQ(std::string(TransferStateName(33)), "State_Tx_CfgBeg0");
    EXPECT_EQ(std::string(TransferStateName(34)), "State_Rx_VersionModule");
    EXPECT_EQ(std::string(TransferStateName(28)), "State_Rx_MsnPara");
    // State_Rx_Version appears at four numbers, each just after a separator or near one, so a name
    // alone does not give a position.
    for (const int version : {4, 25, 55, 63})
        EXPECT_EQ(std::string(TransferStateName(version)), "State_Rx_Version") << version;
    // Numbers outside the table behave as the error state.
    EXPECT_EQ(std::string(TransferStateName(69)), "State_Err");
    EXPECT_EQ(std::string(TransferStateName(-1)), "State_Err");
}

} // namespace
