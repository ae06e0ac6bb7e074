#pragma once

#include "pages/CPropertyPageBase.h"

// A page whose controls are not built yet: its tab and caption only.
class CPpPlaceholder : public CPropertyPageBase {
    Q_OBJECT
public:
    CPpPlaceholder(unsigned templateId, CData_All& data, CTF10CfApp& app, QWidget* parent = nullptr)
        : CPropertyPageBase(templateId, data, app, parent) {}
};
