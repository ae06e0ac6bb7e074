/*
 * A property page for the telephone's basic settings: type, modules, headset, keypad, automatic
 * answer, park code, charges, SMS service number and read-only version texts. LoadFromData fills
 * the lists, loads the fields from the document's basic and version records, then applies the type
 * rules. Those rules derive the application's phone-type properties and show, hide, enable or
 * untick controls to match. StoreToData checks the text fields and writes back only what the rules
 * leave editable. Choosing a type or a module goes through FollowModules, which stores the page,
 * applies the rules, stores again and has the view update its optional pages.
 */
#include "pages/CPpE_Basic.h"
#include "common_files/UiString.h"

#include "app/CTF10CfApp.h"
#include "common_files/ResourceIds.h"
#include "common_files/StringSource.h"
#include "common_files/UiTextApply.h"
#include "data/CData_All.h"
#include "docview/CTF10CfView.h"
#include "docview/TransferCommands.h"
#include "pages/CPropertySheetView.h"
#include "pages/PageControls.h"
#include "pages/CharFilterValidator.h"
#include "phonetype/PhoneTypeCode.h"
#include "platform/Cp1252.h"
#include "types/CData_Types.h"
#include "types/FieldFormat.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

namespace {

// Control ids of the page's template.
constexpr unsigned kPhoneTypeList = 1012;
constexpr unsigned kVersionText = 1021;
constexpr unsigned kUnitNameEdit = 1023;
constexpr unsigned kPayMultEdit = 1112;
constexpr unsigned kPayStrEdit = 1114;
constexpr unsigned kParkCodeEdit = 1154;
constexpr unsigned kSmsServiceNoLabel = IDC_BASIC_SMSSERVICENO_STATIC;
constexpr unsigned kSmsServiceNoEdit = 1156;
constexpr unsigned kSerialNoText = 1171;
constexpr unsigned kCountryList = 1173;
constexpr unsigned kReleaseText = 1175;
constexpr unsigned kPinResetButton = IDC_BASIC_PINRESET;
constexpr unsigned kKeypadLabel = IDC_BASIC_KEYPAD_STATIC;
constexpr unsigned kKeypadList = 9135;
constexpr unsigned kHeadSetList = 9138;
constexpr unsigned kHeadSetListLabel = IDC_BASIC_HEADSETLIST_STATIC;
constexpr unsigned kHeadSetTypeLabel = IDC_BASIC_HEADSETTYPE_STATIC;
constexpr unsigned kHeadSetTypeList = 9168;
constexpr unsigned kAutoAnswerList = 9177;
constexpr unsigned kAutoAnswerLabel = IDC_BASIC_AUTOANSWER_STATIC;
constexpr unsigned kModuleFrame = IDC_BASIC_MODULE_FRAME;
constexpr unsigned kFirstModuleBox = IDC_BASIC_MODULE_AM;
constexpr unsigned kHeadSetNote = IDC_BASIC_HEADSET_NOTE;
// The code carried by the last entry of the country list.
constexpr int kCountryOther = 255;
// The country list: entry n for the code n, then one entry for every other country.
constexpr int kCountryCodes = 19;

// A type enters the list only when enabled is set and the application's properties hold a non-zero
// value in that member.
struct PhoneTypeEntry {
    int code;
    unsigned stringId;
    int PhoneTypeProperties::*enabled; // null: no edition enables the type
};

// The telephone types in the order of the list, with their name strings.
constexpr PhoneTypeEntry kPhoneTypes[] = {
    {kPhoneTF10, 170, &PhoneTypeProperties::m_bPhoneTypeTF10},
    {kPhoneTF14, 171, &PhoneTypeProperties::m_bPhoneTypeTF14},
    {kPhoneTF16, 172, &PhoneTypeProperties::m_bPhoneTypeTF16},
    {kPhoneTF20, 173, nullptr},
    {kPhoneTF22, 174, nullptr},
    {kPhoneTX08, 180, &PhoneTypeProperties::m_bPhoneTypeTX08},
    {kPhoneTX08U, 187, &PhoneTypeProperties::m_bPhoneTypeTX08U},
    {kPhoneTX10, 181, &PhoneTypeProperties::m_bPhoneTypeTX10},
    {kPhoneTX12, 182, &PhoneTypeProperties::m_bPhoneTypeTX12},
    {kPhoneTX14, 183, &PhoneTypeProperties::m_bPhoneTypeTX14},
    {kPhoneTX16, 184, &PhoneTypeProperties::m_bPhoneTypeTX16},
    {kPhoneTX20, 185, &PhoneTypeProperties::m_bPhoneTypeTX20},
    {kPhoneTX22, 186, &PhoneTypeProperties::m_bPhoneTypeTX22},
    {kPhoneTX22U, 188, &PhoneTypeProperties::m_bPhoneTypeTX22U},
};

using PageControls::FillChoices;

// The edit's text as the document keeps it, in Windows-1252.
std::string ToData(const QLineEdit* edit) {
    return Cp1252::FromQString(edit->text());
}

// A box whose feature the type lacks loses its tick and is disabled; an allowed box keeps its tick
// and is enabled.
void Untick(QCheckBox* box, bool allowed) {
    if (!allowed)
        box->setChecked(false);
    box->setEnabled(allowed);
}

// A stored value the list does not hold shows no selection and stays as it is.
void SelectPosition(QComboBox* list, int value) {
    // Example: a stored 5 in a list of 3 entries gives index -1.
    list->setCurrentIndex(value >= 0 && value < list->count() ? value : -1);
}

// Together with SelectPosition this keeps a value the list cannot show: with no selection the
// field is left unchanged.
void StorePosition(const QComboBox* list, int& field) {
    if (list->currentIndex() >= 0)
        field = list->currentIndex();
}

// Both TX08 variants follow the same rules.
bool IsTx08(int type) {
    return type == kPhoneTX08 || type == kPhoneTX08U;
}

bool IsTx22(int type) {
    return type == kPhoneTX22 || type == kPhoneTX22U;
}

} // namespace

// Only the controls are built here; their values come later from LoadFromData.
CPpE_Basic::CPpE_Basic(CData_All& data, CTF10CfApp& app, QWidget* parent)
    : CPropertyPageBase(IDD_DLGE_BASIC, data, app, parent) {
    BuildControls();
    ConnectControls();
    ApplyTexts();
}

// Each call appends a row at the grid's current row count, label in column 0 and field in column
// 1. The label is returned so that callers can hide or disable it together with its field.
QLabel* CPpE_Basic::AddRow(QGridLayout* grid, unsigned labelId, const QString& text,
                           QWidget* field) {
    auto* label = new QLabel(text, this);
    UiTextApply::SetId(label, labelId);
    const int row = grid->rowCount();
    grid->addWidget(label, row, 0);
    grid->addWidget(field, row, 1);
    return label;
}

// Every text field takes what its document reader and block take, and beeps at the rest.
QLineEdit* CPpE_Basic::NewEdit(unsigned id, const FieldFormat& format) {
    auto* edit = new QLineEdit(this);
    UiTextApply::SetId(edit, id);
    CharFilterValidator::Attach(edit, format);
    return edit;
}

// The list starts empty; FillLists gives it its entries.
QComboBox* CPpE_Basic::NewList(unsigned id) {
    auto* list = new QComboBox(this);
    UiTextApply::SetId(list, id);
    return list;
}

void CPpE_Basic::BuildControls() {
    auto* grid = new QGridLayout(this);
    m_pPhoneType = NewList(kPhoneTypeList);
    m_pPhoneTypeLabel = AddRow(grid, IDC_BASIC_PHONETYPE_STATIC, tr("Telephone"), m_pPhoneType);
    m_pKM1 = new QCheckBox(tr("Key module"), this);
    UiTextApply::SetId(m_pKM1, IDC_BASIC_KM1);
    // Beside the type list, so that it keeps its place when the list is hidden.
    grid->addWidget(m_pKM1, grid->rowCount() - 1, 2);

    m_pModuleFrame = new QGroupBox(tr("Modules"), this);
    UiTextApply::SetId(m_pModuleFrame, kModuleFrame);
    auto* modules = new QHBoxLayout(m_pModuleFrame);
    // Slot 0 is the answering machine and each later slot a key module. Ids run on from
    // kFirstModuleBox, so box n has the id kFirstModuleBox + n.
    for (int slot = 0; slot < kModuleBoxes; ++slot) {
        const QString text = slot == 0 ? tr("Answering machine") : tr("Key module %1").arg(slot);
        m_pModules[slot] = new QCheckBox(text, m_pModuleFrame);
        UiTextApply::SetId(m_pModules[slot], kFirstModuleBox + slot);
        modules->addWidget(m_pModules[slot]);
    }
    // The frame spans all three columns on a row of its own.
    grid->addWidget(m_pModuleFrame, grid->rowCount(), 0, 1, 3);

    m_pLetterLarge = new QCheckBox(tr("Large letters"), this);
    UiTextApply::SetId(m_pLetterLarge, IDC_BASIC_LETTERLARGE);
    grid->addWidget(m_pLetterLarge, grid->rowCount(), 0, 1, 2);
    m_pHeadSet = new QCheckBox(tr("Headset"), this);
    UiTextApply::SetId(m_pHeadSet, IDC_BASIC_HEADSET);
    grid->addWidget(m_pHeadSet, grid->rowCount(), 0, 1, 2);

    m_pHeadSetList = NewList(kHeadSetList);
    m_pHeadSetListLabel = AddRow(grid, kHeadSetListLabel, tr("Headset"), m_pHeadSetList);
    m_pHeadSetNote = new QLabel(tr("(as connected to the telephone)"), this);
    UiTextApply::SetId(m_pHeadSetNote, kHeadSetNote);
    // The note sits in column 2 of the row that AddRow has just added.
    grid->addWidget(m_pHeadSetNote, grid->rowCount() - 1, 2);
    m_pHeadSetType = NewList(kHeadSetTypeList);
    m_pHeadSetTypeLabel = AddRow(grid, kHeadSetTypeLabel, tr("Headset type"), m_pHeadSetType);
    m_pAutoAnswer = NewList(kAutoAnswerList);
    m_pAutoAnswerLabel = AddRow(grid, kAutoAnswerLabel, tr("Automatic answer"), m_pAutoAnswer);
    m_pKeypad = NewList(kKeypadList);
    m_pKeypadLabel = AddRow(grid, kKeypadLabel, tr("Keypad"), m_pKeypad);

    m_pParkCode = NewEdit(kParkCodeEdit, FieldFormats::kParkCode);
    m_pParkCodeLabel = AddRow(grid, IDC_BASIC_PARKCODE_STATIC, tr("Park code"), m_pParkCode);
    m_pPayMult = NewEdit(kPayMultEdit, FieldFormats::kPayMult);
    m_pPayMultLabel = AddRow(grid, IDC_BASIC_PAYMULT_STATIC, tr("Charge factor"), m_pPayMult);
    m_pPayStr = NewEdit(kPayStrEdit, FieldFormats::kPayStr);
    AddRow(grid, IDC_BASIC_PAYSTR_STATIC, tr("Currency"), m_pPayStr);
    m_pUnitName = NewEdit(kUnitNameEdit, FieldFormats::kUnitName);
    AddRow(grid, IDC_BASIC_UNIT_NAME_STATIC, tr("Unit name"), m_pUnitName);
    m_pSmsServiceNo = NewEdit(kSmsServiceNoEdit, FieldFormats::kSmsServiceNo);
    m_pSmsServiceNoLabel =
        AddRow(grid, kSmsServiceNoLabel, tr("SMS service number"), m_pSmsServiceNo);

    m_pCountry = NewList(kCountryList);
    // The country is only shown; this page never writes it.
    m_pCountry->setEnabled(false);
    AddRow(grid, IDC_BASIC_COUNTRY_STATIC, tr("Country"), m_pCountry);
    // Serial number, release and version are labels filled from the version record and are never
    // stored.
    m_pSerialNo = new QLabel(this);
    UiTextApply::SetId(m_pSerialNo, kSerialNoText);
    AddRow(grid, IDC_BASIC_SERIALNO_STATIC, tr("Serial number"), m_pSerialNo);
    m_pRelease = new QLabel(this);
    UiTextApply::SetId(m_pRelease, kReleaseText);
    AddRow(grid, IDC_BASIC_RELEASE_STATIC, tr("Release"), m_pRelease);
    m_pOemString = new QLabel(this);
    UiTextApply::SetId(m_pOemString, kVersionText);
    AddRow(grid, IDC_BASIC_VERSION_STATIC, tr("Version"), m_pOemString);

    m_pPinReset = new QPushButton(tr("PIN reset"), this);
    UiTextApply::SetId(m_pPinReset, kPinResetButton);
    grid->addWidget(m_pPinReset, grid->rowCount(), 0);
    // The empty row below takes any extra height, so the rows stay at the top.
    grid->setRowStretch(grid->rowCount(), 1);
}

void CPpE_Basic::ConnectControls() {
    // activated is emitted only for the user's choice, not when the lists are filled or selected
    // by code.
    connect(m_pPhoneType, &QComboBox::activated, this, &CPpE_Basic::OnPhoneTypeChosen);
    CData_Basic& basic = Data().m_Cfg.m_Basic;
    // A new selection in these lists is at once the record's value.
    const std::pair<QComboBox*, int*> immediate[] = {
        {m_pKeypad, &basic.m_nKeypad},
        {m_pHeadSetList, &basic.m_nHeadSet},
        {m_pHeadSetType, &basic.m_nHeadSetType},
        {m_pAutoAnswer, &basic.m_nAutoAnswerTime},
    };
    for (const auto& [list, field] : immediate)
        connect(list, &QComboBox::activated, this, [field](int position) { *field = position; });
    // The answering-machine box writes its module type at once. The other boxes leave that to the
    // store in FollowModules.
    connect(m_pModules[0], &QCheckBox::clicked, this, &CPpE_Basic::OnAnswerMachineModuleClicked);
    for (int slot = 1; slot < kModuleBoxes; ++slot)
        connect(m_pModules[slot], &QCheckBox::clicked, this, &CPpE_Basic::OnModuleChanged);
    connect(m_pPinReset, &QPushButton::clicked, this, &CPpE_Basic::OnPinReset);
}

void CPpE_Basic::FillLists() {
    FillPhoneTypeList();
    FillCountryList();
    // Keypad and automatic answer are filled only while empty. The headset lists are refilled
    // every time because their lengths depend on the type and its properties.
    if (m_pKeypad->count() == 0)
        FillChoices(m_pKeypad, "Keypad");
    if (m_pAutoAnswer->count() == 0)
        FillChoices(m_pAutoAnswer, "AutoAnswerTime");
    FillHeadSetLists();
    ApplyListRules();
}

// The countries by name from the user-interface texts; a code the list does not hold is shown
// as no selection and stays in the version record, which this page never writes.
void CPpE_Basic::FillCountryList() {
    m_pCountry->clear();
    for (int code = 0; code < kCountryCodes; ++code) {
        // Code n uses the string id n above IDS_STR_COUNTRY_FIRST and carries n as item data.
        const unsigned id = IDS_STR_COUNTRY_FIRST + static_cast<unsigned>(code);
        m_pCountry->addItem(UiString(id, QString::number(code)), code);
    }
    m_pCountry->addItem(UiString(IDS_STR_COUNTRY_OTHER, QStringLiteral("-")), kCountryOther);
    // The choice goes by item data, not by position, because the last entry carries kCountryOther
    // rather than its position, kCountryCodes.
    m_pCountry->setCurrentIndex(m_pCountry->findData(Data().m_Version.m_nCountry));
}

void CPpE_Basic::FillPhoneTypeList() {
    const PhoneTypeProperties& props = App().Properties();
    m_pPhoneType->clear();
    for (const PhoneTypeEntry& entry : kPhoneTypes) {
        if (entry.enabled && props.*entry.enabled) {
            const QString name = QString::fromStdString(PhoneTypeName(entry.code));
            m_pPhoneType->addItem(UiString(entry.stringId, name), entry.code);
        }
    }
    // By item data again, since types left out leave the positions shifted. A type not in the list
    // gives -1, which shows no selection.
    const int position = m_pPhoneType->findData(m_nPhoneType);
    m_pPhoneType->setCurrentIndex(position);
}

void CPpE_Basic::FillHeadSetLists() {
    // The headset list gets 3 choices for the TX08 and 2 for any other type.
    FillChoices(m_pHeadSetList, "HeadSet", m_nPhoneType == kPhoneTX08 ? 3 : 2);
    // Types without a name of their own show their number, except in the KAVLAN edition.
    FillChoices(m_pHeadSetType, "HeadSetType", App().Properties().m_nHeadSetTypeMax + 1);
    const bool kavlan = App().m_strOem == "KAVLAN";
    // Entries run on from whatever FillChoices gave up to the highest type. Example: with 3 named
    // entries and a maximum of 5, the entries 3, 4 and 5 are added.
    for (int value = m_pHeadSetType->count(); value <= App().Properties().m_nHeadSetTypeMax;
         ++value)
        m_pHeadSetType->addItem(kavlan ? QString() : QString::number(value), value);
    const CData_Basic& basic = Data().m_Cfg.m_Basic;
    // The lists have just been refilled, so the record's values are selected again.
    SelectPosition(m_pHeadSetList, basic.m_nHeadSet);
    SelectPosition(m_pHeadSetType, basic.m_nHeadSetType);
}

void CPpE_Basic::ApplyListRules() {
    const PhoneTypeProperties& props = App().Properties();
    m_pPhoneTypeLabel->setVisible(props.m_bPhoneTypeSelect != 0);
    m_pPhoneType->setVisible(props.m_bPhoneTypeSelect != 0);
    m_pKeypadLabel->setVisible(props.m_bBasicBlock9 != 0);
    m_pKeypad->setVisible(props.m_bBasicBlock9 != 0);
    const bool types = props.m_bHeadSetTypes != 0;
    // Only one of the plain headset box and the headset list is shown, depending on
    // m_bHeadSetTypes.
    m_pHeadSet->setVisible(!types);
    m_pHeadSetList->setVisible(types);
    m_pHeadSetListLabel->setVisible(types);
    m_pHeadSetNote->setVisible(types);
    m_pHeadSetType->setVisible(props.m_bHeadSetTypeSelect != 0);
    m_pHeadSetTypeLabel->setVisible(props.m_bHeadSetTypeSelect != 0);
    m_pAutoAnswer->setVisible(props.m_bAutoAnswer != 0);
    m_pAutoAnswerLabel->setVisible(props.m_bAutoAnswer != 0);
    // The button stays visible but can be pressed only where the properties allow a PIN reset.
    m_pPinReset->setEnabled(props.m_bPinReset != 0);
}

void CPpE_Basic::LoadFromData() {
    // Read first because FillPhoneTypeList and FillHeadSetLists select and size by m_nPhoneType.
    m_nPhoneType = Data().m_Version.m_nPhoneType;
    FillLists();
    // The lists are filled before the fields because SelectPosition needs their entries to be
    // present.
    LoadFields();
    FillLists();
    ApplyTypeRules();
}

void CPpE_Basic::LoadFields() {
    const CData_Basic& basic = Data().m_Cfg.m_Basic;
    const CData_Version& version = Data().m_Version;
    m_pKM1->setChecked(basic.m_bKM1 != 0);
    m_pLetterLarge->setChecked(basic.m_bLetterLarge != 0);
    m_pHeadSet->setChecked(basic.m_bHeadSet != 0);
    SelectPosition(m_pAutoAnswer, basic.m_nAutoAnswerTime);
    SelectPosition(m_pKeypad, basic.m_nKeypad);
    m_pParkCode->setText(Cp1252::ToQString(basic.m_strParkCode));
    m_pPayMult->setText(Cp1252::ToQString(basic.m_strPayMult));
    m_pPayStr->setText(Cp1252::ToQString(basic.m_strPayStr));
    m_pUnitName->setText(Cp1252::ToQString(basic.m_strUnitName));
    m_pSmsServiceNo->setText(Cp1252::ToQString(basic.m_strSmsServiceNo));
    for (int slot = 0; slot < kModuleBoxes; ++slot)
        m_pModules[slot]->setChecked(Data().m_Cfg.m_VersionModule[slot].m_nModuleType != 0);
    m_pSerialNo->setText(Cp1252::ToQString(version.m_strSerialNo));
    m_pRelease->setText(Cp1252::ToQString(version.m_strRelease));
    m_pOemString->setText(Cp1252::ToQString(version.m_strOemString));
}

void CPpE_Basic::ApplyTypeRules() {
    if (App().PhoneType() != kPhoneTX20)
        update();
    // The properties must belong to the page's type before any rule below reads them.
    DerivePropertiesForPageType();
    const PhoneTypeProperties& props = App().Properties();
    m_pUnitName->setEnabled(props.m_bBasicBlock7 != 0);
    Untick(m_pLetterLarge, props.m_bLetterLarge != 0);
    m_pSmsServiceNoLabel->setVisible(props.m_bBasicBlock8 != 0);
    m_pSmsServiceNo->setVisible(props.m_bBasicBlock8 != 0);
    ApplySmsRule();
    Untick(m_pKM1, props.m_bModuleKM1 != 0);
    // The TX08 has no park code: the field is emptied and disabled, and StoreToData skips a
    // disabled field, so the document keeps its value until ClearWhatTheTypeLacks.
    const bool parkCode = !IsTx08(m_nPhoneType);
    if (!parkCode)
        m_pParkCode->clear();
    m_pParkCode->setEnabled(parkCode);
    m_pParkCodeLabel->setEnabled(parkCode);
    // Outside the TX22 variants the boxes are unticked and the frame hidden. StoreToData's module
    // loop stops on a hidden frame, so it then writes no module.
    const bool modules = IsTx22(m_nPhoneType);
    if (!modules) {
        for (QCheckBox* box : m_pModules)
            box->setChecked(false);
    }
    m_pModuleFrame->setVisible(modules);
    // The derivation above may have changed the properties, so visibility and the headset lists
    // follow again.
    ApplyListRules();
    FillHeadSetLists();
}

// Properties already derived for the type (and the firmware they were derived with) stay as
// they are; a new type recomputes them.
void CPpE_Basic::DerivePropertiesForPageType() {
    if (App().PhoneType() != m_nPhoneType)
        App().DerivatToProperties(m_nPhoneType);
}

// With an SMS extension the numbers are edited on the messaging page; the field then only
// shows the default server's number.
void CPpE_Basic::ApplySmsRule() {
    const PhoneTypeProperties& props = App().Properties();
    const bool extended = props.m_bSmsExt != 0 || props.m_bSmsExt2 != 0;
    m_pSmsServiceNo->setEnabled(!extended);
    if (!extended)
        return;
    const CData_Basic& basic = Data().m_Cfg.m_Basic;
    const std::string* numbers[] = {&basic.m_strSmsServiceNo, &basic.m_strSmsServiceNo2,
                                    &basic.m_strSmsServiceNo3};
    const int server = basic.m_nDefaultSMSServer;
    // The index is checked before use. Example: server 2 shows the third number; 5 or -1 falls
    // back to the first.
    m_pSmsServiceNo->setText(Cp1252::ToQString(*numbers[server >= 0 && server < 3 ? server : 0]));
}

QString CPpE_Basic::InvalidInput() const {
    // Only the edits that carry a FieldFormat rule are checked; labels give the message its field
    // name.
    const std::pair<const QLineEdit*, const QLabel*> edits[] = {
        {m_pParkCode, m_pParkCodeLabel},
        {m_pPayMult, m_pPayMultLabel},
        {m_pSmsServiceNo, m_pSmsServiceNoLabel},
    };
    for (const auto& [edit, label] : edits) {
        // isHidden rather than isVisible, so that a field the rules did not hide is still checked
        // while the page itself is not on screen.
        if (edit->isEnabled() && !edit->isHidden() && !edit->hasAcceptableInput())
            return tr("Invalid input: %1").arg(label->text());
    }
    // An empty text means that every checked field is acceptable.
    return {};
}

bool CPpE_Basic::StoreToData(QString& error) {
    // On invalid input nothing at all is written to the document.
    error = InvalidInput();
    if (!error.isEmpty())
        return false;
    // The type goes in first and its properties are derived, because the fields written below
    // depend on them.
    Data().m_Version.m_nPhoneType = m_nPhoneType;
    DerivePropertiesForPageType();
    const PhoneTypeProperties& props = App().Properties();
    CData_Basic& basic = Data().m_Cfg.m_Basic;
    // What a rule of the telephone type only shows (a box unticked and disabled, the park code
    // emptied) stays in the document; the type change itself clears it (ClearWhatTheTypeLacks).
    if (m_pKM1->isEnabled())
        basic.m_bKM1 = m_pKM1->isChecked() ? 1 : 0;
    if (m_pLetterLarge->isEnabled())
        basic.m_bLetterLarge = m_pLetterLarge->isChecked() ? 1 : 0;
    // Written even while the box is hidden, so the box's tick always replaces the stored value.
    basic.m_bHeadSet = m_pHeadSet->isChecked() ? 1 : 0;
    StorePosition(m_pHeadSetList, basic.m_nHeadSet);
    StorePosition(m_pHeadSetType, basic.m_nHeadSetType);
    StorePosition(m_pAutoAnswer, basic.m_nAutoAnswerTime);
    if (m_pParkCode->isEnabled())
        basic.m_strParkCode = ToData(m_pParkCode);
    // With an SMS extension the field only shows the default server's number, which belongs to the
    // messaging page.
    if (!props.m_bSmsExt && !props.m_bSmsExt2)
        basic.m_strSmsServiceNo = ToData(m_pSmsServiceNo);
    basic.m_strPayMult = ToData(m_pPayMult);
    basic.m_strPayStr = ToData(m_pPayStr);
    basic.m_strUnitName = ToData(m_pUnitName);
    StorePosition(m_pKeypad, basic.m_nKeypad);
    // Ticked slot 0 stores kAnswerMachine and any other ticked slot kKM2; an unticked box stores
    // kNone.
    for (int slot = 0; slot < kModuleBoxes && !m_pModuleFrame->isHidden(); ++slot) {
        const int ticked =
            slot == 0 ? CData_VersionModule::kAnswerMachine : CData_VersionModule::kKM2;
        Data().m_Cfg.m_VersionModule[slot].m_nModuleType =
            m_pModules[slot]->isChecked() ? ticked : CData_VersionModule::kNone;
    }
    return true;
}

CTF10CfView* CPpE_Basic::View() const {
    // Walks up the parents to the first view. Gives null when the page is not inside one.
    for (QWidget* widget = parentWidget(); widget; widget = widget->parentWidget()) {
        if (auto* view = qobject_cast<CTF10CfView*>(widget))
            return view;
    }
    return nullptr;
}

void CPpE_Basic::OnPhoneTypeChosen(int position) {
    // The type comes from the item data, since positions skip the types the edition leaves out.
    const int type = m_pPhoneType->itemData(position).toInt();
    m_nPhoneType = type;
    // The edition's firmware applies again to a type chosen by hand. Re-reading the edition
    // must not undo the application variant chosen at start-up.
    const int appCfg = App().m_bAppCfg;
    const int appDialName = App().m_bAppDialName;
    App().DerivatLoad();
    App().m_bAppCfg = appCfg;
    App().m_bAppDialName = appDialName;
    // The firmware is the one the freshly loaded edition gives, not the document's version string.
    ChangePhoneType(type, App().Properties().m_nFirmwareVersion);
}

void CPpE_Basic::TakeVersionRecord() {
    int firmware = 0;
    // The firmware number is read from the document's version string.
    CData_Types::StrToVersionNumber(firmware, Data().m_Version.m_strVersion.c_str());
    const int type = Data().m_Version.m_nPhoneType;
    // A page that is not shown stores only after it has taken the document's values.
    CTF10CfView* view = View();
    // FollowModules stores this page through StoreToData when it is not active, so the controls
    // must first hold the document's values or stale ones would be written.
    if (!view || !view->Sheet() || view->Sheet()->ActivePage() != this) {
        App().DerivatToProperties(type, firmware);
        LoadFromData();
    }
    ChangePhoneType(type, firmware);
}

void CPpE_Basic::ChangePhoneType(int type, int firmware) {
    m_nPhoneType = type;
    // Properties first, then the version record, then FollowModules(true) clears what the new type
    // cannot have.
    App().DerivatToProperties(type, firmware);
    Data().m_Version.m_nPhoneType = type;
    FollowModules(true);
}

// A type chosen by hand takes out of the document what that telephone cannot have.
void CPpE_Basic::ClearWhatTheTypeLacks() {
    const PhoneTypeProperties& props = App().Properties();
    CData_All& data = Data();
    CData_Basic& basic = data.m_Cfg.m_Basic;
    const int type = m_nPhoneType;
    // The TX08 loses the park code, exchange type, direct call and the free-speak setting, and the
    // charge limit of every MSN is reset to 0.
    if (IsTx08(type)) {
        basic.m_strParkCode.clear();
        basic.m_nPabxType = 0;
        basic.m_strDirectCall.clear();
        basic.m_bFreeSpeakSilence = 0;
        for (CData_MsnPara& msn : data.m_Cfg.m_MsnPara)
            msn.m_nTaxLimit = 0;
    }
    if (!props.m_bLetterLarge)
        basic.m_bLetterLarge = 0;
    if (!props.m_bModuleKM1)
        basic.m_bKM1 = 0;
    if (!IsTx22(type)) {
        for (CData_VersionModule& module : data.m_Cfg.m_VersionModule)
            module.m_nModuleType = CData_VersionModule::kNone;
    }
    // Only the TF series keeps m_bAutoExt.
    const bool plainSeries = type == kPhoneTF10 || type == kPhoneTF14 || type == kPhoneTF16 ||
                             type == kPhoneTF20 || type == kPhoneTF22;
    if (!plainSeries)
        basic.m_bAutoExt = 0;
}

void CPpE_Basic::OnAnswerMachineModuleClicked(bool ticked) {
    // The module type is written before FollowModules, so the optional pages see it even if the
    // store then fails.
    Data().m_Cfg.m_VersionModule[0].m_nModuleType =
        ticked ? CData_VersionModule::kAnswerMachine : CData_VersionModule::kNone;
    OnModuleChanged();
}

void CPpE_Basic::OnModuleChanged() {
    FollowModules(false);
}

// The page goes into the document, and the optional pages follow the telephone and modules.
void CPpE_Basic::FollowModules(bool typeChosen) {
    CTF10CfView* view = View();
    QString error;
    // The view stores the active page; this page is the active one while the user works on it.
    if (view && view->Sheet() && view->Sheet()->ActivePage() == this)
        view->MoveDataViewToDoc();
    else if (!StoreToData(error))
        ShowMessage(QMessageBox::Warning, error);
    // Clearing follows the first store, so the controls do not write the cleared values back. The
    // second store below skips the controls that the rules have disabled.
    if (typeChosen)
        ClearWhatTheTypeLacks();
    FillLists();
    ApplyTypeRules();
    // The rules may have emptied the park code or unticked the modules of a telephone without
    // them; the document follows at once, so that no module page stays for such a telephone.
    // Invalid input has been reported above and keeps its fields out of the document.
    StoreToData(error);
    if (view) {
        // Pages for modules or features the type lacks are added or removed by the view from the
        // document as stored now.
        view->UpdateOptionalPages();
        view->update();
    }
}

void CPpE_Basic::OnPinReset() {
    // The reset is sent only when m_bAppCfg is set and a transfer object exists.
    if (App().m_bAppCfg && Transfer())
        Transfer()->DoTxPinReset();
}
