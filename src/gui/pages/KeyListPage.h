#pragma once

#include "pages/CPropertyPageBase.h"

#include <vector>

class CListCtrl_RepBar;
class KeyRecord;
class QPushButton;
struct KeyDialogContext;

// What the function key page and the module pages share: the list of keys with their number,
// use, parameter and (on telephones with key labels) label, the key edit dialog on a
// double-click or the Enter key, and the button that prints the key labels.
class KeyListPage : public CPropertyPageBase {
    Q_OBJECT
public:
    static constexpr int kMargin = 20;

    KeyListPage(unsigned templateId, unsigned listId, CData_All& data, CTF10CfApp& app,
                QWidget* parent = nullptr);

    // Edits the key of the selected row; beeps when no row is selected.
    void OnEdit();
    // Prints the labels of the page's keys.
    void OnPrintLabels();

    CListCtrl_RepBar& List() { return *m_pList; }
    QPushButton& PrintButton() { return *m_pPrint; }

    // 0 for the telephone's keys, 1 to 3 for a module slot's.
    virtual int ModuleSlot() const = 0;
    // What the key edit dialog is told about the key of a row.
    KeyDialogContext DialogContext(int row);
    KeyRecord& Key(int row) { return KeyAt(row); }

protected:
    virtual int KeyCount() = 0;
    virtual KeyRecord& KeyAt(int row) = 0;
    // The dialog's view of the key: rule index, position text, module flag.
    virtual void DescribeKey(int row, KeyDialogContext& context) = 0;
    // Where the list begins.
    virtual int ListTop() const { return kMargin; }

    void LoadFromData() override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    void RebuildList();
    void RefillCells();

private:
    void CreateList();
    int ColumnCount() const;
    std::vector<QString> MsnEntries();

    unsigned m_nListId;
    CListCtrl_RepBar* m_pList = nullptr;
    QPushButton* m_pPrint = nullptr;
};
