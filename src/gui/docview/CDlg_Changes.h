#pragma once

#include <QDialog>

struct DocumentDiff;
class QCheckBox;
class QLabel;
class QTreeWidget;

// Lists the differences between two data sets, grouped by the page that shows each setting,
// with the phonebook entries added, changed and removed. Two uses: a comparison shown for
// reading (one Close button), and the changes a write is about to send, with "Write" and
// "Cancel" and a "Don't ask again" check box.
class CDlg_Changes : public QDialog {
    Q_OBJECT
public:
    enum class Use { Compare, ConfirmWrite };

    // heading: what is compared, shown above the list.
    CDlg_Changes(const DocumentDiff& diff, Use use, const QString& heading,
                 QWidget* parent = nullptr);

    QTreeWidget* List() const { return m_pList; }
    // ConfirmWrite: whether the user asked not to be asked again.
    bool DontAskAgain() const;
    // The number of rows shown under the pages and the phonebook (tests).
    int RowCount() const;

private:
    void Fill(const DocumentDiff& diff);

    QLabel* m_pHeading;
    QTreeWidget* m_pList;
    QCheckBox* m_pDontAsk = nullptr;
};
