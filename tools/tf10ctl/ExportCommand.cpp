/*
 * Implements the export command: it checks the command line, opens DOC through a ToolSession and
 * hands the phonebook to PhonebookExport to write into FILE. The output format comes from FILE's
 * extension unless --format names one, and an explicit name replaces the extension's choice.
 * Command-line problems return kExitUsage. A document that cannot be opened, or a file that cannot
 * be written, returns kExitFailure.
 */
#include "CommandArguments.h"
#include "Commands.h"
#include "DocumentFiles.h"
#include "ToolExit.h"
#include "ToolSession.h"
#include "docview/PhonebookExport.h"

#include <iostream>
#include <memory>

namespace {

constexpr const char* kUsage =
    "Usage: tf10ctl export DOC -o FILE [--format text|csv|vcard] [--edition RCC|DIR]\n"
    "Writes the document's phonebook to FILE, every entry in the phonebook's order.\n"
    "  --format text   name, tab, number per line; Windows-1252; no header\n"
    "  --format csv    RFC 4180, UTF-8 with byte order mark, header \"Name,Number\"\n"
    "  --format vcard  vCard 3.0, UTF-8, one card per entry (FN, N, TEL)\n"
    "                  (default: by the extension of FILE: .csv, .vcf, else text)\n"
    "  --edition RCC|DIR  edition resource file (Res_Pb.rcc) or edition folder holding\n"
    "                     strings.txt (default: the folder beside the program named after\n"
    "                     the document's OEM, else editions/ORVEX)\n"
    "  -o FILE            the file to write (replaced when it exists)\n";

} // namespace

int RunExport(const std::vector<std::string>& arguments) {
    CommandArguments args;
    std::string error;
    if (!args.Parse(arguments, {"--edition", "--format", "-o"}, error))
        return Fail(kExitUsage, error + " (see tf10ctl export --help)");
    if (args.Help()) {
        std::cout << kUsage;
        return kExitOk;
    }
    if (args.Positionals().size() != 1 || !args.Has("-o"))
        return Fail(kExitUsage, "export needs DOC and -o FILE (see tf10ctl export --help)");
    const std::string output = args.Value("-o");
    // Start from the extension of the output path. For example, "list.vcf" picks vCard here, and a
    // later --format csv still turns it into CSV.
    auto format = PhonebookExport::FormatFromPath(output);
    if (args.Has("--format")) {
        const auto named = PhonebookExport::FormatFromName(args.Value("--format"));
        // An unknown --format name stops the command before any document is opened, so a bad
        // option never touches the input.
        if (!named)
            return Fail(kExitUsage,
                        "unknown format '" + args.Value("--format") + "' (text, csv or vcard)");
        format = *named;
    }
    const std::string& input = args.Positionals()[0];
    ToolSession session;
    // OpenDocument fills error when it fails, and that text becomes the whole message. The
    // phonebook written below is the m_DialNames part of the data it returns.
    const auto data = session.OpenDocument(input, args.Value("--edition"), error);
    if (!data)
        return Fail(kExitFailure, error);
    if (!PhonebookExport::Write(data->m_DialNames, output, format))
        return Fail(kExitFailure, output + ": the file could not be written");
    return kExitOk;
}
