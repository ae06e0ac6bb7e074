/*
 * Runs the sign-texts command. It strips every "--check" from the arguments and parses the rest
 * with no other options allowed. Then, for each file, it either reports whether the stored
 * signature matches the content or writes a fresh signature through UiTextFile. Every file is
 * processed even after one fails, and the command ends with kExitFailure if any file failed.
 */
#include "CommandArguments.h"
#include "Commands.h"
#include "DocumentFiles.h"
#include "ToolExit.h"
#include "platform/UiTextFile.h"

#include <algorithm>
#include <iostream>

namespace {

// Printed for --help, which is checked after "--check" has already been removed, so "--check
// --help" still shows this text.
constexpr const char* kUsage =
    "Usage: tf10ctl sign-texts [--check] FILE...\n"
    "Writes or refreshes the \"__md5Signature\" line of language text files (lang/*.txt), so\n"
    "that the configurator takes an edited file without asking.\n"
    "  --check   write nothing; print whether each file's signature matches its content\n"
    "            (exit code 1 when one does not)\n";

// Prints one verdict line per file and returns kExitOk only on a match, so a readable file with a
// stale signature still counts as a failure. The Read call only tests that the file can be read;
// Load is the call that yields the object whose signature is compared.
int CheckFile(const std::string& path) {
    // Only a regular file: reading a FIFO would wait for a writer for good.
    std::string error;
    if (!DocumentFiles::CheckReadable(path, error))
        return Fail(kExitFailure, error);
    if (!UiTextFile::Read(path))
        return Fail(kExitFailure, "cannot read '" + path + "'");
    const bool matches = UiTextFile::Load(path, nullptr)->SignatureMatches();
    std::cout << path << (matches ? ": signature matches\n" : ": signature does not match\n");
    return matches ? kExitOk : kExitFailure;
}

int SignFile(const std::string& path) {
    std::string error;
    if (!DocumentFiles::CheckReadable(path, error))
        return Fail(kExitFailure,
                    "cannot sign '" + path + "': " + error.substr(error.find("': ") + 3));
    if (!UiTextFile::Sign(path))
        return Fail(kExitFailure, "cannot sign '" + path + "'");
    return kExitOk;
}

} // namespace

int RunSignTexts(const std::vector<std::string>& arguments) {
    std::vector<std::string> rest = arguments;
    // std::remove moves every "--check" to the end, so one or several of them mean the same; erase
    // then removes them before Parse, which is given an empty option set.
    const auto check = std::remove(rest.begin(), rest.end(), "--check");
    const bool checkOnly = check != rest.end();
    rest.erase(check, rest.end());
    CommandArguments args;
    std::string error;
    if (!args.Parse(rest, {}, error))
        return Fail(kExitUsage, error + " (see tf10ctl sign-texts --help)");
    if (args.Help()) {
        std::cout << kUsage;
        return kExitOk;
    }
    if (args.Positionals().empty())
        return Fail(kExitUsage, "sign-texts needs a FILE (see tf10ctl sign-texts --help)");
    int result = kExitOk;
    // The conditional picks one action per run, and the loop does not stop at the first failure:
    // for example, three files with the second failing are all handled and the result is
    // kExitFailure.
    for (const std::string& path : args.Positionals())
        if ((checkOnly ? CheckFile(path) : SignFile(path)) != kExitOk)
            result = kExitFailure;
    return result;
}
