/*
 * Builds the standard prompts, each a lambda over a modal Qt message box or file dialog. The two
 * file choosers capture nativeDialogs, so both use the same native or Qt-drawn style.
 */
#include "docview/DocumentPrompts.h"

#include "docview/CDlg_Changes.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>

namespace {

QFileDialog::Options DialogOptions(bool nativeDialogs) {
    QFileDialog::Options options;
    if (!nativeDialogs)
        options |= QFileDialog::DontUseNativeDialog;
    return options;
}

QString RunFileDialog(QFileDialog& dialog) {
    // A dialog that is accepted without a selection also yields an empty string, which the callers
    // treat as cancelled.
    return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()
               ? dialog.selectedFiles().constFirst()
               : QString();
}

} // namespace

DocumentPrompts DocumentPrompts::Standard(bool nativeDialogs) {
    DocumentPrompts prompts;
    prompts.askSave = [](QWidget* parent, const QString& title) {
        // Yes is the default button, so Enter saves; SaveModified treats any result other than Yes
        // or No as cancel.
        return QMessageBox::question(
            parent, QCoreApplication::applicationName(),
            QCoreApplication::translate("DocumentPrompts", "Save changes to %1?").arg(title),
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    };
    prompts.chooseSavePath = [nativeDialogs](QWidget* parent, const QString& proposedPath,
                                             const QString& suffix, const QString& filter) {
        QFileDialog dialog(parent, QString(), proposedPath, filter);
        dialog.setOptions(DialogOptions(nativeDialogs));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // Qt appends the suffix only to a typed name that has none; an empty suffix adds nothing.
        dialog.setDefaultSuffix(suffix);
        return RunFileDialog(dialog);
    };
    prompts.chooseOpenPath = [nativeDialogs](QWidget* parent, const QString& folder,
                                             const QString& filter) {
        QFileDialog dialog(parent, QString(), folder, filter);
        dialog.setOptions(DialogOptions(nativeDialogs));
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        // ExistingFile accepts only one file that already exists.
        dialog.setFileMode(QFileDialog::ExistingFile);
        return RunFileDialog(dialog);
    };
    prompts.showError = [](QWidget* parent, const QString& message) {
        // The beep draws attention before the warning box opens.
        QApplication::beep();
        QMessageBox::warning(parent, QCoreApplication::applicationName(), message);
    };
    prompts.showChanges = [](QWidget* parent, const DocumentDiff& diff, const QString& heading) {
        CDlg_Changes dialog(diff, CDlg_Changes::Use::Compare, heading, parent);
        dialog.exec();
    };
    return prompts;
}
