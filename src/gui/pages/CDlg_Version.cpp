/*
 * Builds and runs the telephone version dialog. The dialog is a grid of labelled lists, edits and
 * a checkbox, and each control is tagged with a resource id through UiTextApply. The constructor's
 * order matters: BuildControls creates the widgets, FillLists fills the lists with entries that
 * carry their codes as item data, and Load copies the record into the controls, or disables them
 * when there is no record. accept checks the hexadecimal data-base version first and only then
 * writes every field back. As a result a refused entry leaves the record untouched, and a list
 * stores the code of the entry it shows rather than its position.
 */
#include "pages/CDlg_Version.h"
#include "common_files/UiString.h"

#include "common_files/ResourceIds.h"
#include "common_files/StringSource.h"
#include "common_files/UiTextApply.h"
#include "data/CData_Version.h"
#include "pages/CPropertyPageBase.h"
#include "pages/CharFilterValidator.h"
#include "phonetype/PhoneTypeCode.h"
#include "phonetype/PhoneTypeProperties.h"
#include "platform/Cp1252.h"
#include "types/CData_Types.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Lengths of the document reader and the version block.
constexpr int kSerialNoLength = 9;
// Each length goes to NewEdit as the edit's maximum length and the validator's limit, and also,
// capped at 24, as the field's width in digits.
constexpr int kVersionLength = 9;
constexpr int kReleaseLength = 17;
constexpr int kOemStringLength = 32;

// Pairs a telephone type code with the string id that labels it; the code becomes the entry's item
// data, so the list's positions never matter.
struct PhoneTypeEntry {
    int code;
    unsigned stringId;
};

// The order of the type list; each type is offered when the edition enables it.
constexpr PhoneTypeEntry kPhoneTypes[] = {
    {kPhoneTF10, 170},  {kPhoneTF14, 171}, {kPhoneTF16, 172}, {kPhoneTX08, 180},
    {kPhoneTX08U, 187}, {kPhoneTX10, 181}, {kPhoneTX12, 182}, {kPhoneTX14, 183},
    {kPhoneTX16, 184},  {kPhoneTX20, 185}, {kPhoneTX22, 186}, {kPhoneTX22U, 188},
};

// Countries are listed in this order, each with its code as item data; a record holding a code not
// listed here gets an extra entry through SelectCode.
constexpr int kCountryCodes[] = {0, 1, 2, 3, 5, 6, 7, 8, 10, 11, 14, 18, 255};
// OEM types are the codes 0 to kOemTypes - 1, filled in order, so position and code agree.
constexpr int kOemTypes = 9;

// Adapts the int result of CData_Types::IsNumChar to the bool test that CharFilterValidator takes;
// only the serial number uses it.
bool IsDigit(unsigned char c) {
    return CData_Types::IsNumChar(c) != 0;
}

// Character test for the version, release and OEM text edits.
bool IsName(unsigned char c) {
    return CharFilterValidator::IsNameChar(c);
}

// Selects the entry of a code; a code the list does not know gets an entry of its own, so that
// it is shown and kept.
void SelectCode(QComboBox* list, int code) {
    // findData matches item data, not text. Example: a stored country 4 is not in kCountryCodes,
    // so an entry "4" is appended, selected, and written back as 4 on OK.
    int position = list->findData(code);
    if (position < 0) {
        list->addItem(QString::number(code), code);
        position = list->count() - 1;
    }
    list->setCurrentIndex(position);
}

// The selected entry's code, or the stored one when nothing is selected.
int SelectedCode(const QComboBox* list, int stored) {
    // A selected entry's data is its code; index -1 means nothing is selected.
    return list->currentIndex() < 0 ? stored : list->currentData().toInt();
}

} // namespace

// Controls must exist before FillLists and Load use them, and ApplyToDialog runs last, after every
// control has been given its id.
CDlg_Version::CDlg_Version(CData_Version* record, const PhoneTypeProperties& props, QWidget* parent)
    : QDialog(parent), m_pRecord(record) {
    setProperty(UiTextApply::kDialogIdProperty, IDD_DLG_VERSION);
    setWindowTitle(tr("Telephone version"));
    BuildControls();
    FillLists(props);
    Load();
    UiTextApply::ApplyToDialog(this, IDD_DLG_VERSION);
}

// Pads to kDbVersionDigits hexadecimal digits and upper-cases them. Example: 0x1a2b gives
// "00001A2B".
QString CDlg_Version::DbVersionText(unsigned value) {
    return QStringLiteral("%1").arg(value, kDbVersionDigits, 16, QLatin1Char('0')).toUpper();
}

// The validator is added only when a character test is given. The data-base version edit gets
// none, which is why accept checks it with a pattern instead.
QLineEdit* CDlg_Version::NewEdit(unsigned id, int maxLength, bool (*test)(unsigned char)) {
    auto* edit = new QLineEdit(this);
    edit->setMaxLength(maxLength);
    if (test)
        edit->setValidator(new CharFilterValidator(test, maxLength, edit));
    // Example: the OEM text (32 characters) is capped at 24, so the field is 26 zero-widths wide.
    edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QLatin1Char('0')) *
                          (std::min(maxLength, 24) + 2));
    UiTextApply::SetId(edit, id);
    return edit;
}

void CDlg_Version::BuildControls() {
    auto* grid = new QGridLayout;
    // Puts the label in column 0 and the field in column 1 of the next free row, as given by
    // rowCount.
    const auto addRow = [&](unsigned labelId, const QString& text, QWidget* field) {
        auto* label = new QLabel(text, this);
        UiTextApply::SetId(label, labelId);
        const int row = grid->rowCount();
        grid->addWidget(label, row, 0);
        grid->addWidget(field, row, 1);
    };
    auto* heading = new QLabel(tr("What the telephone reports about itself:"), this);
    UiTextApply::SetId(heading, IDC_VERSION_PHONE_STATIC);
    // The heading takes row 0 across both columns, so the first addRow lands on row 1.
    grid->addWidget(heading, 0, 0, 1, 2);
    m_pPhoneType = new QComboBox(this);
    UiTextApply::SetId(m_pPhoneType, IDC_VERSION_PHONETYPE);
    addRow(IDC_VERSION_PHONETYPE_STATIC, tr("Telephone type:"), m_pPhoneType);
    m_pSerialNo = NewEdit(IDC_VERSION_SERIALNO, kSerialNoLength, IsDigit);
    addRow(IDC_VERSION_SERIALNO_STATIC, tr("Serial number:"), m_pSerialNo);
    m_pLcrSupport = new QCheckBox(this);
    UiTextApply::SetId(m_pLcrSupport, IDC_VERSION_LCRSUPPORT);
    addRow(IDC_VERSION_LCRSUPPORT_STATIC, tr("Least-cost routing:"), m_pLcrSupport);
    auto* software = new QLabel(tr("Software"), this);
    UiTextApply::SetId(software, IDC_VERSION_SW_STATIC);
    // Section headings also span both columns, on the next free row.
    grid->addWidget(software, grid->rowCount(), 0, 1, 2);
    m_pCountry = new QComboBox(this);
    UiTextApply::SetId(m_pCountry, IDC_VERSION_COUNTRY);
    addRow(IDC_VERSION_COUNTRY_STATIC, tr("Country:"), m_pCountry);
    m_pVersion = NewEdit(IDC_VERSION_VERSION, kVersionLength, IsName);
    addRow(IDC_VERSION_VERSION_STATIC, tr("Version:"), m_pVersion);
    m_pRelease = NewEdit(IDC_VERSION_RELEASE, kReleaseLength, IsName);
    addRow(IDC_VERSION_RELEASE_STATIC, tr("Release:"), m_pRelease);
    m_pDbVersion = NewEdit(IDC_VERSION_DBVERSION, kDbVersionDigits, nullptr);
    addRow(IDC_VERSION_DBVERSION_STATIC, tr("Data-base version (hex):"), m_pDbVersion);
    auto* oem = new QLabel(tr("OEM"), this);
    UiTextApply::SetId(oem, IDC_VERSION_OEM_STATIC);
    grid->addWidget(oem, grid->rowCount(), 0, 1, 2);
    m_pOemType = new QComboBox(this);
    UiTextApply::SetId(m_pOemType, IDC_VERSION_OEMTYPE);
    addRow(IDC_VERSION_OEMTYPE_STATIC, tr("OEM type:"), m_pOemType);
    m_pOemString = NewEdit(IDC_VERSION_OEMSTRING, kOemStringLength, IsName);
    addRow(IDC_VERSION_OEMSTRING_STATIC, tr("OEM text:"), m_pOemString);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    UiTextApply::SetId(buttons->button(QDialogButtonBox::Ok), IDOK);
    UiTextApply::SetId(buttons->button(QDialogButtonBox::Cancel), IDCANCEL);
    // OK reaches the overridden accept, so the hexadecimal check runs before the dialog closes.
    connect(buttons, &QDialogButtonBox::accepted, this, &CDlg_Version::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CDlg_Version::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttons);
}

void CDlg_Version::FillLists(const PhoneTypeProperties& props) {
    // Types the edition does not enable are left out entirely, so Load may find no entry for the
    // stored type.
    for (const PhoneTypeEntry& entry : kPhoneTypes) {
        if (props.PhoneTypeEnabled(entry.code)) {
            const QString name = QString::fromStdString(PhoneTypeName(entry.code));
            m_pPhoneType->addItem(UiString(entry.stringId, name), entry.code);
        }
    }
    for (int code : kCountryCodes) {
        std::string name;
        CData_Types::CountryToStr(code, name);
        m_pCountry->addItem(QString::fromStdString(name), code);
    }
    for (int code = 0; code < kOemTypes; ++code) {
        std::string name;
        CData_Types::OemTypeToStr(code, name);
        m_pOemType->addItem(QString::fromStdString(name), code);
    }
}

void CDlg_Version::Load() {
    // With no record, every child except the button box and its buttons is disabled, leaving only
    // OK and Cancel usable.
    const bool present = m_pRecord != nullptr;
    // findChildren searches recursively, so it also returns the box's own buttons; that is why the
    // parent is checked as well.
    for (QWidget* field : findChildren<QWidget*>()) {
        if (field != this && !qobject_cast<QDialogButtonBox*>(field) &&
            !qobject_cast<QDialogButtonBox*>(field->parentWidget()))
            field->setEnabled(present);
    }
    if (!present)
        return;
    const CData_Version& record = *m_pRecord;
    // A type the edition does not offer stays unselected and so unchanged.
    m_pPhoneType->setCurrentIndex(m_pPhoneType->findData(record.m_nPhoneType));
    SelectCode(m_pCountry, record.m_nCountry);
    SelectCode(m_pOemType, record.m_nOemType);
    m_pLcrSupport->setChecked(record.m_bLcrSupport != 0);
    m_pSerialNo->setText(Cp1252::ToQString(record.m_strSerialNo));
    m_pVersion->setText(Cp1252::ToQString(record.m_strVersion));
    m_pRelease->setText(Cp1252::ToQString(record.m_strRelease));
    m_pOemString->setText(Cp1252::ToQString(record.m_strOemString));
    m_pDbVersion->setText(DbVersionText(record.m_nDbVersion));
}

void CDlg_Version::accept() {
    if (!m_pRecord) {
        QDialog::accept();
        return;
    }
    // Accepts one to eight hexadecimal digits after trimming. Example: "" and "123456789" are
    // refused, while "ffff" is stored as 0xFFFF; eight digits always fit in an unsigned value.
    static const QRegularExpression hex(QStringLiteral("^[0-9A-Fa-f]{1,8}$"));
    const QString dbVersion = m_pDbVersion->text().trimmed();
    if (!hex.match(dbVersion).hasMatch()) {
        CPropertyPageBase::ShowMessageFor(
            this, QMessageBox::Warning,
            tr("The data-base version takes one to eight hexadecimal digits (0-9, A-F)."));
        m_pDbVersion->setFocus();
        // Returning without QDialog::accept keeps the dialog open, and nothing has been written
        // yet.
        return;
    }
    CData_Version& record = *m_pRecord;
    // The type, country and OEM lists keep the stored code when nothing is selected.
    record.m_nPhoneType = SelectedCode(m_pPhoneType, record.m_nPhoneType);
    record.m_nCountry = SelectedCode(m_pCountry, record.m_nCountry);
    record.m_nOemType = SelectedCode(m_pOemType, record.m_nOemType);
    record.m_bLcrSupport = m_pLcrSupport->isChecked() ? 1 : 0;
    // Texts are converted back to code page 1252 bytes, the same encoding Load read them from.
    record.m_strSerialNo = Cp1252::FromQString(m_pSerialNo->text());
    record.m_strVersion = Cp1252::FromQString(m_pVersion->text());
    record.m_strRelease = Cp1252::FromQString(m_pRelease->text());
    record.m_strOemString = Cp1252::FromQString(m_pOemString->text());
    record.m_nDbVersion = dbVersion.toUInt(nullptr, 16);
    QDialog::accept();
}
