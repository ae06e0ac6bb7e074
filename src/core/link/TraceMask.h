#pragma once

#include <cstdint>
#include <span>
#include <string>

// Renders a block as the trace's hex dump ("{ 18 01 04 ** ** ** ** 50 }"), with every byte of a
// secret shown as "**": the PIN of a PIN block or PIN-reset block (id 0x18) and the voice-mail
// PIN of a VMAIL key block (ids 0x80 and 0x90). At most the first 256 bytes are shown, as in
// every trace dump.
std::string MaskSecretsForTrace(std::span<const std::uint8_t> block);
