#pragma once

#include <ctime>
#include <string>
#include <vector>

class CData_All;

// Where the copies of a telephone's data taken before a write are kept, and how many: one
// document per backup in the folder "backups" of the data path, named after the telephone and
// the time it was taken, "<telephone>-<YYYYMMDD-hhmmss>.Qvl" (UTC), so that a telephone's
// backups sort by age.
namespace BackupFolder {

constexpr int kDefaultKeep = 20;

// <dataPath>/backups
std::string FolderOf(const std::string& dataPath);
// The telephone's part of the name: its unit name, else its serial number, else "telephone";
// only letters, digits, "-" and "_" are kept (any other character becomes "_"), at most 40.
std::string TelephoneName(const CData_All& data);
// A path in folder for a new backup of the telephone taken at `now` that names no existing
// file (a second backup in the same second gets "-2", "-3" …).
std::string NewPath(const std::string& folder, const std::string& telephone, std::time_t now);
// The backups of one telephone in folder, oldest first.
std::vector<std::string> BackupsOf(const std::string& folder, const std::string& telephone);
// Removes the oldest backups of the telephone beyond `keep` (at least 1 is kept). Returns how
// many were removed.
int Prune(const std::string& folder, const std::string& telephone, int keep);

} // namespace BackupFolder
