/*
 * Reads the registry path and the authentication mode from the PABX settings file into the
 * application object: it opens the file, reads both keys, then closes it.
 */
#include "PabxSettingsFile.h"

#include "app/CTF10CfApp.h"
#include "common_files/Trace.h"
#include "data/CData_FileExRam.h"
#include "types/CData_Types.h"

namespace {

constexpr char kSection[] = "System";
// Long enough for any registry path a PABX administration program writes.
constexpr std::size_t kValueSize = 260;

} // namespace

int ReadPabxSettingsFile(const std::string& path, CTF10CfApp& app) {
    Trace::Line("PabxSettingsFile", "ReadPabxSettingsFile() " + path);
    // Both values are reset before the file is opened, so a file that cannot be opened leaves the
    // defaults and not earlier values.
    app.m_strRegistry.clear();
    app.m_nAuthenticationMode = kAuthenticationNone;
    CData_FileExRam file(path);
    if (!file.Open(1))
        return 0;
    std::string registry;
    std::string mode;
    file.GetString(kSection, "Registry", "", registry, kValueSize);
    file.GetString(kSection, "AuthenticationMode", "NON", mode, kValueSize);
    file.Close();
    app.m_strRegistry = registry;
    int authentication = kAuthenticationNone;
    CData_Types::StrToAuthenticationMode(authentication, mode.c_str());
    app.m_nAuthenticationMode = authentication;
    return 1;
}
