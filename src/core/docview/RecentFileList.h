#pragma once

#include "app/ProfileStore.h"

#include <string>
#include <vector>

// The most recently used documents, newest first, kept in the settings profile under
// "Recent File List" as "File1" to "File4".
class RecentFileList {
public:
    static constexpr std::size_t kMaxFiles = 4;

    void Read(const ProfileStore& store);
    void Write(ProfileStore& store) const;

    // Puts the path first; an equal path further down goes, the oldest beyond the limit too.
    void Add(const std::string& path);
    void Remove(const std::string& path);
    const std::vector<std::string>& Files() const { return m_files; }

private:
    std::vector<std::string> m_files;
};
