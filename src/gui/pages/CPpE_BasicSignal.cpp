/*
 * Builds the basic signal page: loudness sliders, tone lists and boxes, display settings and audio
 * outputs, each paired through m_fields with a field of the document's basic, tone or audio
 * record. LoadFromData fills the lists, sets the slider ranges, loads the fields, applies rules
 * from the application's telephone-type properties, and then takes the snapshot. The rules hide,
 * disable, reset or tick controls. Two of them, the confirmation tone and the charge display, also
 * run again when the user clicks the error tone or picks a caller display. StoreToData writes
 * every bound field back without any check.
 */
#include "pages/CPpE_BasicSignal.h"

#include "app/CTF10CfApp.h"
#include "common_files/ResourceIds.h"
#include "data/CData_All.h"
#include "docview/SettingTexts.h"
#include "pages/PageControls.h"
#include "phonetype/PhoneTypeCode.h"
#include "platform/Cp1252.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QVBoxLayout>
#include <string_view>
#include <utility>

using namespace PageControls;

namespace {

// Every code from 0 to 255 is offered to the basic record's GetInfo when the language list is
// filled.
constexpr int kLanguageCodes = 256;
// Module type in m_VersionModule[0] that makes the answering-machine output appear.
constexpr int kAnswerMachineModule = 2;

bool IsTx08(int type) {
    return type == kPhoneTX08 || type == kPhoneTX08U;
}

// A box a rule forbids: set as the rule says and disabled.
void Forbid(QCheckBox* box, bool allowed, bool forcedState = false) {
    if (!allowed)
        box->setChecked(forcedState);
    box->setEnabled(allowed);
}

// A list a rule forbids: at the given position and disabled, with its label.
void ForbidList(QComboBox* list, QLabel* label, bool allowed, int position = 0) {
    if (!allowed)
        list->setCurrentIndex(position);
    Enable({list, label}, allowed);
}

} // namespace

// Lists are filled and slider ranges set only in LoadFromData; here the widgets are created, bound
// to fields and given their texts.
CPpE_BasicSignal::CPpE_BasicSignal(CData_All& data, CTF10CfApp& app, QWidget* parent)
    : CPropertyPageBase(IDD_DLGE_BASICSIGNAL, data, app, parent) {
    BuildControls();
    BindFields();
    ApplyTexts();
}

void CPpE_BasicSignal::BuildControls() {
    auto* columns = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);
    left->addWidget(BuildLoudnessGroup());
    left->addWidget(BuildAudioGroup());
    left->addStretch(1);
    right->addWidget(BuildToneGroup());
    right->addWidget(BuildDisplayGroup());
    right->addStretch(1);
}

// Each slider starts with the LoudBox maximum without crescendo, and SetSliderRanges replaces
// every maximum on each load; callers pass a null label for rows the rules leave alone.
QSlider* CPpE_BasicSignal::AddSlider(QGridLayout* grid, unsigned id, unsigned labelId,
                                     const QString& text, QLabel** label) {
    // The group box that owns the grid becomes the parent of both the label and the slider.
    QWidget* parent = grid->parentWidget();
    QSlider* slider = NewSlider(parent, id, SettingTexts::LoudnessMaximum("LoudBox", false));
    QLabel* made = AddRow(grid, NewLabel(parent, labelId, text), slider);
    if (label)
        *label = made;
    return slider;
}

QGroupBox* CPpE_BasicSignal::BuildLoudnessGroup() {
    QGroupBox* group = NewGroup(this, IDC_BASICSIGNAL_LOUD_FRAME, tr("Loudness"));
    auto* grid = new QGridLayout(group);
    m_pLoudBox = AddSlider(grid, IDC_BASICSIGNAL_LOUDBOX, IDC_BASICSIGNAL_LOUDBOX_STATIC,
                           tr("Loudspeaker:"));
    m_pLoudHand =
        AddSlider(grid, IDC_BASICSIGNAL_LOUDHAND, IDC_BASICSIGNAL_LOUDHAND_STATIC, tr("Handset:"));
    m_pLoudKnock = AddSlider(grid, IDC_BASICSIGNAL_LOUDKNOCK, IDC_BASICSIGNAL_LOUDKNOCK_STATIC,
                             tr("Call waiting:"));
    m_pLoudAlarmCall =
        AddSlider(grid, IDC_BASICSIGNAL_LOUDALARMCALL, IDC_BASICSIGNAL_LOUDALARMCALL_STATIC,
                  tr("Alarm call:"), &m_pLoudAlarmCallLabel);
    m_pLoudSilence =
        AddSlider(grid, IDC_BASICSIGNAL_LOUDSILENCE, IDC_BASICSIGNAL_LOUDSILENCE_STATIC,
                  tr("Do not disturb:"), &m_pLoudSilenceLabel);
    m_pLoudAttention =
        AddSlider(grid, IDC_BASICSIGNAL_LOUDATTENTION, IDC_BASICSIGNAL_LOUDATTENTION_STATIC,
                  tr("Attention tone:"), &m_pLoudAttentionLabel);
    m_pLoudAnswerMachine =
        AddSlider(grid, IDC_BASICSIGNAL_LOUDANSWERMACHINE, IDC_BASICSIGNAL_LOUDANSWERMACHINE_STATIC,
                  tr("Answering machine:"), &m_pLoudAnswerMachineLabel);
    return group;
}

QGroupBox* CPpE_BasicSignal::BuildToneGroup() {
    QGroupBox* group = NewGroup(this, IDC_BASICSIGNAL_TONE_FRAME, tr("Tones"));
    auto* grid = new QGridLayout(group);
    m_pToneKnock = NewList(group, IDC_BASICSIGNAL_TONEKNOCK);
    AddRow(grid, NewLabel(group, IDC_BASICSIGNAL_TONEKNOCK_STATIC, tr("Call waiting tone:")),
           m_pToneKnock);
    m_pToneKnockIntern = NewList(group, IDC_BASICSIGNAL_TONEKNOCKINTERN);
    m_pToneKnockInternLabel = AddRow(
        grid, NewLabel(group, IDC_BASICSIGNAL_TONEKNOCKINTERN_STATIC, tr("Internal waiting:")),
        m_pToneKnockIntern);
    m_pSilence = NewList(group, IDC_BASICSIGNAL_SILENCE);
    m_pSilenceLabel = AddRow(
        grid, NewLabel(group, IDC_BASICSIGNAL_SILENCE_STATIC, tr("Do not disturb:")), m_pSilence);
    m_pToneError = NewCheck(group, IDC_BASICSIGNAL_TONEERROR, tr("Error tone"));
    m_pToneQuit = NewCheck(group, IDC_BASICSIGNAL_TONEQUIT, tr("Confirmation tone"));
    m_pKnockRepeat = NewCheck(group, IDC_BASICSIGNAL_KNOCKREPEAT, tr("Repeat call waiting"));
    m_pSilenceMsn1 = NewCheck(group, IDC_BASICSIGNAL_SILENCEMSN1, tr("Do not disturb on MSN 1"));
    for (QCheckBox* box : {m_pToneError, m_pToneQuit, m_pKnockRepeat, m_pSilenceMsn1})
        grid->addWidget(box, grid->rowCount(), 0, 1, 2);
    // clicked comes only from the user, not from setChecked, so ApplyRules runs ApplyToneRule
    // itself after loading.
    connect(m_pToneError, &QCheckBox::clicked, this, [this] { ApplyToneRule(); });
    return group;
}

QGroupBox* CPpE_BasicSignal::BuildDisplayGroup() {
    QGroupBox* group = NewGroup(this, IDC_BASICSIGNAL_DISPLAY_FRAME, tr("Display"));
    auto* grid = new QGridLayout(group);
    m_pDispNumberOut = NewCheck(group, IDC_BASICSIGNAL_DISPNUMBEROUT, tr("Own number outgoing"));
    m_pDispNumberIn = NewCheck(group, IDC_BASICSIGNAL_DISPNUMBERIN, tr("Own number incoming"));
    m_pDispNumberListLed =
        NewCheck(group, IDC_BASICSIGNAL_DISPNUMBERLISTLED, tr("LED for new calls in the list"));
    m_pLinkEndInfo = NewCheck(group, IDC_BASICSIGNAL_LINKENDINFO, tr("Link end information"));
    for (QCheckBox* box : {m_pDispNumberOut, m_pDispNumberIn, m_pDispNumberListLed, m_pLinkEndInfo})
        grid->addWidget(box, grid->rowCount(), 0, 1, 2);
    m_pDispCall = NewList(group, IDC_BASICSIGNAL_DISPCALL);
    m_pDispCallLabel =
        AddRow(grid, NewLabel(group, IDC_BASICSIGNAL_DISPCALL_STATIC, tr("Caller:")), m_pDispCall);
    m_pDispCharge = NewList(group, IDC_BASICSIGNAL_DISPCHARGE);
    m_pDispChargeLabel = AddRow(
        grid, NewLabel(group, IDC_BASICSIGNAL_DISPCHARGE_STATIC, tr("Charges:")), m_pDispCharge);
    m_pDisplayLanguage = NewList(group, IDC_BASICSIGNAL_DISPLAYLANGUAGE);
    AddRow(grid, NewLabel(group, IDC_BASICSIGNAL_DISPLANGUAGE_STATIC, tr("Language:")),
           m_pDisplayLanguage);
    m_pStatusLed = NewList(group, IDC_BASICSIGNAL_STATUSLED);
    m_pStatusLedLabel = AddRow(
        grid, NewLabel(group, IDC_BASICSIGNAL_STATUSLED_STATIC, tr("Status LED:")), m_pStatusLed);
    m_pSkPhonebook = NewList(group, IDC_BASICSIGNAL_SKPHONEBOOK);
    m_pSkPhonebookLabel =
        AddRow(grid, NewLabel(group, IDC_BASICSIGNAL_SKPHONEBOOK_STATIC, tr("Phonebook key:")),
               m_pSkPhonebook);
    // activated fires only on the user's choice; ApplyListRules calls ApplyDispCallRule for the
    // loaded value.
    connect(m_pDispCall, &QComboBox::activated, this, [this] { ApplyDispCallRule(); });
    return group;
}

QGroupBox* CPpE_BasicSignal::BuildAudioGroup() {
    m_pAudioFrame = NewGroup(this, IDC_BASICSIGNAL_AUDIO_STATIC, tr("Audio outputs"));
    auto* layout = new QVBoxLayout(m_pAudioFrame);
    m_pMelodyOut = NewCheck(m_pAudioFrame, IDC_BASICSIGNAL_MELODYOUT, tr("Ringing melody"));
    m_pAnnounceOut = NewCheck(m_pAudioFrame, IDC_BASICSIGNAL_ANNOUNCEOUT, tr("Announcements"));
    m_pOpenListeningOut =
        NewCheck(m_pAudioFrame, IDC_BASICSIGNAL_OPENLISTENINGOUT, tr("Open listening"));
    m_pIntercomOut = NewCheck(m_pAudioFrame, IDC_BASICSIGNAL_INTERCOMOUT, tr("Intercom"));
    m_pABListeningOut =
        NewCheck(m_pAudioFrame, IDC_BASICSIGNAL_ABLISTENINGOUT, tr("Answering machine"));
    for (QCheckBox* box :
         {m_pMelodyOut, m_pAnnounceOut, m_pOpenListeningOut, m_pIntercomOut, m_pABListeningOut})
        layout->addWidget(box);
    return m_pAudioFrame;
}

void CPpE_BasicSignal::BindFields() {
    CData_Basic& basic = Data().m_Cfg.m_Basic;
    // Six loudness values live in the basic record, but the answering-machine loudness is read
    // from the tone record.
    const std::pair<QSlider*, int*> sliders[] = {
        {m_pLoudBox, &basic.m_nLoudBox},
        {m_pLoudHand, &basic.m_nLoudHand},
        {m_pLoudKnock, &basic.m_nLoudKnock},
        {m_pLoudAlarmCall, &basic.m_nLoudAlarmCall},
        {m_pLoudSilence, &basic.m_nLoudSilence},
        {m_pLoudAttention, &basic.m_nLoudAttention},
        {m_pLoudAnswerMachine, &Data().m_Cfg.m_Tone.m_nLoudAnswerMachine},
    };
    for (const auto& [slider, field] : sliders)
        m_fields.AddSlider(slider, *field);
    const std::pair<QComboBox*, int*> lists[] = {
        {m_pToneKnock, &basic.m_nToneKnock},   {m_pToneKnockIntern, &basic.m_nToneKnockIntern},
        {m_pSilence, &basic.m_nSilence},       {m_pDispCall, &basic.m_nDispCall},
        {m_pDispCharge, &basic.m_nDispCharge}, {m_pDisplayLanguage, &basic.m_nDisplayLanguage},
        {m_pStatusLed, &basic.m_nStatusLed},   {m_pSkPhonebook, &basic.m_nSkPhonebook},
    };
    for (const auto& [list, field] : lists)
        m_fields.AddList(list, *field);
    // The five audio-output boxes are bound to the audio record; the other boxes are bound to the
    // basic record.
    CData_Audio& audio = Data().m_Cfg.m_Audio;
    const std::pair<QCheckBox*, int*> boxes[] = {
        {m_pToneError, &basic.m_bToneError},
        {m_pToneQuit, &basic.m_bToneQuit},
        {m_pKnockRepeat, &basic.m_bKnockRepeat},
        {m_pSilenceMsn1, &basic.m_bSilenceMsn1},
        {m_pDispNumberOut, &basic.m_bDispNumberOut},
        {m_pDispNumberIn, &basic.m_bDispNumberIn},
        {m_pDispNumberListLed, &basic.m_bDispNumberListLed},
        {m_pLinkEndInfo, &basic.m_bLinkEndInfo},
        {m_pMelodyOut, &audio.m_bMelodyOut},
        {m_pAnnounceOut, &audio.m_bAnnounceOut},
        {m_pOpenListeningOut, &audio.m_bOpenListeningOut},
        {m_pIntercomOut, &audio.m_bIntercomOut},
        {m_pABListeningOut, &audio.m_bABListeningOut},
    };
    for (const auto& [box, field] : boxes)
        m_fields.AddCheck(box, *field);
}

void CPpE_BasicSignal::FillLists() {
    // The call waiting tone list gets 3 as its last argument when the type has m_bToneKnock3, and
    // 2 otherwise; all lists are refilled on every load.
    FillChoices(m_pToneKnock, "ToneKnock", App().Properties().m_bToneKnock3 ? 3 : 2);
    FillChoices(m_pToneKnockIntern, "ToneKnockIntern");
    FillChoices(m_pSilence, "Silence");
    FillChoices(m_pDispCall, "DispCall");
    FillChoices(m_pDispCharge, "DispCharge");
    FillChoices(m_pStatusLed, "StatusLed");
    FillChoices(m_pSkPhonebook, "SkPhonebook");
    FillDisplayLanguages();
}

void CPpE_BasicSignal::FillDisplayLanguages() {
    m_pDisplayLanguage->clear();
    const CData_Basic& basic = Data().m_Cfg.m_Basic;
    // Codes with an empty name are skipped and each item keeps its code as data, so positions and
    // codes can differ: if codes 0 and 2 have names and 1 has none, position 1 holds code 2.
    for (int code = 0; code < kLanguageCodes; ++code) {
        const std::string name = basic.GetInfo(code);
        if (!name.empty())
            m_pDisplayLanguage->addItem(Cp1252::ToQString(name), code);
    }
}

// The same scales as the configuration report's "3 / 6"; those that can ring with crescendo
// reach 7 where the telephone has it, as their document reader allows.
void CPpE_BasicSignal::SetSliderRanges() {
    // m_bLoud7 selects the crescendo maximum from SettingTexts for each setting name. This runs
    // before m_fields.Load because a QSlider keeps its value within its current range.
    const bool crescendo = App().Properties().m_bLoud7 != 0;
    const std::pair<QSlider*, std::string_view> sliders[] = {
        {m_pLoudBox, "LoudBox"},
        {m_pLoudKnock, "LoudKnock"},
        {m_pLoudAlarmCall, "LoudAlarmCall"},
        {m_pLoudSilence, "LoudSilence"},
        {m_pLoudHand, "LoudHand"},
        {m_pLoudAttention, "LoudAttention"},
        {m_pLoudAnswerMachine, "LoudAnswerMachine"}};
    for (const auto& [slider, setting] : sliders)
        slider->setMaximum(SettingTexts::LoudnessMaximum(setting, crescendo));
}

void CPpE_BasicSignal::LoadFromData() {
    FillLists();
    SetSliderRanges();
    // Rules run after loading, so forced states replace stored ones in the controls, and the
    // snapshot taken after them records the controls as the rules left them.
    m_fields.Load();
    ApplyRules();
    m_fields.Snapshot();
}

void CPpE_BasicSignal::ApplyRules() {
    const PhoneTypeProperties& props = App().Properties();
    // The alarm call slider is only disabled by this rule, never hidden.
    Enable({m_pLoudAlarmCallLabel, m_pLoudAlarmCall}, props.m_bAlarmCall != 0);
    const std::initializer_list<QWidget*> answerMachine = {m_pLoudAnswerMachineLabel,
                                                           m_pLoudAnswerMachine};
    // With the extended tone block the answering-machine slider is always shown and m_bTone only
    // enables it; without the block m_bTone decides visibility, and the enabled state is left
    // untouched.
    if (props.m_bToneBlockExt) {
        Show(answerMachine, true);
        Enable(answerMachine, props.m_bTone != 0);
    } else {
        Show(answerMachine, props.m_bTone != 0);
    }
    Show({m_pLoudAttentionLabel, m_pLoudAttention}, props.m_bToneBlockExt != 0);
    Enable({m_pLoudSilenceLabel, m_pLoudSilence}, props.m_bLoudSilence != 0);
    m_pDisplayLanguage->setEnabled(props.m_bDisplayLanguage != 0);
    // ApplyToneRule runs on the loaded error tone, so a stored confirmation tone is unticked when
    // the error tone is off.
    ApplyToneRule();
    Forbid(m_pDispNumberListLed, props.m_bDispListLed != 0);
    // Where the type lacks link end information, the box is forced ticked rather than unticked.
    Forbid(m_pLinkEndInfo, props.m_bLinkEndInfo != 0, true);
    ApplyListRules();
    // Do not disturb on MSN 1 needs both the silence choice and the extended tone block.
    Forbid(m_pSilenceMsn1, props.m_bSilenceSelect != 0 && props.m_bToneBlockExt != 0);
    ApplyAudioRule();
}

void CPpE_BasicSignal::ApplyListRules() {
    const PhoneTypeProperties& props = App().Properties();
    // Each forbidden list is set to position 0 and disabled together with its label.
    ForbidList(m_pDispCall, m_pDispCallLabel, props.m_bDispCall != 0);
    ForbidList(m_pDispCharge, m_pDispChargeLabel, props.m_bDispCharge != 0);
    ForbidList(m_pSilence, m_pSilenceLabel, props.m_bSilenceSelect != 0);
    // Runs after the rows above: the charge row was just enabled by m_bDispCharge, and it now
    // stays enabled only if the caller list is at position 0; a forbidden caller list was forced
    // to 0, so in that case only m_bDispCharge counts.
    ApplyDispCallRule();
    const bool extended = props.m_bToneBlockExt != 0;
    ForbidList(m_pToneKnockIntern, m_pToneKnockInternLabel, extended);
    ForbidList(m_pStatusLed, m_pStatusLedLabel, extended);
    const bool tx08 = IsTx08(Data().m_Version.m_nPhoneType);
    // On the TX08 types the phonebook key list is forced to position 1 instead of 0; on other
    // types it needs the extended tone block.
    ForbidList(m_pSkPhonebook, m_pSkPhonebookLabel, extended && !tx08, tx08 ? 1 : 0);
}

void CPpE_BasicSignal::ApplyAudioRule() {
    const bool audio = App().Properties().m_bAudio != 0;
    // Without audio, the frame and four boxes are hidden and the boxes unticked; qobject_cast
    // leaves the frame, which is not a check box, out of the unticking.
    for (QWidget* widget : std::initializer_list<QWidget*>{
             m_pAudioFrame, m_pMelodyOut, m_pAnnounceOut, m_pOpenListeningOut, m_pIntercomOut}) {
        widget->setVisible(audio);
        if (auto* box = qobject_cast<QCheckBox*>(widget); box && !audio)
            box->setChecked(false);
    }
    // The answering-machine output also needs module type kAnswerMachineModule in the first module
    // slot; it is only hidden and unticked, never disabled.
    const bool answerMachine =
        audio && Data().m_Cfg.m_VersionModule[0].m_nModuleType == kAnswerMachineModule;
    m_pABListeningOut->setVisible(answerMachine);
    if (!answerMachine)
        m_pABListeningOut->setChecked(false);
}

// The confirmation tone exists only with the error tone.
void CPpE_BasicSignal::ApplyToneRule() {
    Forbid(m_pToneQuit, m_pToneError->isChecked());
}

// The charge display follows the caller display only in its first form.
void CPpE_BasicSignal::ApplyDispCallRule() {
    // Example: with m_bDispCharge set and the caller list at position 1, the charge row is
    // disabled but keeps its choice, since only Enable is called.
    const bool charge = App().Properties().m_bDispCharge != 0 && m_pDispCall->currentIndex() == 0;
    Enable({m_pDispChargeLabel, m_pDispCharge}, charge);
}

bool CPpE_BasicSignal::StoreToData(QString& error) {
    (void)error;
    // Nothing is validated here, so the call always succeeds and every bound field is written,
    // including the ones the rules forced.
    m_fields.Store();
    return true;
}
