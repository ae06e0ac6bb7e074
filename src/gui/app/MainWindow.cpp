#include "MainWindow.h"

#include <QLabel>

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(ProgramTitle());
    auto* placeholder = new QLabel(tr("No document is open."), this);
    placeholder->setAlignment(Qt::AlignCenter);
    setCentralWidget(placeholder);
    resize(800, 600);
}

QString MainWindow::ProgramTitle() {
    return QStringLiteral("TF10 Configurator");
}
