/*
 * Splits the process command line into this program's own options and the arguments passed on to
 * the configurator. Both lists can be turned into code page 1252 strings for the core. Parse never
 * stops early: it reads every argument and records flags, values and at most one error message.
 */
#include "ProgramArguments.h"

#include "platform/Cp1252.h"

namespace {

// Converts in order, so positions match the QStringList.
std::vector<std::string> ToCp1252(const QStringList& texts) {
    std::vector<std::string> result;
    result.reserve(static_cast<std::size_t>(texts.size()));
    for (const QString& text : texts)
        result.push_back(Cp1252::FromQString(text));
    return result;
}

// Takes the value of an option that needs one; false when it is missing.
bool TakeValue(const QStringList& arguments, qsizetype& index, QString& value) {
    // If the option is the last argument, the index stays where it is. An empty value still
    // consumes the next argument but counts as missing.
    if (index + 1 >= arguments.size())
        return false;
    value = arguments[++index];
    return !value.isEmpty();
}

} // namespace

const char* const ProgramArguments::kUsage =
    "Usage: TF10Cf [--trace] [--edition RCC|DIR] [--screenshots DIR] [DOCUMENT]\n"
    "The configurator of TF10-family system telephones.\n"
    "  DOCUMENT           the configuration document to open (default: a new one)\n"
    "  --edition RCC|DIR  the edition to start as (default: Res_Pb.rcc beside the program)\n"
    "  --trace            write the trace log (a .Lg file in the working folder)\n"
    "  --screenshots DIR  draw the main window and the dialogs in every installed language\n"
    "                     into DIR and end; every message goes to the standard error\n"
    "  --help, -h         this text\n"
    "A PABX administration program starts it with /SIMU, /SYSTEL, /QPX or /DOWNLOAD.\n";

ProgramArguments ProgramArguments::Parse(const QStringList& arguments) {
    ProgramArguments result;
    result.processArguments = arguments;
    // Index 0 is the program path. Anything unrecognised, such as "/SYSTEL" or a document path,
    // goes to the configurator list in its original order. For example, "TF10Cf --trace a.Qvl
    // --edition" sets trace, passes on "a.Qvl", and records the --edition error. When several
    // options are malformed, each error overwrites the one before, so only the last is kept.
    // --help does not stop parsing.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            result.help = true;
        } else if (argument == QLatin1String("--trace")) {
            result.trace = true;
        } else if (argument == QLatin1String("--edition")) {
            if (!TakeValue(arguments, i, result.edition))
                result.error = QStringLiteral("--edition needs a file or folder");
        } else if (argument == QLatin1String("--screenshots")) {
            if (!TakeValue(arguments, i, result.screenshotDirectory))
                result.error = QStringLiteral("--screenshots needs a folder");
        } else {
            result.configuratorArguments << argument;
        }
    }
    return result;
}

// The configurator's arguments without this program's options.
std::vector<std::string> ProgramArguments::Cp1252Arguments() const {
    return ToCp1252(configuratorArguments);
}

// The full command line, program path included.
std::vector<std::string> ProgramArguments::Cp1252ProcessArguments() const {
    return ToCp1252(processArguments);
}
