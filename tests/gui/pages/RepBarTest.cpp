/*
 * Tests the list control. It checks how ShortenText cuts a text with "..." to fit a column, and
 * how ColumnInit checks its input and sizes the columns, rows and list, including fitting it to
 * its parent. It also checks how the selection looks. Widths are given in multiples of the advance
 * of "M" in the current font, so the checks hold for any font.
 */
#include "TraceCapture.h"
#include "pages/CListCtrl_RepBar.h"

#include <QFontMetrics>
#include <QScrollBar>
#include <QStyle>
#include <QTest>

class RepBarTest : public QObject {
    Q_OBJECT
private slots:
    void shortening_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("widthInM"); // column width in widths of "M"
        QTest::addColumn<bool>("shortened");
        QTest::newRow("fits") << "Anna" << 10 << false;
        QTest::newRow("too long") << "A rather long phonebook name" << 8 << true;
        QTest::newRow("nothing fits") << "Wide" << 0 << true;
        QTest::newRow("empty") << "" << 0 << false;
    }

    void shortening() {
        QFETCH(QString, text);
        QFETCH(int, widthInM);
        QFETCH(bool, shortened);
        const QFontMetrics metrics(QApplication::font());
        const int margin = 6;
        // The column width is the text area plus the margin, e.g. 10 M widths plus 6.
        const int width = widthInM * metrics.horizontalAdvance('M') + margin;
        const QString shown = CListCtrl_RepBar::ShortenText(text, metrics, width, margin);
        if (!shortened) {
            QCOMPARE(shown, text);
            return;
        }
        // A shortened text is a non-empty prefix of the original followed by "...".
        QVERIFY(shown.endsWith("..."));
        const QString kept = shown.chopped(3);
        QVERIFY(text.startsWith(kept));
        QVERIFY(!kept.isEmpty());
        // Either it fits, or only one character is left.
        QVERIFY(metrics.horizontalAdvance(shown) + margin <= width || kept.size() == 1);
        // One more character would not have fitted.
        if (kept.size() < text.size())
            QVERIFY(metrics.horizontalAdvance(text.left(kept.size() + 1) + "...") + margin > width);
    }

    void columnInitRefusesEmptyInput() {
        QWidget parent;
        CListCtrl_RepBar list(&parent);
        const CListCtrl_RepBar::Column columns[] = {{"Name", 10}, {"Number", 12}};
        TraceCapture capture;
        // Zero rows, zero columns or a null column array are refused.
        QVERIFY(!list.ColumnInit(2, 0, 5, columns, false, 0, 0, 0));
        QVERIFY(!list.ColumnInit(0, 5, 5, columns, false, 0, 0, 0));
        QVERIFY(!list.ColumnInit(2, 5, 5, nullptr, false, 0, 0, 0));
        QVERIFY(capture.Contains("ColumnInit() NULL-Pointer"));
        // The refused calls leave QTreeWidget's default of one column and no rows.
        QCOMPARE(list.columnCount(), 1);
        QCOMPARE(list.topLevelItemCount(), 0);
        QVERIFY(!list.ColumnsCreated());
    }

    void columnInitSizesColumnsAndRows() {
        QWidget parent;
        parent.resize(600, 400);
        CListCtrl_RepBar list(&parent);
        const CListCtrl_RepBar::Column columns[] = {{"Name", 10}, {"Number", 12}};
        const int m = list.fontMetrics().horizontalAdvance('M');
        // The last two arguments place the list at (7, 9). With 20 rows and 5 visible a vertical
        // scroll bar is needed, so the width is both columns (22 M widths) plus a frame on each
        // side plus the bar.
        QVERIFY(list.ColumnInit(2, 20, 5, columns, false, 0, 7, 9));
        QCOMPARE(list.columnWidth(0), 10 * m);
        QCOMPARE(list.columnWidth(1), 12 * m);
        QCOMPARE(list.topLevelItemCount(), 20);
        QCOMPARE(list.VisibleRows(), 5);
        QCOMPARE(list.pos(), QPoint(7, 9));
        const int scrollBar = list.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &list);
        QCOMPARE(list.width(), 22 * m + 2 * list.frameWidth() + scrollBar);

        // All rows visible: no room for a scroll bar; the rows shrink to the new count.
        QVERIFY(list.ColumnInit(2, 3, 3, columns, false, 0, 7, 9));
        QCOMPARE(list.topLevelItemCount(), 3);
        QCOMPARE(list.width(), 22 * m + 2 * list.frameWidth());

        // Fitted to the parent: at least one row, at most the row count.
        QVERIFY(list.ColumnInit(2, 50, 0, columns, true, 20, 0, 0));
        // With zero visible rows and fitting on, the list is sized to the parent, leaving at least
        // 20 pixels below it.
        QVERIFY(list.VisibleRows() >= 1 && list.VisibleRows() < 50);
        QVERIFY(list.geometry().bottom() <= 400 - 20);
        QVERIFY(list.ColumnInit(2, 2, 0, columns, true, 0, 0, 0));
        QCOMPARE(list.VisibleRows(), 2);
    }

    // A fitted list follows its parent's height when the window is resized.
    void fittedListRefitsWhenTheParentIsResized() {
        QWidget parent;
        parent.resize(600, 300);
        CListCtrl_RepBar list(&parent);
        const CListCtrl_RepBar::Column columns[] = {{"Name", 10}};
        QVERIFY(list.ColumnInit(1, 200, 0, columns, true, 20, 5, 5));
        // Showing the window and waiting lets resize events reach the list before its rows are
        // counted.
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        const int shortRows = list.VisibleRows();
        parent.resize(600, 600);
        QVERIFY(list.VisibleRows() > shortRows);
        QVERIFY(list.geometry().bottom() <= 600 - 20);
        parent.resize(600, 300);
        // Shrinking back gives the original row count, so the fit follows only the current height.
        QCOMPARE(list.VisibleRows(), shortRows);
    }

    void selectionBarStaysWithoutFocus() {
        CListCtrl_RepBar list;
        const QPalette colours = list.palette();
        // The highlight is the same with and without focus, so the selected row stays marked.
        QCOMPARE(colours.color(QPalette::Inactive, QPalette::Highlight),
                 colours.color(QPalette::Active, QPalette::Highlight));
        QCOMPARE(list.selectionBehavior(), QAbstractItemView::SelectRows);
    }
};

QTEST_MAIN(RepBarTest)
#include "RepBarTest.moc"
