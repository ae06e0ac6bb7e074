#pragma once

#include "pages/CPropertyPageBase.h"
#include "pages/PageFields.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

// The basic dialling page: PABX type, dialling prefix and internal number length, least-cost
// routing, dial and call filter use, direct call, voice-box number and the user-to-user
// filters of the basic record. Which controls exist and may be changed follows the document's
// telephone type; a rule that only shows a value differently leaves the document alone.
class CPpE_BasicDial : public CPropertyPageBase {
    Q_OBJECT
public:
    CPpE_BasicDial(CData_All& data, CTF10CfApp& app, QWidget* parent = nullptr);

protected:
    void LoadFromData() override;
    bool StoreToData(QString& error) override;

private:
    void BuildControls();
    QGroupBox* BuildPabxGroup();
    QGroupBox* BuildLcrGroup();
    QGroupBox* BuildFilterGroup();
    QGroupBox* BuildNumberGroup();
    void BindFields();
    void FillLists();
    void RenamePabxEntryForMartix();
    void ApplyRules();
    void ApplyLcrRule();
    void ApplyBoxRules(int phoneType);

    PageFields m_fields;
    QLabel* m_pPabxTypeLabel = nullptr;
    QComboBox* m_pPabxType = nullptr;
    QLineEdit* m_pDialPre = nullptr;
    QComboBox* m_pDialLen = nullptr;
    QCheckBox* m_pAutoExt = nullptr;
    QCheckBox* m_pPabxAtLowPower = nullptr;
    QCheckBox* m_pFreeSpeakSilence = nullptr;
    QGroupBox* m_pLcrFrame = nullptr;
    QCheckBox* m_pLcr = nullptr;
    QLabel* m_pLcrModeLabel = nullptr;
    QComboBox* m_pLcrMode = nullptr;
    QLabel* m_pLcrRepeatLabel = nullptr;
    QComboBox* m_pLcrRepeat = nullptr;
    QComboBox* m_pDialFilterUse = nullptr;
    QLabel* m_pCallFilterUseLabel = nullptr;
    QComboBox* m_pCallFilterUse = nullptr;
    QLineEdit* m_pDirectCall = nullptr;
    QLabel* m_pVoiceBoxLabel = nullptr;
    QLineEdit* m_pVoiceBoxNo = nullptr;
    QLabel* m_pVoiceBoxNote = nullptr;
    QGroupBox* m_pUusFrame = nullptr;
    QCheckBox* m_pUusInternal = nullptr;
    QCheckBox* m_pUusExternal = nullptr;
};
