#pragma once

#include "common_files/StringSource.h"
#include "common_files/TextDigest.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

// The question asked at start-up when the language text file does not carry a valid signature.
inline constexpr char kTextSignatureQuestion[] =
    "The texts assigned to the user interface differ from the default texts.\n"
    "The original text file must be used to ensure\n"
    "proper designation of the control elements.\n"
    "Continue anyway?";

// The user-interface text store (source unit common_files/string_symbols_allg): texts read from
// the language text file, keyed by the symbolic names of dialogs, controls, menus and strings,
// that replace the texts compiled into the edition. Texts are code page 1252 bytes.
//
// Each line of the file is "<symbol> <second field> <text>", split at blanks or tabs; the second
// field is ignored. Symbols: "__resText_STRING:<IDS name>", "__resText_DLG_CAPTION:<IDD name>",
// "__resText_POPUP:<POPUP name>", "__resText_MENUITEM:<MID name>", "<IDD name>:<control name>",
// "idc" (signed, stored nowhere) and "__md5Signature" (the expected signature). In a text "\n"
// and "\r" stand for line feed and carriage return. A later line replaces an earlier one.
//
// As a string source it gives the replaced string first and the edition's string otherwise.
class CUiTextStore : public StringSource {
public:
    // A store without a file: every lookup is empty, the signature counts as matching.
    explicit CUiTextStore(const StringSource* fallback = nullptr);
    // Reads the file's content (nullopt when it could not be opened: no texts, no warning).
    // The digest must be fresh; fallback gives the edition's strings and is not owned.
    CUiTextStore(const std::optional<std::string>& fileContent, TextDigest& digest,
                 const StringSource* fallback);

    // True when the file carried the signature of its content (or there was no file).
    bool SignatureMatches() const { return m_bSignatureMatch; }
    // The signature computed over the file's content: 32 upper-case hexadecimal digits.
    const std::string& ComputedSignature() const { return m_strComputedSignature; }

    std::string LoadString(unsigned id) const override;
    std::string DialogCaption(unsigned dialogId) const;
    std::string ControlText(unsigned dialogId, unsigned controlId) const;
    std::string PopupTitle(unsigned popupId) const;
    // The replaced text of a menu item as written in the file.
    std::string MenuItemText(unsigned commandId) const;

    // A menu text for showing: each backslash followed by "t" becomes a blank and a tab, so that
    // accelerator names written after it line up.
    static std::string WithMenuTabs(const std::string& text);

private:
    using TextMap = std::map<std::string, std::string>;

    void BuildSymbolMap();
    void ReadContent(const std::string& content, TextDigest& digest);
    void ReadLine(const std::string& line, TextDigest& digest);
    void StoreText(const std::string& symbol, const std::string& text);
    const char* Symbol(std::uint32_t group, std::uint32_t id) const;
    static std::string Find(const TextMap& map, const char* key);

    TextMap m_strings;
    TextMap m_dialogCaptions;
    TextMap m_popupTitles;
    TextMap m_menuItems;
    TextMap m_controlTexts;
    std::unordered_map<std::uint32_t, const char*> m_symbols;
    bool m_bSignatureMatch = true;
    std::string m_strExpectedSignature;
    std::string m_strComputedSignature;
    const StringSource* m_fallback = nullptr;
};

// The program's text store; an empty store until one is installed.
const CUiTextStore& UiTexts();
// Makes the store the program's text store and the source behind LoadUiString.
void InstallUiTextStore(std::unique_ptr<CUiTextStore> store);
