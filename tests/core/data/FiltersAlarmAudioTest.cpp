/*
 * Tests the filter, alarm call and audio records through the two paths each record takes: binary
 * blocks built with BuildBlock and parsed with FeedBlock, and the text document written and read
 * through TempDocument. Each test builds a record in code, checks the exact bytes or text it
 * produces, and feeds them into a fresh record to show the round trip gives an equal object. Alarm
 * tests switch the global entry-text capability with a PropsGuard and pin default values with a
 * FixedClock. Refusal cases show that a rejected block consumes nothing and leaves every field as
 * it was.
 */
#include "PropsGuard.h"
#include "RecordBlockIo.h"
#include "TempDocument.h"
#include "data/CData_AlarmCall.h"
#include "data/CData_Audio.h"
#include "data/CData_CallFilter.h"
#include "data/CData_DialFilter.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// Sets the index through the concrete type before the pointer is moved into the base pointer, then
// sets the number through the shared base member.
std::unique_ptr<CData_Filter> MakeFilter(bool dialFilter, std::uint32_t id,
                                         const std::string& msn) {
    std::unique_ptr<CData_Filter> filter;
    if (dialFilter) {
        auto dial = std::make_unique<CData_DialFilter>();
        dial->SetIndex(id);
        filter = std::move(dial);
    } else {
        auto call = std::make_unique<CData_CallFilter>();
        call->SetIndex(id);
        filter = std::move(call);
    }
    filter->m_strMsn = msn;
    return filter;
}

// 2 March 2005, 06:30, daily.
CData_AlarmCall SampleAlarm(std::uint32_t index) {
    CData_AlarmCall alarm;
    alarm.SetIndex(index);
    alarm.m_nYear = 2005;
    alarm.m_nMonth = 3;
    alarm.m_nDay = 2;
    alarm.m_nHour = 6;
    alarm.m_nMinute = 30;
    alarm.m_nSetting = 2;
    alarm.m_strInfotext = "M\xFCller";
    return alarm;
}

// Any alarm built while a FixedClock holding this value is alive takes these fields as its
// defaults.
constexpr LocalDateTime kMorning{2026, 12, 24, 7, 45};

} // namespace

TEST(Filters, BlocksPerKind) {
    struct Case {
        bool dialFilter;
        std::uint32_t id;
        std::string msn;
        Bytes block;
        Bytes request;
    };
    // A call filter block starts with 0x65 and a dial filter block with 0x61. Then come the data
    // flag (1 for data, 0 for a request), the index, the number length and the digits. A request
    // stops after the index, and an empty number gives a length byte of 0.
    const Case cases[] = {
        {false, 4, "0301234", bytes({0x65, 1, 4, 7, '0', '3', '0', '1', '2', '3', '4'}),
         bytes({0x65, 0, 4})},
        {true, 13, "0190*#", bytes({0x61, 1, 13, 6, '0', '1', '9', '0', '*', '#'}),
         bytes({0x61, 0, 13})},
        {true, 0, "", bytes({0x61, 1, 0, 0}), bytes({0x61, 0, 0})},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CData_Filter> filter = MakeFilter(c.dialFilter, c.id, c.msn);
        EXPECT_EQ(BuildBlock(*filter, DataDir::ToBlock), c.block) << filter->GetName();
        EXPECT_EQ(BuildBlock(*filter, DataDir::Request), c.request) << filter->GetName();
        // The receiver starts with a different number, so equality afterwards proves the block
        // replaced it.
        std::unique_ptr<CData_Filter> received = MakeFilter(c.dialFilter, c.id, "999");
        EXPECT_EQ(FeedBlock(*received, c.block), static_cast<int>(c.block.size()));
        EXPECT_TRUE(*received == *filter) << filter->GetName();
    }
}

TEST(Filters, OverlongNumbers) {
    // A received number over 26 digits is cut; the consumed count falls short of the block.
    std::unique_ptr<CData_Filter> filter = MakeFilter(false, 1, "");
    Bytes block = bytes({0x65, 1, 1, 30});
    for (int i = 0; i < 30; ++i)
        block.push_back(static_cast<std::uint8_t>('0' + i % 10));
    // The head is 4 bytes, so 4 + 26 = 30 of the 34 bytes are consumed, and the last four digits
    // are skipped.
    EXPECT_EQ(FeedBlock(*filter, block), 30);
    EXPECT_EQ(filter->m_strMsn, "01234567890123456789012345");
    // A number too long for the block buffer is cut to what fits.
    filter->m_strMsn.assign(300, '7');
    const Bytes built = BuildBlock(*filter, DataDir::ToBlock);
    ASSERT_EQ(built.size(), 256u);
    // The block is capped at 256 bytes, so the length byte is 256 - 4 header bytes = 252.
    EXPECT_EQ(built[3], 252);
}

TEST(Filters, RefusedHeads) {
    struct Case {
        const char* what;
        bool dialFilter;
        Bytes block;
    };
    // Each block has a length and digit that would fit, so a refusal can only come from the kind
    // byte, the index or the request flag.
    const Case cases[] = {
        {"call filter given a dial filter block", false, bytes({0x61, 1, 2, 1, '5'})},
        {"dial filter given a call filter block", true, bytes({0x65, 1, 2, 1, '5'})},
        {"wrong index", true, bytes({0x61, 1, 3, 1, '5'})},
        {"request", false, bytes({0x65, 0, 2, 1, '5'})},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CData_Filter> filter = MakeFilter(c.dialFilter, 2, "123");
        EXPECT_EQ(FeedBlock(*filter, c.block), 0) << c.what;
        // A return of 0 means the record was not touched at all, not just partly parsed.
        EXPECT_EQ(filter->m_strMsn, "123") << c.what;
    }
}

TEST(Filters, InfoNamesTheGroups) {
    NumberedStrings strings;
    struct Case {
        bool dialFilter;
        std::uint32_t id;
        const char* name;
    };
    // Call filter names use one group with the index plus one. Dial filters 0 to 6 use one group
    // with the index plus one, and 7 to 13 use another with the index minus six, so index 13 gives
    // position 7.
    const Case cases[] = {
        {false, 0, "[274]1"}, {false, 4, "[274]5"}, {true, 0, "[270]1"},
        {true, 6, "[270]7"},  {true, 7, "[271]1"},  {true, 13, "[271]7"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CData_Filter> filter = MakeFilter(c.dialFilter, c.id, "0815");
        EXPECT_EQ(filter->GetInfo(0), c.name);
        EXPECT_EQ(filter->GetInfo(1), "0815");
        // Positions past the number fall back to a generic text made from the position.
        EXPECT_EQ(filter->GetInfo(2), "Inf 2");
    }
}

TEST(Filters, DocumentTextAndSubstitutes) {
    TempDocument doc;
    std::unique_ptr<CData_Filter> filter = MakeFilter(true, 7, "0190*");
    const std::string text = doc.Write(*filter);
    // The section name is the kind plus the index as eight digits, and the number is written as
    // is.
    EXPECT_EQ(text, "\r\n[DialFilter_00000007]\r\nMsn=0190*\r\n");
    std::unique_ptr<CData_Filter> read = MakeFilter(true, 7, "5");
    EXPECT_EQ(doc.Read(*read, text), 1);
    EXPECT_TRUE(*read == *filter);

    struct Case {
        std::string text;
        std::string msn;
    };
    // Reading keeps only digits and the dial characters: "01-90 x" loses the dash, the space and
    // the letter. A long value is cut to 26 digits, and a missing key gives an empty number, not
    // the old one.
    const Case cases[] = {
        {"[CallFilter_00000003]\r\nMsn=01-90 x\r\n", "0190"},
        {"[CallFilter_00000003]\r\nMsn=" + std::string(30, '4') + "\r\n", std::string(26, '4')},
        {"[CallFilter_00000003]\r\n", ""},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CData_Filter> call = MakeFilter(false, 3, "5");
        doc.Read(*call, c.text);
        EXPECT_EQ(call->m_strMsn, c.msn) << c.text;
    }
}

TEST(Filters, EqualityAndCopies) {
    const auto call = MakeFilter(false, 2, "12");
    const auto dial = MakeFilter(true, 2, "12");
    // Same index and number but different kinds compare unequal in both directions.
    EXPECT_FALSE(*call == *dial);
    EXPECT_FALSE(*dial == *call);
    EXPECT_FALSE(*call == *MakeFilter(false, 2, "13"));
    EXPECT_FALSE(*call == *MakeFilter(false, 1, "12"));
    // The copy keeps the dynamic type, so it is still a dial filter when held as the base record
    // type.
    const std::unique_ptr<CData> copy = dial->NewDeepCopy();
    EXPECT_NE(dynamic_cast<CData_DialFilter*>(copy.get()), nullptr);
    EXPECT_TRUE(*copy == *dial);
    EXPECT_NE(dynamic_cast<CData_CallFilter*>(call->NewDeepCopy().get()), nullptr);
}

TEST(AlarmCall, BlockPerCapability) {
    struct Case {
        int infoText;
        Bytes block;
    };
    // Without entry texts the head is 0x63 and the block ends at the setting code. With them the
    // head is 0x64, followed by a length byte and the text. The year goes out as 5, the sample
    // year minus 2000, and setting 2 goes out as code 3. The text byte 0xFC is sent as 0x81.
    const Case cases[] = {
        {0, bytes({0x63, 1, 2, 5, 3, 2, 6, 30, 3})},
        {1, bytes({0x64, 1, 2, 5, 3, 2, 6, 30, 3, 6, 'M', 0x81, 'l', 'l', 'e', 'r'})},
    };
    for (const Case& c : cases) {
        PropsGuard props;
        // The guard is declared inside the loop, so each case sets the capability under its own
        // guard.
        Props().m_bInfoText = c.infoText;
        CData_AlarmCall alarm = SampleAlarm(2);
        EXPECT_EQ(BuildBlock(alarm, DataDir::ToBlock), c.block) << "entry texts " << c.infoText;
        EXPECT_EQ(BuildBlock(alarm, DataDir::Request), bytes({c.block[0], 0, 2}));
        CData_AlarmCall received;
        received.SetIndex(2);
        // A plain block carries no text, so the text is copied in to let the equality check cover
        // the other fields.
        if (!c.infoText)
            received.m_strInfotext = alarm.m_strInfotext;
        EXPECT_EQ(FeedBlock(received, c.block), static_cast<int>(c.block.size()));
        EXPECT_TRUE(received == alarm) << "entry texts " << c.infoText;
    }
}

TEST(AlarmCall, SettingWireCodes) {
    struct Case {
        int setting;
        int code;
    };
    // Byte 8 is the setting code. Settings 2 and 3 are shifted up by one on the wire, so code 2 is
    // never produced.
    for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{2, 3}, Case{3, 4}}) {
        CData_AlarmCall alarm = SampleAlarm(0);
        alarm.m_nSetting = c.setting;
        EXPECT_EQ(BuildBlock(alarm, DataDir::ToBlock)[8], c.code) << "setting " << c.setting;
    }
    // Codes the telephone should not send stay as received.
    for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{2, 3}, Case{3, 4}, Case{2, 2}, Case{5, 5}}) {
        CData_AlarmCall alarm;
        // Parsing maps codes 3 and 4 back to settings 2 and 3. Codes 2 and 5, which the build
        // never emits, pass through unchanged.
        EXPECT_EQ(FeedBlock(alarm, bytes({0x63, 1, 0, 5, 3, 2, 6, 30, c.code})), 9);
        EXPECT_EQ(alarm.m_nSetting, c.setting) << "code " << c.code;
    }
}

TEST(AlarmCall, ReceivedInfoTextIsCutAndConverted) {
    PropsGuard props;
    Props().m_bInfoText = 1;
    CData_AlarmCall alarm;
    // The length byte claims 50 text bytes: one 0x81 followed by 49 'x'.
    Bytes block = bytes({0x64, 1, 0, 26, 12, 31, 23, 59, 1, 50, 0x81});
    block.insert(block.end(), 49, 'x');
    // The head is 10 bytes (kind, flag, index, five date and time fields, setting, length), and
    // the text is cut to 42 bytes, so 52 bytes are consumed.
    EXPECT_EQ(FeedBlock(alarm, block), 10 + 42);
    // The received 0x81 becomes 0xFC, and the year byte 26 is read as an offset from 2000.
    EXPECT_EQ(alarm.m_strInfotext, "\xFC" + std::string(41, 'x'));
    EXPECT_EQ(alarm.m_nYear, 2026);
    // A text too long for the block buffer is cut to what fits.
    alarm.m_strInfotext.assign(300, 'y');
    const Bytes built = BuildBlock(alarm, DataDir::ToBlock);
    ASSERT_EQ(built.size(), 256u);
    // The 256 byte cap less the 10 head bytes leaves 246 for the text length.
    EXPECT_EQ(built[9], 246);
}

TEST(AlarmCall, RefusedHeads) {
    struct Case {
        const char* what;
        int infoText;
        Bytes block;
    };
    const Case cases[] = {
        {"plain block on a model with entry texts", 1, bytes({0x63, 1, 1, 5, 3, 2, 6, 30, 3})},
        {"text block on a model without", 0, bytes({0x64, 1, 1, 5, 3, 2, 6, 30, 3, 0})},
        {"wrong index", 0, bytes({0x63, 1, 0, 5, 3, 2, 6, 30, 3})},
        {"request", 0, bytes({0x63, 0, 1, 5, 3, 2, 6, 30, 3})},
    };
    for (const Case& c : cases) {
        PropsGuard props;
        Props().m_bInfoText = c.infoText;
        // The clock pins the constructor defaults, so the record made for "before" matches the one
        // fed the block.
        FixedClock clock(kMorning);
        CData_AlarmCall alarm;
        alarm.SetIndex(1);
        // Copying before the feed lets the check below show that a refused block changed no field.
        const CData_AlarmCall before = alarm;
        EXPECT_EQ(FeedBlock(alarm, c.block), 0) << c.what;
        EXPECT_TRUE(alarm == before) << c.what;
    }
}

TEST(AlarmCall, DefaultsFromTheClock) {
    {
        FixedClock clock(kMorning);
        CData_AlarmCall alarm;
        EXPECT_EQ(alarm.GetName(), "AlarmCall_00000000");
        EXPECT_EQ(alarm.m_nSetting, 0);
        // A new alarm takes its date and time from the clock, with setting 0 and an empty text.
        EXPECT_EQ(alarm.m_nYear, 2026);
        EXPECT_EQ(alarm.m_nMonth, 12);
        EXPECT_EQ(alarm.m_nDay, 24);
        EXPECT_EQ(alarm.m_nHour, 7);
        EXPECT_EQ(alarm.m_nMinute, 45);
        EXPECT_EQ(alarm.m_strInfotext, "");
    }
    FixedClock clock({1999, 12, 31, 23, 59});
    CData_AlarmCall alarm;
    // A clock year below 2000 is raised to 2000, while the other fields still come from the clock.
    EXPECT_EQ(alarm.m_nYear, 2000);
    EXPECT_EQ(alarm.m_nDay, 31);
}

TEST(AlarmCall, DocumentPerCapability) {
    struct Case {
        int infoText;
        std::string text;
    };
    // Keys are written in a fixed order: Day, Hour, Minute, Month, Year, Setting. The year is
    // stored minus 2000, and the setting is stored as its value, not its wire code.
    const std::string head =
        "\r\n[AlarmCall_00000002]\r\nDay=2\r\nHour=6\r\nMinute=30\r\nMonth=3\r\n"
        "Year=5\r\nSetting=2\r\n";
    // The Infotext key is written only when the entry-text capability is on.
    const Case cases[] = {{0, head}, {1, head + "Infotext=M\xFCller\r\n"}};
    TempDocument doc;
    for (const Case& c : cases) {
        PropsGuard props;
        Props().m_bInfoText = c.infoText;
        CData_AlarmCall alarm = SampleAlarm(2);
        EXPECT_EQ(doc.Write(alarm), c.text);
        CData_AlarmCall read;
        read.SetIndex(2);
        // Without entry texts the key is not read even where a document holds it.
        EXPECT_EQ(doc.Read(read, head + "Infotext=M\xFCller\r\n"), 1);
        // With the capability off, the read leaves the text empty even though the document holds
        // the key.
        if (!c.infoText) {
            EXPECT_EQ(read.m_strInfotext, "");
            read.m_strInfotext = alarm.m_strInfotext;
        }
        EXPECT_TRUE(read == alarm) << "entry texts " << c.infoText;
    }
}

TEST(AlarmCall, BadDocumentValuesTakeSubstitutes) {
    PropsGuard props;
    Props().m_bInfoText = 1;
    FixedClock clock(kMorning);
    struct Case {
        const char* key;
        std::string text;
        std::function<int(const CData_AlarmCall&)> field;
        int expected;
    };
    auto year = [](const CData_AlarmCall& a) { return a.m_nYear; };
    auto day = [](const CData_AlarmCall& a) { return a.m_nDay; };
    // A value out of range gets a fixed substitute, not the clock value: day and month become 1,
    // hour and minute 0, and setting 0. A year of 0 to 99 adds 2000, and anything else becomes
    // 2000.
    const Case cases[] = {
        {"Day", "0", day, 1},
        {"Day", "32", day, 1},
        {"Month", "13", [](auto& a) { return a.m_nMonth; }, 1},
        {"Hour", "24", [](auto& a) { return a.m_nHour; }, 0},
        {"Minute", "60", [](auto& a) { return a.m_nMinute; }, 0},
        {"Year", "100", year, 2000},
        {"Year", "99", year, 2099},
        {"Year", "-1", year, 2000},
        {"Setting", "4", [](auto& a) { return a.m_nSetting; }, 0},
        {"Setting", "3", [](auto& a) { return a.m_nSetting; }, 3},
    };
    TempDocument doc;
    for (const Case& c : cases) {
        CData_AlarmCall alarm = SampleAlarm(0);
        // Only one key is given, and the other fields are not checked here.
        doc.Read(alarm, "[AlarmCall_00000000]\r\n" + std::string(c.key) + "=" + c.text);
        EXPECT_EQ(c.field(alarm), c.expected) << c.key << "=" << c.text;
    }
    CData_AlarmCall alarm;
    // The 0xA7 byte is dropped, and the remaining text is cut to 42 bytes ("a" plus 41 'b').
    doc.Read(alarm, "[AlarmCall_00000000]\r\nInfotext=a\xA7" + std::string(50, 'b') + "\r\n");
    EXPECT_EQ(alarm.m_strInfotext, "a" + std::string(41, 'b'));
}

TEST(AlarmCall, MissingKeysTakeTheClock) {
    PropsGuard props;
    Props().m_bInfoText = 1;
    CData_AlarmCall alarm = SampleAlarm(0);
    FixedClock clock(kMorning);
    TempDocument doc;
    // Every key missing from the section, including Infotext, resets that field to the clock
    // default, even though the record started as the sample.
    EXPECT_EQ(doc.Read(alarm, "[AlarmCall_00000000]\r\nSetting=1\r\n"), 1);
    CData_AlarmCall expected;
    expected.m_nSetting = 1;
    EXPECT_TRUE(alarm == expected);
}

TEST(AlarmCall, WritingRepairsAYearOutsideTheDocumentRange) {
    CData_AlarmCall alarm = SampleAlarm(0);
    alarm.m_nYear = 2100;
    TempDocument doc;
    // Writing changes the record itself: a year outside 2000 to 2099 is set to 2000 and written as
    // 0.
    EXPECT_NE(doc.Write(alarm).find("\r\nYear=0\r\n"), std::string::npos);
    EXPECT_EQ(alarm.m_nYear, 2000);
}

TEST(AlarmCall, EveryStoredFieldCounts) {
    const CData_AlarmCall sample = SampleAlarm(1);
    const std::vector<std::function<void(CData_AlarmCall&)>> changes = {
        [](auto& a) { a.m_nSetting = 1; },      [](auto& a) { a.m_nMinute = 31; },
        [](auto& a) { a.m_nHour = 7; },         [](auto& a) { a.m_nDay = 3; },
        [](auto& a) { a.m_nMonth = 4; },        [](auto& a) { a.m_nYear = 2006; },
        [](auto& a) { a.m_strInfotext = "x"; }, [](auto& a) { a.SetIndex(2); },
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        CData_AlarmCall changed = sample;
        changes[i](changed);
        // Each stored field, and the index, takes part in the comparison.
        EXPECT_FALSE(changed == sample) << "change " << i;
    }
    EXPECT_TRUE(*sample.NewDeepCopy() == sample);
    EXPECT_EQ(sample.GetInfo(0), "Inf 0");
}

TEST(Audio, BlockDocumentAndComparison) {
    CData_Audio audio;
    audio.m_bMelodyOut = 1;
    audio.m_bOpenListeningOut = 1;
    audio.m_bABListeningOut = 1;
    const Bytes block = BuildBlock(audio, DataDir::ToBlock);
    // After the head and data flag, the five flags follow in the order melody, announce, open
    // listening, intercom and AB listening.
    EXPECT_EQ(block, bytes({0x36, 1, 1, 0, 1, 0, 1}));
    EXPECT_EQ(BuildBlock(audio, DataDir::Request), bytes({0x36, 0}));
    CData_Audio received;
    EXPECT_EQ(FeedBlock(received, block), 7);
    EXPECT_TRUE(received == audio);
    // A request flag or a different head byte is refused with 0, and the record keeps the values
    // from the earlier block.
    EXPECT_EQ(FeedBlock(received, bytes({0x36, 0, 0, 0, 0, 0, 0})), 0);
    EXPECT_EQ(FeedBlock(received, bytes({0x37, 1, 0, 0, 0, 0, 0})), 0);
    EXPECT_TRUE(received == audio);

    TempDocument doc;
    const std::string text = doc.Write(audio);
    EXPECT_EQ(text, "\r\n[Audio_00000000]\r\nMelodyOut=On\r\nAnnounceOut=Off\r\n"
                    "OpenListeningOut=On\r\nIntercomOut=Off\r\nABListeningOut=On\r\n");
    CData_Audio read;
    // Presetting intercom shows that reading replaces it with the document's Off value.
    read.m_bIntercomOut = 1;
    EXPECT_EQ(doc.Read(read, text), 1);
    EXPECT_TRUE(read == audio);
    // Only the exact text "On" counts as on: "ON" reads as 0.
    doc.Read(read, "[Audio_00000000]\r\nMelodyOut=ON\r\n");
    EXPECT_EQ(read.m_bMelodyOut, 0);
    EXPECT_TRUE(*audio.NewDeepCopy() == audio);
    CData_Audio other = audio;
    other.m_bAnnounceOut = 1;
    EXPECT_FALSE(other == audio);
}
