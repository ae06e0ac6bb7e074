#pragma once

#include "common_files/TextDigest.h"

#include <QCryptographicHash>

// MD5 (RFC 1321) for the signature of the language text file.
class QtMd5Digest : public TextDigest {
public:
    QtMd5Digest() : m_hash(QCryptographicHash::Md5) {}
    void Update(std::string_view bytes) override;
    std::array<std::uint8_t, 16> Final() override;

private:
    QCryptographicHash m_hash;
};
