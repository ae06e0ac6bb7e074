/*
 * Binds the edition strings and the application object as process-wide hooks for the session's
 * lifetime and undoes them in reverse order. It chooses and loads editions, opens documents with
 * the chosen edition, and installs user-interface texts for a language.
 */
#include "ToolSession.h"

#include "DocumentFiles.h"
#include "common_files/CLanguageInfo.h"
#include "common_files/CUiTextStore.h"
#include "common_files/StringSource.h"
#include "platform/ProgramFiles.h"
#include "platform/QtProfileStore.h"
#include "platform/UiTextFile.h"

#include <filesystem>

ToolSession::ToolSession() {
    SetStringSource(&m_edition.Strings());
    SetTheApp(&m_app);
}

ToolSession::~ToolSession() {
    SetTheApp(nullptr);
    SetStringSource(nullptr);
}

bool ToolSession::LoadEdition(const std::string& path, std::string& error) {
    if (!m_edition.Load(QString::fromStdString(path))) {
        error = "no edition in '" + path + "' (" + m_edition.ErrorText().toStdString() + ")";
        return false;
    }
    // DerivatLoad runs only after the edition has loaded successfully, so a failed load leaves the
    // application's derived state untouched.
    m_app.DerivatLoad();
    return true;
}

bool ToolSession::LoadEditionFor(const std::string& document, const std::string& folder,
                                 std::string& error) {
    const DocumentFiles::Contents contents = DocumentFiles::ContentsOf(document);
    std::string chosen = folder;
    std::error_code ignored;
    const std::string& oem = contents.oem;
    // The OEM name is used as a folder name only if it holds no '/', is not "." or "..", and the
    // edition folder has a strings.txt. For example, "ACME" picks editions/ACME, while "../x"
    // falls back to the default edition; a folder given by the caller always wins.
    if (chosen.empty() && !oem.empty() && oem.find('/') == std::string::npos && oem != "." &&
        oem != ".." &&
        std::filesystem::is_regular_file(EditionFolder(oem) + "/strings.txt", ignored))
        chosen = EditionFolder(oem);
    if (chosen.empty())
        chosen = EditionFolder(kDefaultEdition);
    if (!LoadEdition(chosen, error))
        return false;
    // Both flags can only be raised, never cleared: parts the edition already serves stay served,
    // and parts the document holds are added.
    m_app.m_bAppCfg = m_app.m_bAppCfg || contents.configuration ? 1 : 0;
    m_app.m_bAppDialName = m_app.m_bAppDialName || contents.phonebook ? 1 : 0;
    return true;
}

std::unique_ptr<CData_All> ToolSession::OpenDocument(const std::string& path,
                                                     const std::string& editionFolder,
                                                     std::string& error) {
    if (!DocumentFiles::CheckReadable(path, error) || !LoadEditionFor(path, editionFolder, error))
        return nullptr;
    // The data set takes its defaults after the edition has loaded, so they follow the chosen
    // edition.
    auto data = std::make_unique<CData_All>(m_app.NewDataSetDefaults());
    if (!DocumentFiles::Read(path, *data, m_app.Documents(), error))
        return nullptr;
    return data;
}

std::string ToolSession::EditionFolder(const std::string& name) {
    return ProgramFiles::Directory().toStdString() + "/editions/" + name;
}

void ToolSession::LoadLanguage(const std::string& language) {
    std::string registryPath;
    // Joins the profile key path with backslashes; for example, {"A","B","C"} gives "A\B\C".
    for (const std::string& part : m_app.ProfileKeyPath())
        registryPath += (registryPath.empty() ? "" : "\\") + part;
    const std::vector<std::string> keyPath = m_app.ProfileKeyPath();
    const auto readLanguage = [&](const std::string&,
                                  const std::string& valueName) -> std::optional<std::string> {
        // An explicit language wins; only an empty one is looked up in the profile, and an empty
        // result becomes nullopt.
        const std::string value =
            language.empty() ? QtProfileStore(keyPath).GetText("", valueName, "") : language;
        return value.empty() ? std::nullopt : std::optional<std::string>(value);
    };
    const CLanguageInfo info(ProgramFiles::Directory().toStdString(), "TF10Cf", registryPath,
                             readLanguage);
    InstallUiTextStore(UiTextFile::Load(info.LanguageFilePath(), &m_edition.Strings()));
}
