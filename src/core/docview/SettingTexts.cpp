/*
 * Holds, for each document setting, the table of codes that its page's list or radio group offers,
 * with each code's text id and English fallback. It turns stored values into the text that the
 * page shows. ValueText is the entry point: it checks switches, country, display language, PABX
 * type and loudness scales in turn. Failing those, it finds the setting in kChoices, reads the
 * stored word or number into a code and maps that code through the table. Text and CodeText
 * resolve one entry through the language texts.
 */
#include "SettingTexts.h"

#include "app/CTF10CfApp.h"
#include "common_files/ResourceIds.h"
#include "common_files/UiTextLookup.h"
#include "data/CData_Basic.h"
#include "phonetype/PhoneTypeProperties.h"
#include "types/CData_Types.h"

#include <algorithm>
#include <charconv>

namespace SettingTexts {
namespace {

constexpr Choice kToneKnock[] = {{0, IDS_STR_BASICSIGNAL_KNOCK0, "Off"},
                                 {1, IDS_STR_BASICSIGNAL_KNOCK1, "Once"},
                                 {2, IDS_STR_BASICSIGNAL_KNOCK2, "Repeated"}};
constexpr Choice kSilence[] = {{0, IDS_STR_BASICSIGNAL_SILENCE0, "Off"},
                               {1, IDS_STR_BASICSIGNAL_SILENCE1, "On"},
                               {2, IDS_STR_BASICSIGNAL_SILENCE2, "Except VIP"}};
constexpr Choice kDispCall[] = {{0, IDS_STR_BASICSIGNAL_DISPCALL0, "Number"},
                                {1, IDS_STR_BASICSIGNAL_DISPCALL1, "Name"},
                                {2, IDS_STR_BASICSIGNAL_DISPCALL2, "Name and number"},
                                {3, IDS_STR_BASICSIGNAL_DISPCALL3, "Off"}};
// There is no entry for code 0, so a stored 0 gets no text here and ValueText returns it as
// stored.
constexpr Choice kDispCharge[] = {{1, IDS_STR_BASICSIGNAL_DISPCHARGE1, "Units"},
                                  {2, IDS_STR_BASICSIGNAL_DISPCHARGE2, "Amount"},
                                  {3, IDS_STR_BASICSIGNAL_DISPCHARGE3, "Off"}};
constexpr Choice kStatusLed[] = {{0, IDS_STR_BASICSIGNAL_STATUSLED0, "Off"},
                                 {1, IDS_STR_BASICSIGNAL_STATUSLED1, "New calls"},
                                 {2, IDS_STR_BASICSIGNAL_STATUSLED2, "New calls and messages"}};
constexpr Choice kSkPhonebook[] = {{0, IDS_STR_BASICSIGNAL_SKPHONEBOOK0, "Telephone phonebook"},
                                   {1, IDS_STR_BASICSIGNAL_SKPHONEBOOK1, "PABX phonebook"}};
constexpr Choice kDialFilterUse[] = {
    {0, IDS_STR_BASICDIAL_DIALFILTERUSE0, "Off"},
    {1, IDS_STR_BASICDIAL_DIALFILTERUSE1, "Block listed numbers"},
    {2, IDS_STR_BASICDIAL_DIALFILTERUSE2, "Allow listed numbers only"}};
constexpr Choice kCallFilterUse[] = {
    {0, IDS_STR_BASICDIAL_CALLFILTERUSE0, "Off"},
    {1, IDS_STR_BASICDIAL_CALLFILTERUSE1, "Block listed callers"},
    {2, IDS_STR_BASICDIAL_CALLFILTERUSE2, "Allow listed callers only"},
    {3, IDS_STR_BASICDIAL_CALLFILTERUSE3, "Block callers without number"}};
// The three list positions stand for the codes 1, 2 and 4.
constexpr Choice kLcrMode[] = {{1, IDS_STR_BASICDIAL_LCRMODE0, "Carrier 1"},
                               {2, IDS_STR_BASICDIAL_LCRMODE1, "Carrier 2"},
                               {4, IDS_STR_BASICDIAL_LCRMODE2, "Carrier with repeats"}};
constexpr Choice kHeadSet[] = {{0, IDS_STR_BASIC_HEADSET0, "No headset"},
                               {1, IDS_STR_BASIC_HEADSET1, "Headset"},
                               {2, IDS_STR_BASIC_HEADSET2, "Headset with key"}};
// Types above 4 are shown as their number.
constexpr Choice kHeadSetType[] = {{0, IDS_STR_BASIC_HEADSETTYPE0, "None"},
                                   {1, IDS_STR_BASIC_HEADSETTYPE1, "Type 1"},
                                   {2, IDS_STR_BASIC_HEADSETTYPE2, "Type 2"},
                                   {3, IDS_STR_BASIC_HEADSETTYPE3, "Type 3"},
                                   {4, IDS_STR_BASIC_HEADSETTYPE4, "Type 4"}};
constexpr Choice kAutoAnswer[] = {{0, IDS_STR_BASIC_AUTOANSWER0, "Off"},
                                  {1, IDS_STR_BASIC_AUTOANSWER1, "Short"},
                                  {2, IDS_STR_BASIC_AUTOANSWER2, "Long"}};
constexpr Choice kKeypad[] = {{0, IDS_STR_BASIC_KEYPAD1, "Keypad off"},
                              {1, IDS_STR_BASIC_KEYPAD2, "Keypad on"}};
constexpr Choice kSmsServer[] = {{0, IDS_STR_MESSAGING_SMSSERVER1, "SMS centre 1"},
                                 {1, IDS_STR_MESSAGING_SMSSERVER2, "SMS centre 2"},
                                 {2, IDS_STR_MESSAGING_SMSSERVER3, "SMS centre 3"}};
constexpr Choice kDeflection[] = {{0, IDS_ANS_MASCH_DEFLECTION0, "Off"},
                                  {1, IDS_ANS_MASCH_DEFLECTION1, "Immediately"},
                                  {2, IDS_ANS_MASCH_DEFLECTION2, "After the announcement"},
                                  {3, IDS_ANS_MASCH_DEFLECTION3, "When busy"}};
constexpr Choice kSpeechQuality[] = {{0, IDC_ANSWER_QUALITY0, "Long recording"},
                                     {1, IDC_ANSWER_QUALITY1, "Medium"},
                                     {2, IDC_ANSWER_QUALITY2, "Best"}};
// The buttons of the first alarm call; the others carry the same texts.
constexpr Choice kAlarmSetting[] = {{0, IDC_ALARMCALL1_OFF, "Off"},
                                    {1, IDC_ALARMCALL1_DATE, "At date and time"},
                                    {2, IDC_ALARMCALL1_DAILY, "Daily"},
                                    {3, IDC_ALARMCALL1_ONCE, "Once"}};

// Entries are looked up by setting name, and the first match wins; ToneKnock and ToneKnockIntern
// share one table. An entry with a dialog id takes its texts from that page's radio buttons. A
// null reader means the stored value is read as a decimal number.
constexpr Choices kChoices[] = {
    {"ToneKnock", 0, kToneKnock, nullptr},
    {"ToneKnockIntern", 0, kToneKnock, nullptr},
    {"Silence", 0, kSilence, CData_Types::StrToSilence},
    {"DispCall", 0, kDispCall, CData_Types::StrToDispCall},
    {"DispCharge", 0, kDispCharge, CData_Types::StrToDispCharge},
    {"StatusLed", 0, kStatusLed, nullptr},
    {"SkPhonebook", 0, kSkPhonebook, nullptr},
    {"DialFilterUse", 0, kDialFilterUse, CData_Types::StrToDialFilterUse},
    {"CallFilterUse", 0, kCallFilterUse, CData_Types::StrToCallFilterUse},
    {"LcrMode", 0, kLcrMode, CData_Types::StrToLcrMode},
    {"HeadSet", 0, kHeadSet, nullptr},
    {"HeadSetType", 0, kHeadSetType, nullptr},
    {"AutoAnswerTime", 0, kAutoAnswer, nullptr},
    {"Keypad", 0, kKeypad, nullptr},
    {"DefaultSMSServer", 0, kSmsServer, nullptr},
    {"iCallDeflection", 0, kDeflection, nullptr},
    {"SpeechQuality", IDD_DLGS_ANSWERMACHINE, kSpeechQuality, nullptr},
    {"Setting", IDD_DLGS_ALARMCALL, kAlarmSetting, nullptr},
};

// Loudness settings and the highest step of their slider.
struct Scale {
    std::string_view setting;
    int maximum;
    bool crescendo; // reaches one step more where the telephone rings with crescendo
};

// Every maximum here is non-zero, so a 0 from LoudnessMaximum only means that the setting has no
// scale.
constexpr Scale kScales[] = {
    {"LoudBox", 6, true},      {"LoudKnock", 6, true},     {"LoudAlarmCall", 6, true},
    {"LoudSilence", 6, true},  {"LoudHand", 3, false},     {"LoudAttention", 2, false},
    {"LoudAnswerMachine", 2, false},
};

// The country code that has its own "Other country" text instead of an id in the run from
// IDS_STR_COUNTRY_FIRST.
constexpr int kCountryOther = 255;

// Drops the "&" of a shortcut letter, as a control text carries it.
std::string WithoutShortcut(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), '&'), text.end());
    return text;
}

// Accepts only a whole decimal number. "12" gives 12, while "", " 12", "+12" and "12a" fail
// because from_chars must consume every character.
bool ParseNumber(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    const auto [rest, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && rest == end;
}

// A reader returns non-zero when it recognised the word; only then is code meaningful.
bool ReadCode(const Choices& choices, const std::string& stored, int& code) {
    if (choices.read == nullptr)
        return ParseNumber(stored, code);
    return choices.read(code, stored.c_str()) != 0;
}

std::string OrBuiltIn(const std::string& text, const char* builtIn) {
    return text.empty() ? builtIn : text;
}

// The search resumes after the inserted text, so a replacement that itself contains what is not
// replaced again. With "%1:  PABX type %1" and code 5 the result is "5:  PABX type 5".
std::string ReplaceAll(std::string text, const std::string& what, const std::string& with) {
    for (std::size_t at = text.find(what); at != std::string::npos;
         at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

// A value that the reader does not know is shown as stored. Otherwise code n takes the string id
// IDS_STR_COUNTRY_FIRST + n, falling back to the stored value when the language has no text for
// it.
std::string CountryText(const std::string& stored, const UiTextLookup& texts) {
    int code = 0;
    if (CData_Types::StrToCountry(code, stored.c_str()) == 0)
        return stored;
    if (code == kCountryOther)
        return OrBuiltIn(texts.String(IDS_STR_COUNTRY_OTHER), "Other country");
    return OrBuiltIn(texts.String(IDS_STR_COUNTRY_FIRST + unsigned(code)), stored.c_str());
}

// Falls back to the stored value when the reader fails, when the code has no name id (0), or when
// the language has no text for that id.
std::string LanguageText(const std::string& stored, const UiTextLookup& texts) {
    int code = 0;
    if (CData_Types::StrToDispLan(code, stored.c_str()) == 0)
        return stored;
    const unsigned id = CData_Basic::LanguageNameId(code);
    const std::string name = id != 0 ? texts.String(id) : std::string();
    return name.empty() ? stored : name;
}

} // namespace

// A linear search by name. With crescendo, LoudBox gives 6 + 1 = 7; LoudHand stays at 3 either
// way.
int LoudnessMaximum(std::string_view setting, bool crescendo) {
    for (const Scale& scale : kScales)
        if (scale.setting == setting)
            return scale.maximum + (scale.crescendo && crescendo ? 1 : 0);
    return 0;
}

const Choices* Find(std::string_view setting) {
    for (const Choices& choices : kChoices)
        if (choices.setting == setting)
            return &choices;
    return nullptr;
}

// Radio-button texts come from the page's control and lose their shortcut "&"; list texts are
// plain strings. Either falls back to the English text when the lookup is empty.
std::string Text(const Choices& choices, const Choice& choice, const UiTextLookup& texts) {
    const std::string text = choices.dialogId != 0
                                 ? WithoutShortcut(texts.Control(choices.dialogId, choice.textId))
                                 : texts.String(choice.textId);
    return OrBuiltIn(text, choice.builtIn);
}

// Empty both for a setting without a table and for a code the table lacks; ValueText then falls
// back to the stored value.
std::string CodeText(std::string_view setting, int code, const UiTextLookup& texts) {
    const Choices* choices = Find(setting);
    if (choices == nullptr)
        return {};
    for (const Choice& choice : choices->entries)
        if (choice.code == code)
            return Text(*choices, choice, texts);
    return {};
}

// Code 0 has its own text, and code 1 has a fixed name when the flag is set. Every other code, and
// code 1 without the flag, fills the language's format.
std::string PabxTypeText(int code, bool martixEdition, const UiTextLookup& texts) {
    if (code == 0)
        return OrBuiltIn(texts.String(IDS_STR_BASICDIAL_PABXTYPE0), "0:  Standard");
    if (code == 1 && martixEdition)
        return "1:  Plexora";
    // The text comes from the language file: its placeholder is replaced, never formatted.
    const std::string format =
        OrBuiltIn(texts.String(IDS_STR_BASICDIAL_PABXTYPE), "%1:  PABX type %1");
    return ReplaceAll(format, "%1", std::to_string(code));
}

std::string SwitchText(bool on, const UiTextLookup& texts) {
    return on ? OrBuiltIn(texts.String(IDS_STR_REPORT_ON), "On")
              : OrBuiltIn(texts.String(IDS_STR_REPORT_OFF), "Off");
}

// The first check that applies decides. A stored "On" or "Off" is shown as a check-box state
// whatever the setting. A PabxType that is not a number falls through every later check and is
// returned as stored.
std::string ValueText(std::string_view setting, const std::string& stored,
                      const UiTextLookup& texts) {
    if (stored == "On" || stored == "Off")
        return SwitchText(stored == "On", texts);
    if (setting == "Country")
        return CountryText(stored, texts);
    if (setting == "DisplayLanguage")
        return LanguageText(stored, texts);
    int code = 0;
    if (setting == "PabxType" && ParseNumber(stored, code))
        return PabxTypeText(code, TheApp().m_strOem == "MARTIX", texts);
    // Stored "3" for LoudBox reads "3 / 7" when Props().m_bLoud7 is non-zero, and "3 / 6"
    // otherwise.
    if (const int maximum = LoudnessMaximum(setting, Props().m_bLoud7 != 0); maximum != 0)
        return stored + " / " + std::to_string(maximum);
    const Choices* choices = Find(setting);
    // StatusLed "7" parses as 7, finds no entry and so is shown as "7".
    if (choices == nullptr || !ReadCode(*choices, stored, code))
        return stored;
    const std::string text = CodeText(setting, code, texts);
    return text.empty() ? stored : text;
}

} // namespace SettingTexts
