#pragma once

#include "docview/DocumentForm.h"

#include <string>
#include <vector>

class CData_All;
class CTF10CfApp;

// Which parts of two data sets a comparison looks at.
struct DiffParts {
    bool configuration = true; // every configuration record
    bool phonebook = true;     // the phonebook entries, matched by name
    // The version and module records, which the telephone reports but never takes.
    bool version = true;
};

// One setting that differs: the page that shows it, the item on that page (a key, an MSN, an
// alarm call; empty for a setting of its own) and the setting, each as the user interface of
// the current language names it, with the value before and after ("" when a side lacks it).
struct SettingChange {
    unsigned pageTemplate = 0;
    std::string page;
    std::string item;
    std::string setting;
    std::string before;
    std::string after;
};

// One phonebook entry that differs. Entries are matched by name; of several entries with one
// name, the first is matched with the first, and so on.
struct PhonebookChange {
    enum class Kind { Added, Changed, Removed };
    Kind kind = Kind::Changed;
    std::string name;
    std::string before; // the number and the other fields that differ, as "Key=Value" pairs
    std::string after;
};

struct DocumentDiff {
    std::vector<SettingChange> settings; // in page order, then document order
    std::vector<PhonebookChange> phonebook;

    bool Empty() const { return settings.empty() && phonebook.empty(); }
    int Count(PhonebookChange::Kind kind) const;
};

namespace DocumentCompare {

// What changes from `before` to `after`. Secrets (the voice-mail PIN of a key, any PIN) are
// never shown: a changed secret is reported with both values as "****". False with a reason
// when a data set could not be brought into its document form.
bool Compare(CTF10CfApp& app, const CData_All& before, const CData_All& after,
             const DiffParts& parts, DocumentDiff& diff, std::string& error);

// The same on document forms (both sides already as sections).
DocumentDiff CompareForms(const std::vector<DocumentSection>& before,
                          const std::vector<DocumentSection>& after, const DiffParts& parts);

// One line per changed setting, "Page › Item: Setting before → after", then the phonebook
// summary "Phonebook: 3 added, 1 changed, 2 removed" and one line per entry; UTF-8.
std::vector<std::string> TextLines(const DocumentDiff& diff);
// The same as one JSON object (UTF-8): {"equal":…,"settings":[…],"phonebook":[…]}.
std::string Json(const DocumentDiff& diff);

} // namespace DocumentCompare
