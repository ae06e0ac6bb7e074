/*
 * Builds the basic dialling page as two columns of group boxes, pairs each control with a field of
 * the document's basic record through m_fields, and moves values between them. LoadFromData
 * refills the lists, loads the fields, then applies rules taken from the application's
 * telephone-type properties and the version record; these rules hide, disable, untick or reset
 * controls, and the snapshot is taken only afterwards. Picking a least-cost routing mode re-runs
 * the repeat rule while the page is open. StoreToData checks the enabled edit fields and writes
 * every bound field back only when all of them pass.
 */
#include "pages/CPpE_BasicDial.h"

#include "app/CTF10CfApp.h"
#include "common_files/ResourceIds.h"
#include "common_files/UiTextLookup.h"
#include "data/CData_All.h"
#include "docview/SettingTexts.h"
#include "pages/PageControls.h"
#include "phonetype/PhoneTypeCode.h"
#include "platform/Cp1252.h"
#include "types/FieldFormat.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace PageControls;

namespace {

// Item counts for the PABX type, internal number length and repeat lists; the loops make codes 0
// to count minus 1, so ten gives codes 0 to 9.
constexpr int kPabxTypes = 10;
constexpr int kDialLens = 10;
constexpr int kLcrRepeats = 10;
// The LcrMode code whose list entry takes a repeat count.
constexpr int kLcrModeWithRepeat = 4;
// List position, and also code, of the PABX entry that RenamePabxEntryForMartix replaces; position
// and code match because FillLists adds the codes in order from 0.
constexpr int kMartixPabxEntry = 1;
constexpr int kOemTypeKavlan = 4;

bool IsTx08(int type) {
    return type == kPhoneTX08 || type == kPhoneTX08U;
}

// Types on which the automatic outside line may be ticked; every other type has it unticked and
// disabled.
bool IsPlainSeries(int type) {
    return type == kPhoneTF10 || type == kPhoneTF14 || type == kPhoneTF16 || type == kPhoneTF20 ||
           type == kPhoneTF22;
}

// Telephones that cannot keep the PABX line at low power.
bool HasNoLowPowerPabx(int type) {
    // Linear check against the fixed list; any other type, including codes not listed here,
    // returns false and so allows low-power PABX operation unless m_bKM1 is set.
    for (const int none :
         {kPhoneTX08, kPhoneTX08U, kPhoneTX12, kPhoneTF16, kPhoneTX16, kPhoneTX22, kPhoneTX22U}) {
        if (type == none)
            return true;
    }
    return false;
}

// A box a rule forbids: unticked and disabled.
void Forbid(QCheckBox* box, bool allowed) {
    // Unticking comes before disabling, so a forbidden box never keeps a stored tick; an allowed
    // box is only enabled and keeps whatever m_fields.Load gave it.
    if (!allowed)
        box->setChecked(false);
    box->setEnabled(allowed);
}

// Clears first so a repeated load does not append; each item's data is its code and its text is
// the format with the code filled in, so count 10 with "%1" gives the texts "0" to "9".
void FillNumbered(QComboBox* list, int count, const QString& format) {
    list->clear();
    for (int code = 0; code < count; ++code)
        list->addItem(format.arg(code), code);
}

} // namespace

// The widgets must exist before BindFields pairs them with document fields; the lists stay empty
// until LoadFromData fills them.
CPpE_BasicDial::CPpE_BasicDial(CData_All& data, CTF10CfApp& app, QWidget* parent)
    : CPropertyPageBase(IDD_DLGE_BASICDIAL, data, app, parent) {
    BuildControls();
    BindFields();
    ApplyTexts();
}

void CPpE_BasicDial::BuildControls() {
    auto* columns = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);
    left->addWidget(BuildPabxGroup());
    left->addWidget(BuildLcrGroup());
    left->addStretch(1);
    right->addWidget(BuildFilterGroup());
    right->addWidget(BuildNumberGroup());
    // The user-to-user frame is kept in a member because ApplyRules shows and enables it
    // separately from its two boxes.
    m_pUusFrame = NewGroup(this, IDC_BASICDIAL_UUS_STATIC, tr("User-to-user information"));
    auto* uus = new QVBoxLayout(m_pUusFrame);
    m_pUusInternal = NewCheck(m_pUusFrame, IDC_BASICDIAL_UUSFILTERINTERNAL, tr("Internal calls"));
    m_pUusExternal = NewCheck(m_pUusFrame, IDC_BASICDIAL_UUSFILTEREXTERNAL, tr("External calls"));
    uus->addWidget(m_pUusInternal);
    uus->addWidget(m_pUusExternal);
    right->addWidget(m_pUusFrame);
    right->addStretch(1);
}

QGroupBox* CPpE_BasicDial::BuildPabxGroup() {
    QGroupBox* group = NewGroup(this, IDC_BASICDIAL_LINE_FRAME, tr("Line"));
    auto* grid = new QGridLayout(group);
    m_pPabxType = NewList(group, IDC_BASICDIAL_PABXTYPE);
    m_pPabxTypeLabel =
        AddRow(grid, NewLabel(group, IDC_BASICDIAL_PABXTYPE_STATIC, tr("PABX type:")), m_pPabxType);
    m_pDialPre = NewFieldEdit(group, IDC_BASICDIAL_DIALPRE, FieldFormats::kDialPre);
    AddRow(grid, NewLabel(group, IDC_BASICDIAL_DIALPRE_STATIC, tr("Outside line prefix:")),
           m_pDialPre);
    m_pDialLen = NewList(group, IDC_BASICDIAL_DIALLEN);
    AddRow(grid, NewLabel(group, IDC_BASICDIAL_DIALLEN_STATIC, tr("Internal number length:")),
           m_pDialLen);
    m_pAutoExt = NewCheck(group, IDC_BASICDIAL_AUTOEXT, tr("Automatic outside line"));
    m_pPabxAtLowPower =
        NewCheck(group, IDC_BASICDIAL_PABXATLOWPOWER, tr("PABX operation at low power"));
    m_pFreeSpeakSilence =
        NewCheck(group, IDC_BASICDIAL_FREESPEAKSILENCE, tr("Hands-free with do not disturb"));
    // Each box goes on a new row spanning both columns; rowCount grows with every add, so the
    // three boxes land in order below the label rows.
    for (QCheckBox* box : {m_pAutoExt, m_pPabxAtLowPower, m_pFreeSpeakSilence})
        grid->addWidget(box, grid->rowCount(), 0, 1, 2);
    return group;
}

QGroupBox* CPpE_BasicDial::BuildLcrGroup() {
    m_pLcrFrame = NewGroup(this, IDC_BASICDIAL_LCR_FRAME, tr("Least-cost routing"));
    auto* grid = new QGridLayout(m_pLcrFrame);
    m_pLcr = NewCheck(m_pLcrFrame, IDC_BASICDIAL_LCR, tr("Least-cost routing on"));
    grid->addWidget(m_pLcr, 0, 0, 1, 2);
    m_pLcrMode = NewList(m_pLcrFrame, IDC_BASICDIAL_LCRMODE);
    m_pLcrModeLabel =
        AddRow(grid, NewLabel(m_pLcrFrame, IDC_BASICDIAL_LCRMODE_STATIC, tr("Mode:")), m_pLcrMode);
    m_pLcrRepeat = NewList(m_pLcrFrame, IDC_BASICDIAL_LCRREPEAT);
    m_pLcrRepeatLabel = AddRow(
        grid, NewLabel(m_pLcrFrame, IDC_BASICDIAL_LCRREPEAT_STATIC, tr("Repeats:")), m_pLcrRepeat);
    // activated fires only on a choice made by the user, not on setCurrentIndex, so ApplyRules
    // calls ApplyLcrRule itself after the fields are loaded.
    connect(m_pLcrMode, &QComboBox::activated, this, [this] { ApplyLcrRule(); });
    return m_pLcrFrame;
}

QGroupBox* CPpE_BasicDial::BuildFilterGroup() {
    QGroupBox* group = NewGroup(this, IDC_BASICDIAL_FILTER_FRAME, tr("Filters"));
    auto* grid = new QGridLayout(group);
    m_pDialFilterUse = NewList(group, IDC_BASICDIAL_DIALFILTERUSE);
    AddRow(grid, NewLabel(group, IDC_BASICDIAL_DIALFILTERUSE_STATIC, tr("Dial filter:")),
           m_pDialFilterUse);
    m_pCallFilterUse = NewList(group, IDC_BASICDIAL_CALLFILTERUSE);
    m_pCallFilterUseLabel =
        AddRow(grid, NewLabel(group, IDC_BASICDIAL_CALLFILTERUSE_STATIC, tr("Call filter:")),
               m_pCallFilterUse);
    return group;
}

QGroupBox* CPpE_BasicDial::BuildNumberGroup() {
    QGroupBox* group = NewGroup(this, IDC_BASICDIAL_NUMBERS_FRAME, tr("Numbers"));
    auto* grid = new QGridLayout(group);
    m_pDirectCall = NewFieldEdit(group, IDC_BASICDIAL_DIRECTCALL, FieldFormats::kDirectCall);
    AddRow(grid, NewLabel(group, IDC_BASICDIAL_DIRECTCALL_STATIC, tr("Direct call:")),
           m_pDirectCall);
    m_pVoiceBoxNo = NewFieldEdit(group, IDC_BASICDIAL_VOICEBOXNO, FieldFormats::kVoiceBoxNo);
    m_pVoiceBoxLabel = AddRow(
        grid, NewLabel(group, IDC_BASICDIAL_VOICEBOX_STATIC, tr("Voice box:")), m_pVoiceBoxNo);
    m_pVoiceBoxNote = NewLabel(group, IDC_BASICDIAL_VOICEBOX_STATIC2, tr("(internal number)"));
    // The note sits in the field column of the next free row, under the voice-box edit.
    grid->addWidget(m_pVoiceBoxNote, grid->rowCount(), 1);
    return group;
}

// Each control is paired with one field of the document's basic record; m_fields.Load, Snapshot
// and Store act on these pairs.
void CPpE_BasicDial::BindFields() {
    CData_Basic& basic = Data().m_Cfg.m_Basic;
    m_fields.AddList(m_pPabxType, basic.m_nPabxType);
    m_fields.AddText(m_pDialPre, basic.m_strDialPre);
    m_fields.AddList(m_pDialLen, basic.m_nDialLen);
    m_fields.AddCheck(m_pAutoExt, basic.m_bAutoExt);
    m_fields.AddCheck(m_pPabxAtLowPower, basic.m_bPabxAtLowPower);
    m_fields.AddCheck(m_pFreeSpeakSilence, basic.m_bFreeSpeakSilence);
    m_fields.AddCheck(m_pLcr, basic.m_bLcr);
    m_fields.AddList(m_pLcrMode, basic.m_nLcrMode, 0);
    m_fields.AddList(m_pLcrRepeat, basic.m_nLcrRepeat);
    m_fields.AddList(m_pDialFilterUse, basic.m_nDialFilterUse);
    m_fields.AddList(m_pCallFilterUse, basic.m_nCallFilterUse);
    m_fields.AddText(m_pDirectCall, basic.m_strDirectCall);
    m_fields.AddText(m_pVoiceBoxNo, basic.m_strVoiceBoxNo);
    m_fields.AddCheck(m_pUusInternal, basic.m_bUusFilterInternal);
    m_fields.AddCheck(m_pUusExternal, basic.m_bUusFilterExternal);
}

void CPpE_BasicDial::FillLists() {
    // Each PABX text comes from SettingTexts in its plain form and is converted from code page
    // 1252; the item data is the code.
    m_pPabxType->clear();
    for (int code = 0; code < kPabxTypes; ++code)
        m_pPabxType->addItem(
            Cp1252::ToQString(SettingTexts::PabxTypeText(code, false, ProgramTexts())), code);
    if (App().m_strOem == "MARTIX")
        RenamePabxEntryForMartix();
    FillNumbered(m_pDialLen, kDialLens, QStringLiteral("%1"));
    FillChoices(m_pLcrMode, "LcrMode");
    FillNumbered(m_pLcrRepeat, kLcrRepeats, QStringLiteral("%1"));
    FillChoices(m_pDialFilterUse, "DialFilterUse");
    FillChoices(m_pCallFilterUse, "CallFilterUse");
}

// The MARTIX edition names its PABX of type 1.
void CPpE_BasicDial::RenamePabxEntryForMartix() {
    // Swaps the entry at position 1 for the other form of its text. Removal must leave nine items
    // and insertion ten; otherwise a warning is shown and the list is left as it stands.
    m_pPabxType->removeItem(kMartixPabxEntry);
    if (m_pPabxType->count() != kPabxTypes - 1) {
        ShowMessage(QMessageBox::Warning, UiString(IDS_STR_DELETE_ERROR_PABX_LIST, QString()));
        return;
    }
    m_pPabxType->insertItem(
        kMartixPabxEntry,
        Cp1252::ToQString(SettingTexts::PabxTypeText(kMartixPabxEntry, true, ProgramTexts())),
        kMartixPabxEntry);
    if (m_pPabxType->count() != kPabxTypes)
        ShowMessage(QMessageBox::Warning, UiString(IDS_STR_CREATE_ERROR_PABX_LIST, QString()));
}

void CPpE_BasicDial::LoadFromData() {
    FillLists();
    // The voice-box length limit comes from its field format and is set on each load, before the
    // stored text is loaded.
    m_pVoiceBoxNo->setMaxLength(static_cast<int>(FieldFormats::kVoiceBoxNo.MaxLength()));
    // Load runs before the rules, so values the rules force (a cleared direct call, unticked
    // boxes, PABX type at position 0) replace the stored ones in the controls; Snapshot then
    // records the controls as the rules left them.
    m_fields.Load();
    ApplyRules();
    m_fields.Snapshot();
}

void CPpE_BasicDial::ApplyRules() {
    const PhoneTypeProperties& props = App().Properties();
    const CData_All& data = Data();
    const int type = data.m_Version.m_nPhoneType;
    // The properties decide whether the PABX row is shown, but on the TX08 types it is reset to
    // position 0 and locked even when shown.
    Show({m_pPabxTypeLabel, m_pPabxType}, props.m_bPabxTypeSelect != 0);
    if (IsTx08(type))
        m_pPabxType->setCurrentIndex(0);
    Enable({m_pPabxTypeLabel, m_pPabxType}, !IsTx08(type));

    // The frame follows the properties, while the switch and mode follow the version record's
    // m_bLcrSupport, which must be exactly 1; the repeat row is left to ApplyLcrRule.
    m_pLcrFrame->setVisible(props.m_bLcrSupport != 0);
    Enable({m_pLcr, m_pLcrModeLabel, m_pLcrMode}, data.m_Version.m_bLcrSupport == 1);
    ApplyLcrRule();

    // Both boxes need the filter property and no messaging, while the frame is shown by the group
    // property; with m_bUusGroup 1 and m_bUusFilter 0 the frame appears greyed out with its boxes
    // hidden.
    const bool uus = props.m_bUusFilter != 0 && props.m_bMessaging == 0;
    Show({m_pUusInternal, m_pUusExternal}, uus);
    Enable({m_pUusInternal, m_pUusExternal}, uus);
    m_pUusFrame->setVisible(props.m_bUusGroup != 0 && props.m_bMessaging == 0);
    m_pUusFrame->setEnabled(uus);

    // Visibility and enabled state come from two different properties, so the call filter row can
    // be visible yet disabled.
    Show({m_pCallFilterUseLabel, m_pCallFilterUse}, props.m_bCallFilterUse != 0);
    Enable({m_pCallFilterUseLabel, m_pCallFilterUse}, props.m_bCallFilter != 0);
    ApplyBoxRules(type);

    Show({m_pVoiceBoxNo, m_pVoiceBoxNote}, props.m_bVoiceBoxNo != 0);
    // For one OEM type only the label is hidden; the edit and its note still follow m_bVoiceBoxNo.
    m_pVoiceBoxLabel->setVisible(props.m_bVoiceBoxNo != 0 &&
                                 data.m_Version.m_nOemType != kOemTypeKavlan);
}

void CPpE_BasicDial::ApplyBoxRules(int type) {
    Forbid(m_pAutoExt, IsPlainSeries(type));
    // Reads m_bKM1 from the document, not from a control on this page, so the rule follows the
    // stored value at the time this page is loaded.
    Forbid(m_pPabxAtLowPower, !HasNoLowPowerPabx(type) && Data().m_Cfg.m_Basic.m_bKM1 == 0);
    const bool tx08 = IsTx08(type);
    // The TX08 types have no direct call: the text is cleared and the edit disabled, which also
    // exempts it from the check in StoreToData; hands-free with do not disturb exists only on
    // these types.
    if (tx08)
        m_pDirectCall->clear();
    m_pDirectCall->setEnabled(!tx08);
    Forbid(m_pFreeSpeakSilence, !tx08);
}

void CPpE_BasicDial::ApplyLcrRule() {
    // The repeat row is shown whenever the type supports least-cost routing, and enabled only when
    // the chosen mode's item data equals kLcrModeWithRepeat; with no item chosen, currentData is
    // invalid, toInt gives 0 and the row is disabled.
    const bool shown = App().Properties().m_bLcrSupport != 0;
    Show({m_pLcrRepeatLabel, m_pLcrRepeat}, shown);
    const bool repeats = m_pLcrMode->currentData().toInt() == kLcrModeWithRepeat;
    Enable({m_pLcrRepeatLabel, m_pLcrRepeat}, repeats);
}

bool CPpE_BasicDial::StoreToData(QString& error) {
    // Only enabled edits are checked, so a field that a rule disabled is stored as it stands; the
    // first failing edit puts its text in error and returns before m_fields.Store, leaving the
    // document unchanged.
    for (QLineEdit* edit : {m_pDialPre, m_pDirectCall, m_pVoiceBoxNo}) {
        if (edit->isEnabled() && !edit->hasAcceptableInput()) {
            error = tr("Invalid input: %1").arg(edit->text());
            return false;
        }
    }
    m_fields.Store();
    return true;
}
