#include "Commands.h"
#include "EmulateCommand.h"
#include "ToolExit.h"
#include "common_files/Trace.h"

#include <QCoreApplication>
#include <algorithm>
#include <csignal>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr const char* kUsage =
    "Usage: tf10ctl [--trace] COMMAND [ARGUMENTS]\n"
    "The configurator's command-line tool.\n"
    "Commands:\n"
    "  new             write a new document for a telephone type\n"
    "  convert         read a document of any layout, write it in the current layout\n"
    "  info            print what a document holds\n"
    "  read-config     read the telephone's configuration into a document\n"
    "  write-config    write a document's configuration to the telephone\n"
    "  read-phonebook  read the telephone's phonebook into a document\n"
    "  write-phonebook write a document's phonebook to the telephone\n"
    "  pin-reset       reset the telephone's PIN\n"
    "  charge-reset    reset the telephone's call-charge counters\n"
    "  import          import phonebook entries from a text, CSV or vCard file\n"
    "  emulate         play a telephone for the configurator over a device or a TCP port\n"
    "  sign-texts      write or check the signature line of language text files\n"
    "Options:\n"
    "  --trace   write the trace log (a .Lg file in the working folder)\n"
    "  --help    this text; COMMAND --help shows the command's usage\n"
    "Exit codes: 0 done, 1 failed, 2 wrong command line; transfers also 3 no link, 4 transfer\n"
    "failed, 5 PIN refused, 130 cancelled.\n";

struct Command {
    const char* name;
    int (*run)(const std::vector<std::string>&);
};

constexpr Command kCommands[] = {
    {"new", RunNew},
    {"convert", RunConvert},
    {"info", RunInfo},
    {"read-config", RunReadConfig},
    {"write-config", RunWriteConfig},
    {"read-phonebook", RunReadPhonebook},
    {"write-phonebook", RunWritePhonebook},
    {"pin-reset", RunPinReset},
    {"charge-reset", RunChargeReset},
    {"import", RunImport},
    {"emulate", RunEmulate},
    {"sign-texts", RunSignTexts},
};

} // namespace

int main(int argc, char** argv) {
    // Beyond the file size limit a write must fail with its reason and remove its temporary
    // file, not kill the tool.
    std::signal(SIGXFSZ, SIG_IGN);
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
