#pragma once

#include "pages/CPropertyPageBase.h"
#include "pages/PageFields.h"

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;

// The messaging page: the three SMS service centre numbers, which of them is the default, and
// on telephones with the extended tone block the user-to-user filters. The default is settled
// when the page is left, never while a number is being typed.
class CPpS_Messaging : public CPropertyPageBase {
    Q_OBJECT
public:
    static constexpr int kServers = 3;
    // The centre a telephone without any number uses.
    static constexpr const char* kDefaultServiceNo = "0193010";

    CPpS_Messaging(CData_All& data, CTF10CfApp& app, QWidget* parent = nullptr);

protected:
    void LoadFromData() override;
    bool StoreToData(QString& error) override;

private:
    void BuildControls();
    void RebuildServerList();
    void SettleDefaultServer();

    PageFields m_fields;
    std::array<QLineEdit*, kServers> m_pNumbers{};
    QComboBox* m_pDefaultServer = nullptr;
    QGroupBox* m_pUusFrame = nullptr;
    QCheckBox* m_pUusInternal = nullptr;
    QCheckBox* m_pUusExternal = nullptr;
    int m_nDefaultServer = 0;
    int m_nShownDefaultServer = 0;
};
