#pragma once

#include <string>
#include <string_view>

// Moves the fields of one record between its members and its document section, in one direction,
// through the field readers and writers of CData_Types. Reading a missing key gives the field the
// default the caller names (the record's default); a bad value gets the reader's substitute.
class SectionFields {
public:
    using IntReader = int (*)(int& value, const char* text);
    using IntWriter = int (*)(int& value, std::string& text);
    using TextReader = int (*)(std::string& out, const char* text);

    // Direction 0 reads from the program-wide file store, any other value writes to it. The
    // section name is not copied: it must outlive this object (a record passes its own name).
    SectionFields(int direction, std::string_view section);

    bool Reading() const { return m_bReading; }

    // An On/Off switch.
    void Switch(std::string_view key, int& value, int defaultValue = 0);
    // A number with a named reader and writer.
    void Number(std::string_view key, int& value, IntReader reader, IntWriter writer,
                int defaultValue);
    // A text: read through its reader (missing: empty), written unchanged.
    void Text(std::string_view key, std::string& value, TextReader reader);

private:
    // The stored text of the key, or defaultText when the key is missing.
    std::string Read(std::string_view key, std::string_view defaultText) const;

    bool m_bReading;
    std::string_view m_section;
};
