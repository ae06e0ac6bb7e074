/*
 * Keeps up to four document paths in memory and copies them to and from the profile keys "File1"
 * to "File4".
 */
#include "docview/RecentFileList.h"

#include <algorithm>

namespace {

constexpr char kSection[] = "Recent File List";

std::string KeyOf(std::size_t position) {
    return "File" + std::to_string(position + 1);
}

} // namespace

void RecentFileList::Read(const ProfileStore& store) {
    m_files.clear();
    for (std::size_t i = 0; i < kMaxFiles; ++i) {
        const std::string path = store.GetText(kSection, KeyOf(i), "");
        // Empty and repeated keys are skipped, and later paths move up: "a", "", "a", "b" reads as
        // "a", "b".
        if (!path.empty() && std::find(m_files.begin(), m_files.end(), path) == m_files.end())
            m_files.push_back(path);
    }
}

void RecentFileList::Write(ProfileStore& store) const {
    // All four keys are written, unused ones as empty text, so an entry removed in memory clears
    // its key.
    for (std::size_t i = 0; i < kMaxFiles; ++i)
        store.SetText(kSection, KeyOf(i), i < m_files.size() ? m_files[i] : std::string());
}

void RecentFileList::Add(const std::string& path) {
    if (path.empty())
        return;
    // Paths compare exactly, character for character.
    Remove(path);
    m_files.insert(m_files.begin(), path);
    if (m_files.size() > kMaxFiles)
        m_files.resize(kMaxFiles);
}

void RecentFileList::Remove(const std::string& path) {
    m_files.erase(std::remove(m_files.begin(), m_files.end(), path), m_files.end());
}
