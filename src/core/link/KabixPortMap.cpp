/*
 * Loads the link library when constructed, from an explicit path or else the adapter's candidate
 * list in order, and keeps the first handle that opens until destruction. Value then calls the
 * library's port-value entry point, or returns the stored reason when loading or the lookup
 * failed.
 */
#include "KabixPortMap.h"

#include "CLayerPP_Kabix.h"

#include <dlfcn.h>

namespace {

constexpr int kTextSize = 512;

} // namespace

KabixPortMap::KabixPortMap(const std::string& libraryPath) {
    const std::vector<std::string> candidates = libraryPath.empty()
                                                    ? CLayerPP_Kabix::LibraryCandidates()
                                                    : std::vector<std::string>{libraryPath};
    for (const std::string& candidate : candidates)
        if ((m_library = ::dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL)))
            break;
    if (!m_library) {
        m_loadError = "the link library libkabix.so could not be loaded";
        return;
    }
    m_portValue = reinterpret_cast<PortValueFn>(::dlsym(m_library, "Kabix_PortValue"));
    if (!m_portValue)
        m_loadError = "the link library libkabix.so cannot tell where its ports lead";
}

KabixPortMap::~KabixPortMap() {
    if (m_library)
        ::dlclose(m_library);
}

bool KabixPortMap::Value(int port, std::string& text) const {
    if (!m_portValue) {
        text = m_loadError;
        return false;
    }
    char buffer[kTextSize] = {};
    // The library writes into the zeroed buffer, and its text is passed back even on a nonzero
    // result.
    const int result = m_portValue(port, buffer, sizeof buffer);
    text = buffer;
    return result == 0;
}
