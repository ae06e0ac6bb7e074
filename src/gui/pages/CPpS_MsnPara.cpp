/*
 * Shows one row per MSN of the telephone type in a nine-column list and opens the MSN dialog for
 * the selected row on double-click or Enter. LoadFromData builds the columns, hides the internal
 * ringing, deflection and limit columns on firmware below 2000, records the list's height and
 * number column width, fills the cells and fits the width. Once the columns exist, FitWidth runs
 * again on every resize and always starts from the recorded width, so shrinking never adds up, and
 * it then places the two notes under the list.
 */
#include "pages/CPpS_MsnPara.h"

#include "app/CTF10CfApp.h"
#include "common_files/ResourceIds.h"
#include "common_files/UiTextApply.h"
#include "data/CData_All.h"
#include "pages/CDlge_MsnPara.h"
#include "pages/CListCtrl_RepBar.h"
#include "pages/CPpS_DialName.h"
#include "pages/PageControls.h"
#include "platform/Cp1252.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QStyle>
#include <algorithm>

using namespace PageControls;

namespace {

constexpr int kNameColumn = 2;
// The MSN and call deflection columns give up room together.
constexpr int kNumberColumns[] = {1, 7};
// Digits a number column shows at least; longer numbers end in "...".
constexpr int kNumberDigitsShown = 12;
// Columns from this one on are shown only from firmware 2000 up.
constexpr int kFirstFirmware2000Column = 5;
constexpr int kFirmwareAllColumns = 2000;
constexpr int kNote1Gap = 10;
constexpr int kNote2Gap = 45;
// The GetInfo text each column shows.
constexpr int kColumnInfo[CPpS_MsnPara::kColumns] = {0, 1, 2, 3, 4, 7, 8, 9, 10};

} // namespace

CPpS_MsnPara::CPpS_MsnPara(CData_All& data, CTF10CfApp& app, QWidget* parent)
    : CPropertyPageBase(IDD_DLGS_MSNPARA, data, app, parent), m_pList(new CListCtrl_RepBar(this)),
      m_pNote1(NewLabel(this, IDC_MSNPARA_NOTE1,
                        tr("Double-click an MSN, or select it and press Enter, to edit it."))),
      m_pNote2(
          NewLabel(this, IDC_MSNPARA_NOTE2, tr("Name and ringing apply to calls to that MSN."))) {
    UiTextApply::SetId(m_pList, IDC_MSNPARA_LST);
    // The list's width is the sum of its columns, which FitWidth keeps on the page.
    m_pList->header()->setStretchLastSection(false);
    EditListOnEnter(m_pList, [this] { OnEdit(); });
    connect(m_pList, &QTreeWidget::itemDoubleClicked, this, [this] { OnEdit(); });
    ApplyTexts();
}

QString CPpS_MsnPara::PlaceholderName(int index) {
    // Index 9 shows "MSN10" and the others show "MSN-1" to "MSN-9"; an index above 9 would show,
    // for example, "MSN-11".
    return index == 9 ? QStringLiteral("MSN%1").arg(index + 1)
                      : QStringLiteral("MSN-%1").arg(index + 1);
}

void CPpS_MsnPara::LoadFromData() {
    CListCtrl_RepBar::Column columns[kColumns] = {
        {UiString(IDS_STR_MSNPARA_ID, tr("No.")), 3},
        {UiString(IDS_STR_MSNPARA_MSN, tr("MSN")), 19},
        {UiString(IDS_STR_MSNPARA_TXT, tr("Name")), 8},
        {UiString(IDS_STR_MSNPARA_LOUD, tr("Volume")), 6},
        {UiString(IDS_STR_MSNPARA_MELODY, tr("Melody")), 6},
        {UiString(IDS_STR_MSNPARA_INTLOUD, tr("Int. vol.")), 6},
        {UiString(IDS_STR_MSNPARA_INTMELODY, tr("Int. melody")), 6},
        {UiString(IDS_STR_MSNPARA_CD_NUMBER, tr("Call deflection")), 19},
        {UiString(IDS_STR_MSNPARA_LIMIT, tr("Limit")), 7},
    };
    // A heading wider than its column gets the room it needs.
    const QFontMetrics metrics = m_pList->fontMetrics();
    const int charWidth = metrics.horizontalAdvance(QLatin1Char('M'));
    for (CListCtrl_RepBar::Column& column : columns) {
        // Example: a heading 7.5 M-widths wide gives 7 + 2 = 9 characters, which widens a column
        // of 6.
        const int needed = metrics.horizontalAdvance(column.heading) / charWidth + 2;
        column.widthChars = std::max(column.widthChars, needed);
    }
    // The list has at least one row and never more than the configuration's MSN records.
    const int rows = std::clamp(App().Properties().m_nMsnCount, 1, CData_AllCfg::kMsnParas);
    m_pList->ColumnInit(kColumns, rows, kVisibleRows, columns, true, 2 * kMargin + kNote2Gap,
                        kMargin, kMargin);
    // Older telephones have neither internal ringing, deflection nor limits.
    const bool all = App().Properties().m_nFirmwareVersion >= kFirmwareAllColumns;
    for (int column = kFirstFirmware2000Column; column < kColumns; ++column)
        m_pList->setColumnHidden(column, !all);
    // Kept so that FitWidth changes only the list's width, never its height.
    m_nListHeight = m_pList->height();
    m_nNumberColumnWidth = m_pList->columnWidth(kNumberColumns[0]);
    Refill();
    FitWidth();
}

// On a page narrower than the list the two number columns give up room first: numbers are
// digits, narrower than the characters the column widths are counted in.
void CPpS_MsnPara::FitWidth() {
    QHeaderView* header = m_pList->header();
    const int room = contentsRect().width() - 2 * kMargin;
    const int frame = 2 * m_pList->frameWidth();
    const int scrollBar =
        m_pList->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_pList);
    // The vertical scroll bar takes width only when there are more rows than visible ones.
    const int extra = m_pList->VisibleRows() < m_pList->topLevelItemCount() ? scrollBar : 0;
    const int digitsWidth =
        m_pList->fontMetrics().horizontalAdvance(QStringLiteral("0")) * kNumberDigitsShown;
    for (const int column : kNumberColumns)
        header->resizeSection(column, m_nNumberColumnWidth);
    const int excess = header->length() + frame + extra - room;
    // The check room > 0 skips fitting while the page has no size yet.
    if (room > 0 && excess > 0) {
        // The excess is rounded up and taken from both columns, so an excess of 31 takes 16 from
        // each. Neither column goes below twelve digits, so the list can still end up wider than
        // the room.
        const int share = (excess + 1) / 2;
        for (const int column : kNumberColumns)
            header->resizeSection(column, std::max(m_nNumberColumnWidth - share, digitsWidth));
    }
    m_pList->resize(header->length() + frame + extra, m_nListHeight);
    PlaceNotes();
}

void CPpS_MsnPara::resizeEvent(QResizeEvent* event) {
    CPropertyPageBase::resizeEvent(event);
    if (m_pList->ColumnsCreated())
        FitWidth();
}

void CPpS_MsnPara::PlaceNotes() {
    const QRect list = m_pList->geometry();
    // Notes get at least 200 pixels even beside a narrower list.
    const int width = std::max(list.width(), 200);
    m_pNote1->setGeometry(list.left(), list.bottom() + kNote1Gap, width,
                          m_pNote1->sizeHint().height());
    m_pNote2->setGeometry(list.left(), list.bottom() + kNote2Gap, width,
                          m_pNote2->sizeHint().height());
}

void CPpS_MsnPara::Refill() {
    const int rows = m_pList->topLevelItemCount();
    // This follows the same firmware rule as the hidden columns: older telephones fill only the
    // first five columns and leave the rest blank.
    const int columns = App().Properties().m_nFirmwareVersion >= kFirmwareAllColumns
                            ? kColumns
                            : kFirstFirmware2000Column;
    for (int row = 0; row < rows; ++row) {
        const CData_MsnPara& msn = Data().m_Cfg.m_MsnPara[static_cast<std::size_t>(row)];
        for (int column = 0; column < kColumns; ++column) {
            QString text;
            if (column < columns)
                text = Cp1252::ToQString(msn.GetInfo(kColumnInfo[column]));
            // Only the shown name is replaced; the stored name stays empty.
            if (column == kNameColumn && text.isEmpty())
                text = PlaceholderName(row);
            m_pList->SetCellText(row, column,
                                 column < columns ? QStringLiteral("  ") + text : QString());
        }
    }
}

void CPpS_MsnPara::OnEdit() {
    QTreeWidgetItem* item = m_pList->currentItem();
    const int row = item && item->isSelected() ? m_pList->indexOfTopLevelItem(item) : -1;
    // Rows are checked against the configuration's MSN records, not the type's MSN count.
    if (row < 0 || row >= CData_AllCfg::kMsnParas) {
        QApplication::beep();
        return;
    }
    CDlge_MsnPara dialog(Data(), App(), row, this);
    if (CPpS_DialName::RunDialog(dialog) == QDialog::Accepted)
        Refill();
}
