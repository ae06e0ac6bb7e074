#pragma once

#include "import/PrefixRules.h"

#include <QDialog>
#include <array>

class CData_AllDialName;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

// The prefix rules: insert a prefix into the numbers of a length range, delete a prefix, or
// delete leading digits of longer numbers, for every phonebook entry at once. The dialog says
// how many numbers the rule will change as the user sets it up.
class CDlg_Prefix : public QDialog {
    Q_OBJECT
public:
    // captionSuffix (may be empty) follows the caption after " : "; the lists offer the
    // values smallest to largest, and the prefix takes at most largest characters.
    CDlg_Prefix(const CData_AllDialName& phonebook, const QString& captionSuffix, QWidget* parent,
                int smallest, int largest);

    PrefixRules Rules() const;
    // Enables the controls of the chosen mode and updates the count of changed numbers.
    void UpdateControls();

private:
    void FillList(QComboBox* list, int smallest, int largest, const QString& initial);

    const CData_AllDialName& m_phonebook;
    std::array<QRadioButton*, 3> m_modes{};
    QLineEdit* m_pPrefix;
    QComboBox* m_pCount;
    QComboBox* m_pLength1;
    QComboBox* m_pLength2;
    QLabel* m_pPrefixLabel;
    QLabel* m_pCountLabel;
    QLabel* m_pLength1Label;
    QLabel* m_pLength2Label;
    QLabel* m_pEffect;
};
