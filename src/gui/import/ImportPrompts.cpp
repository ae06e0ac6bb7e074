/*
 * Holds one program-wide set of prompt callbacks, made from Standard() on the first call to
 * Current(). Set replaces that set and Reset puts the standard one back. Standard binds each
 * callback to a Qt dialog.
 */
#include "import/ImportPrompts.h"

#include "import/CDlg_ImportReport.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

ImportPrompts& ImportPrompts::Current() {
    static ImportPrompts prompts = Standard();
    return prompts;
}

void ImportPrompts::Set(ImportPrompts prompts) {
    Current() = std::move(prompts);
}

void ImportPrompts::Reset() {
    Current() = Standard();
}

ImportPrompts ImportPrompts::Standard() {
    ImportPrompts prompts;
    prompts.chooseFile = [](QWidget* parent, const QString& filter, const QString& suffix) {
        QFileDialog dialog(parent, QString(), QString(), filter);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setDefaultSuffix(suffix);
        // Returns the first chosen file, or an empty string when the dialog is cancelled.
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    };
    prompts.showError = [](QWidget* parent, const QString& text) {
        // The message box takes the parent's window title as its caption, and an empty caption
        // when there is no parent.
        QApplication::beep();
        QMessageBox::warning(parent, parent ? parent->windowTitle() : QString(), text);
    };
    prompts.confirm = [](QWidget* parent, const QString& question) {
        return QMessageBox::question(parent, parent ? parent->windowTitle() : QString(),
                                     question) == QMessageBox::Yes;
    };
    prompts.showReport = [](QWidget* parent, const ImportReport& report) {
        CDlg_ImportReport dialog(report, parent);
        dialog.exec();
    };
    return prompts;
}
