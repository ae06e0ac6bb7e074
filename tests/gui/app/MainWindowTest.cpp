/*
 * Shows the main window, checks that its title equals the program title, and checks that closing a
 * delete-on-close window destroys it, which the guarded pointer shows by turning null.
 */
#include "app/MainWindow.h"

#include <QPointer>
#include <QTest>

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void opensWithTitleAndClosesCleanly() {
        QPointer<MainWindow> window = new MainWindow;
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(window->windowTitle(), MainWindow::ProgramTitle());
        QVERIFY(window->close());
        QTRY_VERIFY(window.isNull());
    }
};

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
