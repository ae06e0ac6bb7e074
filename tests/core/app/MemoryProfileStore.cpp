/*
 * Keeps profile values in a map keyed by section and key, each value an int or a text, and logs
 * every write.
 */
#include "MemoryProfileStore.h"

int MemoryProfileStore::GetInt(const std::string& section, const std::string& key,
                               int defaultValue) const {
    const auto it = m_values.find({section, key});
    // A value of the other kind counts as absent: after SetText("S","K","5"), GetInt("S","K",0)
    // gives 0, and GetText behaves the same way for ints.
    if (it == m_values.end() || !std::holds_alternative<int>(it->second))
        return defaultValue;
    return std::get<int>(it->second);
}

std::string MemoryProfileStore::GetText(const std::string& section, const std::string& key,
                                        const std::string& defaultValue) const {
    const auto it = m_values.find({section, key});
    if (it == m_values.end() || !std::holds_alternative<std::string>(it->second))
        return defaultValue;
    return std::get<std::string>(it->second);
}

int MemoryProfileStore::SetInt(const std::string& section, const std::string& key, int value) {
    // A write replaces any earlier value and kind under the pair, yet every write is logged,
    // repeats included.
    m_values[{section, key}] = value;
    m_writes.push_back(section + "/" + key);
    return 1;
}

int MemoryProfileStore::SetText(const std::string& section, const std::string& key,
                                const std::string& value) {
    m_values[{section, key}] = value;
    m_writes.push_back(section + "/" + key);
    return 1;
}

bool MemoryProfileStore::Has(const std::string& section, const std::string& key) const {
    return m_values.contains({section, key});
}
