#pragma once

#include "pages/CPropertyPageBase.h"

#include <array>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class CTF10CfView;
struct FieldFormat;

// The basic telephone page, first in the sheet: the telephone type the configuration is edited
// for, the extension modules, what the telephone reported about itself, and the device settings
// of the basic record (key module, large letters, headset, automatic answer, keypad, park code,
// charges, unit name, SMS service number). A new type or module rebuilds the optional pages.
class CPpE_Basic : public CPropertyPageBase {
    Q_OBJECT
public:
    static constexpr int kModuleBoxes = 4;

    CPpE_Basic(CData_All& data, CTF10CfApp& app, QWidget* parent = nullptr);

    // The page's telephone type: the working type of the whole configuration.
    int PhoneType() const { return m_nPhoneType; }
    // The telephone of the document's version record after it was edited elsewhere: the
    // properties are recomputed for its type and firmware and the pages follow, as after a type
    // chosen on this page.
    void TakeVersionRecord();

protected:
    void LoadFromData() override;
    bool StoreToData(QString& error) override;

private:
    void BuildControls();
    QLabel* AddRow(QGridLayout* grid, unsigned labelId, const QString& text, QWidget* field);
    QLineEdit* NewEdit(unsigned id, const FieldFormat& format);
    QComboBox* NewList(unsigned id);
    void ConnectControls();
    void FillLists();
    void FillPhoneTypeList();
    void FillCountryList();
    void FillHeadSetLists();
    void ApplyListRules();
    void ApplyTypeRules();
    void ApplySmsRule();
    void DerivePropertiesForPageType();
    void LoadFields();
    QString InvalidInput() const;
    void OnPhoneTypeChosen(int position);
    void ChangePhoneType(int type, int firmware);
    void OnAnswerMachineModuleClicked(bool ticked);
    void OnModuleChanged();
    void FollowModules(bool typeChosen);
    void ClearWhatTheTypeLacks();
    void OnPinReset();
    CTF10CfView* View() const;

    int m_nPhoneType = 0;
    QLabel* m_pPhoneTypeLabel = nullptr;
    QComboBox* m_pPhoneType = nullptr;
    QCheckBox* m_pKM1 = nullptr;
    QGroupBox* m_pModuleFrame = nullptr;
    std::array<QCheckBox*, kModuleBoxes> m_pModules{};
    QCheckBox* m_pLetterLarge = nullptr;
    QCheckBox* m_pHeadSet = nullptr;
    QLabel* m_pHeadSetListLabel = nullptr;
    QComboBox* m_pHeadSetList = nullptr;
    QLabel* m_pHeadSetNote = nullptr;
    QLabel* m_pHeadSetTypeLabel = nullptr;
    QComboBox* m_pHeadSetType = nullptr;
    QLabel* m_pAutoAnswerLabel = nullptr;
    QComboBox* m_pAutoAnswer = nullptr;
    QLabel* m_pKeypadLabel = nullptr;
    QComboBox* m_pKeypad = nullptr;
    QLabel* m_pParkCodeLabel = nullptr;
    QLineEdit* m_pParkCode = nullptr;
    QLabel* m_pPayMultLabel = nullptr;
    QLineEdit* m_pPayMult = nullptr;
    QLineEdit* m_pPayStr = nullptr;
    QLineEdit* m_pUnitName = nullptr;
    QLabel* m_pSmsServiceNoLabel = nullptr;
    QLineEdit* m_pSmsServiceNo = nullptr;
    QComboBox* m_pCountry = nullptr;
    QLabel* m_pSerialNo = nullptr;
    QLabel* m_pRelease = nullptr;
    QLabel* m_pOemString = nullptr;
    QPushButton* m_pPinReset = nullptr;
};
