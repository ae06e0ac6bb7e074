#include "Commands.h"
#include "EmulateCommand.h"
#include "ToolExit.h"
#include "common_files/Trace.h"

#include <QCoreApplication>
#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr const char* kUsage =
    "Usage: tf10ctl [--trace] COMMAND [ARGUMENTS]\n"
    "The configurator's command-line tool.\n"
    "Commands:\n"
    "  new       write a new document for a telephone type\n"
    "  convert   read a document of any layout, write it in the current layout\n"
    "  info      print what a document holds\n"
    "  emulate   play a telephone for the configurator over a device or a TCP port\n"
    "  sign-texts  write or check the signature line of language text files\n"
    "Options:\n"
    "  --trace   write the trace log (a .Lg file in the working folder)\n"
    "  --help    this text; COMMAND --help shows the command's usage\n"
    "Exit codes: 0 done, 1 failed, 2 wrong command line.\n";

struct Command {
    const char* name;
    int (*run)(const std::vector<std::string>&);
};

constexpr Command kCommands[] = {
    {"new", RunNew},         {"convert", RunConvert},      {"info", RunInfo},
    {"emulate", RunEmulate}, {"sign-texts", RunSignTexts},
};

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    // Before anything traces, so that the whole run is in the log.
    const auto trace = std::find(arguments.begin(), arguments.end(), "--trace");
    if (trace != arguments.end()) {
        Trace::ForceEnable();
        arguments.erase(std::remove(arguments.begin(), arguments.end(), "--trace"),
                        arguments.end());
    }
    QCoreApplication application(argc, argv);
    if (arguments.empty())
        return Fail(kExitUsage, "no command given (see tf10ctl --help)");
    const std::string name = arguments.front();
    if (name == "--help" || name == "-h" || name == "help") {
        std::cout << kUsage;
        return kExitOk;
    }
    for (const Command& command : kCommands)
        if (name == command.name)
            return command.run({arguments.begin() + 1, arguments.end()});
    return Fail(kExitUsage, "unknown command '" + name + "' (see tf10ctl --help)");
}
