#include "docview/SafeWrite.h"

#include "app/CTF10CfApp.h"
#include "data/CData_All.h"
#include "docview/BackupFolder.h"

#include <filesystem>

namespace SafeWrite {
namespace {

// Saving follows the application's part switches; a backup holds only the part it read.
class PartsOnly {
public:
    PartsOnly(CTF10CfApp& app, Part part)
        : m_app(app), m_nCfg(app.m_bAppCfg), m_nDialName(app.m_bAppDialName) {
        m_app.m_bAppCfg = part == Part::Configuration ? 1 : 0;
        m_app.m_bAppDialName = part == Part::Phonebook ? 1 : 0;
    }
    ~PartsOnly() {
        m_app.m_bAppCfg = m_nCfg;
        m_app.m_bAppDialName = m_nDialName;
    }
    PartsOnly(const PartsOnly&) = delete;
    PartsOnly& operator=(const PartsOnly&) = delete;

private:
    CTF10CfApp& m_app;
    int m_nCfg;
    int m_nDialName;
};

} // namespace

DiffParts PartsOf(Part part) {
    return part == Part::Configuration ? DiffParts{true, false, false}
                                       : DiffParts{false, true, false};
}

void PrepareRead(Part part, bool verify, const CData_All& document, CData_All& into) {
    into = document;
    if (part == Part::Phonebook)
        into.ResetDialNames();
    else if (!verify)
        into.ResetCfg();
}

bool SaveBackup(CTF10CfApp& app, Part part, const CData_All& read, const std::string& folder,
                int keep, std::time_t now, std::string& path, std::string& error) {
    std::error_code code;
    std::filesystem::create_directories(folder, code);
    if (code) {
        error = "cannot create the backup folder '" + folder + "': " + code.message();
        return false;
    }
    const std::string telephone = BackupFolder::TelephoneName(read);
    path = BackupFolder::NewPath(folder, telephone, now);
    CData_All copy(read);
    bool saved = false;
    {
        PartsOnly only(app, part);
        saved = CData::SetFile(path) && copy.MoveFile(1, 0) == 1;
    }
    if (!saved) {
        error = "cannot write the backup '" + path + "'";
        return false;
    }
    BackupFolder::Prune(folder, telephone, keep);
    return true;
}

bool Verify(CTF10CfApp& app, Part part, const CData_All& sent, const CData_All& readBack,
            DocumentDiff& diff, std::string& error) {
    return DocumentCompare::Compare(app, sent, readBack, PartsOf(part), diff, error);
}

} // namespace SafeWrite
