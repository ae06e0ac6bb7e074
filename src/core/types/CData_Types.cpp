/*
 * Converts document text fields to values and back; most routines return 1 on success and 0 after
 * tracing a failure through Fail. Text readers first filter characters by class with FilterChars,
 * then ReadLimited enforces a length, cutting or clearing an overlong result. Even on failure, the
 * output holds the filtered text. Integer readers parse like atoi through ParseLikeAtoi and check
 * a range, falling back to the minimum, and the range-checked integer writers reset an
 * out-of-range value to the minimum before formatting it. Separate routines handle On/Off flags,
 * channel bytes, the charge multiplier as mantissa and exponent, and version strings as
 * thousandths.
 */
#include "types/CData_Types.h"

#include "common_files/Trace.h"
#include "data/CData_CharSet.h"
#include "phonetype/PhoneTypeProperties.h"
#include "types/FieldFormat.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <optional>
#include <string_view>
#include <utility>

namespace CData_Types {

namespace {

// Character-set selector that StrToNameStr hands to CData_CharSet::IsCharSetChar for every
// name-like text.
constexpr int kFullCharSet = 1;
// Cap on the charge-multiplier mantissa, applied by LimitMantExp both when reading text and when
// writing it.
constexpr int kMantissaMax = 16383;
// Most digits after the comma that a charge multiplier may carry.
constexpr int kExponentMax = 3;

// Bad values are common in documents: the message is joined only when tracing is on.
void Fail(std::string_view function, std::string_view what) {
    Trace::Line("CData_Types", {function, what});
}

// Null text reads as empty, so every reader treats a null pointer like an empty string.
std::string_view View(const char* text) {
    return text != nullptr ? std::string_view(text) : std::string_view();
}

// Keeps the characters that keep() accepts; keep may hold state across one text.
template <typename Keep>
int FilterChars(std::string& out, const char* text, Keep keep, std::string_view function) {
    // The result is built aside and always moved to out, so the caller gets the kept characters
    // even when failure is reported. Example: "12a3" through IsNumChar gives "123" and returns 0,
    // while an empty or null text gives "" and 1.
    std::string kept;
    bool dropped = false;
    for (const char c : View(text)) {
        if (keep(static_cast<unsigned char>(c)))
            kept += c;
        else
            dropped = true;
    }
    out = std::move(kept);
    if (!dropped)
        return 1;
    Fail(function, "() Invalid char!");
    return 0;
}

using Filter = int (*)(std::string&, const char*);

// What ReadLimited does to a filtered text longer than maxLength: Cut shortens it to maxLength,
// and Clear empties it.
enum class TooLong { Cut, Clear };

struct TextLimits {
    Filter filter;
    std::size_t minLength;
    std::size_t maxLength;
    TooLong tooLong;
};

// Filtering and length failures both end in 0, but the text is kept. A too-short result is
// returned as it is, and only a too-long one is cut or cleared. Example: StrToUnitName, with
// minimum 1, returns "" and 0 for an empty text.
int ReadLimited(std::string& out, const char* text, const TextLimits& limits,
                std::string_view function) {
    std::string filtered;
    int valid = limits.filter(filtered, text);
    const std::size_t length = filtered.size();
    if (length < limits.minLength || length > limits.maxLength) {
        Fail(function, "() Invalid length!");
        if (length > limits.maxLength) {
            if (limits.tooLong == TooLong::Clear)
                filtered.clear();
            else
                filtered.resize(limits.maxLength);
        }
        valid = 0;
    }
    out = std::move(filtered);
    return valid;
}

// Shorthand for readers that have no minimum length and cut overlong text.
int ReadCut(std::string& out, const char* text, Filter filter, std::size_t maxLength,
            std::string_view function) {
    return ReadLimited(out, text, {filter, 0, maxLength, TooLong::Cut}, function);
}

// The same characters isspace accepts in the C locale: space and the codes from tab to carriage
// return.
bool IsAtoiBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// The number atoi reads from the text, or nothing when it does not fit into 64 bits.
std::optional<long long> ParseLikeAtoi(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size() && IsAtoiBlank(text[pos]))
        ++pos;
    bool negative = false;
    // from_chars on an unsigned type takes no sign, so the sign is consumed here. A second sign,
    // as in "+-5", leaves no digits and reads as 0.
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
        negative = text[pos++] == '-';
    unsigned long long magnitude = 0;
    const std::errc error =
        std::from_chars(text.data() + pos, text.data() + text.size(), magnitude).ec;
    // No digits read as 0, as atoi does. Parsing stops at the first non-digit, so " -42abc" gives
    // -42.
    if (error == std::errc::invalid_argument)
        return 0;
    // Magnitudes above 2^62 yield nothing, which keeps the negation below within long long range;
    // the callers treat nothing as out of range.
    if (error == std::errc::result_out_of_range || magnitude > 1ULL << 62)
        return std::nullopt;
    const auto value = static_cast<long long>(magnitude);
    return negative ? -value : value;
}

// Adds a trace under the caller's own function name. By this point IntToStr has already traced,
// reset value to min and written its text.
int NamedWrite(int& value, std::string& text, int min, int max, std::string_view function) {
    if (IntToStr(value, text, min, max))
        return 1;
    Fail(function, "() Invalid range!");
    return 0;
}

// Adds a trace under the caller's own name; StrToInt has already traced and set value to min.
int NamedRead(int& value, const char* text, int min, int max, std::string_view function) {
    if (StrToInt(value, text, min, max))
        return 1;
    Fail(function, "() Invalid range!");
    return 0;
}

// Reads m_bLoud7 from the current phone-type properties on each call, so the loudness range is
// 0..7 or 0..6 depending on the derived properties.
int LoudMax() {
    return Props().m_bLoud7 ? 7 : 6;
}

// Both hex nibbles must be 1 to 9. Example: 0x23 (decimal 35) passes, while 0x10 and 0x1A fail;
// the text form is the decimal value of the byte.
bool IsChannelByte(int value) {
    const int low = value & 0x0F;
    const int high = value >> 4;
    return value >= 0 && value <= 0xFF && low >= 1 && low <= 9 && high >= 1 && high <= 9;
}

// Applies the wire limits of the charge multiplier; 0 when one was exceeded.
int LimitMantExp(long long& mantissa, long long& exponent) {
    // Clamps only from above, because negative inputs are handled by the callers. Each exceeded
    // limit traces separately under PayMultToMantExp, also when called from MantExpToPayMult.
    int valid = 1;
    if (mantissa > kMantissaMax) {
        mantissa = kMantissaMax;
        Fail("PayMultToMantExp", "() Mantisse too large!");
        valid = 0;
    }
    if (exponent > kExponentMax) {
        exponent = kExponentMax;
        Fail("PayMultToMantExp", "() Exponent too large!");
        valid = 0;
    }
    return valid;
}

} // namespace

int IsNumChar(unsigned char c) {
    return c >= '0' && c <= '9' ? 1 : 0;
}

int IsMsnChar(unsigned char c) {
    return IsNumChar(c) || c == '#' || c == '*' ? 1 : 0;
}

int IsPayMultChar(unsigned char c) {
    return IsNumChar(c) || c == ',' ? 1 : 0;
}

int IsLineAbChar(unsigned char c) {
    // Besides MSN characters, line AB text accepts the letters k, p and t in either case.
    constexpr std::string_view kDialControl = "kptKPT";
    const bool isControl = kDialControl.find(static_cast<char>(c)) != std::string_view::npos;
    return IsMsnChar(c) || isControl ? 1 : 0;
}

int StrToNumStr(std::string& out, const char* text) {
    return FilterChars(out, text, IsNumChar, "StrToNumStr");
}

int StrToMsnStr(std::string& out, const char* text) {
    return FilterChars(out, text, IsMsnChar, "StrToMsnStr");
}

int StrToPayMultStr(std::string& out, const char* text) {
    // Keeps at most four digits and a single comma that follows a kept digit. Example: "12,345"
    // keeps "12,34" and returns 0 because the fifth digit was dropped, and ",5" keeps "5".
    int digits = 0;
    bool commaKept = false;
    auto keep = [&](unsigned char c) {
        if (IsNumChar(c))
            return ++digits <= 4;
        // A comma needs a kept digit before it: after dropped characters alone it would start
        // the value, which this reader refuses when the value is read again.
        if (c != ',' || digits == 0 || commaKept)
            return false;
        commaKept = true;
        return true;
    };
    return FilterChars(out, text, keep, "StrToPayMultStr");
}

int StrToNameStr(std::string& out, const char* text) {
    // Name-like texts accept exactly the characters the selected character set allows.
    auto keep = [](unsigned char c) { return CData_CharSet::IsCharSetChar(c, kFullCharSet); };
    return FilterChars(out, text, keep, "StrToNameStr");
}

int StrToLineAbStr(std::string& out, const char* text) {
    return FilterChars(out, text, IsLineAbChar, "StrToLineAbStr");
}

int StrToMsnExt(std::string& out, const char* text) {
    // Cut to the MSN field width taken from FieldFormats.
    return ReadCut(out, text, StrToMsnStr, FieldFormats::kMsnNumber.MaxLength(), "StrToMsnExt");
}

int StrToMsnInt(std::string& out, const char* text) {
    const std::size_t maxLength = FieldFormats::kVoiceBoxNo.MaxLength();
    // Unlike the other MSN readers, an overlong internal number is cleared rather than cut.
    return ReadLimited(out, text, {StrToMsnStr, 0, maxLength, TooLong::Clear}, "StrToMsnInt");
}

int StrToMsnPreCall(std::string& out, const char* text) {
    return ReadCut(out, text, StrToMsnStr, 23, "StrToMsnPreCall");
}

int StrToMsnAws(std::string& out, const char* text) {
    return ReadCut(out, text, StrToMsnStr, 22, "StrToMsnAws");
}

int StrToVMailPin(std::string& out, const char* text) {
    return ReadCut(out, text, StrToMsnStr, 23, "StrToVMailPin");
}

int StrToDialPre(std::string& out, const char* text) {
    return ReadCut(out, text, StrToMsnStr, FieldFormats::kDialPre.MaxLength(), "StrToDialPre");
}

int StrToTeam(std::string& out, const char* text) {
    std::string filtered;
    int valid = StrToNumStr(filtered, text);
    // A team is either empty or exactly two digits, and any other length clears the result.
    // Example: "123" gives "" and 0, while "1a2" gives "12" and 0 because of the dropped
    // character.
    if (!filtered.empty() && filtered.size() != 2) {
        Fail("StrToTeam", "() Invalid length!");
        filtered.clear();
        valid = 0;
    }
    out = std::move(filtered);
    return valid;
}

int StrToName(std::string& out, const char* text) {
    return ReadCut(out, text, StrToNameStr, 20, "StrToName");
}

int StrToKeyName(std::string& out, const char* text) {
    return ReadCut(out, text, StrToNameStr, 20, "StrToKeyName");
}

int StrToInfotext(std::string& out, const char* text) {
    return ReadCut(out, text, StrToNameStr, 42, "StrToInfotext");
}

int StrToTxt(std::string& out, const char* text) {
    return ReadCut(out, text, StrToNameStr, FieldFormats::kMsnTxt.MaxLength(), "StrToTxt");
}

int StrToPayMult(std::string& out, const char* text) {
    return ReadCut(out, text, StrToPayMultStr, FieldFormats::kPayMult.MaxLength(), "StrToPayMult");
}

int StrToPayStr(std::string& out, const char* text) {
    return ReadCut(out, text, StrToNameStr, FieldFormats::kPayStr.MaxLength(), "StrToPayStr");
}

int StrToParkCode(std::string& out, const char* text) {
    return ReadCut(out, text, StrToNumStr, FieldFormats::kParkCode.MaxLength(), "StrToParkCode");
}

int StrToSmsServiceNo(std::string& out, const char* text) {
    return ReadCut(out, text, StrToNumStr, FieldFormats::kSmsServiceNo.MaxLength(),
                   "StrToSmsServiceNo");
}

int StrToSmsServiceNoExt(std::string& out, const char* text) {
    return ReadCut(out, text, StrToNumStr, FieldFormats::kSmsServiceNoExt.MaxLength(),
                   "StrToSmsServiceNoExt");
}

int StrToSerialNo(std::string& out, const char* text) {
    return ReadCut(out, text, StrToNumStr, 9, "StrToSerialNo");
}

int StrToVersion(std::string& out, const char* text) {
    return ReadCut(out, text, StrToNameStr, 9, "StrToVersion");
}

int StrToRelease(std::string& out, const char* text) {
    return ReadCut(out, text, StrToNameStr, 17, "StrToRelease");
}

int StrToOemString(std::string& out, const char* text) {
    return ReadCut(out, text, StrToNameStr, 32, "StrToOemString");
}

// The only text reader with a minimum: an empty unit name fails but is still returned empty.
int StrToUnitName(std::string& out, const char* text) {
    return ReadLimited(out, text,
                       {StrToNameStr, 1, FieldFormats::kUnitName.MaxLength(), TooLong::Cut},
                       "StrToUnitName");
}

int StrToCallDeflectionNumber(std::string& out, const char* text) {
    return ReadCut(out, text, StrToMsnStr, 26, "StrToCallDeflectionNumber");
}

// value is in/out: a value outside [min, max] is replaced by min, and min is written. Example:
// with range 1..12, 13 becomes "1", value becomes 1, and the result is 0.
int IntToStr(int& value, std::string& text, int min, int max) {
    int valid = 1;
    if (value < min || value > max) {
        Fail("IntToStr", "() Invalid range!");
        value = min;
        valid = 0;
    }
    text = std::to_string(value);
    return valid;
}

// Parsing is as lenient as atoi, so "12abc" reads 12 and an empty text reads 0. Anything outside
// [min, max], or too large to parse, sets value to min and returns 0.
int StrToInt(int& value, const char* text, int min, int max) {
    const std::optional<long long> number = ParseLikeAtoi(View(text));
    if (number && *number >= min && *number <= max) {
        value = static_cast<int>(*number);
        return 1;
    }
    Fail("StrToInt", "() Invalid range!");
    value = min;
    return 0;
}

int UIntToStr(std::uint32_t& value, std::string& text, std::uint32_t min, std::uint32_t max) {
    int valid = 1;
    if (value < min || value > max) {
        Fail("IntToStr", "() Invalid range!");
        value = min;
        valid = 0;
    }
    // The text is the signed 32-bit reading of the bits, so 4294967295 is written as "-1";
    // StrToUInt reads that back to the same value.
    text = std::to_string(static_cast<std::int32_t>(value));
    return valid;
}

int StrToUInt(std::uint32_t& value, const char* text, std::uint32_t min, std::uint32_t max) {
    const std::optional<long long> number = ParseLikeAtoi(View(text));
    // Accepts both the signed and the unsigned 32-bit ranges and keeps the bit pattern, so "-1"
    // becomes 4294967295 before the min/max check.
    if (number && *number >= INT_MIN && *number <= static_cast<long long>(UINT32_MAX)) {
        const auto pattern = static_cast<std::uint32_t>(*number);
        if (pattern >= min && pattern <= max) {
            value = pattern;
            return 1;
        }
    }
    Fail("StrToInt", "() Invalid range!");
    value = min;
    return 0;
}

// Each wrapper pairs a writer and a reader over the same range. Only the loudness range depends on
// the phone type; all others are fixed constants.
int LoudToStr(int& value, std::string& text) {
    return NamedWrite(value, text, 0, LoudMax(), "LoudToStr");
}
int StrToLoud(int& value, const char* text) {
    return NamedRead(value, text, 0, LoudMax(), "StrToLoud");
}
int LoudHandToStr(int& value, std::string& text) {
    return NamedWrite(value, text, 0, 3, "LoudHandToStr");
}
int StrToLoudHand(int& value, const char* text) {
    return NamedRead(value, text, 0, 3, "StrToLoudHand");
}
int LoudAttentionToStr(int& value, std::string& text) {
    return NamedWrite(value, text, 0, 2, "LoudAttentionToStr");
}
int StrToLoudAttention(int& value, const char* text) {
    return NamedRead(value, text, 0, 2, "StrToLoudAttention");
}
int MelodyToStr(int& value, std::string& text) {
    return NamedWrite(value, text, 0, 19, "MelodyToStr");
}
int StrToMelody(int& value, const char* text) {
    return NamedRead(value, text, 0, 19, "StrToMelody");
}
int MelodyExtToStr(int& value, std::string& text) {
    return NamedWrite(value, text, 0, 21, "MelodyExtToStr");
}
int StrToMelodyExt(int& value, const char* text) {
    return NamedRead(value, text, 0, 21, "StrToMelodyExt");
}
int MsnGoToStr(int& value, std::string& text) {
    return NamedWrite(value, text, 0, 10, "MsnGoToStr");
}
int StrToMsnGo(int& value, const char* text) {
    return NamedRead(value, text, 0, 10, "StrToMsnGo");
}
int MsnIdToStr(int& value, std::string& text) {
    return NamedWrite(value, text, 0, 9, "MsnIdToStr");
}
int StrToMsnId(int& value, const char* text) {
    return NamedRead(value, text, 0, 9, "StrToMsnId");
}
int TimeIdToStr(int& value, std::string& text) {
    return NamedWrite(value, text, 0, 2, "TimeIdToStr");
}
int StrToTimeId(int& value, const char* text) {
    return NamedRead(value, text, 0, 2, "StrToTimeId");
}
int LcrRepeatToStr(int& value, std::string& text) {
    return NamedWrite(value, text, 0, 9, "LcrRepeatToStr");
}
int StrToLcrRepeat(int& value, const char* text) {
    return NamedRead(value, text, 0, 9, "StrToLcrRepeat");
}
int PabxTypeToStr(int& value, std::string& text) {
    return NamedWrite(value, text, 0, 9, "PabxTypeToStr");
}
int StrToPabxType(int& value, const char* text) {
    return NamedRead(value, text, 0, 9, "StrToPabxType");
}
int DialLenToStr(int& value, std::string& text) {
    return NamedWrite(value, text, 0, 9, "DialLenToStr");
}
int StrToDialLen(int& value, const char* text) {
    return NamedRead(value, text, 0, 9, "StrToDialLen");
}
int TaxLimitToStr(int& value, std::string& text) {
    return NamedWrite(value, text, 0, 9999, "TaxLimitToStr");
}
int StrToTaxLimit(int& value, const char* text) {
    return NamedRead(value, text, 0, 9999, "StrToTaxLimit");
}
int PayCounterToStr(std::uint32_t& value, std::string& text) {
    if (UIntToStr(value, text, 0, UINT32_MAX))
        return 1;
    Fail("PayCounterToStr", "() Invalid range!");
    return 0;
}
// Fails only for text outside INT_MIN..UINT32_MAX or too large to parse, which leaves value 0.
// Negative text keeps its bit pattern.
int StrToPayCounter(std::uint32_t& value, const char* text) {
    if (StrToUInt(value, text, 0, UINT32_MAX))
        return 1;
    Fail("StrToPayCounter", "() Invalid range!");
    return 0;
}
int DbVersionToStr(std::uint32_t& value, std::string& text) {
    if (UIntToStr(value, text, 0, UINT32_MAX))
        return 1;
    Fail("DbVersionToStr", "() Invalid range!");
    return 0;
}
int StrToDbVersion(std::uint32_t& value, const char* text) {
    if (StrToUInt(value, text, 0, UINT32_MAX))
        return 1;
    Fail("StrToDbVersion", "() Invalid range!");
    return 0;
}
// Days start at 1, so a failed read or write leaves 1 rather than 0; months, message times and
// operation modes behave the same way.
int DayToStr(int& value, std::string& text) {
    return NamedWrite(value, text, 1, 31, "DayToStr");
}
int StrToDay(int& value, const char* text) {
    return NamedRead(value, text, 1, 31, "StrToDay");
}
int HourToStr(int& value, std::string& text) {
    return NamedWrite(value, text, 0, 23, "HourToStr");
}
int StrToHour(int& value, const char* text) {
    return NamedRead(value, text, 0, 23, "StrToHour");
}
int MinuteToStr(int& value, std::string& text) {
    return NamedWrite(value, text, 0, 59, "MinuteToStr");
}
int StrToMinute(int& value, const char* text) {
    return NamedRead(value, text, 0, 59, "StrToMinute");
}
int MonthToStr(int& value, std::string& text) {
    return NamedWrite(value, text, 1, 12, "MonthToStr");
}
int StrToMonth(int& value, const char* text) {
    return NamedRead(value, text, 1, 12, "StrToMonth");
}
int YearToStr(int& value, std::string& text) {
    return NamedWrite(value, text, 0, 99, "YearToStr");
}
int StrToYear(int& value, const char* text) {
    return NamedRead(value, text, 0, 99, "StrToYear");
}
int SettingToStr(int& value, std::string& text) {
    return NamedWrite(value, text, 0, 3, "SettingToStr");
}
int StrToSetting(int& value, const char* text) {
    return NamedRead(value, text, 0, 3, "StrToSetting");
}
int SpeechQualityToStr(int& value, std::string& text) {
    return NamedWrite(value, text, 0, 2, "SpeechQualityToStr");
}
int StrToSpeechQuality(int& value, const char* text) {
    return NamedRead(value, text, 0, 2, "StrToSpeechQuality");
}
int CallsTillCalldefelctionToStr(int& value, std::string& text) {
    return NamedWrite(value, text, 0, 13, "CallsTillCalldefelctionToStr");
}
int StrToCallsTillCalldefelction(int& value, const char* text) {
    return NamedRead(value, text, 0, 13, "StrToCallsTillCalldefelction");
}
int AnnouncementToStr(int& value, std::string& text) {
    return NamedWrite(value, text, 0, 10, "AnnouncementToStr");
}
int StrToAnnouncement(int& value, const char* text) {
    return NamedRead(value, text, 0, 10, "StrToAnnouncement");
}
int MaxMessageTimeToStr(int& value, std::string& text) {
    return NamedWrite(value, text, 1, 4, "MaxMessageTimeToStr");
}
int StrToCallsMaxMessageTime(int& value, const char* text) {
    return NamedRead(value, text, 1, 4, "StrToCallsMaxMessageTime");
}
int TimeTypeToStr(int& value, std::string& text) {
    return NamedWrite(value, text, 0, 8, "TimeTypeToStr");
}
int StrToTimeType(int& value, const char* text) {
    return NamedRead(value, text, 0, 8, "StrToTimeType");
}
int OperationModeToStr(int& value, std::string& text) {
    return NamedWrite(value, text, 1, 4, "OperationModeToStr");
}
int StrToOperationMode(int& value, const char* text) {
    return NamedRead(value, text, 1, 4, "StrToOperationMode");
}
int ActivationTimeToStr(int& value, std::string& text) {
    return NamedWrite(value, text, 0, 9, "ActivationTimeToStr");
}
int StrToCallsActivationTime(int& value, const char* text) {
    return NamedRead(value, text, 0, 9, "StrToCallsActivationTime");
}

// A value outside the channel pattern is replaced by 0x11, the lowest valid channel, and written
// as "17".
int ChannelToStr(int& value, std::string& text) {
    int valid = 1;
    if (!IsChannelByte(value)) {
        Fail("ChannelToStr", "() Invalid range!");
        value = 0x11;
        valid = 0;
    }
    text = std::to_string(value);
    return valid;
}

// StrToInt already resets value to 0 on a bad number, and the channel fallback 0x11 then
// overwrites it, so a bad text traces twice.
int StrToChannel(int& value, const char* text) {
    if (StrToInt(value, text, 0, 0xFF) && IsChannelByte(value))
        return 1;
    Fail("StrToChannel", "() Invalid range!");
    value = 0x11;
    return 0;
}

// Only exactly 1 is written as On; any other value, 2 included, becomes Off.
int BoolToStr(int& value, std::string& text) {
    text = value == 1 ? "On" : "Off";
    return 1;
}

// Matching is exact and case-sensitive; any other word sets value to 0 and returns 0.
int StrToBool(int& value, const char* text) {
    const std::string_view word = View(text);
    value = word == "On" ? 1 : 0;
    if (word == "On" || word == "Off")
        return 1;
    Fail("StrToBool", "() Invalid string!");
    return 0;
}

// Every digit joins the mantissa, the comma only marks where decimals start, and the exponent
// counts the characters after the last comma. Example: "12,34" gives mantissa 1234 and exponent 2.
// "1,2345" gives 12345 and 4, which are clamped to 16383 and 3 with result 0.
int PayMultToMantExp(int& mantissa, int& exponent, const char* text) {
    const std::string_view digits = View(text);
    long long wholeMantissa = 0;
    long long decimals = 0;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const auto c = static_cast<unsigned char>(digits[i]);
        if (IsNumChar(c))
            wholeMantissa = std::min(wholeMantissa * 10 + (c - '0'), kMantissaMax + 1LL);
        else if (c == ',')
            decimals = static_cast<long long>(digits.size() - i - 1);
    }
    const int valid = LimitMantExp(wholeMantissa, decimals);
    mantissa = static_cast<int>(wholeMantissa);
    exponent = static_cast<int>(decimals);
    return valid;
}

// Negative inputs are raised to 0 before the caps. Zeros are padded so at least one digit precedes
// the comma: mantissa 5 with exponent 2 becomes "005" and then "0,05", and 1234 with 2 becomes
// "12,34". Exponent 0 writes no comma.
int MantExpToPayMult(int mantissa, int exponent, std::string& text) {
    long long limitedMantissa = std::max(mantissa, 0);
    long long decimals = std::max(exponent, 0);
    const int valid = LimitMantExp(limitedMantissa, decimals);
    text = std::to_string(limitedMantissa);
    if (decimals != 0) {
        const auto width = static_cast<std::size_t>(decimals) + 1;
        if (text.size() < width)
            text.insert(0, width - text.size(), '0');
        text.insert(text.size() - static_cast<std::size_t>(decimals), 1, ',');
    }
    return valid;
}

// Reads the first digit run as the whole part, then the next digit run, after any non-digits, as
// up to three decimals padded to thousandths. Example: "V3.1" gives 3100, "2.06" gives 2060 and
// "1.23456" gives 1234; text with no digits gives 0.
void StrToVersionNumber(int& number, const char* text) {
    // Capping the whole part at INT_MAX / 1000 + 1 makes whole * 1000 exceed INT_MAX, so very
    // large versions end at INT_MAX instead of overflowing.
    constexpr long long kWholeCap = INT_MAX / 1000 + 1;
    const std::string_view version = View(text);
    std::size_t pos = 0;
    auto isDigit = [&] { return pos < version.size() && IsNumChar(version[pos]); };
    while (pos < version.size() && !isDigit())
        ++pos;
    long long whole = 0;
    for (; isDigit(); ++pos)
        whole = std::min(whole * 10 + (version[pos] - '0'), kWholeCap);
    while (pos < version.size() && !isDigit())
        ++pos;
    long long fraction = 0;
    int fractionDigits = 0;
    for (; isDigit() && fractionDigits < 3; ++pos, ++fractionDigits)
        fraction = fraction * 10 + (version[pos] - '0');
    for (; fractionDigits < 3; ++fractionDigits)
        fraction *= 10;
    number = static_cast<int>(std::min(whole * 1000 + fraction, static_cast<long long>(INT_MAX)));
}

} // namespace CData_Types
