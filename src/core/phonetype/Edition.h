#pragma once

#include <string_view>

// The editions whose OEM name changes the rules; every other OEM name is the default edition.
enum class Edition { Other, Orvex, Pravus, Suderia, Dolen, Kavlan, Martix };

// The edition of an OEM name ("ORVEX" ...), compared with case.
Edition EditionFromOem(std::string_view oem);
