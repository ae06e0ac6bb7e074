/*
 * Writes the phonebook to a tab-separated text file, and fills a phonebook to its capacity with
 * generated entries. Both walk the list with GetFirst and GetNext and skip any item that is not a
 * CData_DialName. Failures are reported as trace lines under the main frame's class name.
 */
#include "PhonebookFile.h"

#include "common_files/Trace.h"
#include "data/CData_AllDialName.h"
#include "data/CData_DialName.h"

#include <cstdio>
#include <fstream>

namespace PhonebookFile {
namespace {

constexpr char kClass[] = "CMainFrame";
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr unsigned kLetters = 52;

// Two letters from the 52-letter alphabet, then the padded count. For example, n = 53 gives 53 %
// 52 = 1 and 53 / 52 = 1, so the result is "BB TestName 0053". n = 0 gives "AA TestName 0000".
std::string TestName(unsigned n) {
    char text[32];
    std::snprintf(text, sizeof text, "%c%c TestName %04u", kAlphabet[n % kLetters],
                  kAlphabet[(n / kLetters) % kLetters], n);
    return text;
}

// n = 7 gives "0007" followed by the fixed run of zeros. A count above 9999 just prints more
// digits, which still fits in the buffer.
std::string TestNumber(unsigned n) {
    char text[32];
    std::snprintf(text, sizeof text, "%04u00000000000000000000", n);
    return text;
}

} // namespace

int Export(CData_AllDialName& phonebook, const std::string& path) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) {
        Trace::Line(kClass, "OnFileExportDialname() cannot create " + path);
        return 0;
    }
    CData_LstData& list = phonebook.List();
    for (CData* item = list.GetFirst(); item; item = list.GetNext()) {
        const auto* entry = dynamic_cast<const CData_DialName*>(item);
        if (entry)
            file << entry->m_strName << '\t' << entry->m_strMsnExt << "\r\n";
    }
    // Flushing before the check makes write errors still held in the stream buffer show up here,
    // not in the destructor.
    file.flush();
    if (!file) {
        Trace::Line(kClass, "OnFileExportDialname() cannot write " + path);
        return 0;
    }
    return 1;
}

void FillWithTestEntries(CData_AllDialName& phonebook) {
    CData_LstData& list = phonebook.List();
    std::uint32_t id = 0;
    // Each new entry takes the lowest id not yet used. If Add refuses an entry, the loop stops
    // instead of spinning with the count unchanged.
    while (list.GetCount() < list.GetCapacity()) {
        while (list.GetById(id))
            ++id;
        auto entry = std::make_unique<CData_DialName>();
        entry->SetIndex(id);
        if (!list.Add(std::move(entry)))
            break;
    }
    unsigned n = 0;
    // n advances for every item, including skipped ones, so each name and number follows the
    // entry's position in the list.
    for (CData* item = list.GetFirst(); item; item = list.GetNext(), ++n) {
        if (auto* entry = dynamic_cast<CData_DialName*>(item)) {
            entry->m_strName = TestName(n);
            entry->m_strMsnExt = TestNumber(n);
        }
    }
    // Sorting comes last, after the names exist to sort by.
    phonebook.Sort();
}

} // namespace PhonebookFile
