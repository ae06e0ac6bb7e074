#include "Commands.h"
#include "EmulateCommand.h"
#include "ToolExit.h"
#include "common_files/Trace.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <algorithm>
#include <csignal>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Command {
    const char* name;
    const char* summary;
    int (*run)(const std::vector<std::string>&);
};

constexpr Command kCommands[] = {
    {"new", "write a new document for a telephone type", RunNew},
    {"convert", "read a document of any layout, write it in the current layout", RunConvert},
    {"info", "print what a document holds", RunInfo},
    {"export", "write the phonebook as text, CSV or vCard", RunExport},
    {"report", "write the configuration report as PDF or HTML", RunReport},
    {"labels", "write the key-label strips as PDF", RunLabels},
    {"read-config", "read the telephone's configuration into a document", RunReadConfig},
    {"write-config", "write a document's configuration to the telephone", RunWriteConfig},
    {"read-phonebook", "read the telephone's phonebook into a document", RunReadPhonebook},
    {"write-phonebook", "write a document's phonebook to the telephone", RunWritePhonebook},
    {"pin-reset", "reset the telephone's PIN", RunPinReset},
    {"charge-reset", "reset the telephone's call-charge counters", RunChargeReset},
    {"import", "import phonebook entries from a text, CSV or vCard file", RunImport},
    {"emulate", "play a telephone for the configurator over a device or a TCP port", RunEmulate},
    {"sign-texts", "write or check the signature line of language text files", RunSignTexts},
    {"ports", "list the serial devices, where each port leads and who may open it", RunPorts},
};

// The overall usage, its command list drawn from the command table.
std::string Usage() {
    constexpr int kNameColumn = 16;
    std::string usage = "Usage: tf10ctl [--trace] COMMAND [ARGUMENTS]\n"
                        "The configurator's command-line tool.\n"
                        "Commands:\n";
    for (const Command& command : kCommands) {
        std::string name = command.name;
        name.resize(std::max<std::size_t>(name.size() + 1, kNameColumn), ' ');
        usage += "  " + name + command.summary + "\n";
    }
    return usage + "Options:\n"
                   "  --trace   write the trace log (a .Lg file in the working folder)\n"
                   "  --help    this text; COMMAND --help shows the command's usage\n"
                   "Exit codes: 0 done, 1 failed, 2 wrong command line; transfers also 3 no "
                   "link, 4 transfer\nfailed, 5 PIN refused, 130 cancelled.\n";
}

// Without a desktop session, starting Qt's painting notes the missing runtime folder on
// stderr; the painting commands need no such folder, so that one notice is dropped.
QtMessageHandler g_previousMessageHandler = nullptr;

void DropRuntimeFolderNotice(QtMsgType type, const QMessageLogContext& context,
                             const QString& message) {
    if (message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    if (g_previousMessageHandler)
        g_previousMessageHandler(type, context, message);
    else
        std::cerr << qPrintable(qFormatLogMessage(type, context, message)) << '\n';
}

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
    if (arguments.empty())
        return Fail(kExitUsage, "no command given (see tf10ctl --help)");
    const std::string name = arguments.front();
    // The commands that paint need fonts, hence a QGuiApplication; without a display it runs
    // on the offscreen platform.
    const bool paints = name == "report" || name == "labels";
    if (paints && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (paints)
        g_previousMessageHandler = qInstallMessageHandler(DropRuntimeFolderNotice);
    const std::unique_ptr<QCoreApplication> application =
        paints ? std::make_unique<QGuiApplication>(argc, argv)
               : std::make_unique<QCoreApplication>(argc, argv);
    if (name == "--help" || name == "-h" || name == "help") {
        std::cout << Usage();
        return kExitOk;
    }
    for (const Command& command : kCommands)
        if (name == command.name)
            return command.run({arguments.begin() + 1, arguments.end()});
    return Fail(kExitUsage, "unknown command '" + name + "' (see tf10ctl --help)");
}
