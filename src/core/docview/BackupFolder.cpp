/*
 * Builds and manages the backup files of one telephone's data. FolderOf places them under the data
 * path. TelephoneName turns the unit name or serial number into a name that is safe for the file
 * system, and NewPath adds a UTC stamp and, if needed, a counter so that no existing file is
 * named. BackupsOf finds one telephone's files by matching the whole file name, and orders them by
 * a key made of the stamp and the zero-padded counter. Prune deletes from the front of that order,
 * so it relies on BackupsOf listing the oldest first.
 */
#include "docview/BackupFolder.h"

#include "data/CData_All.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <regex>

namespace BackupFolder {
namespace {

// SafeName stops copying at this length, so a longer unit name is cut off at 40 characters.
constexpr std::size_t kNameMax = 40;

// Bytes of 0x80 and above are rejected before isalnum is asked, so a code page 1252 letter becomes
// "_" whatever the locale. For example, "Müller" gives "M_ller" and "Unit 3" gives "Unit_3".
std::string SafeName(const std::string& text) {
    std::string name;
    for (unsigned char c : text) {
        if (name.size() == kNameMax)
            break;
        const bool kept = (c < 0x80 && std::isalnum(c) != 0) || c == '-' || c == '_';
        name += kept ? static_cast<char>(c) : '_';
    }
    return name;
}

// A candidate made only of spaces or punctuation would turn into all underscores, so TelephoneName
// then tries the next candidate.
bool HasLetterOrDigit(const std::string& text) {
    return std::any_of(text.begin(), text.end(),
                       [](unsigned char c) { return c < 0x80 && std::isalnum(c) != 0; });
}

// gmtime_r makes the stamp independent of the local time zone. The format gives 15 characters,
// eight digits, a dash and six digits, which sort by time when compared as plain strings.
std::string Stamp(std::time_t now) {
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
    return text;
}

} // namespace

// An empty data path stands for the current directory, which gives "./backups".
std::string FolderOf(const std::string& dataPath) {
    return (std::filesystem::path(dataPath.empty() ? "." : dataPath) / "backups").string();
}

std::string TelephoneName(const CData_All& data) {
    for (const std::string* candidate :
         {&data.m_Cfg.m_Basic.m_strUnitName, &data.m_Version.m_strSerialNo}) {
        if (HasLetterOrDigit(*candidate))
            return SafeName(*candidate);
    }
    return "telephone";
}

// The loop tries "<base>.Qvl", then "<base>-2.Qvl", "-3" and so on, until exists reports false.
// The error_code overload also returns false when the check itself fails.
std::string NewPath(const std::string& folder, const std::string& telephone, std::time_t now) {
    const std::filesystem::path base =
        std::filesystem::path(folder) / (telephone + "-" + Stamp(now));
    std::filesystem::path path = base.string() + ".Qvl";
    std::error_code ignored;
    for (int n = 2; std::filesystem::exists(path, ignored); ++n)
        path = base.string() + "-" + std::to_string(n) + ".Qvl";
    return path.string();
}

std::vector<std::string> BackupsOf(const std::string& folder, const std::string& telephone) {
    // Telephone names hold only letters, digits, "-" and "_", none special in a pattern.
    const std::regex pattern(telephone + "-[0-9]{8}-[0-9]{6}(-[0-9]+)?\\.Qvl");
    std::vector<std::pair<std::string, std::string>> found; // sort key, path
    std::error_code code;
    // With the error_code overload, a folder that is missing or unreadable gives an empty loop and
    // so no backups instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, code)) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_regular_file(code) || !std::regex_match(name, pattern))
            continue;
        // "-2" after the seconds sorts after the plain name of the same second.
        std::string key = name.substr(telephone.size() + 1, 15);
        const std::size_t dash = name.find('-', telephone.size() + 16);
        // A plain name counts as number 1, so it sorts before its "-2" sibling.
        const int number = dash == std::string::npos ? 1 : std::stoi(name.substr(dash + 1));
        // Numbers are padded to six digits so that "-10" sorts after "-9": the keys compare as
        // "<stamp>-000009" < "<stamp>-000010".
        key += "-" + std::string(6 - std::min<std::size_t>(6, std::to_string(number).size()), '0') +
               std::to_string(number);
        found.emplace_back(std::move(key), entry.path().string());
    }
    std::sort(found.begin(), found.end());
    std::vector<std::string> paths;
    for (auto& [key, path] : found)
        paths.push_back(std::move(path));
    return paths;
}

// A keep below 1 counts as 1. With 25 backups and keep 20, indices 0 to 4 (the five oldest) are
// removed. A failed remove is not counted.
int Prune(const std::string& folder, const std::string& telephone, int keep) {
    std::vector<std::string> backups = BackupsOf(folder, telephone);
    const std::size_t kept = static_cast<std::size_t>(std::max(keep, 1));
    int removed = 0;
    std::error_code code;
    for (std::size_t i = 0; i + kept < backups.size(); ++i)
        removed += std::filesystem::remove(backups[i], code) ? 1 : 0;
    return removed;
}

} // namespace BackupFolder
