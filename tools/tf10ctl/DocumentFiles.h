#pragma once

#include "data/CData_All.h"

#include <string>

// Reading and writing documents for the commands, with messages a person understands.
namespace DocumentFiles {

// Checks that path names a readable regular file.
bool CheckReadable(const std::string& path, std::string& error);
// Reads a document into data as opening it in the program does (its own telephone's
// properties, key functions repaired), in the parts and with the property recomputation
// that `access` gives.
bool Read(const std::string& path, CData_All& data, const DocumentAccess& access,
          std::string& error);
// Writes data through the store's temporary file; a failure leaves an existing file as it was.
bool Write(const std::string& path, CData_All& data, const DocumentAccess& access,
           std::string& error);
// What a document holds, read before the edition is chosen.
struct Contents {
    std::string oem;            // the OEM name of its version record; empty when none
    bool configuration = false; // it has basic settings
    bool phonebook = false;     // it has a phonebook in any layout
};
Contents ContentsOf(const std::string& path);

} // namespace DocumentFiles
