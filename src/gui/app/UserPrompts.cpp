/*
 * Builds the default prompt set, in which each of the three callbacks shows a modal QMessageBox
 * captioned with the application's name.
 */
#include "UserPrompts.h"

#include <QCoreApplication>
#include <QMessageBox>

UserPrompts UserPrompts::Standard() {
    UserPrompts prompts;
    prompts.stop = [](QWidget* parent, const QString& text) {
        QMessageBox::critical(parent, QCoreApplication::applicationName(), text);
    };
    // Only a click on Yes gives true; any other answer gives false.
    prompts.askYesNo = [](QWidget* parent, const QString& text) {
        return QMessageBox::question(parent, QCoreApplication::applicationName(), text,
                                     QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    };
    prompts.inform = [](QWidget* parent, const QString& text) {
        QMessageBox::information(parent, QCoreApplication::applicationName(), text);
    };
    return prompts;
}
