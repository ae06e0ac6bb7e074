/*
 * Implements the import command: it turns the command-line options into ImportOptions, loads the
 * edition for the target document and reads that document. It then has PhonebookImport parse FILE
 * and merges the entries into the document's phonebook. The options are all checked before any
 * file is opened. The document is read fully before the import, and it is written back only when
 * at least one entry came out of FILE. The entry limit given to the importer depends on --append.
 * With --append, the entries already in the phonebook use up part of its capacity.
 */
#include "CommandArguments.h"
#include "Commands.h"
#include "DocumentFiles.h"
#include "ToolExit.h"
#include "ToolSession.h"
#include "import/PhonebookImport.h"
#include "import/PrefixRules.h"

#include <algorithm>
#include <cctype>
#include <iostream>
#include <map>
#include <memory>
#include <optional>

namespace {

constexpr const char* kUsage =
    "Usage: tf10ctl import FILE --into DOC [OPTIONS]\n"
    "Imports phonebook entries from a delimited text file (tab, comma or semicolon separated,\n"
    "as spreadsheets and address books export them) or a vCard file into a document, and\n"
    "prints the import report. Without --append the document's phonebook is replaced. The\n"
    "document is written only when at least one entry was imported.\n"
    "  --into DOC               the document to import into (it must exist)\n"
    "  --append                 add to the phonebook instead of replacing it\n"
    "  --format F               auto (default), text (tab-separated), text-ex (name from the\n"
    "                           first four words of column 1, number from column 2), csv, vcard\n"
    "  --encoding E             auto (default), utf-8, utf-16, cp1252\n"
    "  --separator S            TAB, ',' or ';' (default: detected)\n"
    "  --name-column N|NAME     1-based column or header title of the name (default: detected)\n"
    "  --number-column N|NAME   1-based column or header title of the number (default: every\n"
    "                           phone column the header names, the first usable one wins)\n"
    "  --first-line N           1-based line where reading starts (default 1)\n"
    "  --prefix DIGITS          put before every imported number\n"
    "  --country-code CC        own country code (e.g. 49): +CC numbers become national\n"
    "  --outside-access DIGITS  what replaces +CC in an own-country number (default 0)\n"
    "  --edition RCC|DIR        edition resource file or folder (default: from the document)\n"
    "Exit codes: 0 entries imported, 1 nothing imported or a file problem (DOC unchanged),\n"
    "2 wrong command line.\n";

// Rejects the empty string. With allowMsn, '*' and '#' count as digits too, so "12*3#" passes only
// in that mode.
bool IsDigits(const std::string& text, bool allowMsn) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [&](unsigned char c) {
        return std::isdigit(c) || (allowMsn && (c == '*' || c == '#'));
    });
}

// Maps the --format word to the importer's enum. Any other word, including a change of case such
// as "CSV", gives nullopt.
std::optional<ImportFormat> FormatOf(const std::string& name) {
    static const std::map<std::string, ImportFormat> formats = {{"auto", ImportFormat::Auto},
                                                                {"text", ImportFormat::Text},
                                                                {"text-ex", ImportFormat::TextEx},
                                                                {"csv", ImportFormat::Csv},
                                                                {"vcard", ImportFormat::VCard}};
    const auto found = formats.find(name);
    return found == formats.end() ? std::nullopt : std::optional(found->second);
}

// Accepts the word TAB in upper or lower case, or a literal tab character, as well as the single
// characters ',' and ';'.
std::optional<char> SeparatorOf(const std::string& text) {
    if (text == "TAB" || text == "tab" || text == "\t")
        return '\t';
    if (text == "," || text == ";")
        return text[0];
    return std::nullopt;
}

// Fills the options from the command line; false with a message for a wrong value.
bool TakeOptions(const CommandArguments& args, ImportOptions& options, std::string& error) {
    // The defaults given here make an absent option pass the checks. The separator default only
    // validates, because the value actually used is decided below.
    const auto format = FormatOf(args.Value("--format", "auto"));
    const auto encoding = ImportText::ParseEncodingName(args.Value("--encoding", "auto"));
    const auto separator = SeparatorOf(args.Value("--separator", "TAB"));
    if (!format || !encoding || !separator) {
        error = !format     ? "unknown --format"
                : !encoding ? "unknown --encoding"
                            : "--separator must be TAB, ',' or ';'";
        return false;
    }
    options.m_format = *format;
    options.m_encoding = *encoding;
    // A separator of 0 means none was given, leaving the importer to detect it. A valid
    // --separator is taken as it stands.
    options.m_separator = args.Has("--separator") ? *separator : 0;
    options.m_strNameColumn = args.Value("--name-column");
    options.m_strNumberColumn = args.Value("--number-column");
    options.m_strPrefix = args.Value("--prefix");
    options.m_location.m_strCountryCode = args.Value("--country-code");
    options.m_location.m_strOutsideAccess = args.Value("--outside-access", "0");
    const std::string firstLine = args.Value("--first-line", "1");
    // IsDigits runs first so that std::stoi never sees a non-digit and never throws. The limit of
    // seven characters keeps the value within int range. For example, "0" passes both checks but
    // fails the test for at least 1.
    if (!IsDigits(firstLine, false) || firstLine.size() > 7 || std::stoi(firstLine) < 1) {
        error = "--first-line must be a line number from 1";
        return false;
    }
    options.m_nFirstLine = std::stoi(firstLine);
    // The prefix may hold at most 26 characters. The --outside-access value, which defaults to
    // "0", must pass the same character check.
    if (!PrefixRules::IsValidPrefix(options.m_strPrefix) || options.m_strPrefix.size() > 26 ||
        !PrefixRules::IsValidPrefix(options.m_location.m_strOutsideAccess)) {
        error = "--prefix and --outside-access take only digits, '*' and '#'";
        return false;
    }
    // The country code is checked only when it is given. When it is absent, it stays empty.
    if (args.Has("--country-code") && (!IsDigits(options.m_location.m_strCountryCode, false) ||
                                       options.m_location.m_strCountryCode.size() > 4)) {
        error = "--country-code takes one to four digits";
        return false;
    }
    return true;
}

} // namespace

int RunImport(const std::vector<std::string>& arguments) {
    CommandArguments args;
    std::string error;
    const std::set<std::string> valueOptions = {
        "--into",         "--format",         "--encoding",   "--separator",
        "--name-column",  "--number-column",  "--first-line", "--prefix",
        "--country-code", "--outside-access", "--edition"};
    // --append is the one option that takes no value. Every name in valueOptions consumes the
    // argument that follows it.
    if (!args.Parse(arguments, valueOptions, {"--append"}, error))
        return Fail(kExitUsage, error + " (see tf10ctl import --help)");
    if (args.Help()) {
        std::cout << kUsage;
        return kExitOk;
    }
    if (args.Positionals().size() != 1 || !args.Has("--into"))
        return Fail(kExitUsage, "import needs FILE and --into DOC (see tf10ctl import --help)");
    ImportOptions options;
    if (!TakeOptions(args, options, error))
        return Fail(kExitUsage, error + " (see tf10ctl import --help)");
    const std::string document = args.Value("--into");
    // Check that the document can be read before any edition is loaded, so a missing DOC fails
    // early with kExitFailure.
    if (!DocumentFiles::CheckReadable(document, error))
        return Fail(kExitFailure, error);

    ToolSession session;
    if (!session.LoadEditionFor(document, args.Value("--edition"), error))
        return Fail(kExitFailure, error);
    // An import fills the phonebook, whatever application the edition is.
    session.App().m_bAppDialName = 1;
    CTF10CfApp& app = session.App();
    // The data set starts from the edition's defaults, and then the document's contents are read
    // over it.
    auto data = std::make_unique<CData_All>(app.NewDataSetDefaults());
    if (!DocumentFiles::Read(document, *data, app.Documents(), error))
        return Fail(kExitFailure, error);
    CData_AllDialName& phonebook = data->m_DialNames;
    const bool append = args.Has("--append");
    // The importer may bring only as many entries as still fit. For example, appending to a
    // phonebook of 40 entries allows kCapacity minus 40, while replacing allows the full
    // kCapacity.
    options.m_nMaxEntries =
        static_cast<int>(CData_AllDialName::kCapacity - (append ? phonebook.GetCount() : 0));

    const ImportResult result = PhonebookImport::ImportFile(args.Positionals()[0], options);
    // A file-level error ends the command before any report is printed.
    if (!result.m_strError.empty())
        return Fail(kExitFailure, result.m_strError);
    // The report is printed even when nothing was imported, so the user can see why lines were
    // skipped.
    std::cout << result.m_report.Text();
    if (result.m_entries.empty())
        return Fail(kExitFailure, "nothing imported; '" + document + "' is unchanged");
    // ApplyEntries changes the phonebook inside data. Writing data back stores the result in DOC.
    PhonebookImport::ApplyEntries(phonebook, result.m_entries, append);
    if (!DocumentFiles::Write(document, *data, app.Documents(), error))
        return Fail(kExitFailure, error);
    return kExitOk;
}
