/*
 * Runs one telephone transfer over a two-layer stack. Start builds CLayerPP_Data over
 * CLayerPP_Kabix once and opens it, and the static TimerProc then forwards the poll timer to
 * whichever session g_polling names. Each Poll reads the data layer's progress and state: done
 * runs Finish, which copies the transfer set into the document and, for configuration kinds, into
 * the reference. An unexpected state runs Fail, which, like Cancel, puts back the TransferRollback
 * snapshot. The pattern position is file-wide, so each session continues the pattern where the
 * previous one left it.
 */
#include "TransferSession.h"

#include "CLayerPP_Data.h"
#include "CLayerPP_Kabix.h"
#include "TimerHost.h"
#include "TransferKind.h"
#include "TransferRollback.h"
#include "app/CTF10CfApp.h"
#include "common_files/StringSource.h"
#include "common_files/Trace.h"
#include "data/CData_All.h"
#include "data/PabxLinkSettings.h"
#include "phonetype/PhoneTypeCode.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr const char* kClass = "CDlg_Trans";
constexpr std::size_t kMaxPatternLength = 99;
constexpr int kPortUsb = 10;
constexpr int kPortPabxSvc = 20;
constexpr int kPortPabxCti = 30;
constexpr int kPortPabxTcpip = 40;

// The number of the notification message "TF10_NO_MESSAGE"; the link library hands it back with
// every notification.
unsigned int g_notifyMessage = 0xC0F1;
// Where the running pattern stands; shared by all transfers so that the next one goes on where
// the last one stopped.
unsigned int g_patternPosition = 0;
// The session whose poll timer runs.
TransferSession* g_polling = nullptr;

} // namespace

TransferSession::TransferSession(CTF10CfApp& app, const TransferDataSets& data, TransferKind kind,
                                 std::optional<LinkKind> link, KabixNotifySink* sink)
    : m_app(app), m_data(data), m_kind(kind), m_link(link), m_pSink(sink),
      m_strPattern(LoadPattern()) {}

// A session destroyed while still running restores the snapshot; one never started has no
// snapshot, so nothing is restored.
TransferSession::~TransferSession() {
    if (m_result == TransferResult::Running && m_pRollback)
        m_pRollback->Restore();
    DestroyStack();
}

TransferResult TransferSession::Start() {
    // The stack and the snapshot are made only on the first Start; later calls just reopen the
    // existing layers.
    if (!m_bStarted) {
        m_bStarted = true;
        // Taken before the first version block can change anything.
        m_pRollback = std::make_unique<TransferRollback>(m_app);
        BuildStack();
    }
    return OpenStack();
}

TransferResult TransferSession::Again() {
    Trace::Line(kClass, "OnTransAgain()");
    // Only a failed, no-link or PIN-rejected session reopens; in every other state the current
    // result is returned unchanged.
    if (m_result == TransferResult::Running || m_result == TransferResult::Done ||
        m_result == TransferResult::Cancelled)
        return m_result;
    return OpenStack();
}

void TransferSession::Cancel() {
    Trace::Line(kClass, "OnTransCancel()");
    if (m_result == TransferResult::Done || m_result == TransferResult::Cancelled)
        return;
    m_app.DerivatLoad();
    // The counts are read before DestroyStack resets the data layer, after which they could no
    // longer be read.
    KeepLayerOutcome();
    DestroyStack();
    // After the edition strings: the properties describe the unchanged document again.
    if (m_pRollback)
        m_pRollback->Restore();
    m_result = TransferResult::Cancelled;
    Notify();
}

void TransferSession::BuildStack() {
    if (!m_link)
        return;
    const int port = PortCodeOf(m_kind, *m_link, m_app);
    // In simulation mode the program is not the initiator (0).
    const int initiator = m_app.m_bSimulation ? 0 : 1;
    const PabxLinkSettings& pabx = PabxLink();
    const char* pabxSerial = nullptr;
    int pabxPort = 0;
    const char* qpx1 = nullptr;
    const char* qpx2 = nullptr;
    // The PABX serial number and port reach the library only on a PABX link; atoi turns a
    // non-numeric port id into 0.
    if (m_app.IsPabxLink()) {
        pabxSerial = pabx.serialNo.c_str();
        pabxPort = std::atoi(pabx.portId.c_str());
    }
    if (m_app.m_bQPX && !m_app.m_bSystel) {
        qpx1 = m_app.m_strQpxText1.c_str();
        qpx2 = m_app.m_strQpxText2.c_str();
    }
    m_pKabix =
        std::make_unique<CLayerPP_Kabix>(port, DataKindOf(m_kind, m_app), m_pSink, &g_notifyMessage,
                                         0, initiator, pabxSerial, pabxPort, qpx1, qpx2);
    // This runs once, on the first Start, so SetLibraryPath only counts when called before it.
    if (!m_libraryPath.empty())
        m_pKabix->SetLibraryPath(m_libraryPath);
    m_pData = std::make_unique<CLayerPP_Data>(m_data.trans, m_data.ref, m_kind,
                                              CLayerPP_Data::Timing::FromProfile(m_app));
    m_pKabix->LinkUp(m_pData.get());
}

TransferResult TransferSession::OpenStack() {
    Trace::Line(kClass, "Link_Init_Trans()");
    // The per-attempt flags are reset so that a run started by Again judges its outcome afresh.
    m_bLinkCameUp = false;
    m_nProgress = 0;
    m_nLastLayerState = CLayerPP_Data::RESULT_IDLE;
    m_bClosedBeforeUp = false;
    // With no link the data layer is null and the open fails; an Open result of zero or below also
    // counts as a failure.
    m_bOpenFailed = !m_pData || m_pData->Open() <= 0;
    if (m_bOpenFailed) {
        m_strOpenError = m_pKabix ? m_pKabix->OpenError() : "no link is chosen in the settings";
        Fail(CLayerPP_Data::RESULT_ERROR);
        return m_result;
    }
    m_result = TransferResult::Running;
    // Taking g_polling makes this the session the poll timer reaches.
    g_polling = this;
    if (TimerHost* host = GetTimerHost())
        host->StartTimer(kPollTimerId, kPollPeriodMs);
    Trace::Line(kClass, "Link_Init_Dlg()");
    Notify();
    return m_result;
}

void TransferSession::OnLinkNotification(unsigned int code) {
    if (!m_pKabix)
        return;
    // A disconnect before the data layer reports a connection is remembered, so the owner can tell
    // that the far end closed early.
    if ((code & 0xFFu) == KBXNOTIFY_DISCONNECT && !m_bLinkCameUp)
        m_bClosedBeforeUp = true;
    m_pKabix->OnRx(static_cast<int>(code & 0xFFu));
    if (m_pData && m_pData->IsConnected())
        m_bLinkCameUp = true;
}

void TransferSession::TimerProc(unsigned int id) {
    if (id != kPollTimerId) {
        CLayerPP::TimerProc(id);
        return;
    }
    if (g_polling != nullptr)
        g_polling->Poll();
}

void TransferSession::Poll() {
    if (m_result != TransferResult::Running || !m_pData)
        return;
    m_nProgress = std::clamp(m_pData->GetProgress(), 0, 100);
    const int state = m_pData->GetState();
    m_nLastLayerState = state;
    // Done finishes; busy marks the link up and turns the pattern; idle only notifies. Any other
    // state, error or rejection included, fails the transfer.
    switch (state) {
    case CLayerPP_Data::RESULT_DONE:
        Finish();
        return;
    case CLayerPP_Data::RESULT_BUSY:
        m_bLinkCameUp = true;
        RotatePattern();
        break;
    case CLayerPP_Data::RESULT_IDLE:
        break;
    default:
        Fail(state);
        return;
    }
    Notify();
}

void TransferSession::RotatePattern() {
    const auto length = static_cast<unsigned int>(m_strPattern.size());
    if (length == 0)
        return;
    // The position is taken modulo the length because the file-wide value may come from a longer
    // pattern. Example: with pattern "0110" and position 1 the display is "1100". A read then
    // moves to 2, and a write moves to (1+4-1)%4 = 0, so the pattern runs the other way.
    const unsigned int position = g_patternPosition % length;
    m_strDisplay = m_strPattern.substr(position) + m_strPattern.substr(0, position);
    g_patternPosition =
        InfoOf(m_kind).reading ? (position + 1) % length : (position + length - 1) % length;
}

void TransferSession::Finish() {
    StopPolling();
    CloseStack();
    // The document gets the whole transfer set and is then validated against the application's
    // parts; a charge reset leaves it untouched.
    if (TransferKindUpdatesDocument(m_kind) && m_data.doc && m_data.trans) {
        *m_data.doc = *m_data.trans;
        m_data.doc->Validate(m_app.Parts());
    }
    // Only a configuration transfer leaves the telephone's whole configuration in the
    // transfer set; after any other kind the reference stays what it was.
    if (TransferKindSetsReference(m_kind) && m_data.ref && m_data.trans) {
        *m_data.ref = *m_data.trans;
        m_app.m_bRefValid = 1;
    }
    // The result is Done before DestroyStack, so the destructor does not roll back.
    m_result = TransferResult::Done;
    DestroyStack();
    Notify();
}

void TransferSession::Fail(int layerState) {
    // The counts are kept before closing, and the rollback runs before the result is chosen and
    // the observer is told.
    KeepLayerOutcome();
    StopPolling();
    CloseStack();
    if (m_pRollback)
        m_pRollback->Restore();
    // A rejection always reads as PinRejected. Otherwise an open failure, or a link that never
    // came up, is NoLink, and anything else is Failed.
    if (layerState == CLayerPP_Data::RESULT_REJECTED)
        m_result = TransferResult::PinRejected;
    else if (m_bOpenFailed || !m_bLinkCameUp)
        m_result = TransferResult::NoLink;
    else
        m_result = TransferResult::Failed;
    Trace::Line(kClass, "Link_Init_Dlg()");
    Notify();
}

void TransferSession::KeepLayerOutcome() {
    if (!m_pData)
        return;
    m_nBlocksWritten = m_pData->GetBlocksWritten();
    m_nFailedState = m_pData->GetFailedStateNumber();
}

void TransferSession::StopPolling() {
    if (TimerHost* host = GetTimerHost())
        host->KillTimer(kPollTimerId);
    // g_polling is cleared only when it names this session; the timer itself is killed in every
    // case.
    if (g_polling == this)
        g_polling = nullptr;
}

void TransferSession::CloseStack() {
    if (!m_pData)
        return;
    m_pData->Close();
    m_pData->StopTimer();
}

void TransferSession::DestroyStack() {
    // Every step checks for null, so this can run after Finish or Cancel and again in the
    // destructor.
    Trace::Line(kClass, "Link_Exit() Entry");
    StopPolling();
    CloseStack();
    if (m_pKabix)
        m_pKabix->Unlink();
    m_pData.reset();
    m_pKabix.reset();
    Trace::Line(kClass, "Link_Exit() Exit");
}

void TransferSession::Notify() {
    if (m_observer)
        m_observer(*this);
}

unsigned TransferSession::StatusTextId() const {
    return StatusTextIdOf(m_kind, m_nLastLayerState, m_bOpenFailed);
}

bool TransferSession::AgainOffered() const {
    // A PIN rejection leaves the last state at rejected, so again is not offered for it.
    return m_bOpenFailed || m_nLastLayerState == CLayerPP_Data::RESULT_ERROR;
}

std::string TransferSession::LoadPattern() {
    // An empty resource string falls back to kDefaultPattern; longer texts are cut to 99
    // characters.
    std::string pattern = LoadUiString(IDS_STR_TRANS_PROGRESS);
    if (pattern.empty())
        pattern = kDefaultPattern;
    if (pattern.size() > kMaxPatternLength)
        pattern.resize(kMaxPatternLength);
    return pattern;
}

TransferKind TransferSession::KindOf(TransferCommand command, bool pabxLink) {
    using K = TransferKind;
    switch (command) {
    case TransferCommand::ReadConfig:
        return pabxLink ? K::ReadConfigPabx : K::ReadConfig;
    case TransferCommand::WriteConfig:
        return pabxLink ? K::WriteConfigPabx : K::WriteConfig;
    case TransferCommand::ReadPhonebook:
        return pabxLink ? K::ReadPhonebookPabx : K::ReadPhonebook;
    case TransferCommand::WritePhonebook:
        return pabxLink ? K::WritePhonebookPabx : K::WritePhonebook;
    case TransferCommand::PinReset:
        return pabxLink ? K::PinResetPabx : K::PinReset;
    case TransferCommand::ChargeReset:
        // Charge reset breaks out to the shared return, so any value outside the listed commands
        // also yields a charge reset kind.
        break;
    }
    return pabxLink ? K::ChargeResetPabx : K::ChargeReset;
}

TransferKind TransferSession::SimulationKindOf(TransferCommand command) {
    // Only the read commands receive; every other command, PIN and charge reset included, answers.
    const bool reading =
        command == TransferCommand::ReadConfig || command == TransferCommand::ReadPhonebook;
    return reading ? TransferKind::SimulationReceive : TransferKind::SimulationAnswer;
}

bool TransferSession::NeedsPin(TransferKind kind, int phoneType) {
    return InfoOf(kind).changesTelephone && phoneType != kPhoneTX08 && phoneType != kPhoneTX08U;
}

bool TransferSession::IsPinText(const std::string& pin) {
    return pin.size() == 4;
}

void TransferSession::SetPin(CData_All& data, const std::string& pin) {
    data.m_Cfg.m_Basic.m_strPin = pin;
}

bool TransferSession::NeedsSaveCheck(TransferKind kind, bool saveCheck) {
    return saveCheck && InfoOf(kind).saveCheck;
}

void TransferSession::PrepareTransferSet(TransferKind kind, const CData_All& doc,
                                         CData_All& trans) {
    Trace::Line("CTF10CfApp", "DoDataTransfer()");
    // The whole document is copied first, so whatever the kind does not clear keeps the document's
    // values.
    trans = doc;
    const TransferClears clears = InfoOf(kind).clears;
    if (clears == TransferClears::Config)
        trans.ResetCfg();
    if (clears == TransferClears::Phonebook)
        trans.ResetDialNames();
}

TransferDataSets TransferSession::DataSetsOf(CTF10CfApp& app) {
    return {app.m_pDataDoc.get(), app.m_pDataTrans.get(), app.m_pDataRef.get()};
}

std::optional<LinkKind> TransferSession::ChooseLink(const CTF10CfApp& app) {
    return LinkKindFromConnection(app.m_nConnection);
}

int TransferSession::PortCodeOf(TransferKind kind, LinkKind link, const CTF10CfApp& app) {
    switch (link) {
    case LinkKind::Com:
        return app.m_nComPort;
    case LinkKind::Usb:
        return kPortUsb;
    case LinkKind::Pabx:
        break;
    }
    // On a PABX link a kind without the PABX flag gets 0; otherwise "CTI" gives 30, "TCPIP" gives
    // 40 and any other link type gives 20.
    if (!InfoOf(kind).pabx)
        return 0;
    const std::string& type = PabxLink().link;
    if (type == "CTI")
        return kPortPabxCti;
    if (type == "TCPIP")
        return kPortPabxTcpip;
    return kPortPabxSvc;
}

int TransferSession::DataKindOf(TransferKind kind, const CTF10CfApp& app) {
    // Simulation ignores the kind: configuration with phonebook gives 2, configuration alone gives
    // 1, and no configuration gives 2.
    if (app.m_bSimulation)
        return app.m_bAppCfg ? (app.m_bAppDialName ? 2 : 1) : 2;
    return InfoOf(kind).dataKind;
}

unsigned TransferSession::StatusTextIdOf(TransferKind kind, int layerState, bool openFailed) {
    // An open failure wins over any layer state; error and rejection have their own texts, and
    // every other state gets the running text.
    if (openFailed)
        return IDS_STR_TRANS_OPEN_ERR;
    const TransferKindInfo& info = InfoOf(kind);
    if (layerState == CLayerPP_Data::RESULT_ERROR)
        return info.textError;
    if (layerState == CLayerPP_Data::RESULT_REJECTED)
        return info.textRejected;
    return info.textRunning;
}
