/*
 * Tests the alarm call page CPpS_AlarmCall without a frame. Each case makes a ProgramScope, picks
 * a telephone type and firmware with UseTelephone, seeds alarms with SetAlarm, builds the page on
 * the scope's data and drives it through OnSetActive and OnKillActive. Controls are looked up by
 * their P:: ids, and the whole data is compared before and after a visit to show that a page left
 * unedited writes nothing back.
 */
#include "PageTestSupport.h"
#include "ProgramScope.h"
#include "pages/CPpS_AlarmCall.h"
#include "phonetype/PhoneTypeCode.h"

#include <QDateTimeEdit>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimeEdit>

using namespace PageTest;
using P = CPpS_AlarmCall;

namespace {

// Returns the alarm as a reference into the scope's data, so changes go straight to the document.
CData_AlarmCall& Alarm(ProgramScope& scope, int alarm) {
    return scope.Data().m_Cfg.m_AlarmCall[static_cast<std::size_t>(alarm)];
}

// Stores only down to the minute; the seconds of when are dropped.
void SetAlarm(CData_AlarmCall& alarm, int setting, QDateTime when, const std::string& text) {
    alarm.m_nSetting = setting;
    alarm.m_nYear = when.date().year();
    alarm.m_nMonth = when.date().month();
    alarm.m_nDay = when.date().day();
    alarm.m_nHour = when.time().hour();
    alarm.m_nMinute = when.time().minute();
    alarm.m_strInfotext = text;
}

} // namespace

class AlarmCallPageTest : public QObject {
    Q_OBJECT
private slots:
    // Before firmware 3.00 a stored "once" shows as off and its buttons are off; the stored
    // value stays until the user picks another setting. Without entry texts the lines are off.
    void settingOnceWithoutTheProperty() {
        ProgramScope scope;
        UseTelephone(scope, kPhoneTX10, "2.50");
        QCOMPARE(Props().m_bAlarmSetting3, 0);
        SetAlarm(Alarm(scope, 1), 3, QDateTime(QDate(2030, 2, 3), QTime(4, 5)), "");
        const CData_All before = scope.Data();
        P page(scope.Data(), scope.App());
        page.OnSetActive();
        // The button column index is the setting value: column 0 is off, and a stored 3 shows
        // there on this firmware.
        QVERIFY(Control<QRadioButton>(page, P::IDC_ALARMCALL_SETTING[1][0])->isChecked());
        for (int alarm = 0; alarm < P::kAlarms; ++alarm) {
            QVERIFY(!Control<QRadioButton>(page, P::IDC_ALARMCALL_SETTING[alarm][3])->isEnabled());
            QVERIFY(!Control<QLineEdit>(page, P::IDC_ALARMCALL_INFO1[alarm])->isEnabled());
        }
        QVERIFY(page.OnKillActive());
        // The whole data equals the copy, so the off that is shown did not overwrite the stored 3.
        QVERIFY(scope.Data() == before);
        QCOMPARE(Alarm(scope, 1).m_nSetting, 3);

        Control<QRadioButton>(page, P::IDC_ALARMCALL_SETTING[1][2])->click();
        QVERIFY(page.OnKillActive());
        QCOMPARE(Alarm(scope, 1).m_nSetting, 2);
    }

    // Daily: only the time picker shows; saving takes hour and minute from it and the date from
    // the hidden date picker, which still holds the stored date.
    void dailyTakesTheTimePicker() {
        ProgramScope scope;
        UseTelephone(scope, kPhoneTX14, "4.00");
        SetAlarm(Alarm(scope, 2), 2, QDateTime(QDate(2029, 12, 24), QTime(6, 30)), "");
        P page(scope.Data(), scope.App());
        page.OnSetActive();
        auto* time = Control<QTimeEdit>(page, P::IDC_ALARMCALL_TIME[2]);
        auto* dateTime = Control<QDateTimeEdit>(page, P::IDC_ALARMCALL_DATETIME[2]);
        // isHidden rather than isVisible, because the page is never shown on screen and isVisible
        // would be false for every control.
        QVERIFY(!time->isHidden());
        QVERIFY(dateTime->isHidden());
        QVERIFY(Control<QLineEdit>(page, P::IDC_ALARMCALL_INFO1[2])->isEnabled());
        time->setTime(QTime(7, 45));
        QVERIFY(page.OnKillActive());
        const CData_AlarmCall& alarm = Alarm(scope, 2);
        QCOMPARE(alarm.m_nHour, 7);
        QCOMPARE(alarm.m_nMinute, 45);
        QCOMPARE(alarm.m_nYear, 2029);
        QCOMPARE(alarm.m_nMonth, 12);
        QCOMPARE(alarm.m_nDay, 24);
    }

    // The first line covers the first 21 characters, padded with spaces: "Wake up now" plus ten
    // spaces fills it, and "123456789" is the second line.
    void infoTextSplitsIntoTwoLines_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("line1");
        QTest::addColumn<QString>("line2");
        QTest::newRow("30 characters") << "Wake up now          123456789"
                                       << "Wake up now"
                                       << "123456789";
        // A text shorter than the first line leaves the second line empty.
        QTest::newRow("short") << "Dentist"
                               << "Dentist"
                               << "";
    }

    void infoTextSplitsIntoTwoLines() {
        QFETCH(QString, stored);
        QFETCH(QString, line1);
        QFETCH(QString, line2);
        ProgramScope scope;
        UseTelephone(scope, kPhoneTX14, "4.00");
        SetAlarm(Alarm(scope, 0), 1, QDateTime(QDate(2027, 1, 2), QTime(8, 0)),
                 stored.toStdString());
        const CData_All before = scope.Data();
        P page(scope.Data(), scope.App());
        page.OnSetActive();
        QCOMPARE(Control<QLineEdit>(page, P::IDC_ALARMCALL_INFO1[0])->text(), line1);
        QCOMPARE(Control<QLineEdit>(page, P::IDC_ALARMCALL_INFO2[0])->text(), line2);
        QVERIFY(page.OnKillActive());
        // Splitting on entry and rejoining on leave gives back the stored text exactly, padding
        // included.
        QVERIFY(scope.Data() == before);
    }

    void yearsStayInTheTelephonesRange() {
        ProgramScope scope;
        UseTelephone(scope, kPhoneTX14, "4.00");
        P page(scope.Data(), scope.App());
        page.OnSetActive();
        auto* dateTime = Control<QDateTimeEdit>(page, P::IDC_ALARMCALL_DATETIME[0]);
        QCOMPARE(dateTime->minimumDate().year(), 2000);
        QCOMPARE(dateTime->maximumDate().year(), 2099);
        // The check only requires the year to stay within the range after 2150 is set.
        dateTime->setDateTime(QDateTime(QDate(2150, 1, 1), QTime(0, 0)));
        QVERIFY(dateTime->date().year() <= 2099);
    }

    // What the user sets goes through the document and a saved file back onto the page.
    void editsRoundTripThroughAFile() {
        ProgramScope scope;
        UseTelephone(scope, kPhoneTX14, "4.00");
        P page(scope.Data(), scope.App());
        page.OnSetActive();
        // Column 3 selects setting 3, the once setting, whose date and time come from the
        // date-time picker.
        Control<QRadioButton>(page, P::IDC_ALARMCALL_SETTING[1][3])->click();
        const QDateTime when(QDate(2031, 5, 6), QTime(9, 10));
        Control<QDateTimeEdit>(page, P::IDC_ALARMCALL_DATETIME[1])->setDateTime(when);
        Control<QLineEdit>(page, P::IDC_ALARMCALL_INFO1[1])->setText("Train");
        Control<QLineEdit>(page, P::IDC_ALARMCALL_INFO2[1])->setText("Platform 4");
        QVERIFY(page.OnKillActive());
        // The first line is padded to 21 characters, "Train" plus 16 spaces, before "Platform 4"
        // is appended.
        QCOMPARE(Alarm(scope, 1).m_strInfotext, std::string("Train                Platform 4"));
        const auto read = SavedAndRead(scope.Data());
        QVERIFY(read);
        // The alarm read back from the saved file equals the one in the document.
        QVERIFY(read->m_Cfg.m_AlarmCall[1] == Alarm(scope, 1));
        P again(*read, scope.App());
        again.OnSetActive();
        QVERIFY(Control<QRadioButton>(again, P::IDC_ALARMCALL_SETTING[1][3])->isChecked());
        QCOMPARE(Control<QDateTimeEdit>(again, P::IDC_ALARMCALL_DATETIME[1])->dateTime(), when);
        QCOMPARE(Control<QLineEdit>(again, P::IDC_ALARMCALL_INFO2[1])->text(),
                 QStringLiteral("Platform 4"));
    }
};

QTEST_MAIN(AlarmCallPageTest)
#include "AlarmCallPageTest.moc"
