#pragma once

#include "TransferState.h"

#include <optional>
#include <string_view>

// The transfers the configurator runs with a telephone. The numbers are those of the trace and
// of the transfer dialog's status texts; the PABX kinds run over the PABX link.
enum class TransferKind : int {
    ReadConfig = 0,
    WriteConfig = 1,
    ReadConfigPabx = 2,
    WriteConfigPabx = 3,
    ReadPhonebook = 4,
    WritePhonebook = 5,
    ReadPhonebookPabx = 6,
    WritePhonebookPabx = 7,
    FirmwareUpdate = 8,
    PinReset = 9,
    PinResetPabx = 10,
    ChargeReset = 11,
    ChargeResetPabx = 12,
    SimulationAnswer = 13,  // simulation: answer requests
    SimulationReceive = 14, // simulation: receive blocks
};

// What the transfer set is cleared of before the transfer starts.
enum class TransferClears { Nothing, Config, Phonebook };

// Everything that depends on the kind of a transfer, in one row per kind.
struct TransferKindInfo {
    TransferState firstState; // where the machine starts once the link is up
    int dataKind;             // told to the link library: 0 simulation, 1 configuration,
                              // 2 phonebook, 3 firmware
    bool reading;             // data flows from the telephone (the pattern runs forward)
    bool pabx;                // runs over the PABX link
    bool changesTelephone;    // changes the telephone's settings: asks for the PIN
    bool saveCheck;           // a read that replaces the document: offer to save it first
    bool setsReference;       // a success leaves the whole configuration in the transfer set
    bool updatesDocument;     // a success brings data for the document
    TransferClears clears;    // what the transfer set is cleared of before the start
    unsigned textRunning;     // status texts of the transfer dialog
    unsigned textError;
    unsigned textRejected;
};

// The row of a kind.
const TransferKindInfo& InfoOf(TransferKind kind);
// The kind of a number (0 to 14); empty for any other number.
std::optional<TransferKind> TransferKindFromNumber(int number);
constexpr int NumberOf(TransferKind kind) {
    return static_cast<int>(kind);
}
// The kind's name in the trace ("ReadConfig").
std::string_view NameOf(TransferKind kind);

// Whether a successful transfer of this kind leaves the telephone's whole configuration in the
// transfer data set: only a configuration read or write. Only then may the reference data set
// be taken from it and marked valid (m_bRefValid).
inline bool TransferKindSetsReference(TransferKind kind) {
    return InfoOf(kind).setsReference;
}

// Whether a successful transfer of this kind brings data for the document: every kind except
// the charge-counter reset, which changes nothing the document holds.
inline bool TransferKindUpdatesDocument(TransferKind kind) {
    return InfoOf(kind).updatesDocument;
}
