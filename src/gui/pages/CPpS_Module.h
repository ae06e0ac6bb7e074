#pragma once

#include "pages/KeyListPage.h"

class QLabel;

// A key module page (template 7018), one per module slot 1 to 3 that holds a module: the
// module's type, version, release and serial number, and its 42 keys.
class CPpS_Module : public KeyListPage {
    Q_OBJECT
public:
    CPpS_Module(int slot, CData_All& data, CTF10CfApp& app, QWidget* parent = nullptr);

    int Slot() const { return m_nSlot; }
    int ModuleSlot() const override { return m_nSlot; }

protected:
    int KeyCount() override;
    KeyRecord& KeyAt(int row) override;
    void DescribeKey(int row, KeyDialogContext& context) override;
    int ListTop() const override;
    void LoadFromData() override;

private:
    int FirstKey() const;

    int m_nSlot;
    QWidget* m_pHeader;
    QLabel* m_pType;
    QLabel* m_pVersion;
    QLabel* m_pRelease;
    QLabel* m_pSerialNo;
};
