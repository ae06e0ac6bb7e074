/*
 * Tests the conversions between enumeration codes and their texts in CData_Types. A writer turns a
 * known code into text and returns 1; for a code without text it writes a default text, leaves the
 * code as it is, returns 0 and traces "Invalid value!". A reader turns a known text into a code
 * and returns 1; for an unknown text it stores a default code, returns 0 and traces "Invalid
 * string!". The phone type defaults follow Props().m_strPhoneDefault, so tests that change it hold
 * a PropsGuard. The first test scans codes -2..300, so any code that gains or loses a text shows.
 */
#include "PropsGuard.h"
#include "TraceCapture.h"
#include "types/CData_Types.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace T = CData_Types;

using EnumWriter = int (*)(int&, std::string&);
using EnumReader = int (*)(int&, const char*);

// codes lists every code that has a text; readDefault is the code stored for unknown text, and
// writeDefault is the text written for a code without one.
struct Enumeration {
    const char* writerName;
    EnumWriter writer;
    const char* readerName;
    EnumReader reader;
    std::vector<int> codes; // every code that has a text
    int readDefault;
    const char* writeDefault;
};

// Expands a type name into a row's four name and function fields. For example, Silence gives
// "SilenceToStr", T::SilenceToStr, "StrToSilence", T::StrToSilence, followed by the codes and
// defaults.
#define ENUMERATION(t, ...) #t "ToStr", T::t##ToStr, "StrTo" #t, T::StrTo##t, __VA_ARGS__
const Enumeration kEnumerations[] = {
    {ENUMERATION(KeyUse, {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                          15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27},
                 1, "DIAL")},
    {ENUMERATION(DialKeyUse, {1, 2, 3}, 1, "MSN")},
    {ENUMERATION(AwsKeyUse, {1, 2, 3}, 2, "DELAY")},
    {ENUMERATION(CallFilterUse, {0, 1, 2, 3}, 0, "NON")},
    {ENUMERATION(DialFilterUse, {0, 1, 2}, 0, "NON")},
    {ENUMERATION(Silence, {0, 1, 2}, 0, "OFF")},
    {ENUMERATION(LcrMode, {1, 2, 4}, 1, "DEFAULT_CARRIER")},
    {ENUMERATION(DispCall, {0, 1, 2, 3}, 0, "NUMBER_CHARGE")},
    {ENUMERATION(DispCharge, {1, 2, 3}, 1, "CHARGE_ELSE_TIME")},
    {ENUMERATION(DispLan, {0, 1, 2, 3, 5, 6, 7, 8, 10, 11, 14, 16, 18, 20, 21, 22}, 0, "NON")},
    {ENUMERATION(Country, {0, 1, 2, 3, 5, 6, 7, 8, 10, 11, 14, 18, 255}, 0, "NON")},
    {ENUMERATION(OemType, {0, 1, 2, 3, 4, 5, 6, 7, 8}, 0, "ORVEX")},
    {ENUMERATION(ModuleType, {0, 1, 2}, 0, "")},
    {ENUMERATION(PhoneType, {0, 1, 2, 5, 6, 16, 17, 18, 19, 20, 21, 22, 23, 24}, 0, "TF10")},
};
#undef ENUMERATION

// Each code's text reads back to the code; codes without a text write the default text, fail
// with the writer's message and leave the stored code alone.
TEST(Enumerations, EveryCodeRoundTripsAndOthersFail) {
    PropsGuard guard;
    // With TF10 as the edition default, the phone type defaults are code 0 and "TF10", as the
    // table states.
    Props().m_strPhoneDefault = "TF10";
    for (const Enumeration& e : kEnumerations) {
        // -2..300 covers negative codes, every listed code up to Country's 255, and codes past
        // them.
        for (int code = -2; code <= 300; ++code) {
            const bool known = std::find(e.codes.begin(), e.codes.end(), code) != e.codes.end();
            // A fresh capture per code makes each trace count belong to one call.
            TraceCapture capture;
            int value = code;
            std::string text;
            EXPECT_EQ(e.writer(value, text), known ? 1 : 0) << e.writerName << " " << code;
            // The writer leaves the code unchanged whether it succeeds or fails.
            EXPECT_EQ(value, code) << e.writerName;
            if (!known) {
                EXPECT_EQ(text, e.writeDefault) << e.writerName << " " << code;
                EXPECT_EQ(capture.Count(std::string("CData_Types: ") + e.writerName +
                                        "() Invalid value!\r\n"),
                          1)
                    << e.writerName << " " << code;
                continue;
            }
            int back = -1;
            EXPECT_EQ(e.reader(back, text.c_str()), 1) << e.readerName << " " << text;
            EXPECT_EQ(back, code) << e.readerName << " " << text;
            // A successful round trip writes no trace at all.
            EXPECT_TRUE(capture.Text().empty()) << e.readerName << " " << text;
        }
    }
}

TEST(Enumerations, UnknownTextGivesTheDefaultCode) {
    PropsGuard guard;
    Props().m_strPhoneDefault = "TF10";
    for (const Enumeration& e : kEnumerations) {
        // Besides empty and unknown text, lower-case forms of real texts such as "DIAL", "TF10"
        // and "NON" fail, so the readers match case exactly.
        for (const char* text : {"", "unknown", "dial", "tf10", "non"}) {
            TraceCapture capture;
            // value starts at 99 so the test sees the reader overwrite it with the default.
            int value = 99;
            EXPECT_EQ(e.reader(value, text), 0) << e.readerName << " " << text;
            EXPECT_EQ(value, e.readDefault) << e.readerName << " " << text;
            EXPECT_EQ(capture.Count(std::string("CData_Types: ") + e.readerName +
                                    "() Invalid string!\r\n"),
                      1)
                << e.readerName << " " << text;
        }
    }
}

TEST(Enumerations, KeyUseReadsTheOldKeyNames) {
    struct Case {
        const char* text;
        int code;
    };
    // The old names are read as codes 1..4, but code 2 is written as "LINE", so they are accepted
    // on reading only.
    const Case cases[] = {{"DIALKEY", 1}, {"LINEKEY", 2}, {"EXTKEY", 3}, {"MSNKEY", 4}};
    for (const Case& c : cases) {
        int value = 0;
        EXPECT_EQ(T::StrToKeyUse(value, c.text), 1) << c.text;
        EXPECT_EQ(value, c.code) << c.text;
    }
    int value = 2;
    std::string text;
    EXPECT_EQ(T::KeyUseToStr(value, text), 1);
    EXPECT_EQ(text, "LINE");
    // Code 0 has no text, so the writer falls back to "DIAL" and returns 0.
    value = 0;
    EXPECT_EQ(T::KeyUseToStr(value, text), 0);
    EXPECT_EQ(text, "DIAL");
}

TEST(Enumerations, SampleTexts) {
    struct Case {
        EnumReader reader;
        const char* text;
        int code;
    };
    const Case cases[] = {
        {T::StrToCallFilterUse, "PASS_LIST", 2}, {T::StrToCountry, "FRA", 10},
        {T::StrToCountry, "INT", 255},           {T::StrToDispLan, "HUN", 22},
        {T::StrToLcrMode, "REPEAT_CARRIER", 4},  {T::StrToSilence, "OFF_EXCEPTNOTICE", 2},
        {T::StrToOemType, "SUDERIA", 8},         {T::StrToPhoneType, "TX22U", 24},
        {T::StrToModuleType, "NON", 0},          {T::StrToModuleType, "AB", 2},
    };
    for (const Case& c : cases) {
        int value = -1;
        EXPECT_EQ(c.reader(value, c.text), 1) << c.text;
        EXPECT_EQ(value, c.code) << c.text;
    }
}

TEST(Enumerations, EmptyModulePositionReadsBackSilently) {
    int value = 0;
    std::string text;
    TraceCapture capture;
    // Code 0 is written as "Kein Module" and read back as 0 without any trace; "NON" also reads as
    // 0.
    EXPECT_EQ(T::ModuleTypeToStr(value, text), 1);
    EXPECT_EQ(text, "Kein Module");
    value = 2;
    EXPECT_EQ(T::StrToModuleType(value, text.c_str()), 1);
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(capture.Text().empty());
}

TEST(Enumerations, PhoneTypeFallsBackToTheEditionDefault) {
    PropsGuard guard;
    // With TX14 as the edition default, unknown text reads as 17 and an unknown code writes
    // "TX14", so both defaults follow this property.
    Props().m_strPhoneDefault = "TX14";
    TraceCapture capture;
    int value = 0;
    EXPECT_EQ(T::StrToPhoneType(value, "TF99"), 0);
    EXPECT_EQ(value, 17);
    EXPECT_TRUE(capture.Contains("CData_Types: StrToPhoneType() Invalid string!"));

    value = 3;
    std::string text;
    EXPECT_EQ(T::PhoneTypeToStr(value, text), 0);
    EXPECT_EQ(text, "TX14");
    EXPECT_EQ(value, 3);
    EXPECT_TRUE(capture.Contains("CData_Types: PhoneTypeToStr() Invalid value!"));
}

TEST(Enumerations, AuthenticationMode) {
    struct Case {
        const char* text;
        int code;
        int valid;
    };
    // "pin1" fails because of its case, and the reader stores 0. Its trace names
    // AuthenticationMode without the StrTo prefix that the other readers use.
    const Case cases[] = {{"NON", 0, 1}, {"USER", 1, 1}, {"PIN1", 2, 1}, {"pin1", 0, 0}};
    for (const Case& c : cases) {
        TraceCapture capture;
        int value = 9;
        EXPECT_EQ(T::StrToAuthenticationMode(value, c.text), c.valid) << c.text;
        EXPECT_EQ(value, c.code) << c.text;
        EXPECT_EQ(capture.Contains("CData_Types: AuthenticationMode() Invalid string!"), !c.valid);
    }
}

} // namespace
