/*
 * Parses the language text file into one text map per symbol kind, checks a signature over the
 * file, and answers lookups by numeric id. ReadContent splits the content into lines. ReadLine
 * feeds each line except the signature line to the digest and passes it to StoreText, which files
 * the text under its kind. Each lookup first turns a (group, id) pair into a symbolic name through
 * the map that every constructor builds from UiSymbolTable, then finds that name in the matching
 * text map. One store at a time is installed for the whole program, and it also serves as the
 * string source.
 */
#include "CUiTextStore.h"

#include "common_files/Trace.h"
#include "common_files/UiSymbolTable.h"

#include <cstdio>
#include <string_view>
#include <utility>

namespace {

// Fed to the digest after the last line, so the computed signature depends on it as well as on the
// content; changing it changes the signature of every file.
constexpr char kSalt[] = "7C40A9E2-15B3-4e8f-A6D1-3F92C0B7";
constexpr char kSignatureSymbol[] = "__md5Signature";
constexpr char kUncountedSymbol[] = "idc";
// Only blanks and tabs separate fields; trimming a text also removes line-end, vertical-tab and
// form-feed characters.
constexpr char kBlanks[] = " \t";
constexpr char kTrimmed[] = " \t\r\n\v\f";

// Line numbers of the assertion records, kept as the program has always reported them.
constexpr int kAssertNoSymbolSeparator = 81;
constexpr int kAssertNoTextSeparator = 91;
constexpr int kAssertNoKind = 119;
constexpr int kAssertNotADialog = 149;

struct SplitLine {
    std::string symbol;
    std::string text;
    bool hasSymbolSeparator = false;
    bool hasTextSeparator = false;
};

// Input that is empty or all blanks gives an empty view rather than a substring at npos.
std::string_view TrimLeft(std::string_view text) {
    const auto start = text.find_first_not_of(kTrimmed);
    return start == std::string_view::npos ? std::string_view() : text.substr(start);
}

std::string_view Trim(std::string_view text) {
    text = TrimLeft(text);
    const auto end = text.find_last_not_of(kTrimmed);
    return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

// Only a backslash followed by n or r becomes a control character; any other backslash, including
// one at the very end, is kept. For example the four characters a, backslash, n, b become a, line
// feed, b.
std::string Unescape(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (text[i] == '\\' && (next == 'n' || next == 'r')) {
            result += next == 'n' ? '\n' : '\r';
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

// Symbol field up to the first blank or tab; then a second field that is ignored; then the text.
SplitLine Split(std::string_view line) {
    // For example, "IDS_X  2  Hello  " gives the symbol "IDS_X", skips the second field "2" and
    // gives the text "Hello". A line that starts with a blank gives an empty symbol.
    SplitLine split;
    const auto first = line.find_first_of(kBlanks);
    split.symbol = std::string(line.substr(0, first));
    if (first == std::string_view::npos)
        return split;
    split.hasSymbolSeparator = true;
    const std::string_view rest = TrimLeft(line.substr(first + 1));
    const auto second = rest.find_first_of(kBlanks);
    if (second == std::string_view::npos)
        return split;
    split.hasTextSeparator = true;
    split.text = Unescape(Trim(rest.substr(second + 1)));
    return split;
}

// Each of the 16 digest bytes becomes two upper-case hex digits, 32 in all; the three-character
// buffer holds two digits and the terminator.
std::string ToHex(const std::array<std::uint8_t, 16>& bytes) {
    std::string hex;
    char digits[3];
    for (const std::uint8_t byte : bytes) {
        std::snprintf(digits, sizeof digits, "%02X", byte);
        hex += digits;
    }
    return hex;
}

void AssertRecord(int line) {
    Trace::AssertRecord(__FILE__, line);
}

} // namespace

CUiTextStore::CUiTextStore(const StringSource* fallback) : m_fallback(fallback) {
    BuildSymbolMap();
}

CUiTextStore::CUiTextStore(const std::optional<std::string>& fileContent, TextDigest& digest,
                           const StringSource* fallback)
    : m_fallback(fallback) {
    BuildSymbolMap();
    // Without content no line is read, so the signature still counts as matching and the computed
    // signature stays empty.
    if (fileContent)
        ReadContent(*fileContent, digest);
}

void CUiTextStore::BuildSymbolMap() {
    for (const UiSymbol& symbol : UiSymbolTable())
        m_symbols[UiElementKey(symbol.group, symbol.id)] = symbol.name;
}

// Lines as a text-mode read gives them: split at line feeds, a carriage return before the line
// feed dropped; a last line without line end still counts.
void CUiTextStore::ReadContent(const std::string& content, TextDigest& digest) {
    // A final line feed ends the loop without producing an extra empty line. Content that is
    // present but empty reads no lines, yet it still gets a 32-digit computed signature, which
    // differs from the empty expected one, so the match fails.
    std::size_t start = 0;
    while (start < content.size()) {
        auto end = content.find('\n', start);
        if (end == std::string::npos)
            end = content.size();
        std::string line = content.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        ReadLine(line, digest);
        start = end + 1;
    }
    digest.Update(kSalt);
    m_strComputedSignature = ToHex(digest.Final());
    m_bSignatureMatch = m_strComputedSignature == m_strExpectedSignature;
}

void CUiTextStore::ReadLine(const std::string& line, TextDigest& digest) {
    const SplitLine split = Split(line);
    // The signature line stays out of the digest so that a file can carry the signature of its own
    // content. A later signature line replaces an earlier one.
    if (split.symbol == kSignatureSymbol) {
        m_strExpectedSignature = split.text;
        return;
    }
    digest.Update(line);
    // Every hashed line ends in carriage return and line feed, whatever the file used, so a file
    // saved with either line end gives the same signature.
    digest.Update("\r\n");
    // A line with no blank at all is hashed but stores nothing, and it records both assertions.
    if (!split.hasSymbolSeparator) {
        AssertRecord(kAssertNoSymbolSeparator);
        AssertRecord(kAssertNoTextSeparator);
        return;
    }
    if (!split.hasTextSeparator)
        AssertRecord(kAssertNoTextSeparator);
    // "idc" lines count toward the signature but are never stored.
    if (split.symbol != kUncountedSymbol)
        StoreText(split.symbol, split.text);
}

void CUiTextStore::StoreText(const std::string& symbol, const std::string& text) {
    // The kind ends at the first colon, so any later colon belongs to the name. For IDD kinds the
    // whole symbol becomes the key, matching the "dialog:control" key that ControlText builds.
    const auto colon = symbol.find(':');
    if (colon == std::string::npos) {
        AssertRecord(kAssertNoKind);
        return;
    }
    const std::string kind = symbol.substr(0, colon);
    const std::string name = symbol.substr(colon + 1);
    if (kind == "__resText_STRING")
        m_strings[name] = text;
    else if (kind == "__resText_DLG_CAPTION")
        m_dialogCaptions[name] = text;
    else if (kind == "__resText_POPUP")
        m_popupTitles[name] = text;
    else if (kind == "__resText_MENUITEM")
        m_menuItems[name] = text;
    else if (kind.starts_with("IDD"))
        m_controlTexts[symbol] = text;
    else
        AssertRecord(kAssertNotADialog);
}

const char* CUiTextStore::Symbol(std::uint32_t group, std::uint32_t id) const {
    const auto it = m_symbols.find(UiElementKey(group, id));
    return it == m_symbols.end() ? nullptr : it->second;
}

std::string CUiTextStore::Find(const TextMap& map, const char* key) {
    if (!key)
        return {};
    const auto it = map.find(key);
    return it == map.end() ? std::string() : it->second;
}

std::string CUiTextStore::LoadString(unsigned id) const {
    // A replaced text that is empty also falls back to the edition's string, because an empty
    // result is treated as no text.
    std::string text = Find(m_strings, Symbol(UiGroup::kString, id));
    if (text.empty() && m_fallback)
        text = m_fallback->LoadString(id);
    return text;
}

std::string CUiTextStore::DialogCaption(unsigned dialogId) const {
    return Find(m_dialogCaptions, Symbol(UiGroup::kDialog, dialogId));
}

std::string CUiTextStore::ControlText(unsigned dialogId, unsigned controlId) const {
    const char* dialog = Symbol(UiGroup::kDialog, dialogId);
    // A control's name is looked up with its dialog's id standing in as the group. If either name
    // is unknown, the result is empty.
    const char* control = Symbol(dialogId, controlId);
    if (!dialog || !control)
        return {};
    return Find(m_controlTexts, (std::string(dialog) + ":" + control).c_str());
}

std::string CUiTextStore::PopupTitle(unsigned popupId) const {
    return Find(m_popupTitles, Symbol(UiGroup::kPopup, popupId));
}

std::string CUiTextStore::MenuItemText(unsigned commandId) const {
    // The menu-item symbol is looked up under ten times the command id: command 2501 is looked up
    // under id 25010.
    return Find(m_menuItems, Symbol(UiGroup::kMenuItem, commandId * 10u));
}

std::string CUiTextStore::WithMenuTabs(const std::string& text) {
    std::string result;
    result.reserve(text.size() + 4);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 't') {
            // For example "&Open\tCtrl+O", written with a backslash and t, becomes "&Open", a
            // blank, a real tab and then "Ctrl+O". The text grows by nothing per pair, since two
            // characters become two; the extra reserve is slack.
            result += " \t";
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

namespace {
std::unique_ptr<CUiTextStore>& InstalledStore() {
    // Created on first use, so code that runs during static initialisation can still reach it.
    static std::unique_ptr<CUiTextStore> store;
    return store;
}
} // namespace

const CUiTextStore& UiTexts() {
    // Built without a file or fallback, so until a store is installed every lookup gives an empty
    // text.
    static const CUiTextStore empty;
    const auto& store = InstalledStore();
    return store ? *store : empty;
}

void InstallUiTextStore(std::unique_ptr<CUiTextStore> store) {
    // The string source is switched to the new store before the assignment destroys the old one,
    // so LoadUiString never points at a destroyed store. Moving the pointer keeps the object's
    // address, so the pointer passed to SetStringSource stays valid.
    SetStringSource(store.get());
    InstalledStore() = std::move(store);
}
