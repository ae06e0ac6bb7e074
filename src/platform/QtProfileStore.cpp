/*
 * Keeps settings in a per-user QSettings in the native format, mapping the key path to an
 * organization and application and each section and key to a "section/key" path. Texts cross this
 * boundary as code page 1252, falling back to Latin-1 when Qt lacks that codec. Setters and Sync
 * report the QSettings status as 1 or 0. UnusableFile inspects where the profile would lie without
 * opening it.
 */
#include "QtProfileStore.h"

#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>

namespace {

QString Organization(const std::vector<std::string>& keyPath) {
    // An empty key path falls back to the built-in organization name.
    return keyPath.empty() ? QStringLiteral("orvex") : QString::fromStdString(keyPath.front());
}

QString Application(const std::vector<std::string>& keyPath) {
    QStringList parts;
    for (std::size_t i = 1; i < keyPath.size(); ++i)
        parts << QString::fromStdString(keyPath[i]);
    // {"a", "b", "c"} gives organization "a" and application "b/c"; a key path of one element uses
    // the built-in application name.
    return parts.isEmpty() ? QStringLiteral("TF10Cf") : parts.join(QLatin1Char('/'));
}

QString Path(const std::string& section, const std::string& key) {
    return QString::fromStdString(section) + QLatin1Char('/') + QString::fromStdString(key);
}

QString FromCp1252(const std::string& text) {
    QStringDecoder decoder("windows-1252");
    if (!decoder.isValid())
        return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    return decoder.decode(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
}

std::string ToCp1252(const QString& text) {
    QStringEncoder encoder("windows-1252");
    if (!encoder.isValid())
        return text.toLatin1().toStdString();
    const QByteArray bytes = encoder.encode(text);
    return bytes.toStdString();
}

} // namespace

QString QtProfileStore::UnusableFile(const std::vector<std::string>& keyPath) {
    // A profile of names nobody uses tells where profiles lie without reading this one.
    const QSettings probe(QSettings::NativeFormat, QSettings::UserScope,
                          QStringLiteral("tf10-profile-probe"), QStringLiteral("probe"));
    const QFileInfo probeFile(probe.fileName());
    // section(..., 0, -2) drops the probe's own folder, so ".../config/tf10-profile-probe" becomes
    // the base ".../config".
    const QString base = probeFile.dir().absolutePath().section(QLatin1Char('/'), 0, -2);
    const QString organization = base + QLatin1Char('/') + Organization(keyPath);
    // Checks both the application file inside the organization folder and the organization-wide
    // file beside it.
    for (const QString& path : {organization + QLatin1Char('/') + Application(keyPath) +
                                    QLatin1Char('.') + probeFile.suffix(),
                                organization + QLatin1Char('.') + probeFile.suffix()}) {
        const QFileInfo file(path);
        // Only existing entries that are not regular files count; a missing file is not reported.
        if (file.exists() && !file.isFile())
            return path;
    }
    return {};
}

QtProfileStore::QtProfileStore(const std::vector<std::string>& keyPath)
    : m_settings(QSettings::NativeFormat, QSettings::UserScope, Organization(keyPath),
                 Application(keyPath)) {}

int QtProfileStore::GetInt(const std::string& section, const std::string& key,
                           int defaultValue) const {
    const QVariant value = m_settings.value(Path(section, key));
    bool ok = false;
    // An unset key or a value that does not convert to an integer, such as "abc", yields
    // defaultValue.
    const int number = value.toInt(&ok);
    return value.isValid() && ok ? number : defaultValue;
}

std::string QtProfileStore::GetText(const std::string& section, const std::string& key,
                                    const std::string& defaultValue) const {
    const QVariant value = m_settings.value(Path(section, key));
    return value.isValid() ? ToCp1252(value.toString()) : defaultValue;
}

int QtProfileStore::SetInt(const std::string& section, const std::string& key, int value) {
    m_settings.setValue(Path(section, key), value);
    // setValue may only cache the change, so this status can succeed before anything is written;
    // Sync forces the write.
    return m_settings.status() == QSettings::NoError ? 1 : 0;
}

int QtProfileStore::SetText(const std::string& section, const std::string& key,
                            const std::string& value) {
    m_settings.setValue(Path(section, key), FromCp1252(value));
    return m_settings.status() == QSettings::NoError ? 1 : 0;
}

int QtProfileStore::Sync() {
    m_settings.sync();
    return m_settings.status() == QSettings::NoError ? 1 : 0;
}
