#pragma once

#include <QDialog>

class CData_Filter;
class QLabel;
class QLineEdit;

// The filter edit dialog: the number of one dial filter or call filter entry, written back on
// OK. The page says which kind the entry is, so that two entries with the same text cannot be
// mistaken for each other.
class CDlge_DialFilter : public QDialog {
    Q_OBJECT
public:
    static constexpr unsigned IDC_DIALFILTER_ID = 1912;
    static constexpr unsigned IDC_DIALFILTER_MSN = 1914;

    CDlge_DialFilter(CData_Filter& entry, bool callFilter, QWidget* parent = nullptr);

    void accept() override;

private:
    void BuildControls();

    CData_Filter& m_entry;
    QLabel* m_pId = nullptr;
    QLineEdit* m_pNumber = nullptr;
};
