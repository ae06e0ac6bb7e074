#include "PortMap.h"

#include "Transport.h"

#include <charconv>
#include <cstdlib>
#include <fstream>

namespace kabix {

namespace {

struct PortDefinition {
    int code;
    const char* name;
    const char* defaultValue;
};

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

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

template <typename Number> bool ParseNumber(std::string_view text, Number& number) {
    const char* end = text.data() + text.size();
    const auto [next, error] = std::from_chars(text.data(), end, number);
    return !text.empty() && error == std::errc() && next == end;
}

bool ParseTcp(std::string_view rest, PortEntry& entry) {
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
    int baud = 38400;
    if (at != std::string_view::npos &&
        (!ParseNumber(value.substr(at + 1), baud) || !IsSupportedBaud(baud))) {
        return false;
    }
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

std::optional<std::string> PortMap::Lookup(const std::string& name) const {
    // An empty variable counts as unset, so that one can be blanked without unsetting it.
    if (auto value = m_environment("KABIX_" + name); value && !Trim(*value).empty()) {
        return std::string(Trim(*value));
    }
    if (auto configFile = m_environment("KABIX_CONFIG"); configFile && !configFile->empty()) {
        if (auto value = FindInFile(*configFile, name)) {
            return value;
        }
    }
    if (!m_libraryFolder.empty()) {
        return FindInFile(m_libraryFolder + "/kabix.conf", name);
    }
    return std::nullopt;
}

PortMap::Status PortMap::Resolve(int portCode, PortEntry& entry) const {
    const PortDefinition* port = FindPort(portCode);
    if (!port) {
        return Status::UnknownPort;
    }
    std::optional<std::string> value = Lookup(port->name);
    if (!value && port->defaultValue) {
        value = port->defaultValue;
    }
    if (!value) {
        return Status::Unmapped;
    }
    return ParseEntry(*value, entry) ? Status::Ok : Status::Malformed;
}

bool PortMap::ParseEntry(std::string_view value, PortEntry& entry) {
    value = Trim(value);
    PortEntry parsed;
    bool ok = false;
    if (value.starts_with("tcp:")) {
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

std::optional<std::string> PortMap::FindInFile(const std::string& path, const std::string& name) {
    std::ifstream file(path);
    std::string line;
    while (std::getline(file, line)) {
        const std::string_view text = Trim(line);
        const auto equals = text.find('=');
        if (text.empty() || text.front() == '#' || equals == std::string_view::npos) {
            continue;
        }
        if (Trim(text.substr(0, equals)) == name) {
            return std::string(Trim(text.substr(equals + 1)));
        }
    }
    return std::nullopt;
}

} // namespace kabix
