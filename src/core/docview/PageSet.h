#pragma once

#include <vector>

class CData_All;
class CTF10CfApp;
struct PhoneTypeProperties;

// Which editing pages the property sheet holds, in their order, for the application variant,
// the edition and the telephone of a data set.
namespace PageSet {

// One page: its template, the string that replaces its template caption (0: none) and, for a
// key module page, the module slot (1 to 3; 0 for other pages).
struct Entry {
    unsigned templateId = 0;
    unsigned captionStringId = 0;
    int moduleSlot = 0;

    bool operator==(const Entry&) const = default;
};

// The pages that never change while a document is open: the eight configuration pages in the
// configuration application, then the phonebook page in the phonebook application.
std::vector<Entry> FixedPages(const CTF10CfApp& app, const PhoneTypeProperties& props);

// The pages after the fixed ones, which follow the telephone: alarm calls, answering machine,
// messaging and the module pages in the configuration application, then the communication
// page, always last.
std::vector<Entry> OptionalPages(const CTF10CfApp& app, const PhoneTypeProperties& props,
                                 const CData_All& data);

// Whether the telephone has an answering machine page: by its properties, or a TX22 or TX22U
// that reports an answering machine module in module position 0.
bool HasAnswerMachinePage(const PhoneTypeProperties& props, const CData_All& data);

} // namespace PageSet
