#pragma once

#include <QString>

// Where the program's own files are (editions, language, help and key-layout files): beside the
// program, as in the build folder or a copied program folder, or else in the share folder of an
// installation (PREFIX/share/tf10cf beside PREFIX/bin).
namespace ProgramFiles {

// The folder of the running program's files.
QString Directory();
// The same for a program in programDirectory.
QString DirectoryFor(const QString& programDirectory);

} // namespace ProgramFiles
