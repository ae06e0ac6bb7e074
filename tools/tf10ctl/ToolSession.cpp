#include "ToolSession.h"

#include "DocumentFiles.h"
#include "common_files/StringSource.h"

#include <QCoreApplication>

#include <filesystem>

ToolSession::ToolSession() {
    SetStringSource(&m_strings);
    SetTheApp(&m_app);
}

ToolSession::~ToolSession() {
    SetTheApp(nullptr);
    SetStringSource(nullptr);
}

bool ToolSession::LoadEdition(const std::string& folder, std::string& error) {
    if (folder.ends_with(".rcc")) {
        error = "edition resource files (.rcc) are not supported yet; give an edition folder";
        return false;
    }
    const std::filesystem::path file = std::filesystem::path(folder) / "strings.txt";
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(file, ignored)) {
        error = "no edition in '" + folder + "' (strings.txt missing)";
        return false;
    }
    if (!m_strings.LoadFile(file.string())) {
        error = "cannot read the edition strings '" + file.string() + "'";
        return false;
    }
    m_app.DerivatLoad();
    return true;
}

void ToolSession::ServeBothParts() {
    m_app.m_bAppCfg = 1;
    m_app.m_bAppDialName = 1;
}

std::string ToolSession::EditionFolder(const std::string& name) {
    return QCoreApplication::applicationDirPath().toStdString() + "/editions/" + name;
}

std::string ToolSession::EditionFolderOf(const std::string& document) {
    const std::string oem = DocumentFiles::OemOf(document);
    std::error_code ignored;
    if (!oem.empty() && oem.find('/') == std::string::npos && oem != "." && oem != "..") {
        const std::string folder = EditionFolder(oem);
        if (std::filesystem::is_regular_file(folder + "/strings.txt", ignored))
            return folder;
    }
    return EditionFolder(kDefaultEdition);
}
