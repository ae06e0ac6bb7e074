#pragma once

#include <string>
#include <vector>

// The commands of tf10ctl. Each takes the arguments after its name and returns the exit code
// (ToolExit.h); each answers --help with its usage.
int RunNew(const std::vector<std::string>& arguments);
int RunConvert(const std::vector<std::string>& arguments);
int RunInfo(const std::vector<std::string>& arguments);
// Transfers with a telephone (TransferCommands.cpp).
int RunReadConfig(const std::vector<std::string>& arguments);
int RunWriteConfig(const std::vector<std::string>& arguments);
int RunReadPhonebook(const std::vector<std::string>& arguments);
int RunWritePhonebook(const std::vector<std::string>& arguments);
int RunPinReset(const std::vector<std::string>& arguments);
int RunChargeReset(const std::vector<std::string>& arguments);
// The phonebook export (ExportCommand.cpp).
int RunExport(const std::vector<std::string>& arguments);
// The configuration report and the key-label strips (PrintCommands.cpp); they paint, so they
// run with a QGuiApplication (on the offscreen platform unless QT_QPA_PLATFORM says otherwise).
int RunReport(const std::vector<std::string>& arguments);
int RunLabels(const std::vector<std::string>& arguments);
// Phonebook import from delimited text and vCard files (ImportCommand.cpp).
int RunImport(const std::vector<std::string>& arguments);
// Language text files (SignTextsCommand.cpp).
int RunSignTexts(const std::vector<std::string>& arguments);
// Serial devices and where the ports lead (PortsCommand.cpp).
int RunPorts(const std::vector<std::string>& arguments);
