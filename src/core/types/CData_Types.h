#pragma once

#include <cstdint>
#include <string>

// Conversions of every configuration field between its document text and its stored value.
//
// Readers are named StrTo<Type>(stored value out, text in); writers <Type>ToStr(stored value,
// text out). Every function returns 1 when the input was valid and 0 when it substituted a
// value (cut or cleared text, range minimum, default code); each substitution writes one trace
// line "CData_Types: <message>". A 0 never stops the caller: it keeps the substitute and goes on.
//
// Texts are code page 1252 bytes. Readers take a zero-terminated text (nullptr counts as the
// empty text); the output may be the same string the text points into. Writers replace the
// whole content of their std::string output.
//
// Two conversions consult the phone-type properties: StrToMsnInt (Props().m_nMsnIntLen) and the
// loudness pair (Props().m_bLoud7); the phone type pair falls back to
// Props().m_strPhoneDefault.
namespace CData_Types {

// Single-character tests, also used by the filtering input fields of the pages. The name test is
// CData_CharSet::IsCharSetChar(c, 1).
int IsNumChar(unsigned char c);     // "0" to "9"
int IsMsnChar(unsigned char c);     // digits, "#", "*"
int IsPayMultChar(unsigned char c); // digits, "," (the filter adds the count rules)
int IsLineAbChar(unsigned char c);  // digits, "#", "*", "k", "p", "t", "K", "P", "T"

// Character filters: out receives the characters of the class; 0 when anything was dropped.
int StrToNumStr(std::string& out, const char* text);
int StrToMsnStr(std::string& out, const char* text);
// At most four digits and one comma; a leading comma is dropped.
int StrToPayMultStr(std::string& out, const char* text);
int StrToNameStr(std::string& out, const char* text);
int StrToLineAbStr(std::string& out, const char* text);

// Length-limited text readers: filter, then check the length (too long is cut to the maximum,
// except StrToMsnInt and StrToTeam, which clear the text). Text fields are written unchanged.
int StrToMsnExt(std::string& out, const char* text);               // MSN, 0..26
int StrToMsnInt(std::string& out, const char* text);               // MSN, 0 or 1..m_nMsnIntLen
int StrToMsnPreCall(std::string& out, const char* text);           // MSN, 0..23
int StrToMsnAws(std::string& out, const char* text);               // MSN, 0..22
int StrToVMailPin(std::string& out, const char* text);             // MSN, 0..23
int StrToDialPre(std::string& out, const char* text);              // MSN, 0..4
int StrToTeam(std::string& out, const char* text);                 // digits, exactly 0 or 2
int StrToName(std::string& out, const char* text);                 // name, 0..20
int StrToKeyName(std::string& out, const char* text);              // name, 0..20
int StrToInfotext(std::string& out, const char* text);             // name, 0..42
int StrToTxt(std::string& out, const char* text);                  // name, 0..8
int StrToPayMult(std::string& out, const char* text);              // charge multiplier, 0..5
int StrToPayStr(std::string& out, const char* text);               // name, 0..6
int StrToParkCode(std::string& out, const char* text);             // digits, 0..2
int StrToSmsServiceNo(std::string& out, const char* text);         // digits, 0..26
int StrToSmsServiceNoExt(std::string& out, const char* text);      // digits, 0..10
int StrToSerialNo(std::string& out, const char* text);             // digits, 0..9
int StrToVersion(std::string& out, const char* text);              // name, 0..9
int StrToRelease(std::string& out, const char* text);              // name, 0..17
int StrToOemString(std::string& out, const char* text);            // name, 0..32
int StrToUnitName(std::string& out, const char* text);             // name, 1..20 (empty fails)
int StrToCallDeflectionNumber(std::string& out, const char* text); // MSN, 0..26

// Generic range pair. The writer writes the decimal value; out of range it stores min into value
// itself, writes min and fails. The reader reads like atoi (leading blanks, optional sign, digits
// up to the first other character, no digits give 0); out of range it stores min and fails. A
// number too large for 32 bits counts as out of range, whatever the range.
int IntToStr(int& value, std::string& text, int min, int max);
int StrToInt(int& value, const char* text, int min, int max);
// Unsigned pair: the text is the signed decimal form of the 32-bit pattern (4294967295 is
// written as -1); the reader takes that form and the plain unsigned decimal form.
int UIntToStr(std::uint32_t& value, std::string& text, std::uint32_t min, std::uint32_t max);
int StrToUInt(std::uint32_t& value, const char* text, std::uint32_t min, std::uint32_t max);

// Named range pairs: on failure a second trace line "<function>() Invalid range!".
int LoudToStr(int& value, std::string& text); // 0..6, 0..7 with m_bLoud7
int StrToLoud(int& value, const char* text);
int LoudHandToStr(int& value, std::string& text); // 0..3
int StrToLoudHand(int& value, const char* text);
int LoudAttentionToStr(int& value, std::string& text); // 0..2
int StrToLoudAttention(int& value, const char* text);
int MelodyToStr(int& value, std::string& text); // 0..19
int StrToMelody(int& value, const char* text);
int MelodyExtToStr(int& value, std::string& text); // 0..21
int StrToMelodyExt(int& value, const char* text);
int MsnGoToStr(int& value, std::string& text); // 0..10
int StrToMsnGo(int& value, const char* text);
int MsnIdToStr(int& value, std::string& text); // 0..9
int StrToMsnId(int& value, const char* text);
int TimeIdToStr(int& value, std::string& text); // 0..2
int StrToTimeId(int& value, const char* text);
int LcrRepeatToStr(int& value, std::string& text); // 0..9
int StrToLcrRepeat(int& value, const char* text);
int PabxTypeToStr(int& value, std::string& text); // 0..9
int StrToPabxType(int& value, const char* text);
int DialLenToStr(int& value, std::string& text); // 0..9
int StrToDialLen(int& value, const char* text);
int TaxLimitToStr(int& value, std::string& text); // 0..9999
int StrToTaxLimit(int& value, const char* text);
int PayCounterToStr(std::uint32_t& value, std::string& text); // unsigned, full range
int StrToPayCounter(std::uint32_t& value, const char* text);
int DbVersionToStr(std::uint32_t& value, std::string& text); // unsigned, full range
int StrToDbVersion(std::uint32_t& value, const char* text);
int DayToStr(int& value, std::string& text); // 1..31
int StrToDay(int& value, const char* text);
int HourToStr(int& value, std::string& text); // 0..23
int StrToHour(int& value, const char* text);
int MinuteToStr(int& value, std::string& text); // 0..59
int StrToMinute(int& value, const char* text);
int MonthToStr(int& value, std::string& text); // 1..12
int StrToMonth(int& value, const char* text);
int YearToStr(int& value, std::string& text); // 0..99
int StrToYear(int& value, const char* text);
int SettingToStr(int& value, std::string& text); // 0..3
int StrToSetting(int& value, const char* text);
int SpeechQualityToStr(int& value, std::string& text); // 0..2
int StrToSpeechQuality(int& value, const char* text);
int CallsTillCalldefelctionToStr(int& value, std::string& text); // 0..13
int StrToCallsTillCalldefelction(int& value, const char* text);
int AnnouncementToStr(int& value, std::string& text); // 0..10
int StrToAnnouncement(int& value, const char* text);
int MaxMessageTimeToStr(int& value, std::string& text); // 1..4
int StrToCallsMaxMessageTime(int& value, const char* text);
int TimeTypeToStr(int& value, std::string& text); // 0..8
int StrToTimeType(int& value, const char* text);
int OperationModeToStr(int& value, std::string& text); // 1..4
int StrToOperationMode(int& value, const char* text);
int ActivationTimeToStr(int& value, std::string& text); // 0..9
int StrToCallsActivationTime(int& value, const char* text);

// Extension channel: one byte whose two nibbles are each 1..9, as the decimal of the byte.
// Any failure stores 0x11.
int ChannelToStr(int& value, std::string& text);
int StrToChannel(int& value, const char* text);

// Switches: exactly "On" (1) and "Off" (0). The writer writes "Off" for every value but 1.
int BoolToStr(int& value, std::string& text);
int StrToBool(int& value, const char* text);

// Charge multiplier between its text (up to four digits, optional decimal comma) and its wire
// form (mantissa up to 16383, exponent = number of decimals up to 3). Both limit the values
// with a trace line each; negative inputs to the writer count as 0.
int PayMultToMantExp(int& mantissa, int& exponent, const char* text);
int MantExpToPayMult(int mantissa, int exponent, std::string& text);

// A dotted version text in thousandths ("2.31" is 2310, "V1.2.3" is 1200); no validation.
// A whole part too large for the result gives the largest int.
void StrToVersionNumber(int& number, const char* text);

// Enumerations: an unknown text gives the reader's default code and
// "StrTo<Type>() Invalid string!"; an unknown code makes the writer write its default text and
// log "<Type>ToStr() Invalid value!", leaving the stored code unchanged.
int KeyUseToStr(int& value, std::string& text); // 1..27
int StrToKeyUse(int& value, const char* text);  // also reads "DIALKEY", "LINEKEY", ...
int DialKeyUseToStr(int& value, std::string& text);
int StrToDialKeyUse(int& value, const char* text);
int AwsKeyUseToStr(int& value, std::string& text);
int StrToAwsKeyUse(int& value, const char* text);
int CallFilterUseToStr(int& value, std::string& text);
int StrToCallFilterUse(int& value, const char* text);
int DialFilterUseToStr(int& value, std::string& text);
int StrToDialFilterUse(int& value, const char* text);
int SilenceToStr(int& value, std::string& text);
int StrToSilence(int& value, const char* text);
int LcrModeToStr(int& value, std::string& text);
int StrToLcrMode(int& value, const char* text);
int DispCallToStr(int& value, std::string& text);
int StrToDispCall(int& value, const char* text);
int DispChargeToStr(int& value, std::string& text);
int StrToDispCharge(int& value, const char* text);
int DispLanToStr(int& value, std::string& text);
int StrToDispLan(int& value, const char* text);
int CountryToStr(int& value, std::string& text);
int StrToCountry(int& value, const char* text);
int OemTypeToStr(int& value, std::string& text);
int StrToOemType(int& value, const char* text);
// Writes "Kein Module" for 0 (the text the module pages show); the reader takes it back as 0.
int ModuleTypeToStr(int& value, std::string& text);
int StrToModuleType(int& value, const char* text);
// Unknown texts and codes fall back to the edition's default type Props().m_strPhoneDefault.
int PhoneTypeToStr(int& value, std::string& text);
int StrToPhoneType(int& value, const char* text);
int StrToAuthenticationMode(int& value, const char* text);

} // namespace CData_Types
