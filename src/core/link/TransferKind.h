#pragma once

#include "TransferState.h"

#include <optional>

// What a transfer kind (0 to 14) does: the state it starts in once the link is up, and the data
// kind the link library is told (0 simulation, 1 configuration, 2 phonebook, 3 firmware).
struct TransferKindInfo {
    TransferState firstState;
    int dataKind;
};

// Empty for a kind outside 0 to 14.
std::optional<TransferKindInfo> TransferKindInfoOf(int kind);

// Whether a successful transfer of this kind leaves the telephone's whole configuration in the
// transfer data set: only a configuration read or write (kinds 0 to 3). Only then may the
// reference data set be taken from it and marked valid (m_bRefValid).
bool TransferKindSetsReference(int kind);

// Whether a successful transfer of this kind brings data for the document: every kind except
// the charge-counter reset (11, 12), which changes nothing the document holds.
bool TransferKindUpdatesDocument(int kind);
