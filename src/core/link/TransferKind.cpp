/*
 * Holds one constant row per transfer kind: its first state, data kind, direction, whether it goes
 * through the PABX, whether it changes the telephone, the save check, reference and document
 * updates, what is cleared, and the running, error and rejected status texts. Rows are looked up
 * by the kind's number, which a compile-time check ties to the row's index, so InfoOf and NameOf
 * index directly with no search. TransferKindFromNumber is the checked way back for numbers from
 * outside, returning no kind when the number has no row.
 */
#include "TransferKind.h"

#include "TransferSession.h"

#include <array>

namespace {

using S = TransferState;
using T = TransferSession;
using C = TransferClears;

// Status texts of the edition's resources without a name of their own.
constexpr unsigned kFirmwareText = 423;
// The firmware, PIN-reset and charge-reset kinds use the same id for running and rejected, so a
// refusal shows the running text.
constexpr unsigned kFirmwareError = 424;
constexpr unsigned kPinResetText = 425;
constexpr unsigned kPinResetError = 426;
constexpr unsigned kChargeResetText = 427;
constexpr unsigned kChargeResetError = 428;

// Pairs the kind with its name so NameOf and the order check work from the same table as InfoOf.
struct Row {
    TransferKind kind;
    std::string_view name;
    TransferKindInfo info;
};

// clang-format off
// Columns: first state, data kind, reading, PABX, changes the telephone, save check,
// sets the reference, updates the document, clears, texts running / error / rejected.
constexpr std::array<Row, 15> kRows{{
    {TransferKind::ReadConfig, "ReadConfig",
     {S::RxVersion, 1, true, false, false, true, true, true, C::Config,
      T::IDS_STR_TRANS_RX_CFG, T::IDS_STR_TRANS_RX_CFG_ERR, T::IDS_STR_TRANS_RX_CFG}},
    {TransferKind::WriteConfig, "WriteConfig",
     {S::TxCfgBeg0, 1, false, false, true, false, true, true, C::Nothing,
      T::IDS_STR_TRANS_TX_CFG, T::IDS_STR_TRANS_TX_CFG_ERR, T::IDS_STR_TRANS_TX_PIN_REJECTED}},
    {TransferKind::ReadConfigPabx, "ReadConfigPabx",
     {S::RxVersion, 1, true, true, false, true, true, true, C::Config,
      T::IDS_STR_TRANS_RX_CFG, T::IDS_STR_TRANS_RX_CFG_ERR, T::IDS_STR_TRANS_RX_CFG}},
    {TransferKind::WriteConfigPabx, "WriteConfigPabx",
     {S::TxCfgBeg0, 1, false, true, true, false, true, true, C::Nothing,
      T::IDS_STR_TRANS_TX_CFG, T::IDS_STR_TRANS_TX_CFG_ERR, T::IDS_STR_TRANS_TX_PIN_REJECTED}},
    {TransferKind::ReadPhonebook, "ReadPhonebook",
     {S::RxDialNameVersion, 2, true, false, false, true, false, true, C::Phonebook,
      T::IDS_STR_TRANS_RX_DIALNAME, T::IDS_STR_TRANS_RX_DIALNAME_ERR,
      T::IDS_STR_TRANS_RX_DIALNAME}},
    {TransferKind::WritePhonebook, "WritePhonebook",
     {S::TxDialNameVersion, 2, false, false, false, false, false, true, C::Nothing,
      T::IDS_STR_TRANS_TX_DIALNAME, T::IDS_STR_TRANS_TX_DIALNAME_ERR,
      T::IDS_STR_TRANS_TX_DIALNAME}},
    {TransferKind::ReadPhonebookPabx, "ReadPhonebookPabx",
     {S::RxDialNameVersion, 2, true, true, false, true, false, true, C::Phonebook,
      T::IDS_STR_TRANS_RX_DIALNAME, T::IDS_STR_TRANS_RX_DIALNAME_ERR,
      T::IDS_STR_TRANS_RX_DIALNAME}},
    {TransferKind::WritePhonebookPabx, "WritePhonebookPabx",
     {S::TxDialNameVersion, 2, false, true, false, false, false, true, C::Nothing,
      T::IDS_STR_TRANS_TX_DIALNAME, T::IDS_STR_TRANS_TX_DIALNAME_ERR,
      T::IDS_STR_TRANS_TX_DIALNAME}},
    {TransferKind::FirmwareUpdate, "FirmwareUpdate",
     {S::TxFirmwareUpdate, 3, false, true, true, false, false, true, C::Nothing,
      kFirmwareText, kFirmwareError, kFirmwareText}},
    {TransferKind::PinReset, "PinReset",
     {S::TxPinReset, 1, false, false, true, false, false, true, C::Nothing,
      kPinResetText, kPinResetError, kPinResetText}},
    {TransferKind::PinResetPabx, "PinResetPabx",
     {S::TxPinReset, 1, false, true, true, false, false, true, C::Nothing,
      kPinResetText, kPinResetError, kPinResetText}},
    {TransferKind::ChargeReset, "ChargeReset",
     {S::TxPayCounterVersion, 1, false, false, true, false, false, false, C::Nothing,
      kChargeResetText, kChargeResetError, kChargeResetText}},
    {TransferKind::ChargeResetPabx, "ChargeResetPabx",
     {S::TxPayCounterVersion, 1, false, true, true, false, false, false, C::Nothing,
      kChargeResetText, kChargeResetError, kChargeResetText}},
    {TransferKind::SimulationAnswer, "SimulationAnswer",
     {S::TxSimuCount, 0, false, false, false, false, false, true, C::Nothing,
      T::IDS_STR_TRANS_TX_SIMU, T::IDS_STR_TRANS_TX_SIMU_ERR, T::IDS_STR_TRANS_TX_SIMU}},
    {TransferKind::SimulationReceive, "SimulationReceive",
     {S::RxSimuCount, 0, true, false, false, false, false, true, C::Nothing,
      T::IDS_STR_TRANS_RX_SIMU, T::IDS_STR_TRANS_RX_SIMU_ERR, T::IDS_STR_TRANS_RX_SIMU}},
}};
// clang-format on

// The table is indexed by the kind's number.
constexpr bool RowsInOrder() {
    // Fails when any row's kind has a number other than its index, so a row inserted, removed or
    // moved out of order stops the build instead of returning the wrong kind's info.
    for (std::size_t i = 0; i < kRows.size(); ++i)
        if (NumberOf(kRows[i].kind) != static_cast<int>(i))
            return false;
    return true;
}
static_assert(RowsInOrder());

// Indexes by the kind's number without a bounds test, relying on the order check above.
const Row& RowOf(TransferKind kind) {
    return kRows[static_cast<std::size_t>(NumberOf(kind))];
}

} // namespace

const TransferKindInfo& InfoOf(TransferKind kind) {
    return RowOf(kind).info;
}

// Numbers outside 0 to 14 give nullopt: 14 gives SimulationReceive, while 15 and -1 give no kind.
std::optional<TransferKind> TransferKindFromNumber(int number) {
    if (number < 0 || number >= static_cast<int>(kRows.size()))
        return std::nullopt;
    return kRows[static_cast<std::size_t>(number)].kind;
}

// The name views a string literal in the constant table, so it stays valid for the whole program.
std::string_view NameOf(TransferKind kind) {
    return RowOf(kind).name;
}
