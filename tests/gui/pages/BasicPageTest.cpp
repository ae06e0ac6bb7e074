/*
 * Tests the basic settings page, CPpE_Basic, against the shared configuration record. Each test
 * builds a ProgramScope and sets fields in its CData_All. It then constructs the page and calls
 * OnSetActive to fill the controls, changes controls located by numeric id through Control, and
 * calls OnKillActive to store them. The test then checks the record, so OnSetActive must come
 * before any control lookup or edit. One test drives the whole CTF10CfView to check that choosing
 * a telephone type rebuilds properties and pages, and PinCommands stands in for transfers where a
 * button click must reach them.
 */
#include "MessageRecorder.h"
#include "ProgramScope.h"
#include "common_files/ResourceIds.h"
#include "common_files/UiTextApply.h"
#include "data/CData_All.h"
#include "docview/CTF10CfView.h"
#include "docview/TransferCommands.h"
#include "pages/CPpE_Basic.h"
#include "pages/CPropertySheetView.h"
#include "phonetype/PhoneTypeCode.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// Returns the first child of the requested widget type whose UiTextApply id matches, or nullptr
// when none does; callers dereference the result unchecked, so the id must exist on the page.
template <typename Widget> Widget* Control(QWidget& page, unsigned id) {
    for (Widget* widget : page.findChildren<Widget*>()) {
        if (UiTextApply::IdOf(widget) == id)
            return widget;
    }
    return nullptr;
}

// Picks a telephone type in the type list as the user does.
bool ChooseType(QWidget& page, int type) {
    // Id 1012 is the telephone type list, the one typeListFollowsTheEdition shows or hides per
    // edition.
    QComboBox* list = Control<QComboBox>(page, 1012);
    // Matches the item data, not the text, so position is -1 when the page does not offer this
    // type and the selection is left untouched.
    const int position = list->findData(type);
    if (position < 0)
        return false;
    // Setting the index alone does not emit activated, so the signal is emitted by hand to run the
    // page's handler as a user choice would.
    list->setCurrentIndex(position);
    emit list->activated(position);
    return true;
}

// Every transfer reports success with 1; the pin reset instead returns its running count, so the
// first click returns 1 and the test reads pinResets afterwards.
class PinCommands : public TransferCommands {
public:
    int DoRxCfg() override { return 1; }
    int DoTxCfg() override { return 1; }
    int DoRxDialName() override { return 1; }
    int DoTxDialName() override { return 1; }
    int DoTxPinReset() override { return ++pinResets; }
    int DoTxPayCounterReset() override { return 1; }
    int pinResets = 0;
};

} // namespace

class BasicPageTest : public QObject {
    Q_OBJECT
private slots:
    // Round trip: the record fills the controls, edits go back on OnKillActive, and display-only
    // values are not written back.
    void loadsAndStoresTheBasicRecord() {
        ProgramScope scope;
        scope.UseConfiguration();
        CData_All& data = scope.Data();
        data.m_Version.m_nPhoneType = kPhoneTX10;
        data.m_Version.m_strSerialNo = "4711";
        CData_Basic& basic = data.m_Cfg.m_Basic;
        basic.m_strParkCode = "12";
        basic.m_strUnitName = "Office";
        basic.m_nKeypad = 1;
        // The phone type and serial must be set before construction and OnSetActive, which read
        // them to build and fill the controls.
        CPpE_Basic page(data, scope.App());
        page.OnSetActive();
        QCOMPARE(Control<QLineEdit>(page, 1154)->text(), QString("12"));
        QCOMPARE(Control<QLineEdit>(page, 1023)->text(), QString("Office"));
        // m_nKeypad 1 appears as combo index 1.
        QCOMPARE(Control<QComboBox>(page, 9135)->currentIndex(), 1);
        QCOMPARE(Control<QLabel>(page, 1171)->text(), QString("4711"));

        QTest::keyClicks(Control<QLineEdit>(page, 1154), "x9"); // the letter is not taken
        // setText bypasses the keystroke filter, yet the stored name is cut to its first 20
        // characters, "A unit name longer t".
        Control<QLineEdit>(page, 1023)->setText("A unit name longer than twenty");
        Control<QLineEdit>(page, 1112)->setText("0,12");
        Control<QLineEdit>(page, 1114)->setText("EUR");
        Control<QCheckBox>(page, IDC_BASIC_KM1)->setChecked(true);
        // The serial changes in the record after loading; the check below shows OnKillActive does
        // not write the label's "4711" back over it.
        data.m_Version.m_strSerialNo = "changed elsewhere";
        QVERIFY(page.OnKillActive());
        // Both typed characters are gone: the park code keeps only its loaded "12".
        QCOMPARE(basic.m_strParkCode, std::string("12"));
        QCOMPARE(basic.m_strUnitName, std::string("A unit name longer t"));
        QCOMPARE(basic.m_strPayMult, std::string("0,12"));
        QCOMPARE(basic.m_strPayStr, std::string("EUR"));
        QCOMPARE(basic.m_bKM1, 1);
        QCOMPARE(data.m_Version.m_strSerialNo, std::string("changed elsewhere"));
    }

    // A list choice is written to the record as soon as activated fires, with no OnKillActive.
    void listSelectionIsStoredAtOnce() {
        ProgramScope scope;
        scope.Data().m_Version.m_nPhoneType = kPhoneTX20;
        CPpE_Basic page(scope.Data(), scope.App());
        page.OnSetActive();
        QComboBox* type = Control<QComboBox>(page, 9168);
        // No setCurrentIndex is done; the stored value 2 comes straight from the index carried by
        // the signal.
        emit type->activated(2);
        QCOMPARE(scope.Data().m_Cfg.m_Basic.m_nHeadSetType, 2);
    }

    void invalidInputIsRefused_data() {
        QTest::addColumn<unsigned>("edit");
        QTest::addColumn<QString>("text");
        QTest::newRow("park code letter") << 1154u << "5a";
        QTest::newRow("charge factor two commas") << 1112u << "1,2,3";
        // A period is refused because the charge factor takes a comma as its separator, as in
        // "0,12" above.
        QTest::newRow("charge factor letter") << 1112u << "1.5";
    }

    void invalidInputIsRefused() {
        QFETCH(unsigned, edit);
        QFETCH(QString, text);
        ProgramScope scope;
        scope.Data().m_Version.m_nPhoneType = kPhoneTX10;
        scope.Data().m_Cfg.m_Basic.m_strUnitName = "before";
        CPpE_Basic page(scope.Data(), scope.App());
        page.OnSetActive();
        Control<QLineEdit>(page, edit)->setText(text);
        // A valid edit made together with the invalid one, used to show whether anything was
        // stored.
        Control<QLineEdit>(page, 1023)->setText("after");
        // Created after setup, so it counts only the messages raised by OnKillActive.
        MessageRecorder messages;
        QVERIFY(!page.OnKillActive());
        QCOMPARE(messages.texts.size(), 1);
        // The refusal stops the whole store: the valid unit name stays "before".
        QCOMPARE(scope.Data().m_Cfg.m_Basic.m_strUnitName, std::string("before"));
    }

    void typeListFollowsTheEdition_data() {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<bool>("shown");
        QTest::newRow("ORVEX") << "ORVEX" << true;
        QTest::newRow("MARTIX") << "MARTIX" << false;
    }

    void typeListFollowsTheEdition() {
        QFETCH(QString, edition);
        QFETCH(bool, shown);
        // The edition name passed to ProgramScope decides whether the type list is shown.
        ProgramScope scope(edition.toStdString());
        CPpE_Basic page(scope.Data(), scope.App());
        page.OnSetActive();
        QCOMPARE(!Control<QComboBox>(page, 1012)->isHidden(), shown);
    }

    void headSetTypeEntriesFollowTheEdition_data() {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<QString>("fifth");
        QTest::newRow("numbers") << "ORVEX"
                                 << "5";
        QTest::newRow("empty in KAVLAN") << "KAVLAN"
                                         << "";
    }

    void headSetTypeEntriesFollowTheEdition() {
        QFETCH(QString, edition);
        QFETCH(QString, fifth);
        ProgramScope scope(edition.toStdString());
        scope.Data().m_Version.m_nPhoneType = kPhoneTX22;
        CPpE_Basic page(scope.Data(), scope.App());
        page.OnSetActive();
        QComboBox* list = Control<QComboBox>(page, 9168);
        // One entry for each value from 0 to m_nHeadSetTypeMax.
        QCOMPARE(list->count(), Props().m_nHeadSetTypeMax + 1);
        QCOMPARE(list->itemText(5), fifth);
        // ORVEX labels entries with their number, while KAVLAN leaves them empty.
        QCOMPARE(list->itemText(9), fifth.isEmpty() ? QString() : QString("9"));
    }

    void extendedSmsShowsTheDefaultServerAndKeepsTheNumber() {
        ProgramScope scope; // its firmware gives the second SMS extension
        CData_Basic& basic = scope.Data().m_Cfg.m_Basic;
        scope.Data().m_Version.m_nPhoneType = kPhoneTX22;
        basic.m_strSmsServiceNo = "111";
        basic.m_strSmsServiceNo3 = "333";
        basic.m_nDefaultSMSServer = 2;
        CPpE_Basic page(scope.Data(), scope.App());
        page.OnSetActive();
        // With the second SMS extension and m_nDefaultSMSServer 2, the edit shows the third
        // number, "333", and is locked.
        QVERIFY(Props().m_bSmsExt2);
        QLineEdit* sms = Control<QLineEdit>(page, 1156);
        QCOMPARE(sms->text(), QString("333"));
        QVERIFY(!sms->isEnabled());
        QVERIFY(page.OnKillActive());
        // The shown "333" is not stored into the first number, which keeps "111".
        QCOMPARE(basic.m_strSmsServiceNo, std::string("111"));
    }

    void choosingATypeRecomputesPropertiesAndPages() {
        ProgramScope scope;
        scope.UseConfiguration();
        CData_All& data = scope.Data();
        data.m_Version.m_nPhoneType = kPhoneTX22;
        data.m_Cfg.m_Basic.m_strParkCode = "55";
        CTF10CfView view(scope.App());
        // Builds all pages and activates the first one, the basic page, so type changes can be
        // seen to add or remove whole pages.
        view.OnInitialUpdate();
        view.ActivateFirstPage();
        auto* page = qobject_cast<CPpE_Basic*>(view.Page(0));
        QVERIFY(page);
        // With TX22 the module group is visible.
        QVERIFY(!Control<QGroupBox>(*page, 9190)->isHidden());

        // Ticking 9192 sets module slot 1 to KM2 and adds the module page for slot 1.
        Control<QCheckBox>(*page, 9192)->click();
        QCOMPARE(data.m_Cfg.m_VersionModule[1].m_nModuleType, int(CData_VersionModule::kKM2));
        QVERIFY(view.PagePosition(IDD_DLGS_MODULE, 1) >= 0);
        // Records whether the type alone gives the answering machine page, so unticking 9191 can
        // be checked to return to that state rather than always removing it.
        const bool answerPageByType = view.PagePosition(IDD_DLGS_ANSWERMACHINE) >= 0;
        Control<QCheckBox>(*page, 9191)->click();
        QVERIFY(view.PagePosition(IDD_DLGS_ANSWERMACHINE) >= 0);
        Control<QCheckBox>(*page, 9191)->click();
        QCOMPARE(view.PagePosition(IDD_DLGS_ANSWERMACHINE) >= 0, answerPageByType);

        // Switching to TX08 recomputes the properties: KM1 is off, the park code clears, list 9138
        // has 3 entries, the module group hides, and slot 1 and its page go away.
        QVERIFY(ChooseType(*page, kPhoneTX08));
        QCOMPARE(data.m_Version.m_nPhoneType, int(kPhoneTX08));
        QCOMPARE(page->PhoneType(), int(kPhoneTX08));
        QCOMPARE(Props().m_bModuleKM1, 0);
        QVERIFY(Control<QLineEdit>(*page, 1154)->text().isEmpty());
        QCOMPARE(Control<QComboBox>(*page, 9138)->count(), 3);
        QVERIFY(Control<QGroupBox>(*page, 9190)->isHidden());
        QCOMPARE(data.m_Cfg.m_VersionModule[1].m_nModuleType, int(CData_VersionModule::kNone));
        QCOMPARE(view.PagePosition(IDD_DLGS_MODULE, 1), -1);
        QCOMPARE(scope.App().m_bAppDialName, 0); // the application variant survives
        QVERIFY(page->OnKillActive());
        // The park code cleared by the type change is what gets stored.
        QVERIFY(data.m_Cfg.m_Basic.m_strParkCode.empty());
    }

    void countryListNamesTheCountries_data() {
        QTest::addColumn<int>("country");
        QTest::addColumn<int>("position");
        QTest::newRow("France") << 10 << 10;
        QTest::newRow("international") << 255 << 19;
        QTest::newRow("code the list lacks") << 40 << -1;
    }

    void countryListNamesTheCountries() {
        QFETCH(int, country);
        QFETCH(int, position);
        ProgramScope scope;
        // Only entry 10 gets a name string, so the list shows "France" at position 10.
        scope.Strings().Insert(IDS_STR_COUNTRY_FIRST + 10, "France");
        scope.Data().m_Version.m_nCountry = country;
        CPpE_Basic page(scope.Data(), scope.App());
        page.OnSetActive();
        QComboBox* list = Control<QComboBox>(page, 1173);
        // The list always has 20 entries; the last one carries code 255 ("international").
        QCOMPARE(list->count(), 20);
        QCOMPARE(list->itemText(10), QString("France"));
        QCOMPARE(list->itemData(19).toInt(), 255);
        // Code 40 has no entry, so nothing is selected (-1), and OnKillActive still keeps 40
        // rather than storing a list position.
        QCOMPARE(list->currentIndex(), position);
        QVERIFY(page.OnKillActive());
        QCOMPARE(scope.Data().m_Version.m_nCountry, country);
    }

    // The fields take what their document reader keeps, and a refused keystroke is reported.
    void fieldsFilterAsTheirReaders_data() {
        QTest::addColumn<unsigned>("edit");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        // A leading comma is refused.
        QTest::newRow("charge factor comma first") << 1112u << ",5"
                                                   << "5";
        // The fifth digit is refused.
        QTest::newRow("charge factor five digits") << 1112u << "12345"
                                                   << "1234";
        // The second comma is refused while the digits after it are kept.
        QTest::newRow("charge factor two commas") << 1112u << "1,2,3"
                                                  << "1,23";
        QTest::newRow("currency outside the telephone's set") << 1114u << "E\u4e2dR"
                                                              << "ER";
        // Typing stops at 20 characters, matching the cut that setText gets on storing.
        QTest::newRow("unit name length") << 1023u << QString(25, 'u') << QString(20, 'u');
        QTest::newRow("park code letters") << 1154u << "a1b2c"
                                           << "12";
    }

    void fieldsFilterAsTheirReaders() {
        QFETCH(unsigned, edit);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        ProgramScope scope;
        scope.Data().m_Version.m_nPhoneType = kPhoneTX10;
        CPpE_Basic page(scope.Data(), scope.App());
        page.OnSetActive();
        QLineEdit* field = Control<QLineEdit>(page, edit);
        // OnSetActive loaded stored text into the field, so it is emptied before typing.
        field->clear();
        QSignalSpy refused(field, &QLineEdit::inputRejected);
        // Typed key by key, also characters that no keyboard key name stands for.
        for (const QChar character : typed)
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(character),
                                Qt::NoModifier);
        QCOMPARE(field->text(), kept);
        // Every row includes at least one refused character, which makes QLineEdit emit
        // inputRejected.
        QVERIFY(refused.count() > 0);
    }

    void headSetNoteGoesWithTheHeadSetList() {
        ProgramScope scope;
        for (const int type : {int(kPhoneTX08), int(kPhoneTF10)}) {
            scope.Data().m_Version.m_nPhoneType = type;
            // Recomputes the properties for each type before building a new page, since the page
            // reads them when it is built.
            scope.App().DerivatToProperties(type, 2000);
            CPpE_Basic page(scope.Data(), scope.App());
            page.OnSetActive();
            // The head set note and the head set list are hidden or shown together; isHidden works
            // without showing the page.
            QCOMPARE(!Control<QLabel>(page, 9197)->isHidden(),
                     !Control<QComboBox>(page, 9138)->isHidden());
        }
    }

    void pinResetRunsInConfigurationMode() {
        ProgramScope scope("KAVLAN");
        scope.UseConfiguration();
        scope.Data().m_Version.m_nPhoneType = kPhoneTX20;
        PinCommands commands;
        CPpE_Basic page(scope.Data(), scope.App());
        page.SetTransferCommands(&commands);
        page.OnSetActive();
        QPushButton* button = Control<QPushButton>(page, 9126);
        // Whether the button starts enabled follows the pin reset property for this edition and
        // type.
        QCOMPARE(button->isEnabled(), Props().m_bPinReset != 0);
        // Forced on so the click reaches the handler whatever the property says.
        button->setEnabled(true);
        button->click();
        QCOMPARE(commands.pinResets, 1);
    }
};

// QTEST_MAIN supplies the application and main; the .moc include is needed because the Q_OBJECT
// test class is declared in this .cpp.
QTEST_MAIN(BasicPageTest)
#include "BasicPageTest.moc"
