#pragma once

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

// The program's command line, split into the options of this program's own (which the
// configurator's option search never sees) and the configurator's arguments.
//
//   --trace             trace as if the marker file were present
//   --edition PATH      use this edition (.rcc file or edition folder) instead of Res_Pb.rcc
//   --screenshots DIR   write pictures of the main window and the about box in every
//                       installed language into DIR, then end
//   --help, -h          print the usage and end
struct ProgramArguments {
    // What --help prints.
    static const char* const kUsage;

    bool help = false;
    bool trace = false;
    QString edition;
    QString screenshotDirectory;
    // The configurator's arguments, without the program path and the options above.
    QStringList configuratorArguments;
    // The whole command line of the process, program path first.
    QStringList processArguments;
    // Empty when the command line could be read, else what is wrong with it.
    QString error;

    // arguments: as QCoreApplication::arguments() gives them, program path first.
    static ProgramArguments Parse(const QStringList& arguments);

    // The two lists in code page 1252, as the core reads them.
    std::vector<std::string> Cp1252Arguments() const;
    std::vector<std::string> Cp1252ProcessArguments() const;
};
