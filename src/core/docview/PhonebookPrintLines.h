#pragma once

#include <string>
#include <utility>
#include <vector>

class CData_AllDialName;

// The lines of the phonebook printout, in code page 1252: "%03d   " with the running entry
// number, the entry's name, a tab and its number; one line per entry in list order.
namespace PhonebookPrintLines {

std::vector<std::string> Build(CData_AllDialName& phonebook);

// A line's left text (number and name) and right text (the phone number): split at the first
// tab; without a tab the whole line is the left text.
std::pair<std::string, std::string> SplitAtTab(const std::string& line);

// The page word in the current language with the page number in place of its "%d" (replaced
// as text: the word comes from a language file and is never used as a format).
std::string PageText(int page);

} // namespace PhonebookPrintLines
