/*
 * Checks the version dialog on its own and as the view opens it. The direct tests fill a
 * CData_Version record and build the dialog over it, with properties that offer two telephone
 * types. They read or change controls looked up by their resource ids, call accept() and compare
 * the record with a copy taken before, so a refused accept must leave the record as it was. The
 * view tests prepare a telephone with UseTelephone and let DialogScript drive the modal dialog,
 * whose callback returns true to confirm or false to cancel. They then check the document, the
 * application's type, Props() and the sheet's pages.
 */
#include "MessageRecorder.h"
#include "PageTestSupport.h"
#include "ProgramScope.h"
#include "common_files/ResourceIds.h"
#include "docview/CTF10CfView.h"
#include "pages/CDlg_Version.h"
#include "pages/CPpE_Basic.h"
#include "pages/CPropertySheetView.h"
#include "phonetype/PhoneTypeCode.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

using namespace PageTest;
using V = CDlg_Version;

namespace {

// Only these two type flags are set, so the dialog's type list is expected to hold exactly two
// entries. A record of another type, such as TX22, then has no current entry.
PhoneTypeProperties OnlyTX10AndTX14() {
    PhoneTypeProperties props;
    props.m_bPhoneTypeTX10 = 1;
    props.m_bPhoneTypeTX14 = 1;
    return props;
}

} // namespace

class VersionDialogTest : public QObject {
    Q_OBJECT
private slots:
    // Confirming without a change keeps every field, whatever the lists' positions are.
    void okWithoutChangeKeepsTheRecord_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("country");
        QTest::addColumn<int>("oem");
        QTest::newRow("TX10, GER") << int(kPhoneTX10) << 1 << 0;
        QTest::newRow("TX14, ITA after a gap in the codes") << int(kPhoneTX14) << 5 << 4;
        QTest::newRow("country 255, the last entry") << int(kPhoneTX14) << 255 << 8;
        // TX22 is not among the offered types, so the type list shows no current entry, and OK
        // without a change must still keep the stored type.
        QTest::newRow("type the edition does not offer") << int(kPhoneTX22) << 18 << 1;
        // Code 4 must still come back as the country list's current item data, so the list has to
        // select an entry carrying that code.
        QTest::newRow("unknown country code") << int(kPhoneTX10) << 4 << 0;
    }

    void okWithoutChangeKeepsTheRecord() {
        QFETCH(int, type);
        QFETCH(int, country);
        QFETCH(int, oem);
        ProgramScope scope;
        CData_Version record;
        record.m_nPhoneType = type;
        record.m_nCountry = country;
        record.m_nOemType = oem;
        // The text fields get values of full or unusual length; accept() without edits must hand
        // every one back unchanged, as the final comparison with stored checks.
        record.m_strSerialNo = "123456789";
        record.m_strRelease = "R 12345678901234x";
        record.m_strOemString = std::string(32, 'O');
        // 305419896 is 0x12345678, so the database version field shows it as the eight hex digits
        // 12345678.
        record.m_nDbVersion = 305419896;
        const CData_Version stored = record;
        V dialog(&record, OnlyTX10AndTX14());
        auto* types = Control<QComboBox>(dialog, V::IDC_VERSION_PHONETYPE);
        QCOMPARE(types->count(), 2);
        // Only the TX22 row may have no current type entry; every other row must select its type.
        QCOMPARE(types->currentIndex() < 0, type == kPhoneTX22);
        auto* countries = Control<QComboBox>(dialog, V::IDC_VERSION_COUNTRY);
        // The country list carries the codes as item data, so the selected entry is matched by
        // code, not by its position.
        QCOMPARE(countries->currentData().toInt(), country);
        // For code 255 its entry must also be the last one in the list.
        if (country == 255)
            QCOMPARE(countries->currentIndex(), countries->count() - 1);
        QCOMPARE(Control<QLineEdit>(dialog, V::IDC_VERSION_DBVERSION)->text(),
                 QStringLiteral("12345678"));
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(record == stored);
    }

    // The record takes the item data of the chosen entries, not their list positions. FRA is
    // picked by its text and stored as code 10, and the database version is read as hexadecimal,
    // so "00ab" with leading zeros and small letters gives 0xAB, which is 171.
    void listsAreReadByCode() {
        ProgramScope scope;
        CData_Version record;
        record.m_nPhoneType = kPhoneTX10;
        V dialog(&record, OnlyTX10AndTX14());
        auto* countries = Control<QComboBox>(dialog, V::IDC_VERSION_COUNTRY);
        countries->setCurrentIndex(countries->findText("FRA"));
        auto* types = Control<QComboBox>(dialog, V::IDC_VERSION_PHONETYPE);
        types->setCurrentIndex(types->findData(int(kPhoneTX14)));
        Control<QLineEdit>(dialog, V::IDC_VERSION_DBVERSION)->setText("00ab");
        dialog.accept();
        QCOMPARE(record.m_nCountry, 10);
        QCOMPARE(record.m_nPhoneType, int(kPhoneTX14));
        QCOMPARE(record.m_nDbVersion, 0xABu);
    }

    // Text that is no plain hex number is refused, and so are an empty field and a leading sign.
    void invalidHexIsRefusedWithAMessage_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("not hex") << "12G4";
        QTest::newRow("empty") << "";
        QTest::newRow("sign") << "-1";
    }

    void invalidHexIsRefusedWithAMessage() {
        QFETCH(QString, text);
        ProgramScope scope;
        MessageRecorder messages;
        CData_Version record;
        record.m_strSerialNo = "1";
        const CData_Version stored = record;
        V dialog(&record, OnlyTX10AndTX14());
        // The serial number gets a valid new value first: the refusal must drop that edit too, so
        // the record stays equal to stored.
        Control<QLineEdit>(dialog, V::IDC_VERSION_SERIALNO)->setText("999");
        Control<QLineEdit>(dialog, V::IDC_VERSION_DBVERSION)->setText(text);
        dialog.accept();
        // The dialog is not accepted, and exactly one message is shown.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(messages.texts.size(), 1);
        QVERIFY(record == stored);
    }

    // With a null record the fields are disabled, and OK still closes the dialog as accepted, with
    // nothing to write into.
    void withoutARecordNothingIsShownOrWritten() {
        ProgramScope scope;
        V dialog(nullptr, OnlyTX10AndTX14());
        QVERIFY(!Control<QLineEdit>(dialog, V::IDC_VERSION_SERIALNO)->isEnabled());
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    // After OK the properties follow the new type and firmware and the pages follow, as after a
    // type change on the basic page.
    void okRecomputesPropertiesAndPages() {
        // A TX10 on firmware 1.50 shows no alarm call page, and its seventh tab (index 6) reads
        // "Dial filter". Both are checked before the edit, so the later checks show a change.
        ProgramScope scope;
        UseTelephone(scope, kPhoneTX10, "1.50");
        CData_All& data = scope.Data();
        CTF10CfView view(scope.App());
        view.OnInitialUpdate();
        view.ActivateFirstPage();
        QCOMPARE(view.PagePosition(IDD_DLGS_ALARMCALL), -1);
        QCOMPARE(view.Sheet()->tabText(6), QStringLiteral("Dial filter"));
        DialogScript script([](QDialog& dialog) {
            auto* types = Control<QComboBox>(dialog, V::IDC_VERSION_PHONETYPE);
            types->setCurrentIndex(types->findData(int(kPhoneTX14)));
            // Firmware "4.00" must come out of the properties as 4000.
            Control<QLineEdit>(dialog, V::IDC_VERSION_VERSION)->setText("4.00");
            return true;
        });
        // The script's true confirms the dialog, so EditTelephoneVersion returns true and the new
        // type and firmware are applied.
        QVERIFY(view.EditTelephoneVersion(nullptr));
        QCOMPARE(data.m_Version.m_nPhoneType, int(kPhoneTX14));
        QCOMPARE(scope.App().PhoneType(), int(kPhoneTX14));
        QCOMPARE(Props().m_nFirmwareVersion, 4000);
        QCOMPARE(Props().m_bAnswerMachine, 1);
        QVERIFY(view.PagePosition(IDD_DLGS_ALARMCALL) > 0);
        QVERIFY(view.PagePosition(IDD_DLGS_ANSWERMACHINE) > 0);
        QCOMPARE(view.Sheet()->tabText(6), QStringLiteral("Dial and call filter"));
        auto* basic = qobject_cast<CPpE_Basic*>(view.Page(0));
        QCOMPARE(basic->PhoneType(), int(kPhoneTX14));
    }

    // From another page the basic page takes the document's values before the type rules store
    // them: a TX08 loses its modules and park code as after choosing the type on the page.
    void okFromAnotherPageFollowsTheTypeRules() {
        ProgramScope scope;
        UseTelephone(scope, kPhoneTX22, "4.00");
        CData_All& data = scope.Data();
        // The park code and the KM2 module in slot 1 are what a TX08 must lose; the page of that
        // module exists before the change, as checked below.
        data.m_Cfg.m_Basic.m_strParkCode = "12";
        data.m_Cfg.m_VersionModule[1].m_nModuleType = CData_VersionModule::kKM2;
        CTF10CfView view(scope.App());
        view.OnInitialUpdate();
        view.Sheet()->SetActivePage(view.PagePosition(IDD_DLGS_COMM));
        // The unit name is changed in the document after the basic page has been left. It must
        // survive, which shows that the basic page reads the document's values before the type
        // rules store them, instead of writing older ones back.
        data.m_Cfg.m_Basic.m_strUnitName = "Front desk";
        QVERIFY(view.PagePosition(IDD_DLGS_MODULE, 1) > 0);
        DialogScript script([](QDialog& dialog) {
            auto* types = Control<QComboBox>(dialog, V::IDC_VERSION_PHONETYPE);
            types->setCurrentIndex(types->findData(int(kPhoneTX08)));
            return true;
        });
        QVERIFY(view.EditTelephoneVersion(nullptr));
        QCOMPARE(data.m_Version.m_nPhoneType, int(kPhoneTX08));
        // Props() follows the new type: a TX08 reports an MSN count of 3.
        QCOMPARE(Props().m_nMsnCount, 3);
        QCOMPARE(data.m_Cfg.m_VersionModule[1].m_nModuleType, int(CData_VersionModule::kNone));
        QCOMPARE(view.PagePosition(IDD_DLGS_MODULE, 1), -1);
        QVERIFY(data.m_Cfg.m_Basic.m_strParkCode.empty());
        QCOMPARE(data.m_Cfg.m_Basic.m_strUnitName, std::string("Front desk"));
    }

    void cancelChangesNothing() {
        ProgramScope scope;
        UseTelephone(scope, kPhoneTX10, "1.50");
        CTF10CfView view(scope.App());
        view.OnInitialUpdate();
        DialogScript script([](QDialog& dialog) {
            auto* types = Control<QComboBox>(dialog, V::IDC_VERSION_PHONETYPE);
            types->setCurrentIndex(types->findData(int(kPhoneTX14)));
            // Returning false cancels the dialog even though the type list was set to TX14.
            return false;
        });
        QVERIFY(!view.EditTelephoneVersion(nullptr));
        QCOMPARE(scope.Data().m_Version.m_nPhoneType, int(kPhoneTX10));
        QCOMPARE(scope.App().PhoneType(), int(kPhoneTX10));
    }
};

QTEST_MAIN(VersionDialogTest)
#include "VersionDialogTest.moc"
