/*
 * Lists the serial device paths under a configurable device folder and reports, for a given path,
 * whether it exists, what it resolves to, which group owns it and whether the user may open it.
 * Present gathers paths through Matching, which filters a folder by prefix, probes ttyS entries
 * and sorts the result.
 */
#include "SerialDevices.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace {

// Scratch space for the reentrant group and user lookups; an entry too large for it falls back to
// the number.
constexpr std::size_t kEntryBufferSize = 16 * 1024;

std::string GroupName(gid_t gid) {
    group entry{};
    group* found = nullptr;
    std::vector<char> buffer(kEntryBufferSize);
    if (::getgrgid_r(gid, &entry, buffer.data(), buffer.size(), &found) == 0 && found)
        return found->gr_name;
    return std::to_string(gid);
}

std::string RealPath(const std::string& path) {
    char resolved[PATH_MAX];
    return ::realpath(path.c_str(), resolved) ? std::string(resolved) : std::string();
}

bool IsRefusal(int error) {
    return error == EACCES || error == EPERM;
}

// Opens the device the way the link library does, without waiting on a modem line.
void Probe(SerialDevices::State& state) {
    const int fd = ::open(state.path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // A permission refusal means the user may not open the device; any other failure falls
        // back to the file modes, so a busy port still counts as openable.
        state.mayOpen = !IsRefusal(errno) && ::access(state.path.c_str(), R_OK | W_OK) == 0;
        return;
    }
    termios settings{};
    state.mayOpen = true;
    // Only a successful tcgetattr marks the device as answering; the descriptor is closed either
    // way.
    state.answers = ::tcgetattr(fd, &settings) == 0;
    ::close(fd);
}

// Membership helps only where the group may read and write; root's group is never the answer.
bool GroupOpensIt(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && info.st_gid != 0 &&
           (info.st_mode & (S_IRGRP | S_IWGRP)) == (S_IRGRP | S_IWGRP);
}

} // namespace

SerialDevices::SerialDevices(std::string devFolder) : m_devFolder(std::move(devFolder)) {}

std::vector<std::string> SerialDevices::Present() const {
    // Groups come in a fixed order, by-id names first; one device can appear twice, once under its
    // by-id name and once under its kernel name.
    std::vector<std::string> devices = Matching(m_devFolder + "/serial/by-id", "", false);
    for (const char* prefix : {"ttyUSB", "ttyACM"}) {
        const std::vector<std::string> found = Matching(m_devFolder, prefix, false);
        devices.insert(devices.end(), found.begin(), found.end());
    }
    const std::vector<std::string> builtIn = Matching(m_devFolder, "ttyS", true);
    devices.insert(devices.end(), builtIn.begin(), builtIn.end());
    return devices;
}

std::vector<std::string> SerialDevices::Matching(const std::string& folder,
                                                 const std::string& prefix,
                                                 bool onlyAnswering) const {
    std::vector<std::string> found;
    DIR* directory = ::opendir(folder.c_str());
    if (!directory)
        return found;
    while (const dirent* entry = ::readdir(directory)) {
        const std::string name = entry->d_name;
        // Hidden entries and names without the prefix are skipped; the empty prefix used for by-id
        // keeps everything else.
        if (name.empty() || name[0] == '.' || name.compare(0, prefix.size(), prefix) != 0)
            continue;
        const std::string path = folder + "/" + name;
        if (!onlyAnswering || Inspect(path, true).answers)
            found.push_back(path);
    }
    ::closedir(directory);
    // ttyUSB2 before ttyUSB10, as a user counts them.
    std::sort(found.begin(), found.end(), [](const std::string& a, const std::string& b) {
        // Shorter names come first, then plain order: ttyUSB2 (7 characters) precedes ttyUSB10 (8
        // characters).
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    });
    return found;
}

SerialDevices::State SerialDevices::Inspect(const std::string& path, bool probe) {
    State state;
    state.path = path;
    struct stat info {};
    state.present = ::stat(path.c_str(), &info) == 0;
    if (!state.present)
        return state;
    state.target = RealPath(path);
    state.group = GroupName(info.st_gid);
    if (probe)
        Probe(state);
    else
        state.mayOpen = ::access(path.c_str(), R_OK | W_OK) == 0;
    return state;
}

std::string SerialDevices::DeviceOf(const std::string& value) {
    // A value that does not start with '/', such as tcp:HOST:PORT, names no device.
    if (value.empty() || value[0] != '/')
        return {};
    // Without an '@', find gives npos and the whole value is kept, so /dev/ttyACM0 gives itself.
    return value.substr(0, value.find('@'));
}

std::string SerialDevices::AccessAdvice(const State& state) {
    const std::string user = UserName();
    // With no group name, a device stat cannot reach, a group without both read and write, or
    // root's group, joining a group would not help.
    if (state.group.empty() || !GroupOpensIt(state.path))
        return "the device is not open to any group you could join: ask the administrator to "
               "give it to the group dialout (a udev rule), then add yourself with "
               "'sudo usermod -aG dialout " +
               user + "' and log in again";
    return "the device belongs to the group " + state.group + ": add " + user +
           " to it with 'sudo usermod -aG " + state.group + " " + user +
           "', then log out and in again";
}

std::string SerialDevices::UserName() {
    // Names the effective user, whose rights open uses.
    const uid_t uid = ::geteuid();
    passwd entry{};
    passwd* found = nullptr;
    std::vector<char> buffer(kEntryBufferSize);
    if (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found)
        return found->pw_name;
    return std::to_string(uid);
}
