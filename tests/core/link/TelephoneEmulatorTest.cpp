/*
 * Tests the telephone emulator, which answers the configurator's blocks from its own data set. For
 * each request it must answer with exactly the block its own record builds. It takes data blocks
 * only after the right PIN and refuses blocks it cannot place with the two-byte negative
 * acknowledgement. It also saves and loads its data set as a document. A second fixture links it
 * to a FakeLink that serves queued blocks, so the VirtualClock can time delayed answers, dropped
 * links, reopening and injected faults; fault drawing is also checked to repeat under the same
 * seed.
 */
#include "link/TelephoneEmulator.h"

#include "PropsGuard.h"
#include "TempDocument.h"
#include "TraceCapture.h"
#include "VirtualClock.h"
#include "app/CTF10CfApp.h"
#include "data/CData_All.h"
#include "data/CData_DialName.h"
#include "phonetype/PhoneTypeCode.h"

#include <array>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

using Bytes = std::vector<std::uint8_t>;

// The two answers the emulator gives to data blocks; every refusal in these tests is compared with
// kNak.
const Bytes kAck = {0x00, 0x01};
const Bytes kNak = {0x00, 0x00};

// Builds the bytes a record would send in direction dataDir. arg picks the part or index for
// records that need one, and the block is cut to the length MoveBlock returns.
Bytes Build(CData& record, int dataDir, int arg = 0) {
    std::array<std::uint8_t, CData::kBlockSize> block{};
    const int length = record.MoveBlock(dataDir, block.data(), arg);
    return {block.begin(), block.begin() + length};
}

// A telephone of a given type with the ORVEX OEM type (firmware 2.31 unless given).
class Telephone : public ::testing::Test {
protected:
    // ApplyVersion is called after the version is edited so the emulator takes up the new type and
    // firmware. The answering-machine test relies on Props() following it.
    void SetUpPhone(int phoneType, const char* firmware = "2.31") {
        CData_Version& version = phone.Data().m_Version;
        version.m_nPhoneType = phoneType;
        version.m_nOemType = 0;
        version.m_strVersion = firmware;
        phone.ApplyVersion();
    }
    void SetUp() override { SetUpPhone(kPhoneTX10); }
    // The OEM name is global application state. It is saved when the fixture is built and put back
    // here, so a test's edition does not carry over into the next test.
    void TearDown() override { TheApp().m_strOem = savedOem; }

    Bytes Answer(const Bytes& block) {
        return phone.Answer(block.data(), static_cast<int>(block.size()));
    }
    // The block carries pinSource's factory PIN. Tests that store data call this first, since data
    // blocks are refused until a PIN is accepted.
    void GivePin() {
        ASSERT_EQ(Answer(Build(pinSource, DataDir::ToBlock, CData_Basic::kPinPart)), kAck);
    }

    PropsGuard props;
    std::string savedOem = TheApp().m_strOem;
    TelephoneEmulator phone;
    CData_Basic pinSource; // holds the factory PIN, as the configurator's new record does
};

// Every record the telephone serves: the request the configurator's record builds must be
// answered with exactly the data block the telephone's record builds.
TEST_F(Telephone, AnswersEveryRequestWithItsRecordsDataBlock) {
    // Values that differ from a new record's, so an answer built from a default record would not
    // match the ToBlock build below.
    CData_AllCfg& cfg = phone.Data().m_Cfg;
    cfg.m_VersionModule[1].m_nModuleType = CData_VersionModule::kKM2;
    cfg.m_VersionModule[1].m_strSerialNo = "42";
    cfg.m_DialVip[9].m_strMsn = "0301234";
    cfg.m_Basic.m_strUnitName = "Desk";
    cfg.m_Basic.m_nPayCounter = 70000;

    // Single records are listed first, then every element of each record array; each one's request
    // must be answered with exactly the block the same record builds.
    std::vector<CData*> records = {&phone.Data().m_Version, &cfg.m_Audio, &cfg.m_AnswerMaschine,
                                   &cfg.m_Tone, &cfg.m_VoiceMail};
    auto addAll = [&records](auto& array) {
        for (auto& record : array)
            records.push_back(&record);
    };
    addAll(cfg.m_MsnPara);
    addAll(cfg.m_DialFilter);
    addAll(cfg.m_DialVip);
    addAll(cfg.m_AlarmCall);
    addAll(cfg.m_CallFilter);
    addAll(cfg.m_Key);
    addAll(cfg.m_AnsMaschPerMsn);
    addAll(cfg.m_AnsMaschTimeType);
    addAll(cfg.m_VersionModule);
    addAll(cfg.m_KeyKM2);
    for (CData* record : records) {
        const Bytes request = Build(*record, DataDir::Request);
        // An empty request would mean the record builds none, so the test stops rather than
        // compare an answer to nothing.
        ASSERT_FALSE(request.empty()) << record->GetName();
        EXPECT_EQ(Answer(request), Build(*record, DataDir::ToBlock)) << record->GetName();
    }
    // The basic record is asked for part by part, each request and answer built with the same part
    // number.
    for (int part = 0; part < CData_Basic::kPartCount; ++part) {
        const Bytes request = Build(cfg.m_Basic, DataDir::Request, part);
        EXPECT_EQ(Answer(request), Build(cfg.m_Basic, DataDir::ToBlock, part)) << part;
    }
}

TEST_F(Telephone, AnswersTheBlocksItsRecordsDoNotBuild) {
    CData_AnsMaschInfoText& text = phone.Data().m_Cfg.m_AnsMaschInfoText;
    text.m_bAnnounce[0] = 1;
    text.m_bFullAbText = 1;
    text.m_bInfoText[4] = 1;
    // No record builds this block, so the expected bytes are written out in full; the three flags
    // set above must appear as the 1s in the data.
    EXPECT_EQ(Answer({0xA3, 0x00}),
              Bytes({0xA3, 0x01, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}));
    // The keypad part asked for under the other edition's id comes back under that id.
    Props().m_bBasicBlock9 = 1;
    const int ownId = CData_Basic::BlockIdOf(8);
    // Whichever of the two ids BlockIdOf(8) returns, the test asks with the other one.
    const std::uint8_t otherId = ownId == 0x35 ? 0x37 : 0x35;
    Bytes expected = Build(phone.Data().m_Cfg.m_Basic, DataDir::ToBlock, 8);
    expected[0] = otherId;
    EXPECT_EQ(Answer({otherId, 0x00}), expected);
}

TEST_F(Telephone, RefusesBlocksItCannotPlace) {
    const Bytes refused[] = {
        {0x61, 0x00, 14},      // dial filters 0 to 13
        {0x60, 0x00},          // an indexed kind without its index
        {0x90, 0x00, 4, 0},    // KM2 modules 1 to 3
        {0x90, 0x00, 1, 42},   // KM2 positions 0 to 41
        {0xA1, 0x00, 10},      // the common per-MSN record is 255
        {0x77, 0x00},          // no such block
        {0x10},                // too short for a head
        {0x10, 0x02, 0x00},    // neither request nor data
        {0x10, 0x01, 0x10, 0}, // the version is the telephone's own
        {0xA3, 0x01, 0},       // so are its recordings
        {0x18, 0x00},          // a PIN block without a PIN
        {0xFF, 0x01, 1},       // a service block of the wrong length
    };
    // The PIN is given first, so each refusal comes from the block itself and not from a missing
    // PIN.
    GivePin();
    for (const Bytes& block : refused)
        EXPECT_EQ(Answer(block), kNak) << int(block[0]);
}

TEST_F(Telephone, StoresDataBlocksOnlyAfterTheRightPin) {
    // The blocks are built from a separate data set so the emulator's records can be compared with
    // the source once stored.
    CData_All source;
    source.m_Cfg.m_DialFilter[3].m_strMsn = "0900";
    source.m_Cfg.m_KeyKM2[100].m_nKeyUse = 3;
    source.m_Cfg.m_Basic.m_nLoudBox = 5;
    const Bytes filter = Build(source.m_Cfg.m_DialFilter[3], DataDir::ToBlock);
    const Bytes moduleKey = Build(source.m_Cfg.m_KeyKM2[100], DataDir::ToBlock);
    const Bytes basicPart1 = Build(source.m_Cfg.m_Basic, DataDir::ToBlock, 1);
    source.m_Cfg.m_DialVip[4].m_strName = "Ann";
    const Bytes vip = Build(source.m_Cfg.m_DialVip[4], DataDir::ToBlock);

    // Before any PIN the data block is refused and the record keeps its empty number.
    EXPECT_EQ(Answer(filter), kNak);
    EXPECT_TRUE(phone.Data().m_Cfg.m_DialFilter[3].m_strMsn.empty());

    GivePin();
    for (const Bytes& block : {filter, moduleKey, basicPart1, vip})
        EXPECT_EQ(Answer(block), kAck) << int(block[0]);
    EXPECT_TRUE(phone.Data().m_Cfg.m_DialFilter[3] == source.m_Cfg.m_DialFilter[3]);
    EXPECT_TRUE(phone.Data().m_Cfg.m_KeyKM2[100] == source.m_Cfg.m_KeyKM2[100]);
    EXPECT_EQ(phone.Data().m_Cfg.m_Basic.m_nLoudBox, 5);
    EXPECT_TRUE(phone.Data().m_Cfg.m_DialVip[4] == source.m_Cfg.m_DialVip[4]);
    // Four data blocks were stored; the PIN block given before them is not counted in
    // blocksStored.
    EXPECT_EQ(phone.CurrentReport().blocksStored, 4);
    EXPECT_TRUE(phone.CurrentReport().configurationWritten);
}

TEST_F(Telephone, RefusesAnUnreadableDataBlockAndKeepsTheRecord) {
    GivePin();
    CData_DialFilter source;
    source.SetIndex(2);
    source.m_strMsn = "12345";
    Bytes block = Build(source, DataDir::ToBlock);
    // Without its last byte the block cannot be read, and the record must keep its old value
    // rather than a half-read one.
    block.pop_back(); // the number's last digit is missing
    EXPECT_EQ(Answer(block), kNak);
    EXPECT_TRUE(phone.Data().m_Cfg.m_DialFilter[2].m_strMsn.empty());
}

TEST_F(Telephone, RefusesAWrongPinAndTakesNoConfigurationAfterIt) {
    TraceCapture capture;
    // The telephone's PIN is changed, so the factory PIN that pinSource carries no longer matches.
    phone.SetPin("1234");
    EXPECT_EQ(Answer(Build(pinSource, DataDir::ToBlock, CData_Basic::kPinPart)), kNak);
    EXPECT_TRUE(phone.CurrentReport().pinRejected);
    EXPECT_FALSE(phone.IsAuthorised());
    // After a rejected PIN, data blocks are still refused.
    EXPECT_EQ(Answer(Build(phone.Data().m_Cfg.m_Audio, DataDir::ToBlock)), kNak);
    // TraceCapture collects trace text for the test's lifetime, and the rejected PIN must not
    // appear in it.
    EXPECT_FALSE(capture.Contains("1234")); // the PIN never reaches the trace

    // A rejection does not lock the telephone: the right PIN is still accepted afterwards.
    pinSource.m_strPin = "1234";
    EXPECT_EQ(Answer(Build(pinSource, DataDir::ToBlock, CData_Basic::kPinPart)), kAck);
    EXPECT_TRUE(phone.IsAuthorised());
}

TEST_F(Telephone, TakesAnyPinOnTelephonesWithoutOne) {
    // On a TX08 any PIN is taken, so pinSource's factory PIN is acknowledged although the
    // telephone was set to 1234.
    SetUpPhone(kPhoneTX08);
    phone.SetPin("1234");
    EXPECT_EQ(Answer(Build(pinSource, DataDir::ToBlock, CData_Basic::kPinPart)), kAck);
}

TEST_F(Telephone, PinResetSetsTheCarriedPinWhereTheTelephoneOffersIt) {
    CData_PinReset reset;
    phone.SetPin("1234");
    // With m_bPinReset off, the reset block is refused and the old PIN stays.
    Props().m_bPinReset = 0;
    EXPECT_EQ(Answer(Build(reset, DataDir::ToBlock)), kNak);
    EXPECT_EQ(phone.Pin(), "1234");
    Props().m_bPinReset = 1;
    EXPECT_EQ(Answer(Build(reset, DataDir::ToBlock)), kAck);
    // The reset block carries its own PIN, and that PIN becomes the telephone's.
    EXPECT_EQ(phone.Pin(), "6381");
    EXPECT_TRUE(phone.CurrentReport().pinReset);
}

TEST_F(Telephone, ChargeCounterResetClearsTheCounterWhereTheTelephoneOffersIt) {
    CData_Service service;
    // A service block asking for a charge counter reset. It is taken only when m_bPayCounterReset
    // is set, and then the counter goes from 99 to 0.
    service.SetPayCounterReset(1);
    phone.Data().m_Cfg.m_Basic.m_nPayCounter = 99;
    Props().m_bPayCounterReset = 0;
    EXPECT_EQ(Answer(Build(service, DataDir::ToBlock)), kNak);
    EXPECT_EQ(phone.Data().m_Cfg.m_Basic.m_nPayCounter, 99u);
    Props().m_bPayCounterReset = 1;
    EXPECT_EQ(Answer(Build(service, DataDir::ToBlock)), kAck);
    EXPECT_EQ(phone.Data().m_Cfg.m_Basic.m_nPayCounter, 0u);
}

TEST_F(Telephone, PhonebookIsReplacedOnWriteAndEndsWithAnEmptyEntryOnRead) {
    // The count block starts a phonebook write and replaces the stored list; the entries then
    // follow by index.
    CData_DialNameBasic count;
    count.m_nCount = 2;
    EXPECT_EQ(Answer(Build(count, DataDir::ToBlock)), kAck);
    std::vector<CData_DialName> entries(2);
    for (std::uint32_t i = 0; i < entries.size(); ++i) {
        entries[i].SetIndex(i);
        entries[i].m_strName = "Name" + std::to_string(i);
        entries[i].m_strMsnExt = "030" + std::to_string(i);
        EXPECT_EQ(Answer(Build(entries[i], DataDir::ToBlock)), kAck);
    }
    ASSERT_EQ(phone.Data().m_DialNames.GetCount(), 2u);
    EXPECT_TRUE(phone.CurrentReport().phonebookWritten);

    CData_DialNameBasic asked;
    // The count request is answered with the stored count, 2.
    EXPECT_EQ(Answer(Build(asked, DataDir::Request)), Bytes({0x20, 0x01, 2}));
    EXPECT_EQ(Answer(Build(entries[1], DataDir::Request)), Build(entries[1], DataDir::ToBlock));
    // Index 2 lies one past the last entry. It is answered with an empty entry's block, which ends
    // the list for a reader.
    CData_DialName behind;
    behind.SetIndex(2);
    EXPECT_EQ(Answer(Build(behind, DataDir::Request)), Build(behind, DataDir::ToBlock));

    // A count of 0 empties the phonebook.
    count.m_nCount = 0;
    EXPECT_EQ(Answer(Build(count, DataDir::ToBlock)), kAck);
    EXPECT_EQ(phone.Data().m_DialNames.GetCount(), 0u);
}

TEST_F(Telephone, SavesAndLoadsItsDataSet) {
    TempDocument document;
    phone.Data().m_Cfg.m_DialFilter[1].m_strMsn = "0190";
    phone.Data().m_Cfg.m_Basic.m_strUnitName = "Front desk";
    ASSERT_EQ(phone.SaveDocument(document.Path()), 1);
    // Saving leaves no ".tmp" file next to the document.
    EXPECT_FALSE(std::filesystem::exists(document.Path() + ".tmp"));

    TelephoneEmulator copy;
    ASSERT_EQ(copy.LoadDocument(document.Path()), 1);
    EXPECT_EQ(copy.Data().m_Version.m_nPhoneType, kPhoneTX10);
    EXPECT_TRUE(copy.Data() == phone.Data());
    // Loading a file that does not exist returns 0.
    EXPECT_EQ(copy.LoadDocument(document.Directory() + "/missing.tf"), 0);
}

TEST_F(Telephone, LoadsTheGroupsAnAnsweringMachineModuleBrings) {
    TempDocument document;
    // The module is set before SetUpPhone, so ApplyVersion sees it; the assertion below checks
    // that voice mail came with it.
    phone.Data().m_Cfg.m_VersionModule[0].m_nModuleType = CData_VersionModule::kAnswerMachine;
    SetUpPhone(kPhoneTX22, "3.30");
    ASSERT_EQ(Props().m_bVoiceMail, 1);
    phone.Data().m_Cfg.m_VoiceMail.m_strVoiceMailClientNumber = "0800123";
    ASSERT_EQ(phone.SaveDocument(document.Path()), 1);
    // The properties are reset to defaults, so only loading the document can turn voice mail on
    // again.
    Props() = PhoneTypeProperties();

    TelephoneEmulator copy;
    ASSERT_EQ(copy.LoadDocument(document.Path()), 1);
    EXPECT_EQ(Props().m_bVoiceMail, 1);
    EXPECT_EQ(copy.Data().m_Cfg.m_VoiceMail.m_strVoiceMailClientNumber, "0800123");
}

// Two emulators given the same Faults must draw the same sequence.
TEST(TelephoneFaults, SameSeedGivesTheSameFaults) {
    TelephoneEmulator::Faults faults;
    faults.loss = 0.2;
    faults.nak = 0.2;
    faults.seed = 7;
    TelephoneEmulator first;
    TelephoneEmulator second;
    first.SetFaults(faults);
    second.SetFaults(faults);
    std::vector<TelephoneEmulator::Fault> drawn;
    int faulty = 0;
    for (int i = 0; i < 200; ++i) {
        drawn.push_back(first.DrawFault());
        EXPECT_EQ(drawn.back(), second.DrawFault());
        faulty += drawn.back() != TelephoneEmulator::Fault::None;
    }
    // With loss and nak at 0.2 each, a draw is faulty with chance 1 - 0.8 * 0.8 = 0.36, about 72
    // of 200. The bounds 45 and 100 leave room on both sides.
    EXPECT_GT(faulty, 45); // about 1 - 0.8^2 of 200
    EXPECT_LT(faulty, 100);

    faults.seed = 8;
    second.SetFaults(faults);
    // first goes back to seed 7 while second now has seed 8. At least one of the next 200 draws
    // must differ.
    first.SetFaults({.loss = 0.2, .nak = 0.2, .seed = 7});
    bool differs = false;
    for (int i = 0; i < 200; ++i)
        differs |= first.DrawFault() != second.DrawFault();
    EXPECT_TRUE(differs);
}

// A link adapter without a link: blocks the test queues are read, answers are collected.
class FakeLink : public CLayerPP {
public:
    FakeLink() : CLayerPP(256) {}
    int Open() override {
        ++opens;
        m_bOpen = 1;
        return 1;
    }
    int Close() override {
        ++closes;
        m_bOpen = 0;
        m_bConnected = 0;
        return 1;
    }
    // Serves one queued block per call, cut to length; an empty queue gives 0.
    int Read(std::uint8_t* buffer, int length) override {
        if (incoming.empty())
            return 0;
        const Bytes block = incoming.front();
        incoming.pop_front();
        const int count = std::min(length, static_cast<int>(block.size()));
        std::copy_n(block.begin(), count, buffer);
        return count;
    }
    int Write(const std::uint8_t* buffer, int length) override {
        written.emplace_back(buffer, buffer + length);
        return length;
    }
    // Queues the block, then signals IND_DATA through the base OnRx; in these tests that is how
    // the emulator linked above learns there is a block to read.
    void Deliver(const Bytes& block) {
        incoming.push_back(block);
        CLayerPP::OnRx(IND_DATA);
    }

    std::deque<Bytes> incoming;
    std::vector<Bytes> written;
    int opens = 0;
    int closes = 0;
};

class TelephoneLink : public Telephone {
protected:
    // The link is joined and the report handler set before opening. IND_CONNECT then marks the
    // link up, as the adapter would.
    void SetUp() override {
        Telephone::SetUp();
        link.LinkUp(&phone);
        phone.SetReportHandler(
            [this](const TelephoneEmulator::Report& r) { reports.push_back(r); });
        ASSERT_EQ(phone.Open(), 1);
        link.OnRx(CLayerPP::IND_CONNECT);
    }
    // The emulator's delay and reopen timers run on this clock, so Advance decides when they fire.
    VirtualClock clock;
    FakeLink link;
    std::vector<TelephoneEmulator::Report> reports;
    // A version request; the emulator answers with its version record's block.
    const Bytes versionRequest = {0x10, 0x00, 0x00};
};

TEST_F(TelephoneLink, AnswersAfterTheDelayAndReportsWhenTheLinkDrops) {
    // With a 300 ms delay nothing is written at 299 ms, and the answer goes out at 300 ms.
    phone.SetFaults({.delayMs = 300});
    link.Deliver(versionRequest);
    clock.Advance(299);
    EXPECT_TRUE(link.written.empty());
    clock.Advance(1);
    ASSERT_EQ(link.written.size(), 1u);
    EXPECT_EQ(link.written[0], Build(phone.Data().m_Version, DataDir::ToBlock));

    // A dropped link ends the transfer with one report that counts what it saw: one block received
    // and one answered.
    link.OnRx(CLayerPP::IND_DISCONNECT);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].blocksReceived, 1);
    EXPECT_EQ(reports[0].requestsAnswered, 1);
    // After kReopenDelayMs the emulator opens the link again, so opens goes from 1 to 2.
    clock.Advance(TelephoneEmulator::kReopenDelayMs);
    EXPECT_EQ(link.opens, 2); // ready for the next transfer
}

TEST_F(TelephoneLink, FaultsLoseRefuseAndDropAsAsked) {
    // With loss at 1 every answer is lost.
    phone.SetFaults({.loss = 1});
    link.Deliver(versionRequest);
    EXPECT_TRUE(link.written.empty());

    // With nak at 1 the version request is refused, while the PIN block is still acknowledged.
    phone.SetFaults({.nak = 1});
    link.Deliver(versionRequest);
    link.Deliver(Build(pinSource, DataDir::ToBlock, CData_Basic::kPinPart));
    ASSERT_EQ(link.written.size(), 2u);
    EXPECT_EQ(link.written[0], kNak);
    EXPECT_EQ(link.written[1], kAck); // a refusal of the PIN would read as a wrong PIN

    // With dropAfter 2, the first block under this plan is answered and the second closes the
    // link.
    phone.SetFaults({.corrupt = 1, .dropAfter = 2});
    link.Deliver(versionRequest);
    ASSERT_EQ(link.written.size(), 3u);
    // Line damage is left to the link library: the answer leaves the layer intact.
    EXPECT_EQ(link.written[2], Build(phone.Data().m_Version, DataDir::ToBlock));
    EXPECT_EQ(link.closes, 0);
    link.Deliver(versionRequest);
    EXPECT_EQ(link.closes, 1);
    // The drop produced the one report.
    EXPECT_EQ(reports.size(), 1u);
    clock.Advance(TelephoneEmulator::kReopenDelayMs);
    link.OnRx(CLayerPP::IND_CONNECT);
    link.Deliver(versionRequest);
    link.Deliver(versionRequest);
    // After reconnecting, more blocks under the same plan do not drop the link again.
    EXPECT_EQ(link.closes, 1); // the link is dropped only once
}

// Line damage is the link library's: the layer sets its hook (probability and seed) before it
// opens the link, and takes away only a hook it set itself once the plan drops it.
TEST_F(TelephoneLink, LineCorruptionIsTheLinkLibrarysHook) {
    // "(unset)" stands for an absent variable so it can be compared as a string.
    const auto value = [](const char* name) {
        const char* text = std::getenv(name);
        return text ? std::string(text) : std::string("(unset)");
    };
    // Both variables are cleared so the test starts from a known environment.
    unsetenv("KABIX_TX_CORRUPT");
    unsetenv("KABIX_TX_SEED");
    // The link is closed and opened again so the hook is set during the open, from the probability
    // and the seed.
    phone.SetFaults({.corrupt = 0.25, .seed = 9});
    phone.Close();
    ASSERT_EQ(phone.Open(), 1);
    EXPECT_EQ(value("KABIX_TX_CORRUPT"), "0.25");
    EXPECT_EQ(value("KABIX_TX_SEED"), "9");
    // With no faults, the next open removes the variables the layer set itself.
    phone.SetFaults({});
    phone.Close();
    ASSERT_EQ(phone.Open(), 1);
    EXPECT_EQ(value("KABIX_TX_CORRUPT"), "(unset)");
    EXPECT_EQ(value("KABIX_TX_SEED"), "(unset)");

    // A variable set outside the layer is left as it is when an emulator without corruption opens.
    setenv("KABIX_TX_CORRUPT", "0.5", 1); // the user's own setting stays
    TelephoneEmulator other;
    FakeLink otherLink;
    otherLink.LinkUp(&other);
    ASSERT_EQ(other.Open(), 1);
    EXPECT_EQ(value("KABIX_TX_CORRUPT"), "0.5");
    unsetenv("KABIX_TX_CORRUPT");
}

} // namespace
