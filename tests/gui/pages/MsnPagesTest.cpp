/*
 * Tests the MSN list page, its per-MSN edit dialog and the pay-counter page for several telephone
 * types and firmware levels. Each test sets the type and derived properties, fills MSN records,
 * activates a page and reads back the list cells or the stored records. No dialog is shown:
 * EditRow installs a dialog runner that applies scripted edits and accepts. The pay-counter reset
 * goes through ResetCommands and a replaced confirmation question, so clicks are checked without a
 * telephone or a user.
 */
#include "PageControlLookup.h"
#include "ProgramScope.h"
#include "common_files/ResourceIds.h"
#include "data/CData_All.h"
#include "docview/TransferCommands.h"
#include "pages/CDlge_MsnPara.h"
#include "pages/CListCtrl_RepBar.h"
#include "pages/CPpS_DialName.h"
#include "pages/CPpS_MsnPara.h"
#include "pages/CPpS_PayCounter.h"
#include "phonetype/PhoneTypeCode.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <functional>

namespace {

// The type goes into the document and the properties come from the same type and firmware, so
// pages see one consistent telephone.
void UseType(ProgramScope& scope, int type, int firmware) {
    scope.Data().m_Version.m_nPhoneType = type;
    scope.App().DerivatToProperties(type, firmware);
}

// Runs the MSN dialog of a row with the given edits, then OK.
void EditRow(CPpS_MsnPara& page, int row, std::function<void(QDialog&)> edits) {
    // The runner captures edits by reference, so it is removed before edits goes out of scope, and
    // later dialogs run normally.
    CPpS_DialName::SetDialogRunner([&edits](QDialog& dialog) {
        edits(dialog);
        dialog.accept();
        return dialog.result();
    });
    // OnEdit opens the dialog for the current row, so the row is selected first.
    page.List().setCurrentItem(page.List().topLevelItem(row));
    page.OnEdit();
    CPpS_DialName::SetDialogRunner(nullptr);
}

// Every transfer reports 1 except the pay-counter reset, which counts its calls and returns
// result, so a test can make it fail with 0.
class ResetCommands : public TransferCommands {
public:
    int DoRxCfg() override { return 1; }
    int DoTxCfg() override { return 1; }
    int DoRxDialName() override { return 1; }
    int DoTxDialName() override { return 1; }
    int DoTxPinReset() override { return 1; }
    int DoTxPayCounterReset() override {
        ++resets;
        return result;
    }
    int resets = 0;
    int result = 1;
};

// The row must exist; topLevelItem gives nullptr for a row outside the list.
QString Cell(CListCtrl_RepBar& list, int row, int column) {
    return list.topLevelItem(row)->text(column);
}

} // namespace

class MsnPagesTest : public QObject {
    Q_OBJECT
private slots:
    void listColumnsFollowTheFirmware_data() {
        QTest::addColumn<int>("firmware");
        QTest::addColumn<bool>("allColumns");
        QTest::newRow("1999") << 1999 << false;
        QTest::newRow("2000") << 2000 << true;
    }

    void listColumnsFollowTheFirmware() {
        QFETCH(int, firmware);
        QFETCH(bool, allColumns);
        ProgramScope scope;
        UseType(scope, kPhoneTF10, firmware);
        CData_MsnPara& msn = scope.Data().m_Cfg.m_MsnPara[0];
        msn.m_strMsn = "4711";
        msn.m_strCallDelectionNo = "0815";
        CPpS_MsnPara page(scope.Data(), scope.App());
        page.OnSetActive();
        CListCtrl_RepBar& list = page.List();
        // One row per MSN the telephone supports; column 7, showing m_strCallDelectionNo, is
        // expected hidden and empty at 1999 and shown from 2000.
        QCOMPARE(list.topLevelItemCount(), Props().m_nMsnCount);
        QVERIFY(Cell(list, 0, 1).contains("4711"));
        QCOMPARE(!list.isColumnHidden(7), allColumns);
        QCOMPARE(Cell(list, 0, 7).contains("0815"), allColumns);
    }

    // An MSN without a name shows its placeholder, and OK without typing stores no name.
    void emptyNameIsAPlaceholderOnly() {
        ProgramScope scope;
        UseType(scope, kPhoneTX22, 4000);
        CPpS_MsnPara page(scope.Data(), scope.App());
        page.OnSetActive();
        // Rows without a name show a generated placeholder, as "MSN-3" for the third row and
        // "MSN10" for the tenth.
        QVERIFY(Cell(page.List(), 2, 2).contains("MSN-3"));
        QVERIFY(Cell(page.List(), 9, 2).contains("MSN10"));
        QString placeholder;
        EditRow(page, 2, [&placeholder](QDialog& dialog) {
            placeholder = Control<QLineEdit>(dialog, IDC_MSNPARA_TXT)->placeholderText();
        });
        QCOMPARE(placeholder, QString("MSN-3"));
        QVERIFY(scope.Data().m_Cfg.m_MsnPara[2].m_strTxt.empty());
    }

    void dialogStoresEveryField() {
        ProgramScope scope;
        UseType(scope, kPhoneTX22U, 4000);
        // The checks below need loudness 7, internal ringing and deflection, so the type must
        // offer all three.
        QVERIFY(Props().m_bLoud7 && Props().m_bMsnIntern && Props().m_bMsnDeflection);
        CPpS_MsnPara page(scope.Data(), scope.App());
        page.OnSetActive();
        EditRow(page, 1, [](QDialog& dialog) {
            // The typed "0911#1a*" is expected back as "0911#1*", and the name "Office 12" is cut
            // to its first eight characters.
            QTest::keyClicks(Control<QLineEdit>(dialog, IDC_MSNPARA_MSN), "0911#1a*");
            QTest::keyClicks(Control<QLineEdit>(dialog, IDC_MSNPARA_TXT), "Office 12");
            Control<QCheckBox>(dialog, IDC_MSNPARA_LOUD_TUMESCENT)->click();
            Control<QSlider>(dialog, IDC_MSNPARA_LOUDINTERN)->setValue(5);
            Choose(Control<QComboBox>(dialog, IDC_MSNPARA_MELODY), 4);
            Choose(Control<QComboBox>(dialog, IDC_MSNPARA_MELODYINTERN), 2);
            QTest::keyClicks(Control<QLineEdit>(dialog, IDC_MSNPARA_CALLDELECTIONNO), "0815");
            QTest::keyClicks(Control<QLineEdit>(dialog, IDC_MSNPARA_MSNAWS), "0800");
            // Switching the limit on fills in 1, which is then replaced; the typed 25000 is
            // expected to be stored as 2500.
            Control<QCheckBox>(dialog, IDC_MSNPARA_LIMIT_ON)->click();
            QCOMPARE(Control<QLineEdit>(dialog, IDC_MSNPARA_TAXLIMIT)->text(), QString("1"));
            QLineEdit* limit = Control<QLineEdit>(dialog, IDC_MSNPARA_TAXLIMIT);
            limit->selectAll();
            QTest::keyClicks(limit, "25000");
        });
        const CData_MsnPara& msn = scope.Data().m_Cfg.m_MsnPara[1];
        QCOMPARE(msn.m_strMsn, std::string("0911#1*"));
        QCOMPARE(msn.m_strTxt, std::string("Office 1")); // eight characters
        QCOMPARE(msn.m_nLoud, 7);
        QCOMPARE(msn.m_nLoudIntern, 5);
        QCOMPARE(msn.m_nMelody, 4);
        QCOMPARE(msn.m_nMelodyIntern, 2);
        QCOMPARE(msn.m_strCallDelectionNo, std::string("0815"));
        QCOMPARE(msn.m_strMsnAws, std::string("0800"));
        QCOMPARE(msn.m_nTaxLimit, 2500);
        QVERIFY(Cell(page.List(), 1, 2).contains("Office 1"));
    }

    void limitSwitchClearsAndSetsTheValue() {
        ProgramScope scope;
        UseType(scope, kPhoneTX22, 4000);
        scope.Data().m_Cfg.m_MsnPara[0].m_nTaxLimit = 40;
        CPpS_MsnPara page(scope.Data(), scope.App());
        page.OnSetActive();
        EditRow(page, 0, [](QDialog& dialog) {
            QLineEdit* limit = Control<QLineEdit>(dialog, IDC_MSNPARA_TAXLIMIT);
            QVERIFY(limit->isEnabled());
            // Switching the limit off sets the field to 0 and disables it, and 0 is what OK
            // stores.
            Control<QCheckBox>(dialog, IDC_MSNPARA_LIMIT_ON)->click();
            QCOMPARE(limit->text(), QString("0"));
            QVERIFY(!limit->isEnabled());
        });
        QCOMPARE(scope.Data().m_Cfg.m_MsnPara[0].m_nTaxLimit, 0);
    }

    void tx08ShowsNoLimitAndKeepsIt() {
        ProgramScope scope;
        UseType(scope, kPhoneTX08, 4000);
        scope.Data().m_Cfg.m_MsnPara[0].m_nTaxLimit = 300;
        CPpS_MsnPara page(scope.Data(), scope.App());
        page.OnSetActive();
        bool switchEnabled = true;
        // On a TX08 the limit switch is disabled, and the stored limit of 300 stays after OK.
        EditRow(page, 0, [&switchEnabled](QDialog& dialog) {
            switchEnabled = Control<QCheckBox>(dialog, IDC_MSNPARA_LIMIT_ON)->isEnabled();
        });
        QVERIFY(!switchEnabled);
        QCOMPARE(scope.Data().m_Cfg.m_MsnPara[0].m_nTaxLimit, 300);
    }

    void mailboxModeEditsTheClientNumber() {
        ProgramScope scope;
        UseType(scope, kPhoneTX14, 3000);
        QVERIFY(Props().m_bVoiceMail);
        CData_All& data = scope.Data();
        data.m_Cfg.m_VoiceMail.m_strVoiceMailClientNumber = "111";
        data.m_Cfg.m_MsnPara[9].m_strMsnAws = "0800";
        CPpS_MsnPara page(data, scope.App());
        page.OnSetActive();
        // The tenth row offers the mailbox switch, checked because a client number is set. The
        // field then edits the client number rather than the MSN's own number, and loudness is
        // disabled.
        EditRow(page, 9, [](QDialog& dialog) {
            QCheckBox* mailbox = Control<QCheckBox>(dialog, IDC_MSNPARA_MAILBOX);
            QVERIFY(!mailbox->isHidden() && mailbox->isChecked());
            QLineEdit* number = Control<QLineEdit>(dialog, IDC_MSNPARA_MSNAWS);
            QCOMPARE(number->text(), QString("111"));
            QVERIFY(!Control<QSlider>(dialog, IDC_MSNPARA_LOUD)->isEnabled());
            number->clear();
            QTest::keyClicks(number, "222");
        });
        QCOMPARE(data.m_Cfg.m_VoiceMail.m_strVoiceMailClientNumber, std::string("222"));
        QCOMPARE(data.m_Cfg.m_MsnPara[9].m_strMsnAws, std::string("0800"));
        // Unchecking the mailbox shows the MSN's own number again and clears the client number on
        // OK.
        EditRow(page, 9, [](QDialog& dialog) {
            Control<QCheckBox>(dialog, IDC_MSNPARA_MAILBOX)->click();
            QCOMPARE(Control<QLineEdit>(dialog, IDC_MSNPARA_MSNAWS)->text(), QString("0800"));
        });
        QVERIFY(data.m_Cfg.m_VoiceMail.m_strVoiceMailClientNumber.empty());
        bool offered = true;
        EditRow(page, 8, [&offered](QDialog& dialog) {
            offered = !Control<QCheckBox>(dialog, IDC_MSNPARA_MAILBOX)->isHidden();
        });
        QVERIFY(!offered);
    }

    void amountsAreExact_data() {
        QTest::addColumn<qulonglong>("units");
        QTest::addColumn<QString>("factor");
        QTest::addColumn<QString>("amount");
        // Amount multiplies units by the comma-decimal factor exactly: 25 × 0,12 gives 3,00, and
        // 42949672950 units × 99,99 gives 4294537798270,50 with no rounding.
        QTest::newRow("0,12 x 25") << 25ull << "0,12"
                                   << " 3,00 EUR";
        QTest::newRow("no comma") << 7ull << "12"
                                  << " 84 EUR";
        QTest::newRow("three decimals") << 3ull << "1,005"
                                        << " 3,015 EUR";
        QTest::newRow("ten full counters") << 10ull * 4294967295ull << "99,99"
                                           << " 4294537798270,50 EUR";
        QTest::newRow("zero") << 0ull << "0,12"
                              << " 0,00 EUR";
    }

    void amountsAreExact() {
        QFETCH(qulonglong, units);
        QFETCH(QString, factor);
        QFETCH(QString, amount);
        QCOMPARE(
            QString::fromStdString(CPpS_PayCounter::Amount(units, factor.toStdString(), "EUR")),
            amount);
    }

    void sumRowAddsBeforeMultiplying() {
        ProgramScope scope;
        UseType(scope, kPhoneTX22, 4000);
        CData_All& data = scope.Data();
        data.m_Cfg.m_Basic.m_strPayMult = "0,12";
        data.m_Cfg.m_Basic.m_strPayStr = "EUR";
        for (CData_MsnPara& msn : data.m_Cfg.m_MsnPara)
            msn.m_nPayCounter = 4294967295u;
        // Each counter is at the 32-bit maximum, so the total fits only when the units are summed
        // in 64 bits before the factor is applied.
        CPpS_PayCounter page(data, scope.App());
        page.OnSetActive();
        // The sum row comes last, after one row per MSN.
        const int sumRow = page.List().topLevelItemCount() - 1;
        QCOMPARE(sumRow, Props().m_nMsnCount);
        const std::string expected = CPpS_PayCounter::Amount(4294967295ull * sumRow, "0,12", "EUR");
        QVERIFY(Cell(page.List(), sumRow, 2).contains(QString::fromStdString(expected).trimmed()));
        // One counter alone: 4294967295 × 0,12 = 515396075,40.
        QVERIFY(Cell(page.List(), 0, 2).contains("515396075,40 EUR"));
    }

    void resetAsksAndShowsZero() {
        ProgramScope scope;
        scope.UseConfiguration();
        UseType(scope, kPhoneTX22, 4000);
        QVERIFY(Props().m_bPayCounterReset);
        CData_All& data = scope.Data();
        data.m_Cfg.m_Basic.m_strPayMult = "0,12";
        data.m_Cfg.m_Basic.m_strPayStr = "EUR";
        data.m_Cfg.m_MsnPara[0].m_nPayCounter = 25;
        ResetCommands commands;
        CPpS_PayCounter page(data, scope.App());
        page.SetTransferCommands(&commands);
        page.OnSetActive();
        QPushButton* reset = Control<QPushButton>(page, IDC_PAYCOUNTER_RESET);
        QVERIFY(!reset->isHidden());
        bool answer = false;
        int questions = 0;
        // The replaced question counts its calls and returns answer, so no message box opens.
        CPpS_PayCounter::SetQuestion([&](QWidget*, const QString&) {
            ++questions;
            return answer;
        });
        // Declined: the question is asked but no reset is sent.
        reset->click();
        QCOMPARE(commands.resets, 0);
        answer = true;
        commands.result = 0;
        // Confirmed, but the reset returns 0, so the counter keeps its 25.
        reset->click();
        QCOMPARE(data.m_Cfg.m_MsnPara[0].m_nPayCounter, 25u);
        commands.result = 1;
        reset->click();
        // Restored before the checks, so no later code calls a lambda that captures these locals.
        CPpS_PayCounter::SetQuestion(nullptr);
        QCOMPARE(questions, 3);
        QCOMPARE(commands.resets, 2);
        QCOMPARE(data.m_Cfg.m_MsnPara[0].m_nPayCounter, 0u);
        QVERIFY(Cell(page.List(), 0, 2).contains("0,00 EUR"));
    }
};

QTEST_MAIN(MsnPagesTest)
#include "MsnPagesTest.moc"
