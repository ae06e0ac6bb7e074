#pragma once

#include <string>
#include <vector>

// tf10ctl emulate: plays a telephone on a serial device or a TCP port until SIGINT or SIGTERM,
// answering the configurator from a document's data set. Takes the arguments after the
// command's name; returns the exit code (ToolExit.h). Needs a QCoreApplication.
int RunEmulate(const std::vector<std::string>& arguments);
