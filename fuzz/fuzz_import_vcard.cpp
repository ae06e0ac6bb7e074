// Reads arbitrary bytes as a vCard file and makes an entry of every card with every name
// variant and number; every entry made must be a valid phonebook entry.
#include "import/CImportVCard.h"
#include "import/PhonebookImport.h"
#include "types/CData_Types.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CImportVCard reader;
    reader.Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    ImportOptions options;
    options.m_location = {"49", "0"};
    ImportReport report("card");
    for (const CImportVCard::Card& card : reader.Cards()) {
        for (int variant = 0; variant < 2; ++variant) {
            ImportedEntry entry;
            const int tels = static_cast<int>(card.m_tels.size());
            for (int tel = 0; tel <= tels; ++tel) {
                if (!PhonebookImport::EntryOfCard(card, variant, tel, options, report, entry))
                    continue;
                std::string name;
                std::string number;
                if (entry.m_strName.empty() || entry.m_strNumber.empty() ||
                    !CData_Types::StrToName(name, entry.m_strName.c_str()) ||
                    !CData_Types::StrToMsnExt(number, entry.m_strNumber.c_str()))
                    std::abort();
            }
        }
    }
    return 0;
}
