#pragma once

#include <string>

// What a new data set assumes about the telephone before one was read: the stored telephone
// type name, the edition's OEM name, country and version text, and the least-cost-routing
// property. The application fills it from the edition strings and the settings profile;
// the data sets take it as a value. Empty texts take the document readers' substitutes.
struct EditionDefaults {
    std::string phone;   // telephone type name, e.g. "TX10"
    std::string oem;     // edition OEM name, e.g. "ORVEX"
    std::string country; // edition country code, e.g. "GER"
    std::string version; // edition firmware version text, e.g. "2.31"
    int lcrSupport = 0;
};
