/*
 * Turns the user-interface text loaded for an id from code page 1252 into a QString; the second
 * form returns its fallback when nothing was loaded.
 */
#include "common_files/UiString.h"
#include "common_files/StringSource.h"
#include "platform/Cp1252.h"

QString UiString(unsigned id) {
    return Cp1252::ToQString(LoadUiString(id));
}

QString UiString(unsigned id, const QString& fallback) {
    const std::string text = LoadUiString(id);
    return text.empty() ? fallback : Cp1252::ToQString(text);
}
