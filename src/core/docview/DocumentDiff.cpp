/*
 * Compares two data sets in their document form and turns the differences into setting changes
 * placed on pages, plus phonebook entry changes. Configuration and version sections are paired by
 * section name and compared key by key. Each key is then named through the label and page tables
 * and the current language's control texts, and the changes are ordered by the sheet's page order.
 * Phonebook sections are compared separately, as entries matched by name. Compare first builds
 * both document forms through DocumentForm, CompareForms does the comparison, and TextLines and
 * Json render a finished DocumentDiff, converting code page 1252 texts to UTF-8 on output.
 */
#include "docview/DocumentDiff.h"

#include "common_files/CUiTextStore.h"
#include "common_files/ResourceIds.h"
#include "common_files/StringSource.h"
#include "docview/PageCaptions.h"
#include "import/ImportEncoding.h"

#include <algorithm>
#include <cstdlib>
#include <map>

// Counts, one pass over the phonebook changes, the entries of one kind; TextLines uses it for its
// summary line.
int DocumentDiff::Count(PhonebookChange::Kind kind) const {
    return static_cast<int>(std::count_if(phonebook.begin(), phonebook.end(),
                                          [kind](const auto& c) { return c.kind == kind; }));
}

namespace DocumentCompare {
namespace {

// Replaces the value of any key that IsSecret matches, on each side where that key is present.
constexpr const char* kHidden = "****";

// A setting of a record that has its own label on a page: the page's template, the control
// whose text names it there (0: none) and the name when the language file has no text.
struct SettingLabel {
    const char* section; // class word of the section
    const char* key;
    unsigned page;
    unsigned labelId;
    const char* name;
};

// Looked up by class word and key together. A key not listed keeps its raw key as its setting name
// and stays on its section's page. With a labelId of 0 the name field is used directly; otherwise
// the control's text is used when the language file has one.
constexpr SettingLabel kLabels[] = {
    {"Basic", "PabxType", IDD_DLGE_BASICDIAL, 1041, "PABX type"},
    {"Basic", "DialPre", IDD_DLGE_BASICDIAL, 0, "Outside line prefix"},
    {"Basic", "DialPreInt", IDD_DLGE_BASICDIAL, 0, "Internal prefix"},
    {"Basic", "DialLen", IDD_DLGE_BASICDIAL, 0, "Internal number length"},
    {"Basic", "AutoExt", IDD_DLGE_BASICDIAL, 1044, "Automatic outside line"},
    {"Basic", "PabxAtLowPower", IDD_DLGE_BASICDIAL, 1043, "PABX at low power"},
    {"Basic", "FreeSpeakSilence", IDD_DLGE_BASICDIAL, 1155, "Hands-free silence"},
    {"Basic", "Lcr", IDD_DLGE_BASICDIAL, 1131, "Least-cost routing"},
    {"Basic", "LcrMode", IDD_DLGE_BASICDIAL, 0, "Least-cost routing mode"},
    {"Basic", "LcrRepeat", IDD_DLGE_BASICDIAL, 1134, "Least-cost routing repeat"},
    {"Basic", "DialFilterUse", IDD_DLGE_BASICDIAL, 0, "Dial filter use"},
    {"Basic", "CallFilterUse", IDD_DLGE_BASICDIAL, 9165, "Call filter use"},
    {"Basic", "DirectCall", IDD_DLGE_BASICDIAL, 0, "Direct call number"},
    {"Basic", "VoiceBoxNo", IDD_DLGE_BASICDIAL, 9209, "Voice box number"},
    {"Basic", "UusFilterInternal", IDD_DLGE_BASICDIAL, 9169, "User-to-user filter internal"},
    {"Basic", "UusFilterExternal", IDD_DLGE_BASICDIAL, 9170, "User-to-user filter external"},
    {"Basic", "LoudBox", IDD_DLGE_BASICSIGNAL, 0, "Loudspeaker loudness"},
    {"Basic", "LoudHand", IDD_DLGE_BASICSIGNAL, 0, "Handset loudness"},
    {"Basic", "LoudKnock", IDD_DLGE_BASICSIGNAL, 0, "Call waiting loudness"},
    {"Basic", "LoudAlarmCall", IDD_DLGE_BASICSIGNAL, 1073, "Alarm call loudness"},
    {"Basic", "LoudSilence", IDD_DLGE_BASICSIGNAL, 1070, "Silent ringing loudness"},
    {"Basic", "LoudAttention", IDD_DLGE_BASICSIGNAL, 9239, "Attention tone loudness"},
    {"Tone", "LoudAnswerMachine", IDD_DLGE_BASICSIGNAL, 9150, "Answering machine loudness"},
    {"Basic", "ToneKnock", IDD_DLGE_BASICSIGNAL, 1072, "Call waiting tone"},
    {"Basic", "ToneKnockIntern", IDD_DLGE_BASICSIGNAL, 9228, "Internal call waiting tone"},
    {"Basic", "ToneError", IDD_DLGE_BASICSIGNAL, 1091, "Error tone"},
    {"Basic", "ToneQuit", IDD_DLGE_BASICSIGNAL, 1092, "Acknowledgement tone"},
    {"Basic", "KnockRepeat", IDD_DLGE_BASICSIGNAL, 1093, "Repeat call waiting tone"},
    {"Basic", "Silence", IDD_DLGE_BASICSIGNAL, 1100, "Silence"},
    {"Basic", "SilenceMsn1", IDD_DLGE_BASICSIGNAL, 9233, "Silence on MSN 1"},
    {"Basic", "DispNumberOut", IDD_DLGE_BASICSIGNAL, 1141, "Show own number outgoing"},
    {"Basic", "DispNumberIn", IDD_DLGE_BASICSIGNAL, 1142, "Show own number incoming"},
    {"Basic", "DispNumberListLed", IDD_DLGE_BASICSIGNAL, 1143, "Call list LED"},
    {"Basic", "DispCall", IDD_DLGE_BASICSIGNAL, 1144, "Call display"},
    {"Basic", "DispCharge", IDD_DLGE_BASICSIGNAL, 1146, "Charge display"},
    {"Basic", "LinkEndInfo", IDD_DLGE_BASICSIGNAL, 9137, "Link end information"},
    {"Basic", "DisplayLanguage", IDD_DLGE_BASICSIGNAL, 0, "Display language"},
    {"Basic", "StatusLed", IDD_DLGE_BASICSIGNAL, 9238, "Status LED"},
    {"Basic", "SkPhonebook", IDD_DLGE_BASICSIGNAL, 9277, "Phonebook key"},
    {"Audio", "MelodyOut", IDD_DLGE_BASICSIGNAL, 9172, "Melody output"},
    {"Audio", "AnnounceOut", IDD_DLGE_BASICSIGNAL, 9174, "Announcement output"},
    {"Audio", "OpenListeningOut", IDD_DLGE_BASICSIGNAL, 9175, "Open listening output"},
    {"Audio", "IntercomOut", IDD_DLGE_BASICSIGNAL, 9176, "Intercom output"},
    {"Audio", "ABListeningOut", IDD_DLGE_BASICSIGNAL, 9173, "Answering machine listening"},
    {"Basic", "SmsServiceNo2", IDD_DLGS_MESSAGING, 0, "SMS server 2"},
    {"Basic", "SmsServiceNo3", IDD_DLGS_MESSAGING, 0, "SMS server 3"},
    {"Basic", "DefaultSMSServer", IDD_DLGS_MESSAGING, 0, "Default SMS server"},
    {"Basic", "PayCounter", IDD_DLGS_PAYCOUNTER, 0, "Charge counter"},
    {"Basic", "UnitName", IDD_DLGE_BASIC, IDC_BASIC_UNIT_NAME_STATIC, "Unit name"},
    {"Basic", "ParkCode", IDD_DLGE_BASIC, IDC_BASIC_PARKCODE_STATIC, "Park code"},
    {"Basic", "PayMult", IDD_DLGE_BASIC, IDC_BASIC_PAYMULT_STATIC, "Charge factor"},
    {"Basic", "PayStr", IDD_DLGE_BASIC, IDC_BASIC_PAYSTR_STATIC, "Currency"},
    {"Basic", "SmsServiceNo", IDD_DLGE_BASIC, 0, "SMS service number"},
};

// Where the records of a class are shown, and how one of several is named on its page.
struct SectionPage {
    const char* section;
    unsigned page;
    const char* itemWord; // "" for a record of its own
};

// Looked up by class word. A class not listed is shown on the basic page and gets no item name.
constexpr SectionPage kSectionPages[] = {
    {"Version", IDD_DLGE_BASIC, ""},
    {"Basic", IDD_DLGE_BASIC, ""},
    {"VersionModule", IDD_DLGE_BASIC, "Module position"},
    {"MsnPara", IDD_DLGS_MSNPARA, "MSN"},
    {"DialVip", IDD_DLGS_DIALVIP, "VIP"},
    {"Key", IDD_DLGS_KEY, "Key"},
    {"DialFilter", IDD_DLGS_DIALFILTER, "Dial filter"},
    {"CallFilter", IDD_DLGS_DIALFILTER, "Call filter"},
    {"AlarmCall", IDD_DLGS_ALARMCALL, "Alarm call"},
    {"AnswerMaschine", IDD_DLGS_ANSWERMACHINE, ""},
    {"AnsMaschInfoText", IDD_DLGS_ANSWERMACHINE, ""},
    {"AnsMaschPerMsn", IDD_DLGS_ANSWERMACHINE, "MSN"},
    {"AnsMaschTimeType", IDD_DLGS_ANSWERMACHINE, "Time window"},
    {"VoiceMail", IDD_DLGS_ANSWERMACHINE, ""},
    {"Tone", IDD_DLGE_BASICSIGNAL, ""},
    {"Audio", IDD_DLGE_BASICSIGNAL, ""},
    {"KeyKM2", IDD_DLGS_MODULE, "Key"},
};

// The pages in the order of the sheet.
constexpr unsigned kPageOrder[] = {
    IDD_DLGE_BASIC,     IDD_DLGE_BASICSIGNAL, IDD_DLGE_BASICDIAL,     IDD_DLGS_MSNPARA,
    IDD_DLGS_DIALVIP,   IDD_DLGS_KEY,         IDD_DLGS_DIALFILTER,    IDD_DLGS_PAYCOUNTER,
    IDD_DLGS_ALARMCALL, IDD_DLGS_MESSAGING,   IDD_DLGS_ANSWERMACHINE, IDD_DLGS_MODULE,
};

// Keys of the key modules are numbered across modules: an id of 43 gives module slot 43 / 42 + 1 =
// 2 and key 43 % 42 + 1 = 2 on that slot.
constexpr int kKeysPerModule = 42;
// Text id of the first key module's page caption; slot n uses this id plus n - 1.
constexpr unsigned kFirstModuleCaption = 390;

// Index of the page in kPageOrder. A page not listed gets the array length, 12, so its changes
// sort after those of every listed page.
int PageRank(unsigned page) {
    const auto* found = std::find(std::begin(kPageOrder), std::end(kPageOrder), page);
    return static_cast<int>(found - std::begin(kPageOrder));
}

// "Key_0000000A" → class "Key", id 10.
void SplitSectionName(const std::string& name, std::string& word, unsigned long& id) {
    // The class word is everything before the last underscore, and the id is read as hex after it.
    // A name without an underscore is its own class word with id 0, and text that is not hex also
    // gives id 0.
    const std::size_t underscore = name.rfind('_');
    word = name.substr(0, underscore);
    id = underscore == std::string::npos ? 0
                                         : std::strtoul(name.c_str() + underscore + 1, nullptr, 16);
}

// Both phonebook classes are kept out of the configuration comparison; only DialName is compared,
// as entries.
bool IsPhonebookSection(const std::string& word) {
    return word == "DialName" || word == "DialNameBasic";
}

// A case-insensitive substring test: any key whose name contains "pin" in any case counts as
// secret, for settings and phonebook fields alike.
bool IsSecret(const std::string& key) {
    std::string lower = key;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.find("pin") != std::string::npos;
}

// A control's text as a setting's name: without its mnemonic marks and its closing colon.
std::string TextOr(const std::string& text, const char* fallback) {
    std::string name;
    // A single '&' is dropped and a doubled one keeps one '&': "A&&B" gives "A&B" and "&Unit
    // name:" gives "Unit name". A '&' at the very end is kept.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size() && text[i + 1] != '&')
            continue;
        name += text[i];
    }
    // Trailing colons and spaces are trimmed together. If nothing is left, or the control had no
    // text, the fallback name is used.
    while (!name.empty() && (name.back() == ':' || name.back() == ' '))
        name.pop_back();
    return name.empty() ? std::string(fallback) : name;
}

std::string PageName(unsigned page, int moduleSlot) {
    // Only the key module page is named per slot. Slot 0 means the change is not in a key module,
    // so it gets the page's common caption.
    if (page == IDD_DLGS_MODULE && moduleSlot > 0) {
        const std::string caption = LoadUiString(kFirstModuleCaption + moduleSlot - 1);
        return caption.empty() ? "Key module " + std::to_string(moduleSlot) : caption;
    }
    return PageCaptions::Caption(page);
}

// Linear scan that matches the class word and the key; the first matching entry is used.
const SettingLabel* LabelOf(const std::string& word, const std::string& key) {
    for (const SettingLabel& label : kLabels)
        if (word == label.section && key == label.key)
            return &label;
    return nullptr;
}

const SectionPage* PageOfSection(const std::string& word) {
    for (const SectionPage& page : kSectionPages)
        if (word == page.section)
            return &page;
    return nullptr;
}

// Page, item and setting name of one key of one section.
SettingChange Locate(const std::string& section, const std::string& key) {
    std::string word;
    unsigned long id = 0;
    SplitSectionName(section, word, id);
    SettingChange change;
    change.setting = key;
    const SectionPage* page = PageOfSection(word);
    // A class with no page entry is shown under the basic page.
    change.pageTemplate = page ? page->page : IDD_DLGE_BASIC;
    int moduleSlot = 0;
    // Key module keys name their module by slot and restart their numbering in each module. Other
    // classes with an item word number their records from 1, so "MsnPara_00000002" becomes item
    // "MSN 3". A class with an empty item word gets no item.
    if (word == "KeyKM2") {
        moduleSlot = static_cast<int>(id / kKeysPerModule) + 1;
        change.item = "Key " + std::to_string(id % kKeysPerModule + 1);
    } else if (page && *page->itemWord) {
        change.item = std::string(page->itemWord) + " " + std::to_string(id + 1);
    }
    // A labeled setting moves to the label's own page, which may differ from its section's page:
    // Basic's PabxType is shown on the dial page, not the basic page. That page's control text
    // names it when present; otherwise the built-in name does.
    if (const SettingLabel* label = LabelOf(word, key)) {
        change.pageTemplate = label->page;
        const std::string text =
            label->labelId ? UiTexts().ControlText(label->page, label->labelId) : std::string();
        change.setting = TextOr(text, label->name);
    }
    // Named last, because the label may have changed the page.
    change.page = PageName(change.pageTemplate, moduleSlot);
    return change;
}

using KeyValues = std::vector<std::pair<std::string, std::string>>;

// Returns the first match only, so a key listed twice in one section is compared by its first
// value.
const std::string* FindValue(const KeyValues& keys, const std::string& key) {
    for (const auto& [name, value] : keys)
        if (name == key)
            return &value;
    return nullptr;
}

void CompareSection(const std::string& name, const KeyValues& before, const KeyValues& after,
                    std::vector<SettingChange>& changes) {
    // Equal values on both sides give no change. A key present on only one side is reported with
    // "" for the missing side. A secret key shows "****" on each side where it is present, so an
    // unchanged secret never appears and a changed one shows "****" on both sides.
    auto report = [&](const std::string& key, const std::string* was, const std::string* is) {
        if (was && is && *was == *is)
            return;
        SettingChange change = Locate(name, key);
        const bool secret = IsSecret(key);
        change.before = was ? (secret ? kHidden : *was) : "";
        change.after = is ? (secret ? kHidden : *is) : "";
        changes.push_back(std::move(change));
    };
    // The earlier side's keys come first, in their order, then the keys that only the later side
    // has, so changes follow document order within a section.
    for (const auto& [key, value] : before)
        report(key, &value, FindValue(after, key));
    for (const auto& [key, value] : after)
        if (!FindValue(before, key))
            report(key, nullptr, &value);
}

bool IsVersionSection(const std::string& word) {
    return word == "Version" || word == "VersionModule";
}

std::vector<SettingChange> CompareConfiguration(const std::vector<DocumentSection>& before,
                                                const std::vector<DocumentSection>& after,
                                                const DiffParts& parts) {
    // Pairs both sides of each section name. order keeps first appearance: the earlier side's
    // sections first, then sections that only the later side has. A section missing on one side is
    // compared against an empty key list, so each of its keys counts as added or removed.
    std::map<std::string, std::pair<KeyValues, KeyValues>> sections;
    std::vector<std::string> order;
    auto collect = [&](const std::vector<DocumentSection>& side, bool first) {
        for (const DocumentSection& section : side) {
            std::string word;
            unsigned long id = 0;
            SplitSectionName(section.name, word, id);
            // Version records follow parts.version and all others follow parts.configuration.
            // Phonebook sections are always skipped here, since ComparePhonebook handles them.
            const bool wanted = IsVersionSection(word) ? parts.version : parts.configuration;
            if (IsPhonebookSection(word) || !wanted)
                continue;
            // try_emplace keeps an existing pair. If one side has a section name twice, the later
            // key list replaces the earlier one.
            auto [slot, added] = sections.try_emplace(section.name);
            if (added)
                order.push_back(section.name);
            (first ? slot->second.first : slot->second.second) = section.keys;
        }
    };
    collect(before, true);
    collect(after, false);
    std::vector<SettingChange> changes;
    for (const std::string& name : order)
        CompareSection(name, sections[name].first, sections[name].second, changes);
    // Stable sort on page rank only, so the changes of one page keep their section and key order.
    std::stable_sort(changes.begin(), changes.end(),
                     [](const SettingChange& a, const SettingChange& b) {
                         return PageRank(a.pageTemplate) < PageRank(b.pageTemplate);
                     });
    return changes;
}

struct Entry {
    std::string name;
    KeyValues fields; // every key but the name
};

// Only DialName sections become entries; DialNameBasic sections are not compared.
std::vector<Entry> EntriesOf(const std::vector<DocumentSection>& sections) {
    std::vector<Entry> entries;
    for (const DocumentSection& section : sections) {
        std::string word;
        unsigned long id = 0;
        SplitSectionName(section.name, word, id);
        if (word != "DialName")
            continue;
        Entry entry;
        // The Name key becomes the matching name and is left out of the fields. An entry without
        // it gets an empty name and is matched with other nameless entries.
        for (const auto& [key, value] : section.keys) {
            if (key == "Name")
                entry.name = value;
            else
                entry.fields.emplace_back(key, value);
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

// Joins pairs as "Key=Value" separated by ", ", hiding secret values: {Number=123, Pin=42} gives
// "Number=123, Pin=****". Empty input gives "".
std::string Fields(const KeyValues& fields) {
    std::string text;
    for (const auto& [key, value] : fields)
        text += (text.empty() ? "" : ", ") + key + "=" + (IsSecret(key) ? kHidden : value);
    return text;
}

// The fields of two entries of one name that differ, each side as "Key=Value" pairs.
void DifferingFields(const Entry& was, const Entry& is, std::string& before, std::string& after) {
    KeyValues old, now;
    // Only the earlier entry's keys are walked, so a key present only in the later entry appears
    // in neither string. A key the later entry lacks shows an empty value on the after side.
    for (const auto& [key, value] : was.fields) {
        const std::string* other = FindValue(is.fields, key);
        if (!other || *other != value) {
            old.emplace_back(key, value);
            now.emplace_back(key, other ? *other : "");
        }
    }
    before = Fields(old);
    after = Fields(now);
}

std::vector<PhonebookChange> ComparePhonebook(const std::vector<DocumentSection>& beforeForm,
                                              const std::vector<DocumentSection>& afterForm) {
    std::vector<Entry> before = EntriesOf(beforeForm);
    std::vector<Entry> after = EntriesOf(afterForm);
    // Marks later entries that are already paired, so each one is used once.
    std::vector<bool> matched(after.size(), false);
    std::vector<PhonebookChange> changes;
    for (const Entry& was : before) {
        std::size_t i = 0;
        // Greedy pairing: each earlier entry takes the first unpaired later entry with the same
        // name. With two entries named "A" before and one after, the first is paired and the
        // second is reported as removed.
        while (i < after.size() && (matched[i] || after[i].name != was.name))
            ++i;
        if (i == after.size()) {
            changes.push_back({PhonebookChange::Kind::Removed, was.name, Fields(was.fields), ""});
            continue;
        }
        matched[i] = true;
        PhonebookChange change{PhonebookChange::Kind::Changed, was.name, "", ""};
        DifferingFields(was, after[i], change.before, change.after);
        // A paired entry with no differing fields produces no change.
        if (!change.before.empty())
            changes.push_back(std::move(change));
    }
    // Later entries left unpaired are reported as added, after all removals and changes.
    for (std::size_t i = 0; i < after.size(); ++i)
        if (!matched[i])
            changes.push_back(
                {PhonebookChange::Kind::Added, after[i].name, "", Fields(after[i].fields)});
    return changes;
}

// Code page 1252 to UTF-8, for output outside the program's documents.
std::string Utf8(const std::string& cp1252) {
    return ImportText::Cp1252ToUtf8(cp1252);
}

std::string JsonString(const std::string& cp1252) {
    std::string out = "\"";
    for (unsigned char c : cp1252) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += Utf8(std::string(1, static_cast<char>(c)));
        }
    }
    return out + "\"";
}

// Changed is the default branch, so any kind other than Added and Removed prints "changed".
const char* KindName(PhonebookChange::Kind kind) {
    switch (kind) {
    case PhonebookChange::Kind::Added:
        return "added";
    case PhonebookChange::Kind::Removed:
        return "removed";
    default:
        return "changed";
    }
}

// Marks, in text output, a side that lacks the setting; the JSON keeps the empty string.
std::string Shown(const std::string& value) {
    return value.empty() ? "(none)" : value;
}

} // namespace

bool Compare(CTF10CfApp& app, const CData_All& before, const CData_All& after,
             const DiffParts& parts, DocumentDiff& diff, std::string& error) {
    std::vector<DocumentSection> beforeForm, afterForm;
    // If the first conversion fails, the second is not attempted; error then holds DocumentForm's
    // reason, and diff is left as it was.
    if (!DocumentForm::Of(app, before, beforeForm, error) ||
        !DocumentForm::Of(app, after, afterForm, error))
        return false;
    diff = CompareForms(beforeForm, afterForm, parts);
    return true;
}

DocumentDiff CompareForms(const std::vector<DocumentSection>& before,
                          const std::vector<DocumentSection>& after, const DiffParts& parts) {
    DocumentDiff diff;
    // Settings are always compared, with CompareConfiguration applying the configuration and
    // version flags itself; the phonebook is compared only when asked for.
    diff.settings = CompareConfiguration(before, after, parts);
    if (parts.phonebook)
        diff.phonebook = ComparePhonebook(before, after);
    return diff;
}

std::vector<std::string> TextLines(const DocumentDiff& diff) {
    // These separators are appended as they stand, outside the code page conversion that the texts
    // go through.
    static constexpr const char* kWithin = " \u203A ";
    static constexpr const char* kBecomes = " \u2192 ";
    std::vector<std::string> lines;
    for (const SettingChange& change : diff.settings) {
        std::string line = Utf8(change.page) + kWithin;
        if (!change.item.empty())
            line += Utf8(change.item) + ": ";
        line += Utf8(change.setting) + " " + Utf8(Shown(change.before)) + kBecomes +
                Utf8(Shown(change.after));
        lines.push_back(std::move(line));
    }
    // Without phonebook changes there is no summary line.
    if (diff.phonebook.empty())
        return lines;
    lines.push_back(Utf8(PageCaptions::Caption(IDD_DLGS_DIALNAME)) + ": " +
                    std::to_string(diff.Count(PhonebookChange::Kind::Added)) + " added, " +
                    std::to_string(diff.Count(PhonebookChange::Kind::Changed)) + " changed, " +
                    std::to_string(diff.Count(PhonebookChange::Kind::Removed)) + " removed");
    for (const PhonebookChange& change : diff.phonebook) {
        std::string line =
            std::string("  ") + KindName(change.kind) + " \"" + Utf8(change.name) + "\": ";
        // Added and removed entries carry their fields on one side only, and that side is printed.
        if (change.kind == PhonebookChange::Kind::Changed)
            line += Utf8(change.before) + kBecomes + Utf8(change.after);
        else
            line += Utf8(change.before.empty() ? change.after : change.before);
        lines.push_back(std::move(line));
    }
    return lines;
}

std::string Json(const DocumentDiff& diff) {
    // equal is true only when both lists are empty, and those lists hold only the parts the
    // comparison flags selected.
    std::string json = std::string("{\"equal\":") + (diff.Empty() ? "true" : "false");
    json += ",\"settings\":[";
    for (std::size_t i = 0; i < diff.settings.size(); ++i) {
        const SettingChange& c = diff.settings[i];
        json += (i ? "," : "") + std::string("{\"page\":") + JsonString(c.page) +
                ",\"item\":" + JsonString(c.item) + ",\"setting\":" + JsonString(c.setting) +
                ",\"before\":" + JsonString(c.before) + ",\"after\":" + JsonString(c.after) + "}";
    }
    json += "],\"phonebook\":[";
    for (std::size_t i = 0; i < diff.phonebook.size(); ++i) {
        const PhonebookChange& c = diff.phonebook[i];
        json += (i ? "," : "") + std::string("{\"change\":\"") + KindName(c.kind) +
                "\",\"name\":" + JsonString(c.name) + ",\"before\":" + JsonString(c.before) +
                ",\"after\":" + JsonString(c.after) + "}";
    }
    return json + "]}";
}

} // namespace DocumentCompare
