#pragma once

#include "pages/KeyListPage.h"

// The function key page (template 1300): every programmable key of the telephone (the key
// count of its type, with a first-kind module 62).
class CPpS_Key : public KeyListPage {
    Q_OBJECT
public:
    CPpS_Key(CData_All& data, CTF10CfApp& app, QWidget* parent = nullptr);

    int ModuleSlot() const override { return 0; }

protected:
    int KeyCount() override;
    KeyRecord& KeyAt(int row) override;
    void DescribeKey(int row, KeyDialogContext& context) override;
};
