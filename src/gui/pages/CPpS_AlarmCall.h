#pragma once

#include "common_files/ResourceIds.h"
#include "pages/CPropertyPageBase.h"

#include <QDateTime>
#include <array>

class QAbstractButton;
class QButtonGroup;
class QDateTimeEdit;
class QLineEdit;
class QTimeEdit;

// The alarm call page: the three alarm calls, each with its setting (off, at a date and time,
// daily, once), its date and time and its two lines of info text. A control the user left alone
// keeps the stored value, so that looking at the page never changes the document.
class CPpS_AlarmCall : public CPropertyPageBase {
    Q_OBJECT
public:
    static constexpr int kAlarms = 3;
    static constexpr int kSettings = 4;
    static constexpr int kLineLength = 21;
    // Setting buttons (values 0 to 3), pickers and info text lines of the alarms 0, 1, 2.
    static constexpr unsigned IDC_ALARMCALL_SETTING[kAlarms][kSettings] = {
        {IDC_ALARMCALL1_OFF, IDC_ALARMCALL1_DATE, IDC_ALARMCALL1_DAILY, IDC_ALARMCALL1_ONCE},
        {IDC_ALARMCALL2_OFF, IDC_ALARMCALL2_DATE, IDC_ALARMCALL2_DAILY, IDC_ALARMCALL2_ONCE},
        {IDC_ALARMCALL3_OFF, IDC_ALARMCALL3_DATE, IDC_ALARMCALL3_DAILY, IDC_ALARMCALL3_ONCE}};
    // Frames and labels of the alarms 0, 1, 2.
    static constexpr unsigned IDC_ALARMCALL_FRAME[kAlarms] = {
        IDC_ALARMCALL1_FRAME, IDC_ALARMCALL2_FRAME, IDC_ALARMCALL3_FRAME};
    static constexpr unsigned IDC_ALARMCALL_TIME_STATIC[kAlarms] = {
        IDC_ALARMCALL1_TIME_STATIC, IDC_ALARMCALL2_TIME_STATIC, IDC_ALARMCALL3_TIME_STATIC};
    static constexpr unsigned IDC_ALARMCALL_INFO_STATIC[kAlarms] = {
        IDC_ALARMCALL1_INFO_STATIC, IDC_ALARMCALL2_INFO_STATIC, IDC_ALARMCALL3_INFO_STATIC};
    static constexpr unsigned IDC_ALARMCALL_DATETIME[kAlarms] = {9118, 9116, 9117};
    static constexpr unsigned IDC_ALARMCALL_TIME[kAlarms] = {9119, 9120, 9121};
    static constexpr unsigned IDC_ALARMCALL_INFO1[kAlarms] = {9198, 9199, 9200};
    static constexpr unsigned IDC_ALARMCALL_INFO2[kAlarms] = {9201, 9202, 9203};
    static constexpr int kFirstYear = 2000;
    static constexpr int kLastYear = 2099;

    CPpS_AlarmCall(CData_All& data, CTF10CfApp& app, QWidget* parent = nullptr);

protected:
    void LoadFromData() override;
    bool StoreToData(QString& error) override;

private:
    struct AlarmControls {
        QButtonGroup* setting = nullptr;
        QDateTimeEdit* dateTime = nullptr;
        QTimeEdit* time = nullptr;
        QLineEdit* line1 = nullptr;
        QLineEdit* line2 = nullptr;
        // What the controls showed after loading, to tell the user's changes apart.
        bool settingTouched = false;
        QDateTime loadedValue;
        QString loadedLine1;
        QString loadedLine2;
    };

    void BuildControls();
    QWidget* BuildAlarm(int alarm);
    void LoadAlarm(int alarm);
    void StoreAlarm(int alarm);
    int ShownSetting(int alarm) const;
    void ShowBySetting(int alarm);

    std::array<AlarmControls, kAlarms> m_alarms;
};
