/*
 * Locates a program's language, help and map files by language code. The constructor numbers the
 * command slots, reads the current language code from the profile through the given reader, and
 * scans the language directory for "<program>_<code>.txt" files, one slot each. LocalisedPath
 * builds "<base>/<sub>/<stem>_<language><ext>" and falls back to the default language when the
 * current language's file does not exist. The language, help and map paths all go through it.
 */
#include "CLanguageInfo.h"

#include "common_files/Trace.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <system_error>
#include <utility>

namespace fs = std::filesystem;

namespace {

constexpr char kClassName[] = "CLanguageInfo";
// Line number of the assertion record for a missing language setting, as always reported.
constexpr int kAssertNoLanguageSetting = 181;

// The code becomes part of file paths, so only letters, digits and "_" are accepted.
bool IsSafeLanguageCode(const std::string& code) {
    return !code.empty() && std::all_of(code.begin(), code.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '_';
    });
}

std::string ToUpper(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

} // namespace

CLanguageInfo::CLanguageInfo(std::string baseDirectory, std::string programBaseName,
                             std::string registryPath, const ProfileReader& readProfile)
    : m_strBaseDirectory(std::move(baseDirectory)),
      m_strProgramBaseName(std::move(programBaseName)), m_strRegistryPath(std::move(registryPath)),
      m_strRegistryKey("Software\\" + m_strRegistryPath) {
    // Command ids are consecutive: slot 0 gets kFirstCommandId and slot 1 the next.
    for (int i = 0; i < kSlotCount; ++i)
        m_slots[i].commandId = kFirstCommandId + static_cast<std::uint32_t>(i);
    ReadCurrentLanguage(readProfile);
    ScanLanguages();
}

void CLanguageInfo::ReadCurrentLanguage(const ProfileReader& readProfile) {
    // A null reader counts as a missing setting. In that case, and for a refused code,
    // m_strCurrentLanguage is left unchanged.
    const std::optional<std::string> value =
        readProfile ? readProfile(m_strRegistryKey, m_strRegistryValueName) : std::nullopt;
    if (!value) {
        Trace::SystemError(ENOENT, false);
        Trace::AssertRecord(__FILE__, kAssertNoLanguageSetting);
        return;
    }
    if (!IsSafeLanguageCode(*value)) {
        Trace::Line(kClassName, "ReadCurrentLanguage() refused language code - " + *value);
        return;
    }
    m_strCurrentLanguage = *value;
}

// Slot k belongs to the k-th matching file in the order the file system lists the folder.
void CLanguageInfo::ScanLanguages() {
    for (Slot& slot : m_slots) {
        slot.present = false;
        slot.code.clear();
    }
    std::error_code error;
    fs::directory_iterator it(LanguageDirectory(), error);
    const std::string prefix = m_strProgramBaseName + "_";
    int used = 0;
    // Scanning stops at the first iteration error or once kSlotCount slots are used; any further
    // files are ignored.
    for (; !error && it != fs::directory_iterator() && used < kSlotCount; it.increment(error)) {
        const std::string name = it->path().filename().string();
        // Skips hidden entries, names without the program prefix and directories.
        if (name.starts_with(".") || !name.starts_with(prefix) || it->is_directory(error))
            continue;
        const auto dot = name.rfind('.');
        // The extension must be exactly "txt", case-sensitively, so "Prog_de.TXT" is skipped.
        if (dot == std::string::npos || name.substr(dot + 1) != "txt")
            continue;
        const std::string stem = name.substr(0, dot);
        // The code is whatever follows the stem's first underscore, in upper case: "Prog_de.txt"
        // gives "DE". Because used advances either way, a matching file without an underscore
        // leaves its slot absent.
        const auto underscore = stem.find('_');
        if (underscore != std::string::npos) {
            m_slots[used].present = true;
            m_slots[used].code = ToUpper(stem.substr(underscore + 1));
        }
        ++used;
    }
}

std::string CLanguageInfo::PathFor(const std::string& subdirectory, const std::string& stem,
                                   const std::string& language,
                                   const std::string& extension) const {
    return m_strBaseDirectory + "/" + subdirectory + "/" + stem + "_" + language + extension;
}

std::string CLanguageInfo::LocalisedPath(const std::string& subdirectory, const std::string& stem,
                                         const std::string& extension) const {
    const std::string candidate = PathFor(subdirectory, stem, m_strCurrentLanguage, extension);
    std::error_code error;
    // The error_code overload does not throw; an error counts as absent. The default-language path
    // is returned without checking that it exists.
    if (fs::exists(candidate, error))
        return candidate;
    return PathFor(subdirectory, stem, m_strDefaultLanguage, extension);
}

std::string CLanguageInfo::LanguageFilePath() const {
    return LocalisedPath(m_strLanguageDirName, m_strProgramBaseName, ".txt");
}

std::string CLanguageInfo::HelpFilePath(bool compiledHelp) const {
    return LocalisedPath("Help", m_strProgramBaseName, compiledHelp ? ".html" : ".htm");
}

// Splits at the last dot: "keys.map" gives "<base>/Map/keys_<language>.map". A name without a dot
// gets the language appended at its end.
std::string CLanguageInfo::MapFilePath(const std::string& fileName) const {
    const auto dot = fileName.rfind('.');
    if (dot == std::string::npos)
        return LocalisedPath("Map", fileName, "");
    return LocalisedPath("Map", fileName.substr(0, dot), fileName.substr(dot));
}

std::string CLanguageInfo::LanguageDirectory() const {
    return m_strBaseDirectory + "/" + m_strLanguageDirName;
}
