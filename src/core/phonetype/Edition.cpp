/*
 * Maps an OEM name to its edition by exact, case-sensitive comparison with six fixed names; any
 * other text, including an empty one, gives Edition::Other.
 */
#include "Edition.h"

#include <utility>

Edition EditionFromOem(std::string_view oem) {
    constexpr std::pair<std::string_view, Edition> kNames[] = {
        {"ORVEX", Edition::Orvex}, {"PRAVUS", Edition::Pravus}, {"SUDERIA", Edition::Suderia},
        {"DOLEN", Edition::Dolen}, {"KAVLAN", Edition::Kavlan}, {"MARTIX", Edition::Martix},
    };
    for (const auto& [name, edition] : kNames)
        if (name == oem)
            return edition;
    return Edition::Other;
}
