/*
 * Reads .Qvl document fixtures into a CData_All with LoadDocument and writes them with
 * SaveDocument. It checks older phonebook layouts, repair of unnamed entries, substitution of bad
 * values with trace lines, and that a saved document reads back and saves again byte for byte.
 * ProgramScope("ORVEX") with UseBothParts is needed for the phonebook to be read and written.
 * Without UseBothParts the phonebook is skipped, as one test shows.
 */
#include "DataSetFiles.h"
#include "TempDocument.h"
#include "TraceCapture.h"
#include "data/CData_DialName.h"

#include <functional>
#include <gtest/gtest.h>
#include <utility>

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

// Name and number of every phonebook entry in id order.
Entries EntriesOf(CData_All& data) {
    // The cursor walks in id order; keys 1 and 2 are the entry's name and number.
    Entries entries;
    CData_LstData& list = data.m_DialNames.List();
    for (CData* entry = list.GetFirst(); entry != nullptr; entry = list.GetNext())
        entries.emplace_back(entry->GetInfo(1), entry->GetInfo(2));
    return entries;
}

// DocumentFixture turns the fixture name into the path that LoadDocument reads.
std::unique_ptr<CData_All> LoadFixture(const std::string& name) {
    return LoadDocument(DocumentFixture(name));
}

struct LayoutCase {
    const char* fixture;
    Entries entries;
};

// Older phonebook layouts are read, unnamed entries named in reading order, and the result is
// sorted and renumbered; writing gives the current layout, which reads back the same.
TEST(DataSetPhonebook, OlderLayoutsAndGaps) {
    // In all three layouts the entries come out sorted by name with ids 0 to n-1. An unnamed entry
    // is named "A_000" from its reading position.
    const LayoutCase cases[] = {
        {"phonebook-numbered.Qvl",
         {{"A_000", "0303333"}, {"Adler", "0302222"}, {"Zimmermann", "0301111"}}},
        {"phonebook-oldest.Qvl",
         {{"A_000", "0303333"}, {"Adler", "0302222"}, {"Zimmermann", "0301111"}}},
        {"phonebook-gap.Qvl", {{"Adler", "0302222"}, {"Berger", "0301111"}}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.fixture);
        ProgramScope scope("ORVEX");
        scope.UseBothParts();
        std::unique_ptr<CData_All> data = LoadFixture(c.fixture);
        EXPECT_EQ(EntriesOf(*data), c.entries);
        // Ids are dense after loading, even for the fixture whose entries had a gap.
        for (std::uint32_t id = 0; id < c.entries.size(); ++id)
            EXPECT_EQ(data->m_DialNames.List().GetById(id)->GetId(), id);

        TempDocument doc;
        const std::string text = SaveDocument(*data, doc.Path());
        EXPECT_NE(text.find("[DialName_00000000]"), std::string::npos);
        // Saving writes the current layout: sections named DialName_<id> and no "sName=" key.
        EXPECT_EQ(text.find("sName="), std::string::npos);
        EXPECT_EQ(EntriesOf(*LoadDocument(doc.Path())), c.entries);
    }
}

TEST(DataSetPhonebook, NumberedLayoutKeepsItsFields) {
    ProgramScope scope("ORVEX");
    scope.UseBothParts();
    std::unique_ptr<CData_All> data = LoadFixture("phonebook-numbered.Qvl");
    // After sorting, id 1 is Adler, which sits between A_000 and Zimmermann.
    auto* adler = dynamic_cast<CData_DialName*>(data->m_DialNames.List().GetById(1));
    ASSERT_NE(adler, nullptr);
    EXPECT_EQ(adler->m_nLoud, 4);
    EXPECT_EQ(adler->m_nMelodyExt, 1);
    EXPECT_EQ(data->m_DialNames.m_Basic.m_nCount, 3);
}

TEST(DataSetPhonebook, UnnamedEntriesAndEmptyDocument) {
    ProgramScope scope("ORVEX");
    scope.UseBothParts();
    TempDocument doc;
    // Builds three sections with CRLF line ends and an empty Name; their numbers are not in order.
    std::string text = "\r\n";
    const char* numbers[] = {"0309", "0301", "0305"};
    for (int i = 0; i < 3; ++i)
        text += "[DialName_0000000" + std::to_string(i) +
                "]\r\nMelodyExt=0\r\nName=\r\nMsnExt=" + numbers[i] + "\r\n";
    doc.SetText(text);
    std::unique_ptr<CData_All> data = LoadDocument(doc.Path());
    // Each empty name becomes A_ plus its three-digit reading position. The names are already in
    // order, so the sort keeps the reading order.
    EXPECT_EQ(EntriesOf(*data), (Entries{{"A_000", "0309"}, {"A_001", "0301"}, {"A_002", "0305"}}));

    // A document with only a version section leaves the phonebook empty.
    doc.SetText("\r\n[Version_00000000]\r\nPhoneType=TX10\r\n");
    data = LoadDocument(doc.Path());
    EXPECT_TRUE(data->IsDialNameEmpty());
}

TEST(DataSetPhonebook, ConfigurationApplicationIgnoresThePhonebook) {
    ProgramScope scope("ORVEX");
    std::unique_ptr<CData_All> data = LoadFixture("phonebook-numbered.Qvl");
    EXPECT_TRUE(data->IsDialNameEmpty());
    TempDocument doc;
    // Without UseBothParts the saved text holds no DialName section at all.
    EXPECT_EQ(SaveDocument(*data, doc.Path()).find("DialName"), std::string::npos);
}

struct BrokenValue {
    const char* what;
    std::function<std::string(const CData_All&)> value;
    std::string expected;
    const char* trace;
};

// Every bad value takes its substitute with a trace line; nothing is refused.
TEST(DataSetDocument, BadValuesTakeTheirSubstitutes) {
    // Loading never fails on the fixture's bad values. Each field takes its substitute, and most
    // of them also leave a trace line.
    ProgramScope scope("ORVEX");
    scope.UseBothParts();
    TraceCapture trace;
    std::unique_ptr<CData_All> data = LoadFixture("broken-values.Qvl");
    auto n = [](int value) { return std::to_string(value); };
    // A case with trace nullptr checks only the substituted value.
    const BrokenValue cases[] = {
        {"OemType ACME", [&](const CData_All& d) { return n(d.m_Version.m_nOemType); }, "0",
         "StrToOemType() Invalid string!"},
        {"Country XX", [&](const CData_All& d) { return n(d.m_Version.m_nCountry); }, "0",
         "StrToCountry() Invalid string!"},
        {"LoudBox 9", [&](const CData_All& d) { return n(d.m_Cfg.m_Basic.m_nLoudBox); }, "0",
         "StrToLoud() Invalid range!"},
        {"LoudHand -1", [&](const CData_All& d) { return n(d.m_Cfg.m_Basic.m_nLoudHand); }, "0",
         "StrToLoudHand() Invalid range!"},
        {"DialFilterUse", [&](const CData_All& d) { return n(d.m_Cfg.m_Basic.m_nDialFilterUse); },
         "0", "StrToDialFilterUse() Invalid string!"},
        {"KeyUse FROB", [&](const CData_All& d) { return n(d.m_Cfg.m_Key[0].m_nKeyUse); }, "1",
         "StrToKeyUse() Invalid string!"},
        {"DialKeyUse", [&](const CData_All& d) { return n(d.m_Cfg.m_Key[0].m_nDialKeyUse); }, "1",
         "StrToDialKeyUse() Invalid string!"},
        {"LogOutKeyMsnId 12",
         [&](const CData_All& d) { return n(d.m_Cfg.m_Key[0].m_nLogOutKeyMsnId); }, "0",
         "StrToMsnId() Invalid range!"},
        {"ExtKeyChannel 300",
         [&](const CData_All& d) { return n(d.m_Cfg.m_Key[0].m_nExtKeyChannel); }, "17",
         "StrToChannel() Invalid range!"},
        {"DialKeyMsn", [&](const CData_All& d) { return d.m_Cfg.m_Key[0].m_strDialKeyMsn; },
         "0301234", nullptr},
        {"KeyUse HEADSET", [&](const CData_All& d) { return n(d.m_Cfg.m_Key[1].m_nKeyUse); }, "19",
         nullptr},
        {"MSN Loud -4", [&](const CData_All& d) { return n(d.m_Cfg.m_MsnPara[0].m_nLoud); }, "0",
         nullptr},
        {"MSN number", [&](const CData_All& d) { return d.m_Cfg.m_MsnPara[0].m_strMsn; }, "0305555",
         nullptr},
        {"ModuleType KM9",
         [&](const CData_All& d) { return n(d.m_Cfg.m_VersionModule[0].m_nModuleType); }, "0",
         "StrToModuleType() Invalid string!"},
        {"Count 999", [&](const CData_All& d) { return n(d.m_DialNames.m_Basic.m_nCount); }, "0",
         nullptr},
        {"entries", [&](const CData_All& d) { return n(d.m_DialNames.GetCount()); }, "2", nullptr},
    };
    // Contains searches all the text traced during the load, so the order of the trace lines is
    // not checked.
    for (const BrokenValue& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.value(*data), c.expected);
        if (c.trace) {
            EXPECT_TRUE(trace.Contains(c.trace));
        }
    }
    // The second entry is also loaded with bad values: its name is kept and three of its fields
    // fall back to 0.
    auto* weber = dynamic_cast<CData_DialName*>(data->m_DialNames.List().GetById(1));
    ASSERT_NE(weber, nullptr);
    EXPECT_EQ(weber->m_strName, "Weber");
    EXPECT_EQ(weber->m_nMelodyExt, 0);
    EXPECT_EQ(weber->m_nLoud, 0);
    EXPECT_EQ(weber->m_nMsnGo, 0);
    EXPECT_TRUE(trace.Contains("StrToMelodyExt() Invalid range!"));
    EXPECT_TRUE(trace.Contains("StrToMsnGo() Invalid range!"));
}

} // namespace

namespace {

// What the fuzz target checks, on every fixture and on the inputs it found: a document read and
// saved reads back to the same data set and saves to the same bytes.
TEST(DataSetDocument, EveryFixtureSavesStably) {
    const char* fixtures[] = {"phonebook-numbered.Qvl", "phonebook-oldest.Qvl", "phonebook-gap.Qvl",
                              "broken-values.Qvl", "fuzz-paymult-comma.Qvl"};
    for (const char* fixture : fixtures) {
        SCOPED_TRACE(fixture);
        ProgramScope scope("ORVEX");
        scope.UseBothParts();
        std::unique_ptr<CData_All> data = LoadFixture(fixture);
        // Validate runs before the first save, so the reread data is compared with the validated
        // data.
        data->Validate();
        TempDocument doc;
        const std::string first = SaveDocument(*data, doc.Path());
        std::unique_ptr<CData_All> again = LoadDocument(doc.Path());
        // Compares the whole data sets with the CData_All operator==.
        EXPECT_TRUE(*again == *data);
        // The second save goes to another file in the same directory; the returned text must match
        // the first save byte for byte.
        EXPECT_EQ(SaveDocument(*again, doc.Directory() + "/again.Qvl"), first);
    }
}

} // namespace
