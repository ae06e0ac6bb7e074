/*
 * Implements the new command: it checks the telephone type and any firmware text, loads an edition
 * and computes the telephone properties for that type and firmware. It then builds a default data
 * set, fills in the edition's default keys and writes it to the -o file. The type and the firmware
 * are both checked before the edition loads. Whether the edition serves the type can only be
 * checked after DerivatToProperties has run, because that call sets what Props() reports.
 */
#include "CommandArguments.h"
#include "Commands.h"
#include "DocumentFiles.h"
#include "ToolExit.h"
#include "ToolSession.h"
#include "phonetype/PhoneTypeCode.h"
#include "types/CData_Types.h"

#include <cctype>
#include <iostream>
#include <memory>

namespace {

constexpr const char* kUsage =
    "Usage: tf10ctl new --phone TYPE [--firmware X.YY] [--edition RCC|DIR] -o DOC\n"
    "Writes a new document for a telephone type, as the configurator makes it: default values,\n"
    "the edition's default keys and entries.\n"
    "  --phone TYPE       TF10, TF14, TF16, TX08, TX08U, TX10, TX12, TX14, TX16, TX20, TX22, "
    "TX22U\n"
    "  --firmware X.YY    firmware version of the telephone (default: the edition's)\n"
    "  --edition RCC|DIR  edition resource file (Res_Pb.rcc) or edition folder holding\n"
    "                     strings.txt (default: editions/ORVEX beside the program)\n"
    "  -o DOC             the document to write\n";

// Digits, one dot, one to three digits, as the version record holds it.
bool IsFirmwareText(const std::string& text) {
    // For example, "3.40" has its dot at index 1 and two decimals, so it passes. ".5" fails
    // because the dot comes first, "3." fails with no decimals, and "3.4.5" fails because its
    // second dot is not a digit.
    const std::size_t dot = text.find('.');
    if (dot == std::string::npos || dot == 0 || text.size() > 9)
        return false;
    const std::size_t decimals = text.size() - dot - 1;
    if (decimals < 1 || decimals > 3)
        return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (i != dot && !std::isdigit(static_cast<unsigned char>(text[i])))
            return false;
    return true;
}

// Type names are compared in upper case, so "tx08u" is found as TX08U.
std::string Upper(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

} // namespace

int RunNew(const std::vector<std::string>& arguments) {
    CommandArguments args;
    std::string error;
    if (!args.Parse(arguments, {"--phone", "--firmware", "--edition", "-o"}, error))
        return Fail(kExitUsage, error + " (see tf10ctl new --help)");
    if (args.Help()) {
        std::cout << kUsage;
        return kExitOk;
    }
    if (!args.Positionals().empty())
        return Fail(kExitUsage, "unexpected argument '" + args.Positionals()[0] + "'");
    if (!args.Has("--phone") || !args.Has("-o"))
        return Fail(kExitUsage, "new needs --phone TYPE and -o DOC (see tf10ctl new --help)");
    const std::string phone = Upper(args.Value("--phone"));
    const int phoneType = PhoneTypeFromName(phone);
    // PhoneTypeFromName returns a negative value for a name it does not know.
    if (phoneType < 0)
        return Fail(kExitUsage, "unknown telephone type '" + args.Value("--phone") + "'");
    const std::string firmwareText = args.Value("--firmware");
    if (args.Has("--firmware") && !IsFirmwareText(firmwareText))
        return Fail(kExitUsage, "firmware version '" + firmwareText + "' is not like 3.40");

    ToolSession session;
    const std::string edition =
        args.Value("--edition", ToolSession::EditionFolder(ToolSession::kDefaultEdition));
    if (!session.LoadEdition(edition, error))
        return Fail(kExitFailure, error);
    CTF10CfApp& app = session.App();
    // The firmware number starts as the edition's own version. A checked --firmware value is
    // converted over it.
    int firmware = app.EditionFirmwareVersion();
    if (args.Has("--firmware"))
        CData_Types::StrToVersionNumber(firmware, firmwareText.c_str());
    app.m_strPhone = phone;
    // The properties are computed for the requested type and firmware, so Props() can answer the
    // PhoneTypeEnabled check that follows.
    app.DerivatToProperties(phoneType, firmware);
    if (!Props().PhoneTypeEnabled(phoneType))
        return Fail(kExitUsage, "the " + app.m_strOem + " edition does not serve the " + phone);

    auto data = std::make_unique<CData_All>(app.NewDataSetDefaults());
    if (args.Has("--firmware"))
        CData_Types::StrToVersion(data->m_Version.m_strVersion, firmwareText.c_str());
    // Both key-default routines are applied to the same data set, using the parts the edition
    // provides.
    data->SetKeyDefaults(app.Parts());
    data->SetKeyDefaultsV4(app.Parts());
    // Computes the properties again, this time from the phone type recorded in the new data set.
    app.DerivatToProperties(data->m_Version.m_nPhoneType, firmware);
    data->GetKeyCount();
    if (!DocumentFiles::Write(args.Value("-o"), *data, app.Documents(), error))
        return Fail(kExitFailure, error);
    return kExitOk;
}
