/*
 * Builds the standard dialogs behind FramePrompts: a save dialog for the export path, a warning
 * box with a beep, and a yes/no question, each titled with the application name.
 */
#include "FramePrompts.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QRegularExpression>

FramePrompts FramePrompts::Standard(bool nativeDialogs) {
    FramePrompts prompts;
    // nativeDialogs is captured by value, so every later call of this prompt uses the setting that
    // was given when Standard ran.
    prompts.chooseExportPath = [nativeDialogs](QWidget* parent, const QString& suffix,
                                               const QString& filter) {
        QFileDialog dialog(parent, QString(), QString(), filter);
        if (!nativeDialogs)
            dialog.setOption(QFileDialog::DontUseNativeDialog);
        // A save dialog: the file may be new, and replacing an existing one is confirmed.
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(suffix);
        // The chosen file type decides the format, so a name without suffix gets its suffix.
        QObject::connect(
            &dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& chosen) {
                // Picking a filter such as "Text (*.txt)" captures "txt" as the new default
                // suffix. A filter without a "*.word" pattern keeps the previous suffix.
                const auto match = QRegularExpression(QStringLiteral("\\*\\.(\\w+)")).match(chosen);
                if (match.hasMatch())
                    dialog.setDefaultSuffix(match.captured(1));
            });
        // A cancelled dialog or an empty selection gives an empty string, which is the cancel
        // result promised by chooseExportPath.
        return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()
                   ? dialog.selectedFiles().constFirst()
                   : QString();
    };
    prompts.showError = [](QWidget* parent, const QString& message) {
        QApplication::beep();
        QMessageBox::warning(parent, QCoreApplication::applicationName(), message);
    };
    prompts.askYesNo = [](QWidget* parent, const QString& question) {
        return QMessageBox::question(parent, QCoreApplication::applicationName(), question) ==
               QMessageBox::Yes;
    };
    return prompts;
}
