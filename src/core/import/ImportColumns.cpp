/*
 * Finds the name and number columns of delimited rows, either from a header row matched against
 * known titles or, without a header, by counting what the cells of each column look like. Detect
 * resets every member, uses the first row as the header when IsHeader accepts it, and otherwise
 * guesses. NameColumn and NameOf read the indices that Detect leaves behind. Every title
 * comparison goes through Normalised, so case, quote characters and outer spaces do not matter.
 */
#include "import/ImportColumns.h"

#include <algorithm>
#include <cctype>

namespace {

// Removes quote characters anywhere, lowers each byte and trims spaces only, not tabs. Example: `
// "Last Name" ` becomes "last name".
std::string Normalised(std::string_view title) {
    std::string text;
    for (const char c : title) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\'')
            continue;
        text += static_cast<char>(std::tolower(byte));
    }
    const auto first = text.find_first_not_of(' ');
    const auto last = text.find_last_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

bool Contains(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

bool IsOneOf(const std::string& text, std::initializer_list<std::string_view> names) {
    return std::find(names.begin(), names.end(), text) != names.end();
}

// Bytes from 0x80 upward count as letters, so any non-ASCII UTF-8 character marks the cell as
// text.
bool HasLetter(std::string_view cell) {
    return std::any_of(cell.begin(), cell.end(), [](char c) {
        return std::isalpha(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80;
    });
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

// A few digits, "*" or "#": an internal number or a code.
bool IsShortNumber(std::string_view cell) {
    cell = Trim(cell);
    return !cell.empty() && cell.size() <= 6 && std::all_of(cell.begin(), cell.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) || c == '*' || c == '#';
    });
}

// The order of checks matters. A fax title stays fax even when it also says "phone", and a type or
// label column is never taken as a number column. Bare "tel" and "number" must be the whole title,
// while "tel." may appear anywhere.
ImportColumns::Role PhoneRole(const std::string& title) {
    using Role = ImportColumns::Role;
    if (Contains(title, "fax"))
        return Role::Fax;
    // Google writes "Phone 1 - Type" beside "Phone 1 - Value".
    if (Contains(title, "type") || Contains(title, "label") || Contains(title, "typ"))
        return Role::Other;
    constexpr std::string_view kParts[] = {"phone", "telefon", "rufnummer", "mobil",
                                           "handy", "cell",    "tel."};
    for (std::string_view part : kParts)
        if (Contains(title, part))
            return Role::Phone;
    if (IsOneOf(title, {"tel", "nummer", "number", "phone number", "telefonnummer"}))
        return Role::Phone;
    return Role::Other;
}

// Example: "Phone 1 - Value" normalises to "phone 1 - value", the first "value" becomes "type",
// and the result is the first column whose normalised title is "phone 1 - type". Returns -1 when
// the title has no "value" or no column matches.
int TypeColumnOf(const std::vector<std::string>& row, std::size_t valueColumn) {
    std::string title = Normalised(row[valueColumn]);
    const auto value = title.find("value");
    if (value == std::string::npos)
        return -1;
    title.replace(value, 5, "type");
    for (std::size_t i = 0; i < row.size(); ++i)
        if (Normalised(row[i]) == title)
            return static_cast<int>(i);
    return -1;
}

} // namespace

// Exact name titles are checked before the phone substrings, so for example "company name" is
// Company even though it contains no phone word.
ImportColumns::Role ImportColumns::RoleOfTitle(std::string_view title) {
    const std::string text = Normalised(title);
    if (IsOneOf(text, {"name", "display name", "full name", "anzeigename", "formatted name",
                       "vollständiger name", "kontakt", "contact"}))
        return Role::DisplayName;
    if (IsOneOf(text, {"first name", "given name", "firstname", "vorname", "givenname"}))
        return Role::FirstName;
    if (IsOneOf(text, {"middle name", "additional name", "weitere vornamen", "zweiter vorname"}))
        return Role::MiddleName;
    if (IsOneOf(text,
                {"last name", "family name", "surname", "lastname", "nachname", "familienname"}))
        return Role::LastName;
    if (IsOneOf(text, {"company", "organization", "organisation", "firma", "unternehmen",
                       "organization 1 - name", "organization name", "company name"}))
        return Role::Company;
    return PhoneRole(text);
}

// Example: "+49 (30) 1234-56" has 10 digits and only allowed separators, so it counts. "12" has
// too few digits, and "ext 12" has letters.
bool ImportColumns::LooksLikeNumber(std::string_view cell) {
    cell = Trim(cell);
    if (cell.empty() || HasLetter(cell))
        return false;
    int digits = 0;
    for (const char c : cell) {
        if (std::isdigit(static_cast<unsigned char>(c)))
            ++digits;
        else if (std::string_view(" +-/.()*#").find(c) == std::string_view::npos)
            return false;
    }
    return digits >= 3;
}

// The reset keeps columns from an earlier call out of the result. Only the first row can be a
// header.
void ImportColumns::Detect(const std::vector<std::vector<std::string>>& rows) {
    *this = ImportColumns();
    if (!rows.empty() && IsHeader(rows.front())) {
        TakeHeader(rows.front());
        return;
    }
    GuessWithoutHeader(rows);
}

// Returns -1 when there was no header (m_titles is empty) or nothing matches; the first matching
// column wins.
int ImportColumns::ColumnOfTitle(std::string_view title) const {
    const std::string wanted = Normalised(title);
    for (std::size_t i = 0; i < m_titles.size(); ++i)
        if (Normalised(m_titles[i]) == wanted)
            return static_cast<int>(i);
    return -1;
}

int ImportColumns::NameColumn() const {
    for (int column : {m_nDisplayName, m_nLastName, m_nFirstName, m_nMiddleName, m_nCompany})
        if (column >= 0)
            return column;
    return -1;
}

// Cells are trimmed, and a column beyond the row counts as empty. Example: first "Hans", middle
// "Peter", last "Müller" give "Müller, Hans Peter". With only one part set, that part is returned
// alone.
std::string ImportColumns::NameOf(const std::vector<std::string>& row) const {
    const auto cell = [&](int column) -> std::string {
        if (column < 0 || column >= static_cast<int>(row.size()))
            return {};
        return std::string(Trim(row[static_cast<std::size_t>(column)]));
    };
    if (!cell(m_nDisplayName).empty())
        return cell(m_nDisplayName);
    std::string given = cell(m_nFirstName);
    const std::string middle = cell(m_nMiddleName);
    if (!middle.empty())
        given += given.empty() ? middle : " " + middle;
    const std::string family = cell(m_nLastName);
    if (!family.empty() && !given.empty())
        return family + ", " + given;
    if (!family.empty() || !given.empty())
        return family + given;
    return cell(m_nCompany);
}

// A single number-like cell rejects the row, even when other titles are known. A fax title counts
// as known, because its role is not Other.
bool ImportColumns::IsHeader(const std::vector<std::string>& row) const {
    bool known = false;
    for (const std::string& cell : row) {
        if (LooksLikeNumber(cell))
            return false;
        known = known || RoleOfTitle(cell) != Role::Other;
    }
    return known;
}

// For each name role the first matching column wins. Every phone column is kept, and m_phoneTypes
// grows with m_phones so the two stay parallel. Fax columns are stored nowhere.
void ImportColumns::TakeHeader(const std::vector<std::string>& row) {
    m_bHeader = true;
    m_titles = row;
    for (std::size_t i = 0; i < row.size(); ++i) {
        const int column = static_cast<int>(i);
        int* target = nullptr;
        switch (RoleOfTitle(row[i])) {
        case Role::DisplayName:
            target = &m_nDisplayName;
            break;
        case Role::FirstName:
            target = &m_nFirstName;
            break;
        case Role::MiddleName:
            target = &m_nMiddleName;
            break;
        case Role::LastName:
            target = &m_nLastName;
            break;
        case Role::Company:
            target = &m_nCompany;
            break;
        case Role::Phone:
            m_phones.push_back(column);
            m_phoneTypes.push_back(TypeColumnOf(row, i));
            break;
        default:
            break;
        }
        if (target && *target < 0)
            *target = column;
    }
}

// A column gets at most one role, tried in order: display name, then number column, then short
// numbers. Each needs more than half of its non-empty cells to qualify. Short numbers are noted
// only after a display name column has been found to their left. Example: rows "1;Hans;030 1234"
// make column 0 nothing, column 1 the name and column 2 the number.
void ImportColumns::GuessWithoutHeader(const std::vector<std::vector<std::string>>& rows) {
    std::size_t width = 0;
    for (const auto& row : rows)
        width = std::max(width, row.size());
    // Short internal numbers ("12", "*31#") only count when no column holds longer ones, so
    // that a column of record numbers before the telephone numbers is not taken for them.
    int shortNumbers = -1;
    for (std::size_t column = 0; column < width; ++column) {
        int text = 0;
        int numbers = 0;
        int shortOnes = 0;
        int filled = 0;
        for (const auto& row : rows) {
            // Missing and blank cells do not count toward filled, so a sparse column is judged by
            // its filled cells.
            const std::string_view cell = column < row.size() ? Trim(row[column]) : "";
            if (cell.empty())
                continue;
            ++filled;
            numbers += LooksLikeNumber(cell) ? 1 : 0;
            shortOnes += IsShortNumber(cell) ? 1 : 0;
            text += HasLetter(cell) ? 1 : 0;
        }
        const int index = static_cast<int>(column);
        if (m_nDisplayName < 0 && filled > 0 && text * 2 > filled)
            m_nDisplayName = index;
        else if (m_phones.empty() && filled > 0 && numbers * 2 > filled)
            m_phones.push_back(index);
        else if (shortNumbers < 0 && m_nDisplayName >= 0 && filled > 0 && shortOnes * 2 > filled)
            shortNumbers = index;
    }
    if (m_phones.empty() && shortNumbers >= 0)
        m_phones.push_back(shortNumbers);
    // A file without a header has no type columns.
    m_phoneTypes.assign(m_phones.size(), -1);
}
