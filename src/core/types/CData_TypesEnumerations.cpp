// The enumerated fields of CData_Types: code tables, defaults and their reader and writer.
#include "common_files/Trace.h"
#include "phonetype/PhoneTypeCode.h"
#include "phonetype/PhoneTypeProperties.h"
#include "types/CData_Types.h"

#include <span>
#include <string_view>
#include <utility>

namespace CData_Types {

namespace {

// One row of a code table: the stored code and the document text for it.
struct CodeText {
    int code;
    std::string_view text;
};

// Holds everything one enumerated field needs. The writer looks only in texts, the reader in texts
// and then in aliases, and each side has its own fallback for input it does not know.
struct Enumeration {
    std::span<const CodeText> texts;   // the text the writer writes for each code
    std::span<const CodeText> aliases; // further texts the reader accepts
    // Code the reader stores when the text matches no row of either table.
    int readDefault;
    // Text the writer writes when the code matches no row; the stored code itself is left as it
    // is.
    std::string_view writeDefault;
};

// Linear search with exact, case-sensitive comparison; the first matching row wins, and nullptr
// means no row has that text.
const CodeText* FindText(std::span<const CodeText> table, std::string_view text) {
    for (const CodeText& entry : table) {
        if (entry.text == text)
            return &entry;
    }
    return nullptr;
}

// Same search by code. Writers pass only texts, so a code listed only among aliases still counts
// as unknown to them.
const CodeText* FindCode(std::span<const CodeText> table, int code) {
    for (const CodeText& entry : table) {
        if (entry.code == code)
            return &entry;
    }
    return nullptr;
}

// Joins the function name and the message, e.g. "StrToSilence" and "() Invalid string!" into
// "StrToSilence() Invalid string!", and writes it as one trace line under "CData_Types".
void Fail(std::string_view function, std::string_view what) {
    std::string message(function);
    message += what;
    Trace::Line("CData_Types", message);
}

// Makes nullptr and an empty text look alike, so readers never build a string_view from a null
// pointer.
std::string_view View(const char* text) {
    return text != nullptr ? std::string_view(text) : std::string_view();
}

// Tries the written texts before the aliases, so a text listed in both gives the code from texts.
// Example: "LINEKEY" misses kKeyUseTexts, hits the alias row and stores 2 with result 1; "line"
// matches neither, since case counts, and stores readDefault 1 with result 0.
int Read(const Enumeration& field, std::string_view function, int& value, const char* text) {
    const CodeText* entry = FindText(field.texts, View(text));
    if (entry == nullptr)
        entry = FindText(field.aliases, View(text));
    if (entry != nullptr) {
        value = entry->code;
        return 1;
    }
    // The trace line comes first, then the default overwrites whatever value held before.
    Fail(function, "() Invalid string!");
    value = field.readDefault;
    return 0;
}

// value arrives as a copy, so the caller's code is never changed here. Example: code 3 for
// kLcrMode finds no row (its codes are 1, 2 and 4) and writes "DEFAULT_CARRIER" with result 0.
int Write(const Enumeration& field, std::string_view function, int value, std::string& text) {
    if (const CodeText* entry = FindCode(field.texts, value)) {
        text = entry->text;
        return 1;
    }
    Fail(function, "() Invalid value!");
    text = field.writeDefault;
    return 0;
}

constexpr CodeText kKeyUseTexts[] = {
    {1, "DIAL"},        {2, "LINE"},           {3, "EXT"},
    {4, "MSN"},         {5, "VARIANT_ALL"},    {6, "VARIANT_TEAM"},
    {7, "TEAMLOGOUT"},  {8, "ANNOUNCE"},       {9, "ANNOUNCE_LOOK"},
    {10, "INTERCOM"},   {11, "INTERCOM_LOOK"}, {12, "CHEF"},
    {13, "SEC"},        {14, "DIALFILTER"},    {15, "AWS"},
    {16, "DIRECTCALL"}, {17, "VMAIL"},         {18, "MACRO"},
    {19, "HEADSET"},    {20, "AUTOANSWER"},    {21, "ABVOICEBOX"},
    {22, "USER"},       {23, "BALE"},          {24, "STATUSINFO"},
    {25, "AWS_SEC"},    {26, "CONNECTION"},    {27, "PENDING_CALLBACK"},
};
// Further texts the reader takes for the first four codes; the writer always writes the short
// forms from kKeyUseTexts.
constexpr CodeText kKeyUseAliases[] = {
    {1, "DIALKEY"}, {2, "LINEKEY"}, {3, "EXTKEY"}, {4, "MSNKEY"}};
// Unknown key-use codes, such as 0 or 28, are written as "DIAL", and unknown texts read as 1.
constexpr Enumeration kKeyUse = {kKeyUseTexts, kKeyUseAliases, 1, "DIAL"};

constexpr CodeText kDialKeyUseTexts[] = {{1, "MSN"}, {2, "DTMF"}, {3, "KEYPAD"}};
constexpr Enumeration kDialKeyUse = {kDialKeyUseTexts, {}, 1, "MSN"};

constexpr CodeText kAwsKeyUseTexts[] = {{1, "FIX"}, {2, "DELAY"}, {3, "BUSY"}};
// The fallback here is the middle entry, 2 "DELAY", not the first row.
constexpr Enumeration kAwsKeyUse = {kAwsKeyUseTexts, {}, 2, "DELAY"};

constexpr CodeText kCallFilterUseTexts[] = {
    {0, "NON"}, {1, "REJECT_LIST"}, {2, "PASS_LIST"}, {3, "BLOCK_ALL"}};
constexpr Enumeration kCallFilterUse = {kCallFilterUseTexts, {}, 0, "NON"};

constexpr CodeText kDialFilterUseTexts[] = {
    {0, "NON"}, {1, "BLOCKANDFREE"}, {2, "BLOCKALLEXPECTFREE"}};
constexpr Enumeration kDialFilterUse = {kDialFilterUseTexts, {}, 0, "NON"};

constexpr CodeText kSilenceTexts[] = {{0, "OFF"}, {1, "ON"}, {2, "OFF_EXCEPTNOTICE"}};
constexpr Enumeration kSilence = {kSilenceTexts, {}, 0, "OFF"};

// Codes are 1, 2 and 4; a stored 3 counts as unknown to both reader and writer.
constexpr CodeText kLcrModeTexts[] = {
    {1, "DEFAULT_CARRIER"}, {2, "NEXT_CARRIER"}, {4, "REPEAT_CARRIER"}};
constexpr Enumeration kLcrMode = {kLcrModeTexts, {}, 1, "DEFAULT_CARRIER"};

constexpr CodeText kDispCallTexts[] = {
    {0, "NUMBER_CHARGE"}, {1, "NUMBER_TIME"}, {2, "NUMBER"}, {3, "DATE_TIME"}};
constexpr Enumeration kDispCall = {kDispCallTexts, {}, 0, "NUMBER_CHARGE"};

constexpr CodeText kDispChargeTexts[] = {{1, "CHARGE_ELSE_TIME"}, {2, "TIME"}, {3, "CHARGE"}};
constexpr Enumeration kDispCharge = {kDispChargeTexts, {}, 1, "CHARGE_ELSE_TIME"};

// The codes have gaps; any code between them, such as 4 or 9, is unknown and written as "NON".
constexpr CodeText kDispLanTexts[] = {
    {0, "NON"},    {1, "GER"},  {2, "DUT"},  {3, "UK"},    {5, "ITA"},  {6, "DAN"},
    {7, "SPA"},    {8, "SW"},   {10, "FRA"}, {11, "PORT"}, {14, "TCH"}, {16, "NOR"},
    {18, "GER_T"}, {20, "ISL"}, {21, "POL"}, {22, "HUN"},
};
constexpr Enumeration kDispLan = {kDispLanTexts, {}, 0, "NON"};

// Shares most codes and texts with kDispLanTexts, but only this table has 255 "INT", and only the
// language table has NOR, ISL, POL and HUN.
constexpr CodeText kCountryTexts[] = {
    {0, "NON"}, {1, "GER"},  {2, "DUT"},   {3, "UK"},   {5, "ITA"},    {6, "DAN"},   {7, "SPA"},
    {8, "SW"},  {10, "FRA"}, {11, "PORT"}, {14, "TCH"}, {18, "GER_T"}, {255, "INT"},
};
constexpr Enumeration kCountry = {kCountryTexts, {}, 0, "NON"};

constexpr CodeText kOemTypeTexts[] = {
    {0, "ORVEX"},  {1, "DOLEN"},  {2, "HELDRA"}, {3, "JUNAVIK"}, {4, "KAVLAN"},
    {5, "MARTIX"}, {6, "PRAVUS"}, {7, "QUILMO"}, {8, "SUDERIA"},
};
constexpr Enumeration kOemType = {kOemTypeTexts, {}, 0, "ORVEX"};

// The writer names an empty module position "Kein Module"; the reader takes that text back as
// well as "NON", so that a document reads back what it was written with.
constexpr CodeText kModuleTypeAliases[] = {{0, "NON"}};
constexpr CodeText kModuleTypeTexts[] = {{0, "Kein Module"}, {1, "KM2"}, {2, "AB"}};
// Unknown module codes write an empty text, which no row matches, so reading that document back
// gives 0 with result 0.
constexpr Enumeration kModuleType = {kModuleTypeTexts, kModuleTypeAliases, 0, ""};

constexpr CodeText kAuthenticationModeTexts[] = {{0, "NON"}, {1, "USER"}, {2, "PIN1"}};
// The reader's fallback is 0, the same code that "NON" maps to.
constexpr Enumeration kAuthenticationMode = {kAuthenticationModeTexts, {}, 0, ""};

} // namespace

// Each wrapper binds one table to its own name, which becomes the start of the trace line on
// failure.
int KeyUseToStr(int& value, std::string& text) {
    return Write(kKeyUse, "KeyUseToStr", value, text);
}
int StrToKeyUse(int& value, const char* text) {
    return Read(kKeyUse, "StrToKeyUse", value, text);
}
int DialKeyUseToStr(int& value, std::string& text) {
    return Write(kDialKeyUse, "DialKeyUseToStr", value, text);
}
int StrToDialKeyUse(int& value, const char* text) {
    return Read(kDialKeyUse, "StrToDialKeyUse", value, text);
}
int AwsKeyUseToStr(int& value, std::string& text) {
    return Write(kAwsKeyUse, "AwsKeyUseToStr", value, text);
}
int StrToAwsKeyUse(int& value, const char* text) {
    return Read(kAwsKeyUse, "StrToAwsKeyUse", value, text);
}
int CallFilterUseToStr(int& value, std::string& text) {
    return Write(kCallFilterUse, "CallFilterUseToStr", value, text);
}
int StrToCallFilterUse(int& value, const char* text) {
    return Read(kCallFilterUse, "StrToCallFilterUse", value, text);
}
int DialFilterUseToStr(int& value, std::string& text) {
    return Write(kDialFilterUse, "DialFilterUseToStr", value, text);
}
int StrToDialFilterUse(int& value, const char* text) {
    return Read(kDialFilterUse, "StrToDialFilterUse", value, text);
}
int SilenceToStr(int& value, std::string& text) {
    return Write(kSilence, "SilenceToStr", value, text);
}
int StrToSilence(int& value, const char* text) {
    return Read(kSilence, "StrToSilence", value, text);
}
int LcrModeToStr(int& value, std::string& text) {
    return Write(kLcrMode, "LcrModeToStr", value, text);
}
int StrToLcrMode(int& value, const char* text) {
    return Read(kLcrMode, "StrToLcrMode", value, text);
}
int DispCallToStr(int& value, std::string& text) {
    return Write(kDispCall, "DispCallToStr", value, text);
}
int StrToDispCall(int& value, const char* text) {
    return Read(kDispCall, "StrToDispCall", value, text);
}
int DispChargeToStr(int& value, std::string& text) {
    return Write(kDispCharge, "DispChargeToStr", value, text);
}
int StrToDispCharge(int& value, const char* text) {
    return Read(kDispCharge, "StrToDispCharge", value, text);
}
int DispLanToStr(int& value, std::string& text) {
    return Write(kDispLan, "DispLanToStr", value, text);
}
int StrToDispLan(int& value, const char* text) {
    return Read(kDispLan, "StrToDispLan", value, text);
}
int CountryToStr(int& value, std::string& text) {
    return Write(kCountry, "CountryToStr", value, text);
}
int StrToCountry(int& value, const char* text) {
    return Read(kCountry, "StrToCountry", value, text);
}
int OemTypeToStr(int& value, std::string& text) {
    return Write(kOemType, "OemTypeToStr", value, text);
}
int StrToOemType(int& value, const char* text) {
    return Read(kOemType, "StrToOemType", value, text);
}
int ModuleTypeToStr(int& value, std::string& text) {
    return Write(kModuleType, "ModuleTypeToStr", value, text);
}
int StrToModuleType(int& value, const char* text) {
    return Read(kModuleType, "StrToModuleType", value, text);
}

// The type names are those of the telephone type codes (phonetype/PhoneTypeCode.h).
int PhoneTypeToStr(int& value, std::string& text) {
    // An empty name from PhoneTypeName counts as an unknown code; a found name is moved into text.
    if (std::string name = PhoneTypeName(value); !name.empty()) {
        text = std::move(name);
        return 1;
    }
    // On failure value stays unchanged while text gets the edition's default name, so the stored
    // code and the written text can disagree until the next read.
    Fail("PhoneTypeToStr", "() Invalid value!");
    text = Props().m_strPhoneDefault;
    return 0;
}

int StrToPhoneType(int& value, const char* text) {
    // A negative code from PhoneTypeFromName means the name is unknown; the exact-text lookup of
    // the enumeration tables is not used here.
    if (const int code = PhoneTypeFromName(View(text)); code >= 0) {
        value = code;
        return 1;
    }
    Fail("StrToPhoneType", "() Invalid string!");
    // The edition's default always names a known type; should it not, the first type stands in.
    const int fallback = PhoneTypeFromName(Props().m_strPhoneDefault);
    value = fallback >= 0 ? fallback : kPhoneTF10;
    return 0;
}

int StrToAuthenticationMode(int& value, const char* text) {
    // The name passed here is "AuthenticationMode", so the failure line reads
    // "AuthenticationMode() Invalid string!".
    return Read(kAuthenticationMode, "AuthenticationMode", value, text);
}

} // namespace CData_Types
