#include "ProgramArguments.h"

#include "platform/Cp1252.h"

namespace {

std::vector<std::string> ToCp1252(const QStringList& texts) {
    std::vector<std::string> result;
    result.reserve(static_cast<std::size_t>(texts.size()));
    for (const QString& text : texts)
        result.push_back(Cp1252::FromQString(text));
    return result;
}

// Takes the value of an option that needs one; false when it is missing.
bool TakeValue(const QStringList& arguments, qsizetype& index, QString& value) {
    if (index + 1 >= arguments.size())
        return false;
    value = arguments[++index];
    return !value.isEmpty();
}

} // namespace

ProgramArguments ProgramArguments::Parse(const QStringList& arguments) {
    ProgramArguments result;
    result.processArguments = arguments;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--trace")) {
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

std::vector<std::string> ProgramArguments::Cp1252Arguments() const {
    return ToCp1252(configuratorArguments);
}

std::vector<std::string> ProgramArguments::Cp1252ProcessArguments() const {
    return ToCp1252(processArguments);
}
