#include "link/LinkKind.h"
#include "link/TransferKind.h"
#include "link/TransferState.h"

#include <gtest/gtest.h>
#include <string>

namespace {

TEST(LinkKind, TheTwoBoundariesNumberTheLinkDifferently) {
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
    for (const int value : {-1, 3, 99}) {
        EXPECT_FALSE(LinkKindFromConnection(value).has_value());
        EXPECT_FALSE(LinkKindFromDialogLink(value).has_value());
    }
}

TEST(TransferKind, FirstStateAndDataKindOfEveryKind) {
    struct Case {
        int kind;
        int firstState;
        int dataKind;
    };
    const Case cases[] = {{0, 4, 1},   {1, 33, 1},  {2, 4, 1},   {3, 33, 1},  {4, 25, 2},
                          {5, 55, 2},  {6, 25, 2},  {7, 55, 2},  {8, 59, 3},  {9, 61, 1},
                          {10, 61, 1}, {11, 63, 1}, {12, 63, 1}, {13, 66, 0}, {14, 30, 0}};
    for (const Case& c : cases) {
        const auto info = TransferKindInfoOf(c.kind);
        ASSERT_TRUE(info.has_value()) << c.kind;
        EXPECT_EQ(static_cast<int>(info->firstState), c.firstState) << c.kind;
        EXPECT_EQ(info->dataKind, c.dataKind) << c.kind;
    }
    EXPECT_FALSE(TransferKindInfoOf(-1).has_value());
    EXPECT_FALSE(TransferKindInfoOf(15).has_value());
}

TEST(TransferKind, OnlyConfigurationTransfersSetTheReference) {
    for (int kind = -1; kind <= 15; ++kind)
        EXPECT_EQ(TransferKindSetsReference(kind), kind >= 0 && kind <= 3) << kind;
    EXPECT_FALSE(TransferKindUpdatesDocument(11));
    EXPECT_FALSE(TransferKindUpdatesDocument(12));
    EXPECT_TRUE(TransferKindUpdatesDocument(4));
}

TEST(TransferState, EveryStretchStartsFromItsKindAndEndsInStateEnd) {
    // The State_End entries separate the stretches of the kinds.
    for (const int end : {1, 24, 29, 32, 54, 58, 60, 62, 65, 68})
        EXPECT_EQ(std::string(TransferStateName(end)), "State_End") << end;
    EXPECT_EQ(std::string(TransferStateName(33)), "State_Tx_CfgBeg0");
    EXPECT_EQ(std::string(TransferStateName(34)), "State_Rx_VersionModule");
    EXPECT_EQ(std::string(TransferStateName(28)), "State_Rx_MsnPara");
    for (const int version : {4, 25, 55, 63})
        EXPECT_EQ(std::string(TransferStateName(version)), "State_Rx_Version") << version;
    // Numbers outside the table behave as the error state.
    EXPECT_EQ(std::string(TransferStateName(69)), "State_Err");
    EXPECT_EQ(std::string(TransferStateName(-1)), "State_Err");
}

} // namespace
