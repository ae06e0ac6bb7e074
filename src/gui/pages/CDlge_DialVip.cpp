/*
 * Implements the VIP entry dialog: an id label, a number edit and a name edit, with OK and Cancel.
 * The constructor builds and tags the widgets, loads the entry with texts cut to the edits' limits
 * and applies UI texts by dialog id. For types with the dial-indication flag it also swaps the
 * title for a string-table caption. On OK both edits are copied back unconditionally, so a text
 * cut on load stays cut.
 */
#include "pages/CDlge_DialVip.h"

#include "common_files/ResourceIds.h"
#include "common_files/StringSource.h"
#include "common_files/UiTextApply.h"
#include "data/CData_DialVip.h"
#include "pages/CharFilterValidator.h"
#include "phonetype/PhoneTypeProperties.h"
#include "platform/Cp1252.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

constexpr unsigned kIdTextId = 1262;
constexpr unsigned kNumberId = 1264;
constexpr unsigned kNameId = 1266;

// The length is enforced by setMaxLength and by the validator, which also applies the character
// test; the edit is tagged with its resource id for UiTextApply.
QLineEdit* FilteredEdit(QWidget* parent, const char* name, CharFilterValidator::CharTest test,
                        int maxLength, unsigned id) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMaxLength(maxLength);
    edit->setValidator(new CharFilterValidator(std::move(test), maxLength, edit));
    UiTextApply::SetId(edit, id);
    return edit;
}

QLabel* Label(QWidget* parent, const QString& text, unsigned id) {
    auto* label = new QLabel(text, parent);
    UiTextApply::SetId(label, id);
    return label;
}

} // namespace

CDlge_DialVip::CDlge_DialVip(CData_DialVip& entry, QWidget* parent)
    : QDialog(parent), m_entry(entry) {
    setProperty(UiTextApply::kDialogIdProperty, IDD_DLGE_DIALVIP);
    setWindowTitle(tr("VIP entry"));
    BuildControls();
    // GetInfo(0) supplies the entry's identity; it is display only and never written back.
    m_pId->setText(Cp1252::ToQString(m_entry.GetInfo(0)));
    m_pNumber->setText(Cp1252::ToQString(m_entry.m_strMsn).left(kNumberLength));
    m_pName->setText(Cp1252::ToQString(m_entry.m_strName).left(kNameLength));
    UiTextApply::ApplyToDialog(this, IDD_DLGE_DIALVIP);
    // The type-specific caption replaces the title only when the string table has it; otherwise
    // the earlier title stays.
    if (Props().m_bDialVipDialInd) {
        const std::string caption = LoadUiString(IDS_STR_DIALVIP_DIALIND_DLG);
        if (!caption.empty())
            setWindowTitle(Cp1252::ToQString(caption));
    }
}

void CDlge_DialVip::BuildControls() {
    m_pId = Label(this, QString(), kIdTextId);
    m_pId->setObjectName(QStringLiteral("idText"));
    m_pNumber = FilteredEdit(this, "numberEdit", CharFilterValidator::IsNumberChar, kNumberLength,
                             kNumberId);
    m_pName = FilteredEdit(this, "nameEdit", CharFilterValidator::IsNameChar, kNameLength, kNameId);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CDlge_DialVip::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CDlge_DialVip::reject);
    auto* form = new QFormLayout(this);
    form->addRow(Label(this, tr("ID"), IDC_DIALVIP_ID_STATIC), m_pId);
    form->addRow(Label(this, tr("Number"), IDC_DIALVIP_MSN_STATIC), m_pNumber);
    form->addRow(Label(this, tr("Name"), IDC_DIALVIP_NAME_STATIC), m_pName);
    form->addRow(buttons);
}

void CDlge_DialVip::accept() {
    // Both fields are written even when unchanged, and there is no emptiness check, so an empty
    // number or name is accepted.
    m_entry.m_strMsn = Cp1252::FromQString(m_pNumber->text());
    m_entry.m_strName = Cp1252::FromQString(m_pName->text());
    QDialog::accept();
}
