/*
 * Tests the phonebook records (dial-name entries, the entry count record and VIP entries) in their
 * two forms: the text document written through the program-wide file store, and the byte blocks
 * that MoveBlock builds and parses. Each test runs in the Phonebook fixture. The fixture points
 * the store at a fresh document, sets the model to firmware 2000 without info text, and installs
 * numbered strings. TearDown restores the properties and clears the string source and the MSN
 * lookup. Write and Read wrap record calls in an Open/Close pair, and tests compare the resulting
 * file text byte for byte.
 */
#include "TempFolder.h"
#include "TraceCapture.h"
#include "common_files/StringSource.h"
#include "data/CData_DialName.h"
#include "data/CData_DialNameBasic.h"
#include "data/CData_DialVip.h"
#include "data/CData_FileExRam.h"
#include "data/CData_LstData.h"
#include "data/CData_MsnPara.h"
#include "data/DocumentMsnRecords.h"
#include "phonetype/PhoneTypeProperties.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Strings come back as "<id>" so tests see which one was asked for.
class NumberedStrings : public StringSource {
public:
    // Returning the id in angle brackets lets GetInfo expectations such as "<280>" show exactly
    // which string resource a case selected.
    std::string LoadString(unsigned id) const override { return "<" + std::to_string(id) + ">"; }
};

// A fresh document file for the program-wide store and clean model properties per test.
class Phonebook : public ::testing::Test {
protected:
    void SetUp() override {
        // gtest creates a fixture object per test, so each test writes its own doc.Qvl inside its
        // own temporary folder.
        path = dir + "/doc.Qvl";
        CData::SetFile(path);
        // The whole properties object is copied before any edit and copied back in TearDown, so
        // firmware and info-text settings changed by one test never reach the next.
        saved = Props();
        Props().m_nFirmwareVersion = 2000;
        Props().m_bInfoText = 0;
        SetStringSource(&strings);
    }
    void TearDown() override {
        // The string source and the MSN lookup hold pointers to objects that die with the fixture
        // or with the test body, so both are reset here.
        SetStringSource(nullptr);
        SetDocumentMsnRecordLookup(nullptr);
        Props() = saved;
    }

    // As used below, Open(0) opens the store for writing and Open(1) for reading; Write asserts
    // that Close returns 1 as well, while Read ignores Close's result.
    template <typename Body> void Write(Body body) {
        ASSERT_EQ(FileStore().Open(0), 1);
        body();
        ASSERT_EQ(FileStore().Close(), 1);
    }
    template <typename Body> void Read(Body body) {
        ASSERT_EQ(FileStore().Open(1), 1);
        body();
        FileStore().Close();
    }
    // Replaces the whole document with raw text, so tests can feed layouts that the current writer
    // does not produce.
    void WriteFile(const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
    std::string ReadFile() {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    // Only the index, name and number are set; every other field keeps its default until a test
    // overrides it.
    static CData_DialName Entry(std::uint32_t id, std::string name, std::string number) {
        CData_DialName entry;
        entry.SetIndex(id);
        entry.m_strName = std::move(name);
        entry.m_strMsnExt = std::move(number);
        return entry;
    }

    // dir is initialised from m_folder, and members initialise in declaration order, so m_folder
    // must stay declared before dir.
    TempFolder m_folder{"tf10-phonebook"};
    std::string dir = m_folder.Path().string();
    std::string path;
    PhoneTypeProperties saved;
    NumberedStrings strings;
};

// The block starts zeroed and is kBlockSize bytes long; only the first length bytes reported by
// MoveBlock are kept, so a return of 0 gives an empty vector.
Bytes Block(CData& data, int dataDir, int arg = 0) {
    std::uint8_t block[CData::kBlockSize] = {};
    const int length = data.MoveBlock(dataDir, block, arg);
    return Bytes(block, block + length);
}

} // namespace

// The written section grows with the model: firmware 1999 omits MsnGo, 2000 adds it, and Infotext
// appears only when m_bInfoText is set. On read-back, fields that were not stored are pre-seeded,
// so equality holds only if MoveFile leaves them untouched.
TEST_F(Phonebook, EntryDocumentLayoutFollowsTheModel) {
    struct Case {
        int firmware;
        int infoText;
        const char* expected;
    };
    const Case cases[] = {
        {1999, 0,
         "\r\n[DialName_00000003]\r\nMelodyExt=5\r\nLoud=4\r\nName=Anna\r\nMsnExt=0301\r\n"},
        {2000, 0,
         "\r\n[DialName_00000003]\r\nMelodyExt=5\r\nLoud=4\r\nName=Anna\r\nMsnExt=0301\r\n"
         "MsnGo=2\r\n"},
        {4000, 1,
         "\r\n[DialName_00000003]\r\nMelodyExt=5\r\nLoud=4\r\nName=Anna\r\nMsnExt=0301\r\n"
         "MsnGo=2\r\nInfotext=Hi]=[\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firmware);
        Props().m_nFirmwareVersion = c.firmware;
        Props().m_bInfoText = c.infoText;
        CData_DialName entry = Entry(3, "Anna", "0301");
        entry.m_nMelodyExt = 5;
        entry.m_nLoud = 4;
        entry.m_nMsnGo = 2;
        // The brackets and equals sign go into the file unescaped, as the third expected text
        // shows, yet still read back equal.
        entry.m_strInfotext = "Hi]=[";
        Write([&] { EXPECT_EQ(entry.MoveFile(1, 0), 1); });
        EXPECT_EQ(ReadFile(), c.expected);

        CData_DialName read;
        read.SetIndex(3);
        if (c.firmware < 2000)
            read.m_nMsnGo = 2; // not stored: keeps its value
        if (!c.infoText)
            read.m_strInfotext = entry.m_strInfotext;
        Read([&] { EXPECT_EQ(read.MoveFile(0, 0), 1); });
        EXPECT_TRUE(read == entry);
    }
}

// A section without MelodyExt makes MoveFile(0, 0) return 0. Arg 1 reads the section that uses the
// Msn key, and arg 2 reads the sName/sMsnExt section. Each of these calls returns 0 on the other's
// layout.
TEST_F(Phonebook, EntryReadsOlderLayoutsAndStopsWithoutItsFirstKey) {
    WriteFile("\r\n[DialName_00000000]\r\nLoud=2\r\nName=NoMelody\r\n"
              "\r\n[DialName_1]\r\nMelodyExt=3\r\nLoud=5\r\nName=Old\r\nMsn=0711\r\n"
              "\r\n[DialName_23000001]\r\nsName=Oldest\r\nsMsnExt=089\r\n");
    CData_DialName entry;
    Read([&] {
        EXPECT_EQ(entry.MoveFile(0, 0), 0);
        EXPECT_EQ(entry.MoveFile(0, 1), 1);
        EXPECT_EQ(entry.m_strName, "Old");
        EXPECT_EQ(entry.m_strMsnExt, "0711");
        EXPECT_EQ(entry.m_nMelodyExt, 3);
        EXPECT_EQ(entry.m_nLoud, 5);
        EXPECT_EQ(entry.MoveFile(0, 2), 0);

        CData_DialName oldest;
        oldest.SetIndex(1);
        EXPECT_EQ(oldest.MoveFile(0, 2), 1);
        EXPECT_EQ(oldest.m_strName, "Oldest");
        EXPECT_EQ(oldest.m_strMsnExt, "089");
        EXPECT_EQ(oldest.m_nLoud, 3);
        EXPECT_EQ(oldest.MoveFile(0, 1), 0);
    });
    // Writing with arg 1 or 2 returns 0, so these older layouts are read but never written.
    Write([&] {
        EXPECT_EQ(entry.MoveFile(1, 1), 0);
        EXPECT_EQ(entry.MoveFile(1, 2), 0);
    });
}

// At firmware 1999 the block has no MsnGo byte and no info text. At 2000 with info text, MsnGo
// follows Loud and a length-prefixed info text is appended. Each string carries its length byte
// before it, and non-ASCII characters appear as different single bytes that the read restores, as
// the equality check shows.
TEST_F(Phonebook, EntryBlockBytes) {
    CData_DialName entry = Entry(7, "M\xFCller", "0301");
    entry.m_nMelodyExt = 2;
    entry.m_nLoud = 4;
    entry.m_nMsnGo = 9;
    entry.m_strInfotext = "\xC4";

    Props().m_nFirmwareVersion = 1999;
    EXPECT_EQ(Block(entry, DataDir::ToBlock),
              (Bytes{0x21, 1, 7, 2, 4, 6, 'M', 0x81, 'l', 'l', 'e', 'r', 4, '0', '3', '0', '1'}));
    Props().m_nFirmwareVersion = 2000;
    Props().m_bInfoText = 1;
    const Bytes full = Block(entry, DataDir::ToBlock);
    EXPECT_EQ(full, (Bytes{0x22, 1,   7,   2, 4,   9,   6,   'M', 0x81, 'l',
                           'l',  'e', 'r', 4, '0', '3', '0', '1', 1,    0x8E}));
    // Request, PhonebookOneByte and Acknowledge produce short blocks of at most three bytes. Only
    // Request carries the index.
    EXPECT_EQ(Block(entry, DataDir::Request), (Bytes{0x22, 0, 7}));
    EXPECT_EQ(Block(entry, DataDir::PhonebookOneByte), (Bytes{0x20}));
    EXPECT_EQ(Block(entry, DataDir::Acknowledge, 1), (Bytes{0x00, 0x01}));

    std::uint8_t block[CData::kBlockSize] = {};
    std::copy(full.begin(), full.end(), block);
    CData_DialName read;
    read.SetIndex(7);
    EXPECT_EQ(read.MoveBlock(DataDir::FromBlock, block, 0), static_cast<int>(full.size()));
    EXPECT_TRUE(read == entry);
    EXPECT_TRUE(std::equal(full.begin(), full.end(), block)); // the received block stays as is

    // FromBlock returns 0 when the block's index (7) differs from the reader's (6). It also
    // returns 0 when the first byte is the 1999 layout's 0x21 while the firmware is 2000.
    CData_DialName other;
    other.SetIndex(6);
    EXPECT_EQ(other.MoveBlock(DataDir::FromBlock, block, 0), 0);
    block[0] = 0x21;
    EXPECT_EQ(read.MoveBlock(DataDir::FromBlock, block, 0), 0);
}

TEST_F(Phonebook, EntryBlockWithOverlongNameIsCut) {
    Props().m_nFirmwareVersion = 1999;
    // The sixth byte declares a 25-byte name that fills bytes 6 to 30, followed by a two-character
    // number at bytes 31 to 33.
    std::uint8_t block[CData::kBlockSize] = {0x21, 1, 0, 0, 3, 25};
    std::fill(block + 6, block + 31, 'a');
    block[31] = 2;
    block[32] = '1';
    block[33] = '2';
    CData_DialName entry;
    // Only the 20 kept characters count, so the number's length byte is taken from inside the
    // long name ('a', cut to 26) and the length consumed differs from the block's 34 bytes.
    EXPECT_EQ(entry.MoveBlock(DataDir::FromBlock, block, 0), 53);
    EXPECT_EQ(entry.m_strName, std::string(20, 'a'));
}

// Melody 0 and 1 show string ids 280 and 281; larger values show the melody minus one (4 gives
// "3"). MsnGo 0 shows id 282. Other values look up MSN record msnGo minus one: 3 gives "Office
// (123)", while record 1, which has no number, gives "<284>-2". At firmware 1999 the MsnGo field
// is empty. The info text shows only when m_bInfoText is set.
TEST_F(Phonebook, EntryInfoTexts) {
    std::array<CData_MsnPara, 10> msns;
    msns[2].m_strTxt = "Office";
    msns[2].m_strMsn = "123";
    msns[1].m_strTxt = "Unused";
    // The lookup returns pointers into msns, which lives only in this test body; TearDown clears
    // the lookup afterwards.
    SetDocumentMsnRecordLookup([&msns](int index) { return &msns[index]; });
    CData_DialName entry = Entry(7, "Anna", "0301");
    entry.m_nLoud = 5;
    entry.m_strInfotext = "text";
    struct Case {
        int melody;
        int msnGo;
        int firmware;
        int infoText;
        std::vector<std::string> infos; // GetInfo(0..7)
    };
    const Case cases[] = {
        {0, 0, 2000, 0, {"008", "Anna", "0301", "5", "<280>", "<282>", "", "Inf 7"}},
        {1, 3, 2000, 1, {"008", "Anna", "0301", "5", "<281>", "Office (123)", "text", "Inf 7"}},
        {4, 2, 2000, 0, {"008", "Anna", "0301", "5", "3", "<284>-2", "", "Inf 7"}},
        {2, 3, 1999, 1, {"008", "Anna", "0301", "5", "1", "", "text", "Inf 7"}},
    };
    for (const Case& c : cases) {
        entry.m_nMelodyExt = c.melody;
        entry.m_nMsnGo = c.msnGo;
        Props().m_nFirmwareVersion = c.firmware;
        Props().m_bInfoText = c.infoText;
        std::vector<std::string> infos;
        for (int which = 0; which < 8; ++which)
            infos.push_back(entry.GetInfo(which));
        EXPECT_EQ(infos, c.infos);
    }
}

// The copy's name pads the index to eight digits. Changing one field of the copy makes it unequal,
// and comparing the entry with a DialVip of the other type gives false.
TEST_F(Phonebook, EntryCopyAndComparison) {
    CData_DialName entry = Entry(4, "Anna", "0301");
    entry.m_strInfotext = "x";
    std::unique_ptr<CData> copy = entry.NewDeepCopy();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetName(), "DialName_00000004");
    EXPECT_TRUE(*copy == entry);
    static_cast<CData_DialName&>(*copy).m_nMelodyExt = 1;
    EXPECT_TRUE(*copy != entry);
    CData_DialVip vip;
    EXPECT_FALSE(entry == static_cast<const CData&>(vip));
}

// Entries come back ordered by GetInfo(1), the name: Alice before bob, and the empty name last
// even though an empty string would otherwise sort first.
TEST_F(Phonebook, SortedCopyOrdersEntriesByNameWithEmptyLast) {
    CData_LstData list(250);
    list.Add(std::make_unique<CData_DialName>(Entry(0, "bob", "1")));
    list.Add(std::make_unique<CData_DialName>(Entry(1, "", "2")));
    list.Add(std::make_unique<CData_DialName>(Entry(2, "Alice", "3")));
    std::vector<std::string> names;
    for (CData* item : list.SortedCopy(1, 2))
        names.push_back(item->GetInfo(1) + "/" + item->GetInfo(2));
    EXPECT_EQ(names, (std::vector<std::string>{"Alice/3", "bob/1", "/2"}));
}

// The count record always uses index 0. Its block holds a single count byte after the tag and 1,
// and a FromBlock whose second byte is 0 is rejected with 0.
TEST_F(Phonebook, CountRecord) {
    CData_DialNameBasic basic;
    basic.m_nCount = 17;
    EXPECT_EQ(basic.GetName(), "DialNameBasic_00000000");
    Write([&] { basic.MoveFile(1, 0); });
    EXPECT_EQ(ReadFile(), "\r\n[DialNameBasic_00000000]\r\nCount=17\r\n");

    EXPECT_EQ(Block(basic, DataDir::ToBlock), (Bytes{0x20, 1, 17}));
    EXPECT_EQ(Block(basic, DataDir::Request), (Bytes{0x20, 0}));
    std::uint8_t block[CData::kBlockSize] = {0x20, 1, 42};
    EXPECT_EQ(basic.MoveBlock(DataDir::FromBlock, block, 0), 3);
    EXPECT_EQ(basic.m_nCount, 42);
    block[1] = 0;
    EXPECT_EQ(basic.MoveBlock(DataDir::FromBlock, block, 0), 0);

    // A full phonebook counts 250 entries; one more is out of range.
    WriteFile("[DialNameBasic_00000000]\r\nCount=250\r\n");
    Read([&] { basic.MoveFile(0, 0); });
    EXPECT_EQ(basic.m_nCount, 250);
    basic.m_nCount = 250;
    Write([&] { basic.MoveFile(1, 0); });
    EXPECT_EQ(ReadFile(), "\r\n[DialNameBasic_00000000]\r\nCount=250\r\n");
    // Reading 251 logs the range error through the trace and sets the count to 0, replacing the
    // 250 it held before the read.
    WriteFile("[DialNameBasic_00000000]\r\nCount=251\r\n");
    TraceCapture capture;
    Read([&] { basic.MoveFile(0, 0); });
    EXPECT_EQ(basic.m_nCount, 0);
    EXPECT_TRUE(capture.Contains("StrToInt() Invalid range!"));
}

// VIP entries write Msn before Name, and their block follows the same order with length-prefixed
// strings. GetInfo(0) prefixes the index with "v", or with "k" once m_bDialVipDialInd is set.
TEST_F(Phonebook, VipEntry) {
    CData_DialVip vip;
    vip.SetIndex(9);
    vip.m_strMsn = "0301";
    vip.m_strName = "\xC4rzte";
    Write([&] { vip.MoveFile(1, 0); });
    EXPECT_EQ(ReadFile(), "\r\n[DialVip_00000009]\r\nMsn=0301\r\nName=\xC4rzte\r\n");
    CData_DialVip read;
    read.SetIndex(9);
    Read([&] { read.MoveFile(0, 0); });
    EXPECT_TRUE(read == vip);

    const Bytes block = Block(vip, DataDir::ToBlock);
    EXPECT_EQ(block, (Bytes{0x62, 1, 9, 4, '0', '3', '0', '1', 5, 0x8E, 'r', 'z', 't', 'e'}));
    EXPECT_EQ(Block(vip, DataDir::Request), (Bytes{0x62, 0, 9}));
    std::uint8_t received[CData::kBlockSize] = {};
    std::copy(block.begin(), block.end(), received);
    CData_DialVip decoded;
    decoded.SetIndex(9);
    EXPECT_EQ(decoded.MoveBlock(DataDir::FromBlock, received, 0), static_cast<int>(block.size()));
    EXPECT_TRUE(decoded == vip);
    // Changing only the reader's index to 8 makes the same bytes fail to decode.
    decoded.SetIndex(8);
    EXPECT_EQ(decoded.MoveBlock(DataDir::FromBlock, received, 0), 0);

    EXPECT_EQ(vip.GetInfo(0), "v9");
    Props().m_bDialVipDialInd = 1;
    EXPECT_EQ(vip.GetInfo(0), "k9");
    EXPECT_EQ(vip.GetInfo(1), "0301");
    EXPECT_EQ(vip.GetInfo(2), "\xC4rzte");
    EXPECT_EQ(vip.GetInfo(3), "Inf 3");
}
