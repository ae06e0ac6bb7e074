/*
 * Implements `tf10ctl diff`. It checks that both files are readable, loads the edition chosen from
 * the first one, switches on both the configuration and phonebook parts, and reads both documents
 * with the same access. It then compares them with DocumentCompare and prints either one JSON
 * object or text lines. The exit code is the answer: kExitOk when the documents are equal,
 * kExitFailure when they differ, and kExitUsage for every error, so a script can tell a difference
 * from trouble.
 */
#include "CommandArguments.h"
#include "Commands.h"
#include "DocumentFiles.h"
#include "ToolExit.h"
#include "ToolSession.h"
#include "docview/DocumentDiff.h"

#include <iostream>
#include <memory>

namespace {

constexpr const char* kUsage =
    "Usage: tf10ctl diff A B [--json] [--language CODE] [--edition RCC|DIR]\n"
    "Lists every setting in which document B differs from document A, grouped by the page\n"
    "that shows it, with the page and setting names of the program's language, and the\n"
    "phonebook entries added, changed and removed (matched by name). PINs are never shown.\n"
    "  --json             one JSON object instead of lines (UTF-8)\n"
    "  --language CODE    the language of the names, e.g. UK or GER (default: the program's)\n"
    "  --edition RCC|DIR  edition resource file or folder (default: the one of document A)\n"
    "Exit codes: 0 the documents are equal, 1 they differ, 2 wrong command line or a document\n"
    "that cannot be read.\n";

// Every error maps to kExitUsage, leaving kExitFailure to mean only that the documents differ.
int Trouble(const std::string& message) {
    return Fail(kExitUsage, message);
}

} // namespace

int RunDiff(const std::vector<std::string>& arguments) {
    CommandArguments args;
    std::string error;
    if (!args.Parse(arguments, {"--edition", "--language"}, {"--json"}, error))
        return Trouble(error + " (see tf10ctl diff --help)");
    if (args.Help()) {
        std::cout << kUsage;
        return kExitOk;
    }
    if (args.Positionals().size() != 2)
        return Trouble("diff needs two documents (see tf10ctl diff --help)");
    const std::string& first = args.Positionals()[0];
    const std::string& second = args.Positionals()[1];
    // Both files are checked before any edition work; error holds the message of the first one
    // that fails.
    if (!DocumentFiles::CheckReadable(first, error) || !DocumentFiles::CheckReadable(second, error))
        return Trouble(error);

    ToolSession session;
    // Only the first document picks the edition; the second is read with the same one.
    if (!session.LoadEditionFor(first, args.Value("--edition"), error))
        return Trouble(error);
    // Both parts, whatever the edition serves, so that nothing of either document is skipped.
    session.App().m_bAppCfg = 1;
    session.App().m_bAppDialName = 1;
    // An empty value means the program's own language.
    session.LoadLanguage(args.Value("--language"));
    auto before = std::make_unique<CData_All>();
    auto after = std::make_unique<CData_All>();
    // Taken after both part switches are set, so the access covers configuration and phonebook
    // alike.
    const DocumentAccess access = session.App().Documents();
    if (!DocumentFiles::Read(first, *before, access, error) ||
        !DocumentFiles::Read(second, *after, access, error))
        return Trouble(error);
    DocumentDiff diff;
    if (!DocumentCompare::Compare(session.App(), *before, *after, {}, diff, error))
        return Trouble(error);
    if (args.Has("--json")) {
        std::cout << DocumentCompare::Json(diff) << '\n';
    } else {
        for (const std::string& line : DocumentCompare::TextLines(diff))
            std::cout << line << '\n';
    }
    // An empty diff means equal documents.
    return diff.Empty() ? kExitOk : kExitFailure;
}
