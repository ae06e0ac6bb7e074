#pragma once

#include <string>

// The PABX settings file's section "System": the profile key that replaces the default one, and
// how the PABX link authenticates.
struct PabxSystemSettings {
    std::string registry;       // "Registry"; empty keeps the default profile key
    int authenticationMode = 0; // "AuthenticationMode" as its number
};
