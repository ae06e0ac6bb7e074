#pragma once

#include <string>

class ProfileStore;

// The user's choices around a write to the telephone, kept in the settings profile (section
// "SafeWrite"): take a backup of the telephone first, how many backups of one telephone to keep,
// read the telephone back afterwards to verify it, and show the changes before writing.
struct SafeWriteSettings {
    static constexpr const char* kSection = "SafeWrite";
    static constexpr int kKeepMin = 1;
    static constexpr int kKeepMax = 1000;

    int m_bBackup = 1;
    int m_nBackupKeep = 20;
    int m_bVerify = 0;
    int m_bShowChanges = 1;

    // Reads the values; a count outside kKeepMin..kKeepMax and a switch other than 0 or 1 take
    // the default.
    void Read(const ProfileStore& store);
    void Write(ProfileStore& store) const;
};
