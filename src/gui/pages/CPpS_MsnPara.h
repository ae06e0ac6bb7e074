#pragma once

#include "pages/CPropertyPageBase.h"

class CListCtrl_RepBar;
class QLabel;

// The MSN page: one row per MSN of the telephone with its number, name and ringing settings;
// a double-click or Enter edits the selected MSN in the MSN dialog.
class CPpS_MsnPara : public CPropertyPageBase {
    Q_OBJECT
public:
    static constexpr int kColumns = 9;
    static constexpr int kVisibleRows = 6;
    static constexpr int kMargin = 20;

    CPpS_MsnPara(CData_All& data, CTF10CfApp& app, QWidget* parent = nullptr);

    // Edits the MSN of the selected row; beeps without a selection.
    void OnEdit();
    CListCtrl_RepBar& List() { return *m_pList; }

    // The name column's text of an MSN without a name: a placeholder, never stored.
    static QString PlaceholderName(int index);

protected:
    void LoadFromData() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Refill();
    void PlaceNotes();
    void FitWidth();

    CListCtrl_RepBar* m_pList;
    QLabel* m_pNote1;
    QLabel* m_pNote2;
    int m_nListHeight = 0;
    int m_nNumberColumnWidth = 0;
};
