#pragma once

#include <string_view>

// Exit codes of tf10ctl.
enum ToolExit : int {
    kExitOk = 0,
    kExitFailure = 1,        // the command could not be carried out (files, editions)
    kExitUsage = 2,          // the command line is wrong (unknown command or option, bad value)
    kExitNoLink = 3,         // the link could not be opened or did not come up
    kExitTransferFailed = 4, // time-out after the repeats, unreadable block, refused type
    kExitPinRejected = 5,    // the telephone refused the configuration PIN
    kExitVerifyFailed = 6,   // written, but a read-back shows settings the telephone did not take
    kExitCancelled = 130,    // a transfer stopped by SIGINT or SIGTERM
};

// Writes "tf10ctl: <message>" as one line to the standard error and returns code.
int Fail(int code, std::string_view message);
