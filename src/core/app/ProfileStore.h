#pragma once

#include <string>

// Where the settings profile lives: integers and texts by section and key, below the profile
// key chosen at start-up. The platform stores them with QSettings; tests use a map.
class ProfileStore {
public:
    virtual ~ProfileStore() = default;
    // The stored integer, or defaultValue when the key is missing or holds no integer.
    virtual int GetInt(const std::string& section, const std::string& key,
                       int defaultValue) const = 0;
    // The stored text (code page 1252), or defaultValue when the key is missing.
    virtual std::string GetText(const std::string& section, const std::string& key,
                                const std::string& defaultValue) const = 0;
    // Store a value; 1 on success, 0 when the store refused it.
    virtual int SetInt(const std::string& section, const std::string& key, int value) = 0;
    virtual int SetText(const std::string& section, const std::string& key,
                        const std::string& value) = 0;
};
