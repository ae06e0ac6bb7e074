/*
 * Turns the program's arguments and the process's command line into StartupModes. Each mode flag
 * is a search for an option that is either a whole argument or an argument's start followed by
 * "/". In QPX mode the joined argument text is then cut at "/" into the two QPX texts and a
 * permission number. The helpers hold no state; only ReadCommandLine is used from outside.
 */
#include "CommandLine.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <span>
#include <string_view>

namespace {

constexpr std::string_view kSimulation = "/SIMU";
constexpr std::string_view kSystel = "/SYSTEL";
constexpr std::string_view kQpx = "/QPX";
constexpr std::string_view kDownload = "/DOWNLOAD";
constexpr char kQpxBlank = static_cast<char>(0xB6);
constexpr int kPabxAllowBit = 0x200;

// For "/QPX": "/QPX" and "/QPX/a/b/512" match, while "/QPXY" and "/QPx" do not, because the
// comparison is case-sensitive.
bool IsOption(std::string_view argument, std::string_view option) {
    if (!argument.starts_with(option))
        return false;
    return argument.size() == option.size() || argument[option.size()] == '/';
}

// Returns 1 or 0 rather than bool because the StartupModes flags are int fields.
int HasOption(std::span<const std::string> arguments, std::string_view option) {
    for (const std::string& argument : arguments)
        if (IsOption(argument, option))
            return 1;
    return 0;
}

std::string JoinArguments(const std::vector<std::string>& arguments) {
    std::string text;
    for (const std::string& argument : arguments) {
        if (!text.empty())
            text += ' ';
        text += argument;
    }
    return text;
}

// Example: "/QPX/ab//512" gives "QPX", "ab", "512". The leading and doubled slashes yield empty
// pieces, which are skipped. The loop runs while start <= size, so a last piece with no slash
// after it is still taken; npos is clamped to the size.
std::vector<std::string> SplitAtSlash(const std::string& text) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('/', start), text.size());
        if (end > start)
            pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::string QpxText(const std::vector<std::string>& pieces, std::size_t index) {
    if (index >= pieces.size())
        return {};
    std::string text = pieces[index];
    std::replace(text.begin(), text.end(), kQpxBlank, ' ');
    return text;
}

// Like atoi: leading blanks, an optional sign and the digits that follow; 0 otherwise.
int QpxNumber(const std::vector<std::string>& pieces, std::size_t index) {
    if (index >= pieces.size())
        return 0;
    std::string_view text = pieces[index];
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    // from_chars rejects a leading '+', so it is stripped here; trailing non-digits are ignored,
    // so "12x" counts as 12.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    int number = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
    return result.ec == std::errc() ? number : 0;
}

} // namespace

StartupModes ReadCommandLine(const std::vector<std::string>& arguments,
                             const std::vector<std::string>& processArguments,
                             int authenticationMode) {
    StartupModes modes;
    std::span<const std::string> processOptions(processArguments);
    // The first process element is the program path and must never match an option.
    if (!processOptions.empty())
        processOptions = processOptions.subspan(1);
    modes.m_bSimulation = HasOption(arguments, kSimulation);
    modes.m_bSystel = HasOption(processOptions, kSystel);
    modes.m_bQPX = HasOption(processOptions, kQpx);
    modes.m_bDownload = HasOption(arguments, kDownload);

    const std::string argumentText = JoinArguments(arguments);
    // Outside USER mode, piece 0 is the option itself. Example: "/QPX/Line A/ext/512" gives the
    // texts "Line A" and "ext", and 512 has bit 0x200 set, so both permissions are 1.
    std::size_t first = 1;
    if (authenticationMode == kAuthenticationUser) {
        first = 0;
        if (!argumentText.empty())
            modes.m_bQPX = 1;
    }
    if (!modes.m_bQPX)
        return modes;
    const std::vector<std::string> pieces = SplitAtSlash(argumentText);
    modes.m_strQpxText1 = QpxText(pieces, first);
    modes.m_strQpxText2 = QpxText(pieces, first + 1);
    // A single bit grants reading and writing alike; 511 would grant neither.
    const int allowed = (QpxNumber(pieces, first + 2) & kPabxAllowBit) != 0 ? 1 : 0;
    modes.m_bPabxRxAllowed = allowed;
    modes.m_bPabxTxAllowed = allowed;
    return modes;
}
