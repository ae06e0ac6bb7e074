/*
 * Converts between LinkKind and the two boundary numberings through two fixed three-entry tables
 * indexed by the boundary value.
 */
#include "LinkKind.h"

#include <array>

namespace {

// Index: the numeric value at the boundary.
constexpr std::array<LinkKind, 3> kByConnection{LinkKind::Usb, LinkKind::Com, LinkKind::Pabx};
constexpr std::array<LinkKind, 3> kByDialogLink{LinkKind::Com, LinkKind::Usb, LinkKind::Pabx};

// Negative values and values of 3 or more give no kind instead of reading past the table; for
// example, Connection 1 gives Com.
std::optional<LinkKind> Lookup(const std::array<LinkKind, 3>& table, int value) {
    if (value < 0 || value >= static_cast<int>(table.size()))
        return std::nullopt;
    return table[static_cast<unsigned>(value)];
}

// Each table holds all three kinds, so this linear search finds every kind and never reaches -1
// for them.
int ReverseLookup(const std::array<LinkKind, 3>& table, LinkKind kind) {
    for (unsigned i = 0; i < table.size(); ++i)
        if (table[i] == kind)
            return static_cast<int>(i);
    return -1;
}

} // namespace

std::optional<LinkKind> LinkKindFromConnection(int connection) {
    return Lookup(kByConnection, connection);
}

int ConnectionFromLinkKind(LinkKind kind) {
    return ReverseLookup(kByConnection, kind);
}

std::optional<LinkKind> LinkKindFromDialogLink(int link) {
    return Lookup(kByDialogLink, link);
}

int DialogLinkFromLinkKind(LinkKind kind) {
    return ReverseLookup(kByDialogLink, kind);
}
