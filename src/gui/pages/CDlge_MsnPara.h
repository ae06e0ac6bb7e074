#pragma once

#include "pages/PageFields.h"

#include <QDialog>
#include <string>

class CData_All;
class CData_MsnPara;
class CTF10CfApp;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSlider;

// Edits one MSN: its number and name, the ringing for external and internal calls (loudness
// with crescendo, melody), the call deflection and forwarding numbers and the charge limit. On
// MSN 10 of a telephone with a network mailbox it also switches the mailbox mode, in which the
// forwarding field holds the voice-mail client number. OK writes only what the user changed.
class CDlge_MsnPara : public QDialog {
    Q_OBJECT
public:
    // The loudness that stands for crescendo ringing.
    static constexpr int kLoudCrescendo = 7;
    static constexpr int kLoudMax = 6;

    CDlge_MsnPara(CData_All& data, CTF10CfApp& app, int index, QWidget* parent = nullptr);

    // The number of characters a name may have on the telephone.
    static int NameLength();

    void accept() override;

private:
    struct Ringing {
        QSlider* slider = nullptr;
        QCheckBox* crescendo = nullptr;
        QComboBox* melody = nullptr;
        int shownLoud = 0;
    };

    void BuildControls();
    QGroupBox* BuildRingingGroup(Ringing& ringing, unsigned sliderId, unsigned boxId,
                                 unsigned melodyId, const QString& title);
    QGroupBox* BuildNumberGroup();
    void Load();
    void LoadRinging(Ringing& ringing, int loud, int melody);
    static int LoudOf(const Ringing& ringing);
    static void SyncSliderAndBox(Ringing& ringing);
    void ApplyRules();
    void OnLimitSwitch(bool on);
    void OnLimitEdited();
    void OnMailboxSwitch(bool on);
    void ApplyMailboxMode();
    void Store();

    CData_All& m_data;
    CTF10CfApp& m_app;
    CData_MsnPara& m_msn;
    int m_nIndex;
    bool m_bMailboxOffered = false;
    bool m_bMailboxShown = false;
    std::string m_strAws;
    std::string m_strClientNumber;
    int m_nShownLimit = 0;
    PageFields m_fields;
    Ringing m_external;
    Ringing m_internal;
    QGroupBox* m_pInternalGroup = nullptr;
    QLineEdit* m_pMsn = nullptr;
    QLabel* m_pTxtLabel = nullptr;
    QLineEdit* m_pTxt = nullptr;
    QLineEdit* m_pCallDelectionNo = nullptr;
    QLabel* m_pAwsLabel = nullptr;
    QLineEdit* m_pAws = nullptr;
    QGroupBox* m_pLimitGroup = nullptr;
    QCheckBox* m_pLimitOn = nullptr;
    QLineEdit* m_pTaxLimit = nullptr;
    QCheckBox* m_pMailbox = nullptr;
    QLabel* m_pMailboxText = nullptr;
    QString m_strAwsText;
};
