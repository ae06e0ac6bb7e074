/*
 * Loads an edition's string table and version values, either from an .rcc registered with Qt's
 * resource system or from a plain folder, and keeps the .rcc registered until the next load or
 * destruction. Each load first unregisters and clears the previous state. Both paths end in
 * LoadFrom, which reads strings.txt and version.txt below a root. The folder path first loads the
 * shared strings so that the edition's own lines can override them.
 */
#include "EditionResources.h"

#include "common_files/Trace.h"

#include <QAtomicInt>
#include <QFile>
#include <QFileInfo>
#include <QResource>

namespace {

constexpr char kClassName[] = "EditionResources";
constexpr char kStringsFile[] = "strings.txt";
constexpr char kVersionFile[] = "version.txt";

// Each loaded .rcc gets a root of its own, so that two editions can be open side by side.
QString NextMapRoot() {
    static QAtomicInt counter;
    // Counting starts at 1, giving /tf10edition1, /tf10edition2 and so on; the atomic increment
    // gives concurrent callers distinct roots.
    return QStringLiteral("/tf10edition%1").arg(counter.fetchAndAddRelaxed(1) + 1);
}

bool ReadFile(const QString& path, QByteArray& content) {
    QFile file(path);
    // A missing or unreadable file returns false and leaves content untouched.
    if (!file.open(QIODevice::ReadOnly))
        return false;
    content = file.readAll();
    return true;
}

using Version = EditionResources::Version;

void SetVersionValue(Version& version, const QString& key, const QString& value) {
    // Unknown keys are ignored; a repeated key keeps its last value.
    if (key == QLatin1String("ProductName"))
        version.productName = value;
    else if (key == QLatin1String("ProductVersion"))
        version.productVersion = value;
    else if (key == QLatin1String("CompanyName"))
        version.companyName = value;
    else if (key == QLatin1String("LegalCopyright"))
        version.legalCopyright = value;
    else if (key == QLatin1String("FileVersion"))
        version.fileVersion = value;
    else if (key == QLatin1String("Comments"))
        version.comments = value;
    else if (key == QLatin1String("SpecialBuild"))
        version.specialBuild = value;
}

} // namespace

EditionResources::~EditionResources() {
    // Releases the .rcc registration made by LoadRcc.
    Unregister();
}

int EditionResources::Load(const QString& path) {
    if (QFileInfo(path).isDir())
        return LoadDirectory(path);
    return LoadRcc(path);
}

int EditionResources::LoadRcc(const QString& rccPath) {
    // Unregister clears the root, strings and version first, so a failed load leaves an empty
    // edition.
    Unregister();
    const QString mapRoot = NextMapRoot();
    // Checked as a regular file first; registration puts the contents under ':' plus mapRoot.
    if (!QFileInfo(rccPath).isFile() || !QResource::registerResource(rccPath, mapRoot)) {
        m_errorText = QStringLiteral("cannot load the resource file ") + rccPath;
        Trace::Line(kClassName, "LoadRcc() fails! " + rccPath.toStdString());
        return 0;
    }
    m_registered = rccPath;
    m_mapRoot = mapRoot;
    // The build joins the shared table into the file's own strings.txt.
    return LoadFrom(QLatin1Char(':') + mapRoot);
}

int EditionResources::LoadDirectory(const QString& directory) {
    Unregister();
    // The shared table's path is derived from the folder's absolute path; a missing or malformed
    // shared file is only traced, and loading continues.
    const QString common = QString::fromStdString(
        EditionStrings::CommonFile(QFileInfo(directory).absoluteFilePath().toStdString()));
    QByteArray content;
    if (ReadFile(common, content)) {
        if (!m_strings.LoadText(std::string_view(content.constData(), content.size())))
            Trace::Line(kClassName, "LoadDirectory() bad lines in " + common.toStdString());
    } else {
        Trace::Line(kClassName, "LoadDirectory() no shared strings " + common.toStdString());
    }
    return LoadFrom(directory);
}

int EditionResources::LoadFrom(const QString& root) {
    m_root = root;
    m_errorText.clear();
    QByteArray content;
    if (!ReadFile(root + QLatin1Char('/') + QLatin1String(kStringsFile), content)) {
        m_errorText = QStringLiteral("no string table in ") + root;
        // Drops any shared strings loaded before, so a folder without strings.txt ends with no
        // table at all.
        m_strings = EditionStrings();
        Trace::Line(kClassName, "Load() no string table in " + root.toStdString());
        return 0;
    }
    m_strings.LoadText(std::string_view(content.constData(), content.size()));
    if (ReadFile(root + QLatin1Char('/') + QLatin1String(kVersionFile), content))
        m_version = ParseVersion(content);
    else
        Trace::Line(kClassName, "Load() no version values in " + root.toStdString());
    return 1;
}

QString EditionResources::FilePath(const QString& name) const {
    if (m_root.isEmpty())
        return {};
    const QString path = m_root + QLatin1Char('/') + name;
    // Returns empty for a missing file rather than a path that cannot be opened.
    return QFileInfo::exists(path) ? path : QString();
}

EditionResources::Version EditionResources::ParseVersion(const QByteArray& content) {
    Version version;
    for (const QByteArray& rawLine : content.split('\n')) {
        const QString line = QString::fromUtf8(rawLine).trimmed();
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // equals <= 0 skips lines with no '=' or an empty key: "ProductName = X" gives key
        // ProductName and value X, while "=X" is skipped.
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')) || equals <= 0)
            continue;
        // Only the first '=' splits the line, so a value may itself contain '='.
        SetVersionValue(version, line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
    }
    return version;
}

void EditionResources::Unregister() {
    if (!m_registered.isEmpty())
        QResource::unregisterResource(m_registered, m_mapRoot);
    m_registered.clear();
    m_mapRoot.clear();
    m_root.clear();
    m_strings = EditionStrings();
    m_version = Version();
}
