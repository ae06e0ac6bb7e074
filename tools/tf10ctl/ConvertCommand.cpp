/*
 * Implements `tf10ctl convert`. It parses --edition and -o, requires exactly one document, and
 * opens it through a ToolSession with the chosen edition. It then writes the data in the current
 * layout to the -o path using the session's document access. Command-line mistakes return
 * kExitUsage; read or write failures return kExitFailure.
 */
#include "CommandArguments.h"
#include "Commands.h"
#include "DocumentFiles.h"
#include "ToolExit.h"
#include "ToolSession.h"

#include <iostream>
#include <memory>

namespace {

constexpr const char* kUsage =
    "Usage: tf10ctl convert DOC -o OUT [--edition RCC|DIR]\n"
    "Reads a document of any layout and writes it in the current layout.\n"
    "  --edition RCC|DIR  edition resource file (Res_Pb.rcc) or edition folder holding\n"
    "                     strings.txt (default: the folder beside the program named after\n"
    "                     the document's OEM, else editions/ORVEX)\n"
    "  -o OUT             the document to write (may be DOC itself)\n";

} // namespace

int RunConvert(const std::vector<std::string>& arguments) {
    CommandArguments args;
    std::string error;
    if (!args.Parse(arguments, {"--edition", "-o"}, error))
        return Fail(kExitUsage, error + " (see tf10ctl convert --help)");
    // Help is honoured only after parsing succeeds.
    if (args.Help()) {
        std::cout << kUsage;
        return kExitOk;
    }
    // -o may name DOC itself, because the document is read in full before anything is written.
    if (args.Positionals().size() != 1 || !args.Has("-o"))
        return Fail(kExitUsage, "convert needs DOC and -o OUT (see tf10ctl convert --help)");
    const std::string& input = args.Positionals()[0];
    ToolSession session;
    // An absent --edition gives an empty string, which leaves the edition to the session.
    const auto data = session.OpenDocument(input, args.Value("--edition"), error);
    if (!data)
        return Fail(kExitFailure, error);
    // The same session's access is used for writing, so the output covers the parts that were
    // read.
    if (!DocumentFiles::Write(args.Value("-o"), *data, session.App().Documents(), error))
        return Fail(kExitFailure, error);
    return kExitOk;
}
