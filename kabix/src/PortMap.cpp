/*
 * Turns a port code into a PortEntry. Value finds the code in kPorts, and Lookup searches the
 * injected environment function for KABIX_<NAME>, then the file KABIX_CONFIG names, then
 * kabix.conf in the library's folder. The built-in default is used only when none of these has the
 * name. The trimmed text goes to ParseEntry, which makes it a serial device, a TCP connect or a
 * TCP listen entry. Each failed step has its own Status and leaves a reason in error.
 */
#include "PortMap.h"

#include "Transport.h"
#include "UniqueFd.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kabix {

namespace {

struct PortDefinition {
    int code;
    const char* name;
    const char* defaultValue;
};

// The PABX entries have no default device, so they work only when a map gives them a value.
constexpr PortDefinition kPorts[] = {
    {1, "COM1", "/dev/ttyS0"},    {2, "COM2", "/dev/ttyS1"},    {3, "COM3", "/dev/ttyS2"},
    {4, "COM4", "/dev/ttyS3"},    {5, "COM5", "/dev/ttyS4"},    {6, "COM6", "/dev/ttyS5"},
    {7, "COM7", "/dev/ttyS6"},    {8, "COM8", "/dev/ttyS7"},    {9, "COM9", "/dev/ttyS8"},
    {10, "USB0", "/dev/ttyACM0"}, {11, "USB1", "/dev/ttyUSB0"}, {20, "PABX_SVC", nullptr},
    {30, "PABX_CTI", nullptr},    {40, "PABX_TCPIP", nullptr},
};

const PortDefinition* FindPort(int portCode) {
    for (const PortDefinition& port : kPorts) {
        if (port.code == portCode) {
            return &port;
        }
    }
    return nullptr;
}

// An all-blank text gives an empty view. For example, " a b\r\n" gives "a b".
std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// The whole text must be a number. "12x" fails because from_chars stops at the x, "" fails, and a
// leading blank or '+' fails. A value too big for the type, such as "70000" for a 16-bit port,
// fails with result_out_of_range.
template <typename Number> bool ParseNumber(std::string_view text, Number& number) {
    const char* end = text.data() + text.size();
    const auto [next, error] = std::from_chars(text.data(), end, number);
    return !text.empty() && error == std::errc() && next == end;
}

bool ParseTcp(std::string_view rest, PortEntry& entry) {
    // The last colon splits off the port, so "[::1]:5000" gives host "[::1]" and then, with the
    // brackets stripped, "::1".
    const auto colon = rest.rfind(':');
    if (colon == std::string_view::npos) {
        return false;
    }
    std::string_view host = rest.substr(0, colon);
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']') {
        host = host.substr(1, host.size() - 2);
    }
    std::uint16_t port = 0;
    if (host.empty() || !ParseNumber(rest.substr(colon + 1), port)) {
        return false;
    }
    // Port 0 lets the system choose a free port, which only an answering link can use.
    if (port == 0 && entry.kind != EndpointKind::TcpListen) {
        return false;
    }
    entry.host = std::string(host);
    entry.port = port;
    return true;
}

bool ParseDevice(std::string_view value, PortEntry& entry) {
    const auto at = value.rfind('@');
    // Without an '@' the rate stays 38400. "/dev/ttyS0@9600" gives 9600, while "@abc" or a rate
    // missing from the termios table fails.
    int baud = 38400;
    if (at != std::string_view::npos &&
        (!ParseNumber(value.substr(at + 1), baud) || !IsSupportedBaud(baud))) {
        return false;
    }
    // When there is no '@', at is npos and the substring is the whole value.
    const std::string_view path = value.substr(0, at);
    if (path.empty() || path.front() != '/') {
        return false;
    }
    entry.kind = EndpointKind::Serial;
    entry.path = std::string(path);
    entry.baud = baud;
    return true;
}

} // namespace

PortMap::PortMap(Environment environment, std::string libraryFolder)
    : m_environment(std::move(environment)), m_libraryFolder(std::move(libraryFolder)) {}

PortMap PortMap::FromProcess(const std::string& libraryPath) {
    const auto slash = libraryPath.rfind('/');
    // With no slash the folder is empty, and Lookup then skips the kabix.conf step.
    std::string folder = slash == std::string::npos ? std::string() : libraryPath.substr(0, slash);
    return PortMap(
        [](const std::string& name) -> std::optional<std::string> {
            const char* value = std::getenv(name.c_str());
            return value ? std::optional<std::string>(value) : std::nullopt;
        },
        std::move(folder));
}

const char* PortMap::PortName(int portCode) {
    const PortDefinition* port = FindPort(portCode);
    return port ? port->name : nullptr;
}

const char* PortMap::DefaultValue(int portCode) {
    const PortDefinition* port = FindPort(portCode);
    return port ? port->defaultValue : nullptr;
}

PortMap::Status PortMap::Lookup(const std::string& name, std::optional<std::string>& value,
                                std::string& error) const {
    // Clearing the value first means no failure path can leave an older value behind.
    value.reset();
    // An empty variable counts as unset, so that one can be blanked without unsetting it.
    if (auto variable = m_environment("KABIX_" + name); variable && !Trim(*variable).empty()) {
        value = std::string(Trim(*variable));
        return Status::Ok;
    }
    std::string text;
    bool missing = false;
    // A file the user named must be read; a broken one never falls back to the defaults.
    if (auto configFile = m_environment("KABIX_CONFIG"); configFile && !configFile->empty()) {
        // Here even a missing file is an error: the missing flag is ignored for a file the user
        // named.
        if (!ReadMapFile(*configFile, text, error, missing)) {
            error = "the port map file " + *configFile + " (KABIX_CONFIG) cannot be read: " + error;
            return Status::MapUnreadable;
        }
        // When the named file has no line for the name, the search goes on to kabix.conf.
        if ((value = FindInText(text, name))) {
            return Status::Ok;
        }
    }
    // With no library folder the result is Ok with no value, and Value then falls back to the
    // default.
    if (m_libraryFolder.empty()) {
        return Status::Ok;
    }
    const std::string beside = m_libraryFolder + "/kabix.conf";
    if (!ReadMapFile(beside, text, error, missing)) {
        // A kabix.conf that is not there is normal. Other failures, such as no permission, a file
        // that is not regular or one that is too large, stop the lookup.
        if (missing) {
            return Status::Ok;
        }
        error = "the port map file " + beside + " cannot be read: " + error;
        return Status::MapUnreadable;
    }
    value = FindInText(text, name);
    return Status::Ok;
}

PortMap::Status PortMap::Resolve(int portCode, PortEntry& entry) const {
    // The reason text is discarded; only the status reaches the caller.
    std::string ignored;
    return Resolve(portCode, entry, ignored);
}

PortMap::Status PortMap::Resolve(int portCode, PortEntry& entry, std::string& error) const {
    // The value text is discarded; only the parsed entry is kept.
    std::string value;
    return Value(portCode, value, entry, error);
}

PortMap::Status PortMap::Value(int portCode, std::string& value, PortEntry& entry,
                               std::string& error) const {
    const PortDefinition* port = FindPort(portCode);
    if (!port) {
        error = "there is no port " + std::to_string(portCode);
        return Status::UnknownPort;
    }
    std::optional<std::string> found;
    if (const Status status = Lookup(port->name, found, error); status != Status::Ok) {
        return status;
    }
    // A default applies only when no source names the port, so any mapped value overrides it.
    if (!found && port->defaultValue) {
        found = port->defaultValue;
    }
    if (!found) {
        error = std::string(port->name) + " has no entry in the port map";
        return Status::Unmapped;
    }
    value = std::string(Trim(*found));
    if (!ParseEntry(value, entry)) {
        error = "the port map entry " + std::string(port->name) + "=" + value + " is malformed";
        return Status::Malformed;
    }
    return Status::Ok;
}

bool PortMap::ParseEntry(std::string_view value, PortEntry& entry) {
    value = Trim(value);
    PortEntry parsed;
    bool ok = false;
    if (value.starts_with("tcp:")) {
        // The kind must be set before ParseTcp, which allows port 0 only for TcpListen.
        parsed.kind = EndpointKind::TcpConnect;
        ok = ParseTcp(value.substr(4), parsed);
    } else if (value.starts_with("listen:")) {
        parsed.kind = EndpointKind::TcpListen;
        ok = ParseTcp(value.substr(7), parsed);
    } else {
        ok = ParseDevice(value, parsed);
    }
    if (ok) {
        entry = std::move(parsed);
    }
    return ok;
}

bool PortMap::ReadMapFile(const std::string& path, std::string& text, std::string& error,
                          bool& missing) {
    text.clear();
    missing = false;
    // O_NONBLOCK keeps the open from waiting on a FIFO with no writer. fstat on the same
    // descriptor checks the very file that is then read.
    UniqueFd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat info {};
    if (!fd.IsValid() || ::fstat(fd.Get(), &info) != 0) {
        // errno comes from open or fstat, and only ENOENT counts as missing.
        missing = errno == ENOENT;
        error = std::strerror(errno);
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        error = "it is not a regular file";
        return false;
    }
    if (static_cast<std::uintmax_t>(info.st_size) > kMaxMapFileSize) {
        error = "it is larger than " + std::to_string(kMaxMapFileSize / 1024) + " KB";
        return false;
    }
    // The buffer is sized from fstat. Reading stops at that size or at end of file, and a file
    // that shrank in between is cut down to the bytes actually read.
    text.resize(static_cast<std::size_t>(info.st_size));
    std::size_t got = 0;
    while (got < text.size()) {
        const ssize_t n = ::read(fd.Get(), text.data() + got, text.size() - got);
        // A read interrupted by a signal is retried.
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            error = std::strerror(errno);
            return false;
        }
        if (n == 0) {
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    text.resize(got);
    return true;
}

// The first line whose trimmed key matches wins. The value is split at the first '=', so "A = x=y"
// gives "x=y", and a trailing '\r' is trimmed away.
std::optional<std::string> PortMap::FindInText(std::string_view text, const std::string& name) {
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = Trim(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        const auto equals = line.find('=');
        if (line.empty() || line.front() == '#' || equals == std::string_view::npos) {
            continue;
        }
        if (Trim(line.substr(0, equals)) == name) {
            return std::string(Trim(line.substr(equals + 1)));
        }
    }
    return std::nullopt;
}

} // namespace kabix
