#pragma once

#include "CLayerPP.h"
#include "TransferKind.h"
#include "TransferState.h"

#include <array>
#include <memory>
#include <string_view>
#include <vector>

class CData;
class CData_All;
class CData_Basic;
class CData_Version;
struct ProfileSettings;

// The top protocol layer: runs one transfer with a telephone as a fixed sequence of states
// (TransferState). Each state moves the blocks of one group of records; the records build and
// parse their own blocks. Every block sent is answered: a request by the data block, a data
// block by an acknowledgement. An unanswered block is sent again after the block time-out, up
// to the repeat limit. The transfer dialog polls GetState and GetProgress.
//
// Data sets. The machine reads into and sends from the transfer data set only, and compares it
// with the reference data set (what was last read from or written to a telephone) for the
// skip test of a configuration write. It never touches the document's data set: the caller
// copies the document into the transfer set before and the result back after a successful end.
// While writing, the transfer set is the document's copy, so it stands for the document in the
// skip test and in the progress total.
//
// Program-wide state it changes, and the caller's part on failure:
// - At every version block it recomputes the phone-type properties through
//   TheApp().DerivatToProperties(type, firmware), which also stores the telephone's type in the
//   document's version record (through the application's document hooks) and may change
//   TheApp().m_nConnection. A caller that must leave everything as it was when a transfer
//   fails or is cancelled takes a TransferRollback before Open and calls its Restore unless
//   GetState returned RESULT_DONE.
// - A configuration write clears TheApp().m_bRefValid once the telephone's version was read
//   (from then on the telephone may hold a mix of old and new values). The caller sets it
//   again only after a successful end of a kind for which TransferKindSetsReference holds,
//   together with copying the transfer set into the reference set. After any other kind the
//   transfer set's configuration is the document's, not the telephone's: the caller must not
//   copy it into the reference set while m_bRefValid stays set.
class CLayerPP_Data : public CLayerPP {
public:
    static constexpr unsigned int kBufferSize = 256;

    // Transfer results of GetState.
    static constexpr int RESULT_IDLE = 0x0300;     // state 0: link not up yet
    static constexpr int RESULT_BUSY = 0x0301;     // any state from 4
    static constexpr int RESULT_DONE = 0x0302;     // state 1: finished successfully
    static constexpr int RESULT_ERROR = 0;         // state 2: failed
    static constexpr int RESULT_REJECTED = 0xFFFF; // state 3: the telephone refused the PIN

    // Link event values: waiting for the link, link up.
    static constexpr int LINK_WAITING = 0x0300;
    static constexpr int LINK_UP = 0x0E00;

    // The settings that time a transfer (profile keys TimerOpen, TimerData, RepeatData).
    struct Timing {
        int m_nTimerOpen = 2000; // ms allowed for the link to come up
        int m_nTimerData = 5000; // ms allowed for the answer to a block
        int m_nRepeatData = 5;   // repeats of an unanswered block
        static Timing FromProfile(const ProfileSettings& settings);
    };

    // dataTrans: the transfer data set (not owned, must outlive the layer). dataRef: the
    // reference data set (not owned; null turns the skip test off). A null dataTrans, or a
    // kind outside the table, ends in the error state once the link is up.
    CLayerPP_Data(CData_All* dataTrans, CData_All* dataRef, TransferKind kind,
                  const Timing& timing);
    ~CLayerPP_Data() override;

    const char* GetLayerName() const override;
    // Back to the idle state, then opens the stack in the application's link mode (PABX,
    // QPX or plain) and starts the open time-out whatever the result. 1 = opened.
    int Open() override;
    int Close() override;
    int OnRx(int indication) override;
    // One of the RESULT_* values.
    int GetState() override;
    int OnTimer() override;
    // Blocks done × 100 / blocks total; 0 before the first block. May exceed 100 (tone,
    // voice-mail and audio blocks are done but not counted in the total).
    virtual int GetProgress();

    // The state number (0 to 68), for the session's trace and for tests.
    int GetStateNumber() const { return m_nState; }
    TransferKind GetKind() const { return m_kind; }
    int GetBlocksDone() const { return m_nBlocksDone; }
    int GetBlocksTotal() const { return m_nBlocksTotal; }
    // Data blocks of a write that the telephone acknowledged (the PIN block not counted): once
    // one was, a failed write leaves the telephone partly written.
    int GetBlocksWritten() const { return m_nBlocksWritten; }
    // The state the transfer was in when it failed (0 when it failed before the version block).
    int GetFailedStateNumber() const { return m_nFailedState; }

    // Whether an edition whose OEM name is editionOem serves a telephone of this OEM type.
    static bool OemAccepted(int oemType, std::string_view editionOem);

private:
    using Handler = void (CLayerPP_Data::*)();
    static Handler HandlerOf(TransferState state);

    // Moves one block between a record and the link (dataDir 0 from the receive buffer, 1 to 4
    // to the transmit buffer and the link). Length moved, or 0 after entering the error state.
    int MoveBlock(int dataDir, CData& record, int arg);
    // Sends the transmit buffer again; 0 (error state) when the repeats are used up.
    int RepeatBlock();
    // The state the machine is in; m_nState holds its number.
    TransferState State() const { return static_cast<TransferState>(m_nState); }
    // Enters a state and runs its handler's entry step.
    void GotoState(TransferState state);
    // Sets the state without running a handler (the final states settle themselves).
    void SetState(TransferState state) { m_nState = static_cast<int>(state); }
    void NextState();
    bool IsFinal() const;
    void HandleDisconnect();
    void HandleData();
    // The block a request names and its byte 2 (the record index where the kind has several;
    // -1 for a two-byte request).
    struct RequestHead {
        bool valid = false;
        int id = 0;
        int index = -1;
        bool operator==(const RequestHead&) const = default;
    };
    static RequestHead HeadOf(const std::vector<std::uint8_t>& block, int length);
    bool AnswersEarlierRequest() const;
    int& Index() { return m_nIndex[static_cast<unsigned>(m_nState)]; }

    void State_Idle();
    void State_End();
    void State_Err();
    void State_Rejected();
    void State_Rx_Version();
    void State_Cfg_Count();
    void State_Tx_Pin();
    void State_Group();
    void State_Rx_DialName_Count();
    void State_Rx_DialName();
    void State_Tx_DialName_Count();
    void State_Tx_DialName();
    void State_Tx_PayCounterReset();
    void State_Simu_Count();
    void State_Rx_Simu();
    void State_Tx_Simu();

    // Version block checks: firmware number, properties, Validate, type and OEM. 1 = served.
    int AcceptVersion();
    void CompareReferenceVersion();
    void FollowTelephoneModules();
    bool IsModuleState() const;
    bool SkipAllowed() const;
    int CountTotal(bool writing);
    void RequestDialName();
    CData* FindSimulatedRecord(int& index);
    void ToggleSimulationProgress();

    CData_All* m_pDataTrans;
    CData_All* m_pDataRef;
    TransferKind m_kind;
    int m_nLinkEvent = LINK_WAITING;
    int m_nState = 0;
    int m_bChargeResetError = 0;
    int m_bEntering = 0;
    int m_nBlocksDone = 0;
    int m_nBlocksTotal = 1;
    int m_nBlocksWritten = 0;
    int m_nFailedState = 0;
    int m_nLastTxDir = 0;
    RequestHead m_currentRequest;
    RequestHead m_previousRequest;
    int m_nRepeat = 0;
    int m_nRepeatLimit;
    int m_nTimerOpen;
    int m_nTimerData;
    // The reference may be used by the skip tests of this write (decided in state 33).
    int m_bRefUsable = 0;
    // Each block-sending state's own block index.
    std::array<int, kTransferStateCount> m_nIndex{};
    // Scratch records: the count states' basic records and the acknowledgement builder.
    std::unique_ptr<CData_Basic> m_pScratchRx;
    std::unique_ptr<CData_Basic> m_pScratchTx;
    std::unique_ptr<CData_Version> m_pScratchVersion;
};
