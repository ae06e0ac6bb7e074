#pragma once

#include "common_files/ResourceIds.h"
#include "pages/CPropertyPageBase.h"

#include <QTime>
#include <array>

class CData_AnswerMaschine;
class CListCtrl_RepBar;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTabBar;
class QTimeEdit;

// The answering machine page: the general settings of the machine, the per-MSN list whose rows
// open the per-MSN dialog, and the nine time windows. Rules that follow from other values (no
// active MSN, no deflection number) show on the controls at once but reach the document only
// when the user's own edit brings them about, so that looking at the page never changes it.
class CPpS_AnswerMachine : public CPropertyPageBase {
    Q_OBJECT
public:
    static constexpr unsigned IDC_ANSWER_ACTIVE = ::IDC_ANSWER_ACTIVE;
    static constexpr unsigned IDC_ANSWER_LISTEN = ::IDC_ANSWER_LISTEN;
    static constexpr unsigned IDC_ANSWER_REMOTE = ::IDC_ANSWER_REMOTE;
    // The speech quality buttons are 9011, 9012 and 9013 for the values 0, 1 and 2.
    static constexpr unsigned IDC_ANSWER_QUALITY = 9011;
    static constexpr unsigned IDC_ANSWER_DEFLECTION = ::IDC_ANSWER_DEFLECTION;
    static constexpr unsigned IDC_ANSWER_SORTMSN = ::IDC_ANSWER_SORTMSN;
    static constexpr unsigned IDC_ANSWER_DEFLECTIONNO = 9018;
    static constexpr unsigned IDC_ANSWER_MESSAGEFULL = ::IDC_ANSWER_MESSAGEFULL;
    static constexpr unsigned IDC_ANSWER_MESSAGEDEFLECTION = ::IDC_ANSWER_MESSAGEDEFLECTION;
    static constexpr unsigned IDC_ANSWER_PERMSN_LST = 9033;
    static constexpr unsigned IDC_ANSWER_CALLSTILL = 9051;
    static constexpr unsigned IDC_ANSWER_WINDOWS = 9110;
    static constexpr unsigned IDC_ANSWER_START = 9113;
    static constexpr unsigned IDC_ANSWER_END = 9114;
    static constexpr unsigned IDC_ANSWER_DEFLECTIONMODE = 9203;
    static constexpr unsigned IDC_ANSWER_MODULE = ::IDC_ANSWER_MODULE;
    static constexpr int kCommonRecord = 10;
    static constexpr int kWindows = 9;
    static constexpr int kCallsTill = 14;
    static constexpr int kDeflectionNumberLength = 26;

    CPpS_AnswerMachine(CData_All& data, CTF10CfApp& app, QWidget* parent = nullptr);

    // Edits the per-MSN record of the selected row.
    void OnEdit();
    // The record behind a list row: the MSN rows in order, the last row the common record.
    int RecordOfRow(int row) const;
    int RowCount() const;

    CListCtrl_RepBar& List() { return *m_pList; }
    QTabBar& Windows() { return *m_pWindows; }

protected:
    void LoadFromData() override;
    bool StoreToData(QString& error) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    QWidget* BuildGeneral();
    QWidget* BuildWindows();
    QCheckBox* NewBox(unsigned id, const QString& text);
    void MarkMissingRecordings();
    void Refill();
    void ApplyActiveRule();
    void ApplyRemoteRule();
    void ApplyDeflectionRule();
    void StoreRuledFields(CData_AnswerMaschine& record) const;
    void OnAnnouncementClicked(QCheckBox* box, int& field);
    void LoadWindow(int window);
    void StoreWindow(int window);
    bool AnyPerMsnActive();

    CListCtrl_RepBar* m_pList = nullptr;
    QCheckBox* m_pActive = nullptr;
    QCheckBox* m_pListen = nullptr;
    QCheckBox* m_pRemote = nullptr;
    QButtonGroup* m_pQuality = nullptr;
    QCheckBox* m_pDeflection = nullptr;
    QComboBox* m_pDeflectionMode = nullptr;
    QCheckBox* m_pSortMsn = nullptr;
    QLineEdit* m_pDeflectionNumber = nullptr;
    QCheckBox* m_pMessageFull = nullptr;
    QCheckBox* m_pMessageDeflection = nullptr;
    QComboBox* m_pCallsTill = nullptr;
    QTabBar* m_pWindows = nullptr;
    QTimeEdit* m_pStart = nullptr;
    QTimeEdit* m_pEnd = nullptr;
    QGroupBox* m_pModule = nullptr;
    QGroupBox* m_pListPlace = nullptr;
    // The user's edits this visit that let the rules change the document.
    bool m_bPerMsnEdited = false;
    bool m_bNumberEdited = false;
    int m_nShownWindow = 0;
    // Values as loaded, so that what the rules only show is not stored.
    std::array<QTime, 2> m_loadedTimes{};
};
