#pragma once

#include <QDialog>
#include <functional>

class CData_All;
class QLineEdit;

// Asks for the telephone's configuration PIN before a transfer that changes the telephone. It
// takes exactly four characters, shown as dots, and stores them as the PIN of the data set's
// basic record, which the transfer sends as the PIN block.
class CDlgE_Pin : public QDialog {
    Q_OBJECT
public:
    using Warning = std::function<void(QWidget* parent, const QString& text)>;

    // warning: shows the message about a PIN of the wrong length (a warning box by default).
    explicit CDlgE_Pin(CData_All& data, QWidget* parent = nullptr, Warning warning = {});

    QLineEdit* PinEdit() const { return m_pEdit; }

public slots:
    void accept() override;

private:
    CData_All& m_data;
    Warning m_warning;
    QLineEdit* m_pEdit;
};
