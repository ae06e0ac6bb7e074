#include "app/CTF10CfGuiApp.h"
#include "app/DisplayCheck.h"

#include <QApplication>
#include <csignal>
#include <cstdio>
#include <cstring>

namespace {

bool NeedsNoDisplay(const char* argument) {
    return std::strcmp(argument, "--screenshots") == 0 || std::strcmp(argument, "--help") == 0 ||
           std::strcmp(argument, "-h") == 0;
}

} // namespace

int main(int argc, char* argv[]) {
    // Beyond the file size limit a save must fail with its reason, not kill the program.
    std::signal(SIGXFSZ, SIG_IGN);
    // Screenshots and the usage need no display: off screen unless a platform was chosen.
    for (int i = 1; i < argc; ++i)
        if (NeedsNoDisplay(argv[i]) && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
    if (const std::string message = MissingDisplayMessage(); !message.empty()) {
        std::fprintf(stderr, "%s\n", message.c_str());
        return 1;
    }
    QApplication application(argc, argv);
    CTF10CfGuiApp program;
    return program.Run(QCoreApplication::arguments());
}
