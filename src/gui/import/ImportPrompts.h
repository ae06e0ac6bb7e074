#pragma once

#include <QString>
#include <functional>

class ImportReport;
class QWidget;

// How the import dialogs ask and tell the user: file choice, error messages, questions and the
// import report. The defaults show the system's dialogs; tests replace them.
struct ImportPrompts {
    std::function<QString(QWidget* parent, const QString& filter, const QString& suffix)>
        chooseFile;
    std::function<void(QWidget* parent, const QString& text)> showError;
    std::function<bool(QWidget* parent, const QString& question)> confirm;
    std::function<void(QWidget* parent, const ImportReport& report)> showReport;

    // The prompts in use.
    static ImportPrompts& Current();
    // Replaces the prompts in use; Reset() restores the system dialogs.
    static void Set(ImportPrompts prompts);
    static void Reset();
    static ImportPrompts Standard();
};
