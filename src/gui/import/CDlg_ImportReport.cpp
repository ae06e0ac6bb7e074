/*
 * Builds the dialog shown after an import: a summary sentence, a three-column list of the report's
 * lines and an OK button. Each text is looked up by its string id, with a translated fallback
 * passed alongside. The list is hidden when the report has no lines, and the dialog then opens
 * shorter.
 */
#include "import/CDlg_ImportReport.h"

#include "common_files/ResourceIds.h"
#include "common_files/UiString.h"
#include "common_files/UiTextApply.h"
#include "import/ImportReport.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QString SummaryText(const ImportReport& report, int refused) {
    const int imported = report.Imported();
    // Exactly one imported entry takes the singular string; 0, 2 or more take the plural with the
    // count.
    QString text =
        imported == 1
            ? UiString(IDS_STR_IMPORT_REPORT_ONE, CDlg_ImportReport::tr("1 entry imported."))
            : UiString(IDS_STR_IMPORT_REPORT_MANY, CDlg_ImportReport::tr("%1 entries imported."))
                  .arg(imported);
    text += QLatin1Char(' ');
    // No report lines means nothing was refused or changed, so the refused count is left out.
    if (report.Lines().empty())
        return text + UiString(IDS_STR_IMPORT_REPORT_ALL_TAKEN,
                               CDlg_ImportReport::tr("Every row was taken as it stands."));
    // The count comes from the caller and covers refusals only; changed rows are listed below but
    // not counted here.
    return text + UiString(IDS_STR_IMPORT_REPORT_REFUSED,
                           CDlg_ImportReport::tr("%1 not imported; the list shows what was not "
                                                 "imported or was changed."))
                      .arg(refused);
}

// The reasons' strings follow the order of the reasons.
QString ReasonText(ImportReport::Reason reason) {
    // Reason strings are numbered from IDS_STR_IMPORT_REASON_FIRST in the enum's order: a reason
    // with value 2 uses the first id plus 2, so a new reason needs its string at the matching
    // place. The report's own reason text is the fallback.
    return UiString(IDS_STR_IMPORT_REASON_FIRST + static_cast<unsigned>(reason),
                    QString::fromStdString(ImportReport::ReasonText(reason)));
}

} // namespace

CDlg_ImportReport::CDlg_ImportReport(const ImportReport& report, QWidget* parent)
    : QDialog(parent) {
    setProperty(UiTextApply::kDialogIdProperty, IDD_DLG_IMPORT_REPORT);
    setWindowTitle(tr("Import report"));
    int refused = 0;
    // Counts only lines whose reason is a refusal; lines for changed values appear in the list but
    // not in this number.
    for (const auto& line : report.Lines())
        refused += ImportReport::IsRefusal(line.m_reason) ? 1 : 0;
    m_pSummary = new QLabel(SummaryText(report, refused), this);
    m_pSummary->setObjectName(QStringLiteral("reportSummary"));
    m_pSummary->setWordWrap(true);
    m_pLines = new QTreeWidget(this);
    m_pLines->setObjectName(QStringLiteral("reportLines"));
    // A report whose unit is "card" heads the first column Card; any other unit gives Line.
    const bool cards = report.Unit() == "card";
    m_pLines->setHeaderLabels({cards ? UiString(IDS_STR_IMPORT_REPORT_CARD, tr("Card"))
                                     : UiString(IDS_STR_IMPORT_REPORT_LINE, tr("Line")),
                               UiString(IDS_STR_IMPORT_REPORT_REASON, tr("Reason")),
                               UiString(IDS_STR_IMPORT_REPORT_VALUE, tr("Value"))});
    m_pLines->setRootIsDecorated(false);
    for (const auto& line : report.Lines()) {
        auto* item = new QTreeWidgetItem(m_pLines);
        item->setText(0, QString::number(line.m_nPosition));
        item->setText(1, ReasonText(line.m_reason));
        item->setText(2, QString::fromStdString(line.m_strDetail));
    }
    m_pLines->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // With no lines the list is hidden, and the resize below then makes the dialog 120 instead of
    // 360 high.
    m_pLines->setVisible(!report.Lines().empty());
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    UiTextApply::SetId(buttons->button(QDialogButtonBox::Ok), IDOK);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pSummary);
    layout->addWidget(m_pLines, 1);
    layout->addWidget(buttons);
    resize(560, report.Lines().empty() ? 120 : 360);
    UiTextApply::ApplyToDialog(this, IDD_DLG_IMPORT_REPORT);
}
