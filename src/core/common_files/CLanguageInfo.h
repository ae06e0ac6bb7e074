#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// The language information (source unit common_files/language_info): the program's base
// directory, base name and current language; the installed languages found in the "lang"
// folder; and the per-language paths of the text, help and key-layout files, falling back to the
// default language "UK" when the localised file is missing. Paths use "/".
class CLanguageInfo {
public:
    static constexpr int kSlotCount = 20;
    static constexpr std::uint32_t kFirstCommandId = 57310;

    // One entry of the language menu: slot i has the command kFirstCommandId + i.
    struct Slot {
        bool present = false;
        std::uint32_t commandId = 0;
        std::string code; // upper case
    };

    // Reads a text value of the settings profile: (key, value name) -> the value, or nullopt
    // when there is none.
    using ProfileReader =
        std::function<std::optional<std::string>(const std::string&, const std::string&)>;

    CLanguageInfo(std::string baseDirectory, std::string programBaseName, std::string registryPath,
                  const ProfileReader& readProfile);

    std::string LanguageFilePath() const;
    // Help pages are HTML: ".html" for the compiled help, ".htm" for the older help file.
    std::string HelpFilePath(bool compiledHelp) const;
    // fileName with its extension, e.g. "TX10.map".
    std::string MapFilePath(const std::string& fileName) const;
    std::string LanguageDirectory() const;

    const std::array<Slot, kSlotCount>& Slots() const { return m_slots; }
    const std::string& CurrentLanguage() const { return m_strCurrentLanguage; }
    const std::string& RegistryKey() const { return m_strRegistryKey; }

private:
    void ReadCurrentLanguage(const ProfileReader& readProfile);
    void ScanLanguages();
    std::string LocalisedPath(const std::string& subdirectory, const std::string& stem,
                              const std::string& extension) const;
    std::string PathFor(const std::string& subdirectory, const std::string& stem,
                        const std::string& language, const std::string& extension) const;

    std::string m_strBaseDirectory;
    std::string m_strProgramBaseName;
    std::string m_strRegistryPath;
    std::string m_strDefaultLanguage = "UK";
    std::string m_strLanguageDirName = "lang";
    std::array<Slot, kSlotCount> m_slots;
    std::string m_strCurrentLanguage = "UK";
    std::string m_strRegistryKey;
    std::string m_strRegistryValueName = "Language";
};
