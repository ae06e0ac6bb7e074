/*
 * Maps a registry-style key onto a QSettings organization and application and reads one value,
 * converted to code page 1252.
 */
#include "QtLanguageSetting.h"

#include "Cp1252.h"

#include <QRegularExpression>
#include <QSettings>

std::optional<std::string> ReadLanguageSetting(const std::string& registryKey,
                                               const std::string& valueName) {
    QString path = QString::fromStdString(registryKey);
    // "Software\Org\App\Sub" gives organization Org and application "App\Sub"; a key without a
    // backslash becomes the organization alone, with an empty application.
    path.remove(QRegularExpression(QStringLiteral("^Software\\\\")));
    const qsizetype separator = path.indexOf(QLatin1Char('\\'));
    const QString organization = separator < 0 ? path : path.left(separator);
    const QString application = separator < 0 ? QString() : path.mid(separator + 1);
    const QSettings settings(organization, application);
    const QVariant value = settings.value(QString::fromStdString(valueName));
    if (!value.isValid())
        return std::nullopt;
    return Cp1252::FromQString(value.toString());
}
