#pragma once

#include <string>

// Asks the link library where a port code leads, as its next open would see it (environment,
// port map files, defaults), without opening anything. Loads the library the way the link
// adapter does, for the lifetime of this object.
class KabixPortMap {
public:
    // libraryPath: the library file to load; empty searches as the adapter does.
    explicit KabixPortMap(const std::string& libraryPath = {});
    ~KabixPortMap();
    KabixPortMap(const KabixPortMap&) = delete;
    KabixPortMap& operator=(const KabixPortMap&) = delete;

    // Empty when the library could be asked, else why not.
    const std::string& LoadError() const { return m_loadError; }
    // True with the map's value ("/dev/ttyUSB0@115200", "tcp:HOST:PORT"), or false with why
    // the port leads nowhere (not mapped, a malformed entry, no library).
    bool Value(int port, std::string& text) const;

private:
    using PortValueFn = int (*)(int, char*, int);

    void* m_library = nullptr;
    PortValueFn m_portValue = nullptr;
    std::string m_loadError;
};
