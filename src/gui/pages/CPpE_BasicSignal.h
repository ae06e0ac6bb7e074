/*
 * Declares a property page that derives from CPropertyPageBase and overrides its LoadFromData and
 * StoreToData. Building is split into one builder per group box (loudness, tone, display, audio),
 * and AddSlider places a slider in a given grid and can also hand back the label it creates. The
 * Fill methods fill the combo boxes, SetSliderRanges sets the slider limits, and the Apply methods
 * hold the rules that enable, show or change controls. Several controls keep their label as a
 * member next to them, so the label can be reached together with its control.
 */
#pragma once

#include "pages/CPropertyPageBase.h"
#include "pages/PageFields.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QSlider;

// The basic signalling page: loudness levels, tones, display options, display language, status
// LED and the audio outputs (basic, tone and audio records). What exists and may be changed
// follows the document's telephone type; a rule that only shows a value differently leaves the
// document alone.
class CPpE_BasicSignal : public CPropertyPageBase {
    Q_OBJECT
public:
    CPpE_BasicSignal(CData_All& data, CTF10CfApp& app, QWidget* parent = nullptr);

protected:
    void LoadFromData() override;
    bool StoreToData(QString& error) override;

private:
    void BuildControls();
    QGroupBox* BuildLoudnessGroup();
    QGroupBox* BuildToneGroup();
    QGroupBox* BuildDisplayGroup();
    QGroupBox* BuildAudioGroup();
    // The label pointer defaults to null, so callers that need no handle on the label can leave it
    // out; id and labelId are separate ids for the slider and its label.
    QSlider* AddSlider(QGridLayout* grid, unsigned id, unsigned labelId, const QString& text,
                       QLabel** label = nullptr);
    void BindFields();
    void FillLists();
    void FillDisplayLanguages();
    void SetSliderRanges();
    void ApplyRules();
    void ApplyListRules();
    void ApplyAudioRule();
    void ApplyToneRule();
    void ApplyDispCallRule();

    // Field bindings set up by BindFields; its workings are outside this page.
    PageFields m_fields;
    QSlider* m_pLoudBox = nullptr;
    QSlider* m_pLoudHand = nullptr;
    QSlider* m_pLoudKnock = nullptr;
    QLabel* m_pLoudAlarmCallLabel = nullptr;
    QSlider* m_pLoudAlarmCall = nullptr;
    QLabel* m_pLoudSilenceLabel = nullptr;
    QSlider* m_pLoudSilence = nullptr;
    QLabel* m_pLoudAttentionLabel = nullptr;
    QSlider* m_pLoudAttention = nullptr;
    QLabel* m_pLoudAnswerMachineLabel = nullptr;
    QSlider* m_pLoudAnswerMachine = nullptr;
    QComboBox* m_pToneKnock = nullptr;
    QLabel* m_pToneKnockInternLabel = nullptr;
    QComboBox* m_pToneKnockIntern = nullptr;
    QCheckBox* m_pToneError = nullptr;
    QCheckBox* m_pToneQuit = nullptr;
    QCheckBox* m_pKnockRepeat = nullptr;
    QLabel* m_pSilenceLabel = nullptr;
    QComboBox* m_pSilence = nullptr;
    QCheckBox* m_pSilenceMsn1 = nullptr;
    QCheckBox* m_pDispNumberOut = nullptr;
    QCheckBox* m_pDispNumberIn = nullptr;
    QCheckBox* m_pDispNumberListLed = nullptr;
    QLabel* m_pDispCallLabel = nullptr;
    QComboBox* m_pDispCall = nullptr;
    QLabel* m_pDispChargeLabel = nullptr;
    QComboBox* m_pDispCharge = nullptr;
    QCheckBox* m_pLinkEndInfo = nullptr;
    QComboBox* m_pDisplayLanguage = nullptr;
    QLabel* m_pStatusLedLabel = nullptr;
    QComboBox* m_pStatusLed = nullptr;
    QLabel* m_pSkPhonebookLabel = nullptr;
    QComboBox* m_pSkPhonebook = nullptr;
    // The audio outputs are grouped in one frame, which is kept as a member, unlike the other
    // groups, so the frame itself can be reached after building.
    QGroupBox* m_pAudioFrame = nullptr;
    QCheckBox* m_pMelodyOut = nullptr;
    QCheckBox* m_pAnnounceOut = nullptr;
    QCheckBox* m_pOpenListeningOut = nullptr;
    QCheckBox* m_pIntercomOut = nullptr;
    QCheckBox* m_pABListeningOut = nullptr;
};
