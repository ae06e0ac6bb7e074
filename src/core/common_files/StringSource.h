#pragma once

#include <string>

// Where numbered user-interface strings come from: the edition's string table, replaced through
// the user-interface text store. The core asks through this seam so that it needs no toolkit.
class StringSource {
public:
    virtual ~StringSource() = default;
    // The string with this id in code page 1252; empty when there is none.
    virtual std::string LoadString(unsigned id) const = 0;
};

// The program-wide source; null until start-up (or a test) installs one. Not owned.
void SetStringSource(const StringSource* source);
// Loads a string through the installed source; empty when none is installed.
std::string LoadUiString(unsigned id);
