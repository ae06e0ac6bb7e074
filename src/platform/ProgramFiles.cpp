/*
 * Chooses the folder holding the program's data files: the program's own folder if it has a
 * marker, else ../share/tf10cf if that has one, else the program's folder again.
 */
#include "ProgramFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace ProgramFiles {
namespace {

// Relative to the program's folder in an installation.
constexpr char kShareFolder[] = "../share/tf10cf";

bool HoldsProgramFiles(const QDir& folder) {
    // Any one of the three markers is enough.
    return QFileInfo(folder.filePath(QStringLiteral("Res_Pb.rcc"))).isFile() ||
           QFileInfo(folder.filePath(QStringLiteral("lang"))).isDir() ||
           QFileInfo(folder.filePath(QStringLiteral("editions"))).isDir();
}

} // namespace

QString DirectoryFor(const QString& programDirectory) {
    const QDir beside(programDirectory);
    if (HoldsProgramFiles(beside))
        return beside.absolutePath();
    const QDir shared(beside.filePath(QLatin1String(kShareFolder)));
    if (shared.exists() && HoldsProgramFiles(shared))
        return QDir::cleanPath(shared.absolutePath());
    // With no markers anywhere, the program's folder is still returned.
    return beside.absolutePath();
}

QString Directory() {
    return DirectoryFor(QCoreApplication::applicationDirPath());
}

} // namespace ProgramFiles
