#include "import/CDlg_ImportReport.h"

#include "import/ImportReport.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

CDlg_ImportReport::CDlg_ImportReport(const ImportReport& report, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(tr("Import report"));
    int refused = 0;
    for (const auto& line : report.Lines())
        refused += ImportReport::IsRefusal(line.m_reason) ? 1 : 0;
    m_pSummary =
        new QLabel(tr("%n entries imported.", nullptr, report.Imported()) + QLatin1Char(' ') +
                       (report.Lines().empty() ? tr("Every row was taken as it stands.")
                                               : tr("%n not imported; the list shows what was not "
                                                    "imported or was changed.",
                                                    nullptr, refused)),
                   this);
    m_pSummary->setObjectName(QStringLiteral("reportSummary"));
    m_pSummary->setWordWrap(true);
    m_pLines = new QTreeWidget(this);
    m_pLines->setObjectName(QStringLiteral("reportLines"));
    const bool cards = report.Unit() == "card";
    m_pLines->setHeaderLabels({cards ? tr("Card") : tr("Line"), tr("Reason"), tr("Value")});
    m_pLines->setRootIsDecorated(false);
    for (const auto& line : report.Lines()) {
        auto* item = new QTreeWidgetItem(m_pLines);
        item->setText(0, QString::number(line.m_nPosition));
        item->setText(1, QString::fromStdString(ImportReport::ReasonText(line.m_reason)));
        item->setText(2, QString::fromStdString(line.m_strDetail));
    }
    m_pLines->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_pLines->setVisible(!report.Lines().empty());
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pSummary);
    layout->addWidget(m_pLines, 1);
    layout->addWidget(buttons);
    resize(560, report.Lines().empty() ? 120 : 360);
}
