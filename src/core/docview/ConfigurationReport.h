#pragma once

#include <string>
#include <vector>

#include "common_files/UiTextLookup.h"

class CData;
class CData_All;

// The configuration report: every setting of a data set, grouped as the editing pages group
// them, with the user-interface texts of the current language for titles, setting names and
// column captions. Lists (keys, MSNs, VIP and filter entries, alarm calls, time windows, module
// keys) are tables with the pages' columns. Values are as the pages show them (list texts,
// check-box states); settings internal to the telephone are left out. Secrets (the PIN, the
// voice-mail PIN) are never part of it. Texts are code page 1252.
namespace ConfigurationReport {

struct Table {
    std::vector<std::string> columns;
    std::vector<std::vector<std::string>> rows;
};

struct Section {
    std::string title;
    // Setting name and value pairs.
    std::vector<std::pair<std::string, std::string>> settings;
    std::vector<Table> tables;
};

std::vector<Section> Build(CData_All& data, const UiTextLookup& texts = ProgramTexts());
// "Configuration report", the telephone type and the unit name where there is one.
std::string Title(const CData_All& data, const UiTextLookup& texts = ProgramTexts());

// The report as one HTML page (UTF-8, every text escaped).
std::string Html(const std::vector<Section>& sections, const std::string& title);

// The setting names and values of one record as its document section holds them, without
// secrets and raw byte structures. Written through the program-wide file store to a temporary
// file; the store's file name is restored afterwards.
std::vector<std::pair<std::string, std::string>> DocumentSettings(CData& record);

// True for a setting that must never be shown: a PIN of any kind.
bool IsSecret(const std::string& settingName);

} // namespace ConfigurationReport
