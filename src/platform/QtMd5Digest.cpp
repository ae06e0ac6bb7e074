/*
 * Adapts QCryptographicHash MD5 to TextDigest: Update feeds bytes, and Final copies the 16-byte
 * result into an array.
 */
#include "QtMd5Digest.h"

#include <algorithm>

void QtMd5Digest::Update(std::string_view bytes) {
    m_hash.addData(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

std::array<std::uint8_t, 16> QtMd5Digest::Final() {
    const QByteArray result = m_hash.result();
    std::array<std::uint8_t, 16> bytes{};
    std::copy_n(reinterpret_cast<const std::uint8_t*>(result.constData()),
                std::min<qsizetype>(result.size(), 16), bytes.begin());
    return bytes;
}
