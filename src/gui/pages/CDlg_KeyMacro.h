#pragma once

#include "data/KeyRecord.h"
#include "pages/KeyLayoutFile.h"
#include "pages/KeyMacroModel.h"

#include <QDialog>
#include <functional>
#include <string>
#include <vector>

class KeyPictureView;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QProgressBar;

// The key macro dialog (template 101): a macro is composed by double-clicking key names or by
// clicking the keys on the picture of the telephone; the gauge shows how much of the 26 nibbles
// the macro uses. A key that does not fit is refused with a message and nothing changes.
class CDlg_KeyMacro : public QDialog {
    Q_OBJECT
public:
    // How the dialog tells the user that a key does not fit; replaceable for tests.
    using Refusal = std::function<void(QWidget* dialog, const QString& text)>;

    CDlg_KeyMacro(const KeyMacroModel& model, std::string text, const KeyRecord::MacroData& data,
                  int textLimit, QWidget* parent = nullptr);
    // With a layout given directly (tests, screenshots).
    CDlg_KeyMacro(const KeyMacroModel& model, KeyLayoutFile layout, std::string text,
                  const KeyRecord::MacroData& data, int textLimit, QWidget* parent = nullptr);

    // Appends a key by its code; false (after the message) when it does not fit.
    bool AddKey(int code);
    // Adds the key whose area holds the point of the picture; false when none does.
    bool ClickAt(int x, int y);
    void RemoveEntry(int row);

    std::string MacroText() const;
    // The code: unchanged unless the macro list was changed.
    KeyRecord::MacroData MacroData() const;
    int UsedNibbles() const { return m_nUsed; }
    const std::vector<int>& Codes() const { return m_codes; }
    const KeyLayoutFile& Layout() const { return m_layout; }

    static void SetRefusal(Refusal refusal);

private:
    void BuildControls(int textLimit, const std::string& text);
    void FillKeyNames();
    void DecodeExisting();
    QString NameOf(int code) const;
    void Reencode();
    void Refuse(unsigned stringId);

    KeyMacroModel m_model;
    KeyLayoutFile m_layout;
    KeyRecord::MacroData m_original;
    KeyRecord::MacroData m_encoded;
    std::vector<int> m_codes;
    int m_nUsed = 0;
    bool m_bEdited = false;

    QListWidget* m_pNames = nullptr;
    QListWidget* m_pMacro = nullptr;
    QProgressBar* m_pGauge = nullptr;
    QLineEdit* m_pText = nullptr;
    QLabel* m_pMouseX = nullptr;
    QLabel* m_pMouseY = nullptr;
    KeyPictureView* m_pPicture = nullptr;
};
