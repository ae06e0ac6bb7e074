#pragma once

#include "PhoneTypeProperties.h"

#include <string>
#include <string_view>

// The editions whose OEM name changes the rules; every other OEM name is the default edition.
enum class Edition { Other, Orvex, Pravus, Suderia, Dolen, Kavlan, Martix };

// The edition of an OEM name ("ORVEX" ...), compared with case.
Edition EditionFromOem(std::string_view oem);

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
// overriding an earlier one. m_nFirmwareVersion becomes the context's firmware;
// m_strPhoneDefault is kept.
void DerivePhoneTypeProperties(const PhoneTypeContext& context, PhoneTypeProperties& properties);
