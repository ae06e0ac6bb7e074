#pragma once

#include "import/CImportVCard.h"
#include "import/LocationSettings.h"

#include <QDialog>
#include <vector>

class CData_All;
class ProfileStore;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSlider;
class QTreeWidget;
class QTreeWidgetItem;

// The vCard import: lists every card of a vCard file with its name and number; the user ticks
// the cards to import, picks for each the name form and the number (converted with the location
// settings) and may edit both; info text, outgoing MSN, melody and loudness apply to every
// imported entry. On OK the ticked cards are added to the phonebook and the import report is
// shown.
class CDlg_Import_vCard : public QDialog {
    Q_OBJECT
public:
    CDlg_Import_vCard(CData_All& data, ProfileStore* profile, QWidget* parent = nullptr);

    // Reads a file as the file button does.
    void SetFile(const QString& path);
    void accept() override;
    void EditLocation();

    QTreeWidget* CardList() const { return m_pCards; }

private:
    struct Choice {
        bool m_bChecked = true;
        int m_nNameVariant = 0;
        int m_nTel = 0;
        QString m_strName;
        QString m_strNumber;
    };

    void BuildControls();
    void FillMsnGoList();
    void FillMelodyList();
    void ChooseFile();
    void FillCards();
    void ShowCard(int card);
    void ApplyNameVariant(int variant);
    void ApplyTel(int tel);
    void KeepEdits();
    void SyncSliderAndBox();
    QString NumberOf(const CImportVCard::Card& card, int tel) const;
    QString NameOf(const CImportVCard::Card& card, int variant) const;
    void UpdateItem(int card);
    int CurrentCard() const;
    bool RunImport();

    CData_All& m_data;
    ProfileStore* m_pProfile;
    LocationSettings m_location;
    CImportVCard m_reader;
    std::vector<Choice> m_choices;
    QLineEdit* m_pFile = nullptr;
    QTreeWidget* m_pCards = nullptr;
    QComboBox* m_pNameChoices = nullptr;
    QComboBox* m_pNumberChoices = nullptr;
    QLineEdit* m_pName = nullptr;
    QLineEdit* m_pNumber = nullptr;
    QLineEdit* m_pInfo1 = nullptr;
    QLineEdit* m_pInfo2 = nullptr;
    QComboBox* m_pMsnGo = nullptr;
    QComboBox* m_pMelody = nullptr;
    QSlider* m_pLoud = nullptr;
    QCheckBox* m_pCrescendo = nullptr;
    QLabel* m_pMsnGoLabel = nullptr;
};
