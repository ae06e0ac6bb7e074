/*
 * Shows the ten VIP entries of the configuration in a three-column list and opens the VIP dialog
 * for the selected row on double-click or Enter. LoadFromData builds the columns each time the
 * page is shown, and Refill copies every entry's texts into the cells. Refill runs again only
 * after the dialog is accepted, so a cancelled edit leaves the list as it was.
 */
#include "pages/CPpS_DialVip.h"
#include "common_files/UiString.h"

#include "common_files/ResourceIds.h"
#include "common_files/StringSource.h"
#include "common_files/UiTextApply.h"
#include "data/CData_All.h"
#include "pages/CDlge_DialVip.h"
#include "pages/CListCtrl_RepBar.h"
#include "pages/CPpS_DialName.h"
#include "platform/Cp1252.h"

#include <QApplication>
#include <QKeyEvent>

namespace {

constexpr unsigned kListId = 1251;

} // namespace

CPpS_DialVip::CPpS_DialVip(CData_All& data, CTF10CfApp& app, QWidget* parent)
    : CPropertyPageBase(IDD_DLGS_DIALVIP, data, app, parent), m_pList(new CListCtrl_RepBar(this)) {
    m_pList->setObjectName(QStringLiteral("dialVipList"));
    UiTextApply::SetId(m_pList, kListId);
    // Enter on the list goes through the base class's event filter, and a double-click reaches the
    // same OnEdit.
    EditListOnEnter(m_pList, [this] { OnEdit(); });
    connect(m_pList, &QTreeWidget::itemDoubleClicked, this, [this] { OnEdit(); });
}

void CPpS_DialVip::LoadFromData() {
    const CListCtrl_RepBar::Column columns[] = {
        {UiString(IDS_STR_DIALVIP_ID), 4},
        {UiString(IDS_STR_DIALVIP_MSN), 26},
        {UiString(IDS_STR_DIALVIP_NAME), 20},
    };
    m_pList->ColumnInit(3, kRows, kRows, columns, true, kMargin, kMargin, kMargin);
    Refill();
}

void CPpS_DialVip::Refill() {
    for (int row = 0; row < kRows; ++row) {
        const CData_DialVip& vip = Data().m_Cfg.m_DialVip[static_cast<std::size_t>(row)];
        for (int column = 0; column < 3; ++column) {
            // The first column is indented by one blank, the MSN and name columns by two.
            const QString lead = column == 0 ? QStringLiteral(" ") : QStringLiteral("  ");
            m_pList->SetCellText(row, column, lead + Cp1252::ToQString(vip.GetInfo(column)));
        }
    }
}

void CPpS_DialVip::OnEdit() {
    QTreeWidgetItem* item = m_pList->currentItem();
    const int row = item && item->isSelected() ? m_pList->indexOfTopLevelItem(item) : -1;
    // No selection, or a row outside the ten entries, only beeps.
    if (row < 0 || row >= kRows) {
        QApplication::beep();
        return;
    }
    CDlge_DialVip dialog(Data().m_Cfg.m_DialVip[static_cast<std::size_t>(row)], this);
    if (CPpS_DialName::RunDialog(dialog) == QDialog::Accepted)
        Refill();
}
