/*
 * Loads and stores the SafeWrite choices in the settings profile, checking each value read against
 * its allowed range.
 */
#include "docview/SafeWriteSettings.h"

#include "app/ProfileStore.h"

namespace {

// Any stored switch other than 0 or 1, such as 2 or -1, gives the fallback.
int Switch(const ProfileStore& store, const char* key, int fallback) {
    const int value = store.GetInt(SafeWriteSettings::kSection, key, fallback);
    return value == 0 || value == 1 ? value : fallback;
}

} // namespace

void SafeWriteSettings::Read(const ProfileStore& store) {
    const SafeWriteSettings defaults;
    m_bBackup = Switch(store, "Backup", defaults.m_bBackup);
    m_bVerify = Switch(store, "Verify", defaults.m_bVerify);
    m_bShowChanges = Switch(store, "ShowChanges", defaults.m_bShowChanges);
    // A keep count outside kKeepMin..kKeepMax, such as 0 or 1001, falls back to the default of 20.
    const int keep = store.GetInt(kSection, "BackupKeep", defaults.m_nBackupKeep);
    m_nBackupKeep = keep >= kKeepMin && keep <= kKeepMax ? keep : defaults.m_nBackupKeep;
}

void SafeWriteSettings::Write(ProfileStore& store) const {
    store.SetInt(kSection, "Backup", m_bBackup);
    store.SetInt(kSection, "BackupKeep", m_nBackupKeep);
    store.SetInt(kSection, "Verify", m_bVerify);
    store.SetInt(kSection, "ShowChanges", m_bShowChanges);
}
