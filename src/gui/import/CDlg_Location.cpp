/*
 * Lets the user edit the location settings used to convert imported numbers: the telephone's
 * country code and the digits that replace + and that code. Both edits start from the settings
 * passed in, and validators limit them to numeric or MSN characters and to LocationSettings'
 * maximum lengths. Settings() reads the edits back into a new LocationSettings. The caller runs
 * exec and reads Settings only after acceptance.
 */
#include "import/CDlg_Location.h"

#include "common_files/ResourceIds.h"
#include "common_files/UiString.h"
#include "common_files/UiTextApply.h"
#include "pages/CharFilterValidator.h"
#include "types/CData_Types.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Ids are attached to the controls so UiTextApply can replace their texts. ApplyToDialog therefore
// runs last, after every control exists.
CDlg_Location::CDlg_Location(const LocationSettings& settings, QWidget* parent) : QDialog(parent) {
    setProperty(UiTextApply::kDialogIdProperty, IDD_DLG_LOCATION);
    setWindowTitle(tr("Location"));
    auto* explanation = new QLabel(
        tr("Where is the telephone? A number that begins with +, the country code and the "
           "telephone's own country code becomes a national number: the digits below take the "
           "place of + and the country code. Numbers of other countries begin with 00."),
        this);
    explanation->setWordWrap(true);
    UiTextApply::SetId(explanation, IDC_LOCATION_NOTE);
    m_pCountry = new QLineEdit(QString::fromStdString(settings.m_strCountryCode), this);
    m_pCountry->setObjectName(QStringLiteral("countryCodeEdit"));
    m_pCountry->setValidator(
        new CharFilterValidator([](unsigned char c) { return CData_Types::IsNumChar(c) != 0; },
                                LocationSettings::kMaxCountryCode, m_pCountry));
    // The placeholder comes from the string resource, with "e.g. 49" as the fallback text.
    m_pCountry->setPlaceholderText(UiString(IDS_STR_LOCATION_EXAMPLE, tr("e.g. 49")));
    m_pOutside = new QLineEdit(QString::fromStdString(settings.m_strOutsideAccess), this);
    m_pOutside->setObjectName(QStringLiteral("outsideAccessEdit"));
    m_pOutside->setValidator(
        new CharFilterValidator([](unsigned char c) { return CData_Types::IsMsnChar(c) != 0; },
                                LocationSettings::kMaxOutsideAccess, m_pOutside));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // OK and Cancel get IDOK and IDCANCEL, so their texts are replaced like the other controls.
    UiTextApply::SetId(buttons->button(QDialogButtonBox::Ok), IDOK);
    UiTextApply::SetId(buttons->button(QDialogButtonBox::Cancel), IDCANCEL);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* form = new QFormLayout(this);
    form->addRow(explanation);
    form->addRow(
        Label(IDC_LOCATION_COUNTRY_STATIC, tr("Country code of the telephone (without +):")),
        m_pCountry);
    form->addRow(
        Label(IDC_LOCATION_OUTSIDE_STATIC, tr("Digits in place of + and the own country code:")),
        m_pOutside);
    form->addRow(buttons);
    setMinimumWidth(480);
    UiTextApply::ApplyToDialog(this, IDD_DLG_LOCATION);
}

// The label is parented to the dialog, which owns it.
QLabel* CDlg_Location::Label(unsigned id, const QString& text) {
    auto* label = new QLabel(text, this);
    UiTextApply::SetId(label, id);
    return label;
}

// Only the two edited fields are set; every other field keeps LocationSettings' default. The text
// is taken as typed, and an empty edit gives an empty string.
LocationSettings CDlg_Location::Settings() const {
    LocationSettings settings;
    settings.m_strCountryCode = m_pCountry->text().toStdString();
    settings.m_strOutsideAccess = m_pOutside->text().toStdString();
    return settings;
}
