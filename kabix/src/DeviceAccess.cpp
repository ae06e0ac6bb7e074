/*
 * Builds the text for a failed open of a device: the system's reason and, for a refused open
 * (EACCES or EPERM), advice naming the group that owns the device and the current user. The group
 * and the user come from stat and the reentrant getgrgid_r and getpwuid_r lookups into a 16 KiB
 * buffer, each falling back to the numeric id. RefusalAdvice picks one of two texts: join the
 * owning group, or first have the device given to dialout when no group other than root may both
 * read and write it.
 */
#include "DeviceAccess.h"

#include <cerrno>
#include <cstring>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace kabix {

namespace {

// Large enough for any group or passwd entry the system keeps.
constexpr std::size_t kEntryBufferSize = 16 * 1024;

bool IsRefusal(int error) {
    return error == EACCES || error == EPERM;
}

// Membership helps only where the group may read and write the device; the group root never
// becomes the answer, it would open far more than one device.
bool GroupOpensIt(const std::string& path) {
    struct stat info {};
    // Both the read and the write group bits are needed; a device of gid 0, or one stat cannot
    // reach, counts as open to no group.
    return ::stat(path.c_str(), &info) == 0 && info.st_gid != 0 &&
           (info.st_mode & (S_IRGRP | S_IWGRP)) == (S_IRGRP | S_IWGRP);
}

std::string RefusalAdvice(const std::string& path) {
    const std::string group = OwningGroup(path);
    const std::string user = CurrentUserName();
    // An empty group means stat failed.
    if (group.empty() || !GroupOpensIt(path))
        return "; the device is not open to any group you could join: ask the administrator to "
               "give it to the group dialout (a udev rule), then add yourself with "
               "'sudo usermod -aG dialout " +
               user + "' and log in again";
    return "; the device belongs to the group " + group + ": add " + user +
           " to it with 'sudo usermod -aG " + group + " " + user +
           "', then log out and in again (a new group applies to new logins only)";
}

} // namespace

std::string OwningGroup(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return {};
    group entry{};
    group* found = nullptr;
    std::vector<char> buffer(kEntryBufferSize);
    // No entry (found stays null) or a failing lookup leaves the gid as decimal text.
    if (::getgrgid_r(info.st_gid, &entry, buffer.data(), buffer.size(), &found) == 0 && found)
        return found->gr_name;
    return std::to_string(info.st_gid);
}

std::string CurrentUserName() {
    // The effective user, the one the open was tried as.
    const uid_t uid = ::geteuid();
    passwd entry{};
    passwd* found = nullptr;
    std::vector<char> buffer(kEntryBufferSize);
    if (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found)
        return found->pw_name;
    return std::to_string(uid);
}

std::string DeviceOpenFailure(const std::string& path, int error) {
    std::string text = "cannot open " + path + ": " + std::strerror(error);
    if (IsRefusal(error))
        text += RefusalAdvice(path);
    return text;
}

} // namespace kabix
