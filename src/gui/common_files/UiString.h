#pragma once

#include <QString>

// A text of the program's user-interface texts (the current language) as a Qt string; empty
// when the texts have none under that id.
QString UiString(unsigned id);
// The same, with the built-in text for when the texts have none.
QString UiString(unsigned id, const QString& fallback);
