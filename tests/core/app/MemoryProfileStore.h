/*
 * In-memory ProfileStore for tests. Values keyed by section and key hold an int or a string, and
 * every Set call appends "Section/Key" to a log so checks can see which settings were saved and in
 * what order.
 */
#pragma once

#include "app/ProfileStore.h"

#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

// A settings profile in memory that also records the order of writes.
class MemoryProfileStore : public ProfileStore {
public:
    using Value = std::variant<int, std::string>;

    int GetInt(const std::string& section, const std::string& key, int fallback) const override;
    std::string GetText(const std::string& section, const std::string& key,
                        const std::string& defaultValue) const override;
    int SetInt(const std::string& section, const std::string& key, int value) override;
    int SetText(const std::string& section, const std::string& key,
                const std::string& value) override;

    // True when any value, int or text, is stored under the pair.
    bool Has(const std::string& section, const std::string& key) const;
    // Every write as "Section/Key", in order.
    const std::vector<std::string>& Writes() const { return m_writes; }

private:
    std::map<std::pair<std::string, std::string>, Value> m_values;
    std::vector<std::string> m_writes;
};
