/*
 * Shows the keys that a subclass supplies through KeyCount and KeyAt, with the label column and
 * the print button only on telephones with key labels. LoadFromData and every resize after the
 * first load rebuild the list's layout and cells. Editing a row opens CDlge_Key with a context
 * built from the phone type, the firmware, the KM1 module state, the MSN names and the subclass's
 * key description. Cells are refilled only when that dialog is accepted.
 */
#include "pages/KeyListPage.h"
#include "common_files/UiString.h"

#include "common_files/KeyResourceIds.h"
#include "common_files/ResourceIds.h"
#include "common_files/StringSource.h"
#include "common_files/UiTextApply.h"
#include "data/CData_All.h"
#include "data/KeyRecord.h"
#include "docview/KeyLabelPrint.h"
#include "pages/CDlge_Key.h"
#include "pages/CListCtrl_RepBar.h"
#include "pages/CPpS_DialName.h"
#include "phonetype/PhoneTypeCode.h"
#include "phonetype/PhoneTypeProperties.h"
#include "platform/Cp1252.h"
#include "types/CData_Types.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <algorithm>

namespace {

constexpr int kColumnsWithLabels = 4;
constexpr int kButtonGap = 8;

// The text of an MSN list entry: the MSN's name and number, or "MSN-n" for one without number.
QString MsnEntry(const CData_MsnPara& msn, int i) {
    if (!msn.m_strMsn.empty())
        return Cp1252::ToQString(msn.m_strTxt) + QStringLiteral(" (") +
               Cp1252::ToQString(msn.m_strMsn) + QStringLiteral(")");
    const QString base = UiString(IDS_STR_DIALNAME_DEFAULTMSN1);
    // For i = 9 the number 10 is appended directly; otherwise a hyphen and i + 1 follow, so i = 2
    // gives the base text with "-3".
    return i == 9 ? base + QString::number(i + 1) : base + QStringLiteral("-%1").arg(i + 1);
}

} // namespace

KeyListPage::KeyListPage(unsigned templateId, unsigned listId, CData_All& data, CTF10CfApp& app,
                         QWidget* parent)
    : CPropertyPageBase(templateId, data, app, parent), m_nListId(listId),
      m_pPrint(new QPushButton(tr("&Print labels..."), this)) {
    UiTextApply::SetId(m_pPrint, IDC_KEY_PRINT_LABELS);
    m_pPrint->setObjectName(QStringLiteral("printLabels"));
    m_pPrint->hide();
    connect(m_pPrint, &QPushButton::clicked, this, &KeyListPage::OnPrintLabels);
    CreateList();
}

void KeyListPage::CreateList() {
    // The list is replaced, not reconfigured, when its column count must change; deleting null on
    // the first call does nothing.
    delete m_pList;
    m_pList = new CListCtrl_RepBar(this);
    m_pList->setObjectName(QStringLiteral("keyList"));
    UiTextApply::SetId(m_pList, m_nListId);
    // Enter on the list and a double-click both open the editor for the selected row.
    EditListOnEnter(m_pList, [this] { OnEdit(); });
    connect(m_pList, &QTreeWidget::itemDoubleClicked, this, [this] { OnEdit(); });
    m_pList->show();
}

int KeyListPage::ColumnCount() const {
    // Four columns with key labels, three without; the label column is the one dropped.
    return Props().m_bKeyLabels ? kColumnsWithLabels : kColumnsWithLabels - 1;
}

void KeyListPage::LoadFromData() {
    RebuildList();
}

void KeyListPage::RebuildList() {
    const int columns = ColumnCount();
    // The label column comes and goes with the telephone type.
    if (m_pList->ColumnsCreated() && m_pList->columnCount() != columns)
        CreateList();
    const CListCtrl_RepBar::Column headings[] = {
        {UiString(IDS_STR_KEY_ID), 5},
        {UiString(IDS_STR_KEY_KEY), 20},
        {UiString(IDS_STR_KEY_USE), 26},
        {UiString(IDS_STR_KEY_LABEL), 20},
    };
    const bool labels = Props().m_bKeyLabels != 0;
    // Room for the print button and its gap is reserved only while the button is shown.
    const int buttonSpace = labels ? m_pPrint->sizeHint().height() + kButtonGap : 0;
    const int rows = KeyCount();
    m_pList->ColumnInit(columns, rows, rows, headings, true, kMargin + buttonSpace, kMargin,
                        ListTop());
    m_pPrint->resize(m_pPrint->sizeHint());
    // The button sits kButtonGap below the list's bottom edge, at the left margin.
    m_pPrint->move(kMargin, m_pList->geometry().bottom() + kButtonGap);
    m_pPrint->setVisible(labels);
    RefillCells();
}

void KeyListPage::RefillCells() {
    const int columns = ColumnCount();
    for (int row = 0; row < KeyCount(); ++row) {
        const KeyRecord& key = KeyAt(row);
        for (int column = 0; column < columns; ++column)
            m_pList->SetCellText(row, column,
                                 QStringLiteral("  ") + Cp1252::ToQString(key.GetInfo(column)));
    }
}

void KeyListPage::resizeEvent(QResizeEvent* event) {
    CPropertyPageBase::resizeEvent(event);
    // Resizes before the first load leave the empty list alone.
    if (m_pList->ColumnsCreated())
        RebuildList();
}

std::vector<QString> KeyListPage::MsnEntries() {
    const PhoneTypeProperties& props = Props();
    const int type = Data().m_Version.m_nPhoneType;
    // TX08 and TX08U list every MSN; other types one fewer, clamped to 0..kMsnParas. A count of 10
    // on another type gives 9 entries, and a count of 0 gives none.
    const bool fullCount = type == kPhoneTX08 || type == kPhoneTX08U;
    const int count =
        std::clamp(props.m_nMsnCount - (fullCount ? 0 : 1), 0, CData_AllCfg::kMsnParas);
    std::vector<QString> entries;
    for (int i = 0; i < count; ++i)
        entries.push_back(MsnEntry(Data().m_Cfg.m_MsnPara[static_cast<std::size_t>(i)], i));
    return entries;
}

KeyDialogContext KeyListPage::DialogContext(int row) {
    KeyDialogContext context;
    context.phoneType = Data().m_Version.m_nPhoneType;
    context.firmware = Props().m_nFirmwareVersion;
    // KM1 counts as attached only when the telephone supports it and the configuration turns it
    // on.
    context.km1Attached = Props().m_bModuleKM1 != 0 && Data().m_Cfg.m_Basic.m_bKM1 != 0;
    context.msnEntries = MsnEntries();
    DescribeKey(row, context);
    return context;
}

void KeyListPage::OnEdit() {
    QTreeWidgetItem* item = m_pList->currentItem();
    // A current item that is not selected counts as no selection and beeps.
    const int row = item && item->isSelected() ? m_pList->indexOfTopLevelItem(item) : -1;
    if (row < 0 || row >= KeyCount()) {
        QApplication::beep();
        return;
    }
    CDlge_Key dialog(KeyAt(row), DialogContext(row), this);
    // The warning is shown before the dialog runs.
    if (dialog.MovedToDial())
        ShowMessage(QMessageBox::Warning, UiString(IDS_STR_KEY_USE_UNAVAILABLE));
    // A cancelled dialog leaves the cells as they were.
    if (CPpS_DialName::RunDialog(dialog) == QDialog::Accepted)
        RefillCells();
}

void KeyListPage::OnPrintLabels() {
    KeyLabelPrint::Print(this, Data(), ModuleSlot());
}

// Enter anywhere on the page edits the selected key.
void KeyListPage::keyPressEvent(QKeyEvent* event) {
    // Other keys go on to the base page.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        OnEdit();
        return;
    }
    CPropertyPageBase::keyPressEvent(event);
}
