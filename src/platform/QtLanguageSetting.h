#pragma once

#include <optional>
#include <string>

// Reads a text value of the settings profile for the language information. The profile key
// "Software\<organization>\<application>" is the QSettings of that organization and
// application; the value comes back in code page 1252, nullopt when it is not set.
std::optional<std::string> ReadLanguageSetting(const std::string& registryKey,
                                               const std::string& valueName);
