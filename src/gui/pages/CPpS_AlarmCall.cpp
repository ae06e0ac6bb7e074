/*
 * Builds and runs the alarm call page: one group box per alarm, each with a radio button group for
 * the setting, a date and time picker, a time-only picker and two info text lines. Loading copies
 * each stored alarm into its controls and remembers what they showed. ShowBySetting then switches
 * pickers and lines according to the chosen setting. Storing writes back only the parts that
 * differ from what was loaded, and the setting only once the user has clicked a button. Because of
 * this, stored values the controls cannot show survive a load and store without change.
 */
#include "pages/CPpS_AlarmCall.h"

#include "common_files/ResourceIds.h"
#include "common_files/UiTextApply.h"
#include "data/CData_All.h"
#include "pages/CharFilterValidator.h"
#include "pages/PageControls.h"
#include "phonetype/PhoneTypeProperties.h"
#include "platform/Cp1252.h"

#include <QButtonGroup>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace {

// Setting values, equal to the radio button ids in each group; value 1 is the date setting, which
// the code only tells apart as neither off nor daily.
constexpr int kOff = 0;
constexpr int kDaily = 2;
constexpr int kOnce = 3;

// The same length limits both typing and pasting, through setMaxLength and the validator, and the
// width fits about 14 wide characters.
QLineEdit* InfoLine(QWidget* parent, unsigned id, int length) {
    auto* edit = new QLineEdit(parent);
    edit->setMaxLength(length);
    edit->setValidator(new CharFilterValidator(CharFilterValidator::IsNameChar, length, edit));
    edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 14);
    UiTextApply::SetId(edit, id);
    return edit;
}

// Strips trailing spaces only, keeping leading and inner ones; for example "Wake up   " becomes
// "Wake up", and a line of spaces becomes empty.
QString TrimmedRight(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == QLatin1Char(' '))
        --end;
    return text.left(end);
}

} // namespace

CPpS_AlarmCall::CPpS_AlarmCall(CData_All& data, CTF10CfApp& app, QWidget* parent)
    : CPropertyPageBase(IDD_DLGS_ALARMCALL, data, app, parent) {
    BuildControls();
    ApplyTexts();
}

void CPpS_AlarmCall::BuildControls() {
    auto* layout = new QVBoxLayout(this);
    for (int alarm = 0; alarm < kAlarms; ++alarm)
        layout->addWidget(BuildAlarm(alarm));
    layout->addStretch(1);
}

QWidget* CPpS_AlarmCall::BuildAlarm(int alarm) {
    AlarmControls& controls = m_alarms[alarm];
    auto* frame = new QGroupBox(tr("Alarm call %1").arg(alarm + 1), this);
    UiTextApply::SetId(frame, IDC_ALARMCALL_FRAME[alarm]);
    auto* grid = new QGridLayout(frame);
    controls.setting = new QButtonGroup(frame);
    auto* buttons = new QHBoxLayout;
    // Each button's id in the group is its setting value, so checkedId gives the setting directly.
    for (int value = 0; value < kSettings; ++value) {
        auto* button = new QRadioButton(PageControls::ChoiceText("Setting", value), frame);
        UiTextApply::SetId(button, IDC_ALARMCALL_SETTING[alarm][value]);
        controls.setting->addButton(button, value);
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    grid->addLayout(buttons, 0, 0, 1, 3);

    controls.dateTime = new QDateTimeEdit(frame);
    controls.dateTime->setDisplayFormat(QStringLiteral("dd.MM.yyyy HH:mm"));
    controls.dateTime->setCalendarPopup(true);
    // The telephone counts years from 2000 in one byte of two decimal digits.
    controls.dateTime->setDateRange(QDate(kFirstYear, 1, 1), QDate(kLastYear, 12, 31));
    UiTextApply::SetId(controls.dateTime, IDC_ALARMCALL_DATETIME[alarm]);
    // Text width of a full date and time, plus twice the hint height as room beyond the text.
    controls.dateTime->setMinimumWidth(
        controls.dateTime->fontMetrics().horizontalAdvance(QStringLiteral("00.00.0000 00:00")) +
        controls.dateTime->sizeHint().height() * 2);
    controls.time = new QTimeEdit(frame);
    controls.time->setDisplayFormat(QStringLiteral("HH:mm"));
    UiTextApply::SetId(controls.time, IDC_ALARMCALL_TIME[alarm]);
    auto* pickers = new QHBoxLayout;
    pickers->addWidget(controls.dateTime);
    pickers->addWidget(controls.time);
    pickers->addStretch(1);
    auto* timeLabel = new QLabel(tr("Time:"), frame);
    UiTextApply::SetId(timeLabel, IDC_ALARMCALL_TIME_STATIC[alarm]);
    grid->addWidget(timeLabel, 1, 0);
    grid->addLayout(pickers, 1, 1, 1, 2);

    controls.line1 = InfoLine(frame, IDC_ALARMCALL_INFO1[alarm], kLineLength);
    controls.line2 = InfoLine(frame, IDC_ALARMCALL_INFO2[alarm], kLineLength);
    auto* infoLabel = new QLabel(tr("Info text:"), frame);
    UiTextApply::SetId(infoLabel, IDC_ALARMCALL_INFO_STATIC[alarm]);
    grid->addWidget(infoLabel, 2, 0);
    grid->addWidget(controls.line1, 2, 1);
    grid->addWidget(controls.line2, 2, 2);
    grid->setColumnStretch(3, 1);

    // Only a click marks the setting as the user's; the setChecked calls made while loading do not
    // emit idClicked.
    connect(controls.setting, &QButtonGroup::idClicked, this, [this, alarm](int) {
        m_alarms[alarm].settingTouched = true;
        ShowBySetting(alarm);
    });
    return frame;
}

void CPpS_AlarmCall::LoadFromData() {
    for (int alarm = 0; alarm < kAlarms; ++alarm)
        LoadAlarm(alarm);
}

void CPpS_AlarmCall::LoadAlarm(int alarm) {
    const CData_AlarmCall& record = Data().m_Cfg.m_AlarmCall[static_cast<std::size_t>(alarm)];
    AlarmControls& controls = m_alarms[alarm];
    // The stored fields go into a QDate and QTime first; the pickers may clamp the value, for
    // example to the 2000 to 2099 range.
    const QDateTime value(QDate(record.m_nYear, record.m_nMonth, record.m_nDay),
                          QTime(record.m_nHour, record.m_nMinute));
    controls.dateTime->setDateTime(value);
    controls.time->setTime(value.time());
    // The value is read back from the picker, not from the record, so a stored value the picker
    // had to change does not count as a user change when storing.
    controls.loadedValue = controls.dateTime->dateTime();
    const QString text = Cp1252::ToQString(record.m_strInfotext);
    // Characters 0 to 20 form the first line, right trimmed, and 21 to 41 the second; with a
    // 30-character text the second line gets the last 9 characters, untrimmed.
    controls.line1->setText(TrimmedRight(text.left(kLineLength)));
    controls.line2->setText(text.mid(kLineLength).left(kLineLength));
    controls.loadedLine1 = controls.line1->text();
    controls.loadedLine2 = controls.line2->text();
    int setting = record.m_nSetting;
    // A phone type without the once setting shows a stored once as off; settingTouched stays
    // false, so the stored value is kept unless the user clicks a button.
    if (setting == kOnce && !Props().m_bAlarmSetting3)
        setting = kOff;
    // A stored setting outside 0 to 3 has no button, so none is checked here by this call.
    if (QAbstractButton* button = controls.setting->button(setting))
        button->setChecked(true);
    controls.settingTouched = false;
    controls.setting->button(kOnce)->setEnabled(Props().m_bAlarmSetting3 != 0);
    ShowBySetting(alarm);
}

int CPpS_AlarmCall::ShownSetting(int alarm) const {
    const int checked = m_alarms[alarm].setting->checkedId();
    // No checked button counts as off.
    return checked < 0 ? kOff : checked;
}

void CPpS_AlarmCall::ShowBySetting(int alarm) {
    AlarmControls& controls = m_alarms[alarm];
    const int setting = ShownSetting(alarm);
    // Daily shows only the time picker; off and the date settings show the date picker, which is
    // disabled for off.
    controls.time->setVisible(setting == kDaily);
    controls.dateTime->setVisible(setting != kDaily);
    controls.dateTime->setEnabled(setting != kOff);
    controls.time->setEnabled(setting == kDaily);
    // Info lines are editable only for an active alarm on a phone type that has info text.
    const bool info = setting != kOff && Props().m_bInfoText != 0;
    controls.line1->setEnabled(info);
    controls.line2->setEnabled(info);
}

bool CPpS_AlarmCall::StoreToData(QString& error) {
    (void)error;
    for (int alarm = 0; alarm < kAlarms; ++alarm)
        StoreAlarm(alarm);
    return true;
}

void CPpS_AlarmCall::StoreAlarm(int alarm) {
    CData_AlarmCall& record = Data().m_Cfg.m_AlarmCall[static_cast<std::size_t>(alarm)];
    AlarmControls& controls = m_alarms[alarm];
    // A setting the page can only show as off stays as stored until the user picks one.
    if (controls.settingTouched)
        record.m_nSetting = ShownSetting(alarm);
    const QDate date = controls.dateTime->date();
    const QTime time =
        record.m_nSetting == kDaily ? controls.time->time() : controls.dateTime->time();
    // All five fields are written together, and only when the combined value differs from what was
    // loaded.
    if (QDateTime(date, time) != controls.loadedValue) {
        record.m_nYear = date.year();
        record.m_nMonth = date.month();
        record.m_nDay = date.day();
        record.m_nHour = time.hour();
        record.m_nMinute = time.minute();
    }
    const QString line1 = controls.line1->text();
    const QString line2 = controls.line2->text();
    if (line1 != controls.loadedLine1 || line2 != controls.loadedLine2) {
        // The first line is padded to 21 characters so the second starts at the fixed position:
        // "Doctor" and "Room 4" give "Doctor", 15 spaces, then "Room 4". With an empty second line
        // the first is stored unpadded.
        const QString text = line2.isEmpty() ? line1 : line1.leftJustified(kLineLength) + line2;
        record.m_strInfotext = Cp1252::FromQString(text);
    }
}
