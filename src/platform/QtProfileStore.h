#pragma once

#include "app/ProfileStore.h"

#include <QSettings>
#include <QString>
#include <string>
#include <vector>

// The settings profile on QSettings in the native format, per user. The profile key
// {"orvex", "TF10Cf"} becomes organization "orvex" and application "TF10Cf"; a longer key puts
// the rest below the organization. Sections are groups. Texts are code page 1252 in the core.
class QtProfileStore : public ProfileStore {
public:
    explicit QtProfileStore(const std::vector<std::string>& keyPath);

    int GetInt(const std::string& section, const std::string& key, int fallback) const override;
    std::string GetText(const std::string& section, const std::string& key,
                        const std::string& defaultValue) const override;
    int SetInt(const std::string& section, const std::string& key, int value) override;
    int SetText(const std::string& section, const std::string& key,
                const std::string& value) override;

    // Writes pending changes to storage; 1 on success.
    int Sync();
    // Where the profile is stored.
    QString FileName() const { return m_settings.fileName(); }
    // A file of the profile that exists but is no regular file (a FIFO would block the first
    // read for good, a folder cannot be written); empty when the profile can be used. Looks
    // without opening the profile itself.
    static QString UnusableFile(const std::vector<std::string>& keyPath);

private:
    mutable QSettings m_settings;
};
