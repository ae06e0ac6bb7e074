/*
 * Tests the general property pages of the configuration view against a document that was saved and
 * reopened, so the view starts from file contents with no pending modification. One test opens
 * every page, and every MSN entry's dialog with an automatic OK, for several editions, phone types
 * and firmware levels, using values the pages show differently from how they are stored, and
 * asserts the document stays unmodified. The other changes every reachable control on one page,
 * saves, reopens and compares each control's shown state with the state before saving. main runs
 * both test classes in one executable.
 */
#include "ProgramScope.h"
#include "common_files/ResourceIds.h"
#include "common_files/UiTextApply.h"
#include "data/CData_All.h"
#include "docview/CTF10CfDoc.h"
#include "docview/CTF10CfView.h"
#include "pages/CListCtrl_RepBar.h"
#include "pages/CPpS_DialName.h"
#include "pages/CPpS_MsnPara.h"
#include "pages/CPropertySheetView.h"
#include "phonetype/PhoneTypeCode.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMap>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Values that the pages' rules show differently from how they are stored.
void FillWithRuleBreakers(CData_All& data, int moduleType) {
    CData_Basic& basic = data.m_Cfg.m_Basic;
    basic.m_nPabxType = 3;
    basic.m_nKeypad = 2;
    basic.m_strDirectCall = "0911";
    basic.m_bAutoExt = 1;
    basic.m_bPabxAtLowPower = 1;
    basic.m_bFreeSpeakSilence = 1;
    basic.m_bKM1 = 1;
    basic.m_bLetterLarge = 1;
    basic.m_strParkCode = "55";
    basic.m_nLcrMode = 3;
    basic.m_nDisplayLanguage = 4;
    basic.m_bToneError = 0;
    basic.m_bToneQuit = 1;
    basic.m_bLinkEndInfo = 0;
    basic.m_nDispCall = 2;
    basic.m_nDispCharge = 2;
    basic.m_nSilence = 2;
    basic.m_nSkPhonebook = 1;
    basic.m_nStatusLed = 2;
    basic.m_strSmsServiceNo.clear();
    basic.m_strSmsServiceNo2.clear();
    basic.m_strSmsServiceNo3 = "0191";
    basic.m_nDefaultSMSServer = 1;
    data.m_Cfg.m_MsnPara[0].m_nTaxLimit = 300;
    data.m_Cfg.m_MsnPara[0].m_strTxt.clear();
    data.m_Cfg.m_MsnPara[1].m_strTxt = "B\xFCro";
    data.m_Cfg.m_MsnPara[1].m_nLoud = 7;
    data.m_Cfg.m_VoiceMail.m_strVoiceMailClientNumber = "123456";
    data.m_Cfg.m_Tone.m_nLoudAnswerMachine = 5;
    data.m_Cfg.m_Audio.m_bABListeningOut = 1;
    data.m_Cfg.m_VersionModule[0].m_nModuleType = moduleType;
}

// What every control with an id shows.
QMap<unsigned, QString> States(QWidget& page) {
    // Keys the map by control id, so two controls sharing an id keep only the later one's state;
    // widgets of other kinds are left out.
    QMap<unsigned, QString> states;
    for (QWidget* widget : page.findChildren<QWidget*>()) {
        const unsigned id = UiTextApply::IdOf(widget);
        if (auto* box = qobject_cast<QCheckBox*>(widget))
            states[id] = QString::number(box->isChecked());
        else if (auto* list = qobject_cast<QComboBox*>(widget))
            states[id] = QString::number(list->currentIndex());
        else if (auto* slider = qobject_cast<QSlider*>(widget))
            states[id] = QString::number(slider->value());
        else if (auto* edit = qobject_cast<QLineEdit*>(widget))
            states[id] = edit->text();
    }
    return states;
}

// Changes every control the user can reach, as a user would.
void ChangeEverything(QWidget& page) {
    for (QWidget* widget : page.findChildren<QWidget*>()) {
        // Disabled or hidden controls are skipped, since a user could not change them.
        if (!widget->isEnabled() || widget->isHidden())
            continue;
        if (auto* box = qobject_cast<QCheckBox*>(widget)) {
            // click() toggles the box and emits clicked, as a mouse click would.
            box->click();
        } else if (auto* list = qobject_cast<QComboBox*>(widget); list && list->count() > 1) {
            // Picks the last entry, or the first when the last is already shown: with 3 entries at
            // index 2 it goes to 0, and from index 0 or 1 it goes to 2.
            const int position = list->currentIndex() == list->count() - 1 ? 0 : list->count() - 1;
            list->setCurrentIndex(position);
            // setCurrentIndex does not emit activated, which Qt sends only for user choices, so it
            // is emitted by hand for pages that listen to it.
            emit list->activated(position);
        } else if (auto* slider = qobject_cast<QSlider*>(widget)) {
            // Moves to the maximum, or to 0 when the slider already sits at the maximum.
            slider->setValue(slider->value() == slider->maximum() ? 0 : slider->maximum());
        } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            edit->clear();
            // Typed keys pass the edit's validator, so the text may hold only the part it accepts;
            // textEdited is then emitted once more with the final text.
            QTest::keyClicks(edit, "4321");
            emit edit->textEdited(edit->text());
        }
    }
}

} // namespace

// Opening every page of a freshly loaded document, and every MSN in its dialog with OK, and
// leaving them leaves the document unmodified.
class GeneralPagesViewTest : public QObject {
    Q_OBJECT
private slots:
    // Each row names the edition given to the scope, a phone type, a firmware version string and
    // the module type passed to FillWithRuleBreakers.
    void viewingChangesNothing_data() {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<int>("module");
        QTest::newRow("ORVEX TF10 1.99") << "ORVEX" << int(kPhoneTF10) << "1.99" << 0;
        QTest::newRow("ORVEX TX08 4.00") << "ORVEX" << int(kPhoneTX08) << "4.00" << 0;
        QTest::newRow("ORVEX TX10 3.00") << "ORVEX" << int(kPhoneTX10) << "3.00" << 0;
        QTest::newRow("ORVEX TX20 3.40") << "ORVEX" << int(kPhoneTX20) << "3.40" << 0;
        QTest::newRow("ORVEX TX22U 4.00") << "ORVEX" << int(kPhoneTX22U) << "4.00" << 2;
        QTest::newRow("KAVLAN TX22 3.30") << "KAVLAN" << int(kPhoneTX22) << "3.30" << 0;
        QTest::newRow("MARTIX TX10 4.00") << "MARTIX" << int(kPhoneTX10) << "4.00" << 0;
    }

    void viewingChangesNothing() {
        QFETCH(QString, edition);
        QFETCH(int, type);
        QFETCH(QString, firmware);
        QFETCH(int, module);
        ProgramScope scope(edition.toStdString());
        scope.UseConfiguration();
        CTF10CfDoc document(scope.App());
        QVERIFY(document.OnNewDocument());
        CData_All& data = scope.Data();
        data.m_Version.m_nPhoneType = type;
        data.m_Version.m_strVersion = firmware.toStdString();
        // The values go into the data before the save, so they reach the pages through the file.
        FillWithRuleBreakers(data, module);
        QTemporaryDir dir;
        const std::string path = dir.filePath("viewed.Qvl").toStdString();
        // Saving and reopening makes the document start from file contents, so any later
        // modification can only come from the view.
        QVERIFY(document.OnSaveDocument(path));
        QVERIFY(document.OnOpenDocument(path));
        CTF10CfView view(scope.App());
        // These hooks let the document pull data from the view and push data into it; the lambdas
        // hold the view by reference, so it must outlive their use.
        document.SetViewHooks(
            {[&view] { return view.MoveDataViewToDoc(); }, [&view] { view.MoveDataDocToView(); }});
        view.OnInitialUpdate();
        // Every dialog opened from here is accepted untouched, so each MSN dialog ends with OK and
        // the values it showed.
        CPpS_DialName::SetDialogRunner([](QDialog&) { return int(QDialog::Accepted); });
        int visited = 0;
        for (int index = 0; index < view.PageCount(); ++index) {
            QVERIFY(view.Sheet()->SetActivePage(index));
            // Only MSN pages get the walk through their rows' dialogs; other pages are only
            // activated.
            if (auto* msnPage = qobject_cast<CPpS_MsnPara*>(view.Page(index))) {
                for (int row = 0; row < msnPage->List().topLevelItemCount(); ++row) {
                    msnPage->List().setCurrentItem(msnPage->List().topLevelItem(row));
                    msnPage->OnEdit();
                }
            }
            ++visited;
        }
        // Cleared before the checks, so a failing check that returns early cannot leave the runner
        // installed.
        CPpS_DialName::SetDialogRunner(nullptr);
        QVERIFY(view.PagePosition(IDD_DLGE_BASICSIGNAL) >= 0);
        QVERIFY(view.PagePosition(IDD_DLGS_MSNPARA) >= 0);
        // Guards against a view with so few pages that the loop proves little.
        QVERIFY(visited > 3);
        // Zero means no page wrote a changed value back while it was shown, edited with OK or
        // left.
        QCOMPARE(document.IsModified(), 0);
    }
};

// Every control of the general pages, changed by the user, comes back the same from the
// saved file.
class GeneralPagesRoundTrip : public QObject {
    Q_OBJECT
private slots:
    void controlsComeBackFromTheFile_data() {
        QTest::addColumn<unsigned>("templateId");
        QTest::addColumn<int>("type");
        // Each row names the page's template id and the phone type set before the first save.
        QTest::newRow("dialling TF10") << IDD_DLGE_BASICDIAL << int(kPhoneTF10);
        QTest::newRow("dialling TX22") << IDD_DLGE_BASICDIAL << int(kPhoneTX22);
        QTest::newRow("signalling TX22U") << IDD_DLGE_BASICSIGNAL << int(kPhoneTX22U);
        QTest::newRow("signalling TF10") << IDD_DLGE_BASICSIGNAL << int(kPhoneTF10);
        QTest::newRow("messaging TX22U") << IDD_DLGS_MESSAGING << int(kPhoneTX22U);
    }

    void controlsComeBackFromTheFile() {
        QFETCH(unsigned, templateId);
        QFETCH(int, type);
        ProgramScope scope;
        scope.UseConfiguration();
        // Gives these two string ids text before any page is built.
        scope.Strings().Insert(IDS_STR_BASICSIGNAL_GER, "German");
        scope.Strings().Insert(IDS_STR_BASICSIGNAL_FRA, "French");
        CTF10CfDoc document(scope.App());
        QVERIFY(document.OnNewDocument());
        scope.Data().m_Version.m_nPhoneType = type;
        scope.Data().m_Version.m_strVersion = "4.00";
        scope.Data().m_Version.m_bLcrSupport = 1;
        QTemporaryDir dir;
        const std::string path = dir.filePath("edited.Qvl").toStdString();
        QVERIFY(document.OnSaveDocument(path));
        QVERIFY(document.OnOpenDocument(path));
        CTF10CfView view(scope.App());
        document.SetViewHooks(
            {[&view] { return view.MoveDataViewToDoc(); }, [&view] { view.MoveDataDocToView(); }});
        view.OnInitialUpdate();
        // The page must exist for this phone type; a negative position means it is absent.
        const int position = view.PagePosition(templateId);
        QVERIFY(position >= 0);
        QVERIFY(view.Sheet()->SetActivePage(position));
        ChangeEverything(*view.Page(position));
        // Leaving the page and coming back makes it store its controls and load them again, so
        // edited holds what the page keeps, not merely what was typed.
        QVERIFY(view.Sheet()->SetActivePage(0));
        QVERIFY(view.Sheet()->SetActivePage(position));
        const QMap<unsigned, QString> edited = States(*view.Page(position));
        // The changes must have marked the document modified, or the save below would prove
        // nothing.
        QCOMPARE(document.IsModified(), 1);
        QVERIFY(document.OnSaveDocument(path));
        // Starting a new document before reopening means the compared values are read back from
        // the file.
        QVERIFY(document.OnNewDocument());
        QVERIFY(document.OnOpenDocument(path));
        // Initialised again so the pages rebuild from the reopened document.
        view.OnInitialUpdate();
        QVERIFY(view.Sheet()->SetActivePage(view.PagePosition(templateId)));
        // Compares the state of every id, so a missing or extra id fails too.
        QCOMPARE(States(*view.Page(view.PagePosition(templateId))), edited);
    }
};

// Both classes share one QApplication in one executable, as QTEST_MAIN serves a single class.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    GeneralPagesViewTest viewing;
    GeneralPagesRoundTrip roundTrip;
    // Bitwise OR, unlike ||, runs the second class even when the first fails, and the exit code is
    // nonzero if either failed.
    return QTest::qExec(&viewing, argc, argv) | QTest::qExec(&roundTrip, argc, argv);
}

#include "GeneralPagesViewTest.moc"
