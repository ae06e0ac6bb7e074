/*
 * Builds the dial filter entry dialog: a read-only label showing the entry's identity, an edit for
 * its number, and OK and Cancel. The constructor builds the controls, fills both from the entry,
 * runs UiTextApply::ApplyToDialog, and only after that sets the call-filter title, so that title
 * is the last one set. Only the number is written back, and only on OK; Cancel leaves the entry
 * untouched.
 */
#include "pages/CDlge_DialFilter.h"

#include "common_files/ResourceIds.h"
#include "common_files/StringSource.h"
#include "common_files/UiTextApply.h"
#include "data/CData_Filter.h"
#include "pages/CharFilterValidator.h"
#include "platform/Cp1252.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Creates a label parented to the dialog and tags it with its resource id for UiTextApply.
QLabel* Label(QWidget* parent, const QString& text, unsigned id) {
    auto* label = new QLabel(text, parent);
    UiTextApply::SetId(label, id);
    return label;
}

} // namespace

CDlge_DialFilter::CDlge_DialFilter(CData_Filter& entry, bool callFilter, QWidget* parent)
    : QDialog(parent), m_entry(entry) {
    setProperty(UiTextApply::kDialogIdProperty, IDD_DLGE_DIALFILTER);
    setWindowTitle(tr("Dial filter entry"));
    BuildControls();
    // GetInfo(0) supplies the text shown as the entry's identity; it is display only and never
    // written back.
    m_pId->setText(Cp1252::ToQString(m_entry.GetInfo(0)));
    m_pNumber->setText(Cp1252::ToQString(m_entry.m_strMsn));
    UiTextApply::ApplyToDialog(this, IDD_DLGE_DIALFILTER);
    if (callFilter) {
        // An empty string from the string table falls back to the built-in translated caption.
        const std::string caption = LoadUiString(IDS_STR_CALLFILTER_DLG_CAPTION);
        setWindowTitle(caption.empty() ? tr("Call filter entry") : Cp1252::ToQString(caption));
    }
}

void CDlge_DialFilter::BuildControls() {
    m_pId = Label(this, QString(), IDC_DIALFILTER_ID);
    m_pId->setObjectName(QStringLiteral("idText"));
    m_pNumber = new QLineEdit(this);
    m_pNumber->setObjectName(QStringLiteral("numberEdit"));
    // As long and of the same characters as the document reader takes, so that a loaded number
    // is never cut.
    const int length = static_cast<int>(CData_Filter::kMaxMsn);
    m_pNumber->setMaxLength(length);
    // The validator gets the same length as setMaxLength and is parented to the edit, so it is
    // deleted with it.
    m_pNumber->setValidator(
        new CharFilterValidator(CharFilterValidator::IsMsnChar, length, m_pNumber));
    // Width for length + 2 zero digits in the edit's font; a limit of 20 gives 22 digit widths.
    m_pNumber->setMinimumWidth(m_pNumber->fontMetrics().horizontalAdvance(QLatin1Char('0')) *
                               (length + 2));
    UiTextApply::SetId(m_pNumber, IDC_DIALFILTER_MSN);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    UiTextApply::SetId(buttons->button(QDialogButtonBox::Ok), IDOK);
    UiTextApply::SetId(buttons->button(QDialogButtonBox::Cancel), IDCANCEL);
    connect(buttons, &QDialogButtonBox::accepted, this, &CDlge_DialFilter::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CDlge_DialFilter::reject);
    auto* form = new QFormLayout(this);
    form->addRow(Label(this, tr("Entry:"), IDC_DIALFILTER_ID_STATIC), m_pId);
    form->addRow(Label(this, tr("Number:"), IDC_DIALFILTER_MSN_STATIC), m_pNumber);
    form->addRow(buttons);
}

void CDlge_DialFilter::accept() {
    // Only the number is written, converted with Cp1252::FromQString, before QDialog::accept
    // closes the dialog as Accepted.
    m_entry.m_strMsn = Cp1252::FromQString(m_pNumber->text());
    QDialog::accept();
}
