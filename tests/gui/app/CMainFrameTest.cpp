#include "app/CMainFrame.h"

#include <QPointer>
#include <QTest>

class CMainFrameTest : public QObject {
    Q_OBJECT
private slots:
    void opensWithTitleAndClosesCleanly() {
        QPointer<CMainFrame> window = new CMainFrame;
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(window->windowTitle(), CMainFrame::ProgramTitle());
        QVERIFY(window->close());
        QTRY_VERIFY(window.isNull());
    }
};

QTEST_MAIN(CMainFrameTest)
#include "CMainFrameTest.moc"
