#pragma once

#include <QString>
#include <string>
#include <string_view>

// Conversion between the core's code page 1252 texts and QString, at the toolkit boundary.
// Falls back to Latin-1 where the Qt build has no "windows-1252" codec.
namespace Cp1252 {
QString ToQString(std::string_view bytes);
std::string FromQString(const QString& text);
} // namespace Cp1252
