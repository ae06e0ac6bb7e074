/*
 * Prepares the data sets for the reads before and after a write to the telephone, saves the
 * earlier read as a backup document and compares the later read with what was sent. PrepareRead
 * fills the set that a read starts from. SaveBackup and Verify then take that read's result, and
 * each limits itself to the part written.
 */
#include "docview/SafeWrite.h"

#include "app/CTF10CfApp.h"
#include "data/CData_All.h"
#include "docview/BackupFolder.h"
#include "docview/DocumentForm.h"
#include "link/TransferRollback.h"

#include <filesystem>

namespace SafeWrite {

DiffParts PartsOf(Part part) {
    return part == Part::Configuration ? DiffParts{true, false, false}
                                       : DiffParts{false, true, false};
}

// For a phonebook read the dial names are emptied for both backup and verify. For a configuration
// read the configuration is emptied only for a backup.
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
    // Only the part read: the rest of the data set is the document's, not the telephone's.
    const DocumentAccess access{{part == Part::Configuration, part == Part::Phonebook}, {}};
    // Restore runs whether or not the write succeeded, and before any error is returned.
    TransferRollback rollback(app);
    DocumentForm::TakePropertiesOf(app, copy);
    const bool saved = CData::SetFile(path) && copy.MoveFile(1, 0, access) == 1;
    rollback.Restore();
    if (!saved) {
        error = "cannot write the backup '" + path + "'";
        return false;
    }
    // Older backups are pruned only once the new one has been written.
    BackupFolder::Prune(folder, telephone, keep);
    return true;
}

bool Verify(CTF10CfApp& app, Part part, const CData_All& sent, const CData_All& readBack,
            DocumentDiff& diff, std::string& error) {
    // Read as the change list before the write: what the telephone holds → what was sent.
    return DocumentCompare::Compare(app, readBack, sent, PartsOf(part), diff, error);
}

} // namespace SafeWrite
