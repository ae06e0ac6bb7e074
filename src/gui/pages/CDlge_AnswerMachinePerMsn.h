/*
 * Declares the per-MSN answering machine dialog: its control ids, a comparable snapshot type for
 * every setting it shows, and the steps that build, fill, check and write the controls. Per-day
 * announcement and time-type settings sit in arrays of kDays entries inside Values. The dialog
 * keeps two snapshots of that one type, m_loaded and m_values, which the defaulted operator== can
 * compare member by member.
 */
#pragma once

#include "common_files/ResourceIds.h"

#include <QDialog>
#include <QString>
#include <array>

class CData_AllCfg;
class CData_AnsMaschPerMsn;
class QCheckBox;
class QComboBox;
class QLabel;
class QTabBar;

// The answering machine settings of one MSN (or of the common record): activation, day or week
// timing, operation modes, announcements, times. Items whose announcement or time window is
// not recorded or not set are marked; the record changes only on an OK whose checks pass and
// only when the user changed something, so that looking at a record never changes it.
class CDlge_AnswerMachinePerMsn : public QDialog {
    Q_OBJECT
public:
    // Three ids repeat the global ones from ResourceIds.h inside the class scope, so every control
    // id can be named through the class; the others are fixed numbers given here.
    static constexpr unsigned IDC_PERMSN_ACTIVE = ::IDC_PERMSN_ACTIVE;
    static constexpr unsigned IDC_PERMSN_ACTIVATIONTIME = 9037;
    static constexpr unsigned IDC_PERMSN_MAINMODE = 9039;
    static constexpr unsigned IDC_PERMSN_MAINANNOUNCE = 9041;
    static constexpr unsigned IDC_PERMSN_MINORANNOUNCE = 9043;
    static constexpr unsigned IDC_PERMSN_TIMING = ::IDC_PERMSN_TIMING;
    static constexpr unsigned IDC_PERMSN_TIMINGWEEK = ::IDC_PERMSN_TIMINGWEEK;
    static constexpr unsigned IDC_PERMSN_MINORMODE = 9046;
    static constexpr unsigned IDC_PERMSN_DAYANNOUNCE = 9048;
    static constexpr unsigned IDC_PERMSN_MESSAGETIME = 9052;
    static constexpr unsigned IDC_PERMSN_DAYS = 9088;
    static constexpr unsigned IDC_PERMSN_TIMETYPEDAY = 9094;
    static constexpr unsigned IDC_PERMSN_DAYTIMETYPE2 = 9096;
    static constexpr unsigned IDC_PERMSN_DAYTIMETYPE1 = 9097;
    static constexpr unsigned IDC_PERMSN_TITLE = 9128;
    // Days in a week; sizes the three per-day arrays in Values.
    static constexpr int kDays = 7;

    CDlge_AnswerMachinePerMsn(CData_AnsMaschPerMsn& record, const CData_AllCfg& cfg,
                              const QString& title, QWidget* parent = nullptr);

    void accept() override;

    int SelectedDay() const;
    void SelectDay(int day);

private:
    // Every setting as a plain int. A default-built Values has both modes and the message time at
    // 1 and all else at 0. The defaulted operator== compares every member, arrays element by
    // element, so one comparison tells whether any setting differs.
    struct Values {
        int active = 0;
        int timing = 0;
        int timingWeek = 0;
        int activationTime = 0;
        int mainMode = 1;
        int minorMode = 1;
        int mainAnnouncement = 0;
        int minorAnnouncement = 0;
        int maxMessageTime = 1;
        int timeTypeDay = 0;
        std::array<int, kDays> dayAnnounce{};
        std::array<int, kDays> dayTimeType1{};
        std::array<int, kDays> dayTimeType2{};
        bool operator==(const Values&) const = default;
    };

    void BuildControls();
    QComboBox* NewList(unsigned id);
    QLabel* NewLabel(unsigned id, const QString& text);
    void FillLists();
    void MarkItems();
    void ControlsFromValues();
    void ValuesFromControls();
    void StoreDay(int day);
    void LoadDay(int day);
    void ApplyLayout();
    void ConnectControls();
    void OnActiveClicked();
    void OnMarkedSelection(QComboBox* list, int& previous);
    void OnTimeTypeSelection(QComboBox* list, int& previous);
    void OnMainModeSelected();
    QString CheckFailure();
    void ClearUnused();
    void WriteRecord() const;

    // Held by reference: the record and the configuration must outlive the dialog.
    CData_AnsMaschPerMsn& m_record;
    const CData_AllCfg& m_cfg;
    // Two snapshots of the same shape; comparing them with operator== tells a changed state from
    // an unchanged one.
    Values m_loaded;
    Values m_values;
    // Starts at 0, the first entry of the per-day arrays.
    int m_nShownDay = 0;
    QCheckBox* m_pActive = nullptr;
    QCheckBox* m_pTiming = nullptr;
    QCheckBox* m_pTimingWeek = nullptr;
    QComboBox* m_pActivationTime = nullptr;
    QComboBox* m_pMainMode = nullptr;
    QComboBox* m_pMinorMode = nullptr;
    QComboBox* m_pMainAnnounce = nullptr;
    QComboBox* m_pMinorAnnounce = nullptr;
    QComboBox* m_pMessageTime = nullptr;
    QComboBox* m_pTimeTypeDay = nullptr;
    QTabBar* m_pDays = nullptr;
    QComboBox* m_pDayAnnounce = nullptr;
    QComboBox* m_pDayTimeType1 = nullptr;
    QComboBox* m_pDayTimeType2 = nullptr;
    QLabel* m_pTitle = nullptr;
    // Twelve label pointers, all null until the controls are built.
    std::array<QLabel*, 12> m_pLabels{};
};
