// The transfer session over the real link adapter on the stand-in link library, answered by a
// scripted telephone, on the virtual clock.
#include "link/TransferSession.h"

#include "FakePhone.h"
#include "ProgramScope.h"
#include "PropsGuard.h"
#include "StandInKabix.h"
#include "TraceCapture.h"
#include "VirtualClock.h"
#include "app/CTF10CfApp.h"
#include "data/CData_All.h"
#include "data/CData_DialName.h"
#include "data/PabxLinkSettings.h"
#include "link/CLayerPP_Data.h"
#include "phonetype/PhoneTypeCode.h"

#include <algorithm>
#include <array>
#include <deque>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <memory>

namespace {

// First byte of the blocks that WritesWithId counts and that the fake telephone is told to leave
// unanswered (neverAnswer); kPinId is used the same way with nakTimes.
constexpr std::uint8_t kBasicId = 0x30;
constexpr std::uint8_t kPinId = 0x18;

// Fills a data set the way the fake telephone should report it, so a successful read visibly
// changes the document: phone type, version, two basic settings, a name on every VIP dial, and
// three dial-name entries.
void FillPhone(CData_All& phone, int type) {
    phone.m_Version.m_nPhoneType = type;
    phone.m_Version.m_nOemType = 0;
    phone.m_Version.m_strVersion = "2.31";
    phone.m_Cfg.m_Basic.m_nLoudBox = 5;
    phone.m_Cfg.m_Basic.m_strPayMult = "2";
    // Names run Vip0, Vip1, …; the read test checks entry 9 against "Vip9".
    for (int i = 0; i < CData_AllCfg::kDialVips; ++i)
        phone.m_Cfg.m_DialVip[i].m_strName = "Vip" + std::to_string(i);
    for (int i = 0; i < 3; ++i) {
        auto entry = std::make_unique<CData_DialName>();
        entry->SetIndex(static_cast<std::uint32_t>(i));
        entry->m_strName = "Name" + std::to_string(i);
        entry->m_strMsnExt = "030" + std::to_string(i);
        phone.m_DialNames.List().Add(std::move(entry));
    }
    // The count is kept equal to the three entries added above.
    phone.m_DialNames.m_Basic.m_nCount = 3;
}

class Session : public ::testing::Test {
protected:
    // The virtual clock gets the session's timer procedure, so clock.Advance in Run drives the
    // session's polling and timeouts.
    Session() : clock(&TransferSession::TimerProc) {
        handle = ::dlopen(STANDIN_FULL, RTLD_NOW | RTLD_LOCAL);
        // Reset starts each test with no recorded opens, closes, writes or queued reads.
        stand = reinterpret_cast<StandInKabix* (*)()>(::dlsym(handle, "StandInKabix_State"))();
        stand->Reset();
        sink.context = this;
        // The second argument is ignored; only the code is queued, in arrival order.
        sink.post = [](void* context, unsigned int, unsigned int code) {
            static_cast<Session*>(context)->codes.push_back(code);
        };
        app.m_strOem = "ORVEX";
        app.m_strCountry = "GER";
        app.m_nTimerData = 100;
        app.m_nConnection = 1;
        // Routes the app's phone-type changes into doc and its module-type queries to doc, so the
        // tests can see through doc and app.PhoneType() whether a transfer changed the type.
        app.SetDocumentHooks({[this](int type) { doc.m_Version.m_nPhoneType = type; },
                              [this] { return doc.m_Cfg.m_VersionModule[0].m_nModuleType; }});
        // The app starts out as a TX14. The failure and cancel tests check that it is still one
        // afterwards.
        app.DerivatToProperties(kPhoneTX14, 4000);
        // The telephone reports TX10, unlike the TX14 that the document starts with in several
        // tests.
        FillPhone(phone, kPhoneTX10);
        fake = std::make_unique<FakePhone>(phone);
        fake->Connect();
    }
    ~Session() override {
        // The destructor body runs before members are destroyed, so without this reset the session
        // would outlive the dlclose below.
        session.reset();
        ::dlclose(handle);
    }

    // Fills trans from doc for the kind, then builds the session over doc, trans and ref. Calling
    // it again replaces the previous session. A nullopt link means no link kind at all.
    void Make(TransferKind kind, std::optional<LinkKind> link = LinkKind::Com) {
        TransferSession::PrepareTransferSet(kind, doc, trans);
        const TransferDataSets data{&doc, &trans, &ref};
        session = std::make_unique<TransferSession>(app, data, kind, link, &sink);
        session->SetLibraryPath(STANDIN_FULL);
    }

    // Plays the link: notifications to the session, written blocks to the telephone and its
    // answers back, time on, until the session has ended.
    TransferResult Run(bool connect = true) {
        // Notify posts through the sink into codes, so the connect is delivered by the loop below.
        if (connect)
            stand->Notify(KBXNOTIFY_CONNECT);
        // The guard bounds the loop. A session that never ends comes back as Running instead of
        // hanging the test.
        for (int guard = 0; guard < 10000 && session->Result() == TransferResult::Running;
             ++guard) {
            // Priority order: queued notifications first, then written blocks not yet answered,
            // and time only when both are empty. Timeouts therefore fire only when the session is
            // really waiting.
            if (!codes.empty()) {
                const unsigned int code = codes.front();
                codes.pop_front();
                session->OnLinkNotification(code);
            } else if (answered < stand->writes.size()) {
                const auto& block = stand->writes[answered++];
                fake->Write(block.data(), static_cast<int>(block.size()));
                // When the fake keeps silent (neverAnswer), nothing is queued. The loop then
                // advances time until the session repeats or gives up; the failure test counts one
                // request plus five repeats this way.
                if (fake->DeliverOne()) {
                    // Answers are read into a 256-byte buffer, and only the returned length is
                    // queued.
                    std::array<std::uint8_t, 256> answer{};
                    const int length = fake->Read(answer.data(), 256);
                    stand->readQueue.emplace_back(answer.begin(), answer.begin() + length);
                    stand->Notify(KBXNOTIFY_DATA);
                }
            } else {
                // One poll period per idle step.
                clock.Advance(TransferSession::kPollPeriodMs);
            }
        }
        return session->Result();
    }

    // Counts written blocks whose first byte is id; empty blocks are skipped.
    int WritesWithId(std::uint8_t id) const {
        int count = 0;
        for (const auto& block : stand->writes)
            count += !block.empty() && block[0] == id ? 1 : 0;
        return count;
    }

    // Members are built in this order, so program exists before app binds to its application
    // object.
    ProgramScope program{ProgramScope::Bare{}};
    TraceCapture trace;
    CTF10CfApp& app = program.App();
    VirtualClock clock;
    void* handle = nullptr;
    StandInKabix* stand = nullptr;
    KabixNotifySink sink{};
    std::deque<unsigned int> codes;
    std::size_t answered = 0;
    // phone is what the fake telephone holds; doc, trans and ref are the document, the transfer
    // working set and the reference set passed to the session.
    CData_All phone;
    CData_All doc;
    CData_All trans;
    CData_All ref;
    std::unique_ptr<FakePhone> fake;
    std::unique_ptr<TransferSession> session;
};

// A configuration read copies type and configuration into doc, mirrors the configuration into ref,
// and marks the reference valid. It also releases the data layer, stops the poll timer, and opens
// and closes the link once.
TEST_F(Session, ConfigurationReadFillsDocumentAndReference) {
    Make(TransferKind::ReadConfig);
    ASSERT_EQ(session->Start(), TransferResult::Running);
    EXPECT_TRUE(clock.IsRunning(TransferSession::kPollTimerId));
    // The captured trace is printed only when the assertion fails.
    ASSERT_EQ(Run(), TransferResult::Done) << trace.Text();
    EXPECT_EQ(doc.m_Version.m_nPhoneType, kPhoneTX10);
    EXPECT_TRUE(doc.m_Cfg.m_Basic == phone.m_Cfg.m_Basic);
    EXPECT_EQ(doc.m_Cfg.m_DialVip[9].m_strName, "Vip9");
    EXPECT_TRUE(ref.m_Cfg == doc.m_Cfg);
    EXPECT_EQ(app.m_bRefValid, 1);
    EXPECT_EQ(session->Progress(), 100);
    EXPECT_EQ(session->DataLayer(), nullptr);
    EXPECT_FALSE(clock.IsRunning(TransferSession::kPollTimerId));
    EXPECT_EQ(stand->opens.at(0).port, 1);
    EXPECT_EQ(stand->opens.at(0).dataKind, 1);
    EXPECT_EQ(stand->opens.at(0).initiator, 1);
    EXPECT_EQ(stand->closes.size(), 1u);
}

// A phonebook read fills doc's dial names, but ref keeps its preset LoudBox 7 and gets no dial
// names.
TEST_F(Session, PhonebookReadLeavesTheReferenceAlone) {
    ref.m_Cfg.m_Basic.m_nLoudBox = 7;
    app.m_bRefValid = 1;
    Make(TransferKind::ReadPhonebook);
    session->Start();
    ASSERT_EQ(Run(), TransferResult::Done) << trace.Text();
    EXPECT_EQ(doc.m_DialNames.List().GetCount(), 3u);
    EXPECT_EQ(ref.m_Cfg.m_Basic.m_nLoudBox, 7);
    EXPECT_EQ(ref.m_DialNames.List().GetCount(), 0u);
    EXPECT_EQ(app.m_bRefValid, 1);
}

// With the count request never answered the read fails and changes neither doc nor the app's phone
// type. Again then reopens the link (a second open) and succeeds once the telephone answers.
TEST_F(Session, FailureLeavesDocumentAndPropertiesAndAgainSucceeds) {
    doc.m_Version.m_nPhoneType = kPhoneTX14;
    const CData_All before = doc;
    fake->neverAnswer = {kBasicId};
    Make(TransferKind::ReadConfig);
    session->Start();
    ASSERT_EQ(Run(), TransferResult::Failed) << trace.Text();
    // The count request and its five repeats.
    EXPECT_EQ(WritesWithId(kBasicId), 6);
    EXPECT_TRUE(doc == before);
    EXPECT_EQ(doc.m_Version.m_nPhoneType, kPhoneTX14);
    EXPECT_EQ(app.PhoneType(), kPhoneTX14);
    EXPECT_TRUE(session->AgainOffered());
    EXPECT_EQ(session->StatusTextId(), TransferSession::IDS_STR_TRANS_RX_CFG_ERR);
    EXPECT_FALSE(clock.IsRunning(TransferSession::kPollTimerId));

    fake->neverAnswer.clear();
    ASSERT_EQ(session->Again(), TransferResult::Running);
    ASSERT_EQ(Run(), TransferResult::Done) << trace.Text();
    EXPECT_EQ(doc.m_Version.m_nPhoneType, kPhoneTX10);
    EXPECT_EQ(stand->opens.size(), 2u);
}

TEST_F(Session, RejectedPinOffersNoAgain) {
    // doc gets real telephone data, so the configuration write has something to send.
    FillPhone(doc, kPhoneTX10);
    const CData_All before = doc;
    // The fake refuses PIN blocks 100 times.
    fake->nakTimes[kPinId] = 100;
    Make(TransferKind::WriteConfig);
    session->Start();
    ASSERT_EQ(Run(), TransferResult::PinRejected) << trace.Text();
    EXPECT_FALSE(session->AgainOffered());
    EXPECT_EQ(session->StatusTextId(), TransferSession::IDS_STR_TRANS_TX_PIN_REJECTED);
    EXPECT_TRUE(doc == before);
}

// Three ways to NoLink: the open fails on port 1, no link kind is given, or the link opens but
// never reports a connect.
TEST_F(Session, NoLinkWhenTheOpenFailsOrTheLinkNeverComesUp) {
    stand->failingPorts = {1};
    Make(TransferKind::ReadConfig);
    EXPECT_EQ(session->Start(), TransferResult::NoLink);
    EXPECT_TRUE(session->OpenFailed());
    EXPECT_EQ(session->StatusTextId(), TransferSession::IDS_STR_TRANS_OPEN_ERR);
    EXPECT_TRUE(session->AgainOffered());

    // With no link kind, Start gives NoLink without another open; the only recorded open is the
    // failed one above.
    Make(TransferKind::ReadConfig, std::nullopt);
    EXPECT_EQ(session->Start(), TransferResult::NoLink);
    EXPECT_TRUE(stand->opens.size() == 1u);

    stand->failingPorts.clear();
    Make(TransferKind::ReadConfig);
    session->Start();
    // Without a connect notification only the clock moves, and the session gives up with the
    // read-error text rather than the open-error text.
    EXPECT_EQ(Run(false), TransferResult::NoLink);
    EXPECT_FALSE(session->OpenFailed());
    EXPECT_EQ(session->StatusTextId(), TransferSession::IDS_STR_TRANS_RX_CFG_ERR);
}

TEST_F(Session, CancelLeavesTheDocument) {
    doc.m_Version.m_nPhoneType = kPhoneTX14;
    const CData_All before = doc;
    const int firmware = Props().m_nFirmwareVersion;
    fake->neverAnswer = {kBasicId};
    Make(TransferKind::ReadConfig);
    session->Start();
    // Only the connect notification is delivered; anything queued after it is dropped before
    // Cancel.
    stand->Notify(KBXNOTIFY_CONNECT);
    session->OnLinkNotification(codes.front());
    codes.clear();
    session->Cancel();
    EXPECT_EQ(session->Result(), TransferResult::Cancelled);
    EXPECT_EQ(session->DataLayer(), nullptr);
    EXPECT_TRUE(doc == before);
    EXPECT_EQ(app.PhoneType(), kPhoneTX14);
    EXPECT_EQ(Props().m_nFirmwareVersion, firmware);
    EXPECT_FALSE(clock.IsRunning(TransferSession::kPollTimerId));
}

// Static mappings: command to kind (plain, PABX, simulation), which kinds need a PIN or a save
// check, port and data-kind codes, and status text ids.
TEST(SessionSteps, KindsPinSaveCheckPortsAndTexts) {
    using C = TransferCommand;
    using K = TransferKind;
    const struct {
        C command;
        K plain, pabx, simulation;
    } kinds[] = {{C::ReadConfig, K::ReadConfig, K::ReadConfigPabx, K::SimulationReceive},
                 {C::WriteConfig, K::WriteConfig, K::WriteConfigPabx, K::SimulationAnswer},
                 {C::ReadPhonebook, K::ReadPhonebook, K::ReadPhonebookPabx, K::SimulationReceive},
                 {C::WritePhonebook, K::WritePhonebook, K::WritePhonebookPabx, K::SimulationAnswer},
                 {C::PinReset, K::PinReset, K::PinResetPabx, K::SimulationAnswer},
                 {C::ChargeReset, K::ChargeReset, K::ChargeResetPabx, K::SimulationAnswer}};
    for (const auto& k : kinds) {
        EXPECT_EQ(TransferSession::KindOf(k.command, false), k.plain);
        EXPECT_EQ(TransferSession::KindOf(k.command, true), k.pabx);
        EXPECT_EQ(TransferSession::SimulationKindOf(k.command), k.simulation);
    }
    const K withPin[] = {K::WriteConfig,  K::WriteConfigPabx, K::FirmwareUpdate, K::PinReset,
                         K::PinResetPabx, K::ChargeReset,     K::ChargeResetPabx};
    const K withSaveCheck[] = {K::ReadConfig, K::ReadConfigPabx, K::ReadPhonebook,
                               K::ReadPhonebookPabx};
    // Each number from 0 to 14 maps to a kind. PIN is needed only for the changing kinds and only
    // on TX10. Save check is needed only for reads, and only when the flag is set.
    for (int number = 0; number <= 14; ++number) {
        const K kind = *TransferKindFromNumber(number);
        const bool changes = std::ranges::find(withPin, kind) != std::end(withPin);
        const bool reads = std::ranges::find(withSaveCheck, kind) != std::end(withSaveCheck);
        EXPECT_EQ(TransferSession::NeedsPin(kind, kPhoneTX10), changes) << NameOf(kind);
        EXPECT_FALSE(TransferSession::NeedsPin(kind, kPhoneTX08));
        EXPECT_FALSE(TransferSession::NeedsPin(kind, kPhoneTX08U));
        EXPECT_EQ(TransferSession::NeedsSaveCheck(kind, true), reads) << NameOf(kind);
        EXPECT_FALSE(TransferSession::NeedsSaveCheck(kind, false));
    }
    // Only the four-character text is accepted here; three and five characters are refused.
    EXPECT_TRUE(TransferSession::IsPinText("0000"));
    EXPECT_FALSE(TransferSession::IsPinText("123"));
    EXPECT_FALSE(TransferSession::IsPinText("12345"));

    // A local app, not the fixture's, so the port and simulation settings below affect only this
    // test.
    CTF10CfApp app;
    app.m_nComPort = 4;
    EXPECT_EQ(TransferSession::PortCodeOf(K::ReadConfig, LinkKind::Com, app), 4);
    EXPECT_EQ(TransferSession::PortCodeOf(K::ReadConfig, LinkKind::Usb, app), 10);
    // A PABX link with ReadConfig gives 0. For WriteConfigPabx the port comes from the PABX link
    // type, with empty and unknown types giving the SVC code 20.
    EXPECT_EQ(TransferSession::PortCodeOf(K::ReadConfig, LinkKind::Pabx, app), 0);
    const struct {
        const char* type;
        int port;
    } pabx[] = {{"SVC", 20}, {"CTI", 30}, {"TCPIP", 40}, {"", 20}, {"other", 20}};
    for (const auto& p : pabx) {
        PabxLink().link = p.type;
        EXPECT_EQ(TransferSession::PortCodeOf(K::WriteConfigPabx, LinkKind::Pabx, app), p.port)
            << p.type;
    }
    // Puts the PABX link settings back to defaults for later tests.
    PabxLink() = PabxLinkSettings();
    EXPECT_EQ(TransferSession::DataKindOf(K::FirmwareUpdate, app), 3);
    // With simulation on, the data kind follows m_bAppDialName: 1 when off (phonebook read), 2
    // when on (configuration read).
    app.m_bSimulation = 1;
    app.m_bAppDialName = 0;
    EXPECT_EQ(TransferSession::DataKindOf(K::ReadPhonebook, app), 1);
    app.m_bAppDialName = 1;
    EXPECT_EQ(TransferSession::DataKindOf(K::ReadConfig, app), 2);

    using D = CLayerPP_Data;
    // The text id depends on kind, layer result and the boolean. For example, WritePhonebook gives
    // 412 when busy and 413 on error.
    EXPECT_EQ(TransferSession::StatusTextIdOf(K::WritePhonebook, D::RESULT_BUSY, false), 412u);
    EXPECT_EQ(TransferSession::StatusTextIdOf(K::WritePhonebook, D::RESULT_ERROR, false), 413u);
    EXPECT_EQ(TransferSession::StatusTextIdOf(K::ChargeResetPabx, D::RESULT_ERROR, false), 428u);
    EXPECT_EQ(TransferSession::StatusTextIdOf(K::ReadConfig, D::RESULT_REJECTED, false), 400u);
    EXPECT_EQ(TransferSession::StatusTextIdOf(K::WriteConfig, D::RESULT_REJECTED, false), 404u);
    EXPECT_EQ(TransferSession::StatusTextIdOf(K::PinReset, D::RESULT_BUSY, true), 420u);
}

// ReadConfig resets trans's configuration to defaults and keeps its dial names. ReadPhonebook
// copies the configuration and empties the dial names. WriteConfig copies all of doc, including
// the PIN set by SetPin.
TEST(SessionSteps, TransferSetStartsFromTheDocument) {
    PropsGuard guard;
    CData_All doc;
    FillPhone(doc, kPhoneTX10);
    CData_All trans;
    TransferSession::PrepareTransferSet(TransferKind::ReadConfig, doc, trans);
    EXPECT_EQ(trans.m_Cfg.m_Basic.m_nLoudBox, CData_All().m_Cfg.m_Basic.m_nLoudBox);
    EXPECT_EQ(trans.m_DialNames.List().GetCount(), 3u);
    TransferSession::PrepareTransferSet(TransferKind::ReadPhonebook, doc, trans);
    EXPECT_EQ(trans.m_Cfg.m_Basic.m_nLoudBox, 5);
    EXPECT_EQ(trans.m_DialNames.List().GetCount(), 0u);
    TransferSession::SetPin(doc, "4711");
    TransferSession::PrepareTransferSet(TransferKind::WriteConfig, doc, trans);
    EXPECT_TRUE(trans == doc);
    EXPECT_EQ(trans.m_Cfg.m_Basic.m_strPin, "4711");
}

} // namespace
