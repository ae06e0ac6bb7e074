#pragma once

#include "common_files/ResourceIds.h"
#include "pages/CPropertyPageBase.h"

class CData_Filter;
class CListCtrl_RepBar;
class QLabel;

// The dial filter page: the fourteen dial filters and, on telephones with call filters, the five
// call filters after them in one list; each entry's number is edited in the filter dialog.
class CPpS_DialFilter : public CPropertyPageBase {
    Q_OBJECT
public:
    static constexpr unsigned IDC_DIALFILTER_NOTE = ::IDC_DIALFILTER_NOTE;
    static constexpr int kDialFilterRows = 14;
    static constexpr int kVisibleRows = 14;
    static constexpr int kMargin = 20;
    static constexpr int kNoteGap = 10;

    CPpS_DialFilter(CData_All& data, CTF10CfApp& app, QWidget* parent = nullptr);

    // Edits the entry of the selected row.
    void OnEdit();

    CListCtrl_RepBar& List() { return *m_pList; }
    int RowCount() const;

protected:
    void LoadFromData() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void PlaceControls();
    void Refill();
    CData_Filter& EntryOfRow(int row);

    CListCtrl_RepBar* m_pList;
    QLabel* m_pNote;
};
