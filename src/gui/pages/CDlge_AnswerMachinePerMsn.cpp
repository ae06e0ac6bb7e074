/*
 * Edits one MSN's answering-machine record. The record is held as a Values copy: m_loaded stays as
 * read, and m_values is the working copy that the controls are loaded from and stored into. For
 * the week plan, one set of three day lists shows the day of the current tab (m_nShownDay), and
 * each day's values are saved into m_values when the tab changes. ApplyLayout shows or enables
 * controls for three states: no timing, timing by day, and timing by week. Selection handlers
 * refuse announcements that were never recorded and time windows that are not set, putting back
 * the last accepted position. accept validates, clears settings the chosen state does not use, and
 * writes the record.
 */
#include "pages/CDlge_AnswerMachinePerMsn.h"
#include "common_files/UiString.h"

#include "common_files/ResourceIds.h"
#include "common_files/StringSource.h"
#include "common_files/UiTextApply.h"
#include "data/CData_AllCfg.h"
#include "pages/CPropertyPageBase.h"
#include "platform/Cp1252.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

// Announcements 1 to 10 sit at list positions 1 to 10; position 0 is "Standard" or "None".
constexpr int kAnnouncements = 10;
// Time windows 1 to 9 sit at positions 1 to 9; position 0 is "No time window".
constexpr int kTimeTypes = 9;
// Modes are stored 1-based, so a mode sits at list position mode - 1.
constexpr int kModes = 4;
constexpr int kActivationTimes = 10;
// Message times are stored 1-based, at position value - 1.
constexpr int kMessageTimes = 4;
// These two defaults are stored by ClearUnused when the machine is off and no timing is chosen.
constexpr int kNoActivationDefault = 3;
constexpr int kNoMessageTimeDefault = 4;

// Ids of the dialog's labels and frames that the layout shows, hides or disables.
constexpr unsigned kNoTimingNote = IDC_PERMSN_NOTIMING_NOTE;
// ApplyLayout reaches these labels through m_pLabels, in the order BuildControls stores them.
constexpr unsigned kMainAnnounceLabel = IDC_PERMSN_MAINANNOUNCE_STATIC;
constexpr unsigned kMinorAnnounceLabel = IDC_PERMSN_MINORANNOUNCE_STATIC;
constexpr unsigned kMinorAnnounceNote = IDC_PERMSN_MINORANNOUNCE_NOTE;
constexpr unsigned kMinorModeLabel = IDC_PERMSN_MINORMODE_STATIC;
constexpr unsigned kDayLabel = IDC_PERMSN_DAY_STATIC;
constexpr unsigned kTimingHeading = IDC_PERMSN_TIMING_HEADING;
constexpr unsigned kTimeTypeDayLabel = IDC_PERMSN_TIMETYPEDAY_STATIC;
constexpr unsigned kDayAnnounceLabel = IDC_PERMSN_DAYANNOUNCE_STATIC;
constexpr unsigned kDayTimeType1Label = IDC_PERMSN_DAYTIMETYPE1_STATIC;
constexpr unsigned kDayTimeType2Label = IDC_PERMSN_DAYTIMETYPE2_STATIC;

// Example: 7 gives "07".
QString TwoDigits(int value) {
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// A window counts as set when any of its four values is non-zero, so 00:00 to 00:00 is shown as
// not set.
bool WindowUsed(const CData_AnsMaschTimeType& window) {
    return window.m_nStartHour != 0 || window.m_nStartMinute != 0 || window.m_nEndHour != 0 ||
           window.m_nEndMinute != 0;
}

// Sets the list to a value's position; a value outside the list leaves it as it is.
void Show(QComboBox* list, int position) {
    // Example: a stored mode 0 gives position -1, which leaves the list as it was.
    if (position >= 0 && position < list->count())
        list->setCurrentIndex(position);
}

// Takes the list's position into a value, unless nothing valid is selected.
void Take(const QComboBox* list, int& value, int offset = 0) {
    // offset turns a position back into a 1-based value. Example: mode position 2 is stored as 3.
    if (list->currentIndex() >= 0)
        value = list->currentIndex() + offset;
}

} // namespace

// The week checkbox is shown only when the record has a week plan. m_loaded is kept unchanged so
// that accept can tell whether anything was edited.
CDlge_AnswerMachinePerMsn::CDlge_AnswerMachinePerMsn(CData_AnsMaschPerMsn& record,
                                                     const CData_AllCfg& cfg, const QString& title,
                                                     QWidget* parent)
    : QDialog(parent), m_record(record), m_cfg(cfg) {
    setProperty(UiTextApply::kDialogIdProperty, IDD_DLGE_ANSWERMACHINE_PERMSN);
    setWindowTitle(tr("Answering machine per MSN"));
    BuildControls();
    m_pTitle->setText(title);
    m_pTimingWeek->setVisible(m_record.HasWeekPlan());
    FillLists();
    Values& v = m_loaded;
    v.active = record.m_bActive;
    v.timing = record.m_bTiming;
    v.timingWeek = record.m_bTimingWeek;
    v.activationTime = record.m_nActivationTime;
    v.mainMode = record.m_nMainOperationMode;
    v.minorMode = record.m_nMinorOperationMode;
    v.mainAnnouncement = record.m_nMainAnnouncement;
    v.minorAnnouncement = record.m_nMinorAnnouncement;
    v.maxMessageTime = record.m_nMaxMessageTime;
    v.timeTypeDay = record.m_nTimeTypeDay;
    v.dayAnnounce = record.m_nTimeTypeWeekAnnounce;
    v.dayTimeType1 = record.m_nTimeTypeWeekTimeType1;
    v.dayTimeType2 = record.m_nTimeTypeWeekTimeType2;
    m_values = m_loaded;
    ControlsFromValues();
    MarkItems();
    ControlsFromValues();
    // ApplyLayout reads the checkboxes, so it runs after they hold the loaded values. The handlers
    // are connected only after the controls are fully set.
    ApplyLayout();
    ConnectControls();
    UiTextApply::ApplyToDialog(this, IDD_DLGE_ANSWERMACHINE_PERMSN);
}

QComboBox* CDlge_AnswerMachinePerMsn::NewList(unsigned id) {
    auto* list = new QComboBox(this);
    // The lists grow with their contents, so the texts MarkItems lengthens still fit.
    list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    UiTextApply::SetId(list, id);
    return list;
}

QLabel* CDlge_AnswerMachinePerMsn::NewLabel(unsigned id, const QString& text) {
    auto* label = new QLabel(text, this);
    if (id != 0)
        UiTextApply::SetId(label, id);
    return label;
}

// m_pLabels[0] to [10] keep the labels that ApplyLayout must show, hide or disable together with
// their fields.
void CDlge_AnswerMachinePerMsn::BuildControls() {
    auto* grid = new QGridLayout;
    // The right cell may be null, in which case only the left widget is placed.
    const auto row = [grid](QWidget* left, QWidget* right) {
        const int at = grid->rowCount();
        grid->addWidget(left, at, 0);
        if (right)
            grid->addWidget(right, at, 1);
    };
    m_pTitle = NewLabel(IDC_PERMSN_TITLE, QString());
    QFont bold = m_pTitle->font();
    bold.setBold(true);
    m_pTitle->setFont(bold);
    grid->addWidget(m_pTitle, 0, 0, 1, 2);
    m_pActive = new QCheckBox(tr("Answering machine on for this MSN"), this);
    UiTextApply::SetId(m_pActive, IDC_PERMSN_ACTIVE);
    row(m_pActive, nullptr);
    m_pTiming = new QCheckBox(tr("Timing by day"), this);
    UiTextApply::SetId(m_pTiming, IDC_PERMSN_TIMING);
    m_pTimingWeek = new QCheckBox(tr("Timing by week"), this);
    UiTextApply::SetId(m_pTimingWeek, IDC_PERMSN_TIMINGWEEK);
    row(m_pTiming, m_pTimingWeek);
    m_pActivationTime = NewList(IDC_PERMSN_ACTIVATIONTIME);
    row(NewLabel(IDC_PERMSN_ACTIVATIONTIME_STATIC, tr("Answer after:")), m_pActivationTime);
    m_pMainMode = NewList(IDC_PERMSN_MAINMODE);
    row(NewLabel(IDC_PERMSN_MAINMODE_STATIC, tr("Operation mode:")), m_pMainMode);
    m_pMinorMode = NewList(IDC_PERMSN_MINORMODE);
    row(m_pLabels[0] = NewLabel(kMinorModeLabel, tr("Operation mode outside:")), m_pMinorMode);
    m_pMainAnnounce = NewList(IDC_PERMSN_MAINANNOUNCE);
    row(m_pLabels[1] = NewLabel(kMainAnnounceLabel, tr("Announcement:")), m_pMainAnnounce);
    m_pMinorAnnounce = NewList(IDC_PERMSN_MINORANNOUNCE);
    row(m_pLabels[2] = NewLabel(kMinorAnnounceLabel, tr("Announcement outside:")),
        m_pMinorAnnounce);
    m_pLabels[3] = NewLabel(kMinorAnnounceNote, tr("(used outside the time windows)"));
    // An empty label fills column 0, so the note sits under the announcement list in column 1.
    row(new QLabel(this), m_pLabels[3]);
    m_pMessageTime = NewList(IDC_PERMSN_MESSAGETIME);
    row(NewLabel(IDC_PERMSN_MESSAGETIME_STATIC, tr("Message length:")), m_pMessageTime);
    m_pLabels[4] = NewLabel(kTimingHeading, tr("Time windows"));
    m_pLabels[4]->setFont(bold);
    row(m_pLabels[4], nullptr);
    m_pTimeTypeDay = NewList(IDC_PERMSN_TIMETYPEDAY);
    row(m_pLabels[5] = NewLabel(kTimeTypeDayLabel, tr("Every day:")), m_pTimeTypeDay);
    m_pDays = new QTabBar(this);
    m_pDays->setUsesScrollButtons(false);
    m_pDays->setExpanding(false);
    UiTextApply::SetId(m_pDays, IDC_PERMSN_DAYS);
    // All seven days side by side, under their label.
    row(m_pLabels[6] = NewLabel(kDayLabel, tr("Day:")), nullptr);
    // The tab bar takes its own row across both columns, under the "Day:" label.
    grid->addWidget(m_pDays, grid->rowCount(), 0, 1, 2);
    m_pDayAnnounce = NewList(IDC_PERMSN_DAYANNOUNCE);
    row(m_pLabels[7] = NewLabel(kDayAnnounceLabel, tr("Announcement:")), m_pDayAnnounce);
    m_pDayTimeType1 = NewList(IDC_PERMSN_DAYTIMETYPE1);
    row(m_pLabels[8] = NewLabel(kDayTimeType1Label, tr("First time window:")), m_pDayTimeType1);
    m_pDayTimeType2 = NewList(IDC_PERMSN_DAYTIMETYPE2);
    row(m_pLabels[9] = NewLabel(kDayTimeType2Label, tr("Second time window:")), m_pDayTimeType2);
    m_pLabels[10] = NewLabel(kNoTimingNote, tr("Without timing these settings apply at all "
                                               "times."));
    grid->addWidget(m_pLabels[10], grid->rowCount(), 0, 1, 2);
    grid->setColumnStretch(1, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    UiTextApply::SetId(buttons->button(QDialogButtonBox::Ok), IDOK);
    UiTextApply::SetId(buttons->button(QDialogButtonBox::Cancel), IDCANCEL);
    connect(buttons, &QDialogButtonBox::accepted, this, &CDlge_AnswerMachinePerMsn::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CDlge_AnswerMachinePerMsn::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    // The stretch keeps the buttons at the bottom while rows are hidden.
    layout->addStretch(1);
    layout->addWidget(buttons);
}

// List positions must match stored values, because Show and Take convert only by position and
// offset.
void CDlge_AnswerMachinePerMsn::FillLists() {
    for (int k = 0; k < kActivationTimes; ++k) {
        m_pActivationTime->addItem(
            UiString(IDS_ANS_MASCH_ACT_TIME1 + static_cast<unsigned>(k), QString::number(k)));
    }
    for (int k = 0; k < kModes; ++k) {
        const QString text = UiString(IDS_STR_ANSWERMACHINE_MODE1 + static_cast<unsigned>(k),
                                      tr("Mode %1").arg(k + 1));
        m_pMainMode->addItem(text);
        m_pMinorMode->addItem(text);
    }
    const QString announcement = UiString(IDS_STR_ANSWERMACHINE_ANNOUNCE, tr("Announcement"));
    m_pMainAnnounce->addItem(UiString(IDS_STR_ANSWERMACHINE_MAIN_NONE, tr("Standard")));
    m_pMinorAnnounce->addItem(UiString(IDS_STR_ANSWERMACHINE_MINOR_NONE, tr("None")));
    // The day list starts with the main list's "Standard" text, so the same position means the
    // same announcement in all three lists.
    m_pDayAnnounce->addItem(m_pMainAnnounce->itemText(0));
    // Positions 1 to kAnnouncements carry the same text in all three lists, which lets MarkItems
    // rewrite one index in each.
    for (int k = 1; k <= kAnnouncements; ++k) {
        const QString text = announcement + QStringLiteral(" %1").arg(k);
        for (QComboBox* list : {m_pMainAnnounce, m_pMinorAnnounce, m_pDayAnnounce})
            list->addItem(text);
    }
    for (int k = 0; k < kMessageTimes; ++k) {
        m_pMessageTime->addItem(
            UiString(IDS_ANS_MASCH_MES_TIME1 + static_cast<unsigned>(k), QString::number(k + 1)));
    }
    const QString timeType = UiString(IDS_ANS_MASCH_TIMETYPE, tr("Time window"));
    const QString noTimeType = UiString(IDS_ANS_MASCH_TIMETYPE_NONE, tr("No time window"));
    // All three window lists share one layout: position 0 is no window, then windows 1 to
    // kTimeTypes.
    for (QComboBox* list : {m_pTimeTypeDay, m_pDayTimeType1, m_pDayTimeType2}) {
        list->addItem(noTimeType);
        for (int k = 1; k <= kTimeTypes; ++k)
            list->addItem(timeType + QStringLiteral(" %1").arg(k));
    }
    // A tab's index is the day's index into the Values day arrays.
    for (int day = 0; day < kDays; ++day) {
        m_pDays->addTab(UiString(IDS_ANS_MASCH_PER_MSN_MON + static_cast<unsigned>(day),
                                 QString::number(day + 1)));
    }
}

// Appends " *" to each announcement whose m_bAnnounce entry is false, in all three lists. The text
// is read from the main list, so all three end up the same.
void CDlge_AnswerMachinePerMsn::MarkItems() {
    const CData_AnsMaschInfoText& recorded = m_cfg.m_AnsMaschInfoText;
    for (int k = 1; k <= kAnnouncements; ++k) {
        if (recorded.m_bAnnounce[static_cast<std::size_t>(k - 1)])
            continue;
        const QString text = m_pMainAnnounce->itemText(k) + QStringLiteral(" *");
        for (QComboBox* list : {m_pMainAnnounce, m_pMinorAnnounce, m_pDayAnnounce})
            list->setItemText(k, text);
    }
    // Without a recorded end text, modes 2 and 4 (positions 1 and 3) are marked, the same
    // positions OnMainModeSelected treats as ending after the announcement.
    if (!recorded.m_bEndText) {
        for (int k : {1, 3}) {
            const QString text = m_pMainMode->itemText(k) + QStringLiteral(" *");
            m_pMainMode->setItemText(k, text);
            m_pMinorMode->setItemText(k, text);
        }
    }
    const QString hours = UiString(IDS_STR_ANSWER_PER_MSN_TIME, QStringLiteral("h"));
    for (int k = 1; k <= kTimeTypes; ++k) {
        const CData_AnsMaschTimeType& window = m_cfg.m_AnsMaschTimeType[std::size_t(k - 1)];
        QString suffix;
        if (WindowUsed(window)) {
            // Example: a window from 8:05 to 17:30 gets " (from 08:05 h to 17:30 h)"; %4 appears
            // twice, and both take the hours text.
            suffix = QStringLiteral(" (%1 %2:%3 %4 %5 %6:%7 %4)")
                         .arg(UiString(IDS_STR_ANSWER_PER_MSN_START, tr("from")))
                         .arg(TwoDigits(window.m_nStartHour), TwoDigits(window.m_nStartMinute),
                              hours, UiString(IDS_STR_ANSWER_PER_MSN_END, tr("to")),
                              TwoDigits(window.m_nEndHour), TwoDigits(window.m_nEndMinute));
        } else {
            // OnTimeTypeSelection recognises an unset window by this suffix.
            suffix = QLatin1Char(' ') + UiString(IDS_STR_ANSWER_PER_MSN_NOT_CONF, tr("(not set)"));
        }
        const QString text = m_pTimeTypeDay->itemText(k) + suffix;
        for (QComboBox* list : {m_pTimeTypeDay, m_pDayTimeType1, m_pDayTimeType2})
            list->setItemText(k, text);
    }
}

// Modes and message time are stored 1-based and shown at value - 1. The day lists show the entries
// of m_nShownDay.
void CDlge_AnswerMachinePerMsn::ControlsFromValues() {
    const Values& v = m_values;
    m_pActive->setChecked(v.active != 0);
    m_pTiming->setChecked(v.timing != 0);
    m_pTimingWeek->setChecked(v.timingWeek != 0);
    Show(m_pActivationTime, v.activationTime);
    Show(m_pMainMode, v.mainMode - 1);
    Show(m_pMinorMode, v.minorMode - 1);
    Show(m_pMainAnnounce, v.mainAnnouncement);
    Show(m_pMinorAnnounce, v.minorAnnouncement);
    Show(m_pMessageTime, v.maxMessageTime - 1);
    Show(m_pTimeTypeDay, v.timeTypeDay);
    LoadDay(m_nShownDay);
}

// Only the shown day is read here; the other days were stored when their tab was left.
void CDlge_AnswerMachinePerMsn::ValuesFromControls() {
    Values& v = m_values;
    v.active = m_pActive->isChecked() ? 1 : 0;
    v.timing = m_pTiming->isChecked() ? 1 : 0;
    v.timingWeek = m_pTimingWeek->isChecked() ? 1 : 0;
    Take(m_pActivationTime, v.activationTime);
    Take(m_pMainMode, v.mainMode, 1);
    Take(m_pMinorMode, v.minorMode, 1);
    Take(m_pMainAnnounce, v.mainAnnouncement);
    Take(m_pMinorAnnounce, v.minorAnnouncement);
    Take(m_pMessageTime, v.maxMessageTime, 1);
    Take(m_pTimeTypeDay, v.timeTypeDay);
    StoreDay(m_nShownDay);
}

// day must be 0 to kDays - 1, since it indexes the day arrays directly.
void CDlge_AnswerMachinePerMsn::StoreDay(int day) {
    const auto at = static_cast<std::size_t>(day);
    Take(m_pDayAnnounce, m_values.dayAnnounce[at]);
    Take(m_pDayTimeType1, m_values.dayTimeType1[at]);
    Take(m_pDayTimeType2, m_values.dayTimeType2[at]);
}

void CDlge_AnswerMachinePerMsn::LoadDay(int day) {
    const auto at = static_cast<std::size_t>(day);
    Show(m_pDayAnnounce, m_values.dayAnnounce[at]);
    Show(m_pDayTimeType1, m_values.dayTimeType1[at]);
    Show(m_pDayTimeType2, m_values.dayTimeType2[at]);
}

int CDlge_AnswerMachinePerMsn::SelectedDay() const {
    return m_nShownDay;
}

// Changing the tab fires the currentChanged handler, which stores the old day and loads the new
// one. Selecting the tab already shown emits nothing.
void CDlge_AnswerMachinePerMsn::SelectDay(int day) {
    m_pDays->setCurrentIndex(day);
}

// Week wins over day: with both boxes checked, the state is week. The minor announcement is
// enabled in either timing state, the minor mode only with week, the everyday window only with
// day, and the day tabs and lists only with week.
void CDlge_AnswerMachinePerMsn::ApplyLayout() {
    const bool active = m_pActive->isChecked();
    const bool week = m_pTimingWeek->isChecked();
    const bool day = m_pTiming->isChecked() && !week;
    const bool none = !day && !week;
    // Each timing box is disabled while the other is checked or the machine is off, so a click can
    // turn on at most one.
    m_pTiming->setEnabled(!week && active);
    m_pTimingWeek->setEnabled(!day && active);
    for (QWidget* minor : {static_cast<QWidget*>(m_pLabels[2]), static_cast<QWidget*>(m_pLabels[3]),
                           static_cast<QWidget*>(m_pMinorAnnounce)})
        minor->setEnabled(!none);
    m_pMinorMode->setEnabled(week);
    m_pLabels[0]->setEnabled(week);
    m_pLabels[10]->setVisible(none);
    // The main announcement is needed with day timing too, so it stays shown there.
    m_pLabels[1]->setVisible(!week);
    m_pMainAnnounce->setVisible(!week);
    m_pLabels[4]->setVisible(!none);
    m_pLabels[5]->setVisible(day);
    m_pTimeTypeDay->setVisible(day);
    for (QWidget* widget :
         {static_cast<QWidget*>(m_pDays), static_cast<QWidget*>(m_pLabels[6]),
          static_cast<QWidget*>(m_pLabels[7]), static_cast<QWidget*>(m_pLabels[8]),
          static_cast<QWidget*>(m_pLabels[9]), static_cast<QWidget*>(m_pDayAnnounce),
          static_cast<QWidget*>(m_pDayTimeType1), static_cast<QWidget*>(m_pDayTimeType2)})
        widget->setVisible(week);
}

void CDlge_AnswerMachinePerMsn::ConnectControls() {
    // clicked and activated come only from the user, so the programmatic Show calls that restore a
    // refused choice do not re-enter these handlers.
    connect(m_pActive, &QCheckBox::clicked, this, [this] { OnActiveClicked(); });
    for (QCheckBox* box : {m_pTiming, m_pTimingWeek})
        connect(box, &QCheckBox::clicked, this, [this] { ApplyLayout(); });
    connect(m_pMainAnnounce, &QComboBox::activated, this,
            [this] { OnMarkedSelection(m_pMainAnnounce, m_values.mainAnnouncement); });
    connect(m_pMinorAnnounce, &QComboBox::activated, this,
            [this] { OnMarkedSelection(m_pMinorAnnounce, m_values.minorAnnouncement); });
    connect(m_pDayAnnounce, &QComboBox::activated, this, [this] {
        OnMarkedSelection(m_pDayAnnounce, m_values.dayAnnounce[std::size_t(m_nShownDay)]);
    });
    // OnMarkedSelection works with positions, so the 1-based mode is converted down before the
    // call and back up after it.
    connect(m_pMinorMode, &QComboBox::activated, this, [this] {
        int position = m_values.minorMode - 1;
        OnMarkedSelection(m_pMinorMode, position);
        m_values.minorMode = position + 1;
    });
    connect(m_pMainMode, &QComboBox::activated, this, [this] {
        int position = m_values.mainMode - 1;
        OnMarkedSelection(m_pMainMode, position);
        m_values.mainMode = position + 1;
        OnMainModeSelected();
    });
    connect(m_pTimeTypeDay, &QComboBox::activated, this,
            [this] { OnTimeTypeSelection(m_pTimeTypeDay, m_values.timeTypeDay); });
    connect(m_pDayTimeType1, &QComboBox::activated, this, [this] {
        OnTimeTypeSelection(m_pDayTimeType1, m_values.dayTimeType1[std::size_t(m_nShownDay)]);
    });
    connect(m_pDayTimeType2, &QComboBox::activated, this, [this] {
        OnTimeTypeSelection(m_pDayTimeType2, m_values.dayTimeType2[std::size_t(m_nShownDay)]);
    });
    // The shown day is stored before switching; otherwise its edits would be lost. An index below
    // 0 falls back to day 0.
    connect(m_pDays, &QTabBar::currentChanged, this, [this](int day) {
        StoreDay(m_nShownDay);
        m_nShownDay = day < 0 ? 0 : day;
        LoadDay(m_nShownDay);
    });
}

// Turning the machine off clears both timing boxes, so the layout falls back to no timing.
void CDlge_AnswerMachinePerMsn::OnActiveClicked() {
    if (!m_pActive->isChecked()) {
        m_pTiming->setChecked(false);
        m_pTimingWeek->setChecked(false);
    }
    ApplyLayout();
}

// An announcement or mode marked "*" is not recorded in the telephone: the user confirms it,
// or the list gets the previous value back.
void CDlge_AnswerMachinePerMsn::OnMarkedSelection(QComboBox* list, int& previous) {
    // previous holds the position last accepted. Refusing restores it through Show, and accepting
    // updates it to the new position.
    if (list->currentText().contains(QLatin1Char('*')) &&
        !CPropertyPageBase::AskYesNo(
            this, UiString(IDS_ANS_MASCH_ANNOUNCE_NOT_AV,
                           tr("The announcement marked with \"*\" has not been recorded yet. "
                              "Use it anyway?")))) {
        Show(list, previous);
        return;
    }
    previous = list->currentIndex();
}

void CDlge_AnswerMachinePerMsn::OnTimeTypeSelection(QComboBox* list, int& previous) {
    const QString notSet = UiString(IDS_STR_ANSWER_PER_MSN_NOT_CONF, tr("(not set)"));
    // Position 0 is never refused. Any other window whose text ends with the "not set" suffix from
    // MarkItems is refused.
    if (list->currentIndex() > 0 && list->currentText().endsWith(notSet)) {
        CPropertyPageBase::ShowMessageFor(
            this, QMessageBox::Warning,
            UiString(IDS_STR_ANSWER_PER_MSN_ERROR2,
                     tr("This time window is not set and cannot be chosen.")));
        Show(list, previous);
        return;
    }
    previous = list->currentIndex();
}

// Modes that end after the announcement need no message time; the others record up to the
// longest.
void CDlge_AnswerMachinePerMsn::OnMainModeSelected() {
    // Positions 1 and 3 get message time position 0 (value 1); every other mode gets the last
    // position (value kMessageTimes).
    const int position = m_pMainMode->currentIndex();
    m_pMessageTime->setCurrentIndex(position == 1 || position == 3 ? 0 : kMessageTimes - 1);
}

// With no timing or day timing, the main announcement must be above 0, and day timing also needs
// the everyday window. With week timing alone, days are scanned in order: the first announced day
// decides, passing if it has either window. If no day is announced at all, the check fails.
QString CDlge_AnswerMachinePerMsn::CheckFailure() {
    const Values& v = m_values;
    const QString error =
        UiString(IDS_STR_ANSWER_PER_MSN_ERROR, tr("Every announced day needs a time window."));
    if (v.timing || !v.timingWeek) {
        if (v.mainAnnouncement <= 0) {
            m_pMainAnnounce->setFocus();
            return error;
        }
        if (v.timing && v.timeTypeDay <= 0) {
            m_pTimeTypeDay->setFocus();
            return error;
        }
        return {};
    }
    for (int day = 0; day < kDays; ++day) {
        const auto at = static_cast<std::size_t>(day);
        if (v.dayAnnounce[at] <= 0)
            continue;
        if (v.dayTimeType1[at] != 0 || v.dayTimeType2[at] != 0)
            return {};
        // The tab switches to the failing day, so its lists show the missing window.
        SelectDay(day);
        m_pDayTimeType1->setFocus();
        return error;
    }
    m_pDayAnnounce->setFocus();
    return error;
}

void CDlge_AnswerMachinePerMsn::accept() {
    // Reads the controls first, so the shown day's lists are included in the comparison.
    ValuesFromControls();
    // Nothing changed: the record stays exactly as it was.
    if (m_values == m_loaded) {
        QDialog::accept();
        return;
    }
    // No validation is done for an inactive machine. A "no" keeps the dialog open, and a "yes"
    // lets ClearUnused reset the settings.
    if (!m_values.active) {
        const QString question =
            UiString(IDS_STR_ANSWER_PER_MSN_NOMSNACTIVE,
                     tr("The answering machine is off for this MSN. Clear its settings?"));
        if (!CPropertyPageBase::AskYesNo(this, question))
            return;
    } else if (const QString failure = CheckFailure(); !failure.isEmpty()) {
        CPropertyPageBase::ShowMessageFor(this, QMessageBox::Warning, failure);
        return;
    }
    ClearUnused();
    WriteRecord();
    QDialog::accept();
}

// Examples: week only clears the main announcement and everyday window; day only resets the minor
// mode and zeroes the week arrays; no timing with the machine off also resets the main mode,
// announcement, activation and message time to defaults. With both flags set, nothing is cleared.
void CDlge_AnswerMachinePerMsn::ClearUnused() {
    Values& v = m_values;
    const bool week = v.timingWeek != 0;
    const bool day = v.timing != 0;
    if (!day && !week) {
        if (!v.active) {
            v.mainMode = 1;
            v.mainAnnouncement = 0;
            v.activationTime = kNoActivationDefault;
            v.maxMessageTime = kNoMessageTimeDefault;
        }
        v.minorMode = 1;
        v.minorAnnouncement = 0;
        v.timeTypeDay = 0;
    }
    if (!week) {
        v.minorMode = 1;
        v.dayAnnounce.fill(0);
        v.dayTimeType1.fill(0);
        v.dayTimeType2.fill(0);
    } else if (!day) {
        v.mainAnnouncement = 0;
        v.timeTypeDay = 0;
    }
}

// Copies every field, including those ClearUnused reset, into the record held by reference; the
// method is const because only that referenced record changes.
void CDlge_AnswerMachinePerMsn::WriteRecord() const {
    const Values& v = m_values;
    m_record.m_bActive = v.active;
    m_record.m_bTiming = v.timing;
    m_record.m_bTimingWeek = v.timingWeek;
    m_record.m_nActivationTime = v.activationTime;
    m_record.m_nMainOperationMode = v.mainMode;
    m_record.m_nMinorOperationMode = v.minorMode;
    m_record.m_nMainAnnouncement = v.mainAnnouncement;
    m_record.m_nMinorAnnouncement = v.minorAnnouncement;
    m_record.m_nMaxMessageTime = v.maxMessageTime;
    m_record.m_nTimeTypeDay = v.timeTypeDay;
    m_record.m_nTimeTypeWeekAnnounce = v.dayAnnounce;
    m_record.m_nTimeTypeWeekTimeType1 = v.dayTimeType1;
    m_record.m_nTimeTypeWeekTimeType2 = v.dayTimeType2;
}
