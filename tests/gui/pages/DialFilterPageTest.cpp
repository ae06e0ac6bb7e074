/*
 * Drives the dial filter page against a document whose telephone type and firmware are set per
 * case. It checks how many list rows the page shows, which stored number each row edits through
 * the scripted entry dialog, and that numbers come back after a save and read. Each test builds a
 * ProgramScope, sets the telephone, fills numbers into m_DialFilter or m_CallFilter, then
 * constructs the page and calls OnSetActive before reading the list. Dial filter entries take rows
 * 0 to 13, and call filter entries follow from row 14 when the telephone has them.
 */
#include "PageTestSupport.h"
#include "ProgramScope.h"
#include "common_files/ResourceIds.h"
#include "pages/CDlge_DialFilter.h"
#include "pages/CListCtrl_RepBar.h"
#include "pages/CPpS_DialFilter.h"
#include "phonetype/PhoneTypeCode.h"

#include <QLabel>
#include <QLineEdit>

using namespace PageTest;

namespace {

// Makes the row both the current item and selected, the state a user's click leaves. The row must
// exist, since topLevelItem returns null past the end and the item is dereferenced.
void Select(CPpS_DialFilter& page, int row) {
    QTreeWidgetItem* item = page.List().topLevelItem(row);
    page.List().setCurrentItem(item);
    item->setSelected(true);
}

const std::string kLongNumber = "01234567890123456789012345"; // 26, the longest stored number

} // namespace

class DialFilterPageTest : public QObject {
    Q_OBJECT
private slots:
    // Only the TX22 at firmware 4.00 gains the five call filter rows (14 + 5 = 19) and the note
    // below the list. The TX08 row shows that firmware 3.50 stays at 14 rows.
    void rowsFollowTheCallFilters_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("note");
        QTest::newRow("TX10 before call filters") << int(kPhoneTX10) << "3.20" << 14 << false;
        QTest::newRow("TX22 with call filters") << int(kPhoneTX22) << "4.00" << 19 << true;
        QTest::newRow("TX08 below 4.00") << int(kPhoneTX08) << "3.50" << 14 << false;
    }

    void rowsFollowTheCallFilters() {
        QFETCH(int, type);
        QFETCH(QString, firmware);
        QFETCH(int, rows);
        QFETCH(bool, note);
        ProgramScope scope;
        UseTelephone(scope, type, firmware.toStdString());
        // Call filter 4 gets a number so it can be found at row 18 (14 dial filter rows plus index
        // 4) when call filters are shown; with 14 rows it is not listed at all.
        scope.Data().m_Cfg.m_CallFilter[4].m_strMsn = "777";
        CPpS_DialFilter page(scope.Data(), scope.App());
        page.resize(800, 560);
        // OnSetActive fills the rows from the document, and every check on the list comes after
        // it.
        page.OnSetActive();
        QCOMPARE(page.List().topLevelItemCount(), rows);
        auto* noteLabel = Control<QLabel>(page, CPpS_DialFilter::IDC_DIALFILTER_NOTE);
        // The note label is visible exactly in the cases that show call filter rows.
        QCOMPARE(!noteLabel->isHidden(), note);
        if (note) {
            QCOMPARE(page.List().topLevelItem(18)->text(1), QStringLiteral("777"));
            // The note must sit at least 10 pixels below the list's bottom edge; the resize above
            // gives the layout a definite size for this geometry check.
            QVERIFY(noteLabel->geometry().top() >= page.List().geometry().bottom() + 10);
        }
    }

    // Rows are told apart by their position: two entries with the same number stay apart, and
    // a call filter row edits the call filter with its own caption.
    void editsTheEntryOfTheRow_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("callFilter");
        // Row 1 is the second of two dial filters that both hold 0190, and row 16 is call filter 2
        // (14 + 2), which holds the same number, so only the row position can pick the entry.
        QTest::newRow("second of two equal dial filters") << 1 << false;
        QTest::newRow("call filter 2") << 16 << true;
    }

    void editsTheEntryOfTheRow() {
        QFETCH(int, row);
        QFETCH(bool, callFilter);
        ProgramScope scope;
        UseTelephone(scope, kPhoneTX22, "4.00");
        CData_AllCfg& cfg = scope.Data().m_Cfg;
        cfg.m_DialFilter[0].m_strMsn = "0190";
        cfg.m_DialFilter[1].m_strMsn = "0190";
        cfg.m_CallFilter[2].m_strMsn = "0190";
        QString caption;
        // The script records the caption, clears the number field and types allowed and refused
        // characters; returning true accepts the dialog.
        DialogScript script([&](QDialog& dialog) {
            caption = dialog.windowTitle();
            auto* edit = dialog.findChild<QLineEdit*>("numberEdit");
            edit->clear();
            TypeKeys(edit, QStringLiteral("0900p*#k1"));
            return true;
        });
        CPpS_DialFilter page(scope.Data(), scope.App());
        page.OnSetActive();
        Select(page, row);
        // Return on the list opens the entry dialog for the current row, which is the keyboard
        // path rather than a direct OnEdit call.
        QTest::keyClick(&page.List(), Qt::Key_Return);
        QCOMPARE(script.Runs(), 1);
        const std::string typed = "0900*#1"; // the number field takes digits, "#" and "*" only
        // Dial filter 0 holds the same number as the edited entry and must stay untouched in both
        // cases.
        QCOMPARE(cfg.m_DialFilter[0].m_strMsn, std::string("0190"));
        QCOMPARE(cfg.m_DialFilter[1].m_strMsn, callFilter ? std::string("0190") : typed);
        QCOMPARE(cfg.m_CallFilter[2].m_strMsn, callFilter ? typed : std::string("0190"));
        QCOMPARE(caption, callFilter ? QStringLiteral("Call filter entry")
                                     : QStringLiteral("Dial filter entry"));
        // The row's number column shows the typed value, so the page refreshes the row it edited.
        QCOMPARE(page.List().topLevelItem(row)->text(1), QString::fromStdString(typed));
    }

    void editWithoutSelectionOpensNothing() {
        ProgramScope scope;
        UseTelephone(scope, kPhoneTX22, "4.00");
        DialogScript script([](QDialog&) { return true; });
        CPpS_DialFilter page(scope.Data(), scope.App());
        page.OnSetActive();
        // Clearing the selection leaves OnEdit with no row to act on.
        page.List().clearSelection();
        page.OnEdit();
        QCOMPARE(script.Runs(), 0);
    }

    // The longest stored number comes back uncut through the dialog, the document and a file.
    void longestNumbersRoundTrip() {
        ProgramScope scope;
        UseTelephone(scope, kPhoneTX22, "4.00");
        CData_AllCfg& cfg = scope.Data().m_Cfg;
        cfg.m_DialFilter[13].m_strMsn = kLongNumber;
        QString shown;
        DialogScript script([&](QDialog& dialog) {
            shown = dialog.findChild<QLineEdit*>("numberEdit")->text();
            return true;
        });
        CPpS_DialFilter page(scope.Data(), scope.App());
        page.OnSetActive();
        Select(page, 13);
        // The script accepts without typing, so the 26-digit number must come back from the field
        // uncut.
        page.OnEdit();
        QCOMPARE(shown, QString::fromStdString(kLongNumber));
        QCOMPARE(cfg.m_DialFilter[13].m_strMsn, kLongNumber);
        // A call filter number with '*' and '#' goes along to check that these characters survive
        // the file as well.
        cfg.m_CallFilter[0].m_strMsn = "*31#";
        // An empty result fails here, before any field of the read document is used.
        const auto read = SavedAndRead(scope.Data());
        QVERIFY(read);
        QCOMPARE(read->m_Cfg.m_DialFilter[13].m_strMsn, kLongNumber);
        QCOMPARE(read->m_Cfg.m_CallFilter[0].m_strMsn, std::string("*31#"));
        // A second page on the read document shows both numbers at their rows: dial filter 13 at
        // row 13 and call filter 0 at row 14.
        CPpS_DialFilter again(*read, scope.App());
        again.OnSetActive();
        QCOMPARE(again.List().topLevelItem(13)->text(1), QString::fromStdString(kLongNumber));
        QCOMPARE(again.List().topLevelItem(14)->text(1), QStringLiteral("*31#"));
    }
};

QTEST_MAIN(DialFilterPageTest)
#include "DialFilterPageTest.moc"
