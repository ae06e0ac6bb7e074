/*
 * Builds a configuration report from a data set and renders it as HTML. Build collects Sections,
 * each with a title, name and value settings, and tables. The telephone section always comes
 * first; the basic, MSN, VIP, key and filter sections, and the optional sections chosen by the
 * phone type's properties, are added only when TheApp().m_bAppCfg is set. Setting names and values
 * come from DocumentSettings, which writes a record through the file store into a private
 * temporary file and reads back its name=value lines. ReportLabels then labels these as the pages
 * do. Texts come from UiTextLookup, with built-in English when a lookup is empty. Values are code
 * page 1252 and become UTF-8 only when Escaped writes them into the HTML.
 */
#include "ConfigurationReport.h"

#include "app/CTF10CfApp.h"
#include "common_files/ResourceIds.h"
#include "common_files/UiTextLookup.h"
#include "data/CData_All.h"
#include "data/CData_FileExRam.h"
#include "docview/PageSet.h"
#include "docview/ReportLabels.h"
#include "docview/SettingTexts.h"
#include "import/ImportEncoding.h"
#include "phonetype/PhoneTypeCode.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace ConfigurationReport {
namespace {

// Each module slot owns this many consecutive entries of m_KeyKM2, starting at 42 × (slot − 1);
// slot 2, for example, owns entries 42 to 83.
constexpr int kModuleKeys = 42;
// Shown in place of a voice-mail key's number.
constexpr char kHidden[] = "****";

// An empty lookup result falls back to the built-in text, so a heading never comes out blank.
std::string Text(const UiTextLookup& texts, unsigned id, const char* builtIn) {
    const std::string text = texts.String(id);
    return text.empty() ? builtIn : text;
}

std::string Caption(const UiTextLookup& texts, unsigned dialogId, const char* builtIn) {
    const std::string text = texts.Caption(dialogId);
    return text.empty() ? builtIn : text;
}

// Only spaces are trimmed, not tabs. "  12 " becomes "12", and a value of spaces only becomes
// empty.
std::string Trimmed(std::string text) {
    const std::size_t end = text.find_last_not_of(' ');
    text.erase(end == std::string::npos ? 0 : end + 1);
    const std::size_t begin = text.find_first_not_of(' ');
    return begin == std::string::npos ? std::string() : text.substr(begin);
}

// A value with any byte below 0x20, a tab or CR included, is left out of the report. Bytes of 0x80
// and above count as printable.
bool IsPrintable(const std::string& value) {
    return std::none_of(value.begin(), value.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

// Takes the record's GetInfo columns in the order given. The numbers are the record's own column
// numbers, so gaps are allowed, such as the MSN rows skipping column 5.
template <typename Record>
std::vector<std::string> InfoRow(const Record& record, std::initializer_list<int> columns) {
    std::vector<std::string> row;
    for (int column : columns)
        row.push_back(Trimmed(record.GetInfo(column)));
    return row;
}

// Key records: label, use, number or parameter, name, under the key list's own headings; the
// number of a voice-mail key is its PIN and is hidden.
template <typename Keys>
Table KeyTable(const Keys& keys, std::size_t first, std::size_t count, const UiTextLookup& texts) {
    Table table{{Text(texts, IDS_STR_KEY_ID, "No."), Text(texts, IDS_STR_KEY_KEY, "Key"),
                 Text(texts, IDS_STR_KEY_USE, "Function"), Text(texts, IDS_STR_KEY_LABEL, "Label")},
                {}};
    // The range stops at count and at the end of keys alike. A module range past the end of the
    // array yields a table with headings only.
    for (std::size_t i = first; i < first + count && i < keys.size(); ++i) {
        std::vector<std::string> row = InfoRow(keys[i], {0, 1, 2, 3});
        // Only a non-empty number in the third column is hidden, so an unset PIN stays blank
        // rather than showing stars.
        if (keys[i].m_nKeyUse == KeyUse::VMail && !row[2].empty())
            row[2] = kHidden;
        table.rows.push_back(std::move(row));
    }
    return table;
}

using Settings = std::vector<std::pair<std::string, std::string>>;

// The settings of the records are appended in the order the records are given.
Settings SettingsOf(std::initializer_list<CData*> records) {
    Settings settings;
    for (CData* record : records)
        for (auto& setting : DocumentSettings(*record))
            settings.push_back(std::move(setting));
    return settings;
}

// The page's settings named as the page names them and with the values as it shows them.
// Settings no page shows are left out: they are internal to the telephone (the second
// outside line prefix DialPreInt, raw byte structures) or printed in a form of their own.
Section PageSection(unsigned dialogId, const char* builtInTitle, Settings& pool,
                    const UiTextLookup& texts) {
    // The pool goes by reference to TakePageSettings, so each PageSection call on one pool works
    // on what the earlier calls left in it.
    return Section{Caption(texts, dialogId, builtInTitle),
                   ReportLabels::TakePageSettings(dialogId, pool, texts),
                   {}};
}

Section TelephoneSection(CData_All& data, const UiTextLookup& texts) {
    Settings pool = SettingsOf({&data.m_Version});
    // The raw PhoneType number is dropped because the telephone type is put first under its name
    // from PhoneTypeName.
    std::erase_if(pool, [](const auto& setting) { return setting.first == "PhoneType"; });
    Section section = PageSection(IDD_DLG_VERSION, "Telephone version", pool, texts);
    section.settings.insert(section.settings.begin(),
                            {Text(texts, IDS_STR_REPORT_PHONETYPE, "Telephone type"),
                             PhoneTypeName(data.m_Version.m_nPhoneType)});
    return section;
}

// The charge counter of all MSNs, as the charges page names it.
std::pair<std::string, std::string> ChargeTotal(const CData_Basic& basic,
                                                const UiTextLookup& texts) {
    // The label joins the charges page caption and the word for the sum, for example "Charges:
    // Total".
    return {Caption(texts, IDD_DLGS_PAYCOUNTER, "Charges") + ": " +
                Text(texts, IDS_STR_PAYCOUNTER_SUM, "Total"),
            std::to_string(basic.m_nPayCounter)};
}

// The basic settings as the telephone, signalling and dialling pages show them; the audio
// outputs and the answering machine's loudness are on the signalling page too.
void AddBasicSections(CData_All& data, std::vector<Section>& sections,
                      const UiTextLookup& texts) {
    CData_AllCfg& cfg = data.m_Cfg;
    Settings pool = SettingsOf({&cfg.m_Basic});
    // The audio and tone records join the pool only when the phone type's properties have them.
    if (Props().m_bAudio)
        for (auto& setting : SettingsOf({&cfg.m_Audio}))
            pool.push_back(std::move(setting));
    if (Props().m_bTone)
        for (auto& setting : SettingsOf({&cfg.m_Tone}))
            pool.push_back(std::move(setting));
    // The sections are built as signalling, dialling, telephone, yet pushed as telephone,
    // signalling, dialling. The build order decides which call sees the shared pool first.
    Section signalling = PageSection(IDD_DLGE_BASICSIGNAL, "Signalling", pool, texts);
    Section dialling = PageSection(IDD_DLGE_BASICDIAL, "Dialling", pool, texts);
    Section telephone = PageSection(IDD_DLGE_BASIC, "Telephone", pool, texts);
    telephone.settings.push_back(ChargeTotal(cfg.m_Basic, texts));
    sections.push_back(std::move(telephone));
    sections.push_back(std::move(signalling));
    sections.push_back(std::move(dialling));
}

Section MsnSection(CData_All& data, const UiTextLookup& texts) {
    Section section{Caption(texts, IDD_DLGS_MSNPARA, "MSN"), {}, {}};
    Table table{{Text(texts, IDS_STR_MSNPARA_ID, "No."), Text(texts, IDS_STR_MSNPARA_MSN, "MSN"),
                 Text(texts, IDS_STR_MSNPARA_TXT, "Name"),
                 Text(texts, IDS_STR_MSNPARA_LOUD, "Volume"),
                 Text(texts, IDS_STR_MSNPARA_MELODY, "Melody"),
                 Text(texts, IDS_STR_MSNPARA_PAYCOUNTER, "Charges")},
                {}};
    // The property is clamped to the array size so that no row is read past m_MsnPara; a negative
    // count gives no rows.
    const int count = std::clamp(Props().m_nMsnCount, 0, int(data.m_Cfg.m_MsnPara.size()));
    for (int i = 0; i < count; ++i)
        table.rows.push_back(InfoRow(data.m_Cfg.m_MsnPara[std::size_t(i)], {0, 1, 2, 3, 4, 6}));
    section.tables.push_back(std::move(table));
    return section;
}

Section VipSection(CData_All& data, const UiTextLookup& texts) {
    Section section{Caption(texts, IDD_DLGS_DIALVIP, "VIP list"), {}, {}};
    Table table{{Text(texts, IDS_STR_DIALVIP_ID, "No."), Text(texts, IDS_STR_DIALVIP_MSN, "Number"),
                 Text(texts, IDS_STR_DIALVIP_NAME, "Name")},
                {}};
    for (const CData_DialVip& vip : data.m_Cfg.m_DialVip)
        table.rows.push_back(InfoRow(vip, {0, 1, 2}));
    section.tables.push_back(std::move(table));
    return section;
}

Section FilterSection(CData_All& data, const UiTextLookup& texts) {
    Section section{Caption(texts, IDD_DLGS_DIALFILTER, "Dial filter"), {}, {}};
    // The dial filter and call filter tables use the same two headings.
    const std::vector<std::string> columns{Text(texts, IDS_STR_DIALFILTER_ID, "Entry"),
                                           Text(texts, IDS_STR_DIALFILTER_MSN, "Number")};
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

Section KeySection(CData_All& data, const UiTextLookup& texts) {
    Section section{Caption(texts, IDD_DLGS_KEY, "Function keys"), {}, {}};
    section.tables.push_back(
        KeyTable(data.m_Cfg.m_Key, 0, std::size_t(data.GetKeyCount()), texts));
    return section;
}

// Pads to two digits: 7 becomes "07" and 12 stays "12".
std::string TwoDigits(int value) {
    const std::string text = std::to_string(value);
    return text.size() < 2 ? "0" + text : text;
}

std::string ClockTime(int hour, int minute) {
    return TwoDigits(hour) + ":" + TwoDigits(minute);
}

// One row per time window: its number, from and to.
Table TimeWindowTable(const CData_AllCfg& cfg, const UiTextLookup& texts) {
    Table table{{Text(texts, IDS_ANS_MASCH_TIMETYPE, "Time window"),
                 Text(texts, IDS_STR_ANSWER_PER_MSN_START, "from"),
                 Text(texts, IDS_STR_ANSWER_PER_MSN_END, "to")},
                {}};
    int number = 0;
    for (const CData_AnsMaschTimeType& time : cfg.m_AnsMaschTimeType)
        table.rows.push_back({std::to_string(++number),
                              ClockTime(time.m_nStartHour, time.m_nStartMinute),
                              ClockTime(time.m_nEndHour, time.m_nEndMinute)});
    return table;
}

// The numbers of the switches that are on, "1, 3, 5"; the word for none when none is.
template <std::size_t N>
std::string NumbersOn(const std::array<int, N>& switches, const UiTextLookup& texts) {
    std::string numbers;
    for (std::size_t i = 0; i < N; ++i)
        if (switches[i] != 0)
            numbers += (numbers.empty() ? "" : ", ") + std::to_string(i + 1);
    return numbers.empty() ? Text(texts, IDS_STR_REPORT_NONE, "none") : numbers;
}

// What the telephone reported as recorded: announcements and info texts.
Settings RecordedTexts(const CData_AnsMaschInfoText& info, const UiTextLookup& texts) {
    return {{Text(texts, IDS_STR_REPORT_ANNOUNCEMENTS, "Recorded announcements"),
             NumbersOn(info.m_bAnnounce, texts)},
            {Text(texts, IDS_STR_REPORT_INFOTEXTS, "Recorded info texts"),
             NumbersOn(info.m_bInfoText, texts)},
            {Text(texts, IDS_STR_REPORT_ENDTEXT, "Closing text recorded"),
             SettingTexts::SwitchText(info.m_bEndText != 0, texts)},
            {Text(texts, IDS_STR_REPORT_FULLTEXT, "Memory-full text recorded"),
             SettingTexts::SwitchText(info.m_bFullAbText != 0, texts)}};
}

Section AnswerMachineSection(CData_All& data, const UiTextLookup& texts) {
    CData_AllCfg& cfg = data.m_Cfg;
    Settings pool = SettingsOf({&cfg.m_AnswerMaschine});
    Section section = PageSection(IDD_DLGS_ANSWERMACHINE, "Answering machine", pool, texts);
    for (auto& setting : RecordedTexts(cfg.m_AnsMaschInfoText, texts))
        section.settings.push_back(std::move(setting));
    Table perMsn{{Text(texts, IDS_STR_MSNPARA_ID, "No."),
                  Text(texts, IDS_STR_ANSWER_PER_MSN_ACTIV, "Active"),
                  Text(texts, IDS_STR_ANSWER_PER_MSN_WAIT_TIME, "Answer after"),
                  Text(texts, IDS_STR_ANSWER_PER_MSN_DURATION_TIME, "Message length")},
                 {}};
    for (const CData_AnsMaschPerMsn& msn : cfg.m_AnsMaschPerMsn)
        perMsn.rows.push_back(InfoRow(msn, {0, 1, 2, 3}));
    section.tables.push_back(std::move(perMsn));
    section.tables.push_back(TimeWindowTable(cfg, texts));
    return section;
}

// When no text is known for the code, the bare number is shown.
std::string AlarmSettingText(int setting, const UiTextLookup& texts) {
    const std::string text = SettingTexts::CodeText("Setting", setting, texts);
    return text.empty() ? std::to_string(setting) : text;
}

// One row per alarm call with the alarm page's texts; the date only where the setting uses it.
Section AlarmCallSection(const CData_AllCfg& cfg, const UiTextLookup& texts) {
    Section section{Caption(texts, IDD_DLGS_ALARMCALL, "Alarm calls"), {}, {}};
    Table table{{Text(texts, IDS_STR_REPORT_ALARMCALL, "Alarm call"),
                 Text(texts, IDS_STR_REPORT_SETTING, "Setting"),
                 Text(texts, IDS_STR_REPORT_DATE, "Date"),
                 ReportLabels::ControlLabel(IDD_DLGS_ALARMCALL, IDC_ALARMCALL1_TIME_STATIC, "Time",
                                            texts),
                 ReportLabels::ControlLabel(IDD_DLGS_ALARMCALL, IDC_ALARMCALL1_INFO_STATIC,
                                            "Info text", texts)},
                {}};
    int number = 0;
    for (const CData_AlarmCall& alarm : cfg.m_AlarmCall) {
        // Only setting values 1 and 3 fill the date cell, as "DD.MM.YYYY" with day and month
        // padded. Other values leave it empty so that each row keeps five cells.
        const bool dated = alarm.m_nSetting == 1 || alarm.m_nSetting == 3;
        table.rows.push_back(
            {std::to_string(++number), AlarmSettingText(alarm.m_nSetting, texts),
             dated ? TwoDigits(alarm.m_nDay) + "." + TwoDigits(alarm.m_nMonth) + "." +
                         std::to_string(alarm.m_nYear)
                   : "",
             ClockTime(alarm.m_nHour, alarm.m_nMinute), alarm.m_strInfotext});
    }
    section.tables.push_back(std::move(table));
    return section;
}

Section ModuleSection(CData_All& data, int slot, const UiTextLookup& texts) {
    CData_VersionModule& module = data.m_Cfg.m_VersionModule[std::size_t(slot)];
    // Module titles use consecutive string ids, so slot 1 takes IDS_STR_MODULE_PAGE1 and slot 2
    // the next one. "Module <slot>" is the fallback.
    std::string title = texts.String(IDS_STR_MODULE_PAGE1 + unsigned(slot) - 1);
    if (title.empty())
        title = "Module " + std::to_string(slot);
    Settings pool = SettingsOf({&module});
    Section section{title, ReportLabels::TakePageSettings(IDD_DLGS_MODULE, pool, texts), {}};
    section.tables.push_back(KeyTable(data.m_Cfg.m_KeyKM2, std::size_t(kModuleKeys * (slot - 1)),
                                      std::size_t(kModuleKeys), texts));
    return section;
}

Section VoiceMailSection(const CData_VoiceMail& voiceMail, const UiTextLookup& texts) {
    return Section{Text(texts, IDS_STR_REPORT_VOICEMAIL, "Voice mail"),
                   {{Text(texts, IDS_STR_REPORT_VOICEMAIL_NUMBER, "Subscriber number"),
                     voiceMail.m_strVoiceMailClientNumber}},
                   {}};
}

void AddOptionalSections(CData_All& data, std::vector<Section>& sections,
                         const UiTextLookup& texts) {
    const PhoneTypeProperties& props = Props();
    CData_AllCfg& cfg = data.m_Cfg;
    if (props.m_bAlarmCall)
        sections.push_back(AlarmCallSection(cfg, texts));
    if (PageSet::HasAnswerMachinePage(props, data))
        sections.push_back(AnswerMachineSection(data, texts));
    if (props.m_bVoiceMail)
        sections.push_back(VoiceMailSection(cfg.m_VoiceMail, texts));
    // The loop starts at slot 1, so slot 0 never gets a section. Only slots holding a kKM2 module
    // are reported.
    for (int slot = 1; slot < CData_AllCfg::kModules; ++slot)
        if (cfg.m_VersionModule[std::size_t(slot)].m_nModuleType == CData_VersionModule::kKM2)
            sections.push_back(ModuleSection(data, slot, texts));
}

// The text is converted from code page 1252 to UTF-8 first, to match the page's declared charset,
// and then escaped byte by byte. Bytes of UTF-8 sequences are never one of the four marked
// characters, so they pass unchanged.
std::string Escaped(const std::string& cp1252) {
    std::string out;
    for (char c : ImportText::Cp1252ToUtf8(cp1252)) {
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
    // A blank line keeps two tables of a section apart.
    html << "</table>\n<br>\n";
}

// Lines are split at the first "=", so a value may hold more "=" signs. A CR left by CRLF endings
// is removed. "[section]" lines and lines without "=" are skipped. Names that IsSecret marks, and
// values that are not printable, are dropped. A file that cannot be opened yields nothing.
std::vector<std::pair<std::string, std::string>> SettingsOfFile(const std::filesystem::path& path) {
    std::vector<std::pair<std::string, std::string>> settings;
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
    return settings;
}

} // namespace

// Case-insensitive: "PIN", "Pin1" and "msnPin" all count as secret.
bool IsSecret(const std::string& settingName) {
    std::string lower;
    for (char c : settingName)
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower.find("pin") != std::string::npos;
}

std::vector<std::pair<std::string, std::string>> DocumentSettings(CData& record) {
    std::vector<std::pair<std::string, std::string>> settings;
    // The record passes through a file in a folder of its own (mode 0700): the file briefly
    // holds PINs, and a fixed name in the shared temporary folder could be a planted link
    // that turns the write onto another file.
    std::string folder = (std::filesystem::temp_directory_path() / "tf10-report-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in folder's buffer with a unique name. If it fails, no settings
    // are returned and the file store is left untouched.
    if (::mkdtemp(folder.data()) == nullptr)
        return settings;
    const std::filesystem::path path = std::filesystem::path(folder) / "settings.Qvl";
    // The store's current file name is kept and set back at the end, so the open document's path
    // survives the report.
    const std::string savedName = FileStore().GetFileName();
    CData::SetFile(path.string());
    // The record is written, and the file read back, only when the store opens. The temporary
    // folder is removed in either case.
    if (FileStore().Open(0)) {
        record.MoveFile(1, 0);
        FileStore().Close();
        settings = SettingsOfFile(path);
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    CData::SetFile(savedName);
    return settings;
}

std::vector<Section> Build(CData_All& data, const UiTextLookup& texts) {
    std::vector<Section> sections;
    sections.push_back(TelephoneSection(data, texts));
    // When m_bAppCfg is not set, the report holds only the telephone section.
    if (!TheApp().m_bAppCfg)
        return sections;
    AddBasicSections(data, sections, texts);
    sections.push_back(MsnSection(data, texts));
    sections.push_back(VipSection(data, texts));
    sections.push_back(KeySection(data, texts));
    sections.push_back(FilterSection(data, texts));
    AddOptionalSections(data, sections, texts);
    return sections;
}

std::string Title(const CData_All& data, const UiTextLookup& texts) {
    std::string title = Text(texts, IDS_STR_REPORT_TITLE, "Configuration report") + " - " +
                        PhoneTypeName(data.m_Version.m_nPhoneType);
    // The unit name is appended only when it is set; otherwise the title ends with the telephone
    // type.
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
        // A section without settings gets no settings table, only its heading and any tables.
        if (!section.settings.empty()) {
            html << "<table cellspacing=\"0\" cellpadding=\"2\">\n";
            for (const auto& [name, value] : section.settings)
                html << "<tr><td style=\"padding-right: 12px\">" << Escaped(name) << "</td><td>"
                     << Escaped(value) << "</td></tr>\n";
            html << "</table>\n";
        }
        for (const Table& table : section.tables)
            HtmlTable(html, table);
    }
    html << "</body></html>\n";
    return html.str();
}

} // namespace ConfigurationReport
