#pragma once

#include "docview/SafeWrite.h"
#include "docview/SafeWriteSettings.h"

#include <string>

class CData_All;
class CTF10CfApp;
class CommandArguments;

// The command-line tool's steps around a write to the telephone: the backup read before it,
// the change list, and the read-back check after it. Each step runs its own read transfer on
// the link the write uses.
class SafeWriteSteps {
public:
    SafeWriteSteps(CTF10CfApp& app, SafeWrite::Part part, const CommandArguments& args);

    // Before the write of `document`: reads and keeps the backup (unless switched off), then
    // prints the changes when asked. `reference` is the reference data set, valid when the
    // application says so; a backup read replaces it with what the telephone holds. kExitOk,
    // or the exit code to end with (nothing was written then).
    int Before(const CData_All& document, CData_All& reference);
    // After a successful write of `sent`: the read-back check when asked for. kExitOk, or the
    // exit code to end with.
    int After(const CData_All& sent, CData_All& reference);

private:
    int ReadTelephone(const char* what, bool verify, const CData_All& document, CData_All& into,
                      CData_All& reference);
    int ShowChanges(const CData_All& telephone, const CData_All& document);

    CTF10CfApp& m_app;
    SafeWrite::Part m_part;
    const CommandArguments& m_args;
    SafeWriteSettings m_settings;
};
