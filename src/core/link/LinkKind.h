#pragma once

#include <optional>

// The kind of link to the telephone. Two boundaries number it differently: the settings value
// `Connection` (0 USB, 1 serial COM port, 2 PABX link) and the link value the transfer dialog
// receives (0 serial COM port, 1 USB, 2 PABX link). Code in between uses only this enumeration,
// so that the two numberings never meet.
enum class LinkKind { Com, Usb, Pabx };

// From the settings value `Connection`; empty for a value outside 0 to 2.
std::optional<LinkKind> LinkKindFromConnection(int connection);
// The settings value `Connection` of a link kind.
int ConnectionFromLinkKind(LinkKind kind);

// From the transfer dialog's link value; empty for a value outside 0 to 2.
std::optional<LinkKind> LinkKindFromDialogLink(int link);
// The transfer dialog's link value of a link kind.
int DialogLinkFromLinkKind(LinkKind kind);
