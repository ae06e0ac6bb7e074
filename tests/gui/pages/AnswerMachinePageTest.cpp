/*
 * Tests the answering machine page CPpS_AnswerMachine and its per-MSN dialog
 * CDlge_AnswerMachinePerMsn without a frame. Prompts records every question, answers each with a
 * fixed value, and collects messages through a MessageRecorder. DialogScript is handed each
 * per-MSN dialog the page opens, lets the case set controls and answer, and reports how often it
 * ran. Cases seed the configuration, build the page or the dialog on it, and compare the data
 * before and after visits, edits and a save-and-read round trip.
 */
#include "MessageRecorder.h"
#include "PageTestSupport.h"
#include "ProgramScope.h"
#include "pages/CDlge_AnswerMachinePerMsn.h"
#include "pages/CListCtrl_RepBar.h"
#include "pages/CPpS_AnswerMachine.h"
#include "phonetype/PhoneTypeCode.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTimeEdit>

using namespace PageTest;
using P = CPpS_AnswerMachine;
using D = CDlge_AnswerMachinePerMsn;

namespace {

// Makes the row both current and selected, as a click would, before OnEdit is called.
void Select(P& page, int row) {
    QTreeWidgetItem* item = page.List().topLevelItem(row);
    page.List().setCurrentItem(item);
    item->setSelected(true);
}

// Chooses a list entry as the user does.
void Choose(QComboBox* list, int position) {
    // setCurrentIndex alone does not emit activated, so emitting it lets code that listens to
    // activated run.
    list->setCurrentIndex(position);
    emit list->activated(position);
}

// Answers every question and records every message of the pages and their dialogs.
struct Prompts {
    // Replaces the question handler for the object's lifetime and removes it on destruction, so
    // nesting two Prompts would leave none installed once the inner one goes.
    explicit Prompts(bool answer = true) {
        CPropertyPageBase::SetQuestionHandler([this, answer](QWidget*, const QString& text) {
            questions << text;
            return answer;
        });
    }
    ~Prompts() { CPropertyPageBase::SetQuestionHandler(nullptr); }
    QStringList questions;
    MessageRecorder recorder;
    // A reference to the recorder's list, so it sees every message recorded.
    QStringList& messages = recorder.texts;
};

// Per-MSN record by index, as a reference into the scope's data.
CData_AnsMaschPerMsn& PerMsn(ProgramScope& scope, int index) {
    return scope.Data().m_Cfg.m_AnsMaschPerMsn[static_cast<std::size_t>(index)];
}

} // namespace

class AnswerMachinePageTest : public QObject {
    Q_OBJECT
private slots:
    // With no MSN active the general switch shows off and disabled; a visit keeps the stored
    // value, an edit of the per-MSN records lets the rule store it off.
    void activeFollowsThePerMsnRecords() {
        ProgramScope scope;
        UseTelephone(scope, kPhoneTX14, "3.20");
        Prompts prompts;
        scope.Data().m_Cfg.m_AnswerMaschine.m_bActive = 1;
        scope.Data().m_Cfg.m_AnswerMaschine.m_bRemoteProgramming = 1;
        // MSN 0 gets a number so that its row can be edited.
        scope.Data().m_Cfg.m_MsnPara[0].m_strMsn = "4711";
        const CData_All before = scope.Data();
        P page(scope.Data(), scope.App());
        page.OnSetActive();
        auto* active = Control<QCheckBox>(page, P::IDC_ANSWER_ACTIVE);
        QVERIFY(!active->isChecked());
        QVERIFY(!active->isEnabled());
        QVERIFY(!Control<QCheckBox>(page, P::IDC_ANSWER_REMOTE)->isEnabled());
        QVERIFY(page.OnKillActive());
        QVERIFY(scope.Data() == before);

        // The script accepts the dialog without changing anything.
        DialogScript script([](QDialog&) { return true; });
        Select(page, 0);
        page.OnEdit();
        QCOMPARE(script.Runs(), 1);
        QVERIFY(page.OnKillActive());
        // After an edit the page applies its rule on leave and stores both switches off, because
        // no per-MSN record is active.
        QCOMPARE(scope.Data().m_Cfg.m_AnswerMaschine.m_bActive, 0);
        QCOMPARE(scope.Data().m_Cfg.m_AnswerMaschine.m_bRemoteProgramming, 0);
        QVERIFY(PerMsn(scope, 0) == before.m_Cfg.m_AnsMaschPerMsn[0]); // an OK without edits
    }

    // Rows exist for the telephone's MSNs; the last row is the common record (id 255), which
    // always opens; an MSN without a number does not.
    void rowsAndTheCommonRecord() {
        ProgramScope scope;
        UseTelephone(scope, kPhoneTX22, "4.00");
        scope.Data().m_Cfg.m_VersionModule[0].m_nModuleType = CData_VersionModule::kAnswerMachine;
        // TX22 with an answering machine module in slot 0 and three MSNs gives three MSN rows plus
        // the common record.
        Props().m_nMsnCount = 3;
        Prompts prompts;
        QString title;
        DialogScript script([&](QDialog& dialog) {
            title = PageTest::Control<QLabel>(dialog, D::IDC_PERMSN_TITLE)->text();
            auto* active = PageTest::Control<QCheckBox>(dialog, D::IDC_PERMSN_ACTIVE);
            active->click();
            Choose(PageTest::Control<QComboBox>(dialog, D::IDC_PERMSN_MAINANNOUNCE), 1);
            return true;
        });
        P page(scope.Data(), scope.App());
        page.OnSetActive();
        QCOMPARE(page.List().topLevelItemCount(), 4);
        QCOMPARE(page.RecordOfRow(3), int(P::kCommonRecord));
        // The module control shows because slot 0 holds an answering machine module.
        QVERIFY(!Control<QWidget>(page, P::IDC_ANSWER_MODULE)->isHidden());
        // Row 1 has no number: no dialog runs and a message says why.
        Select(page, 1);
        page.OnEdit();
        QCOMPARE(script.Runs(), 0);
        QCOMPARE(prompts.messages, QStringList{"This MSN has no number."});
        Select(page, 3);
        page.OnEdit();
        QCOMPARE(script.Runs(), 1);
        QCOMPARE(title, QStringLiteral("All"));
        // The common record is stored at index 10 and carries id 255.
        QCOMPARE(PerMsn(scope, 10).GetId(), 255u);
        QCOMPARE(PerMsn(scope, 10).m_bActive, 1);
        QCOMPARE(PerMsn(scope, 10).m_nMainAnnouncement, 1);
        QVERIFY(Control<QCheckBox>(page, P::IDC_ANSWER_ACTIVE)->isEnabled());
        QCOMPARE(page.List().topLevelItem(3)->text(0), QStringLiteral("  11"));
    }

    void clearingTheDeflectionNumber_data() {
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<bool>("modeList");
        // From firmware 3.30 the deflection control is a mode list instead of a checkbox.
        QTest::newRow("switch before 3.30") << "3.20" << false;
        QTest::newRow("mode list from 3.30") << "3.30" << true;
    }

    void clearingTheDeflectionNumber() {
        QFETCH(QString, firmware);
        QFETCH(bool, modeList);
        ProgramScope scope;
        UseTelephone(scope, kPhoneTX22, firmware.toStdString());
        CData_AnswerMaschine& record = scope.Data().m_Cfg.m_AnswerMaschine;
        // A 26-character number; the field must show all of it.
        record.m_strCallDeflectionNumber = "01234567890123456789012345";
        record.m_bCallDeflection = 1;
        record.m_iCallDeflection = 2;
        P page(scope.Data(), scope.App());
        page.OnSetActive();
        auto* number = Control<QLineEdit>(page, P::IDC_ANSWER_DEFLECTIONNO);
        QCOMPARE(number->text().size(), 26);
        auto* box = Control<QCheckBox>(page, P::IDC_ANSWER_DEFLECTION);
        auto* modes = Control<QComboBox>(page, P::IDC_ANSWER_DEFLECTIONMODE);
        QCOMPARE(box->isHidden(), modeList);
        QCOMPARE(modes->isHidden(), !modeList);
        number->selectAll();
        // A key press goes through the edit signals as typing would, so the page reacts by
        // disabling the deflection control.
        QTest::keyClick(number, Qt::Key_Delete);
        QVERIFY(number->text().isEmpty());
        QVERIFY(!(modeList ? static_cast<QWidget*>(modes) : box)->isEnabled());
        QVERIFY(page.OnKillActive());
        QCOMPARE(record.m_strCallDeflectionNumber, std::string());
        // The control the firmware uses has its stored value cleared together with the number.
        QCOMPARE(modeList ? record.m_iCallDeflection : record.m_bCallDeflection, 0);
    }

    // A window from 00:00 to 00:00 is not used; the per-MSN dialog marks it and refuses it.
    void unusedTimeWindowCannotBeChosen() {
        ProgramScope scope;
        UseTelephone(scope, kPhoneTX14, "4.00");
        Prompts prompts;
        scope.Data().m_Cfg.m_MsnPara[0].m_strMsn = "4711";
        // Window 1 runs from 08:00 to 09:05; window 2 from 10:00 to 11:00 until the page changes
        // it.
        CData_AnsMaschTimeType& second = scope.Data().m_Cfg.m_AnsMaschTimeType[1];
        second.m_nStartHour = 8;
        second.m_nEndHour = 9;
        second.m_nEndMinute = 5;
        CData_AnsMaschTimeType& third = scope.Data().m_Cfg.m_AnsMaschTimeType[2];
        third.m_nStartHour = 10;
        third.m_nEndHour = 11;
        P page(scope.Data(), scope.App());
        page.OnSetActive();
        // Switching away from window 2 stores the 00:00 times set on it.
        page.Windows().setCurrentIndex(2);
        Control<QTimeEdit>(page, P::IDC_ANSWER_START)->setTime(QTime(0, 0));
        Control<QTimeEdit>(page, P::IDC_ANSWER_END)->setTime(QTime(0, 0));
        page.Windows().setCurrentIndex(0);
        // Both hours are 0 and m_bUsed is 0: a window from 00:00 to 00:00 is stored as unused.
        QCOMPARE(third.m_nStartHour + third.m_nEndHour, 0);
        QCOMPARE(third.m_bUsed, 0);
        QStringList items;
        QList<int> shown;
        // The script inspects the day list and returns false, so the dialog is cancelled.
        DialogScript script([&](QDialog& dialog) {
            PageTest::Control<QCheckBox>(dialog, D::IDC_PERMSN_ACTIVE)->click();
            PageTest::Control<QCheckBox>(dialog, D::IDC_PERMSN_TIMING)->click();
            auto* day = PageTest::Control<QComboBox>(dialog, D::IDC_PERMSN_TIMETYPEDAY);
            for (int i = 0; i < day->count(); ++i)
                items << day->itemText(i);
            // Item 2 is the 08:00 window and the choice sticks; item 3 is the unused window and is
            // refused, leaving 2.
            Choose(day, 2);
            shown << day->currentIndex();
            Choose(day, 3);
            shown << day->currentIndex();
            return false;
        });
        Select(page, 0);
        page.OnEdit();
        // Ten entries; the item for window n sits at n + 1, so item 2 is window 1 and item 3 is
        // window 2.
        QCOMPARE(items.size(), 10);
        QVERIFY(items[1].endsWith("(not set)"));
        QVERIFY2(items[2].endsWith(" (from 08:00 h to 09:05 h)"), qPrintable(items[2]));
        QVERIFY(items[3].endsWith("(not set)"));
        QCOMPARE(shown, (QList<int>{2, 2}));
        QCOMPARE(prompts.messages,
                 QStringList{"This time window is not set and cannot be chosen."});
    }

    // Week timing: the first announced day needs a time window, even when a later day is
    // complete; its tab comes to the front and nothing is written.
    void weekPlanNeedsATimeWindowOnTheFirstAnnouncedDay() {
        ProgramScope scope;
        UseTelephone(scope, kPhoneTX14, "4.00");
        Prompts prompts;
        CData_AnsMaschPerMsn record;
        record.SetIndex(0);
        record.m_bActive = 1;
        record.m_bTimingWeek = 1;
        record.m_nTimeTypeWeekAnnounce[2] = 1; // Wednesday: no time window
        record.m_nTimeTypeWeekAnnounce[4] = 2; // Friday: complete
        record.m_nTimeTypeWeekTimeType1[4] = 1;
        const CData_AnsMaschPerMsn stored = record;
        // The dialog edits a local record, so nothing reaches the document even on OK.
        D dialog(record, scope.Data().m_Cfg, "4711");
        // With week timing the per-day announcement list shows and the main one hides.
        QVERIFY(!PageTest::Control<QComboBox>(dialog, D::IDC_PERMSN_DAYANNOUNCE)->isHidden());
        QVERIFY(PageTest::Control<QComboBox>(dialog, D::IDC_PERMSN_MAINANNOUNCE)->isHidden());
        Choose(PageTest::Control<QComboBox>(dialog, D::IDC_PERMSN_ACTIVATIONTIME), 5);
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        // Day 2, Wednesday, is the first announced day, before day 4; its tab is brought forward.
        QCOMPARE(dialog.SelectedDay(), 2);
        QCOMPARE(prompts.messages, QStringList{"Every announced day needs a time window."});
        QVERIFY(record == stored);
    }

    void mainModeChoosesTheMessageTime_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("messageTime");
        // Positions 0 and 2 set the message time list to index 3, positions 1 and 3 set it to
        // index 0.
        QTest::newRow("first") << 0 << 3;
        QTest::newRow("second") << 1 << 0;
        QTest::newRow("third") << 2 << 3;
        QTest::newRow("fourth") << 3 << 0;
    }

    void mainModeChoosesTheMessageTime() {
        QFETCH(int, position);
        QFETCH(int, messageTime);
        ProgramScope scope;
        UseTelephone(scope, kPhoneTX14, "4.00");
        Prompts prompts(true);
        CData_AnsMaschPerMsn record;
        // The stored 2 differs from every expected index, so each row shows the mode's choice
        // rather than the stored value.
        record.m_nMaxMessageTime = 2;
        D dialog(record, scope.Data().m_Cfg, "4711");
        Choose(PageTest::Control<QComboBox>(dialog, D::IDC_PERMSN_MAINMODE), position);
        QCOMPARE(PageTest::Control<QComboBox>(dialog, D::IDC_PERMSN_MESSAGETIME)->currentIndex(),
                 messageTime);
    }

    // A visit with OK in the per-MSN dialog changes nothing, even for a record whose day and
    // week values the dialog would clear on an edit.
    void visitsLeaveTheDocumentAsItWas() {
        ProgramScope scope;
        UseTelephone(scope, kPhoneTX14, "4.00");
        Prompts prompts;
        CData_All& data = scope.Data();
        data.m_Cfg.m_MsnPara[0].m_strMsn = "4711";
        CData_AnsMaschPerMsn& first = PerMsn(scope, 0);
        first.m_bActive = 1;
        first.m_bTiming = 1;
        first.m_nMainAnnouncement = 3;
        first.m_nTimeTypeDay = 1;
        first.m_nTimeTypeWeekAnnounce[6] = 4;
        data.m_Cfg.m_AnswerMaschine.m_nSpeechQuality = 1;
        data.m_Cfg.m_AnsMaschTimeType[0].m_nStartHour = 7;
        data.m_Cfg.m_AnsMaschTimeType[0].m_nEndHour = 12;
        // The page is built on the read-back copy, so only changes made by the visit itself can
        // differ from before.
        const auto read = SavedAndRead(data);
        QVERIFY(read);
        const CData_All before = *read;
        DialogScript script([](QDialog&) { return true; });
        P page(*read, scope.App());
        page.OnSetActive();
        Select(page, 0);
        page.OnEdit();
        QCOMPARE(script.Runs(), 1);
        // Switching the window tab writes the current window back; it must still equal what was
        // read.
        page.Windows().setCurrentIndex(3);
        QVERIFY(page.OnKillActive());
        QVERIFY(*read == before);
        // No question was asked during the visit.
        QVERIFY(prompts.questions.isEmpty());
    }

    // A missing recording is marked once however often the page is shown, and the mark goes
    // when the recording is there.
    void missingRecordingIsMarkedOnce() {
        ProgramScope scope;
        UseTelephone(scope, kPhoneTX14, "4.00");
        CData_AnsMaschInfoText& recorded = scope.Data().m_Cfg.m_AnsMaschInfoText;
        recorded.m_bFullAbText = 0;
        // The full-memory announcement is not recorded, while info text 4 is.
        recorded.m_bInfoText[4] = 1;
        P page(scope.Data(), scope.App());
        page.OnSetActive();
        QVERIFY(page.OnKillActive());
        // Shown a second time, the page must not add a second mark.
        page.OnSetActive();
        const auto* full = Control<QCheckBox>(page, P::IDC_ANSWER_MESSAGEFULL);
        QCOMPARE(full->text().count(QLatin1Char('*')), 1);
        QVERIFY(!Control<QCheckBox>(page, P::IDC_ANSWER_MESSAGEDEFLECTION)->text().contains('*'));
        // Once the announcement is recorded, the next showing removes the mark.
        recorded.m_bFullAbText = 1;
        QVERIFY(page.OnKillActive());
        page.OnSetActive();
        QVERIFY(!full->text().contains(QLatin1Char('*')));
    }

    // Page edits go through the document and a saved file back onto the page.
    void editsRoundTripThroughAFile() {
        ProgramScope scope;
        UseTelephone(scope, kPhoneTX14, "4.00");
        Prompts prompts(true);
        CData_All& data = scope.Data();
        // An active MSN record enables the general switch so that it can be clicked.
        PerMsn(scope, 0).m_bActive = 1;
        P page(data, scope.App());
        page.OnSetActive();
        Control<QCheckBox>(page, P::IDC_ANSWER_ACTIVE)->click();
        Control<QCheckBox>(page, P::IDC_ANSWER_LISTEN)->click();
        Control<QLineEdit>(page, P::IDC_ANSWER_DEFLECTIONNO)->setText("0301234#");
        Control<QComboBox>(page, P::IDC_ANSWER_CALLSTILL)->setCurrentIndex(13);
        Control<QCheckBox>(page, P::IDC_ANSWER_MESSAGEFULL)->click();
        // Window 8 is edited to end at 23:59; the read-back record must hold minute 59.
        page.Windows().setCurrentIndex(8);
        Control<QTimeEdit>(page, P::IDC_ANSWER_END)->setTime(QTime(23, 59));
        QVERIFY(page.OnKillActive());
        QCOMPARE(prompts.questions.size(), 1); // the full-memory announcement is not recorded
        const auto read = SavedAndRead(data);
        QVERIFY(read);
        // The whole answering machine record survives the file.
        QVERIFY(read->m_Cfg.m_AnswerMaschine == data.m_Cfg.m_AnswerMaschine);
        QCOMPARE(read->m_Cfg.m_AnsMaschTimeType[8].m_nEndMinute, 59);
        P again(*read, scope.App());
        again.OnSetActive();
        QVERIFY(Control<QCheckBox>(again, P::IDC_ANSWER_ACTIVE)->isChecked());
        QVERIFY(Control<QCheckBox>(again, P::IDC_ANSWER_MESSAGEFULL)->isChecked());
        // Index 13 of the call-still list survives the round trip.
        QCOMPARE(Control<QComboBox>(again, P::IDC_ANSWER_CALLSTILL)->currentIndex(), 13);
        QCOMPARE(Control<QLineEdit>(again, P::IDC_ANSWER_DEFLECTIONNO)->text(),
                 QStringLiteral("0301234#"));
    }
};

QTEST_MAIN(AnswerMachinePageTest)
#include "AnswerMachinePageTest.moc"
