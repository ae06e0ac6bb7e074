#pragma once

#include <QString>
#include <functional>

class QWidget;

// The message boxes the start-up and the shell show. The program uses the standard boxes; tests
// put recorders in their place, so that a start-up runs to its end without a person.
struct UserPrompts {
    // A stop message (critical icon, OK).
    std::function<void(QWidget* parent, const QString& text)> stop;
    // A question with Yes and No; true for Yes.
    std::function<bool(QWidget* parent, const QString& text)> askYesNo;
    // An information message (OK).
    std::function<void(QWidget* parent, const QString& text)> inform;

    // The boxes of QMessageBox, captioned with the application's name.
    static UserPrompts Standard();
};
