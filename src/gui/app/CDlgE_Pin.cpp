/*
 * Asks for the telephone PIN in a password-mode line edit. On OK the text is converted to CP-1252,
 * checked with TransferSession::IsPinText and stored with SetPin before the dialog closes. A
 * rejected PIN keeps the dialog open and shows a warning through a replaceable callback, which by
 * default beeps and opens a warning box.
 */
#include "CDlgE_Pin.h"

#include "common_files/ResourceIds.h"
#include "common_files/StringSource.h"
#include "common_files/UiTextApply.h"
#include "link/TransferSession.h"
#include "platform/Cp1252.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

void WarnBox(QWidget* parent, const QString& text) {
    QApplication::beep();
    QMessageBox::warning(parent, QCoreApplication::applicationName(), text);
}

} // namespace

CDlgE_Pin::CDlgE_Pin(CData_All& data, QWidget* parent, Warning warning)
    : QDialog(parent), m_data(data), m_warning(warning ? std::move(warning) : WarnBox),
      m_pEdit(new QLineEdit(this)) {
    setWindowTitle(tr("Telephone PIN"));
    auto* prompt = new QLabel(tr("PIN of the telephone:"), this);
    prompt->setBuddy(m_pEdit);
    UiTextApply::SetId(prompt, IDC_PIN_STATIC);
    UiTextApply::SetId(m_pEdit, IDC_PIN_EDIT);
    m_pEdit->setEchoMode(QLineEdit::Password);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    UiTextApply::SetId(buttons->button(QDialogButtonBox::Ok), IDOK);
    UiTextApply::SetId(buttons->button(QDialogButtonBox::Cancel), IDCANCEL);
    connect(buttons, &QDialogButtonBox::accepted, this, &CDlgE_Pin::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CDlgE_Pin::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addWidget(m_pEdit);
    layout->addWidget(buttons);
    UiTextApply::ApplyToDialog(this, IDD_DLGE_PIN);
    m_pEdit->setFocus();
}

void CDlgE_Pin::accept() {
    // The conversion comes before the check, so IsPinText sees the same bytes that SetPin stores.
    const std::string pin = Cp1252::FromQString(m_pEdit->text());
    if (!TransferSession::IsPinText(pin)) {
        const std::string text = LoadUiString(IDS_STR_PIN_ERR1);
        // If the string store has no IDS_STR_PIN_ERR1 text, the built-in sentence is shown
        // instead.
        m_warning(this,
                  text.empty() ? tr("The PIN has four characters.") : Cp1252::ToQString(text));
        // Focus and selection return to the edit so the next keystrokes replace the rejected PIN;
        // the dialog stays open.
        m_pEdit->setFocus();
        m_pEdit->selectAll();
        return;
    }
    // The PIN is stored in the data set before QDialog::accept, so callers see it as soon as exec
    // returns Accepted.
    TransferSession::SetPin(m_data, pin);
    QDialog::accept();
}
