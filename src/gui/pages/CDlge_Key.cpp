/*
 * Implements the function key dialog. The constructor decides from the phone properties whether
 * internal numbers are typed or picked from a list, asks KeyUseRules which uses this key may have,
 * and takes the key's macro into dialog fields. It then builds one radio button and one parameter
 * page per use and selects the initial use. Each page registers its controls in m_texts, m_lists,
 * m_numbers or m_teams together with a pointer to the KeyRecord member they edit, and StoreFields
 * walks those vectors on OK. Button ids and page indexes equal the use code minus 1.
 */
#include "pages/CDlge_Key.h"
#include "common_files/UiString.h"

#include "common_files/KeyResourceIds.h"
#include "common_files/ResourceIds.h"
#include "common_files/StringSource.h"
#include "common_files/UiTextApply.h"
#include "data/KeyStringIds.h"
#include "pages/CDlg_KeyMacro.h"
#include "pages/CPpS_DialName.h"
#include "pages/CharFilterValidator.h"
#include "pages/KeyMacroModel.h"
#include "pages/KeyValueList.h"
#include "phonetype/PhoneTypeCode.h"
#include "phonetype/PhoneTypeProperties.h"
#include "platform/Cp1252.h"
#include "types/CData_Types.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

namespace {

// Field lengths in characters for the edits below. kBcdLimit bounds the port and B channel lists
// to 0 to 99, and kChannelDigits the two channel digits to 1 to 9.
constexpr int kNumberEditLength = 4;
constexpr int kLabelLength = 20;
constexpr int kModuleLabelLength = 10;
constexpr int kAbLineLength = 4;
constexpr int kAbBoxLength = 22;
constexpr int kStatusInfoCount = 10;
constexpr int kChannelDigits = 9;
constexpr int kBcdLimit = 100;
constexpr int kIntNumberPlanFour = 3;

// The name of a use: strings 220 to 237 for the codes 1 to 18, 462 on for the others.
QString UseName(int keyUse) {
    // Use codes start at 1, so code 1 maps to IDS_STR_KEY_INF_DIALKEY itself. Codes after Macro
    // are offset from kKeyUseTextHeadset by their distance to Headset.
    return keyUse <= KeyUse::Macro
               ? UiString(IDS_STR_KEY_INF_DIALKEY + static_cast<unsigned>(keyUse - 1))
               : UiString(kKeyUseTextHeadset + static_cast<unsigned>(keyUse - KeyUse::Headset));
}

bool IsMsnChar(unsigned char c) {
    return CData_Types::IsMsnChar(c) != 0;
}

bool IsDigit(unsigned char c) {
    return CData_Types::IsNumChar(c) != 0;
}

// Digits and the characters that the packed voice-box part can carry.
bool IsVoiceboxChar(unsigned char c) {
    // '/' is refused so the box part cannot hold the separator that StoreAbVoicebox puts between
    // line and box.
    return c != '/' && CData_Types::IsLineAbChar(c) != 0;
}

QLineEdit* NewEdit(QWidget* parent, unsigned id, int maxLength,
                   CharFilterValidator::CharTest test) {
    auto* edit = new QLineEdit(parent);
    edit->setMaxLength(maxLength);
    edit->setValidator(new CharFilterValidator(std::move(test), maxLength, edit));
    UiTextApply::SetId(edit, id);
    return edit;
}

QLabel* NewLabel(QWidget* parent, unsigned id, const QString& text) {
    auto* label = new QLabel(text, parent);
    UiTextApply::SetId(label, id);
    return label;
}

// Every group passed here got a QFormLayout in BuildParameters, which is what makes the
// static_cast valid.
QFormLayout* Form(QWidget* group) {
    return static_cast<QFormLayout*>(group->layout());
}

} // namespace

CDlge_Key::CDlge_Key(KeyRecord& key, KeyDialogContext context, QWidget* parent)
    : QDialog(parent), m_key(key), m_context(std::move(context)) {
    setProperty(UiTextApply::kDialogIdProperty, IDD_DLGE_KEY);
    setWindowTitle(tr("Function key"));
    const PhoneTypeProperties& props = Props();
    // In the alternative form internal numbers are typed into a short edit instead of picked from
    // a list; see AddNumberList.
    m_bAlternativeForm = props.m_bOemMartix != 0 || props.m_nIntNumberPlan == kIntNumberPlanFour;
    // For each use, whether its button is enabled and visible, and whether the whole use group is
    // enabled.
    m_choice =
        KeyUseRules::Compute(props, m_context.phoneType, m_context.keyIndex, m_context.position);
    // The macro is edited in these dialog fields; the key itself changes only through SetMacro in
    // StoreFields, and only after a changed macro came back from the macro dialog.
    m_strMacroText = m_key.m_strMacroText;
    m_macroData = m_key.m_macroData;
    BuildControls();
    SelectInitialUse();
    UiTextApply::ApplyToDialog(this, IDD_DLGE_KEY);
}

void CDlge_Key::BuildControls() {
    m_pId = NewLabel(this, IDC_KEY_ID, Cp1252::ToQString(m_key.GetInfo(0)));
    m_pId->setObjectName(QStringLiteral("keyId"));
    // Keys on a module get a 10-character label, others 20.
    const int labelLength = m_context.moduleKey ? kModuleLabelLength : kLabelLength;
    m_pLabel = NewEdit(this, IDC_KEY_LABEL_TEXT, labelLength, CharFilterValidator::IsNameChar);
    m_pLabel->setText(Cp1252::ToQString(m_key.m_strKeyName));
    // setText has already cut the name to the edit's limit. Comparing against this copy rather
    // than the record keeps a longer stored name intact when the user leaves the edit alone.
    m_labelShown = m_pLabel->text();
    auto* top = new QHBoxLayout;
    top->addWidget(NewLabel(this, IDC_KEY_ID_STATIC, tr("Key:")));
    top->addWidget(m_pId);
    top->addSpacing(24);
    auto* labelCaption = NewLabel(this, IDC_KEY_LABEL_STATIC, tr("Label:"));
    top->addWidget(labelCaption);
    top->addWidget(m_pLabel);
    top->addStretch();
    // On types without key labels both widgets are hidden; the edit stays as loaded, so
    // StoreFields writes no name.
    const bool keyLabels = Props().m_bKeyLabels != 0;
    labelCaption->setVisible(keyLabels);
    m_pLabel->setVisible(keyLabels);

    m_pParameters = new QStackedWidget(this);
    // Pages are added in position order, so a page's stack index equals its button id and the use
    // code minus 1.
    for (int position = 0; position < KeyUseRules::kUseCount; ++position)
        m_pParameters->addWidget(BuildParameters(position));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    UiTextApply::SetId(buttons->button(QDialogButtonBox::Ok), IDOK);
    UiTextApply::SetId(buttons->button(QDialogButtonBox::Cancel), IDCANCEL);
    connect(buttons, &QDialogButtonBox::accepted, this, &CDlge_Key::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CDlge_Key::reject);
    auto* grid = new QGridLayout(this);
    grid->addLayout(top, 0, 0, 1, 2);
    grid->addWidget(BuildUseGroup(), 1, 0);
    grid->addWidget(m_pParameters, 1, 1, Qt::AlignTop);
    grid->setColumnStretch(1, 1);
    grid->addWidget(buttons, 2, 0, 1, 2);
}

QGroupBox* CDlge_Key::BuildUseGroup() {
    auto* group = new QGroupBox(tr("Function"), this);
    UiTextApply::SetId(group, IDC_KEY_USE_GROUP);
    auto* grid = new QGridLayout(group);
    grid->setVerticalSpacing(2);
    m_pUses = new QButtonGroup(this);
    // Buttons fill 14 rows a column: position 14 lands in row 0 of column 1.
    constexpr int kRows = 14;
    for (int position = 0; position < KeyUseRules::kUseCount; ++position) {
        auto* button = new QRadioButton(UseName(position + 1), group);
        UiTextApply::SetId(button, kKeyUseButtonIds[static_cast<std::size_t>(position)]);
        button->setEnabled(m_choice.available[static_cast<std::size_t>(position)]);
        button->setVisible(m_choice.visible[static_cast<std::size_t>(position)]);
        m_pUses->addButton(button, position);
        grid->addWidget(button, position % kRows, position / kRows);
    }
    group->setEnabled(m_choice.groupEnabled);
    // idClicked passes the button id, which is the page index.
    connect(m_pUses, &QButtonGroup::idClicked, this, &CDlge_Key::OnUseClicked);
    return group;
}

QWidget* CDlge_Key::BuildParameters(int position) {
    const int keyUse = position + 1;
    auto* group = new QGroupBox(UseName(keyUse), m_pParameters);
    auto* form = new QFormLayout(group);
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    AddParameterRows(keyUse, group);
    // Only pages without rows get this note; uses that have just a note already have a row.
    if (form->rowCount() == 0)
        AddNote(group, IDC_KEY_NO_SETTINGS, tr("This function has no settings."));
    return group;
}

void CDlge_Key::AddParameterRows(int keyUse, QWidget* group) {
    switch (keyUse) {
    case KeyUse::Dial:
        AddText(group, IDC_KEY_DIAL_NUMBER_STATIC, tr("Number:"), IDC_KEY_DIAL_NUMBER,
                &KeyRecord::m_strDialKeyMsn, 26);
        m_pDialKinds = AddKinds(group, IDC_KEY_DIAL_KIND_STATIC, tr("Dial as:"),
                                {IDC_KEY_DIAL_MSN, IDC_KEY_DIAL_DTMF, IDC_KEY_DIAL_KEYPAD},
                                {IDS_STR_KEY_INF_MSN, IDS_STR_KEY_INF_DTMF, IDS_STR_KEY_INF_KEYPAD},
                                m_key.m_nDialKeyUse);
        break;
    case KeyUse::Line:
        AddNumberList(group, IDC_KEY_LINE_STATIC, IDC_KEY_LINE_LIST, IDC_KEY_LINE_EDIT,
                      &KeyRecord::m_strLineKeyMsn);
        break;
    case KeyUse::Ext:
        AddExtRows(group);
        break;
    case KeyUse::Msn:
        AddMsnList(group, IDC_KEY_MSN_MSNLIST_STATIC, IDC_KEY_MSN_MSNLIST,
                   &KeyRecord::m_nMsnKeyMsnId, IDS_STR_DIALNAME_DEFAULTMSN);
        AddText(group, IDC_KEY_MSN_TEXT_STATIC, tr("Number:"), IDC_KEY_MSN_TEXT,
                &KeyRecord::m_strMsnKeyMsn, 23);
        break;
    case KeyUse::VariantTeam:
        AddTeamList(group, IDC_KEY_VARIANT_TEAM_STATIC, IDC_KEY_VARIANT_TEAM,
                    &KeyRecord::m_strVariantKeyMsnTeam);
        break;
    case KeyUse::TeamLogout:
        AddTeamList(group, IDC_KEY_LOGOUT_TEAM_STATIC, IDC_KEY_LOGOUT_TEAM,
                    &KeyRecord::m_strLogOutKeyMsnTeam);
        AddMsnList(group, IDC_KEY_LOGOUT_MSNLIST_STATIC, IDC_KEY_LOGOUT_MSNLIST,
                   &KeyRecord::m_nLogOutKeyMsnId, 0);
        break;
    case KeyUse::Announce:
        AddNumberList(group, IDC_KEY_ANNOUNCE_STATIC, IDC_KEY_ANNOUNCE_LIST, IDC_KEY_ANNOUNCE_EDIT,
                      &KeyRecord::m_strAnnounceKeyMsnInt);
        break;
    case KeyUse::Intercom:
        AddNumberList(group, IDC_KEY_INTERCOM_STATIC, IDC_KEY_INTERCOM_LIST, IDC_KEY_INTERCOM_EDIT,
                      &KeyRecord::m_strIntercomKeyMsnInt);
        break;
    case KeyUse::Chef:
        AddNumberList(group, IDC_KEY_CHEF_STATIC, IDC_KEY_CHEF_LIST, IDC_KEY_CHEF_EDIT,
                      &KeyRecord::m_strChefKeyMsnInt);
        break;
    case KeyUse::Sec:
        AddNumberList(group, IDC_KEY_SEC_STATIC, IDC_KEY_SEC_LIST, IDC_KEY_SEC_EDIT,
                      &KeyRecord::m_strSecKeyMsnInt);
        break;
    case KeyUse::Aws:
        AddMsnList(group, IDC_KEY_AWS_MSNLIST_STATIC, IDC_KEY_AWS_MSNLIST, &KeyRecord::m_nAwsMsnId,
                   0);
        AddText(group, IDC_KEY_AWS_TEXT_STATIC, tr("Forward to:"), IDC_KEY_AWS_TEXT,
                &KeyRecord::m_strAwsMsnExt, 22);
        m_pAwsKinds = AddKinds(
            group, 1757, tr("Forwarding:"), {IDC_KEY_AWS_FIX, IDC_KEY_AWS_DELAY, IDC_KEY_AWS_BUSY},
            {IDS_STR_KEY_INF_AWS_FIX, IDS_STR_KEY_INF_AWS_DELAY, IDS_STR_KEY_INF_AWS_BUSY},
            m_key.m_nAwsKeyUse);
        break;
    case KeyUse::VMail:
        AddMsnList(group, IDC_KEY_VMAIL_MSNLIST_STATIC, IDC_KEY_VMAIL_MSNLIST,
                   &KeyRecord::m_nVMailMsnId, 0);
        AddText(group, IDC_KEY_VMAIL_PIN_STATIC, tr("PIN:"), IDC_KEY_VMAIL_PIN,
                &KeyRecord::m_strVMailPin, 23, true);
        break;
    case KeyUse::Macro:
        AddMacroRows(group);
        break;
    case KeyUse::AutoAnswer:
        AddMsnList(group, IDC_KEY_AUTOANSWER_STATIC, IDC_KEY_AUTOANSWER_MSNLIST,
                   &KeyRecord::m_nAutoAnswerMsnId, IDS_STR_DIALNAME_INFOTEXT);
        break;
    case KeyUse::AbVoicebox:
        AddAbVoiceboxRows(group);
        break;
    case KeyUse::User:
        AddMsnList(group, IDC_KEY_USER_STATIC, IDC_KEY_USER_MSNLIST, &KeyRecord::m_nUserMsnId, 0);
        break;
    case KeyUse::Bale:
        AddBaleRow(group);
        break;
    case KeyUse::StatusInfo:
        AddStatusInfoRow(group);
        break;
    case KeyUse::AwsSec:
        AddNote(group, IDC_KEY_AWSSEC_NOTE,
                tr("Switches the secretary's call forwarding on and off."));
        break;
    case KeyUse::Connection:
        // The note text depends on the phone type: the first text for the two TX08 types, the
        // second for all others.
        if (m_context.phoneType == kPhoneTX08 || m_context.phoneType == kPhoneTX08U)
            AddNote(group, IDC_KEY_CONNECTION_NOTE1,
                    tr("Switches the connection to the base on and off."));
        else
            AddNote(group, IDC_KEY_CONNECTION_NOTE2,
                    tr("Switches the connection to the key module on and off."));
        break;
    case KeyUse::PendingCallback:
        AddNumberList(group, IDC_KEY_PENDING_STATIC, IDC_KEY_PENDING_LIST, IDC_KEY_PENDING_EDIT,
                      &KeyRecord::m_strPendingCallbackKeyMsn);
        break;
    default:
        break;
    }
}

// The edit is registered with its record member and the text it first showed. Because setText cuts
// to maxLength, an untouched edit leaves a longer stored value as it was.
QLineEdit* CDlge_Key::AddText(QWidget* group, unsigned labelId, const QString& label, unsigned id,
                              std::string KeyRecord::*member, int maxLength, bool secret) {
    QLineEdit* edit = NewEdit(group, id, maxLength, IsMsnChar);
    if (secret)
        edit->setEchoMode(QLineEdit::Password);
    // Wide enough for maxLength + 2 zero digits; 26 characters give 28 digit widths.
    edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QLatin1Char('0')) *
                          (maxLength + 2));
    edit->setText(Cp1252::ToQString(m_key.*member));
    m_texts.push_back({edit, member, edit->text()});
    Form(group)->addRow(NewLabel(group, labelId, label), edit);
    return edit;
}

KeyValueList* CDlge_Key::AddMsnList(QWidget* group, unsigned labelId, unsigned id,
                                    int KeyRecord::*member, unsigned firstEntryString) {
    auto* list = new KeyValueList(group);
    UiTextApply::SetId(list, id);
    // firstEntryString 0 means no leading entry; otherwise the leading entry carries value 0.
    if (firstEntryString != 0)
        list->AddEntry(UiString(firstEntryString), 0);
    // MSN entry i stands for the MSN index i + 1 in every list.
    for (std::size_t i = 0; i < m_context.msnEntries.size(); ++i)
        list->AddEntry(m_context.msnEntries[i], static_cast<int>(i) + 1);
    const int value = m_key.*member;
    // The stored value and a bracketed text of it, "[7]" for a stored 7, both go to SelectValue.
    list->SelectValue(value, QStringLiteral("[%1]").arg(value));
    // StoreFields writes every registered list's value back on OK, whether or not the user touched
    // it.
    m_lists.push_back({list, member});
    Form(group)->addRow(NewLabel(group, labelId, tr("MSN:")), list);
    return list;
}

// List values are strings: an empty one, 00 to 99, and on the fourth numbering plan also 1000 to
// 3999.
void CDlge_Key::AddNumberList(QWidget* group, unsigned labelId, unsigned listId, unsigned editId,
                              std::string KeyRecord::*member) {
    const QString value = Cp1252::ToQString(m_key.*member);
    auto* list = new KeyValueList(group);
    UiTextApply::SetId(list, listId);
    QLineEdit* edit = NewEdit(group, editId, kNumberEditLength, IsMsnChar);
    // Both sit in the same place; the form decides which one is there.
    auto* holder = new QWidget(group);
    auto* stack = new QHBoxLayout(holder);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->addWidget(list);
    stack->addWidget(edit);
    // Alternative form: the stored number goes into the edit, and the list stays hidden and empty.
    if (m_bAlternativeForm) {
        list->hide();
        edit->setText(value);
    } else {
        edit->hide();
        // An empty first entry gives an empty stored number a match.
        list->AddEntry(QString(), QString());
        for (int n = 0; n < 100; ++n)
            list->AddEntry(QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')),
                           QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')));
        if (Props().m_nIntNumberPlan == kIntNumberPlanFour)
            for (int n = 1000; n < 4000; ++n)
                list->AddEntry(QString::number(n), QString::number(n));
        list->SelectValue(value, value);
    }
    // The shown text is the edit's text, which stays empty in list form.
    m_numbers.push_back({list, edit, member, edit->text()});
    Form(group)->addRow(NewLabel(group, labelId, tr("Internal number:")), holder);
}

KeyValueList* CDlge_Key::AddTeamList(QWidget* group, unsigned labelId, unsigned id,
                                     std::string KeyRecord::*member) {
    auto* list = new KeyValueList(group);
    UiTextApply::SetId(list, id);
    // The blank first entry and the final "all" entry both carry an empty value, so either one
    // writes back an empty field.
    list->AddEntry(QString(), QString());
    // Teams are listed as two-digit texts 00 up to m_nTeamCount - 1; a count of 0 leaves just the
    // two empty entries.
    for (int team = 0; team < Props().m_nTeamCount; ++team) {
        const QString text = QStringLiteral("%1").arg(team, 2, 10, QLatin1Char('0'));
        list->AddEntry(text, text);
    }
    // The last entry stands for no team: an empty field.
    list->AddEntry(UiString(IDS_STR_KEY_INF_ALL), QString());
    list->SelectLastWithValue(Cp1252::ToQString(m_key.*member));
    m_teams.emplace_back(list, member);
    Form(group)->addRow(NewLabel(group, labelId, tr("Team:")), list);
    return list;
}

// The list starts empty; callers fill it and select the stored value.
KeyValueList* CDlge_Key::AddIntList(QWidget* group, unsigned labelId, const QString& label,
                                    unsigned id, int KeyRecord::*member) {
    auto* list = new KeyValueList(group);
    UiTextApply::SetId(list, id);
    m_lists.push_back({list, member});
    Form(group)->addRow(NewLabel(group, labelId, label), list);
    return list;
}

QButtonGroup* CDlge_Key::AddKinds(QWidget* group, unsigned labelId, const QString& label,
                                  const std::array<unsigned, 3>& ids,
                                  const std::array<unsigned, 3>& textIds, int value) {
    auto* buttons = new QButtonGroup(group);
    auto* row = new QWidget(group);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 3; ++i) {
        auto* button = new QRadioButton(UiString(textIds[static_cast<std::size_t>(i)]), row);
        UiTextApply::SetId(button, ids[static_cast<std::size_t>(i)]);
        // Button ids 1 to 3 equal the stored kind codes, so checkedId can be written back as it
        // is.
        buttons->addButton(button, i + 1);
        layout->addWidget(button);
    }
    // A stored kind outside 1 to 3 leaves all three clear and is kept.
    if (QAbstractButton* checked = buttons->button(value))
        checked->setChecked(true);
    Form(group)->addRow(NewLabel(group, labelId, label), row);
    return buttons;
}

void CDlge_Key::AddExtRows(QWidget* group) {
    // Martix variant: separate port and B channel lists, each with 0 to 99, instead of one channel
    // list.
    if (Props().m_bOemMartix != 0) {
        KeyValueList* port = AddIntList(group, IDC_KEY_MARTIX_PORT_STATIC, tr("Port:"),
                                        IDC_KEY_MARTIX_PORT, &KeyRecord::m_nMartixPort);
        KeyValueList* channel = AddIntList(group, IDC_KEY_MARTIX_BCHANNEL_STATIC, tr("B channel:"),
                                           IDC_KEY_MARTIX_BCHANNEL, &KeyRecord::m_nMartixBChannel);
        for (int n = 0; n < kBcdLimit; ++n) {
            port->AddEntry(QString::number(n), n);
            channel->AddEntry(QString::number(n), n);
        }
        port->SelectValue(m_key.m_nMartixPort, QString::number(m_key.m_nMartixPort));
        channel->SelectValue(m_key.m_nMartixBChannel, QString::number(m_key.m_nMartixBChannel));
        return;
    }
    KeyValueList* list = AddIntList(group, IDC_KEY_EXT_CHANNEL_STATIC, tr("Channel:"),
                                    IDC_KEY_EXT_CHANNEL, &KeyRecord::m_nExtKeyChannel);
    // A channel code packs two digits in its two low nibbles and is shown in hex: code 0x23 (35)
    // shows as "2/3", and an out-of-list code 0xA1 as "a/1".
    const auto text = [](int code) {
        return QStringLiteral("%1/%2").arg(code >> 4 & 0xF, 0, 16).arg(code & 0xF, 0, 16);
    };
    // 9 × 9 = 81 entries, from 0x11 to 0x99.
    for (int high = 1; high <= kChannelDigits; ++high)
        for (int low = 1; low <= kChannelDigits; ++low)
            list->AddEntry(text(high << 4 | low), high << 4 | low);
    list->SelectValue(m_key.m_nExtKeyChannel, text(m_key.m_nExtKeyChannel));
}

void CDlge_Key::AddMacroRows(QWidget* group) {
    m_pMacroText = new QLineEdit(group);
    // Read-only: the macro changes only through the Compose button.
    m_pMacroText->setReadOnly(true);
    UiTextApply::SetId(m_pMacroText, IDC_KEY_MACRO_TEXT);
    m_pMacroText->setText(Cp1252::ToQString(m_strMacroText));
    auto* button = new QPushButton(tr("&Compose..."), group);
    UiTextApply::SetId(button, IDC_KEY_MACRO_BUTTON);
    connect(button, &QPushButton::clicked, this, &CDlge_Key::OnMacroButton);
    Form(group)->addRow(NewLabel(group, IDC_KEY_MACRO_STATIC, tr("Macro:")), m_pMacroText);
    Form(group)->addRow(QString(), button);
    AddNote(group, IDC_KEY_MACRO_NOTE, tr("A macro presses a series of keys of the telephone."));
}

void CDlge_Key::AddAbVoiceboxRows(QWidget* group) {
    m_pAbLine = NewEdit(group, IDC_KEY_ABVOICEBOX_LINE, kAbLineLength, IsDigit);
    m_pAbBox = NewEdit(group, IDC_KEY_ABVOICEBOX_BOX, kAbBoxLength, IsVoiceboxChar);
    m_pAbLine->setText(Cp1252::ToQString(m_key.m_strLineAbLinePart));
    m_pAbBox->setText(Cp1252::ToQString(m_key.m_strLineAbVoiceboxPart));
    // Both parts joined with '/'; StoreAbVoicebox compares the edits' joined text against this to
    // tell whether either was edited.
    m_abShown = m_pAbLine->text() + QLatin1Char('/') + m_pAbBox->text();
    Form(group)->addRow(NewLabel(group, IDC_KEY_ABVOICEBOX_LINE_STATIC, tr("Line:")), m_pAbLine);
    Form(group)->addRow(NewLabel(group, IDC_KEY_ABVOICEBOX_BOX_STATIC, tr("Voice box:")), m_pAbBox);
}

void CDlge_Key::AddBaleRow(QWidget* group) {
    // One character, digits only.
    m_pBale = NewEdit(group, IDC_KEY_BALE, 1, IsDigit);
    m_pBale->setText(QString::number(m_key.m_nBaleId));
    // Clearing the edit puts 0 back and selects it, so the next digit typed replaces it and the
    // field never stays empty.
    connect(m_pBale, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (!text.isEmpty())
            return;
        m_pBale->setText(QStringLiteral("0"));
        m_pBale->selectAll();
    });
    Form(group)->addRow(NewLabel(group, IDC_KEY_BALE_STATIC, tr("Busy lamp (0 to 9):")), m_pBale);
}

void CDlge_Key::AddStatusInfoRow(QWidget* group) {
    KeyValueList* list = AddIntList(group, IDC_KEY_STATUSINFO_STATIC, tr("Status:"),
                                    IDC_KEY_STATUSINFO, &KeyRecord::m_nStatusInfoId);
    // Entries 00 to 09; only 1 and 2 get a text after the dash, e.g. "01 - " followed by
    // kStatusInfoText1.
    for (int n = 0; n < kStatusInfoCount; ++n) {
        QString text = QStringLiteral("%1 - ").arg(n, 2, 10, QLatin1Char('0'));
        if (n == 1 || n == 2)
            text += UiString(n == 1 ? kStatusInfoText1 : kStatusInfoText2);
        list->AddEntry(text, n);
    }
    list->SelectValue(m_key.m_nStatusInfoId, QString::number(m_key.m_nStatusInfoId));
}

void CDlge_Key::AddNote(QWidget* group, unsigned id, const QString& text) {
    auto* note = NewLabel(group, id, text);
    note->setWordWrap(true);
    Form(group)->addRow(note);
}

void CDlge_Key::SelectInitialUse() {
    // A use the rules do not offer is shown as Dial, position 0, and m_bMovedToDial records that;
    // OK then stores Dial, code 1.
    int position = m_key.m_nKeyUse - 1;
    if (!KeyUseRules::Offers(m_choice, m_key.m_nKeyUse)) {
        m_bMovedToDial = true;
        position = 0;
    }
    m_pUses->button(position)->setChecked(true);
    // setChecked does not emit idClicked, so the page is switched here directly.
    OnUseClicked(position);
}

void CDlge_Key::OnUseClicked(int position) {
    m_pParameters->setCurrentIndex(position);
}

int CDlge_Key::SelectedUse() const {
    // Turns the 0-based button id back into the 1-based use code.
    return m_pUses->checkedId() + 1;
}

void CDlge_Key::OnMacroButton() {
    // The macro model follows the phone type, firmware, module presence and key position.
    const KeyMacroModel model = KeyMacroModel::For(m_context.phoneType, m_context.firmware,
                                                   m_context.km1Attached, m_context.position);
    CDlg_KeyMacro dialog(model, m_strMacroText, m_macroData,
                         KeyMacroModel::TextLimit(m_context.km1Attached, m_context.position), this);
    // Cancel in the macro dialog leaves the dialog's macro fields as they were.
    if (CPpS_DialName::RunDialog(dialog) != QDialog::Accepted)
        return;
    // A result equal to what was shown leaves m_bMacroChanged false, so StoreFields does not call
    // SetMacro.
    if (dialog.MacroText() == m_strMacroText && dialog.MacroData() == m_macroData)
        return;
    m_strMacroText = dialog.MacroText();
    m_macroData = dialog.MacroData();
    m_bMacroChanged = true;
    m_pMacroText->setText(Cp1252::ToQString(m_strMacroText));
}

void CDlge_Key::accept() {
    StoreFields();
    QDialog::accept();
}

// Only what the user changed is written back, so that confirming an unchanged dialog leaves
// the record as it was, values that no control can show included.
void CDlge_Key::StoreFields() {
    // The use is always written, even when only the page of another use was looked at.
    m_key.m_nKeyUse = SelectedUse();
    if (m_pLabel->text() != m_labelShown)
        m_key.m_strKeyName = Cp1252::FromQString(m_pLabel->text());
    for (const TextField& field : m_texts)
        if (field.edit->text() != field.shown)
            m_key.*field.member = Cp1252::FromQString(field.edit->text());
    // Every registered list is written, including those on pages of uses not selected.
    for (const IntList& list : m_lists)
        m_key.*list.member = list.list->Value().toInt();
    // In list form the list value is always written; in the alternative form the edit is written
    // only when its text changed.
    for (const NumberField& number : m_numbers) {
        if (m_bAlternativeForm && number.edit->text() != number.shown)
            m_key.*number.member = Cp1252::FromQString(number.edit->text());
        else if (!m_bAlternativeForm)
            m_key.*number.member = Cp1252::FromQString(number.list->Value().toString());
    }
    for (const auto& [list, member] : m_teams)
        m_key.*member = Cp1252::FromQString(list->Value().toString());
    // checkedId is -1 when no button is checked, so a stored kind outside 1 to 3 survives an OK.
    if (m_pDialKinds->checkedId() > 0)
        m_key.m_nDialKeyUse = m_pDialKinds->checkedId();
    if (m_pAwsKinds->checkedId() > 0)
        m_key.m_nAwsKeyUse = m_pAwsKinds->checkedId();
    // Compared against the record's number as text: a stored 5 left as "5" writes nothing.
    if (m_pBale->text() != QString::number(m_key.m_nBaleId))
        m_key.m_nBaleId = m_pBale->text().toInt();
    StoreAbVoicebox();
    if (m_bMacroChanged)
        m_key.SetMacro(m_strMacroText, m_macroData);
}

void CDlge_Key::StoreAbVoicebox() {
    const QString line = m_pAbLine->text();
    const QString box = m_pAbBox->text();
    // Unchanged parts keep the stored value, whatever form it has.
    if (line + QLatin1Char('/') + box == m_abShown)
        return;
    // Two empty parts write an empty string rather than "/". Line "12" with an empty box writes
    // "12/".
    const QString text =
        box.isEmpty() && line.isEmpty() ? QString() : line + QLatin1Char('/') + box;
    m_key.SetLineAbVoicebox(Cp1252::FromQString(text));
}
