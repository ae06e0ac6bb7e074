/*
 * Data-transfer layer on top of the stack: a state machine that moves the records of a CData_All
 * to or from the telephone block by block. Open resets the run and opens the lower layers in the
 * mode the application settings select. IND_CONNECT enters the first state of the transfer kind,
 * and each later IND_DATA reads the answer and runs the current state's handler again. GotoState
 * runs a handler with m_bEntering set, so each handler both sends its first block on entry and
 * later processes the answers. Every send starts the data timer, and a time-out resends the last
 * block up to the repeat limit before ending in Err.
 */
#include "CLayerPP_Data.h"

#include "TransferGroups.h"
#include "TransferKind.h"
#include "app/CTF10CfApp.h"
#include "app/ProfileSettings.h"
#include "data/CData_All.h"
#include "data/CData_DialName.h"
#include "phonetype/PhoneTypeProperties.h"
#include "types/CData_Types.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using S = TransferState;

// Keys per module: CountTotal adds this many blocks per present module, and FindSimulatedRecord
// uses it as the stride between modules.
constexpr int kModuleKeys = 42;
constexpr std::uint8_t kModuleKeyBlock = 0x90;
constexpr int kReadFixedBlocks = 27;  // 14 dial filters, 10 VIP entries, 3 alarm calls
constexpr int kWriteFixedBlocks = 28; // the same and the PIN block
constexpr int kAnswerMachineBlocks = 22;

// A two-byte block of two zero bytes is the telephone refusing the last block; the bytes are read
// only when the length is exactly 2.
bool IsNegativeAcknowledgement(const std::vector<std::uint8_t>& block, int length) {
    return length == 2 && block[0] == 0x00 && block[1] == 0x00;
}

} // namespace

CLayerPP_Data::Timing CLayerPP_Data::Timing::FromProfile(const ProfileSettings& settings) {
    return {settings.m_nTimerOpen, settings.m_nTimerData, settings.m_nRepeatData};
}

// The scratch records take the count and version answers, so reading them does not overwrite the
// transfer set's own records. GotoState(Idle) runs State_Idle, which sends nothing.
CLayerPP_Data::CLayerPP_Data(CData_All* dataTrans, CData_All* dataRef, TransferKind kind,
                             const Timing& timing)
    : CLayerPP(kBufferSize), m_pDataTrans(dataTrans), m_pDataRef(dataRef), m_kind(kind),
      m_nRepeatLimit(timing.m_nRepeatData), m_nTimerOpen(timing.m_nTimerOpen),
      m_nTimerData(timing.m_nTimerData), m_pScratchRx(std::make_unique<CData_Basic>()),
      m_pScratchTx(std::make_unique<CData_Basic>()),
      m_pScratchVersion(std::make_unique<CData_Version>()) {
    GotoState(S::Idle);
}

CLayerPP_Data::~CLayerPP_Data() {
    StopTimer();
}

const char* CLayerPP_Data::GetLayerName() const {
    return "CLayerPP_Data";
}

int CLayerPP_Data::Open() {
    TraceLine("Open().");
    m_nLinkEvent = LINK_WAITING;
    m_nBlocksDone = 0;
    m_nBlocksTotal = 1;
    m_bChargeResetError = 0;
    m_bRefUsable = 0;
    // Blocks written by an earlier run stay counted: the telephone still holds them.
    m_nFailedState = 0;
    m_nLastTxDir = 0;
    // Both request heads are cleared so that AnswersEarlierRequest cannot match a request from an
    // earlier run.
    m_previousRequest = m_currentRequest = {};
    GotoState(S::Idle);
    m_nRepeat = 0;
    const CTF10CfApp& app = TheApp();
    int result = 0;
    // m_bSystel takes precedence over m_bQPX; the plain open is the fallback.
    if (app.m_bSystel)
        result = CLayerPP::OpenSystel();
    else if (app.m_bQPX)
        result = CLayerPP::OpenSystelQPX();
    else
        result = CLayerPP::Open();
    // Also after a failed open: the time-out then ends the transfer in the error state.
    StartTimer(m_nTimerOpen);
    return result;
}

int CLayerPP_Data::Close() {
    TraceLine("Close().");
    return CLayerPP::Close();
}

int CLayerPP_Data::GetState() {
    switch (State()) {
    case S::Idle:
        return RESULT_IDLE;
    case S::End:
        return RESULT_DONE;
    case S::Err:
        return RESULT_ERROR;
    case S::Rejected:
        return RESULT_REJECTED;
    default:
        return RESULT_BUSY;
    }
}

// Integer percentage: 30 of 120 blocks gives 25. The floor of 1 keeps the division defined while
// no total is known.
int CLayerPP_Data::GetProgress() {
    if (m_nBlocksDone == 0)
        return 0;
    return m_nBlocksDone * 100 / std::max(m_nBlocksTotal, 1);
}

bool CLayerPP_Data::OemAccepted(int oemType, std::string_view editionOem) {
    // Each accepted OEM type number matches one or two edition strings; any other type number
    // refuses the telephone.
    switch (oemType) {
    case 0:
        return editionOem == "ORVEX" || editionOem == "MARTIX";
    case 4:
        return editionOem == "KAVLAN";
    case 6:
        return editionOem == "PRAVUS";
    case 7:
        return editionOem == "QUILMO";
    case 8:
        return editionOem == "SUDERIA";
    default:
        return false;
    }
}

bool CLayerPP_Data::IsFinal() const {
    return State() == S::End || State() == S::Err || State() == S::Rejected;
}

int CLayerPP_Data::OnRx(int indication) {
    // Every indication stops the running timer first; the handlers start it again whenever they
    // send.
    StopTimer();
    switch (indication) {
    case IND_CONNECT: {
        TraceLine("OnRx CONNECT");
        m_bConnected = 1;
        m_nLinkEvent = LINK_UP;
        const auto kind = TransferKindFromNumber(NumberOf(m_kind));
        // Err when the kind number is unknown or there is no transfer set to fill.
        GotoState(kind && m_pDataTrans != nullptr ? InfoOf(*kind).firstState : S::Err);
        break;
    }
    case IND_DISCONNECT:
        HandleDisconnect();
        break;
    case IND_DATA:
        if (m_nLinkEvent == LINK_UP)
            HandleData();
        break;
    default:
        break;
    }
    return 1;
}

void CLayerPP_Data::HandleDisconnect() {
    // The layer closes before the state changes.
    Close();
    // A link that ends after the transfer has finished does not change its result.
    if (!IsFinal())
        GotoState(S::Err);
}

void CLayerPP_Data::HandleData() {
    // The buffer is zeroed before each read, so bytes past the received length, such as the bytes
    // FindSimulatedRecord reads, are 0 rather than left from an earlier block.
    std::fill(m_RxBuffer.begin(), m_RxBuffer.end(), 0);
    m_nRxLen = Read(m_RxBuffer.data(), static_cast<int>(m_RxBuffer.size()));
    // Nothing is outstanding once the transfer has ended: late blocks are dropped.
    if (IsFinal() || State() == S::Idle)
        return;
    if (IsNegativeAcknowledgement(m_RxBuffer, m_nRxLen)) {
        TraceLine("OnRx Quit neagativ!");
        // Only the PIN block's refusal ends the transfer as Rejected; refusing any other block
        // resends it and counts against the repeat limit.
        if (State() == S::TxPin)
            GotoState(S::Rejected);
        else
            RepeatBlock();
        return;
    }
    if (AnswersEarlierRequest()) {
        // The late answer to a request that was repeated: the answer asked for is still due.
        TraceLine("OnRx answer to an earlier request dropped");
        return;
    }
    // A matching answer resets the repeat count and clears m_bEntering, so the handler takes its
    // answer path. An acknowledged written block counts in m_nBlocksWritten, except the PIN block.
    m_nRepeat = 0;
    m_bEntering = 0;
    if (m_nLastTxDir == DataDir::ToBlock && State() != S::TxPin)
        ++m_nBlocksWritten;
    (this->*HandlerOf(State()))();
}

// A request names its block (byte 0) and, where the kind has more than one record, the record
// (byte 2); its answer repeats both.
CLayerPP_Data::RequestHead CLayerPP_Data::HeadOf(const std::vector<std::uint8_t>& block,
                                                 int length) {
    // A missing record byte becomes -1, which never equals a received byte.
    if (length < 2)
        return {};
    return {true, block[0], length >= 3 ? block[2] : -1};
}

// An answer that is not the one asked for but the one to the request before: the late answer
// to a request that was repeated. Requests of two kinds differ in their block id; two requests
// of one kind in their record index. Any other stray block still ends the transfer.
bool CLayerPP_Data::AnswersEarlierRequest() const {
    const RequestHead& current = m_currentRequest;
    const RequestHead& earlier = m_previousRequest;
    // Only answers that follow a request can be late; with fewer than 2 bytes there is no block id
    // to compare.
    if (m_nLastTxDir != DataDir::Request || !current.valid || !earlier.valid || m_nRxLen < 2)
        return false;
    // Requests of different kinds: a block carrying the earlier request's id is the late one, e.g.
    // a version answer that arrives after the count request.
    if (earlier.id != current.id)
        return m_RxBuffer[0] == earlier.id;
    // Same kind: after a repeated request for entry 4 and a request for entry 5, an answer whose
    // byte 2 is 4 is dropped.
    return m_RxBuffer[0] == earlier.id && earlier.index >= 0 && earlier.index != current.index &&
           m_nRxLen >= 3 && m_RxBuffer[2] == earlier.index;
}

int CLayerPP_Data::OnTimer() {
    TraceLine("OnTimer().");
    StopTimer();
    // A finished transfer ignores its timer. Before the link is up, a time-out is handled as a
    // disconnect and ends in Err; after that, it resends the last block.
    if (IsFinal())
        return 1;
    if (m_nLinkEvent != LINK_UP)
        HandleDisconnect();
    else
        RepeatBlock();
    return 1;
}

int CLayerPP_Data::MoveBlock(int dataDir, CData& record, int arg) {
    if (State() == S::Err)
        return 0;
    // The record must consume exactly the received length; a shorter, longer or unreadable block
    // ends in Err.
    if (dataDir == DataDir::FromBlock) {
        const int consumed = record.MoveBlock(dataDir, m_RxBuffer.data(), arg);
        if (consumed > 0 && consumed == m_nRxLen)
            return consumed;
        TraceLine("MoveBlock() can't read block!");
        GotoState(S::Err);
        return 0;
    }
    // Relies on the numeric order of the DataDir values: only ToBlock through Acknowledge send.
    if (dataDir < DataDir::ToBlock || dataDir > DataDir::Acknowledge) {
        TraceLine("MoveBlock() invalid DataDir!");
        GotoState(S::Err);
        return 0;
    }
    m_nTxLen = record.MoveBlock(dataDir, m_TxBuffer.data(), arg);
    m_nLastTxDir = dataDir;
    // The request heads shift, so the two most recent requests are always known for
    // AnswersEarlierRequest.
    if (dataDir == DataDir::Request) {
        m_previousRequest = m_currentRequest;
        m_currentRequest = HeadOf(m_TxBuffer, m_nTxLen);
    }
    // An empty block is never sent: there would be nothing for the telephone to answer.
    if (m_nTxLen > 0 && Write(m_TxBuffer.data(), m_nTxLen) == m_nTxLen) {
        StartTimer(m_nTimerData);
        return m_nTxLen;
    }
    TraceLine("MoveBlock() can't write block!");
    GotoState(S::Err);
    return 0;
}

int CLayerPP_Data::RepeatBlock() {
    TraceLine("RepeatBlock()");
    // With a limit of 3, the fourth resend attempt ends in Err; the resend uses m_TxBuffer
    // unchanged.
    if (m_nRepeat >= m_nRepeatLimit) {
        TraceLine("RepeatBlock() too much repeats!");
        GotoState(S::Err);
        return 0;
    }
    ++m_nRepeat;
    if (m_nTxLen > 0 && Write(m_TxBuffer.data(), m_nTxLen) == m_nTxLen) {
        StartTimer(m_nTimerData);
        return 1;
    }
    TraceLine("RepeatBlock() can't write block!");
    GotoState(S::Err);
    return 0;
}

void CLayerPP_Data::GotoState(TransferState state) {
    // The failing state is remembered only for states numbered at or above RxVersion.
    if (state == S::Err && State() >= S::RxVersion)
        m_nFailedState = m_nState;
    SetState(state);
    TraceLine((std::string(TransferStateName(m_nState)) + "()").c_str());
    m_bEntering = 1;
    (this->*HandlerOf(state))();
    m_bEntering = 0;
}

void CLayerPP_Data::NextState() {
    if (IsFinal())
        return;
    // Steps follow the numeric order of TransferState: the next state is always the following
    // number.
    GotoState(static_cast<TransferState>(m_nState + 1));
}

CLayerPP_Data::Handler CLayerPP_Data::HandlerOf(TransferState state) {
    // Any state that has a block group uses the generic group handler, even one also listed below.
    if (BlockGroupOf(static_cast<int>(state)) != nullptr)
        return &CLayerPP_Data::State_Group;
    switch (state) {
    case S::Idle:
        return &CLayerPP_Data::State_Idle;
    case S::End:
    case S::RxCfgEnd:
    case S::RxDialNameEnd:
    case S::RxSimuEnd:
    case S::TxCfgEnd:
    case S::TxDialNameEnd:
    case S::TxFirmwareUpdateEnd:
    case S::TxPinResetEnd:
    case S::TxPayCounterEnd:
    case S::TxSimuEnd:
        // Every sub-sequence end finishes the whole transfer, because State_End sets End itself.
        return &CLayerPP_Data::State_End;
    case S::Rejected:
        return &CLayerPP_Data::State_Rejected;
    case S::RxVersion:
    case S::RxDialNameVersion:
    case S::TxCfgBeg0:
    case S::TxDialNameVersion:
    case S::TxPayCounterVersion:
        return &CLayerPP_Data::State_Rx_Version;
    case S::RxCfgCount:
    case S::TxCfgCount:
        return &CLayerPP_Data::State_Cfg_Count;
    case S::TxPin:
        return &CLayerPP_Data::State_Tx_Pin;
    case S::RxDialNameCount:
        return &CLayerPP_Data::State_Rx_DialName_Count;
    case S::RxDialName:
        return &CLayerPP_Data::State_Rx_DialName;
    case S::TxDialNameCount:
        return &CLayerPP_Data::State_Tx_DialName_Count;
    case S::TxDialName:
        return &CLayerPP_Data::State_Tx_DialName;
    case S::TxPayCounterReset:
        return &CLayerPP_Data::State_Tx_PayCounterReset;
    case S::RxSimuCount:
    case S::TxSimuCount:
        return &CLayerPP_Data::State_Simu_Count;
    case S::RxSimu:
        return &CLayerPP_Data::State_Rx_Simu;
    case S::TxSimu:
        return &CLayerPP_Data::State_Tx_Simu;
    default:
        // The error state, and every number outside the table.
        return &CLayerPP_Data::State_Err;
    }
}

void CLayerPP_Data::State_Idle() {}

void CLayerPP_Data::State_End() {
    // SetState rather than GotoState, since this runs inside GotoState of a sub-end state. A
    // pending pay-counter error then turns the end into Err.
    SetState(S::End);
    if (m_bChargeResetError) {
        TraceLine("State_End() ERROR_PAYCOUNTER_RESET");
        GotoState(S::Err);
    }
}

void CLayerPP_Data::State_Err() {
    SetState(S::Err);
    // The timer is stopped so no resend follows the error.
    StopTimer();
}

void CLayerPP_Data::State_Rejected() {
    SetState(S::Rejected);
}

void CLayerPP_Data::State_Rx_Version() {
    CData_Version& version = m_pDataTrans->m_Version;
    const bool writingCfg = State() == S::TxCfgBeg0;
    // For TxCfgBeg0 the reference is compared on entry as well, against the version already in the
    // transfer set.
    if (m_bEntering) {
        MoveBlock(DataDir::Request, version, 0);
        if (writingCfg)
            CompareReferenceVersion();
        return;
    }
    if (!MoveBlock(DataDir::FromBlock, version, 0))
        return;
    if (!AcceptVersion()) {
        GotoState(S::Err);
        return;
    }
    if (writingCfg) {
        CompareReferenceVersion();
        // From here on the telephone may be changed: the reference no longer describes it
        // until this write has ended successfully.
        m_bRefUsable = TheApp().m_bRefValid != 0 && m_pDataRef != nullptr;
        TheApp().m_bRefValid = 0;
    }
    NextState();
}

int CLayerPP_Data::AcceptVersion() {
    const CData_Version& version = m_pDataTrans->m_Version;
    int firmware = 0;
    // The firmware version is stored before the module properties and Validate run, so both see
    // this telephone's firmware.
    CData_Types::StrToVersionNumber(firmware, version.m_strVersion.c_str());
    Props().m_nFirmwareVersion = firmware;
    FollowTelephoneModules();
    m_pDataTrans->Validate(TheApp().Parts());
    if (!Props().PhoneTypeEnabled(version.m_nPhoneType)) {
        TraceLine("State_Rx_Version() PhoneType not served!");
        return 0;
    }
    if (!OemAccepted(version.m_nOemType, TheApp().m_strOem)) {
        TraceLine("State_Rx_Version() OemType not served!");
        return 0;
    }
    return 1;
}

// The properties that depend on module record 0 (tone, voice mail, answering machine) follow the
// module records of the transfer set: the telephone's own once the module state has read them.
// The document's would be wrong while a read runs (still empty) and for another telephone.
void CLayerPP_Data::FollowTelephoneModules() {
    const CData_All& data = *m_pDataTrans;
    TheApp().DerivatToProperties(data.m_Version.m_nPhoneType, Props().m_nFirmwareVersion,
                                 data.m_Cfg.m_VersionModule[0].m_nModuleType);
}

bool CLayerPP_Data::IsModuleState() const {
    return State() == S::RxVersionModule || State() == S::TxVersionModule;
}

void CLayerPP_Data::CompareReferenceVersion() {
    // With no reference nothing changes; any version difference marks the application's reference
    // invalid.
    if (m_pDataRef == nullptr || m_pDataRef->m_Version == m_pDataTrans->m_Version)
        return;
    TraceLine("State_Tx_CfgBeg0() m_Version !=");
    TheApp().m_bRefValid = 0;
}

bool CLayerPP_Data::SkipAllowed() const {
    // Skipping needs both the changed-only setting and a reference that was valid when this write
    // began.
    return Props().m_bTxChangedOnly != 0 && m_bRefUsable != 0;
}

void CLayerPP_Data::State_Group() {
    const BlockGroup& group = *BlockGroupOf(m_nState);
    CData_All& data = *m_pDataTrans;
    int& index = Index();
    // A group is skipped on entry when it is unchanged against the reference, and at any time when
    // its present() check is false.
    if (m_bEntering && group.skipLine != nullptr && SkipAllowed() &&
        group.unchanged(*m_pDataRef, data)) {
        TraceLine(group.skipLine);
        NextState();
        return;
    }
    if (group.present != nullptr && !group.present(data)) {
        if (group.absentLine != nullptr)
            TraceLine(group.absentLine);
        NextState();
        return;
    }
    if (m_bEntering) {
        // Each answer advances the index: a group of count 3 sends record 0 on entry, and its
        // three answers move the index to 1, 2 and 3, which ends the group. Read groups store the
        // answer in the record first; send groups take it as an acknowledgement.
        index = 0;
    } else {
        if (!group.sending) {
            CData& record = group.record(data, index);
            // argIsPosition selects the list position; otherwise the record's own id goes into the
            // block.
            const int arg = group.argIsPosition ? index : static_cast<int>(record.GetId());
            if (!MoveBlock(DataDir::FromBlock, record, arg))
                return;
        }
        ++m_nBlocksDone;
        ++index;
    }
    if (index >= group.count(data)) {
        if (IsModuleState())
            FollowTelephoneModules();
        NextState();
        return;
    }
    CData& record = group.record(data, index);
    const int arg = group.argIsPosition ? index : static_cast<int>(record.GetId());
    MoveBlock(group.sending ? DataDir::ToBlock : DataDir::Request, record, arg);
}

void CLayerPP_Data::State_Cfg_Count() {
    const bool writing = State() == S::TxCfgCount;
    // Only m_bKM1 is copied from the scratch record into the transfer set; the block count then
    // restarts against the new total.
    CData_Basic& scratch = writing ? *m_pScratchTx : *m_pScratchRx;
    if (m_bEntering) {
        MoveBlock(DataDir::Request, scratch, 0);
        return;
    }
    if (!MoveBlock(DataDir::FromBlock, scratch, 0))
        return;
    m_pDataTrans->m_Cfg.m_Basic.m_bKM1 = scratch.m_bKM1;
    m_nBlocksDone = 0;
    m_nBlocksTotal = CountTotal(writing);
    NextState();
}

int CLayerPP_Data::CountTotal(bool writing) {
    CData_All& data = *m_pDataTrans;
    // Example while reading: MSNs, keys capped at kKeys, basic parts and 27 fixed blocks, plus the
    // call filters if enabled, 22 for an answering machine and 42 for each present module, so two
    // modules add 84.
    int total = MsnCount() + std::min(data.GetKeyCount(), CData_AllCfg::kKeys) +
                data.GetBasicPartCount() + (writing ? kWriteFixedBlocks : kReadFixedBlocks);
    if (Props().m_bCallFilter)
        total += CData_AllCfg::kCallFilters;
    if (AnswerMachinePresent(data))
        total += kAnswerMachineBlocks;
    for (int k = 1; k <= 3; ++k)
        if (ModulePresent(data, k))
            total += kModuleKeys;
    return total;
}

void CLayerPP_Data::State_Tx_Pin() {
    if (m_bEntering) {
        // Sent once; its refusal is handled in HandleData and ends the transfer as Rejected.
        MoveBlock(DataDir::ToBlock, m_pDataTrans->m_Cfg.m_Basic, CData_Basic::kPinPart);
        return;
    }
    ++m_nBlocksDone;
    NextState();
}

void CLayerPP_Data::State_Rx_DialName_Count() {
    CData_DialNameBasic& count = m_pDataTrans->m_DialNames.m_Basic;
    if (m_bEntering) {
        MoveBlock(DataDir::Request, count, 0);
        return;
    }
    if (!MoveBlock(DataDir::FromBlock, count, 0))
        return;
    // The list holds at most kCapacity entries; a larger count from the telephone is cut.
    count.m_nCount = std::clamp(count.m_nCount, 0, static_cast<int>(CData_AllDialName::kCapacity));
    m_nBlocksDone = 0;
    m_nBlocksTotal = count.m_nCount + 1 + MsnCount();
    NextState();
}

void CLayerPP_Data::State_Rx_DialName() {
    CData_AllDialName& names = m_pDataTrans->m_DialNames;
    int& index = Index();
    if (m_bEntering) {
        index = 0;
    } else {
        ++m_nBlocksDone;
        auto entry = std::make_unique<CData_DialName>();
        entry->SetIndex(static_cast<std::uint32_t>(index));
        if (!MoveBlock(DataDir::FromBlock, *entry, index))
            return;
        // An entry without a name or number, or one the list refuses, ends the reading there: with
        // a count of 10 and an empty entry at index 4, the count drops to 4 and entries 0 to 3 are
        // kept.
        if (!entry->m_strName.empty() && !entry->m_strMsnExt.empty() &&
            names.List().Add(std::move(entry)) != nullptr) {
            ++index;
        } else {
            TraceLine("State_Rx_DialName() Empty data!");
            names.m_Basic.m_nCount = index;
        }
    }
    if (index >= names.m_Basic.m_nCount) {
        // Progress is set to full, since fewer entries than counted may have been read.
        m_nBlocksDone = m_nBlocksTotal;
        NextState();
        return;
    }
    RequestDialName();
}

void CLayerPP_Data::RequestDialName() {
    // A temporary entry carries only the index, so the request block names the entry wanted.
    CData_DialName request;
    request.SetIndex(static_cast<std::uint32_t>(Index()));
    MoveBlock(DataDir::Request, request, Index());
}

void CLayerPP_Data::State_Tx_DialName_Count() {
    CData_AllDialName& names = m_pDataTrans->m_DialNames;
    if (m_bEntering) {
        // The count sent is the number of entries actually in the list; its acknowledgement
        // restarts progress at that count plus 1.
        names.m_Basic.m_nCount = static_cast<int>(names.GetCount());
        MoveBlock(DataDir::ToBlock, names.m_Basic, 0);
        return;
    }
    m_nBlocksDone = 0;
    m_nBlocksTotal = names.m_Basic.m_nCount + 1;
    NextState();
}

void CLayerPP_Data::State_Tx_DialName() {
    CData_LstData& list = m_pDataTrans->m_DialNames.List();
    // The index holds the id of the entry last sent.
    int& sentId = Index();
    CData* entry = nullptr;
    if (m_bEntering) {
        entry = list.GetFirst();
    } else {
        ++m_nBlocksDone;
        // GetNext is called only when the id last sent is still found. Otherwise, or when the next
        // entry has no number, sending ends and no entries behind it are sent.
        if (list.GetById(static_cast<std::uint32_t>(sentId)) != nullptr)
            entry = list.GetNext();
        auto* name = dynamic_cast<CData_DialName*>(entry);
        if (name != nullptr && name->m_strMsnExt.empty())
            entry = nullptr;
    }
    if (entry == nullptr) {
        NextState();
        return;
    }
    sentId = static_cast<int>(entry->GetId());
    MoveBlock(DataDir::ToBlock, *entry, sentId);
}

void CLayerPP_Data::State_Tx_PayCounterReset() {
    if (m_bEntering) {
        // Without the reset property nothing is sent; the error flag makes State_End turn the
        // transfer into Err.
        if (!Props().m_bPayCounterReset) {
            m_bChargeResetError = 1;
            NextState();
            return;
        }
        CData_Service& service = m_pDataTrans->m_Cfg.m_Service;
        service.SetPayCounterReset(1);
        MoveBlock(DataDir::ToBlock, service, 0);
        return;
    }
    ++m_nBlocksDone;
    NextState();
}

void CLayerPP_Data::State_Simu_Count() {
    // Simulation progress only toggles between 0 and 1 of 2, i.e. 0% and 50%.
    m_nBlocksDone = 0;
    m_nBlocksTotal = 2;
    NextState();
}

CData* CLayerPP_Data::FindSimulatedRecord(int& index) {
    index = m_RxBuffer[2];
    // A module key block names its module (1 to 3) in byte 2 and the key in byte 3.
    if (m_RxBuffer[0] == kModuleKeyBlock && index >= 1)
        index = kModuleKeys * (index - 1) + m_RxBuffer[3];
    CData* record = m_pDataTrans->ObjInd_From_BlockInd(m_RxBuffer[0], index);
    if (record == nullptr) {
        TraceLine("MoveBlock() can't read block!");
        GotoState(S::Err);
    }
    return record;
}

void CLayerPP_Data::ToggleSimulationProgress() {
    m_nBlocksDone = m_nBlocksDone == 0 ? 1 : 0;
}

void CLayerPP_Data::State_Rx_Simu() {
    // Nothing is sent on entry: the telephone starts. Each block it sends is stored in its record
    // and then acknowledged through the scratch version record.
    if (m_bEntering)
        return;
    int index = 0;
    CData* record = FindSimulatedRecord(index);
    if (record == nullptr || !MoveBlock(DataDir::FromBlock, *record, index))
        return;
    if (MoveBlock(DataDir::Acknowledge, *m_pScratchVersion, 1))
        ToggleSimulationProgress();
}

void CLayerPP_Data::State_Tx_Simu() {
    // Each block received here is a request, and the addressed record is sent as the answer.
    if (m_bEntering)
        return;
    int index = 0;
    CData* record = FindSimulatedRecord(index);
    if (record == nullptr)
        return;
    if (MoveBlock(DataDir::ToBlock, *record, index))
        ToggleSimulationProgress();
}
