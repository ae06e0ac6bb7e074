/*
 * Checks the dialling and signalling basic setting pages against telephones set by type and
 * firmware. It covers what each control stores when the page is left, which controls are shown or
 * enabled for a telephone, and how stored values map to list positions. UseType writes the type
 * into the document and lets the application derive the telephone properties the pages read in
 * OnSetActive. Controls are found by resource id and changed as a user would, and the document
 * fields are compared only after OnKillActive returns true. One test loads German texts from a
 * language file to see that the list entries come from the active texts.
 */
#include "PageControlLookup.h"
#include "ProgramScope.h"
#include "common_files/CUiTextStore.h"
#include "common_files/ResourceIds.h"
#include "data/CData_All.h"
#include "pages/CPpE_BasicDial.h"
#include "pages/CPpE_BasicSignal.h"
#include "phonetype/PhoneTypeCode.h"
#include "platform/QtMd5Digest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTest>

namespace {

// The document's telephone, with the properties the pages read.
void UseType(ProgramScope& scope, int type, int firmware = 4000) {
    // Both steps are needed: the document records the type, and DerivatToProperties fills the
    // properties that the tests read back through Props().
    scope.Data().m_Version.m_nPhoneType = type;
    scope.App().DerivatToProperties(type, firmware);
}

} // namespace

class DialSignalPagesTest : public QObject {
    Q_OBJECT
private slots:
    void dialPageStoresWhatTheUserChanges() {
        ProgramScope scope;
        UseType(scope, kPhoneTF10, 4000);
        CData_Basic& basic = scope.Data().m_Cfg.m_Basic;
        // The LCR support flag in the document's version is set so the LCR box, mode list and
        // repeat list can be used.
        scope.Data().m_Version.m_bLcrSupport = 1;
        CPpE_BasicDial page(scope.Data(), scope.App());
        page.OnSetActive();
        Choose(Control<QComboBox>(page, IDC_BASICDIAL_PABXTYPE), 3);
        // '0#*9x7' stores as '0#*9': the 'x' is refused and the field holds four characters, so
        // the final '7' is lost as well.
        QTest::keyClicks(Control<QLineEdit>(page, IDC_BASICDIAL_DIALPRE), "0#*9x7");
        Choose(Control<QComboBox>(page, IDC_BASICDIAL_DIALLEN), 2);
        Control<QCheckBox>(page, IDC_BASICDIAL_AUTOEXT)->setChecked(true);
        Control<QCheckBox>(page, IDC_BASICDIAL_LCR)->setChecked(true);
        // List position 2 of the LCR mode stores as mode 4, and only that position enables the
        // repeat list.
        Choose(Control<QComboBox>(page, IDC_BASICDIAL_LCRMODE), 2);
        QVERIFY(Control<QComboBox>(page, IDC_BASICDIAL_LCRREPEAT)->isEnabled());
        Choose(Control<QComboBox>(page, IDC_BASICDIAL_LCRREPEAT), 7);
        Choose(Control<QComboBox>(page, IDC_BASICDIAL_DIALFILTERUSE), 2);
        Choose(Control<QComboBox>(page, IDC_BASICDIAL_CALLFILTERUSE), 3);
        QTest::keyClicks(Control<QLineEdit>(page, IDC_BASICDIAL_DIRECTCALL), "0911*");
        QTest::keyClicks(Control<QLineEdit>(page, IDC_BASICDIAL_VOICEBOXNO), "#12");
        // The document is compared only after OnKillActive has returned true.
        QVERIFY(page.OnKillActive());
        QCOMPARE(basic.m_nPabxType, 3);
        QCOMPARE(basic.m_strDialPre, std::string("0#*9")); // the class and length of DialPre
        QCOMPARE(basic.m_nDialLen, 2);
        QCOMPARE(basic.m_bAutoExt, 1);
        QCOMPARE(basic.m_bLcr, 1);
        QCOMPARE(basic.m_nLcrMode, 4);
        QCOMPARE(basic.m_nLcrRepeat, 7);
        QCOMPARE(basic.m_nDialFilterUse, 2);
        QCOMPARE(basic.m_nCallFilterUse, 3);
        QCOMPARE(basic.m_strDirectCall, std::string("0911*"));
        // An internal number as long as the telephone's.
        QCOMPARE(basic.m_strVoiceBoxNo, std::string("#12").substr(0, Props().m_nMsnIntLen));
    }

    void lcrModeShowsItsPosition_data() {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("position");
        QTest::addColumn<bool>("repeats");
        // Stored modes 1, 2 and 4 map to positions 0, 1 and 2, and repeats are enabled only for
        // mode 4. The unknown mode 3 shows position 0, yet leaving the page must keep 3 stored.
        QTest::newRow("1") << 1 << 0 << false;
        QTest::newRow("2") << 2 << 1 << false;
        QTest::newRow("4") << 4 << 2 << true;
        QTest::newRow("unknown 3") << 3 << 0 << false;
    }

    void lcrModeShowsItsPosition() {
        QFETCH(int, stored);
        QFETCH(int, position);
        QFETCH(bool, repeats);
        ProgramScope scope;
        UseType(scope, kPhoneTX10);
        scope.Data().m_Version.m_bLcrSupport = 1;
        scope.Data().m_Cfg.m_Basic.m_nLcrMode = stored;
        CPpE_BasicDial page(scope.Data(), scope.App());
        page.OnSetActive();
        QCOMPARE(Control<QComboBox>(page, IDC_BASICDIAL_LCRMODE)->currentIndex(), position);
        QCOMPARE(Control<QComboBox>(page, IDC_BASICDIAL_LCRREPEAT)->isEnabled(), repeats);
        QVERIFY(page.OnKillActive());
        // A mode with no list position of its own must survive a visit to the page.
        QCOMPARE(scope.Data().m_Cfg.m_Basic.m_nLcrMode, stored);
    }

    // The dialling page's lists take their entries from the language's texts.
    void germanRunShowsGermanListEntries_data() {
        QTest::addColumn<unsigned>("list");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("text");
        QTest::newRow("PABX type 0") << IDC_BASICDIAL_PABXTYPE << 0 << "0:  Standard";
        QTest::newRow("PABX type 3") << IDC_BASICDIAL_PABXTYPE << 3 << "3:  TK-Anlagentyp 3";
        QTest::newRow("LCR mode") << IDC_BASICDIAL_LCRMODE << 2
                                  << "Netzbetreiber mit Wiederholungen";
        QTest::newRow("dial filter") << IDC_BASICDIAL_DIALFILTERUSE << 1
                                     << "Gelistete Rufnummern sperren";
    }

    void germanRunShowsGermanListEntries() {
        QFETCH(unsigned, list);
        QFETCH(int, position);
        QFETCH(QString, text);
        ProgramScope scope;
        UseType(scope, kPhoneTX10);
        // The macro's path and the relative path join by string literal concatenation into one
        // file name.
        QFile file(QStringLiteral(TF10_RESOURCES_DIR "/../lang/TF10Cf_GER.txt"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QtMd5Digest digest;
        CUiTextStore german(file.readAll().toStdString(), digest, &scope.Strings());
        // The German texts are active only while OnSetActive fills the lists, and the scope's own
        // strings are restored before the check, so the lists must keep the texts they were filled
        // with.
        scope.UseStrings(german);
        CPpE_BasicDial page(scope.Data(), scope.App());
        page.OnSetActive();
        scope.UseStrings(scope.Strings());
        QCOMPARE(Control<QComboBox>(page, list)->itemText(position), text);
    }

    // The TX08 rules show what the telephone gets; the document keeps its values until the
    // user edits them or picks the type on the first page.
    void tx08RulesShowWithoutChangingTheDocument() {
        ProgramScope scope;
        UseType(scope, kPhoneTX08);
        CData_Basic& basic = scope.Data().m_Cfg.m_Basic;
        basic.m_nPabxType = 3;
        basic.m_strDirectCall = "0911";
        basic.m_bFreeSpeakSilence = 1;
        basic.m_bAutoExt = 1;
        // A full copy to compare after leaving the page. The page shows the TX08 values (PABX 0,
        // no direct call, silence off, auto-extension disabled) but must not write them into the
        // document.
        const CData_Basic before = basic;
        CPpE_BasicDial page(scope.Data(), scope.App());
        page.OnSetActive();
        QComboBox* pabx = Control<QComboBox>(page, IDC_BASICDIAL_PABXTYPE);
        QCOMPARE(pabx->currentIndex(), 0);
        QVERIFY(!pabx->isEnabled());
        QCOMPARE(Control<QLineEdit>(page, IDC_BASICDIAL_DIRECTCALL)->text(), QString());
        QVERIFY(!Control<QLineEdit>(page, IDC_BASICDIAL_DIRECTCALL)->isEnabled());
        QVERIFY(!Control<QCheckBox>(page, IDC_BASICDIAL_FREESPEAKSILENCE)->isChecked());
        QVERIFY(!Control<QCheckBox>(page, IDC_BASICDIAL_AUTOEXT)->isEnabled());
        QVERIFY(page.OnKillActive());
        QVERIFY(basic == before);
    }

    void dialControlsFollowTheTelephone_data() {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("firmware");
        QTest::addColumn<bool>("pabxShown");
        QTest::addColumn<bool>("lcrShown");
        QTest::addColumn<bool>("uusShown");
        QTest::addColumn<bool>("voiceBoxShown");
        QTest::addColumn<bool>("lowPowerEnabled");
        // The edition names the program variant the scope is built for. For example, on the same
        // TX10 at 3300, KAVLAN hides the PABX list while MARTIX shows it with its own entry at
        // position 1.
        QTest::newRow("ORVEX TF10 2000")
            << "ORVEX" << int(kPhoneTF10) << 2000 << true << true << false << false << true;
        QTest::newRow("ORVEX TX22U 4000")
            << "ORVEX" << int(kPhoneTX22U) << 4000 << true << false << false << true << false;
        QTest::newRow("ORVEX TX20 3400")
            << "ORVEX" << int(kPhoneTX20) << 3400 << true << true << false << true << true;
        QTest::newRow("ORVEX TX22 3300")
            << "ORVEX" << int(kPhoneTX22) << 3300 << true << false << true << false << false;
        QTest::newRow("KAVLAN TX10 3300")
            << "KAVLAN" << int(kPhoneTX10) << 3300 << false << false << false << false << true;
        QTest::newRow("MARTIX TX10 3300")
            << "MARTIX" << int(kPhoneTX10) << 3300 << true << false << false << false << true;
    }

    void dialControlsFollowTheTelephone() {
        QFETCH(QString, edition);
        QFETCH(int, type);
        QFETCH(int, firmware);
        ProgramScope scope(edition.toStdString());
        UseType(scope, type, firmware);
        CPpE_BasicDial page(scope.Data(), scope.App());
        page.OnSetActive();
        QTEST(!Control<QComboBox>(page, IDC_BASICDIAL_PABXTYPE)->isHidden(), "pabxShown");
        // LCR counts as shown only when both the mode list and its frame are visible.
        QTEST(!Control<QComboBox>(page, IDC_BASICDIAL_LCRMODE)->isHidden() &&
                  !Control<QWidget>(page, IDC_BASICDIAL_LCR_FRAME)->isHidden(),
              "lcrShown");
        QTEST(!Control<QCheckBox>(page, IDC_BASICDIAL_UUSFILTERINTERNAL)->isHidden(), "uusShown");
        QTEST(!Control<QLineEdit>(page, IDC_BASICDIAL_VOICEBOXNO)->isHidden(), "voiceBoxShown");
        QTEST(Control<QCheckBox>(page, IDC_BASICDIAL_PABXATLOWPOWER)->isEnabled(),
              "lowPowerEnabled");
        // Only the MARTIX edition has its PABX entry text checked.
        if (edition == "MARTIX")
            QCOMPARE(Control<QComboBox>(page, IDC_BASICDIAL_PABXTYPE)->itemText(1),
                     QString("1:  Plexora"));
    }

    void signalPageStoresEveryControl() {
        ProgramScope scope;
        UseType(scope, kPhoneTX22U, 4000);
        // The properties are derived again after module type 2 is put in the first module slot,
        // and the check below makes sure loudness 7, the external tone block and audio are all on.
        scope.Data().m_Cfg.m_VersionModule[0].m_nModuleType = 2;
        scope.App().DerivatToProperties(kPhoneTX22U, 4000);
        QVERIFY(Props().m_bLoud7 && Props().m_bToneBlockExt && Props().m_bAudio);
        scope.Strings().Insert(IDS_STR_BASICSIGNAL_FRA, "French");
        CData_All& data = scope.Data();
        CData_Basic& basic = data.m_Cfg.m_Basic;
        CPpE_BasicSignal page(data, scope.App());
        page.OnSetActive();
        // One value per slider, each within its range; loudness 7 on the box slider relies on the
        // loud 7 property checked above.
        const std::pair<unsigned, int> sliders[] = {
            {IDC_BASICSIGNAL_LOUDBOX, 7},           {IDC_BASICSIGNAL_LOUDHAND, 3},
            {IDC_BASICSIGNAL_LOUDKNOCK, 7},         {IDC_BASICSIGNAL_LOUDALARMCALL, 5},
            {IDC_BASICSIGNAL_LOUDSILENCE, 0},       {IDC_BASICSIGNAL_LOUDATTENTION, 2},
            {IDC_BASICSIGNAL_LOUDANSWERMACHINE, 2},
        };
        for (const auto& [id, value] : sliders)
            Control<QSlider>(page, id)->setValue(value);
        Choose(Control<QComboBox>(page, IDC_BASICSIGNAL_TONEKNOCK), 2);
        Choose(Control<QComboBox>(page, IDC_BASICSIGNAL_TONEKNOCKINTERN), 0);
        Choose(Control<QComboBox>(page, IDC_BASICSIGNAL_SILENCE), 2);
        // Display charge position 2 stores as 3, so this list's positions differ from its stored
        // values.
        Choose(Control<QComboBox>(page, IDC_BASICSIGNAL_DISPCHARGE), 2);
        Choose(Control<QComboBox>(page, IDC_BASICSIGNAL_STATUSLED), 2);
        Choose(Control<QComboBox>(page, IDC_BASICSIGNAL_SKPHONEBOOK), 1);
        QComboBox* language = Control<QComboBox>(page, IDC_BASICSIGNAL_DISPLAYLANGUAGE);
        // The language is picked by item data 10, not by position, and that data value is what
        // gets stored.
        Choose(language, language->findData(10));
        // The error tone is clicked on before the quit box is checked, because quit is disabled
        // and unchecked while the error tone is off, as toneAndDisplayRules shows.
        Control<QCheckBox>(page, IDC_BASICSIGNAL_TONEERROR)->click();
        Control<QCheckBox>(page, IDC_BASICSIGNAL_TONEQUIT)->setChecked(true);
        Control<QCheckBox>(page, IDC_BASICSIGNAL_KNOCKREPEAT)->setChecked(true);
        Control<QCheckBox>(page, IDC_BASICSIGNAL_SILENCEMSN1)->setChecked(true);
        Control<QCheckBox>(page, IDC_BASICSIGNAL_DISPNUMBEROUT)->setChecked(false);
        Control<QCheckBox>(page, IDC_BASICSIGNAL_ABLISTENINGOUT)->setChecked(true);
        Control<QCheckBox>(page, IDC_BASICSIGNAL_INTERCOMOUT)->setChecked(true);
        QVERIFY(page.OnKillActive());
        QCOMPARE(basic.m_nLoudBox, 7);
        QCOMPARE(basic.m_nLoudHand, 3);
        QCOMPARE(basic.m_nLoudKnock, 7);
        QCOMPARE(basic.m_nLoudAlarmCall, 5);
        QCOMPARE(basic.m_nLoudSilence, 0);
        QCOMPARE(basic.m_nLoudAttention, 2);
        // The answering machine loudness is stored in m_Tone, and the listening and intercom boxes
        // in m_Audio, not in m_Basic.
        QCOMPARE(data.m_Cfg.m_Tone.m_nLoudAnswerMachine, 2);
        QCOMPARE(basic.m_nToneKnock, 2);
        QCOMPARE(basic.m_nToneKnockIntern, 0);
        QCOMPARE(basic.m_nSilence, 2);
        QCOMPARE(basic.m_nDispCharge, 3);
        QCOMPARE(basic.m_nStatusLed, 2);
        QCOMPARE(basic.m_nSkPhonebook, 1);
        QCOMPARE(basic.m_nDisplayLanguage, 10);
        QCOMPARE(basic.m_bToneError, 1);
        QCOMPARE(basic.m_bToneQuit, 1);
        QCOMPARE(basic.m_bKnockRepeat, 1);
        QCOMPARE(basic.m_bSilenceMsn1, 1);
        QCOMPARE(basic.m_bDispNumberOut, 0);
        QCOMPARE(data.m_Cfg.m_Audio.m_bABListeningOut, 1);
        QCOMPARE(data.m_Cfg.m_Audio.m_bIntercomOut, 1);
    }

    void unknownDisplayLanguageIsKept() {
        ProgramScope scope;
        UseType(scope, kPhoneTX10, 3000);
        scope.Data().m_Cfg.m_Basic.m_nDisplayLanguage = 4;
        CPpE_BasicSignal page(scope.Data(), scope.App());
        page.OnSetActive();
        // Language 4 has no entry in this telephone's list, so nothing is selected (-1), and
        // leaving the page keeps 4.
        QCOMPARE(Control<QComboBox>(page, IDC_BASICSIGNAL_DISPLAYLANGUAGE)->currentIndex(), -1);
        QVERIFY(page.OnKillActive());
        QCOMPARE(scope.Data().m_Cfg.m_Basic.m_nDisplayLanguage, 4);
    }

    void toneAndDisplayRules() {
        ProgramScope scope;
        UseType(scope, kPhoneTX10, 3000);
        CData_Basic& basic = scope.Data().m_Cfg.m_Basic;
        basic.m_bToneError = 1;
        basic.m_bToneQuit = 1;
        CPpE_BasicSignal page(scope.Data(), scope.App());
        page.OnSetActive();
        QCheckBox* quit = Control<QCheckBox>(page, IDC_BASICSIGNAL_TONEQUIT);
        QVERIFY(quit->isEnabled() && quit->isChecked());
        // Turning the error tone off both disables and unchecks the quit box, and the unchecked
        // state is what gets stored (0).
        Control<QCheckBox>(page, IDC_BASICSIGNAL_TONEERROR)->click();
        QVERIFY(!quit->isEnabled() && !quit->isChecked());
        // Display call mode 2 disables the charge display list.
        Choose(Control<QComboBox>(page, IDC_BASICSIGNAL_DISPCALL), 2);
        QVERIFY(!Control<QComboBox>(page, IDC_BASICSIGNAL_DISPCHARGE)->isEnabled());
        QVERIFY(page.OnKillActive());
        QCOMPARE(basic.m_bToneQuit, 0);
        QCOMPARE(basic.m_nDispCall, 2);
    }

    void signalControlsFollowTheTelephone_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("firmware");
        QTest::addColumn<int>("loudMax");
        QTest::addColumn<bool>("attentionShown");
        QTest::addColumn<bool>("dispCallEnabled");
        QTest::addColumn<bool>("listLedEnabled");
        QTest::addColumn<bool>("languageEnabled");
        QTest::addColumn<int>("knockEntries");
        // Only the TX22U at 4000 reaches loudness 7, while the others stop at 6. The TX08 has two
        // knock tones instead of three and a disabled display-call list, and the TF10 at 1999 has
        // its display language list disabled.
        QTest::newRow("TF10 1999")
            << int(kPhoneTF10) << 1999 << 6 << false << true << true << false << 3;
        QTest::newRow("TX08 4000")
            << int(kPhoneTX08) << 4000 << 6 << true << false << false << true << 2;
        QTest::newRow("TX22U 4000")
            << int(kPhoneTX22U) << 4000 << 7 << true << true << false << true << 3;
        QTest::newRow("TX20 3400")
            << int(kPhoneTX20) << 3400 << 6 << false << true << false << true << 3;
    }

    void signalControlsFollowTheTelephone() {
        QFETCH(int, type);
        QFETCH(int, firmware);
        ProgramScope scope;
        UseType(scope, type, firmware);
        CPpE_BasicSignal page(scope.Data(), scope.App());
        page.OnSetActive();
        QTEST(Control<QSlider>(page, IDC_BASICSIGNAL_LOUDBOX)->maximum(), "loudMax");
        QTEST(!Control<QSlider>(page, IDC_BASICSIGNAL_LOUDATTENTION)->isHidden(), "attentionShown");
        QTEST(Control<QComboBox>(page, IDC_BASICSIGNAL_DISPCALL)->isEnabled(), "dispCallEnabled");
        QTEST(Control<QCheckBox>(page, IDC_BASICSIGNAL_DISPNUMBERLISTLED)->isEnabled(),
              "listLedEnabled");
        QTEST(Control<QComboBox>(page, IDC_BASICSIGNAL_DISPLAYLANGUAGE)->isEnabled(),
              "languageEnabled");
        // The knock tone list's entry count depends on the telephone: 2 for the TX08, 3 for the
        // others.
        QTEST(Control<QComboBox>(page, IDC_BASICSIGNAL_TONEKNOCK)->count(), "knockEntries");
    }
};

QTEST_MAIN(DialSignalPagesTest)
#include "DialSignalPagesTest.moc"
