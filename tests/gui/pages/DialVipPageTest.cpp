/*
 * Drives the VIP dialling page as a user would: it fills entry 3 of the configuration, opens the
 * page, selects that row and presses Return. A dialog runner installed on CPpS_DialName stands in
 * for the modal edit dialog: it types into the dialog's fields and presses OK or cancel, counting
 * its runs and keeping the id it saw. The test then checks the stored entry and the row text, for
 * accepted input, for characters the fields refuse and for cancel.
 */
#include "ProgramScope.h"
#include "common_files/ResourceIds.h"
#include "data/CData_All.h"
#include "pages/CDlge_DialVip.h"
#include "pages/CListCtrl_RepBar.h"
#include "pages/CPpS_DialName.h"
#include "pages/CPpS_DialVip.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

// Sends one key event per character, with Key_unknown and the character as text, so each one goes
// through the edit's input filtering as a typed key does; the "refused characters" row relies on
// this.
void TypeKeys(QWidget* widget, const QString& text) {
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(character),
                            Qt::NoModifier);
}

// Runs each dialog by typing into its fields, then OK (or cancel).
struct VipDialogInput {
    VipDialogInput(QString number, QString name, bool ok) {
        // Captures number, name and ok by copy and the object by pointer, so the object must stay
        // in place until its destructor clears the runner.
        CPpS_DialName::SetDialogRunner([=, this](QDialog& dialog) {
            ++runs;
            shownId = dialog.findChild<QLabel*>("idText")->text();
            auto* numberEdit = dialog.findChild<QLineEdit*>("numberEdit");
            auto* nameEdit = dialog.findChild<QLineEdit*>("nameEdit");
            numberEdit->clear();
            TypeKeys(numberEdit, number);
            nameEdit->clear();
            TypeKeys(nameEdit, name);
            ok ? dialog.accept() : dialog.reject();
            // Hands back the dialog's own result, so the page sees Accepted or Rejected according
            // to ok.
            return dialog.result();
        });
    }
    // Removes the runner so later code never reaches a lambda that points at a destroyed object.
    ~VipDialogInput() { CPpS_DialName::SetDialogRunner(nullptr); }
    int runs = 0;
    QString shownId;
};

// Makes the row both the current item and a selected one, so the page finds it either way; row
// must lie within the list.
void Select(CPpS_DialVip& page, int row) {
    QTreeWidgetItem* item = page.List().topLevelItem(row);
    page.List().setCurrentItem(item);
    item->setSelected(true);
}

} // namespace

class DialVipPageTest : public QObject {
    Q_OBJECT
private slots:
    void editsTheSelectedEntry_data() {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("storedNumber");
        QTest::addColumn<QString>("storedName");
        QTest::newRow("ok") << "0301234"
                            << "Doctor" << true << "0301234"
                            << "Doctor";
        // The fields drop the letter, the hyphen and the accented character: "03x0-1" is stored as
        // "0301" and the name as "Dr ".
        QTest::newRow("refused characters") << "03x0-1" << QStringLiteral(u"Dr è") << true << "0301"
                                            << "Dr ";
        // Cancelling keeps the values that were set before the page opened.
        QTest::newRow("cancel") << "999"
                                << "Nobody" << false << "11"
                                << "Old";
    }

    void editsTheSelectedEntry() {
        QFETCH(QString, number);
        QFETCH(QString, name);
        QFETCH(bool, ok);
        QFETCH(QString, storedNumber);
        QFETCH(QString, storedName);
        ProgramScope scope;
        scope.UseConfiguration();
        CData_DialVip& vip = scope.Data().m_Cfg.m_DialVip[3];
        vip.m_strMsn = "11";
        vip.m_strName = "Old";
        VipDialogInput input(number, name, ok);
        CPpS_DialVip page(scope.Data(), scope.App());
        page.OnSetActive();
        QCOMPARE(page.List().topLevelItemCount(), 10);
        // Row texts carry two leading spaces before the value, hence the prefix here and below.
        QCOMPARE(page.List().topLevelItem(3)->text(2), QStringLiteral("  Old"));
        Select(page, 3);
        // Return on the list opens the edit dialog for the selected row, which runs the installed
        // runner once.
        QTest::keyClick(&page.List(), Qt::Key_Return);
        QCOMPARE(input.runs, 1);
        QCOMPARE(input.shownId, QString::fromStdString(vip.GetInfo(0)));
        QCOMPARE(QString::fromStdString(vip.m_strMsn), storedNumber);
        QCOMPARE(QString::fromStdString(vip.m_strName), storedName);
        QCOMPARE(page.List().topLevelItem(3)->text(1), "  " + storedNumber);
        QCOMPARE(page.List().topLevelItem(3)->text(2), "  " + storedName);
    }

    void editWithoutSelectionOpensNothing() {
        ProgramScope scope;
        scope.UseConfiguration();
        VipDialogInput input("1", "x", true);
        CPpS_DialVip page(scope.Data(), scope.App());
        page.OnSetActive();
        page.List().clearSelection();
        // With nothing selected, OnEdit must return without running any dialog.
        page.OnEdit();
        QCOMPARE(input.runs, 0);
    }
};

QTEST_MAIN(DialVipPageTest)
#include "DialVipPageTest.moc"
