/*
 * Checks the answering machine's four records (general settings, per-MSN settings, info-text
 * switches and time windows) in both their block form and their document text. BuildBlock and
 * FeedBlock encode and decode blocks, TempDocument writes and reads document sections, PropsGuard
 * is held while a case changes the capability properties, and TraceCapture collects the trace
 * lines that substitutions leave. Helpers build records whose fields differ from their defaults,
 * pull the keys out of a document text, copy a week plan and list the info-text switches in block
 * order, so block and document tests can index the switches alike.
 */
#include "PropsGuard.h"
#include "RecordBlockIo.h"
#include "TempDocument.h"
#include "TraceCapture.h"
#include "data/CData_AnsMaschInfoText.h"
#include "data/CData_AnsMaschPerMsn.h"
#include "data/CData_AnsMaschTimeType.h"
#include "data/CData_AnswerMaschine.h"

#include <functional>
#include <gtest/gtest.h>
#include <sstream>

namespace {

// The keys of a document text in the order they stand.
std::vector<std::string> KeysOf(const std::string& text) {
    // Takes the text before the first '=' on each line as a key; lines without '=' (blank lines,
    // section headers) add nothing, and a key written twice stays twice, so an order check also
    // catches duplicates.
    std::vector<std::string> keys;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const auto equals = line.find('=');
        if (equals != std::string::npos)
            keys.push_back(line.substr(0, equals));
    }
    return keys;
}

// Gives each field the block carries a value apart from its default, so a field the encoder skips
// or a reader resets shows up; m_bListen and m_bMessageOnCalldeflection stay off here and are set
// by the document test.
CData_AnswerMaschine SampleMachine() {
    CData_AnswerMaschine machine;
    machine.m_bActive = 1;
    machine.m_bRemoteProgramming = 1;
    machine.m_nSpeechQuality = 1;
    machine.m_bCallDeflection = 1;
    machine.m_iCallDeflection = 3;
    machine.m_bSortMsn = 1;
    // 13 is the highest count the document reader keeps (14 is replaced by 0), and the block sends
    // it plus one, as 14.
    machine.m_nCallsTillCalldefelction = 13;
    machine.m_bMessageOnFullAM = 1;
    // Eight characters, so the block carries the length byte 8 before them; the '*' survives both
    // the block and the document round trip.
    machine.m_strCallDeflectionNumber = "0301234*";
    return machine;
}

// Announcement d + 1, time types d + 2 and 7 - d on day d (0 = day 1).
CData_AnsMaschPerMsn SamplePerMsn(std::uint32_t index) {
    CData_AnsMaschPerMsn perMsn;
    perMsn.SetIndex(index);
    perMsn.m_bActive = 1;
    perMsn.m_nActivationTime = 5;
    perMsn.m_nMainOperationMode = 2;
    perMsn.m_nMaxMessageTime = 3;
    perMsn.m_nMainAnnouncement = 7;
    perMsn.m_nMinorAnnouncement = 8;
    perMsn.m_bTiming = 1;
    perMsn.m_nTimeTypeDay = 6;
    perMsn.m_bTimingWeek = 1;
    perMsn.m_nMinorOperationMode = 4;
    // Gives each day distinct values: day 0 holds 1, 2, 7 and day 6 holds 7, 8, 1, matching the
    // ends of the week bytes in the per-MSN block test.
    for (int d = 0; d < CData_AnsMaschPerMsn::kDays; ++d) {
        perMsn.m_nTimeTypeWeekAnnounce[d] = d + 1;
        perMsn.m_nTimeTypeWeekTimeType1[d] = d + 2;
        perMsn.m_nTimeTypeWeekTimeType2[d] = 7 - d;
    }
    return perMsn;
}

// Copies only the fields that travel in the week-plan part of the block, so a record fed a block
// without that part can still compare equal to the sample.
void CopyWeekPlan(const CData_AnsMaschPerMsn& from, CData_AnsMaschPerMsn& to) {
    to.m_bTimingWeek = from.m_bTimingWeek;
    to.m_nMinorOperationMode = from.m_nMinorOperationMode;
    to.m_nTimeTypeWeekAnnounce = from.m_nTimeTypeWeekAnnounce;
    to.m_nTimeTypeWeekTimeType1 = from.m_nTimeTypeWeekTimeType1;
    to.m_nTimeTypeWeekTimeType2 = from.m_nTimeTypeWeekTimeType2;
}

// The seventeen switches in the order of the info-text block.
std::vector<int*> InfoTextSwitchesInBlockOrder(CData_AnsMaschInfoText& info) {
    std::vector<int*> switches;
    for (int& announce : info.m_bAnnounce)
        switches.push_back(&announce);
    // The block puts EndText before FullAbText, while the document writes FullAbText first; every
    // test that indexes switches goes by this block order.
    switches.push_back(&info.m_bEndText);
    switches.push_back(&info.m_bFullAbText);
    for (int& text : info.m_bInfoText)
        switches.push_back(&text);
    return switches;
}

} // namespace

TEST(AnswerMaschine, BlockCarriesSwitchOrModeByCapability) {
    struct Case {
        int deflectionMode;
        int byte6;
    };
    // With the capability off, byte 6 is the switch m_bCallDeflection (1); with it on, it is the
    // mode m_iCallDeflection (3).
    for (const Case& c : {Case{0, 1}, Case{1, 3}}) {
        PropsGuard props;
        Props().m_bCallDeflectionMode = c.deflectionMode;
        CData_AnswerMaschine machine = SampleMachine();
        // Other bytes traced from the sample: byte 8 is the count 13 plus one, 14, and byte 11 is
        // the length 8 of the number that follows.
        EXPECT_EQ(BuildBlock(machine, DataDir::ToBlock),
                  bytes({0xA0, 1, 1,   0,   1,   1,   c.byte6, 1,   14,  0,
                         1,    8, '0', '3', '0', '1', '2',     '3', '4', '*'}))
            << "deflection mode " << c.deflectionMode;
        // A request is only the head, with 0 in the second byte where a data block has 1, and it
        // does not depend on the capability.
        EXPECT_EQ(BuildBlock(machine, DataDir::Request), bytes({0xA0, 0}));
    }
}

TEST(AnswerMaschine, BlockReadsBackPerCapability) {
    for (int deflectionMode : {0, 1}) {
        PropsGuard props;
        Props().m_bCallDeflectionMode = deflectionMode;
        CData_AnswerMaschine sent = SampleMachine();
        // The field the block does not carry keeps its default on the receiving side.
        (deflectionMode ? sent.m_bCallDeflection : sent.m_iCallDeflection) = 0;
        CData_AnswerMaschine received;
        const Bytes block = BuildBlock(sent, DataDir::ToBlock);
        // FeedBlock returns the number of bytes it consumed, which must be the whole block for
        // each capability setting.
        EXPECT_EQ(FeedBlock(received, block), static_cast<int>(block.size()));
        EXPECT_TRUE(received == sent) << "deflection mode " << deflectionMode;
    }
}

TEST(AnswerMaschine, ReceivedBlockEdgeValues) {
    CData_AnswerMaschine machine;
    Bytes block = bytes({0xA0, 1, 0, 0, 0, 2, 0, 0, 0, 0, 0, 30});
    // Thirty digits follow the length byte 30, making a block of 42 bytes.
    block.insert(block.end(), 30, '5');
    // A deflection number over 26 digits is cut; the consumed count falls short of the block.
    EXPECT_EQ(FeedBlock(machine, block), 12 + 26);
    EXPECT_EQ(machine.m_strCallDeflectionNumber, std::string(26, '5'));
    // A count byte of 0 (below the wire's offset of one) reads as the lowest count.
    EXPECT_EQ(machine.m_nCallsTillCalldefelction, 0);
}

TEST(AnswerMaschine, DocumentTextAndRoundTrip) {
    TempDocument doc;
    CData_AnswerMaschine fresh;
    EXPECT_EQ(doc.Write(fresh), "\r\n[AnswerMaschine_00000000]\r\nActive=Off\r\nListen=Off\r\n"
                                "RemoteProgramming=Off\r\nCallDeflection=Off\r\n"
                                "iCallDeflection=0\r\nMessageOnCalldeflection=Off\r\n"
                                "MessageOnFullAM=Off\r\nSortMsn=Off\r\nSpeechQuality=2\r\n"
                                "CallsTillCalldefelction=0\r\nCallDeflectionNumber=\r\n");
    // The two switches the sample leaves off are turned on, so the round trip checks every switch
    // in its On form.
    CData_AnswerMaschine sample = SampleMachine();
    sample.m_bListen = 1;
    sample.m_bMessageOnCalldeflection = 1;
    const std::string text = doc.Write(sample);
    CData_AnswerMaschine read;
    // Read returns 1 for a document holding the record's section, and every field must come back
    // equal.
    EXPECT_EQ(doc.Read(read, text), 1);
    EXPECT_TRUE(read == sample);
}

TEST(AnswerMaschine, BadDocumentValuesTakeSubstitutes) {
    struct Case {
        const char* key;
        const char* text;
        std::function<int(const CData_AnswerMaschine&)> field;
        int expected;
        const char* message = ""; // the substitution's trace line
    };
    // Each case feeds one bad or boundary value: out-of-range numbers become 0, keywords are case
    // sensitive so "on" is refused while "On" is taken, and 13 is kept as the top of the count's
    // range.
    const Case cases[] = {
        {"SpeechQuality", "3", [](auto& m) { return m.m_nSpeechQuality; }, 0,
         "StrToSpeechQuality() Invalid range!"},
        {"iCallDeflection", "4", [](auto& m) { return m.m_iCallDeflection; }, 0,
         "StrToInt() Invalid range!"},
        {"CallsTillCalldefelction", "14", [](auto& m) { return m.m_nCallsTillCalldefelction; }, 0,
         "StrToCallsTillCalldefelction() Invalid range!"},
        {"CallsTillCalldefelction", "13", [](auto& m) { return m.m_nCallsTillCalldefelction; }, 13},
        {"Active", "on", [](auto& m) { return m.m_bActive; }, 0, "StrToBool() Invalid string!"},
        {"Listen", "On", [](auto& m) { return m.m_bListen; }, 1},
    };
    TempDocument doc;
    for (const Case& c : cases) {
        // Starting from the sample makes each substitute differ from the value it replaces, for
        // example SpeechQuality 1 becoming 0 and Active 1 becoming 0.
        CData_AnswerMaschine machine = SampleMachine();
        TraceCapture trace;
        doc.Read(machine, "[AnswerMaschine_00000000]\r\n" + std::string(c.key) + "=" + c.text);
        EXPECT_EQ(c.field(machine), c.expected) << c.key << "=" << c.text;
        EXPECT_TRUE(trace.Contains(c.message)) << c.message;
    }
    CData_AnswerMaschine machine;
    // "12-34" and thirty nines make 34 characters once the '-' is dropped, more than the limit, so
    // the reader keeps the first 26: "1234" and 22 nines.
    doc.Read(machine, "[AnswerMaschine_00000000]\r\nCallDeflectionNumber=12-34" +
                          std::string(30, '9') + "\r\n");
    EXPECT_EQ(machine.m_strCallDeflectionNumber, "1234" + std::string(22, '9'));
}

// A section with no keys resets every field to its default instead of keeping the changed values,
// for each of the four records.
TEST(AnsweringMachineRecords, MissingKeysTakeDefaults) {
    struct Case {
        const char* name;
        std::function<std::unique_ptr<CData>()> changed;
        std::function<std::unique_ptr<CData>()> fresh;
    };
    const Case cases[] = {
        {"general", [] { return SampleMachine().NewDeepCopy(); },
         [] { return std::make_unique<CData_AnswerMaschine>(); }},
        {"per MSN", [] { return SamplePerMsn(0).NewDeepCopy(); },
         [] { return std::make_unique<CData_AnsMaschPerMsn>(); }},
        {"info text",
         [] {
             auto info = std::make_unique<CData_AnsMaschInfoText>();
             for (int* s : InfoTextSwitchesInBlockOrder(*info))
                 *s = 1;
             return std::unique_ptr<CData>(std::move(info));
         },
         [] { return std::make_unique<CData_AnsMaschInfoText>(); }},
        {"time type",
         [] {
             auto window = std::make_unique<CData_AnsMaschTimeType>();
             // The chained assignment sets both the start hour and the end minute to 5, so the
             // window differs from a fresh one.
             window->m_nStartHour = window->m_nEndMinute = 5;
             return std::unique_ptr<CData>(std::move(window));
         },
         [] { return std::make_unique<CData_AnsMaschTimeType>(); }},
    };
    TempDocument doc;
    for (const Case& c : cases) {
        std::unique_ptr<CData> record = c.changed();
        // GetName gives the section header, so the document holds the record's section and nothing
        // else.
        EXPECT_EQ(doc.Read(*record, "\r\n[" + record->GetName() + "]\r\n"), 1);
        EXPECT_TRUE(*record == *c.fresh()) << c.name;
    }
}

TEST(AnsMaschInfoText, EachBlockByteSetsItsSwitch) {
    // Positions start at 2 because bytes 0 and 1 are the head 0xA3 and the data flag 1.
    for (int position = 2; position < CData_AnsMaschInfoText::kBlockLength; ++position) {
        CData_AnsMaschInfoText info;
        Bytes block(CData_AnsMaschInfoText::kBlockLength, 0);
        block[0] = 0xA3;
        block[1] = 1;
        block[position] = 1;
        // 19 bytes are consumed: the two head bytes and one byte for each of the seventeen
        // switches.
        EXPECT_EQ(FeedBlock(info, block), 19);
        const std::vector<int*> switches = InfoTextSwitchesInBlockOrder(info);
        // Only the switch at position minus 2 may be set; position 12, for example, sets switch
        // 10, EndText.
        for (std::size_t i = 0; i < switches.size(); ++i)
            EXPECT_EQ(*switches[i], static_cast<int>(i) == position - 2 ? 1 : 0)
                << "byte " << position << ", switch " << i;
    }
}

TEST(AnsMaschInfoText, BuildsRequestOnly) {
    CData_AnsMaschInfoText info;
    info.m_bEndText = 1;
    std::array<std::uint8_t, CData::kBlockSize> buffer{};
    // Building a data block writes nothing and returns length 0, even with a switch on; this
    // record only builds requests.
    EXPECT_EQ(info.MoveBlock(DataDir::ToBlock, buffer.data(), 0), 0);
    EXPECT_EQ(buffer, (std::array<std::uint8_t, CData::kBlockSize>{}));
    EXPECT_EQ(BuildBlock(info, DataDir::Request), bytes({0xA3, 0}));
}

TEST(AnsMaschInfoText, DocumentKeyOrderAndRoundTrip) {
    TempDocument doc;
    CData_AnsMaschInfoText info;
    const std::vector<int*> switches = InfoTextSwitchesInBlockOrder(info);
    // Switching on every other switch (0, 2, ..., 16) gives neighbours different values, so a
    // swapped key pair shows in the text.
    for (std::size_t i = 0; i < switches.size(); i += 2)
        *switches[i] = 1;
    const std::string text = doc.Write(info);
    // The document key order differs from the block order only in FullAbText coming before
    // EndText.
    EXPECT_EQ(KeysOf(text),
              (std::vector<std::string>{
                  "Announce1", "Announce2", "Announce3", "Announce4", "Announce5", "Announce6",
                  "Announce7", "Announce8", "Announce9", "Announce10", "FullAbText", "EndText",
                  "InfoText1", "InfoText2", "InfoText3", "InfoText4", "InfoText5"}));
    // Checks that values sit under the right keys: switch 0 is on and switch 1 is off.
    EXPECT_NE(text.find("Announce1=On\r\nAnnounce2=Off\r\n"), std::string::npos);
    CData_AnsMaschInfoText read;
    doc.Read(read, text);
    EXPECT_TRUE(read == info);
}

TEST(AnsMaschPerMsn, IndexNameAndBlockLength) {
    struct Case {
        std::uint32_t index;
        std::uint32_t id;
        const char* name;
        Bytes block;
    };
    // The sample's eight head values in the order they are set: Active 1, ActivationTime 5,
    // MainOperationMode 2, MaxMessageTime 3, MainAnnouncement 7, MinorAnnouncement 8, Timing 1,
    // TimeTypeDay 6.
    const Bytes head = bytes({1, 5, 2, 3, 7, 8, 1, 6});
    // TimingWeek 1 and MinorOperationMode 4, then per day the announcement and the two time types:
    // 1, 2, 7 for day 0 up to 7, 8, 1 for day 6.
    const Bytes week = bytes({1, 4, 1, 2, 7, 2, 3, 6, 3, 4, 5, 4, 5, 4, 5, 6, 3, 6, 7, 2, 7, 8, 1});
    // Head 0xA1, data flag 1 and the record id as third byte, followed by the head values and,
    // where the index has one, the week plan.
    auto block = [&](int index, bool withWeek) {
        Bytes result = bytes({0xA1, 1, index});
        result.insert(result.end(), head.begin(), head.end());
        if (withWeek)
            result.insert(result.end(), week.begin(), week.end());
        return result;
    };
    // Indices 0 and 2 carry the week plan while 3 and 9 do not, and index 10 takes id 255, which
    // the name shows as FF in eight hex digits.
    const Case cases[] = {
        {0, 0, "AnsMaschPerMsn_00000000", block(0, true)},
        {2, 2, "AnsMaschPerMsn_00000002", block(2, true)},
        {3, 3, "AnsMaschPerMsn_00000003", block(3, false)},
        {9, 9, "AnsMaschPerMsn_00000009", block(9, false)},
        {10, 255, "AnsMaschPerMsn_000000FF", block(255, false)},
    };
    for (const Case& c : cases) {
        CData_AnsMaschPerMsn perMsn = SamplePerMsn(c.index);
        EXPECT_EQ(perMsn.GetId(), c.id);
        EXPECT_EQ(perMsn.GetName(), c.name);
        EXPECT_EQ(BuildBlock(perMsn, DataDir::ToBlock), c.block) << "index " << c.index;
        EXPECT_EQ(BuildBlock(perMsn, DataDir::Request), bytes({0xA1, 0, static_cast<int>(c.id)}));
        CData_AnsMaschPerMsn received;
        received.SetIndex(c.index);
        // Records without the week plan on the wire keep theirs.
        if (!received.HasWeekPlan())
            CopyWeekPlan(perMsn, received);
        EXPECT_EQ(FeedBlock(received, c.block), static_cast<int>(c.block.size()));
        EXPECT_TRUE(received == perMsn) << "index " << c.index;
    }
}

TEST(AnsMaschPerMsn, DocumentKeyOrderAndRoundTrip) {
    TempDocument doc;
    // Index 10 gives id 255, so the section written is AnsMaschPerMsn_000000FF.
    const CData_AnsMaschPerMsn sample = SamplePerMsn(10);
    CData_AnsMaschPerMsn written = sample;
    const std::string text = doc.Write(written);
    std::vector<std::string> expected = {"Active",
                                         "ActivationTime",
                                         "MainOperationMode",
                                         "MaxMessageTime",
                                         "MainAnnouncement",
                                         "MinorAnnouncement",
                                         "Timing",
                                         "TimeTypeDay",
                                         "TimingWeek",
                                         "MinorOperationMode"};
    // Seven days, numbered from 1, each writing its announcement key before its two time-type
    // keys.
    for (int d = 1; d <= 7; ++d) {
        expected.push_back("TimeTypeWeekAnnounce_" + std::to_string(d));
        expected.push_back("TimeTypeWeek_TimeType1_" + std::to_string(d));
        expected.push_back("TimeTypeWeek_TimeType2_" + std::to_string(d));
    }
    EXPECT_EQ(KeysOf(text), expected);
    // rfind from position 0 can only match at the start, so this checks that the document opens
    // with the section and its first two keys.
    EXPECT_EQ(text.rfind("\r\n[AnsMaschPerMsn_000000FF]\r\nActive=On\r\nActivationTime=5\r\n", 0),
              0u);
    CData_AnsMaschPerMsn read;
    // The index is part of equality, so the reader must have index 10 for the comparison with the
    // sample to hold.
    read.SetIndex(10);
    doc.Read(read, text);
    EXPECT_TRUE(read == sample);
}

TEST(AnsMaschPerMsn, BadDocumentValuesTakeSubstitutes) {
    struct Case {
        const char* key;
        const char* text;
        std::function<int(const CData_AnsMaschPerMsn&)> field;
        int expected;
        const char* message = ""; // the substitution's trace line
    };
    // Substitutes depend on the field: MaxMessageTime and MainOperationMode fall back to 1, the
    // others to 0; MaxMessageTime refuses both 0 and 5, MainAnnouncement keeps 10 but refuses 11,
    // and a non-number in a week key reads as 0.
    const Case cases[] = {
        {"MaxMessageTime", "0", [](auto& p) { return p.m_nMaxMessageTime; }, 1,
         "StrToCallsMaxMessageTime() Invalid range!"},
        {"MaxMessageTime", "5", [](auto& p) { return p.m_nMaxMessageTime; }, 1},
        {"MainOperationMode", "5", [](auto& p) { return p.m_nMainOperationMode; }, 1,
         "StrToOperationMode() Invalid range!"},
        {"ActivationTime", "10", [](auto& p) { return p.m_nActivationTime; }, 0,
         "StrToCallsActivationTime() Invalid range!"},
        {"MainAnnouncement", "11", [](auto& p) { return p.m_nMainAnnouncement; }, 0,
         "StrToAnnouncement() Invalid range!"},
        {"MainAnnouncement", "10", [](auto& p) { return p.m_nMainAnnouncement; }, 10},
        {"TimeTypeDay", "9", [](auto& p) { return p.m_nTimeTypeDay; }, 0,
         "StrToTimeType() Invalid range!"},
        {"TimeTypeWeek_TimeType2_7", "9", [](auto& p) { return p.m_nTimeTypeWeekTimeType2[6]; }, 0},
        {"TimeTypeWeekAnnounce_3", "x", [](auto& p) { return p.m_nTimeTypeWeekAnnounce[2]; }, 0},
    };
    TempDocument doc;
    for (const Case& c : cases) {
        // The sample holds MaxMessageTime 3 and MainOperationMode 2, so a substitute of 1 is
        // distinguishable from a kept value.
        CData_AnsMaschPerMsn perMsn = SamplePerMsn(0);
        TraceCapture trace;
        doc.Read(perMsn, "[AnsMaschPerMsn_00000000]\r\n" + std::string(c.key) + "=" + c.text);
        EXPECT_EQ(c.field(perMsn), c.expected) << c.key << "=" << c.text;
        EXPECT_TRUE(trace.Contains(c.message)) << c.message;
    }
}

TEST(AnsMaschPerMsn, EveryStoredFieldCounts) {
    const CData_AnsMaschPerMsn sample = SamplePerMsn(0);
    // One change per field that a comparison could leave out: the week switch, the day timing
    // switch, the minor mode, the last day's second time type and the index.
    const std::vector<std::function<void(CData_AnsMaschPerMsn&)>> changes = {
        [](auto& p) { p.m_bTimingWeek = 0; },
        [](auto& p) { p.m_bTiming = 0; },
        [](auto& p) { p.m_nMinorOperationMode = 1; },
        [](auto& p) { p.m_nTimeTypeWeekTimeType2[6] = 0; },
        [](auto& p) { p.SetIndex(1); },
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        CData_AnsMaschPerMsn changed = sample;
        changes[i](changed);
        EXPECT_FALSE(changed == sample) << "change " << i;
    }
    EXPECT_TRUE(*sample.NewDeepCopy() == sample);
    // Comparing with a record of another type gives false.
    EXPECT_FALSE(sample.operator==(CData_AnsMaschTimeType()));
}

TEST(AnsMaschPerMsn, Info) {
    NumberedStrings strings;
    struct Case {
        std::uint32_t index;
        int active;
        int activationTime;
        int maxMessageTime;
        const char* texts[5];
    };
    // With NumberedStrings the expected texts show string numbers in brackets: info 0 is the index
    // plus one, info 1 is 3104 for active 1 and 3105 otherwise, info 2 is 3110 plus the activation
    // time (3 gives 3113) and empty for 10, info 3 is 3105 plus the maximum message time (2 gives
    // 3107) and empty for 0.
    const Case cases[] = {
        {0, 1, 0, 1, {"1", "[3104]", "[3110]", "[3106]", "Inf 4"}},
        {9, 0, 9, 4, {"10", "[3105]", "[3119]", "[3109]", "Inf 4"}},
        {10, 2, 3, 2, {"11", "[3105]", "[3113]", "[3107]", "Inf 4"}},
        {1, 0, 10, 0, {"2", "[3105]", "", "", "Inf 4"}},
    };
    for (const Case& c : cases) {
        CData_AnsMaschPerMsn perMsn;
        perMsn.SetIndex(c.index);
        perMsn.m_bActive = c.active;
        perMsn.m_nActivationTime = c.activationTime;
        perMsn.m_nMaxMessageTime = c.maxMessageTime;
        for (int n = 0; n < 5; ++n)
            EXPECT_EQ(perMsn.GetInfo(n), c.texts[n]) << "index " << c.index << ", info " << n;
    }
}

TEST(AnsMaschTimeType, UsedFlagFromBlockAndDocument) {
    struct Case {
        int startHour, startMinute, endHour, endMinute;
        int used;
    };
    // m_bUsed is 0 only when all four times are 0; any nonzero time, even a single minute, makes
    // it 1.
    const Case cases[] = {{0, 0, 0, 0, 0}, {0, 0, 0, 1, 1}, {23, 59, 0, 0, 1}, {0, 30, 0, 0, 1}};
    TempDocument doc;
    for (const Case& c : cases) {
        CData_AnsMaschTimeType fromBlock;
        fromBlock.SetIndex(8);
        // Starting from the opposite flag shows that feeding the block recomputes it rather than
        // keeping it.
        fromBlock.m_bUsed = 1 - c.used;
        EXPECT_EQ(FeedBlock(fromBlock, bytes({0xA2, 1, 8, c.startHour, c.startMinute, c.endHour,
                                              c.endMinute})),
                  7);
        EXPECT_EQ(fromBlock.m_bUsed, c.used);
        CData_AnsMaschTimeType fromDocument;
        fromDocument.SetIndex(8);
        fromDocument.m_bUsed = 1 - c.used;
        // The document holds only the four times, so reading it must derive the flag the same way.
        doc.Read(fromDocument, doc.Write(fromBlock));
        EXPECT_EQ(fromDocument.m_bUsed, c.used);
        EXPECT_TRUE(fromDocument == fromBlock);
    }
}

TEST(AnsMaschTimeType, BlockAndDocumentText) {
    CData_AnsMaschTimeType window;
    window.SetIndex(4);
    window.m_nStartHour = 7;
    window.m_nStartMinute = 30;
    window.m_nEndHour = 18;
    window.m_nEndMinute = 5;
    // Head 0xA2, data flag 1, index 4, then start hour and minute and end hour and minute.
    EXPECT_EQ(BuildBlock(window, DataDir::ToBlock), bytes({0xA2, 1, 4, 7, 30, 18, 5}));
    EXPECT_EQ(BuildBlock(window, DataDir::Request), bytes({0xA2, 0, 4}));
    TempDocument doc;
    EXPECT_EQ(doc.Write(window), "\r\n[AnsMaschTimeType_00000004]\r\nStartHour=7\r\n"
                                 "StartMinute=30\r\nEndHour=18\r\nEndMinute=5\r\n");
    // The derived flag is no part of the comparison.
    CData_AnsMaschTimeType copy = window;
    copy.m_bUsed = 1 - window.m_bUsed;
    EXPECT_TRUE(copy == window);
    TempDocument bad;
    // Hour 24 and minute 60 are out of range and read as 0.
    bad.Read(copy, "[AnsMaschTimeType_00000004]\r\nStartHour=24\r\nEndMinute=60\r\n");
    EXPECT_EQ(copy.m_nStartHour, 0);
    EXPECT_EQ(copy.m_nEndMinute, 0);
}

TEST(AnsweringMachineRecords, RefusedHeadsLeaveRecordUnchanged) {
    struct Case {
        const char* what;
        std::function<std::unique_ptr<CData>()> make;
        Bytes block;
    };
    auto perMsn = [](std::uint32_t index) {
        return [index] { return SamplePerMsn(index).NewDeepCopy(); };
    };
    auto window = [] {
        auto w = std::make_unique<CData_AnsMaschTimeType>();
        w->SetIndex(3);
        return std::unique_ptr<CData>(std::move(w));
    };
    // Each block differs from what the record takes in its head: the first byte names another
    // record, the data flag is 0, or the third byte is not the record's id; the per-MSN record of
    // index 10 has id 255 and so refuses index 10.
    const Case cases[] = {
        {"general, wrong id", [] { return SampleMachine().NewDeepCopy(); },
         bytes({0xA1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})},
        {"general, request", [] { return SampleMachine().NewDeepCopy(); }, bytes({0xA0, 0})},
        {"info text, wrong id", [] { return std::make_unique<CData_AnsMaschInfoText>(); },
         bytes({0xA0, 1, 1, 1, 1})},
        {"info text, request", [] { return std::make_unique<CData_AnsMaschInfoText>(); },
         bytes({0xA3, 0, 1, 1, 1})},
        {"per MSN, wrong index", perMsn(1), bytes({0xA1, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0})},
        {"per MSN common, index 10", perMsn(10), bytes({0xA1, 1, 10, 0, 0, 0, 0, 0, 0, 0, 0})},
        {"per MSN, request", perMsn(1), bytes({0xA1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0})},
        {"time type, wrong index", window, bytes({0xA2, 1, 4, 1, 1, 1, 1})},
        {"time type, wrong id", window, bytes({0xA1, 1, 3, 1, 1, 1, 1})},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CData> record = c.make();
        // A refused block consumes nothing, and the record must still equal a freshly made one.
        EXPECT_EQ(FeedBlock(*record, c.block), 0) << c.what;
        EXPECT_TRUE(*record == *c.make()) << c.what;
        // After a refusal the acknowledgement is two zero bytes.
        EXPECT_EQ(BuildBlock(*record, DataDir::Acknowledge), bytes({0, 0})) << c.what;
    }
}
