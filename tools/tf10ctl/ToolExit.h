#pragma once

#include <string_view>

// Exit codes of tf10ctl. Later commands add 3, 4 and 5.
enum ToolExit : int {
    kExitOk = 0,
    kExitFailure = 1, // the command could not be carried out (files, editions)
    kExitUsage = 2,   // the command line is wrong (unknown command or option, bad value)
};

// Writes "tf10ctl: <message>" as one line to the standard error and returns code.
int Fail(int code, std::string_view message);
