#include "ConfigurationReport.h"

#include "app/CTF10CfApp.h"
#include "phonetype/PhoneTypeCode.h"
#include "common_files/CUiTextStore.h"
#include "common_files/ResourceIds.h"
#include "common_files/StringSource.h"
#include "data/CData_All.h"
#include "data/CData_FileExRam.h"
#include "docview/PageSet.h"
#include "docview/PhonebookExport.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace ConfigurationReport {
namespace {

constexpr int kModuleKeys = 42;
constexpr char kHidden[] = "****";

std::string Text(unsigned id, const char* builtIn) {
    const std::string text = LoadUiString(id);
    return text.empty() ? builtIn : text;
}

std::string Caption(unsigned dialogId, const char* builtIn) {
    const std::string text = UiTexts().DialogCaption(dialogId);
    return text.empty() ? builtIn : text;
}

std::string Trimmed(std::string text) {
    const std::size_t end = text.find_last_not_of(' ');
    text.erase(end == std::string::npos ? 0 : end + 1);
    const std::size_t begin = text.find_first_not_of(' ');
    return begin == std::string::npos ? std::string() : text.substr(begin);
}

bool IsPrintable(const std::string& value) {
    return std::none_of(value.begin(), value.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

template <typename Record>
std::vector<std::string> InfoRow(const Record& record, std::initializer_list<int> columns) {
    std::vector<std::string> row;
    for (int column : columns)
        row.push_back(Trimmed(record.GetInfo(column)));
    return row;
}

// Key records: label, use, number or parameter, name; the number of a voice-mail key is its
// PIN and is hidden.
template <typename Keys> Table KeyTable(const Keys& keys, std::size_t first, std::size_t count) {
    Table table{{Text(IDS_STR_KEY_ID, "Key"), Text(IDS_STR_KEY_USE, "Use"),
                 Text(IDS_STR_KEY_KEY, "Number"), Text(IDS_STR_KEY_LABEL, "Label")},
                {}};
    for (std::size_t i = first; i < first + count && i < keys.size(); ++i) {
        std::vector<std::string> row = InfoRow(keys[i], {0, 1, 2, 3});
        if (keys[i].m_nKeyUse == KeyUse::VMail && !row[2].empty())
            row[2] = kHidden;
        table.rows.push_back(std::move(row));
    }
    return table;
}

Section SettingsSection(const std::string& title, std::initializer_list<CData*> records) {
    Section section{title, {}, {}};
    for (CData* record : records)
        for (auto& setting : DocumentSettings(*record))
            section.settings.push_back(std::move(setting));
    return section;
}

Section TelephoneSection(CData_All& data) {
    Section section =
        SettingsSection(Caption(IDD_DLG_VERSION, "Telephone version"), {&data.m_Version});
    section.settings.insert(section.settings.begin(),
                            {Text(IDS_STR_REPORT_PHONETYPE, "Telephone type"),
                             PhoneTypeName(data.m_Version.m_nPhoneType)});
    return section;
}

Section MsnSection(CData_All& data) {
    Section section{Caption(IDD_DLGS_MSNPARA, "MSN"), {}, {}};
    Table table{{Text(IDS_STR_MSNPARA_ID, "No."), Text(IDS_STR_MSNPARA_MSN, "MSN"),
                 Text(IDS_STR_MSNPARA_TXT, "Name"), Text(IDS_STR_MSNPARA_LOUD, "Volume"),
                 Text(IDS_STR_MSNPARA_MELODY, "Melody"),
                 Text(IDS_STR_MSNPARA_PAYCOUNTER, "Charges")},
                {}};
    const int count = std::clamp(Props().m_nMsnCount, 0, int(data.m_Cfg.m_MsnPara.size()));
    for (int i = 0; i < count; ++i)
        table.rows.push_back(InfoRow(data.m_Cfg.m_MsnPara[std::size_t(i)], {0, 1, 2, 3, 4, 6}));
    section.tables.push_back(std::move(table));
    return section;
}

Section VipSection(CData_All& data) {
    Section section{Caption(IDD_DLGS_DIALVIP, "VIP list"), {}, {}};
    Table table{{Text(IDS_STR_DIALVIP_ID, "No."), Text(IDS_STR_DIALVIP_MSN, "Number"),
                 Text(IDS_STR_DIALVIP_NAME, "Name")},
                {}};
    for (const CData_DialVip& vip : data.m_Cfg.m_DialVip)
        table.rows.push_back(InfoRow(vip, {0, 1, 2}));
    section.tables.push_back(std::move(table));
    return section;
}

Section FilterSection(CData_All& data) {
    Section section{Caption(IDD_DLGS_DIALFILTER, "Dial filter"), {}, {}};
    const std::vector<std::string> columns{Text(IDS_STR_DIALFILTER_ID, "Entry"),
                                           Text(IDS_STR_DIALFILTER_MSN, "Number")};
    Table dial{columns, {}};
    for (const CData_DialFilter& filter : data.m_Cfg.m_DialFilter)
        dial.rows.push_back(InfoRow(filter, {0, 1}));
    section.tables.push_back(std::move(dial));
    if (Props().m_bCallFilter) {
        Table call{columns, {}};
        for (const CData_CallFilter& filter : data.m_Cfg.m_CallFilter)
            call.rows.push_back(InfoRow(filter, {0, 1}));
        section.tables.push_back(std::move(call));
    }
    return section;
}

Section KeySection(CData_All& data) {
    Section section{Caption(IDD_DLGS_KEY, "Function keys"), {}, {}};
    section.tables.push_back(KeyTable(data.m_Cfg.m_Key, 0, std::size_t(data.GetKeyCount())));
    return section;
}

Section AnswerMachineSection(CData_All& data) {
    CData_AllCfg& cfg = data.m_Cfg;
    Section section = SettingsSection(Caption(IDD_DLGS_ANSWERMACHINE, "Answering machine"),
                                      {&cfg.m_AnswerMaschine, &cfg.m_AnsMaschInfoText});
    for (CData_AnsMaschTimeType& time : cfg.m_AnsMaschTimeType)
        for (auto& setting : DocumentSettings(time))
            section.settings.push_back(std::move(setting));
    Table perMsn{{Text(IDS_STR_MSNPARA_ID, "No."), Text(IDS_STR_ANSWER_PER_MSN_ACTIV, "Active"),
                  Text(IDS_STR_ANSWER_PER_MSN_WAIT_TIME, "Answer after"),
                  Text(IDS_STR_ANSWER_PER_MSN_DURATION_TIME, "Message length")},
                 {}};
    for (const CData_AnsMaschPerMsn& msn : cfg.m_AnsMaschPerMsn)
        perMsn.rows.push_back(InfoRow(msn, {0, 1, 2, 3}));
    section.tables.push_back(std::move(perMsn));
    return section;
}

Section ModuleSection(CData_All& data, int slot) {
    CData_VersionModule& module = data.m_Cfg.m_VersionModule[std::size_t(slot)];
    std::string title = LoadUiString(IDS_STR_MODULE_PAGE1 + unsigned(slot) - 1);
    if (title.empty())
        title = "Module " + std::to_string(slot);
    Section section = SettingsSection(title, {&module});
    section.tables.push_back(KeyTable(data.m_Cfg.m_KeyKM2, std::size_t(kModuleKeys * (slot - 1)),
                                      std::size_t(kModuleKeys)));
    return section;
}

void AddOptionalSections(CData_All& data, std::vector<Section>& sections) {
    const PhoneTypeProperties& props = Props();
    CData_AllCfg& cfg = data.m_Cfg;
    if (props.m_bAlarmCall) {
        Section alarms{Caption(IDD_DLGS_ALARMCALL, "Alarm calls"), {}, {}};
        for (CData_AlarmCall& alarm : cfg.m_AlarmCall)
            for (auto& setting : DocumentSettings(alarm))
                alarms.settings.push_back(std::move(setting));
        sections.push_back(std::move(alarms));
    }
    if (PageSet::HasAnswerMachinePage(props, data))
        sections.push_back(AnswerMachineSection(data));
    if (props.m_bTone)
        sections.push_back(SettingsSection(Text(IDS_STR_REPORT_TONE, "Tones"), {&cfg.m_Tone}));
    if (props.m_bVoiceMail)
        sections.push_back(
            SettingsSection(Text(IDS_STR_REPORT_VOICEMAIL, "Voice mail"), {&cfg.m_VoiceMail}));
    if (props.m_bAudio)
        sections.push_back(SettingsSection(Text(IDS_STR_REPORT_AUDIO, "Audio"), {&cfg.m_Audio}));
    for (int slot = 1; slot < CData_AllCfg::kModules; ++slot)
        if (cfg.m_VersionModule[std::size_t(slot)].m_nModuleType == CData_VersionModule::kKM2)
            sections.push_back(ModuleSection(data, slot));
}

std::string Escaped(const std::string& cp1252) {
    std::string out;
    for (char c : PhonebookExport::Cp1252ToUtf8(cp1252)) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

void HtmlTable(std::ostringstream& html, const Table& table) {
    html << "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n<tr>";
    for (const std::string& column : table.columns)
        html << "<th align=\"left\">" << Escaped(column) << "</th>";
    html << "</tr>\n";
    for (const auto& row : table.rows) {
        html << "<tr>";
        for (const std::string& cell : row)
            html << "<td>" << Escaped(cell) << "</td>";
        html << "</tr>\n";
    }
    html << "</table>\n";
}

} // namespace

bool IsSecret(const std::string& settingName) {
    std::string lower;
    for (char c : settingName)
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower.find("pin") != std::string::npos;
}

std::vector<std::pair<std::string, std::string>> DocumentSettings(CData& record) {
    std::vector<std::pair<std::string, std::string>> settings;
    const std::string savedName = FileStore().GetFileName();
    const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                       ("tf10-report-" + std::to_string(::getpid()) + ".Qvl");
    CData::SetFile(path.string());
    if (FileStore().Open(0)) {
        record.MoveFile(1, 0);
        FileStore().Close();
        std::ifstream in(path, std::ios::binary);
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            const std::size_t equals = line.find('=');
            if (line.empty() || line.front() == '[' || equals == std::string::npos)
                continue;
            std::string name = line.substr(0, equals);
            std::string value = line.substr(equals + 1);
            if (!IsSecret(name) && IsPrintable(value))
                settings.emplace_back(std::move(name), std::move(value));
        }
    }
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    CData::SetFile(savedName);
    return settings;
}

std::vector<Section> Build(CData_All& data) {
    std::vector<Section> sections;
    sections.push_back(TelephoneSection(data));
    if (!TheApp().m_bAppCfg)
        return sections;
    sections.push_back(
        SettingsSection(Caption(IDD_DLGE_BASIC, "Telephone"), {&data.m_Cfg.m_Basic}));
    sections.push_back(MsnSection(data));
    sections.push_back(VipSection(data));
    sections.push_back(KeySection(data));
    sections.push_back(FilterSection(data));
    AddOptionalSections(data, sections);
    return sections;
}

std::string Title(const CData_All& data) {
    std::string title = Text(IDS_STR_REPORT_TITLE, "Configuration report") + " - " +
                        PhoneTypeName(data.m_Version.m_nPhoneType);
    if (!data.m_Cfg.m_Basic.m_strUnitName.empty())
        title += " - " + data.m_Cfg.m_Basic.m_strUnitName;
    return title;
}

std::string Html(const std::vector<Section>& sections, const std::string& title) {
    std::ostringstream html;
    html << "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" << Escaped(title)
         << "</title></head>\n<body>\n<h1>" << Escaped(title) << "</h1>\n";
    for (const Section& section : sections) {
        html << "<h2>" << Escaped(section.title) << "</h2>\n";
        if (!section.settings.empty()) {
            html << "<table cellspacing=\"0\" cellpadding=\"2\">\n";
            for (const auto& [name, value] : section.settings)
                html << "<tr><td>" << Escaped(name) << "</td><td>" << Escaped(value)
                     << "</td></tr>\n";
            html << "</table>\n";
        }
        for (const Table& table : section.tables)
            HtmlTable(html, table);
    }
    html << "</body></html>\n";
    return html.str();
}

} // namespace ConfigurationReport
