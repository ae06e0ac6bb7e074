/*
 * Checks the CData_Types conversions between text and numbers: signed and unsigned integers with
 * ranges, the named fields built on them, channel codes, On/Off words, the comma-separated charge
 * multiplier and dotted version numbers. Each test calls the conversion and compares the returned
 * flag (1 valid, 0 not) and the value or text it stores. It also checks the trace lines that a
 * TraceCapture collects, often their order. On failure a named reader or writer first traces the
 * generic StrToInt or IntToStr line and then its own. Tests that change the program-wide Props()
 * hold a PropsGuard, so the next test sees the old values.
 */
#include "PropsGuard.h"
#include "TraceCapture.h"
#include "types/CData_Types.h"

#include <climits>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>

namespace {

namespace T = CData_Types;

using IntWriter = int (*)(int&, std::string&);
using IntReader = int (*)(int&, const char*);

// Position of piece in the trace, to check the order of lines.
std::size_t Where(const TraceCapture& capture, const std::string& piece) {
    // Prefixing "CData_Types: " matches only whole trace messages; std::string::npos comes back
    // when the piece is absent, so callers assert presence before comparing positions.
    return capture.Text().find("CData_Types: " + piece);
}

// StrToInt reads like atoi: it skips leading whitespace, takes one sign and the leading digits,
// and stops at the first other character, so text without digits reads as 0. The number is then
// checked against [min, max]. If it is outside, min is stored and 0 is returned, e.g. "abc" in
// 1..9 reads 0, fails and stores 1.
TEST(IntegerText, ReadsLikeAtoi) {
    struct Case {
        const char* text;
        int min;
        int max;
        int value;
        int valid;
    };
    // Each row is input text, range, expected stored value and expected return flag; "- 5" and
    // "+-5" read as 0 because the sign must be followed directly by digits.
    const Case cases[] = {
        {"abc", 0, 9, 0, 1},
        {"abc", 1, 9, 1, 0},
        {"7x", 0, 9, 7, 1},
        {"", 0, 9, 0, 1},
        {" \t\n-12", -20, 0, -12, 1},
        {"+5", 0, 9, 5, 1},
        {"- 5", 0, 9, 0, 1},
        {"+-5", 0, 9, 0, 1},
        {"0009", 0, 9, 9, 1},
        {"10", 0, 9, 0, 0},
        {"-1", 0, 9, 0, 0},
        {"2147483647", INT_MIN, INT_MAX, INT_MAX, 1},
        {"-2147483648", INT_MIN, INT_MAX, INT_MIN, 1},
    };
    for (const Case& c : cases) {
        // 12345 lies outside every expected value, so each case must overwrite it.
        int value = 12345;
        EXPECT_EQ(T::StrToInt(value, c.text, c.min, c.max), c.valid) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
}

// Numbers beyond 32 bits are refused even by the widest range instead of wrapping.
TEST(IntegerText, OverflowFailsWithTheMinimum) {
    // The last text adds leading spaces, a sign and a trailing letter, showing that overflow is
    // caught before trailing characters matter.
    const char* texts[] = {"2147483648", "-2147483649", "99999999999999999999",
                           "-99999999999999999999999999", "  +18446744073709551616x"};
    for (const char* text : texts) {
        // A fresh capture per text keeps each check to the lines of that one call.
        TraceCapture capture;
        int value = 5;
        EXPECT_EQ(T::StrToInt(value, text, INT_MIN, INT_MAX), 0) << text;
        EXPECT_EQ(value, INT_MIN) << text;
        EXPECT_TRUE(capture.Contains("CData_Types: StrToInt() Invalid range!")) << text;
    }
}

// An out-of-range value passed to IntToStr is repaired in place to min and written as min's text,
// so 8 in 0..6 becomes 0 and "0".
TEST(IntegerText, WriterRepairsTheStoredValue) {
    int value = 8;
    std::string text;
    TraceCapture capture;
    EXPECT_EQ(T::IntToStr(value, text, 0, 6), 0);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(text, "0");
    EXPECT_TRUE(capture.Contains("CData_Types: IntToStr() Invalid range!"));

    value = -3;
    EXPECT_EQ(T::IntToStr(value, text, -5, 5), 1);
    EXPECT_EQ(text, "-3");
}

// "9" is outside StrToLoud's range, so StrToLoud fails through the generic reader; the two
// positions prove the generic line comes first, and the count of "\r\n" shows there are exactly
// two lines.
TEST(IntegerText, NamedFailureWritesTheGenericLineFirst) {
    int value = 4;
    TraceCapture capture;
    EXPECT_EQ(T::StrToLoud(value, "9"), 0);
    EXPECT_EQ(value, 0);
    const std::size_t generic = Where(capture, "StrToInt() Invalid range!\r\n");
    const std::size_t named = Where(capture, "StrToLoud() Invalid range!\r\n");
    ASSERT_NE(generic, std::string::npos);
    ASSERT_NE(named, std::string::npos);
    EXPECT_LT(generic, named);
    EXPECT_EQ(capture.Count("\r\n"), 2);
}

// Props().m_bLoud7 widens the loudness range to include 7 in both directions: with 0, reading "7"
// fails and stores 0, and writing 7 repairs it to "0"; with 1, both accept 7.
TEST(IntegerText, LoudnessSevenNeedsTheModelProperty) {
    PropsGuard guard;
    std::string text;
    int value = 0;
    Props().m_bLoud7 = 0;
    EXPECT_EQ(T::StrToLoud(value, "7"), 0);
    EXPECT_EQ(value, 0);
    // The failed read left 0, so 7 is set again to test the writer on its own.
    value = 7;
    EXPECT_EQ(T::LoudToStr(value, text), 0);
    EXPECT_EQ(text, "0");

    Props().m_bLoud7 = 1;
    EXPECT_EQ(T::StrToLoud(value, "7"), 1);
    EXPECT_EQ(value, 7);
    EXPECT_EQ(T::LoudToStr(value, text), 1);
    EXPECT_EQ(text, "7");
}

// Every named pair: both ends of its range pass, one step outside fails with both lines and
// the minimum, in the reader and in the writer.
TEST(IntegerText, NamedPairsKeepTheirRanges) {
    PropsGuard guard;
    // Loud's upper bound of 6 in the table holds only while m_bLoud7 is 0.
    Props().m_bLoud7 = 0;
    struct Case {
        const char* writerName;
        IntWriter writer;
        const char* readerName;
        IntReader reader;
        int min;
        int max;
    };
// PAIR builds one row. PAIR(Day, StrToDay, 1, 31) becomes "DayToStr", T::DayToStr, "StrToDay",
// T::StrToDay, 1, 31. The reader is named on its own because some readers do not follow the StrTo
// plus type pattern, e.g. StrToCallsMaxMessageTime.
#define PAIR(t, reader, min, max) #t "ToStr", T::t##ToStr, #reader, T::reader, min, max
    const Case cases[] = {
        {PAIR(Loud, StrToLoud, 0, 6)},
        {PAIR(LoudHand, StrToLoudHand, 0, 3)},
        {PAIR(LoudAttention, StrToLoudAttention, 0, 2)},
        {PAIR(Melody, StrToMelody, 0, 19)},
        {PAIR(MelodyExt, StrToMelodyExt, 0, 21)},
        {PAIR(MsnGo, StrToMsnGo, 0, 10)},
        {PAIR(MsnId, StrToMsnId, 0, 9)},
        {PAIR(TimeId, StrToTimeId, 0, 2)},
        {PAIR(LcrRepeat, StrToLcrRepeat, 0, 9)},
        {PAIR(PabxType, StrToPabxType, 0, 9)},
        {PAIR(DialLen, StrToDialLen, 0, 9)},
        {PAIR(TaxLimit, StrToTaxLimit, 0, 9999)},
        {PAIR(Day, StrToDay, 1, 31)},
        {PAIR(Hour, StrToHour, 0, 23)},
        {PAIR(Minute, StrToMinute, 0, 59)},
        {PAIR(Month, StrToMonth, 1, 12)},
        {PAIR(Year, StrToYear, 0, 99)},
        {PAIR(Setting, StrToSetting, 0, 3)},
        {PAIR(SpeechQuality, StrToSpeechQuality, 0, 2)},
        {PAIR(CallsTillCalldefelction, StrToCallsTillCalldefelction, 0, 13)},
        {PAIR(Announcement, StrToAnnouncement, 0, 10)},
        {PAIR(MaxMessageTime, StrToCallsMaxMessageTime, 1, 4)},
        {PAIR(TimeType, StrToTimeType, 0, 8)},
        {PAIR(OperationMode, StrToOperationMode, 1, 4)},
        {PAIR(ActivationTime, StrToCallsActivationTime, 0, 9)},
    };
#undef PAIR
    for (const Case& c : cases) {
        for (int inside : {c.min, c.max}) {
            // -100 lies outside every range, so a passing read must have stored the bound.
            int value = -100;
            std::string text;
            // Each bound is read from its decimal text, then written back; both must succeed and
            // give the same text.
            EXPECT_EQ(c.reader(value, std::to_string(inside).c_str()), 1) << c.readerName;
            EXPECT_EQ(value, inside) << c.readerName;
            EXPECT_EQ(c.writer(value, text), 1) << c.writerName;
            EXPECT_EQ(text, std::to_string(inside)) << c.writerName;
        }
        // One step beyond each end, e.g. 0 and 32 for Day.
        for (int outside : {c.min - 1, c.max + 1}) {
            TraceCapture capture;
            int value = -100;
            EXPECT_EQ(c.reader(value, std::to_string(outside).c_str()), 0) << c.readerName;
            // A failed read stores the range minimum, e.g. 1 for Day or Month.
            EXPECT_EQ(value, c.min) << c.readerName;
            EXPECT_LT(Where(capture, "StrToInt() Invalid range!"),
                      Where(capture, std::string(c.readerName) + "() Invalid range!"))
                << c.readerName;

            std::string text;
            // The failed read left min in value, so the out-of-range number is restored before
            // testing the writer.
            value = outside;
            EXPECT_EQ(c.writer(value, text), 0) << c.writerName;
            EXPECT_EQ(value, c.min) << c.writerName;
            EXPECT_EQ(text, std::to_string(c.min)) << c.writerName;
            EXPECT_LT(Where(capture, "IntToStr() Invalid range!"),
                      Where(capture, std::string(c.writerName) + "() Invalid range!"))
                << c.writerName;
            // The capture spans both calls, so the read and the write each add a generic and a
            // named line: four in all.
            EXPECT_EQ(capture.Count("\r\n"), 4) << c.readerName;
        }
    }
}

// PayCounterToStr writes the 32-bit pattern as signed decimal, e.g. 4294967295 as "-1" and
// 2147483648 as "-2147483648". StrToPayCounter and StrToDbVersion read that text back to the same
// bits.
TEST(UnsignedText, FullPatternRoundTripsThroughTheSignedForm) {
    struct Case {
        std::uint32_t value;
        const char* text;
    };
    const Case cases[] = {
        {0, "0"}, {2147483647u, "2147483647"}, {2147483648u, "-2147483648"}, {4294967295u, "-1"}};
    for (const Case& c : cases) {
        std::uint32_t value = c.value;
        std::string text;
        EXPECT_EQ(T::PayCounterToStr(value, text), 1);
        EXPECT_EQ(text, c.text);
        // 7 matches no expected value, so each read must store its result.
        std::uint32_t back = 7;
        EXPECT_EQ(T::StrToPayCounter(back, text.c_str()), 1) << c.text;
        EXPECT_EQ(back, c.value) << c.text;
        EXPECT_EQ(T::StrToDbVersion(back, text.c_str()), 1) << c.text;
        EXPECT_EQ(back, c.value) << c.text;
    }
}

// The unsigned readers also take the plain unsigned form up to 4294967295. One more fails, stores
// 0 and traces the generic line before StrToPayCounter's own. UIntToStr repairs 5 to the minimum
// 10, and StrToUInt refuses "-1" in 0..100, storing 0 instead of wrapping it.
TEST(UnsignedText, ReadsThePlainUnsignedFormAndRefusesMore) {
    std::uint32_t value = 0;
    EXPECT_EQ(T::StrToPayCounter(value, "4294967295"), 1);
    EXPECT_EQ(value, 4294967295u);

    TraceCapture capture;
    value = 9;
    EXPECT_EQ(T::StrToPayCounter(value, "4294967296"), 0);
    EXPECT_EQ(value, 0u);
    EXPECT_LT(Where(capture, "StrToInt() Invalid range!"),
              Where(capture, "StrToPayCounter() Invalid range!"));

    value = 5;
    std::string text;
    EXPECT_EQ(T::UIntToStr(value, text, 10, 20), 0);
    EXPECT_EQ(value, 10u);
    EXPECT_EQ(text, "10");
    EXPECT_EQ(T::StrToUInt(value, "-1", 0, 100), 0);
    EXPECT_EQ(value, 0u);
}

// A channel code holds two nibbles, each 1 to 9, and is written as the decimal of the whole value,
// e.g. 0x11 is "17" and 0x99 is "153". A zero or A nibble, or a value above one byte, is repaired
// to 0x11 with one trace line.
TEST(ChannelCode, BothNibblesMustBeOneToNine) {
    struct WriteCase {
        int value;
        const char* text;
        int stored;
        int valid;
    };
    const WriteCase writes[] = {{0x11, "17", 0x11, 1}, {0x99, "153", 0x99, 1},
                                {0x0A, "17", 0x11, 0}, {0x1A, "17", 0x11, 0},
                                {0xA1, "17", 0x11, 0}, {0x111, "17", 0x11, 0}};
    for (const WriteCase& c : writes) {
        TraceCapture capture;
        int value = c.value;
        std::string text;
        EXPECT_EQ(T::ChannelToStr(value, text), c.valid) << c.value;
        EXPECT_EQ(text, c.text) << c.value;
        EXPECT_EQ(value, c.stored) << c.value;
        EXPECT_EQ(capture.Count("CData_Types: ChannelToStr() Invalid range!"), 1 - c.valid);
    }
    struct ReadCase {
        const char* text;
        int value;
        int valid;
        int traceLines;
    };
    // Reads store the decoded code or, on failure, 0x11. "154" is 0x9A and "16" is 0x10, each with
    // a bad nibble and one line. "300" traces two lines. "x" reads as 0 and fails with one.
    const ReadCase reads[] = {{"153", 0x99, 1, 0}, {"17", 0x11, 1, 0},  {"154", 0x11, 0, 1},
                              {"16", 0x11, 0, 1},  {"300", 0x11, 0, 2}, {"x", 0x11, 0, 1}};
    for (const ReadCase& c : reads) {
        TraceCapture capture;
        int value = 0x55;
        EXPECT_EQ(T::StrToChannel(value, c.text), c.valid) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
        EXPECT_EQ(capture.Count("\r\n"), c.traceLines) << c.text;
        EXPECT_EQ(capture.Contains("CData_Types: StrToChannel() Invalid range!"), !c.valid);
    }
}

// StrToBool accepts only "On" and "Off" with that exact case; anything else, including "on", "1"
// and "", stores 0, returns 0 and traces "Invalid string!".
TEST(OnOff, ExactWordsOnly) {
    struct Case {
        const char* text;
        int value;
        int valid;
    };
    const Case cases[] = {{"On", 1, 1}, {"Off", 0, 1}, {"on", 0, 0},
                          {"ON", 0, 0}, {"1", 0, 0},   {"", 0, 0}};
    for (const Case& c : cases) {
        TraceCapture capture;
        int value = 7;
        EXPECT_EQ(T::StrToBool(value, c.text), c.valid) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
        EXPECT_EQ(capture.Contains("CData_Types: StrToBool() Invalid string!"), !c.valid);
    }
    std::string text;
    // BoolToStr treats only 1 as On: 0, 2 and -1 all write "Off" and still return 1.
    for (int value : {0, 2, -1}) {
        EXPECT_EQ(T::BoolToStr(value, text), 1);
        EXPECT_EQ(text, "Off");
    }
    int on = 1;
    EXPECT_EQ(T::BoolToStr(on, text), 1);
    EXPECT_EQ(text, "On");
}

// The exponent gives the count of digits after the comma, with zero padding: 125 with 2 is "1,25",
// 5 with 2 is "0,05". A mantissa above 16383 is cut to 16383, e.g. 20000 with 1 becomes "1638,3".
// An exponent above 3 is cut to 3, e.g. 7 with 4 becomes "0,007". Each cut adds one trace line and
// makes the call return 0.
TEST(ChargeMultiplier, WireFormToText) {
    struct Case {
        int mantissa;
        int exponent;
        const char* text;
        int valid;
        int traceLines;
    };
    const Case cases[] = {
        {125, 2, "1,25", 1, 0},     {5, 2, "0,05", 1, 0},       {0, 3, "0,000", 1, 0},
        {1234, 0, "1234", 1, 0},    {16383, 3, "16,383", 1, 0}, {65535, 9, "16,383", 0, 2},
        {65535, 5, "16,383", 0, 2}, {20000, 1, "1638,3", 0, 1}, {7, 4, "0,007", 0, 1},
    };
    for (const Case& c : cases) {
        TraceCapture capture;
        std::string text;
        EXPECT_EQ(T::MantExpToPayMult(c.mantissa, c.exponent, text), c.valid) << c.text;
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(capture.Count("\r\n"), c.traceLines) << c.text;
    }
    TraceCapture capture;
    std::string text;
    T::MantExpToPayMult(65535, 5, text);
    // Both limit messages carry the name PayMultToMantExp even when MantExpToPayMult is called.
    EXPECT_TRUE(capture.Contains("CData_Types: PayMultToMantExp() Mantisse too large!"));
    EXPECT_TRUE(capture.Contains("CData_Types: PayMultToMantExp() Exponent too large!"));
}

// PayMultToMantExp joins all digits into the mantissa and counts the digits after the comma as the
// exponent: "0,12" gives 12 and 2, "1,5" gives 15 and 1. A trailing comma or empty text gives
// exponent 0. "1,2345" keeps mantissa 12345 but cuts the exponent to 3 with one line. Huge numbers
// give 16383.
TEST(ChargeMultiplier, TextToWireForm) {
    struct Case {
        const char* text;
        int mantissa;
        int exponent;
        int traceLines;
    };
    const Case cases[] = {
        {"0,12", 12, 2, 0},     {"1,5", 15, 1, 0},
        {"12", 12, 0, 0},       {"", 0, 0, 0},
        {"12,", 12, 0, 0},      {"9999", 9999, 0, 0},
        {"99999", 16383, 0, 1}, {"1,2345", 12345, 3, 1},
        {"0,00001", 1, 3, 1},   {"999999999999999999999999", 16383, 0, 1},
    };
    for (const Case& c : cases) {
        TraceCapture capture;
        int mantissa = -1;
        int exponent = -1;
        // The return flag is not checked here; the line count shows whether a limit was hit.
        T::PayMultToMantExp(mantissa, exponent, c.text);
        EXPECT_EQ(mantissa, c.mantissa) << c.text;
        EXPECT_EQ(exponent, c.exponent) << c.text;
        EXPECT_EQ(capture.Count("\r\n"), c.traceLines) << c.text;
    }
}

// Text accepted by StrToPayMult survives the wire form unchanged. "1,000" keeps its zeros because
// exponent 3 rebuilds three decimals.
TEST(ChargeMultiplier, ValidTextsSurviveTheWireForm) {
    for (const char* text : {"0,12", "1,5", "12", "9999", "0,001", "1,000", "12,34"}) {
        std::string checked;
        ASSERT_EQ(T::StrToPayMult(checked, text), 1) << text;
        int mantissa = 0;
        int exponent = 0;
        EXPECT_EQ(T::PayMultToMantExp(mantissa, exponent, checked.c_str()), 1) << text;
        std::string back;
        EXPECT_EQ(T::MantExpToPayMult(mantissa, exponent, back), 1) << text;
        EXPECT_EQ(back, text);
    }
}

// StrToVersionNumber skips non-digits to the first number and multiplies it by 1000, then adds the
// next digits as thousandths: "2.31" gives 2310, "2.031" gives 2031, "R 4 - 07b" gives 4070.
// Further parts and a fourth decimal are dropped ("V1.2.3" gives 1200, "2.3456" gives 2345). Text
// without digits gives 0, and overflow saturates at INT_MAX.
TEST(VersionNumber, DottedTextInThousandths) {
    struct Case {
        const char* text;
        int number;
    };
    const Case cases[] = {
        {"2.31", 2310},      {"2.3", 2300},
        {"V1.2.3", 1200},    {"12", 12000},
        {"2.3456", 2345},    {"", 0},
        {"abc", 0},          {"2.031", 2031},
        {"R 4 - 07b", 4070}, {"99999999999999.5", INT_MAX},
    };
    for (const Case& c : cases) {
        // -1 forces even the empty and non-digit texts to store their 0.
        int number = -1;
        T::StrToVersionNumber(number, c.text);
        EXPECT_EQ(number, c.number) << c.text;
    }
    int newer = 0;
    int older = 0;
    T::StrToVersionNumber(newer, "2.31");
    T::StrToVersionNumber(older, "2.3");
    EXPECT_GT(newer, older);
}

} // namespace
