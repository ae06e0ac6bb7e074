#pragma once

#include "Edition.h"
#include "PhoneTypeProperties.h"

#include <string>
#include <string_view>

// Everything the phone-type properties depend on.
struct PhoneTypeContext {
    int phoneType = 0;
    // Firmware version in thousandths.
    int firmware = 0;
    // The edition's OEM name and country code.
    std::string oem;
    std::string country;
    // Settings switches that widen the set of telephone types.
    int setTX12 = 0;
    int setTX20 = 0;
    // PABX mode ("/SYSTEL"): the configuration commands stay enabled for every type.
    int pabxMode = 0;
    // Module type of the document's module record 0 (2: answering-machine module).
    int firstModuleType = 0;
};

// Recomputes every phone-type property: first the defaults, then the firmware thresholds in
// decreasing order, then the rules by telephone type, then the edition rules, each later rule
// overriding an earlier one. m_nFirmwareVersion, m_nPhoneType and m_edition become the
// context's firmware, telephone type and edition;
// m_strPhoneDefault is kept.
void DerivePhoneTypeProperties(const PhoneTypeContext& context, PhoneTypeProperties& properties);
