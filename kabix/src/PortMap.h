#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kabix {

enum class EndpointKind { Serial, TcpConnect, TcpListen };

// Where one port code leads: a serial device at a baud rate, or a TCP address to connect to or
// to accept one connection on.
struct PortEntry {
    EndpointKind kind = EndpointKind::Serial;
    std::string path;
    int baud = 38400;
    std::string host;
    std::uint16_t port = 0;
};

// Turns a port code into a PortEntry. A name (COM1, USB0, PABX_TCPIP ...) is looked up in the
// environment as KABIX_<NAME>, then in the file named by KABIX_CONFIG, then in kabix.conf in the
// library's folder, then among the built-in defaults (the PABX ports have none).
class PortMap {
public:
    enum class Status { Ok, UnknownPort, Unmapped, Malformed, MapUnreadable };
    // A port map file is at most this long; anything larger is no port map.
    static constexpr std::size_t kMaxMapFileSize = 64 * 1024;
    using Environment = std::function<std::optional<std::string>(const std::string& name)>;

    PortMap(Environment environment, std::string libraryFolder);

    // The process environment and the folder of the given library file.
    static PortMap FromProcess(const std::string& libraryPath);

    // error: why the port cannot be used (the name, the file or the value in question).
    Status Resolve(int portCode, PortEntry& entry, std::string& error) const;
    Status Resolve(int portCode, PortEntry& entry) const;
    // As Resolve, and the map's value as written (blanks trimmed), the default where none is.
    Status Value(int portCode, std::string& value, PortEntry& entry, std::string& error) const;
    // The name's value, or none; MapUnreadable (with error) when a map file that is there, or
    // the one KABIX_CONFIG names, cannot be read.
    Status Lookup(const std::string& name, std::optional<std::string>& value,
                  std::string& error) const;

    static const char* PortName(int portCode);
    static const char* DefaultValue(int portCode);
    static bool ParseEntry(std::string_view value, PortEntry& entry);
    // Lines NAME=VALUE; blank lines and lines starting with # are skipped, blanks trimmed.
    static std::optional<std::string> FindInText(std::string_view text, const std::string& name);
    // Reads a regular file of at most kMaxMapFileSize bytes; never blocks on a FIFO or device.
    // False with the reason when it cannot; missing tells a file that is not there.
    static bool ReadMapFile(const std::string& path, std::string& text, std::string& error,
                            bool& missing);

private:
    Environment m_environment;
    std::string m_libraryFolder;
};

} // namespace kabix
