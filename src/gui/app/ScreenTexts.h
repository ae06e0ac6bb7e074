#pragma once

#include <QStringList>

class QWidget;

// The fixed and shown texts of a window, for reviewing a language: one line per text, the
// widget's place in the window (child positions from the window down), a tab and the text;
// the first line, place "caption", is the window's title.
// Labels, buttons, group box titles, tab titles, list column titles and the entries of drop-down
// lists are listed; only widgets the window shows count. The same window in two languages gives
// lines with the same places, so that a text left untranslated shows as the same line in both.
namespace ScreenTexts {

QStringList Collect(const QWidget& window);

} // namespace ScreenTexts
