/*
 * Lists the dial filters, followed by the call filters when the phone type has them, and edits one
 * entry at a time in the filter dialog. EntryOfRow maps each list row to its array element in the
 * configuration. LoadFromData lays the list out and fills it. Each accepted edit refills the text.
 * An optional note sits below the list and is placed again on every resize.
 */
#include "pages/CPpS_DialFilter.h"
#include "common_files/UiString.h"

#include "common_files/ResourceIds.h"
#include "common_files/StringSource.h"
#include "common_files/UiTextApply.h"
#include "data/CData_All.h"
#include "pages/CDlge_DialFilter.h"
#include "pages/CListCtrl_RepBar.h"
#include "pages/CPpS_DialName.h"
#include "phonetype/PhoneTypeProperties.h"
#include "platform/Cp1252.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>

namespace {

} // namespace

CPpS_DialFilter::CPpS_DialFilter(CData_All& data, CTF10CfApp& app, QWidget* parent)
    : CPropertyPageBase(IDD_DLGS_DIALFILTER, data, app, parent),
      m_pList(new CListCtrl_RepBar(this)), m_pNote(new QLabel(this)) {
    m_pList->setObjectName(QStringLiteral("dialFilterList"));
    UiTextApply::SetId(m_pList, IDC_DIALFILTER_LST);
    EditListOnEnter(m_pList, [this] { OnEdit(); });
    connect(m_pList, &QTreeWidget::itemDoubleClicked, this, [this] { OnEdit(); });
    m_pNote->setObjectName(QStringLiteral("note"));
    m_pNote->setWordWrap(true);
    m_pNote->setText(tr("The call filters act as the call filter setting on the dialling page "
                        "says."));
    UiTextApply::SetId(m_pNote, IDC_DIALFILTER_NOTE);
}

int CPpS_DialFilter::RowCount() const {
    // Example: the 14 dial-filter rows, plus CData_AllCfg::kCallFilters rows when m_bCallFilter is
    // set.
    return kDialFilterRows + (Props().m_bCallFilter ? CData_AllCfg::kCallFilters : 0);
}

void CPpS_DialFilter::LoadFromData() {
    PlaceControls();
    Refill();
}

void CPpS_DialFilter::PlaceControls() {
    const CListCtrl_RepBar::Column columns[] = {
        {UiString(IDS_STR_DIALFILTER_ID), 13},
        {UiString(IDS_STR_DIALFILTER_MSN), 26},
    };
    const bool note = Props().m_bCallFilterUse != 0;
    m_pNote->setVisible(note);
    // The note needs its own room below the list.
    const int noteRoom = note ? kNoteGap + m_pNote->sizeHint().height() : 0;
    m_pList->ColumnInit(2, RowCount(), kVisibleRows, columns, true, kMargin + noteRoom, kMargin,
                        kMargin);
    const QRect list = m_pList->geometry();
    // QRect::bottom() is the last row of the list, so bottom()+1 is the first pixel below it.
    m_pNote->setGeometry(list.left(), list.bottom() + 1 + kNoteGap, list.width(),
                         m_pNote->heightForWidth(list.width()));
}

void CPpS_DialFilter::resizeEvent(QResizeEvent* event) {
    CPropertyPageBase::resizeEvent(event);
    // Before the columns exist there is no list geometry to place the note against.
    if (m_pList->ColumnsCreated())
        PlaceControls();
}

CData_Filter& CPpS_DialFilter::EntryOfRow(int row) {
    // Rows from 14 on index the call filters from 0; row 14 is m_CallFilter[0]. The row must be
    // below RowCount().
    if (row < kDialFilterRows)
        return Data().m_Cfg.m_DialFilter[static_cast<std::size_t>(row)];
    return Data().m_Cfg.m_CallFilter[static_cast<std::size_t>(row - kDialFilterRows)];
}

void CPpS_DialFilter::Refill() {
    const int rows = RowCount();
    for (int row = 0; row < rows; ++row) {
        const CData_Filter& entry = EntryOfRow(row);
        for (int column = 0; column < 2; ++column)
            m_pList->SetCellText(row, column, Cp1252::ToQString(entry.GetInfo(column)));
    }
}

void CPpS_DialFilter::OnEdit() {
    QTreeWidgetItem* item = m_pList->currentItem();
    const int row = item && item->isSelected() ? m_pList->indexOfTopLevelItem(item) : -1;
    // A missing or unselected current item gives -1, and any row outside the list only beeps.
    if (row < 0 || row >= RowCount()) {
        QApplication::beep();
        return;
    }
    // The second argument tells the dialog whether the row is a call filter; the dialog runs
    // through CPpS_DialName::RunDialog, so a test runner applies here too.
    CDlge_DialFilter dialog(EntryOfRow(row), row >= kDialFilterRows, this);
    if (CPpS_DialName::RunDialog(dialog) == QDialog::Accepted)
        Refill();
}
