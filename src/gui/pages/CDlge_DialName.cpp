/*
 * Implements the phonebook entry dialog. The constructor builds the widgets, tags each with its
 * resource id, loads the entry into them and then applies UI texts by dialog id. Properties from
 * Props() decide whether the info lines are editable and written back, whether crescendo is
 * offered, how many melodies are listed and whether the outgoing MSN is stored. The info text is
 * split over two edits on load and joined again on OK. Loudness lives in a slider plus a crescendo
 * box that SyncSliderAndBox keeps in step, and refused input goes through a replaceable static
 * handler.
 */
#include "pages/CDlge_DialName.h"
#include "common_files/UiString.h"
#include "pages/MsnGoList.h"

#include "common_files/ResourceIds.h"
#include "common_files/StringSource.h"
#include "common_files/UiTextApply.h"
#include "data/CData_All.h"
#include "data/CData_DialName.h"
#include "pages/CharFilterValidator.h"
#include "phonetype/PhoneTypeProperties.h"
#include "platform/Cp1252.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <algorithm>

namespace {

constexpr unsigned kNumberId = 1412;
constexpr unsigned kNameId = 1413;
constexpr unsigned kInfo1Id = 9180;
constexpr unsigned kInfo2Id = 9182;
constexpr unsigned kMsnGoId = 9081;
constexpr unsigned kMelodyId = 1441;

// Default handler: beeps, then shows a modal box with the dialog's title and a single OK button.
void StandardMessage(QWidget* dialog, QMessageBox::Icon icon, const QString& text) {
    QApplication::beep();
    QMessageBox box(icon, dialog->windowTitle(), text, QMessageBox::Ok, dialog);
    box.exec();
}

// A function-local static, created on first use and shared by every dialog instance, so
// SetMessageHandler changes it for all of them.
CPropertyPageBase::MessageHandler& Handler() {
    static CPropertyPageBase::MessageHandler handler = StandardMessage;
    return handler;
}

// The length is enforced twice, by setMaxLength and by a validator that also applies the character
// test.
QLineEdit* FilteredEdit(QWidget* parent, const char* name, CharFilterValidator::CharTest test,
                        int maxLength) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMaxLength(maxLength);
    edit->setValidator(new CharFilterValidator(std::move(test), maxLength, edit));
    return edit;
}

} // namespace

CDlge_DialName::CDlge_DialName(CData_DialName& entry, const CData_All& data, QWidget* parent)
    : QDialog(parent), m_entry(entry), m_data(data) {
    setProperty(UiTextApply::kDialogIdProperty, IDD_DLGE_DIALNAME);
    setWindowTitle(tr("Phonebook entry"));
    BuildControls();
    SetIds();
    LoadFromEntry();
    UiTextApply::ApplyToDialog(this, IDD_DLGE_DIALNAME);
}

void CDlge_DialName::SetMessageHandler(CPropertyPageBase::MessageHandler handler) {
    // A null handler restores StandardMessage, so the call in accept always has a function to
    // call.
    Handler() = handler ? std::move(handler) : StandardMessage;
}

void CDlge_DialName::BuildControls() {
    m_pName = FilteredEdit(this, "nameEdit", CharFilterValidator::IsNameChar, kNameLength);
    m_pNumber = FilteredEdit(this, "numberEdit", CharFilterValidator::IsNumberChar, kNumberLength);
    m_pInfo1 = FilteredEdit(this, "infoLine1", CharFilterValidator::IsNameChar, kInfoLineLength);
    m_pInfo2 = FilteredEdit(this, "infoLine2", CharFilterValidator::IsNameChar, kInfoLineLength);
    m_pMsnGo = new QComboBox(this);
    m_pMsnGo->setObjectName(QStringLiteral("msnGoList"));
    m_pMelody = new QComboBox(this);
    m_pMelody->setObjectName(QStringLiteral("melodyList"));
    m_pLoud = new QSlider(Qt::Horizontal, this);
    m_pLoud->setObjectName(QStringLiteral("loudSlider"));
    // Seven positions, 0 to 6; the crescendo code 7 is never a slider position.
    m_pLoud->setRange(0, 6);
    m_pCrescendo = new QCheckBox(tr("Crescendo"), this);
    m_pCrescendo->setObjectName(QStringLiteral("crescendoBox"));
    m_pNameLabel = new QLabel(tr("Name"), this);
    m_pNumberLabel = new QLabel(tr("Number"), this);
    m_pInfoLabel = new QLabel(tr("Info text"), this);
    m_pMsnGoLabel = new QLabel(tr("Outgoing MSN"), this);
    m_pMelodyLabel = new QLabel(tr("Melody"), this);
    m_pLoudLabel = new QLabel(tr("Loudness"), this);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CDlge_DialName::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CDlge_DialName::reject);
    connect(m_pCrescendo, &QCheckBox::clicked, this, &CDlge_DialName::SyncSliderAndBox);

    auto* form = new QFormLayout(this);
    form->addRow(m_pNameLabel, m_pName);
    form->addRow(m_pNumberLabel, m_pNumber);
    form->addRow(m_pInfoLabel, m_pInfo1);
    // The second info line shares the first one's caption and gets an empty label.
    form->addRow(QString(), m_pInfo2);
    form->addRow(m_pMsnGoLabel, m_pMsnGo);
    form->addRow(m_pMelodyLabel, m_pMelody);
    form->addRow(m_pLoudLabel, m_pLoud);
    form->addRow(QString(), m_pCrescendo);
    form->addRow(buttons);
    // Phone types without info text keep both lines disabled, and StoreToEntry then leaves the
    // stored text alone.
    const bool infoText = Props().m_bInfoText != 0;
    m_pInfo1->setEnabled(infoText);
    m_pInfo2->setEnabled(infoText);
}

void CDlge_DialName::SetIds() {
    const std::pair<QWidget*, unsigned> ids[] = {
        {m_pName, kNameId},
        {m_pNumber, kNumberId},
        {m_pInfo1, kInfo1Id},
        {m_pInfo2, kInfo2Id},
        {m_pMsnGo, kMsnGoId},
        {m_pMelody, kMelodyId},
        {m_pLoud, IDC_DIALNAME_LOUD},
        {m_pCrescendo, IDC_DIALNAME_LOUD_TUMESCENT},
        {m_pNumberLabel, IDC_DIALNAME_MSN_STATIC},
        {m_pNameLabel, IDC_DIALNAME_NAME_STATIC},
        {m_pMsnGoLabel, IDC_DIALNAME_MSN_GO_STATIC},
        {m_pLoudLabel, IDC_DIALNAME_LOUD_STATIC},
        {m_pMelodyLabel, IDC_DIALNAME_MELODYEXT_STATIC},
        {m_pInfoLabel, IDC_DIALNAME_INFOTEXT_STATIC},
    };
    for (const auto& [widget, id] : ids)
        UiTextApply::SetId(widget, id);
}

void CDlge_DialName::LoadFromEntry() {
    // Stored texts longer than the edits allow are cut on display, and StoreToEntry writes the cut
    // text back on OK.
    m_pName->setText(Cp1252::ToQString(m_entry.m_strName).left(kNameLength));
    m_pNumber->setText(Cp1252::ToQString(m_entry.m_strMsnExt).left(kNumberLength));
    const QString info = Cp1252::ToQString(m_entry.m_strInfotext);
    QString line1 = info.left(kInfoLineLength);
    while (line1.endsWith(QLatin1Char(' ')))
        line1.chop(1);
    m_pInfo1->setText(line1);
    m_pInfo2->setText(info.mid(kInfoLineLength, kInfoLineLength));
    FillMsnGoList();
    FillMelodyList();
    // Crescendo is shown only for a stored 7 on a type that supports it. Otherwise the stored
    // value goes to the slider, which clamps it to 0 to 6, so a stored 7 on a type without
    // crescendo shows as 6.
    const bool crescendo = m_entry.m_nLoud == kLoudCrescendo && Props().m_bLoud7 != 0;
    m_pCrescendo->setChecked(crescendo);
    // A telephone without crescendo ringing cannot take loudness 7.
    m_pCrescendo->setEnabled(Props().m_bLoud7 != 0);
    if (!crescendo)
        m_pLoud->setValue(m_entry.m_nLoud);
    // Run once so the slider's enabled state matches the box as loaded.
    SyncSliderAndBox();
}

void CDlge_DialName::FillMsnGoList() {
    MsnGoList::Fill(*m_pMsnGo, *m_pMsnGoLabel, m_data.m_Cfg);
    // A stored index past the list falls back to the first entry. A negative one leaves nothing
    // selected, which StoreToEntry stores as 0.
    m_pMsnGo->setCurrentIndex(m_entry.m_nMsnGo < m_pMsnGo->count() ? m_entry.m_nMsnGo : 0);
}

void CDlge_DialName::FillMelodyList() {
    m_pMelody->clear();
    m_pMelody->addItem(UiString(IDS_STR_STANDARD));
    m_pMelody->addItem(UiString(IDS_STR_SPECIALTONE));
    // Two fixed entries and then numbered melodies. A count of 5 gives Standard, Special tone and
    // Melody 1 to 3; a count below 3 leaves just the two fixed entries.
    for (int k = 1; k <= Props().m_nMelodyCount - 2; ++k)
        m_pMelody->addItem(UiString(IDS_STR_MELODY) + QStringLiteral(" %1").arg(k));
    // A stored index past the list falls back to the first entry.
    m_pMelody->setCurrentIndex(m_entry.m_nMelodyExt < m_pMelody->count() ? m_entry.m_nMelodyExt
                                                                         : 0);
}

// Crescendo ringing has no slider position: the slider rests at the middle and is disabled
// while the box is ticked.
void CDlge_DialName::SyncSliderAndBox() {
    const bool crescendo = m_pCrescendo->isChecked();
    const int loud = crescendo ? kLoudCrescendo : m_pLoud->value();
    m_pLoud->setEnabled(!crescendo);
    // The slider itself holds only 0 to 6, so only the crescendo code 7 takes the first branch;
    // any other value is set back unchanged.
    m_pLoud->setValue(loud > 6 ? 3 : loud);
}

QString CDlge_DialName::InfoText() const {
    QString text =
        m_pInfo1->text().leftJustified(kInfoLineLength, QLatin1Char(' ')) + m_pInfo2->text();
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

void CDlge_DialName::accept() {
    // Name and number are both required. The dialog stays open with focus on the name, even when
    // only the number is empty.
    if (m_pName->text().isEmpty() || m_pNumber->text().isEmpty()) {
        Handler()(this, QMessageBox::Warning, UiString(IDS_STR_DIALNAME_ERR1));
        m_pName->setFocus();
        return;
    }
    StoreToEntry();
    QDialog::accept();
}

void CDlge_DialName::StoreToEntry() {
    m_entry.m_strName = Cp1252::FromQString(m_pName->text());
    m_entry.m_strMsnExt = Cp1252::FromQString(m_pNumber->text());
    if (Props().m_bInfoText)
        m_entry.m_strInfotext = Cp1252::FromQString(InfoText());
    // Crescendo is stored as 7 whatever position the disabled slider shows.
    m_entry.m_nLoud = m_pCrescendo->isChecked() ? kLoudCrescendo : m_pLoud->value();
    // currentIndex is -1 when nothing is selected; std::max then stores 0.
    m_entry.m_nMelodyExt = std::max(m_pMelody->currentIndex(), 0);
    // Without MSN selection the stored outgoing MSN keeps its old value.
    if (Props().HasMsnSelection())
        m_entry.m_nMsnGo = std::max(m_pMsnGo->currentIndex(), 0);
}
