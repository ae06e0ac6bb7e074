/*
 * Builds and runs the answering machine page: general switches, speech quality, call deflection, a
 * per-MSN list and time windows. The windows are edited with one pair of time pickers, shared by
 * all tabs of a tab bar. Switching tabs stores the window that was shown and then loads the new
 * one. Some checkboxes depend on other data: the on switch and remote programming on the per-MSN
 * records, deflection on the deflection number. The Apply rules disable and untick these, and
 * StoreRuledFields writes a disabled box's zero back only after the user has edited what the rule
 * depends on. Double-click, Return or Enter on the list opens the per-MSN dialog, and after it is
 * accepted the list and rules are refreshed.
 */
#include "pages/CPpS_AnswerMachine.h"
#include "common_files/UiString.h"

#include "common_files/ResourceIds.h"
#include "common_files/StringSource.h"
#include "common_files/UiTextApply.h"
#include "data/CData_All.h"
#include "pages/CDlge_AnswerMachinePerMsn.h"
#include "pages/CListCtrl_RepBar.h"
#include "pages/CPpS_DialName.h"
#include "pages/CharFilterValidator.h"
#include "pages/PageControls.h"
#include "phonetype/PhoneTypeCode.h"
#include "phonetype/PhoneTypeProperties.h"
#include "platform/Cp1252.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace {

// Ids and pixel geometry handed to the list and its frame in Refill: left and top offsets, visible
// row count and margin.
constexpr unsigned kListPlace = IDC_ANSWER_PERMSN_FRAME;
constexpr unsigned kModuleNote = IDC_ANSWER_MODULE_NOTE;
constexpr int kListLeft = 15;
constexpr int kListTop = 25;
constexpr int kVisibleRows = 11;
constexpr int kMargin = 20;
constexpr int kDeflectionModes = 4;
constexpr int kQualities = 3;

QLabel* NewLabel(unsigned id, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    UiTextApply::SetId(label, id);
    return label;
}

// An old " *" mark is stripped before the mark is decided anew, so repeated loads never stack
// marks; "Announcement when memory is full *" becomes plain when the recording exists.
void MarkMissing(QCheckBox* box, bool missing) {
    const QString mark = QStringLiteral(" *");
    QString text = box->text();
    if (text.endsWith(mark))
        text.chop(mark.size());
    box->setText(missing ? text + mark : text);
}

// When allowed, only enables the box and leaves its tick alone; when not allowed, unticks and
// disables it.
void Untick(QCheckBox* box, bool allowed) {
    if (!allowed)
        box->setChecked(false);
    box->setEnabled(allowed);
}

} // namespace

CPpS_AnswerMachine::CPpS_AnswerMachine(CData_All& data, CTF10CfApp& app, QWidget* parent)
    : CPropertyPageBase(IDD_DLGS_ANSWERMACHINE, data, app, parent) {
    BuildControls();
    ApplyTexts();
}

QCheckBox* CPpS_AnswerMachine::NewBox(unsigned id, const QString& text) {
    auto* box = new QCheckBox(text, this);
    UiTextApply::SetId(box, id);
    return box;
}

void CPpS_AnswerMachine::BuildControls() {
    auto* right = new QVBoxLayout;
    m_pListPlace = new QGroupBox(tr("Per MSN"), this);
    UiTextApply::SetId(m_pListPlace, kListPlace);
    m_pList = new CListCtrl_RepBar(m_pListPlace);
    m_pList->setObjectName(QStringLiteral("perMsnList"));
    UiTextApply::SetId(m_pList, IDC_ANSWER_PERMSN_LST);
    // Return and Enter on the list are caught in eventFilter and open the editor, like a
    // double-click.
    m_pList->installEventFilter(this);
    connect(m_pList, &QTreeWidget::itemDoubleClicked, this, [this] { OnEdit(); });
    right->addWidget(m_pListPlace);
    right->addWidget(BuildWindows());
    m_pModule = new QGroupBox(tr("Module"), this);
    UiTextApply::SetId(m_pModule, IDC_ANSWER_MODULE);
    auto* moduleLayout = new QVBoxLayout(m_pModule);
    auto* moduleNote =
        new QLabel(tr("The answering machine is a module of the telephone."), m_pModule);
    moduleNote->setWordWrap(true);
    UiTextApply::SetId(moduleNote, kModuleNote);
    moduleLayout->addWidget(moduleNote);
    right->addWidget(m_pModule);
    right->addStretch(1);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(BuildGeneral());
    layout->addLayout(right);
    layout->addStretch(1);
}

QWidget* CPpS_AnswerMachine::BuildGeneral() {
    auto* frame = new QWidget(this);
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(0, 0, 0, 0);
    m_pActive = NewBox(IDC_ANSWER_ACTIVE, tr("Answering machine on"));
    m_pListen = NewBox(IDC_ANSWER_LISTEN, tr("Listen while recording"));
    m_pRemote = NewBox(IDC_ANSWER_REMOTE, tr("Remote programming"));
    m_pSortMsn = NewBox(IDC_ANSWER_SORTMSN, tr("Sort messages by MSN"));
    for (QWidget* box : {m_pActive, m_pListen, m_pRemote, m_pSortMsn})
        column->addWidget(box);

    auto* quality = new QGroupBox(tr("Speech quality"), frame);
    UiTextApply::SetId(quality, IDC_ANSWER_QUALITY_FRAME);
    auto* qualityLayout = new QHBoxLayout(quality);
    m_pQuality = new QButtonGroup(quality);
    for (int value = 0; value < kQualities; ++value) {
        auto* button = new QRadioButton(PageControls::ChoiceText("SpeechQuality", value), quality);
        UiTextApply::SetId(button, IDC_ANSWER_QUALITY + static_cast<unsigned>(value));
        m_pQuality->addButton(button, value);
        qualityLayout->addWidget(button);
    }
    column->addWidget(quality);

    auto* deflection = new QGroupBox(tr("Call deflection"), frame);
    UiTextApply::SetId(deflection, IDC_ANSWER_DEFLECTION_FRAME);
    auto* grid = new QGridLayout(deflection);
    m_pDeflection = new QCheckBox(tr("Deflect calls"), deflection);
    UiTextApply::SetId(m_pDeflection, IDC_ANSWER_DEFLECTION);
    m_pDeflectionMode = new QComboBox(deflection);
    UiTextApply::SetId(m_pDeflectionMode, IDC_ANSWER_DEFLECTIONMODE);
    PageControls::FillChoices(m_pDeflectionMode, "iCallDeflection", kDeflectionModes);
    grid->addWidget(m_pDeflection, 0, 0, 1, 2);
    grid->addWidget(m_pDeflectionMode, 1, 0, 1, 2);
    m_pDeflectionNumber = new QLineEdit(deflection);
    m_pDeflectionNumber->setMaxLength(kDeflectionNumberLength);
    m_pDeflectionNumber->setValidator(new CharFilterValidator(
        CharFilterValidator::IsMsnChar, kDeflectionNumberLength, m_pDeflectionNumber));
    m_pDeflectionNumber->setMinimumWidth(
        m_pDeflectionNumber->fontMetrics().horizontalAdvance(QLatin1Char('0')) *
        (kDeflectionNumberLength + 2));
    UiTextApply::SetId(m_pDeflectionNumber, IDC_ANSWER_DEFLECTIONNO);
    grid->addWidget(NewLabel(IDC_ANSWER_DEFLECTIONNO_STATIC, tr("Number:"), deflection), 2, 0);
    grid->addWidget(m_pDeflectionNumber, 2, 1);
    m_pCallsTill = new QComboBox(deflection);
    UiTextApply::SetId(m_pCallsTill, IDC_ANSWER_CALLSTILL);
    for (int calls = 0; calls < kCallsTill; ++calls)
        m_pCallsTill->addItem(QString::number(calls));
    grid->addWidget(NewLabel(IDC_ANSWER_CALLSTILL_STATIC, tr("Deflect after calls:"), deflection),
                    3, 0);
    grid->addWidget(m_pCallsTill, 3, 1, Qt::AlignLeft);
    column->addWidget(deflection);

    m_pMessageFull = NewBox(IDC_ANSWER_MESSAGEFULL, tr("Announcement when memory is full"));
    m_pMessageDeflection =
        NewBox(IDC_ANSWER_MESSAGEDEFLECTION, tr("Announcement before deflection"));
    column->addWidget(m_pMessageFull);
    column->addWidget(m_pMessageDeflection);
    column->addStretch(1);

    // The lambdas write into this data record directly when the user declines, ahead of
    // StoreToData.
    CData_AnswerMaschine& record = Data().m_Cfg.m_AnswerMaschine;
    connect(m_pMessageFull, &QCheckBox::clicked, this,
            [this, &record] { OnAnnouncementClicked(m_pMessageFull, record.m_bMessageOnFullAM); });
    connect(m_pMessageDeflection, &QCheckBox::clicked, this, [this, &record] {
        OnAnnouncementClicked(m_pMessageDeflection, record.m_bMessageOnCalldeflection);
    });
    // textEdited fires only on user edits, not on setText while loading, so the flag records
    // typing by the user only.
    connect(m_pDeflectionNumber, &QLineEdit::textEdited, this, [this] {
        m_bNumberEdited = true;
        ApplyDeflectionRule();
    });
    return frame;
}

QWidget* CPpS_AnswerMachine::BuildWindows() {
    auto* frame = new QGroupBox(tr("Time windows"), this);
    UiTextApply::SetId(frame, IDC_ANSWER_WINDOWS_FRAME);
    auto* grid = new QGridLayout(frame);
    m_pWindows = new QTabBar(frame);
    UiTextApply::SetId(m_pWindows, IDC_ANSWER_WINDOWS);
    m_pWindows->setExpanding(false);
    m_pWindows->setStyleSheet(QStringLiteral("QTabBar::tab { min-width: 30px; }"));
    for (int window = 0; window < kWindows; ++window)
        m_pWindows->addTab(QStringLiteral("%1.").arg(window + 1));
    grid->addWidget(m_pWindows, 0, 0, 1, 4);
    m_pStart = new QTimeEdit(frame);
    m_pStart->setDisplayFormat(QStringLiteral("HH:mm"));
    UiTextApply::SetId(m_pStart, IDC_ANSWER_START);
    m_pEnd = new QTimeEdit(frame);
    m_pEnd->setDisplayFormat(QStringLiteral("HH:mm"));
    UiTextApply::SetId(m_pEnd, IDC_ANSWER_END);
    grid->addWidget(NewLabel(IDC_ANSWER_START_STATIC, tr("From:"), frame), 1, 0);
    grid->addWidget(m_pStart, 1, 1);
    grid->addWidget(NewLabel(IDC_ANSWER_END_STATIC, tr("To:"), frame), 1, 2);
    grid->addWidget(m_pEnd, 1, 3);
    grid->setColumnStretch(4, 1);
    // Connected after the tabs are added, so adding them does not store or load a window. A
    // current index of -1 is treated as window 0.
    connect(m_pWindows, &QTabBar::currentChanged, this, [this](int window) {
        StoreWindow(m_nShownWindow);
        m_nShownWindow = window < 0 ? 0 : window;
        LoadWindow(m_nShownWindow);
        m_pStart->setFocus();
    });
    return frame;
}

int CPpS_AnswerMachine::RowCount() const {
    // Rows for the MSNs, capped at kCommonRecord, plus one last row for the common record. For
    // example, 3 MSNs give rows 0 to 2 for records 0 to 2 and row 3 for kCommonRecord.
    return std::min(Props().m_nMsnCount, kCommonRecord) + 1;
}

int CPpS_AnswerMachine::RecordOfRow(int row) const {
    return row == RowCount() - 1 ? kCommonRecord : row;
}

void CPpS_AnswerMachine::LoadFromData() {
    // Both edit flags are cleared, so stored values the rules hide are kept unless the user edits
    // again after this load.
    m_bPerMsnEdited = false;
    m_bNumberEdited = false;
    MarkMissingRecordings();
    const CData_AnswerMaschine& record = Data().m_Cfg.m_AnswerMaschine;
    m_pActive->setChecked(record.m_bActive != 0);
    m_pListen->setChecked(record.m_bListen != 0);
    m_pRemote->setChecked(record.m_bRemoteProgramming != 0);
    m_pSortMsn->setChecked(record.m_bSortMsn != 0);
    if (QAbstractButton* button = m_pQuality->button(record.m_nSpeechQuality))
        button->setChecked(true);
    m_pDeflection->setChecked(record.m_bCallDeflection != 0);
    m_pDeflectionMode->setCurrentIndex(record.m_iCallDeflection);
    m_pDeflectionNumber->setText(Cp1252::ToQString(record.m_strCallDeflectionNumber));
    m_pCallsTill->setCurrentIndex(record.m_nCallsTillCalldefelction);
    m_pMessageFull->setChecked(record.m_bMessageOnFullAM != 0);
    m_pMessageDeflection->setChecked(record.m_bMessageOnCalldeflection != 0);
    // Rules run after the checkboxes are set, because they may untick or re-enable them.
    Refill();
    LoadWindow(m_nShownWindow);
    ApplyActiveRule();
    ApplyRemoteRule();
    ApplyDeflectionRule();
    const int type = Data().m_Version.m_nPhoneType;
    // The module note is shown only for the TX22 and TX22U phone types.
    m_pModule->setVisible(type == kPhoneTX22 || type == kPhoneTX22U);
}

// Announcements that are not recorded in the telephone are marked; the user is asked before
// choosing them.
// The mark is set anew on every load, from the text without a mark: the recordings may have
// changed since, and the language file may have replaced the text.
void CPpS_AnswerMachine::MarkMissingRecordings() {
    const CData_AnsMaschInfoText& recorded = Data().m_Cfg.m_AnsMaschInfoText;
    MarkMissing(m_pMessageFull, !recorded.m_bFullAbText);
    MarkMissing(m_pMessageDeflection, !recorded.m_bInfoText[4]);
}

void CPpS_AnswerMachine::Refill() {
    const CListCtrl_RepBar::Column columns[] = {
        {UiString(IDS_STR_MSNPARA_ID, tr("No.")), 3},
        {UiString(IDS_STR_MSNPARA_MSN, tr("MSN")), 18},
        {UiString(IDS_STR_ANSWER_PER_MSN_ACTIV, tr("Active")), 4},
        {UiString(IDS_STR_ANSWER_PER_MSN_WAIT_TIME, tr("Delay")), 5},
        {UiString(IDS_STR_ANSWER_PER_MSN_DURATION_TIME, tr("Length")), 5},
    };
    const int rows = RowCount();
    // Five columns; the frame is then sized from the list's geometry, adding the left offset on
    // the right and the margin below.
    m_pList->ColumnInit(5, rows, kVisibleRows, columns, false, kMargin, kListLeft, kListTop);
    m_pListPlace->setMinimumSize(m_pList->geometry().right() + kListLeft,
                                 m_pList->geometry().bottom() + kMargin);
    const QString lead = QStringLiteral("  ");
    for (int row = 0; row < rows; ++row) {
        const int index = RecordOfRow(row);
        const CData_AnsMaschPerMsn& perMsn = Data().m_Cfg.m_AnsMaschPerMsn[std::size_t(index)];
        const QString msn =
            index == kCommonRecord
                ? UiString(IDS_STR_KEY_INF_ALL, tr("All"))
                : Cp1252::ToQString(Data().m_Cfg.m_MsnPara[std::size_t(index)].m_strMsn);
        // Column 0 shows info 0 of the record, and columns 2 to 4 show info 1 to 3; column 1 shows
        // the MSN number or "All". Each cell gets a two-space lead.
        m_pList->SetCellText(row, 0, lead + Cp1252::ToQString(perMsn.GetInfo(0)));
        m_pList->SetCellText(row, 1, lead + msn);
        for (int column = 2; column < 5; ++column)
            m_pList->SetCellText(row, column, lead + Cp1252::ToQString(perMsn.GetInfo(column - 1)));
    }
}

bool CPpS_AnswerMachine::AnyPerMsnActive() {
    // Checks every record in the per-MSN array, whether or not the list shows a row for it.
    for (const CData_AnsMaschPerMsn& perMsn : Data().m_Cfg.m_AnsMaschPerMsn) {
        if (perMsn.m_bActive)
            return true;
    }
    return false;
}

void CPpS_AnswerMachine::ApplyActiveRule() {
    if (!AnyPerMsnActive()) {
        Untick(m_pActive, false);
        return;
    }
    m_pActive->setEnabled(true);
    // When enabled again, the box takes the stored value, not the unticked state an earlier rule
    // may have left.
    m_pActive->setChecked(Data().m_Cfg.m_AnswerMaschine.m_bActive != 0);
}

void CPpS_AnswerMachine::ApplyRemoteRule() {
    // Remote programming depends only on the first per-MSN record; when allowed, the current tick
    // is kept.
    const bool firstActive = Data().m_Cfg.m_AnsMaschPerMsn[0].m_bActive != 0;
    if (!firstActive)
        Untick(m_pRemote, false);
    else
        m_pRemote->setEnabled(true);
}

void CPpS_AnswerMachine::ApplyDeflectionRule() {
    const bool mode = Props().m_bCallDeflectionMode != 0;
    const bool number = !m_pDeflectionNumber->text().isEmpty();
    m_pDeflection->setVisible(!mode);
    m_pDeflectionMode->setVisible(mode);
    // Phone types with a deflection mode show the combo instead of the checkbox. Without a number
    // the combo is reset to entry 0 and disabled; without a mode the checkbox is enabled only
    // while a number exists.
    if (mode) {
        if (!number)
            m_pDeflectionMode->setCurrentIndex(0);
        m_pDeflectionMode->setEnabled(number);
    } else {
        Untick(m_pDeflection, number);
    }
}

void CPpS_AnswerMachine::OnAnnouncementClicked(QCheckBox* box, int& field) {
    // Asks only when the box has just been ticked and its text carries the mark; unticking never
    // asks.
    if (!box->isChecked() || !box->text().contains(QLatin1Char('*')))
        return;
    const QString question =
        UiString(IDS_ANS_MASCH_ANNOUNCE_NOT_AV, tr("The announcement marked with \"*\" has not "
                                                   "been recorded yet. Use it anyway?"));
    if (!AskYesNo(this, question)) {
        box->setChecked(false);
        field = 0;
    }
}

void CPpS_AnswerMachine::LoadWindow(int window) {
    const CData_AnsMaschTimeType& times = Data().m_Cfg.m_AnsMaschTimeType[std::size_t(window)];
    m_pStart->setTime(QTime(times.m_nStartHour, times.m_nStartMinute));
    m_pEnd->setTime(QTime(times.m_nEndHour, times.m_nEndMinute));
    // Compared values are read back from the pickers, so a stored time the picker cannot show
    // counts as unchanged.
    m_loadedTimes = {m_pStart->time(), m_pEnd->time()};
}

// Only times the user changed are stored, so that a time the pickers cannot show stays.
void CPpS_AnswerMachine::StoreWindow(int window) {
    CData_AnsMaschTimeType& times = Data().m_Cfg.m_AnsMaschTimeType[std::size_t(window)];
    if (m_pStart->time() != m_loadedTimes[0]) {
        times.m_nStartHour = m_pStart->time().hour();
        times.m_nStartMinute = m_pStart->time().minute();
    }
    if (m_pEnd->time() != m_loadedTimes[1]) {
        times.m_nEndHour = m_pEnd->time().hour();
        times.m_nEndMinute = m_pEnd->time().minute();
    }
    // The loaded times are reset after storing, so storing the same window again finds no change.
    times.UpdateUsed();
    m_loadedTimes = {m_pStart->time(), m_pEnd->time()};
}

void CPpS_AnswerMachine::StoreRuledFields(CData_AnswerMaschine& record) const {
    // An enabled box stores its tick. A disabled box stores 0 only when the user edited what its
    // rule depends on; otherwise the field keeps its stored value. For example, with no per-MSN
    // record active, a stored on stays on unless a per-MSN record was edited.
    const auto store = [](const QCheckBox* box, int& field, bool ruleByUser) {
        if (box->isEnabled())
            field = box->isChecked() ? 1 : 0;
        else if (ruleByUser)
            field = 0;
    };
    store(m_pActive, record.m_bActive, m_bPerMsnEdited);
    store(m_pRemote, record.m_bRemoteProgramming, m_bPerMsnEdited);
    if (!Props().m_bCallDeflectionMode) {
        store(m_pDeflection, record.m_bCallDeflection, m_bNumberEdited);
    } else if (m_pDeflectionMode->isEnabled()) {
        record.m_iCallDeflection = m_pDeflectionMode->currentIndex();
    } else if (m_bNumberEdited) {
        record.m_iCallDeflection = 0;
    }
}

bool CPpS_AnswerMachine::StoreToData(QString& error) {
    (void)error;
    CData_AnswerMaschine& record = Data().m_Cfg.m_AnswerMaschine;
    StoreRuledFields(record);
    record.m_bListen = m_pListen->isChecked() ? 1 : 0;
    record.m_bSortMsn = m_pSortMsn->isChecked() ? 1 : 0;
    // A value of -1 means no button or entry is chosen, and the stored value is kept.
    if (m_pQuality->checkedId() >= 0)
        record.m_nSpeechQuality = m_pQuality->checkedId();
    record.m_strCallDeflectionNumber = Cp1252::FromQString(m_pDeflectionNumber->text());
    if (m_pCallsTill->currentIndex() >= 0)
        record.m_nCallsTillCalldefelction = m_pCallsTill->currentIndex();
    record.m_bMessageOnFullAM = m_pMessageFull->isChecked() ? 1 : 0;
    record.m_bMessageOnCalldeflection = m_pMessageDeflection->isChecked() ? 1 : 0;
    StoreWindow(m_nShownWindow);
    return true;
}

void CPpS_AnswerMachine::OnEdit() {
    // The shown window is stored first, because the dialog receives the whole configuration.
    StoreWindow(m_nShownWindow);
    QTreeWidgetItem* item = m_pList->currentItem();
    // Only a current item that is also selected counts as a choice; anything else beeps.
    const int row = item && item->isSelected() ? m_pList->indexOfTopLevelItem(item) : -1;
    if (row < 0 || row >= RowCount()) {
        QApplication::beep();
        return;
    }
    const int index = RecordOfRow(row);
    QString title;
    if (index == kCommonRecord) {
        title = UiString(IDS_STR_KEY_INF_ALL, tr("All"));
    } else {
        title = Cp1252::ToQString(Data().m_Cfg.m_MsnPara[std::size_t(index)].m_strMsn);
        // An MSN without a number cannot be edited; a message is shown and no dialog opens.
        if (title.isEmpty()) {
            ShowMessage(QMessageBox::Information,
                        UiString(IDS_STR_ANSWERMACHINE_NOMSN, tr("This MSN has no number.")));
            return;
        }
    }
    CData_AnsMaschPerMsn& record = Data().m_Cfg.m_AnsMaschPerMsn[std::size_t(index)];
    CDlge_AnswerMachinePerMsn dialog(record, Data().m_Cfg, title, this);
    if (CPpS_DialName::RunDialog(dialog) != QDialog::Accepted)
        return;
    // Marks the per-MSN data as changed by the user, so the disabled on and remote boxes may store
    // 0.
    m_bPerMsnEdited = true;
    Refill();
    ApplyActiveRule();
    ApplyRemoteRule();
}

bool CPpS_AnswerMachine::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_pList && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Return and Enter are consumed here; other keys and objects go to the base filter.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            OnEdit();
            return true;
        }
    }
    return CPropertyPageBase::eventFilter(watched, event);
}
