#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

// The arguments of one command: options that take a value ("-o FILE", "--phone=TX10"), the help
// flag and the positional arguments, in the order given.
class CommandArguments {
public:
    // valueOptions names the options that take a value. Returns false with a message for an
    // unknown option, a missing or empty value, an empty argument or an option given twice.
    bool Parse(const std::vector<std::string>& arguments, const std::set<std::string>& valueOptions,
               std::string& error);

    // The same with options that take no value (flags), asked with Has().
    bool Parse(const std::vector<std::string>& arguments, const std::set<std::string>& valueOptions,
               const std::set<std::string>& flagOptions, std::string& error);
    bool Help() const { return m_bHelp; }
    bool Has(const std::string& option) const { return m_values.count(option) != 0; }
    // The option's value, or fallback when it was not given.
    std::string Value(const std::string& option, const std::string& fallback = {}) const;
    const std::vector<std::string>& Positionals() const { return m_positionals; }

private:
    bool Take(const std::string& option, const std::string& value, std::string& error);
    bool TakeValue(const std::string& option, const std::string& value, std::string& error);

    bool m_bHelp = false;
    std::map<std::string, std::string> m_values;
    std::vector<std::string> m_positionals;
};
