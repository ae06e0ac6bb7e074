#pragma once

#include <string>

class CData_AllDialName;

// The phonebook's own file commands of the main frame.
namespace PhonebookFile {

// One line per entry in list order: name, tab, number, carriage return, line feed; no header,
// no quoting, code page 1252 as held. The file is created or replaced. 0 with a trace line when
// it cannot be written (nothing is then left half-written on purpose: the caller reports it).
int Export(CData_AllDialName& phonebook, const std::string& path);

// Adds entries with the next free numbers until the phonebook is full, then names entry n
// "<two letters> TestName %04d" with the number "%04d" and twenty zeros, and sorts.
void FillWithTestEntries(CData_AllDialName& phonebook);

} // namespace PhonebookFile
