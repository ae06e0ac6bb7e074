/*
 * Prints a prefixed error line, so callers can return its code directly.
 */
#include "ToolExit.h"

#include <iostream>

int Fail(int code, std::string_view message) {
    std::cerr << "tf10ctl: " << message << '\n';
    return code;
}
