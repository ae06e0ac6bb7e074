#pragma once

#include <QDialog>

class ImportReport;
class QLabel;
class QTreeWidget;

// The report after an import: how many entries were imported, and every row or card that was
// not imported or was changed, with its line or card number and the reason.
class CDlg_ImportReport : public QDialog {
    Q_OBJECT
public:
    explicit CDlg_ImportReport(const ImportReport& report, QWidget* parent = nullptr);

    QLabel* Summary() const { return m_pSummary; }
    QTreeWidget* Lines() const { return m_pLines; }

private:
    QLabel* m_pSummary;
    QTreeWidget* m_pLines;
};
