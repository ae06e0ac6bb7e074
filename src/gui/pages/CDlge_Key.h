#pragma once

#include "data/KeyRecord.h"
#include "pages/KeyUseRules.h"

#include <QDialog>
#include <QString>
#include <array>
#include <string>
#include <vector>

class KeyValueList;
class QAbstractButton;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QStackedWidget;

// What the key edit dialog needs to know about the key beyond its record.
struct KeyDialogContext {
    int phoneType = 0;
    int firmware = 0;
    // Index for the use rules: 0 to 61 for a key of the telephone, 0 to 125 for a KM2 key.
    int keyIndex = 0;
    // The key's position text (its label: "3", "T3a", "M4", "LED1").
    std::string position;
    bool moduleKey = false;
    bool km1Attached = false;
    // One entry per MSN of the telephone.
    std::vector<QString> msnEntries;
};

// The key edit dialog (template 1700): the use of one key out of the 27 that the telephone
// offers for it, and the parameters of each use. The record changes only on OK; a use that the
// key cannot have any more is shown as DIAL and becomes DIAL only then. Values that the lists
// cannot show are kept as they are.
class CDlge_Key : public QDialog {
    Q_OBJECT
public:
    CDlge_Key(KeyRecord& key, KeyDialogContext context, QWidget* parent = nullptr);

    // True when the key's use is not offered any more and DIAL was selected instead.
    bool MovedToDial() const { return m_bMovedToDial; }
    // The selected use (key use code).
    int SelectedUse() const;
    const KeyUseRules::Choice& Choice() const { return m_choice; }
    // Whether the internal numbers are typed (MARTIX edition or four-digit number plan).
    bool AlternativeForm() const { return m_bAlternativeForm; }

    void accept() override;

private:
    struct TextField {
        QLineEdit* edit;
        std::string KeyRecord::*member;
        QString shown;
    };
    struct IntList {
        KeyValueList* list;
        int KeyRecord::*member;
    };
    struct NumberField {
        KeyValueList* list;
        QLineEdit* edit;
        std::string KeyRecord::*member;
        QString shown;
    };

    void BuildControls();
    QGroupBox* BuildUseGroup();
    QWidget* BuildParameters(int position);
    void AddParameterRows(int keyUse, QWidget* group);
    QLineEdit* AddText(QWidget* group, unsigned labelId, const QString& label, unsigned id,
                       std::string KeyRecord::*member, int maxLength, bool secret = false);
    KeyValueList* AddMsnList(QWidget* group, unsigned labelId, unsigned id, int KeyRecord::*member,
                             unsigned firstEntryString);
    void AddNumberList(QWidget* group, unsigned labelId, unsigned listId, unsigned editId,
                       std::string KeyRecord::*member);
    KeyValueList* AddTeamList(QWidget* group, unsigned labelId, unsigned id,
                              std::string KeyRecord::*member);
    KeyValueList* AddIntList(QWidget* group, unsigned labelId, const QString& label, unsigned id,
                             int KeyRecord::*member);
    QButtonGroup* AddKinds(QWidget* group, unsigned labelId, const QString& label,
                           const std::array<unsigned, 3>& ids,
                           const std::array<unsigned, 3>& textIds, int value);
    void AddExtRows(QWidget* group);
    void AddMacroRows(QWidget* group);
    void AddAbVoiceboxRows(QWidget* group);
    void AddBaleRow(QWidget* group);
    void AddStatusInfoRow(QWidget* group);
    void AddNote(QWidget* group, unsigned id, const QString& text);

    void SelectInitialUse();
    void OnUseClicked(int position);
    void OnMacroButton();
    void StoreFields();
    void StoreAbVoicebox();

    KeyRecord& m_key;
    KeyDialogContext m_context;
    KeyUseRules::Choice m_choice;
    bool m_bAlternativeForm = false;
    bool m_bMovedToDial = false;

    QLabel* m_pId = nullptr;
    QLineEdit* m_pLabel = nullptr;
    QString m_labelShown;
    QButtonGroup* m_pUses = nullptr;
    QStackedWidget* m_pParameters = nullptr;
    std::vector<TextField> m_texts;
    std::vector<IntList> m_lists;
    std::vector<NumberField> m_numbers;
    std::vector<std::pair<KeyValueList*, std::string KeyRecord::*>> m_teams;
    QButtonGroup* m_pDialKinds = nullptr;
    QButtonGroup* m_pAwsKinds = nullptr;
    QLineEdit* m_pBale = nullptr;
    QLineEdit* m_pAbLine = nullptr;
    QLineEdit* m_pAbBox = nullptr;
    QString m_abShown;
    QLineEdit* m_pMacroText = nullptr;
    bool m_bMacroChanged = false;
    std::string m_strMacroText;
    KeyRecord::MacroData m_macroData{};
};
