#pragma once

#include <QDialog>

class CData_DialVip;
class QLabel;
class QLineEdit;

// The VIP edit dialog: the number and name of one VIP entry, which it writes back on OK.
class CDlge_DialVip : public QDialog {
    Q_OBJECT
public:
    static constexpr int kNumberLength = 26;
    static constexpr int kNameLength = 20;

    explicit CDlge_DialVip(CData_DialVip& entry, QWidget* parent = nullptr);

    void accept() override;

private:
    void BuildControls();

    CData_DialVip& m_entry;
    QLabel* m_pId;
    QLineEdit* m_pNumber;
    QLineEdit* m_pName;
};
