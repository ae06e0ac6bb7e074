#pragma once

#include "pages/CPropertyPageBase.h"

#include <QDialog>

class CData_All;
class CData_DialName;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSlider;

// The phonebook entry dialog: name, number, info text on two display lines, outgoing MSN,
// melody, loudness and crescendo ringing of one entry, which it edits in place on OK.
class CDlge_DialName : public QDialog {
    Q_OBJECT
public:
    static constexpr int kNameLength = 20;
    static constexpr int kNumberLength = 26;
    static constexpr int kInfoLineLength = 21;
    static constexpr int kLoudCrescendo = 7;

    CDlge_DialName(CData_DialName& entry, const CData_All& data, QWidget* parent = nullptr);

    void accept() override;

    // How the dialog reports refused input; replaceable for tests (null restores the box).
    static void SetMessageHandler(CPropertyPageBase::MessageHandler handler);

private:
    void BuildControls();
    void SetIds();
    void LoadFromEntry();
    void FillMsnGoList();
    void FillMelodyList();
    void StoreToEntry();
    void SyncSliderAndBox();
    QString InfoText() const;

    CData_DialName& m_entry;
    const CData_All& m_data;
    QLineEdit* m_pName;
    QLineEdit* m_pNumber;
    QLineEdit* m_pInfo1;
    QLineEdit* m_pInfo2;
    QComboBox* m_pMsnGo;
    QComboBox* m_pMelody;
    QSlider* m_pLoud;
    QCheckBox* m_pCrescendo;
    QLabel* m_pNameLabel;
    QLabel* m_pNumberLabel;
    QLabel* m_pMsnGoLabel;
    QLabel* m_pLoudLabel;
    QLabel* m_pMelodyLabel;
    QLabel* m_pInfoLabel;
};
