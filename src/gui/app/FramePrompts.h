#pragma once

#include <QString>
#include <functional>

class QWidget;

// The dialogs of the main frame's own commands; tests replace them.
struct FramePrompts {
    // A file to export the phonebook to; empty when cancelled. The standard dialog adds the
    // suffix (or that of the file type the user picks) to a name without one and asks before it
    // replaces an existing file.
    std::function<QString(QWidget* parent, const QString& suffix, const QString& filter)>
        chooseExportPath;
    // Tells the user that something failed (with a warning beep).
    std::function<void(QWidget* parent, const QString& message)> showError;
    // Asks a yes/no question; true for yes.
    std::function<bool(QWidget* parent, const QString& question)> askYesNo;

    static FramePrompts Standard(bool nativeDialogs = true);
};
