/*
 * Turns dialog and template texts into the names the file dialogs use. The functions share no
 * state, and SplitAt serves both the template title and the filter text.
 */
#include "docview/DocumentNames.h"

#include "phonetype/PhoneTypeCode.h"

#include <algorithm>

namespace DocumentNames {
namespace {

// The byte is compared unsigned, so code page 1252 letters above 0x7F are kept, while bytes below
// 0x20 and 0x7F become "_".
bool IsFileNameCharacter(char c) {
    constexpr std::string_view kReserved = "\\/:*?\"<>|";
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x20 && byte != 0x7F && kReserved.find(c) == std::string_view::npos;
}

// A trailing separator gives a last empty field, and empty text gives one empty field: "a|b|"
// splits into "a", "b" and "".
std::vector<std::string> SplitAt(std::string_view text, char separator) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        fields.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return fields;
}

} // namespace

std::string ProposeFileName(std::string_view name, std::string_view fallback) {
    // Without a dot, rfind gives npos and the whole name is kept; ".cfg" leaves nothing and so
    // gets the fallback.
    const std::size_t dot = name.rfind('.');
    std::string proposal(name.substr(0, dot));
    std::replace_if(
        proposal.begin(), proposal.end(), [](char c) { return !IsFileNameCharacter(c); }, '_');
    if (proposal.find_first_not_of('.') == std::string::npos)
        return std::string(fallback);
    return proposal;
}

std::string DefaultExtension(std::string_view oem, bool configuration, int phoneType,
                             std::string_view editionExtension) {
    // Every leading dot goes: ".cfg" gives "cfg", and an extension that is empty or only dots
    // gives none.
    if (!configuration || oem != "KAVLAN") {
        const std::size_t start = editionExtension.find_first_not_of('.');
        return start == std::string_view::npos ? std::string()
                                               : std::string(editionExtension.substr(start));
    }
    if (phoneType == kPhoneTX10)
        return "721";
    if (phoneType == kPhoneTX20)
        return "722";
    return {};
}

std::string DefaultTitle(std::string_view documentTemplate) {
    const std::vector<std::string> fields = SplitAt(documentTemplate, '\n');
    return fields.size() > 1 ? fields[1] : std::string();
}

std::string FileNameOf(std::string_view path) {
    const std::size_t slash = path.find_last_of('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::vector<FilterEntry> FilterEntries(std::string_view filter) {
    const std::vector<std::string> fields = SplitAt(filter, '|');
    std::vector<FilterEntry> entries;
    // Fields are taken in pairs up to the first empty description, so the closing "||" ends the
    // list: "Docs|*.cfg||" gives one entry, and an unpaired last description is dropped.
    for (std::size_t i = 0; i + 1 < fields.size(); i += 2) {
        if (fields[i].empty())
            break;
        entries.push_back({fields[i], fields[i + 1]});
    }
    return entries;
}

} // namespace DocumentNames
