/*
 * Parses one command's arguments in a single pass. Help flags set a flag, an argument not starting
 * with '-' (or a lone "-") is kept as a positional in order, flags are stored with an empty value,
 * and a value option takes what follows '=' or the next argument. Flags and values share one map
 * keyed by option name, so any repeat fails when it is inserted. Each failure writes error and
 * returns false at once, keeping whatever was parsed before it.
 */
#include "CommandArguments.h"

bool CommandArguments::Parse(const std::vector<std::string>& arguments,
                             const std::set<std::string>& valueOptions, std::string& error) {
    // Without flags, every option must take a value.
    return Parse(arguments, valueOptions, {}, error);
}

bool CommandArguments::Parse(const std::vector<std::string>& arguments,
                             const std::set<std::string>& valueOptions,
                             const std::set<std::string>& flagOptions, std::string& error) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Help may appear anywhere; the remaining arguments are still parsed, so a bad option
        // fails even next to --help.
        if (argument == "--help" || argument == "-h") {
            m_bHelp = true;
            continue;
        }
        if (argument.empty()) {
            // Every argument names a file, a device or a folder: an empty one names nothing.
            error = "an empty argument names no file";
            return false;
        }
        // A lone "-" is shorter than two characters and so becomes a positional.
        if (argument.size() < 2 || argument[0] != '-') {
            m_positionals.push_back(argument);
            continue;
        }
        // Flags are matched on the whole argument, so "--json=1" is split below and fails as
        // unknown unless it is also a value option.
        if (flagOptions.count(argument) != 0) {
            if (!Take(argument, "", error))
                return false;
            continue;
        }
        // For example "--edition=DIR" gives option "--edition" with value "DIR"; without '=', find
        // yields npos and substr keeps the whole argument.
        const std::size_t equals = argument.find('=');
        const std::string option = argument.substr(0, equals);
        if (valueOptions.count(option) == 0) {
            error = "unknown option " + option;
            return false;
        }
        if (equals != std::string::npos) {
            if (!TakeValue(option, argument.substr(equals + 1), error))
                return false;
            continue;
        }
        if (i + 1 >= arguments.size()) {
            error = "option " + option + " needs a value";
            return false;
        }
        // The next argument is taken even when it starts with '-', so "-o -x" makes "-x" the value
        // of -o.
        if (!TakeValue(option, arguments[++i], error))
            return false;
    }
    return true;
}

bool CommandArguments::TakeValue(const std::string& option, const std::string& value,
                                 std::string& error) {
    // An empty device, file or folder would fall through to a default nobody chose.
    if (value.empty()) {
        error = "option " + option + " needs a value, not an empty one";
        return false;
    }
    return Take(option, value, error);
}

bool CommandArguments::Take(const std::string& option, const std::string& value,
                            std::string& error) {
    // emplace keeps the first value and fails on a second, so "--edition A --edition=B" and a
    // repeated flag are both refused.
    if (!m_values.emplace(option, value).second) {
        error = "option " + option + " given twice";
        return false;
    }
    return true;
}

// A flag that was given returns its empty value, not the fallback.
std::string CommandArguments::Value(const std::string& option, const std::string& fallback) const {
    const auto found = m_values.find(option);
    return found == m_values.end() ? fallback : found->second;
}
