#include "TraceMask.h"

#include <algorithm>
#include <vector>

namespace {

constexpr std::size_t kMaxDumpBytes = 256;

constexpr std::uint8_t kPinBlockId = 0x18;
constexpr std::uint8_t kKeyBlockId = 0x80;
constexpr std::uint8_t kModuleKeyBlockId = 0x90;
constexpr std::uint8_t kKeyUseVoiceMail = 17;

// Where a length-prefixed secret sits in a block: the offset of its length byte and, where the
// secret depends on the key use, the offset of the key use byte.
struct SecretField {
    std::uint8_t blockId;
    std::size_t keyUseOffset; // 0: no key use test
    std::size_t lengthOffset;
};

// PIN block and PIN-reset block: 0x18, 0x01, length, PIN (the reset block then has "P").
// Key block: 0x80, 0x01, index, use, P1, P2, length, text.
// Module key block: 0x90, 0x01, module, position, use, P1, P2, length, text.
constexpr SecretField kSecretFields[] = {
    {kPinBlockId, 0, 2},
    {kKeyBlockId, 3, 6},
    {kModuleKeyBlockId, 4, 7},
};

// Marks the bytes of the secret, if this block carries one; a secret cut short by the end of the
// block is masked as far as it goes.
void markSecret(std::span<const std::uint8_t> block, std::vector<bool>& masked) {
    if (block.empty())
        return;
    for (const SecretField& field : kSecretFields) {
        if (block[0] != field.blockId || block.size() <= field.lengthOffset)
            continue;
        if (field.keyUseOffset != 0 && block[field.keyUseOffset] != kKeyUseVoiceMail)
            continue;
        const std::size_t first = field.lengthOffset + 1;
        const std::size_t end = std::min(block.size(), first + block[field.lengthOffset]);
        for (std::size_t at = first; at < end; ++at)
            masked[at] = true;
    }
}

} // namespace

std::string MaskSecretsForTrace(std::span<const std::uint8_t> block) {
    const std::span<const std::uint8_t> shown = block.first(std::min(block.size(), kMaxDumpBytes));
    std::vector<bool> masked(block.size(), false);
    markSecret(block, masked);
    static const char digits[] = "0123456789abcdef";
    std::string dump = "{ ";
    dump.reserve(3 * shown.size() + 3);
    for (std::size_t at = 0; at < shown.size(); ++at) {
        dump += masked[at] ? '*' : digits[shown[at] >> 4];
        dump += masked[at] ? '*' : digits[shown[at] & 0x0f];
        dump += ' ';
    }
    dump += '}';
    return dump;
}
