/*
 * Builds the phonebook printout text. Build makes one numbered line per entry, SplitAtTab
 * separates each line's two columns, and PageText forms the page label.
 */
#include "PhonebookPrintLines.h"

#include "common_files/ResourceIds.h"
#include "common_files/StringSource.h"
#include "data/CData_AllDialName.h"
#include "data/CData_DialName.h"

#include <cstdio>

namespace PhonebookPrintLines {

std::vector<std::string> Build(CData_AllDialName& phonebook) {
    std::vector<std::string> lines;
    CData_LstData& list = phonebook.List();
    int number = 0;
    for (CData* item = list.GetFirst(); item; item = list.GetNext()) {
        const auto* entry = dynamic_cast<const CData_DialName*>(item);
        if (!entry)
            continue;
        char prefix[16];
        // Only CData_DialName items are counted, so the numbers run without gaps: the seventh
        // entry gives "007   ", and from 1000 on the number takes four digits.
        std::snprintf(prefix, sizeof prefix, "%03d   ", ++number);
        lines.push_back(prefix + entry->GetInfo(1) + '\t' + entry->GetInfo(2));
    }
    return lines;
}

std::pair<std::string, std::string> SplitAtTab(const std::string& line) {
    const std::size_t tab = line.find('\t');
    if (tab == std::string::npos)
        return {line, std::string()};
    return {line.substr(0, tab), line.substr(tab + 1)};
}

std::string PageText(int page) {
    std::string text = LoadUiString(IDS_STR_PRINT_PAGE);
    if (text.empty())
        text = "Page %d";
    const std::string number = std::to_string(page);
    const std::size_t mark = text.find("%d");
    // Only the first "%d" is replaced. A word without one gets the number after a space: "Seite"
    // gives "Seite 3".
    if (mark == std::string::npos)
        return text + ' ' + number;
    return text.replace(mark, 2, number);
}

} // namespace PhonebookPrintLines
