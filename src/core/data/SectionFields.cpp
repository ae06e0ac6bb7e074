/*
 * Moves record fields between members and the program-wide file store, in one direction fixed at
 * construction. Reading fetches the key's text through Read and hands it to the field's reader.
 * Writing formats the member and stores the text under the key.
 */
#include "data/SectionFields.h"

#include "data/CData_FileExRam.h"
#include "types/CData_Types.h"

namespace {
// Room for any value line; the readers cut texts to their field lengths.
constexpr std::size_t kValueBuffer = 256;
} // namespace

SectionFields::SectionFields(int direction, std::string_view section)
    : m_bReading(direction == 0), m_section(section) {}

std::string SectionFields::Read(std::string_view key, std::string_view defaultText) const {
    std::string text;
    FileStore().GetString(m_section, key, defaultText, text, kValueBuffer);
    return text;
}

void SectionFields::Switch(std::string_view key, int& value, int defaultValue) {
    Number(key, value, CData_Types::StrToBool, CData_Types::BoolToStr, defaultValue);
}

void SectionFields::Number(std::string_view key, int& value, IntReader reader, IntWriter writer,
                           int defaultValue) {
    std::string text;
    if (m_bReading) {
        // The default is formatted first and passed as the missing-key text, so a missing key
        // parses back to exactly the default value.
        writer(defaultValue, text);
        reader(value, Read(key, text).c_str());
        return;
    }
    writer(value, text);
    FileStore().PutString(m_section, key, text);
}

void SectionFields::Text(std::string_view key, std::string& value, TextReader reader) {
    if (m_bReading)
        reader(value, Read(key, "").c_str());
    else
        FileStore().PutString(m_section, key, value);
}
