#pragma once

#include <string>

class CTF10CfApp;

// Reads the PABX settings file ("pabx.ini", section "System") into the application object:
// "Registry" (default empty) becomes m_strRegistry, "AuthenticationMode" ("USER", "PIN1";
// default "NON") becomes m_nAuthenticationMode. A missing file leaves both at their defaults.
// Returns 1 when the file was read, 0 when it could not be opened.
//
// This reads the two keys with a file store of its own; the data set's MoveFilePabx, which reads
// them through the program-wide store, takes its place once the data sets join the start-up.
int ReadPabxSettingsFile(const std::string& path, CTF10CfApp& app);
