/*
 * Looks up strings by id and returns them in code page 1252, or in Latin-1 when the codec is
 * missing.
 */
#include "QtStringSource.h"

#include <QStringEncoder>

std::string QtStringSource::LoadString(unsigned id) const {
    const auto it = m_strings.constFind(id);
    // An unknown id yields an empty string.
    if (it == m_strings.constEnd())
        return {};
    QStringEncoder encoder("windows-1252");
    if (!encoder.isValid())
        return it->toLatin1().toStdString();
    const QByteArray bytes = encoder.encode(*it);
    return bytes.toStdString();
}
