#pragma once

#include <QMessageBox>
#include <QString>
#include <functional>

class QWidget;
struct DocumentDiff;

// The questions and dialogs of the document commands; tests replace them.
struct DocumentPrompts {
    // Whether to save the changes of the named document: Yes, No or Cancel.
    std::function<QMessageBox::StandardButton(QWidget* parent, const QString& title)> askSave;
    // A path to save to, starting at the proposed path; empty when cancelled. suffix is added
    // to a name without one (empty: none); filter is a Qt name filter list.
    std::function<QString(QWidget* parent, const QString& proposedPath, const QString& suffix,
                          const QString& filter)>
        chooseSavePath;
    // A document to open, starting in the folder; empty when cancelled.
    std::function<QString(QWidget* parent, const QString& folder, const QString& filter)>
        chooseOpenPath;
    // Tells the user that something failed.
    std::function<void(QWidget* parent, const QString& message)> showError;
    // Shows the differences between another document and the open one.
    std::function<void(QWidget* parent, const DocumentDiff& diff, const QString& heading)>
        showChanges;

    // Message boxes and file dialogs; the platform's native file dialogs when nativeDialogs.
    static DocumentPrompts Standard(bool nativeDialogs = true);
};
