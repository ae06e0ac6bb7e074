/*
 * Checks the rules CData_All applies beyond plain storage. It covers how ObjInd_From_BlockInd maps
 * a block id and index to one of its objects and when it refuses, how Validate repairs key
 * functions a telephone lacks, and which edition defaults SetKeyDefaults and SetKeyDefaultsV4
 * install. It also covers the key and part counts per model and the reading of the PABX and Systel
 * settings files. Each test builds its program state in a ProgramScope with an edition and a
 * telephone, then calls the data set, while TraceCapture collects the trace lines so that refusals
 * and calls can be checked.
 */
#include "DataSetFiles.h"
#include "TempDocument.h"
#include "TraceCapture.h"
#include "data/CData_CharSet.h"
#include "data/CData_DialName.h"
#include "data/PabxLinkSettings.h"
#include "phonetype/PhoneTypeCode.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// The edition string of the country (IDS_DER_COUNTRY).
constexpr unsigned kCountryStringId = 132;
// The table expects this trace on every refusal except the absent phonebook id that lies inside
// the count.
constexpr const char* kBlockFails = "ObjInd_From_BlockInd() fails, invalid block or index!";

// Null when the list yields nothing for id or an object that is not a CData_DialName.
CData_DialName* Entry(CData_All& data, std::uint32_t id) {
    return dynamic_cast<CData_DialName*>(data.m_DialNames.List().GetById(id));
}

// The id passed to SetIndex is the one GetById finds later.
void AddEntry(CData_All& data, std::uint32_t id, const std::string& name,
              const std::string& number) {
    auto entry = std::make_unique<CData_DialName>();
    entry->SetIndex(id);
    entry->m_strName = name;
    entry->m_strMsnExt = number;
    data.m_DialNames.List().Add(std::move(entry));
}

// One lookup: index goes in and must come back as indexOut; object, called on the live data set,
// gives the expected address; logged says whether kBlockFails is traced.
struct BlockCase {
    std::uint8_t blockId;
    int index;
    std::function<CData*(CData_All&)> object; // null: refused
    int indexOut;
    bool logged;
};

TEST(DataSetBlocks, ObjectOfEveryBlockId) {
    ProgramScope scope("ORVEX");
    scope.UseBothParts();
    std::unique_ptr<CData_All> data = scope.NewDocument(kPhoneTX10);
    // Three entries with ids 0, 2 and 5: id 1 lies inside the count but is not there.
    AddEntry(*data, 0, "A", "1");
    AddEntry(*data, 2, "B", "2");
    AddEntry(*data, 5, "C", "3");
    auto& cfg = data->m_Cfg;
    // Worked readings: blocks 0x30 to 0x35 and 0x38 all give the basic record and rewrite the
    // index to a part number (0x35 to 8, 0x38 to 5); 0x36 gives audio and keeps the index; the
    // ranges end at 10 MSN sets, 14 dial filters, 10 VIPs, 14 keys and 42 module keys on this
    // telephone; id 1 between stored ids is refused silently, index 3 past the three entries with
    // a trace.
    const BlockCase cases[] = {
        {0x10, 7, [](CData_All& d) { return &d.m_Version; }, 7, false},
        {0x20, 7, [](CData_All& d) { return &d.m_DialNames.m_Basic; }, 7, false},
        {0x21, 2, [](CData_All& d) { return Entry(d, 2); }, 2, false},
        {0x22, 0, [](CData_All& d) { return Entry(d, 0); }, 0, false},
        {0x21, 1, nullptr, 1, false},
        {0x22, 3, nullptr, 3, true},
        {0x21, -1, nullptr, -1, true},
        {0x30, 9, [&](CData_All&) { return &cfg.m_Basic; }, 0, false},
        {0x31, 9, [&](CData_All&) { return &cfg.m_Basic; }, 1, false},
        {0x32, 9, [&](CData_All&) { return &cfg.m_Basic; }, 2, false},
        {0x33, 9, [&](CData_All&) { return &cfg.m_Basic; }, 3, false},
        {0x34, 9, [&](CData_All&) { return &cfg.m_Basic; }, 4, false},
        {0x35, 9, [&](CData_All&) { return &cfg.m_Basic; }, 8, false},
        {0x38, 9, [&](CData_All&) { return &cfg.m_Basic; }, 5, false},
        {0x36, 9, [&](CData_All&) { return &cfg.m_Audio; }, 9, false},
        {0x37, 0, nullptr, 0, true},
        {0x60, 0, [&](CData_All&) { return &cfg.m_MsnPara[0]; }, 0, false},
        {0x60, 9, [&](CData_All&) { return &cfg.m_MsnPara[9]; }, 9, false},
        {0x60, 10, nullptr, 10, true},
        {0x61, 13, [&](CData_All&) { return &cfg.m_DialFilter[13]; }, 13, false},
        {0x61, 14, nullptr, 14, true},
        {0x61, -1, nullptr, -1, true},
        {0x62, 9, [&](CData_All&) { return &cfg.m_DialVip[9]; }, 9, false},
        {0x62, 10, nullptr, 10, true},
        {0x80, 13, [&](CData_All&) { return &cfg.m_Key[13]; }, 13, false},
        {0x80, 14, nullptr, 14, true},
        {0x90, 41, [&](CData_All&) { return &cfg.m_KeyKM2[41]; }, 41, false},
        {0x90, 42, nullptr, 42, true},
        {0x63, 0, nullptr, 0, true},
        {0x00, 0, nullptr, 0, true},
    };
    for (const BlockCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "block 0x" << std::hex << int(c.blockId) << std::dec
                                        << " index " << c.index);
        // A fresh capture per case keeps one case's message from satisfying the next.
        TraceCapture trace;
        int index = c.index;
        CData* expected = c.object ? c.object(*data) : nullptr;
        EXPECT_EQ(data->ObjInd_From_BlockInd(c.blockId, index), expected);
        EXPECT_EQ(index, c.indexOut);
        EXPECT_EQ(trace.Contains(kBlockFails), c.logged);
    }
}

TEST(DataSetBlocks, LimitsFollowTheTelephone) {
    ProgramScope scope("ORVEX");
    scope.UseBothParts();
    // TX08 narrows the ranges to three MSN sets (0 to 2) and ten keys (0 to 9).
    std::unique_ptr<CData_All> data = scope.NewDocument(kPhoneTX08);
    int index = 2;
    EXPECT_EQ(data->ObjInd_From_BlockInd(0x60, index), &data->m_Cfg.m_MsnPara[2]);
    index = 3;
    EXPECT_EQ(data->ObjInd_From_BlockInd(0x60, index), nullptr);
    index = 9;
    EXPECT_EQ(data->ObjInd_From_BlockInd(0x80, index), &data->m_Cfg.m_Key[9]);
    index = 10;
    EXPECT_EQ(data->ObjInd_From_BlockInd(0x80, index), nullptr);

    std::unique_ptr<CData_All> tx10 = scope.NewDocument(kPhoneTX10);
    // With the key module attached a TX10 counts 62 keys, so 61 is the last one accepted.
    tx10->m_Cfg.m_Basic.m_bKM1 = 1;
    index = 61;
    EXPECT_EQ(tx10->ObjInd_From_BlockInd(0x80, index), &tx10->m_Cfg.m_Key[61]);
}

struct ValidateCase {
    int phoneType;
    int code;
    int expected;
};

TEST(DataSetValidate, RepairsFunctionsTheTelephoneLacks) {
    // Read as telephone, stored code, code after Validate: a TF10 turns 0, 2, 3, 5, 6, 17 and
    // out-of-range codes into 1 but keeps 4, 18, 21 and 27; a TX10 keeps 2, 6, 9, 16 and 17; a
    // TX08 turns 8 and 14 into 1 and keeps 10, 13 and 21.
    const ValidateCase cases[] = {
        {kPhoneTF10, 0, 1},   {kPhoneTF10, 31, 1},  {kPhoneTF10, -1, 1},  {kPhoneTF10, 28, 1},
        {kPhoneTF10, 1, 1},   {kPhoneTF10, 4, 4},   {kPhoneTF10, 2, 1},   {kPhoneTF10, 3, 1},
        {kPhoneTF10, 5, 1},   {kPhoneTF10, 6, 1},   {kPhoneTF10, 17, 1},  {kPhoneTF10, 18, 18},
        {kPhoneTF10, 21, 21}, {kPhoneTF10, 27, 27}, {kPhoneTX10, 2, 2},   {kPhoneTX10, 6, 6},
        {kPhoneTX10, 9, 9},   {kPhoneTX10, 16, 16}, {kPhoneTX10, 17, 17}, {kPhoneTX08, 14, 1},
        {kPhoneTX08, 8, 1},   {kPhoneTX08, 10, 10}, {kPhoneTX08, 13, 13}, {kPhoneTX08, 21, 21},
    };
    for (const ValidateCase& c : cases) {
        SCOPED_TRACE(PhoneTypeName(c.phoneType) + " code " + std::to_string(c.code));
        ProgramScope scope("ORVEX");
        std::unique_ptr<CData_All> data = scope.NewDocument(c.phoneType);
        // last is the highest counted key, e.g. 13 on a TX10 without module; key last+1 lies past
        // the count and shows that Validate only touches counted keys.
        const int last = data->GetKeyCount() - 1;
        data->m_Cfg.m_Key[last].m_nKeyUse = c.code;
        data->m_Cfg.m_Key[last + 1].m_nKeyUse = c.code; // not in use: untouched
        TraceCapture trace;
        EXPECT_EQ(data->Validate(), 1);
        EXPECT_TRUE(trace.Contains("Validate()"));
        EXPECT_EQ(data->m_Cfg.m_Key[last].m_nKeyUse, c.expected);
        EXPECT_EQ(data->m_Cfg.m_Key[last + 1].m_nKeyUse, c.code);
    }
}

TEST(DataSetValidate, PhonebookApplicationLeavesKeysAlone) {
    ProgramScope scope("ORVEX");
    std::unique_ptr<CData_All> data = scope.NewDocument(kPhoneTF10);
    // With m_bAppCfg cleared, code 0, which the TF10 case above turns into 1, must stay 0.
    scope.App().m_bAppCfg = 0;
    data->m_Cfg.m_Key[0].m_nKeyUse = 0;
    EXPECT_EQ(data->Validate(scope.App().Parts()), 1);
    EXPECT_EQ(data->m_Cfg.m_Key[0].m_nKeyUse, 0);
}

TEST(DataSetDefaults, KavlanKeysAndEntries) {
    ProgramScope scope("KAVLAN");
    scope.UseBothParts();
    std::unique_ptr<CData_All> data = scope.NewDocument(kPhoneTX10);
    // Keys 7 to 13 take these numbers in order, and phonebook entry id i holds numbers[i].
    const char* numbers[] = {"11833",     "11834",       "08003301000", "08003302000",
                             "018051990", "08003302424", "01033"};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(data->m_Cfg.m_Key[7 + i].m_nKeyUse, KeyUse::Dial);
        EXPECT_EQ(data->m_Cfg.m_Key[7 + i].m_strDialKeyMsn, numbers[i]);
    }
    EXPECT_EQ(data->m_Cfg.m_Key[6].m_strDialKeyMsn, "");
    // The new document holds the entries sorted by name at its first save.
    ASSERT_EQ(data->m_DialNames.GetCount(), 7u);
    EXPECT_EQ(Entry(*data, 0)->m_strName, "Auskunft Inland");
    EXPECT_EQ(Entry(*data, 1)->m_strName, "Auskunft Ausland");
    EXPECT_EQ(Entry(*data, 2)->m_strName, "Kavlan");
    for (std::uint32_t id = 0; id < 7; ++id) {
        const std::string& name = Entry(*data, id)->m_strName;
        EXPECT_EQ(Entry(*data, id)->m_strMsnExt, numbers[id]);
        // Each entry name must fit 20 characters drawn from character set 1.
        EXPECT_LE(name.size(), 20u);
        for (const char c : name)
            EXPECT_EQ(CData_CharSet::IsCharSetChar(static_cast<unsigned char>(c), 1), 1) << name;
    }
    // Returns 0 because the V4 defaults do not apply to a KAVLAN TX10.
    EXPECT_EQ(data->SetKeyDefaultsV4(), 0);
}

TEST(DataSetDefaults, KavlanConfigurationApplicationAddsNoEntries) {
    ProgramScope scope("KAVLAN");
    // Without UseBothParts the KAVLAN keys are still set (key 10 holds the fourth number) but no
    // phonebook entries are added.
    std::unique_ptr<CData_All> data = scope.NewDocument(kPhoneTX20);
    EXPECT_EQ(data->m_Cfg.m_Key[10].m_strDialKeyMsn, "08003302000");
    EXPECT_TRUE(data->IsDialNameEmpty());
}

TEST(DataSetDefaults, OnlyWhereTheEditionUsesThem) {
    struct Case {
        const char* edition;
        const char* country; // null: the edition's own
        int phoneType;
        int keyDefaults;
        int keyDefaultsV4;
    };
    // Only KAVLAN with its own country gets SetKeyDefaults, and overriding the country with AUT
    // turns it off; SetKeyDefaultsV4 applies to the ORVEX TX22, TX22U, TX08 and TX08U, not to the
    // ORVEX TX10 or to MARTIX.
    const Case cases[] = {
        {"KAVLAN", nullptr, kPhoneTX10, 1, 0}, {"KAVLAN", "AUT", kPhoneTX10, 0, 0},
        {"ORVEX", nullptr, kPhoneTX10, 0, 0},  {"ORVEX", nullptr, kPhoneTX22, 0, 1},
        {"ORVEX", nullptr, kPhoneTX22U, 0, 1}, {"ORVEX", nullptr, kPhoneTX08, 0, 1},
        {"ORVEX", nullptr, kPhoneTX08U, 0, 1}, {"MARTIX", nullptr, kPhoneTX22U, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.edition) + " " + PhoneTypeName(c.phoneType));
        ProgramScope scope(c.edition);
        scope.UseBothParts();
        if (c.country) {
            // Replaces the edition's country string; DerivatLoad must follow so the application
            // takes up the changed value.
            scope.Strings().Insert(kCountryStringId, c.country);
            scope.App().DerivatLoad();
        }
        scope.SelectPhone(c.phoneType);
        CData_All data;
        TraceCapture trace;
        EXPECT_EQ(data.SetKeyDefaults(), c.keyDefaults);
        EXPECT_EQ(data.SetKeyDefaultsV4(), c.keyDefaultsV4);
        EXPECT_TRUE(trace.Contains("SetKeyDefaults()"));
        EXPECT_TRUE(trace.Contains("SetKeyDefaultsV4()"));
        // The seven KAVLAN entries appear only with SetKeyDefaults; with the V4 defaults key 3
        // becomes Headset and key 4 AutoAnswer on MSN id 0, otherwise both stay Dial with MSN id
        // 1.
        EXPECT_EQ(data.m_DialNames.GetCount(), c.keyDefaults ? 7u : 0u);
        EXPECT_EQ(data.m_Cfg.m_Key[3].m_nKeyUse, c.keyDefaultsV4 ? KeyUse::Headset : KeyUse::Dial);
        EXPECT_EQ(data.m_Cfg.m_Key[4].m_nKeyUse,
                  c.keyDefaultsV4 ? KeyUse::AutoAnswer : KeyUse::Dial);
        EXPECT_EQ(data.m_Cfg.m_Key[4].m_nAutoAnswerMsnId, c.keyDefaultsV4 ? 0 : 1);
    }
}

TEST(DataSetCounts, BasicPartsAndModuleKeys) {
    struct Case {
        int block7, block8, block9, parts;
    };
    // Parts count 6 plus each of blocks 7, 8 and 9 up to the first one missing: {0,1,1} stops at 6
    // though 8 and 9 are set, {1,0,1} gives 7, {1,1,0} gives 8.
    const Case cases[] = {{0, 1, 1, 6}, {1, 0, 1, 7}, {1, 1, 0, 8}, {1, 1, 1, 9}};
    ProgramScope scope("ORVEX");
    CData_All data;
    for (const Case& c : cases) {
        Props().m_bBasicBlock7 = c.block7;
        Props().m_bBasicBlock8 = c.block8;
        Props().m_bBasicBlock9 = c.block9;
        EXPECT_EQ(data.GetBasicPartCount(), c.parts);
    }
    // Checked with all three block flags set by the last case.
    EXPECT_EQ(data.GetModuleKeyCount(), 42);
}

TEST(DataSetCounts, KeysPerModel) {
    struct Case {
        int phoneType;
        int km1Attached;
        int keys;
    };
    // TX12 has 40 keys with or without the module, TX10 14, or 62 with the module, while TX08,
    // TX08U, TX20, TX22 and TX22U stay at 10 even with it.
    const Case cases[] = {
        {kPhoneTX12, 0, 40}, {kPhoneTX12, 1, 40}, {kPhoneTX10, 0, 14},  {kPhoneTX10, 1, 62},
        {kPhoneTF10, 1, 62}, {kPhoneTF20, 0, 14}, {kPhoneTX08, 1, 10},  {kPhoneTX08U, 0, 10},
        {kPhoneTX20, 1, 10}, {kPhoneTX22, 1, 10}, {kPhoneTX22U, 1, 10}, {kPhoneTX16, 1, 62},
    };
    ProgramScope scope("ORVEX");
    for (const Case& c : cases) {
        SCOPED_TRACE(PhoneTypeName(c.phoneType));
        scope.SelectPhone(c.phoneType);
        CData_All data;
        data.m_Version.m_nPhoneType = c.phoneType;
        data.m_Cfg.m_Basic.m_bKM1 = c.km1Attached;
        // Key 5's stored index is set to 40 before counting, yet its id must still read 5
        // afterwards.
        data.m_Cfg.m_Key[5].SetIndex(40);
        EXPECT_EQ(data.GetKeyCount(), c.keys);
        EXPECT_EQ(data.m_Cfg.m_Key[5].GetId(), 5u);
    }
}

TEST(DataSetSettingsFiles, PabxFile) {
    ProgramScope scope("ORVEX");
    TempDocument doc;
    // AuthenticationMode USER reads as 1, and the backslash in Registry is kept as written.
    doc.SetText("[System]\r\nRegistry=acme\\office\r\nAuthenticationMode=USER\r\n");
    CData::SetFile(doc.Path());
    CData_All data;
    TraceCapture trace;
    PabxSystemSettings settings;
    EXPECT_EQ(data.MoveFilePabx(settings), 1);
    EXPECT_TRUE(trace.Contains("MoveFilePabx() " + doc.Path()));
    EXPECT_EQ(settings.registry, "acme\\office");
    EXPECT_EQ(settings.authenticationMode, 1);
    scope.App().TakePabxSettings(settings);
    EXPECT_EQ(scope.App().m_strRegistry, "acme\\office");
    EXPECT_EQ(scope.App().m_nAuthenticationMode, 1);

    // A section without the keys still returns 1 but gives an empty registry and mode 0.
    doc.SetText("[System]\r\n");
    EXPECT_EQ(data.MoveFilePabx(settings), 1);
    EXPECT_EQ(settings.registry, "");
    EXPECT_EQ(settings.authenticationMode, 0);

    settings.registry = "kept";
    // A missing file returns 0 and leaves the settings struct as it was.
    CData::SetFile(doc.Directory() + "/none.ini");
    EXPECT_EQ(data.MoveFilePabx(settings), 0);
    EXPECT_EQ(settings.registry, "kept");
}

TEST(DataSetSettingsFiles, SystelFile) {
    ProgramScope scope("ORVEX");
    TempDocument doc;
    doc.SetText("[SystelConfiguration]\r\nSerialNo=12345\r\nPortId=7\r\nLink=TCPIP\r\n"
                "Type=TX22\r\nName=Reception\r\nServiceNo=0301\r\n");
    CData::SetFile(doc.Path());
    CData_All data;
    TraceCapture trace;
    EXPECT_EQ(data.MoveFileSystel(), 1);
    EXPECT_TRUE(trace.Contains("MoveFileSystel() " + doc.Path()));
    // MoveFileSystel takes no output argument; the values land in the program-wide PabxLink()
    // settings.
    const PabxLinkSettings& systel = PabxLink();
    EXPECT_EQ(systel.serialNo, "12345");
    EXPECT_EQ(systel.portId, "7");
    EXPECT_EQ(systel.link, "TCPIP");
    EXPECT_EQ(systel.type, "TX22");
    EXPECT_EQ(systel.name, "Reception");
    EXPECT_EQ(systel.serviceNo, "0301");

    // A missing file returns 0 and clears the program-wide Systel values.
    CData::SetFile(doc.Directory() + "/none.ini");
    EXPECT_EQ(data.MoveFileSystel(), 0);
    EXPECT_EQ(PabxLink().serialNo, "");
    EXPECT_EQ(PabxLink().name, "");
}

} // namespace
