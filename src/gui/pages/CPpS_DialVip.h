#pragma once

#include "pages/CPropertyPageBase.h"

class CListCtrl_RepBar;

// The VIP list page: the ten VIP entries of the configuration, each edited in the VIP dialog.
class CPpS_DialVip : public CPropertyPageBase {
    Q_OBJECT
public:
    static constexpr int kRows = 10;
    static constexpr int kMargin = 20;

    CPpS_DialVip(CData_All& data, CTF10CfApp& app, QWidget* parent = nullptr);

    // Edits the VIP entry of the selected row.
    void OnEdit();

    CListCtrl_RepBar& List() { return *m_pList; }

protected:
    void LoadFromData() override;

private:
    void Refill();

    CListCtrl_RepBar* m_pList;
};
