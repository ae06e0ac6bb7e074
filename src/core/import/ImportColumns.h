#pragma once

#include <string>
#include <string_view>
#include <vector>

// Which columns of a delimited file hold the name and the numbers.
//
// A header row is recognised by the column names of common exports in English and German
// (name, first/middle/last name, display name, company, phone/telephone/Telefon/Rufnummer,
// mobile/Mobil, work/home phone, Google's "Phone 1 - Value"); fax columns never count as
// numbers. Without a header the name is the first mostly-text column and the number the first
// mostly-number column. All column numbers are 0-based; -1 means none.
class ImportColumns {
public:
    enum class Role { Other, DisplayName, FirstName, MiddleName, LastName, Company, Phone, Fax };

    // The role of a header title (case and surrounding blanks ignored).
    static Role RoleOfTitle(std::string_view title);
    // True when a cell looks like a telephone number (digits with separators, at least three
    // digits, no letters).
    static bool LooksLikeNumber(std::string_view cell);

    // Detects the layout from the first rows of the file (UTF-8 cells).
    void Detect(const std::vector<std::vector<std::string>>& rows);
    // Uses a header row as given (for a column that the user names).
    int ColumnOfTitle(std::string_view title) const;

    bool m_bHeader = false;
    std::vector<std::string> m_titles;
    int m_nDisplayName = -1;
    int m_nFirstName = -1;
    int m_nMiddleName = -1;
    int m_nLastName = -1;
    int m_nCompany = -1;
    // Number columns in file order: every phone column of a header, or the first
    // mostly-number column of a file without one.
    std::vector<int> m_phones;
    // For each number column, the column naming its kind (Google's "Phone 1 - Type" beside
    // "Phone 1 - Value"), or -1; a row whose kind says fax does not use that number.
    std::vector<int> m_phoneTypes;

    // The first name column: display name, else last, first, middle name, else company.
    int NameColumn() const;
    // The name of a row: the display name when set, else "Last, First Middle" from the parts,
    // else the company.
    std::string NameOf(const std::vector<std::string>& row) const;

private:
    bool IsHeader(const std::vector<std::string>& row) const;
    void TakeHeader(const std::vector<std::string>& row);
    void GuessWithoutHeader(const std::vector<std::vector<std::string>>& rows);
};
