#pragma once

#include <QMainWindow>

// The program's main window.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);

    static QString ProgramTitle();
};
