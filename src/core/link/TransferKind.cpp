#include "TransferKind.h"

#include <array>

namespace {

using S = TransferState;

constexpr std::array<TransferKindInfo, 15> kKinds{{
    {S::RxVersion, 1},           // 0 read configuration
    {S::TxCfgBeg0, 1},           // 1 write configuration
    {S::RxVersion, 1},           // 2 read configuration, PABX
    {S::TxCfgBeg0, 1},           // 3 write configuration, PABX
    {S::RxDialNameVersion, 2},   // 4 read phonebook
    {S::TxDialNameVersion, 2},   // 5 write phonebook
    {S::RxDialNameVersion, 2},   // 6 read phonebook, PABX
    {S::TxDialNameVersion, 2},   // 7 write phonebook, PABX
    {S::TxFirmwareUpdate, 3},    // 8 firmware update
    {S::TxPinReset, 1},          // 9 PIN reset
    {S::TxPinReset, 1},          // 10 PIN reset, PABX
    {S::TxPayCounterVersion, 1}, // 11 charge-counter reset
    {S::TxPayCounterVersion, 1}, // 12 charge-counter reset, PABX
    {S::TxSimuCount, 0},         // 13 simulation: answer requests
    {S::RxSimuCount, 0},         // 14 simulation: receive blocks
}};

} // namespace

std::optional<TransferKindInfo> TransferKindInfoOf(int kind) {
    if (kind < 0 || kind >= static_cast<int>(kKinds.size()))
        return std::nullopt;
    return kKinds[static_cast<unsigned>(kind)];
}

bool TransferKindSetsReference(int kind) {
    return kind >= 0 && kind <= 3;
}

bool TransferKindUpdatesDocument(int kind) {
    return TransferKindInfoOf(kind).has_value() && kind != 11 && kind != 12;
}
