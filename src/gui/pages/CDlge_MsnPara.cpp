/*
 * Edits the settings of one MSN in the shared configuration: number, name, ringing for external
 * and internal calls, call deflection, forwarding number, charge limit and, for one MSN, the
 * network mailbox. BuildControls creates the widgets, Load fills them from the record and the
 * telephone's properties, and ApplyRules and ApplyMailboxMode then set which widgets are enabled.
 * The dialog keeps the loaded values (shownLoud, m_nShownLimit, m_fields' snapshot) so that Store
 * writes a value only when the user changed what was shown. The forwarding field is shared between
 * two strings, m_strAws and m_strClientNumber, and the mailbox switch decides which of the two it
 * holds.
 */
#include "pages/CDlge_MsnPara.h"

#include "app/CTF10CfApp.h"
#include "common_files/ResourceIds.h"
#include "common_files/UiTextApply.h"
#include "data/CData_All.h"
#include "pages/CPpS_MsnPara.h"
#include "pages/PageControls.h"
#include "phonetype/PhoneTypeCode.h"
#include "platform/Cp1252.h"
#include "types/FieldFormat.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

using namespace PageControls;

namespace {

// The mailbox can be offered when the first module slot holds a module of this type, even if the
// telephone has no voice mail of its own.
constexpr int kAnswerMachineModule = 2;
// Only the MSN at index 9 can carry the mailbox switch.
constexpr int kMailboxMsn = 9;
constexpr int kShortName = 5;
constexpr int kLongNameFirmware = 2000;

// TX08 telephones get no charge limit: their limit switch is cleared and disabled.
bool IsTx08(int type) {
    return type == kPhoneTX08 || type == kPhoneTX08U;
}

} // namespace

// m_msn refers straight to the entry at index in the configuration's MSN array, so Store changes
// the configuration itself and no copy is kept.
CDlge_MsnPara::CDlge_MsnPara(CData_All& data, CTF10CfApp& app, int index, QWidget* parent)
    : QDialog(parent), m_data(data), m_app(app),
      m_msn(data.m_Cfg.m_MsnPara[static_cast<std::size_t>(index)]), m_nIndex(index) {
    setProperty(UiTextApply::kDialogIdProperty, IDD_DLGE_MSNPARA);
    setWindowTitle(tr("MSN settings"));
    BuildControls();
    // UI texts must be applied before Load, because Load saves the forwarding label's text and
    // rewrites the name label's digit from the applied text.
    UiTextApply::ApplyToDialog(this, IDD_DLGE_MSNPARA);
    Load();
}

// Telephones from firmware 2.00 on show eight characters of an MSN's name, older ones five.
int CDlge_MsnPara::NameLength() {
    return Props().m_nFirmwareVersion >= kLongNameFirmware
               ? static_cast<int>(FieldFormats::kMsnTxt.MaxLength())
               : kShortName;
}

void CDlge_MsnPara::BuildControls() {
    auto* layout = new QVBoxLayout(this);
    auto* head = new QGridLayout;
    QLabel* id = NewLabel(this, IDC_MSNPARA_ID_STATIC,
                          tr("MSN %1").arg(Cp1252::ToQString(m_msn.GetInfo(0))));
    head->addWidget(id, 0, 0, 1, 2);
    m_pMsn = NewFieldEdit(this, IDC_MSNPARA_MSN, FieldFormats::kMsnNumber);
    AddRow(head, NewLabel(this, IDC_MSNPARA_MSN_STATIC, tr("Number:")), m_pMsn);
    m_pTxt = NewFieldEdit(this, IDC_MSNPARA_TXT, FieldFormats::kMsnTxt);
    m_pTxtLabel =
        AddRow(head, NewLabel(this, IDC_MSNPARA_TXT_STATIC, tr("Name (5 characters):")), m_pTxt);
    layout->addLayout(head);
    auto* ringing = new QHBoxLayout;
    ringing->addWidget(BuildRingingGroup(m_external, IDC_MSNPARA_LOUD, IDC_MSNPARA_LOUD_TUMESCENT,
                                         IDC_MSNPARA_MELODY, tr("External calls")));
    m_pInternalGroup =
        BuildRingingGroup(m_internal, IDC_MSNPARA_LOUDINTERN, IDC_MSNPARA_LOUDINTERN_TUMESCENT,
                          IDC_MSNPARA_MELODYINTERN, tr("Internal calls"));
    ringing->addWidget(m_pInternalGroup);
    layout->addLayout(ringing);
    layout->addWidget(BuildNumberGroup());
    m_pMailbox = NewCheck(this, IDC_MSNPARA_MAILBOX, tr("Network mailbox on this MSN"));
    layout->addWidget(m_pMailbox);
    connect(m_pMailbox, &QCheckBox::clicked, this, &CDlge_MsnPara::OnMailboxSwitch);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    UiTextApply::SetId(buttons->button(QDialogButtonBox::Ok), IDOK);
    UiTextApply::SetId(buttons->button(QDialogButtonBox::Cancel), IDCANCEL);
    connect(buttons, &QDialogButtonBox::accepted, this, &CDlge_MsnPara::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CDlge_MsnPara::reject);
    layout->addWidget(buttons);
}

QGroupBox* CDlge_MsnPara::BuildRingingGroup(Ringing& ringing, unsigned sliderId, unsigned boxId,
                                            unsigned melodyId, const QString& title) {
    // The labels and the frame take their ids from the slider's: internal or external calls.
    const bool internal = sliderId == IDC_MSNPARA_LOUDINTERN;
    // The ringing settings get their own frame; ApplyMailboxMode disables the whole frame through
    // the slider's parent widget.
    QGroupBox* group =
        NewGroup(this, internal ? IDC_MSNPARA_INTERN_FRAME : IDC_MSNPARA_EXTERN_FRAME, title);
    auto* grid = new QGridLayout(group);
    ringing.slider = NewSlider(group, sliderId, kLoudMax);
    AddRow(grid,
           NewLabel(group, internal ? IDC_MSNPARA_LOUDINTERN_STATIC : IDC_MSNPARA_LOUD_STATIC,
                    tr("Volume:")),
           ringing.slider);
    ringing.crescendo = NewCheck(group, boxId, tr("Crescendo"));
    grid->addWidget(ringing.crescendo, grid->rowCount(), 1);
    ringing.melody = NewList(group, melodyId);
    AddRow(grid,
           NewLabel(group, internal ? IDC_MSNPARA_MELODYINTERN_STATIC : IDC_MSNPARA_MELODY_STATIC,
                    tr("Melody:")),
           ringing.melody);
    // The lambda holds a reference to m_external or m_internal, both members that live as long as
    // the dialog.
    connect(ringing.crescendo, &QCheckBox::clicked, this,
            [&ringing] { SyncSliderAndBox(ringing); });
    return group;
}

QGroupBox* CDlge_MsnPara::BuildNumberGroup() {
    m_pLimitGroup = NewGroup(this, IDC_MSNPARA_LIMIT_FRAME, tr("Numbers and charge limit"));
    auto* grid = new QGridLayout(m_pLimitGroup);
    m_pCallDelectionNo =
        NewFieldEdit(m_pLimitGroup, IDC_MSNPARA_CALLDELECTIONNO, FieldFormats::kMsnNumber);
    AddRow(grid, NewLabel(m_pLimitGroup, IDC_MSNPARA_CALLDELECTION_STATIC, tr("Call deflection:")),
           m_pCallDelectionNo);
    m_pAws = NewFieldEdit(m_pLimitGroup, IDC_MSNPARA_MSNAWS, FieldFormats::kMsnNumber);
    m_pAwsLabel = AddRow(
        grid, NewLabel(m_pLimitGroup, IDC_MSNPARA_MSNAWS_STATIC, tr("Forwarding number:")), m_pAws);
    // Label 9157 only carries the mailbox wording for the forwarding label.
    m_pMailboxText =
        NewLabel(m_pLimitGroup, IDC_MSNPARA_MAILBOX_STATIC, tr("Mailbox client number:"));
    m_pMailboxText->hide();
    m_pLimitOn = NewCheck(m_pLimitGroup, IDC_MSNPARA_LIMIT_ON, tr("Charge limit:"));
    m_pTaxLimit = NewFieldEdit(m_pLimitGroup, IDC_MSNPARA_TAXLIMIT, FieldFormats::kTaxLimit);
    const int row = grid->rowCount();
    grid->addWidget(m_pLimitOn, row, 0);
    grid->addWidget(m_pTaxLimit, row, 1);
    connect(m_pLimitOn, &QCheckBox::clicked, this, &CDlge_MsnPara::OnLimitSwitch);
    connect(m_pTaxLimit, &QLineEdit::editingFinished, this, &CDlge_MsnPara::OnLimitEdited);
    return m_pLimitGroup;
}

void CDlge_MsnPara::Load() {
    const PhoneTypeProperties& props = m_app.Properties();
    // Saved before any mailbox switch so the forwarding wording can be restored.
    m_strAwsText = m_pAwsLabel->text();
    const QString length = QString::number(NameLength());
    // For example, firmware 2000 or later turns "Name (5 characters):" into a label with the
    // longer length; older firmware leaves it as it is.
    m_pTxtLabel->setText(m_pTxtLabel->text().replace(QLatin1Char('5'), length));
    m_pTxt->setMaxLength(NameLength());
    m_fields.AddText(m_pMsn, m_msn.m_strMsn);
    m_fields.AddText(m_pTxt, m_msn.m_strTxt);
    m_fields.AddText(m_pCallDelectionNo, m_msn.m_strCallDelectionNo);
    m_fields.Load();
    // An MSN without a name shows its placeholder, which is no text of its own.
    m_pTxt->setPlaceholderText(CPpS_MsnPara::PlaceholderName(m_nIndex));
    for (Ringing* ringing : {&m_external, &m_internal}) {
        ringing->melody->clear();
        // With m_nMelodyCount of 10 the list gets eight entries, "Melody 1" to "Melody 8", whose
        // data values 0 to 7 are the stored melody codes.
        for (int k = 1; k <= props.m_nMelodyCount - 2; ++k)
            ringing->melody->addItem(
                UiString(IDS_STR_MELODY, tr("Melody")) + QStringLiteral(" %1").arg(k), k - 1);
    }
    LoadRinging(m_external, m_msn.m_nLoud, m_msn.m_nMelody);
    LoadRinging(m_internal, m_msn.m_nLoudIntern, m_msn.m_nMelodyIntern);
    m_fields.AddList(m_external.melody, m_msn.m_nMelody);
    m_fields.AddList(m_internal.melody, m_msn.m_nMelodyIntern);
    // The checkbox's state follows the value: 0 means no limit.
    m_nShownLimit = m_msn.m_nTaxLimit;
    m_pLimitOn->setChecked(m_msn.m_nTaxLimit != 0);
    m_pTaxLimit->setText(QString::number(m_msn.m_nTaxLimit));
    m_strAws = m_msn.m_strMsnAws;
    m_strClientNumber = m_data.m_Cfg.m_VoiceMail.m_strVoiceMailClientNumber;
    const bool mailboxPhone = props.m_bVoiceMail != 0 ||
                              m_data.m_Cfg.m_VersionModule[0].m_nModuleType == kAnswerMachineModule;
    m_bMailboxOffered = mailboxPhone && m_nIndex == kMailboxMsn;
    // The box starts checked only when a client number is already stored, so an empty client
    // number means the mailbox is off.
    m_bMailboxShown = m_bMailboxOffered && !m_strClientNumber.empty();
    m_pMailbox->setVisible(m_bMailboxOffered);
    m_pMailbox->setChecked(m_bMailboxShown);
    ApplyRules();
    // The snapshot is taken last, after ApplyRules, so it holds what the user actually sees.
    m_fields.Snapshot();
}

void CDlge_MsnPara::LoadRinging(Ringing& ringing, int loud, int melody) {
    // A stored crescendo value counts as crescendo only on a telephone with m_bLoud7; elsewhere it
    // goes to the slider, which clamps it to its range.
    const bool crescendo = loud == kLoudCrescendo && m_app.Properties().m_bLoud7 != 0;
    ringing.crescendo->setVisible(m_app.Properties().m_bLoud7 != 0);
    ringing.crescendo->setChecked(crescendo);
    if (!crescendo)
        ringing.slider->setValue(loud);
    SyncSliderAndBox(ringing);
    // shownLoud is the value after clamping, so a stored value the slider cannot show stays in the
    // record unless the user moves the slider or toggles crescendo.
    ringing.shownLoud = LoudOf(ringing);
    const int position = ringing.melody->findData(melody);
    // A melody code missing from the list gives index -1, which leaves the list with no selection.
    ringing.melody->setCurrentIndex(position);
}

int CDlge_MsnPara::LoudOf(const Ringing& ringing) {
    return ringing.crescendo->isChecked() ? kLoudCrescendo : ringing.slider->value();
}

// Crescendo ringing has no slider position: the slider rests at the middle and is disabled.
void CDlge_MsnPara::SyncSliderAndBox(Ringing& ringing) {
    const bool crescendo = ringing.crescendo->isChecked();
    const int loud = crescendo ? kLoudCrescendo : ringing.slider->value();
    ringing.slider->setEnabled(!crescendo);
    // Any value above kLoudMax, as crescendo gives here, puts the slider at 3; clearing crescendo
    // then re-enables the slider at 3.
    ringing.slider->setValue(loud > kLoudMax ? 3 : loud);
}

void CDlge_MsnPara::ApplyRules() {
    const PhoneTypeProperties& props = m_app.Properties();
    const bool limits = props.m_bMsnDeflection != 0;
    m_pLimitGroup->setEnabled(limits);
    // The checkbox is cleared but the text is left, and Store skips a disabled checkbox, so a TX08
    // record keeps its stored limit.
    if (IsTx08(m_data.m_Version.m_nPhoneType)) {
        m_pLimitOn->setChecked(false);
        m_pLimitOn->setEnabled(false);
    }
    m_pTaxLimit->setEnabled(m_pLimitOn->isChecked());
    m_pInternalGroup->setEnabled(props.m_bMsnIntern != 0);
    // ApplyMailboxMode sets the enabled state of the same widgets again, so its result is the one
    // that counts.
    ApplyMailboxMode();
}

void CDlge_MsnPara::OnLimitSwitch(bool on) {
    // Checked always goes with a non-zero limit: switching on with 0 or non-numeric text gives 1,
    // switching off writes 0.
    if (on && m_pTaxLimit->text().toInt() == 0)
        m_pTaxLimit->setText(QStringLiteral("1"));
    if (!on)
        m_pTaxLimit->setText(QStringLiteral("0"));
    m_pTaxLimit->setEnabled(on);
}

// A limit of 0 is no limit.
void CDlge_MsnPara::OnLimitEdited() {
    // QString::toInt gives 0 for non-numeric text as well, so such text also turns the limit off.
    if (m_pTaxLimit->text().toInt() != 0)
        return;
    m_pLimitOn->setChecked(false);
    OnLimitSwitch(false);
}

void CDlge_MsnPara::OnMailboxSwitch(bool on) {
    // The field swaps between the forwarding number and the mailbox number.
    const std::string shown = Cp1252::FromQString(m_pAws->text());
    (on ? m_strAws : m_strClientNumber) = shown;
    ApplyMailboxMode();
}

// In mailbox mode the telephone forwards this MSN to the network mailbox: ringing, limit and
// deflection are not used, and the field holds the mailbox's client number.
void CDlge_MsnPara::ApplyMailboxMode() {
    const bool mailbox = m_bMailboxOffered && m_pMailbox->isChecked();
    m_pAwsLabel->setText(mailbox ? m_pMailboxText->text() : m_strAwsText);
    m_pAws->setText(Cp1252::ToQString(mailbox ? m_strClientNumber : m_strAws));
    const bool limits = m_app.Properties().m_bMsnDeflection != 0;
    const std::initializer_list<QWidget*> ringingAndLimit = {
        m_external.slider->parentWidget(), m_pCallDelectionNo, m_pLimitOn, m_pTaxLimit};
    for (QWidget* widget : ringingAndLimit)
        widget->setEnabled(!mailbox);
    if (!mailbox) {
        m_pLimitOn->setEnabled(limits && !IsTx08(m_data.m_Version.m_nPhoneType));
        m_pTaxLimit->setEnabled(m_pLimitOn->isChecked());
    }
    m_pInternalGroup->setEnabled(!mailbox && m_app.Properties().m_bMsnIntern != 0);
    // The group stays enabled in mailbox mode even without deflection support, so the
    // client-number field can still be edited.
    m_pLimitGroup->setEnabled(limits || mailbox);
}

void CDlge_MsnPara::accept() {
    for (QLineEdit* edit : {m_pMsn, m_pTxt, m_pCallDelectionNo, m_pAws, m_pTaxLimit}) {
        // Empty and disabled fields pass; the first filled field that fails its validator gets the
        // focus, a beep sounds and the dialog stays open.
        if (edit->isEnabled() && !edit->text().isEmpty() && !edit->hasAcceptableInput()) {
            edit->setFocus();
            QApplication::beep();
            return;
        }
    }
    Store();
    QDialog::accept();
}

void CDlge_MsnPara::Store() {
    m_fields.Store();
    for (auto [ringing, field] :
         {std::pair{&m_external, &m_msn.m_nLoud}, std::pair{&m_internal, &m_msn.m_nLoudIntern}}) {
        // For example, a record loudness the slider clamped is only overwritten when the value now
        // shown differs from the one first shown.
        if (LoudOf(*ringing) != ringing->shownLoud)
            *field = LoudOf(*ringing);
    }
    const int limit = m_pLimitOn->isChecked() ? m_pTaxLimit->text().toInt() : 0;
    // A disabled checkbox, as on TX08 or in mailbox mode, leaves the record's limit alone;
    // unchecking a loaded limit of 50 writes 0.
    if (m_pLimitOn->isEnabled() && limit != m_nShownLimit)
        m_msn.m_nTaxLimit = limit;
    const bool mailbox = m_bMailboxOffered && m_pMailbox->isChecked();
    (mailbox ? m_strClientNumber : m_strAws) = Cp1252::FromQString(m_pAws->text());
    // The forwarding number is always written, including one kept from before the mailbox switch.
    m_msn.m_strMsnAws = m_strAws;
    // Turning off a mailbox that was shown at load clears the client number, which is how Load
    // tells that the mailbox is off; if it was never shown, the number is left as it is.
    if (mailbox)
        m_data.m_Cfg.m_VoiceMail.m_strVoiceMailClientNumber = m_strClientNumber;
    else if (m_bMailboxShown)
        m_data.m_Cfg.m_VoiceMail.m_strVoiceMailClientNumber.clear();
}
