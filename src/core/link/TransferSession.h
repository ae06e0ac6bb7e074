#pragma once

#include "LinkKind.h"
#include "TransferKind.h"
#include "kabix.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class CData_All;
class CLayerPP_Data;
class CLayerPP_Kabix;
class CTF10CfApp;
class TransferRollback;

// The data sets a transfer works on; none owned, all must outlive the session.
struct TransferDataSets {
    CData_All* doc = nullptr;   // what the document holds; gets the result of a success
    CData_All* trans = nullptr; // what the transfer reads into and sends from
    CData_All* ref = nullptr;   // what was last read from or written to a telephone
};

// How a transfer ended, or that it still runs.
enum class TransferResult {
    Running,
    Done,        // finished; the result is in the document's data set
    NoLink,      // the stack could not be opened, or the link did not come up in time
    Failed,      // time-out after the repeats, unreadable block, refused type or edition
    PinRejected, // the telephone refused the configuration PIN
    Cancelled,   // stopped by the user
};

// The commands that start a transfer.
enum class TransferCommand {
    ReadConfig,
    WriteConfig,
    ReadPhonebook,
    WritePhonebook,
    PinReset,
    ChargeReset
};

// The transfer without its window: builds the protocol stack (CLayerPP_Data over
// CLayerPP_Kabix), opens it, polls the transfer every 50 ms on the program-wide timer host,
// and on success copies the transfer data set into the document's and the reference data
// sets. A failed or cancelled transfer leaves the document's data set untouched and puts the
// phone-type properties back as they were (TransferRollback). The transfer dialog and the
// command-line tool both drive it.
//
// The owner feeds the link library's notifications (OnLinkNotification) on the timer host's
// thread, and the timer host must dispatch through TransferSession::TimerProc so that the poll
// timer reaches the session. One session polls at a time.
class TransferSession {
public:
    // The poll timer's identifier; the layers' own timers use 0 to 7.
    static constexpr unsigned int kPollTimerId = 5872;
    static constexpr int kPollPeriodMs = 50;
    // Texts of the edition's resources that the dialog shows.
    static constexpr unsigned IDS_STR_TRANS_RX_CFG = 400;
    static constexpr unsigned IDS_STR_TRANS_RX_CFG_ERR = 401;
    static constexpr unsigned IDS_STR_TRANS_TX_CFG = 402;
    static constexpr unsigned IDS_STR_TRANS_TX_CFG_ERR = 403;
    static constexpr unsigned IDS_STR_TRANS_TX_PIN_REJECTED = 404;
    static constexpr unsigned IDS_STR_TRANS_RX_DIALNAME = 410;
    static constexpr unsigned IDS_STR_TRANS_RX_DIALNAME_ERR = 411;
    static constexpr unsigned IDS_STR_TRANS_TX_DIALNAME = 412;
    static constexpr unsigned IDS_STR_TRANS_TX_DIALNAME_ERR = 413;
    static constexpr unsigned IDS_STR_TRANS_RX_SIMU = 414;
    static constexpr unsigned IDS_STR_TRANS_RX_SIMU_ERR = 415;
    static constexpr unsigned IDS_STR_TRANS_TX_SIMU = 416;
    static constexpr unsigned IDS_STR_TRANS_TX_SIMU_ERR = 417;
    static constexpr unsigned IDS_STR_TRANS_OPEN_ERR = 420;
    static constexpr unsigned IDS_STR_TRANS_PROGRESS = 421;
    static constexpr const char* kDefaultPattern =
        "0101100110110101010111011010011010101101010011010100110100110101";

    // link: empty builds no stack (the open then fails). sink: where the link library posts its
    // notifications (not owned).
    TransferSession(CTF10CfApp& app, const TransferDataSets& data, TransferKind kind,
                    std::optional<LinkKind> link, KabixNotifySink* sink);
    ~TransferSession();
    TransferSession(const TransferSession&) = delete;
    TransferSession& operator=(const TransferSession&) = delete;

    // Builds the stack and opens it. Running, or NoLink when the open failed.
    TransferResult Start();
    // After a failure: opens the same layers again; the transfer starts from its first state
    // and the transfer data set keeps what the failed run read.
    TransferResult Again();
    // Stops the transfer at any time; the document's data set stays as it was.
    void Cancel();

    // A notification code of the link library (its low 8 bits count).
    void OnLinkNotification(unsigned int code);
    // One poll step (every 50 ms while running).
    void Poll();
    // The timer hosts' dispatch: the poll timer to the polling session, every other id to the
    // layers (CLayerPP::TimerProc).
    static void TimerProc(unsigned int id);

    TransferResult Result() const { return m_result; }
    TransferKind Kind() const { return m_kind; }
    // 0 to 100.
    int Progress() const { return m_nProgress; }
    // The running bit pattern as last shown.
    const std::string& PatternText() const { return m_strDisplay; }
    // The status text to show now.
    unsigned StatusTextId() const;
    // Whether "again" is offered: after an open failure or a failed transfer.
    bool AgainOffered() const;
    bool OpenFailed() const { return m_bOpenFailed; }
    // Why the open failed (the link library's reason), when OpenFailed.
    const std::string& OpenError() const { return m_strOpenError; }
    // Whether the far end closed the link before it came up.
    bool ClosedBeforeLinkUp() const { return m_bClosedBeforeUp; }
    // After a failure or a cancel: the data blocks the telephone acknowledged (a write is then
    // partial) and the transfer state the failure happened in (0: before the version block).
    int BlocksWritten() const { return m_nBlocksWritten; }
    int FailedStateNumber() const { return m_nFailedState; }
    // The transfer layer while the stack exists (for its state number and counts); else null.
    const CLayerPP_Data* DataLayer() const { return m_pData.get(); }
    // Called after every poll that changed what is shown, and when the transfer ends.
    void SetObserver(std::function<void(const TransferSession&)> observer) {
        m_observer = std::move(observer);
    }
    // Loads the link library from this file instead of searching (tests).
    void SetLibraryPath(std::string path) { m_libraryPath = std::move(path); }

    // The steps of a transfer command before the transfer runs.

    // The transfer kind of a command: its PABX variant in PABX or QPX link mode.
    static TransferKind KindOf(TransferCommand command, bool pabxLink);
    // The simulation transfer a command runs first in simulation mode.
    static TransferKind SimulationKindOf(TransferCommand command);
    // Whether the kind asks for the telephone's PIN for a telephone of this type: the kinds
    // that change the configuration, except on TX08 and TX08U.
    static bool NeedsPin(TransferKind kind, int phoneType);
    // A PIN the telephone takes: exactly four characters.
    static bool IsPinText(const std::string& pin);
    // Stores the PIN in the data set's basic record, which sends it as the PIN block.
    static void SetPin(CData_All& data, const std::string& pin);
    // Whether unsaved changes must be confirmed first: the reading kinds with the check on.
    static bool NeedsSaveCheck(TransferKind kind, bool saveCheck);
    // Copies the document into the transfer set and empties what the kind reads anew.
    static void PrepareTransferSet(TransferKind kind, const CData_All& doc, CData_All& trans);
    // The application's own data sets (CreateDataSets must have run).
    static TransferDataSets DataSetsOf(CTF10CfApp& app);
    // The link the settings choose (Connection); empty for a value outside 0 to 2.
    static std::optional<LinkKind> ChooseLink(const CTF10CfApp& app);
    // The link library's port code for a kind over a link; 0 when there is none.
    static int PortCodeOf(TransferKind kind, LinkKind link, const CTF10CfApp& app);
    // The data kind the link library is told (0 simulation, 1 configuration, 2 phonebook,
    // 3 firmware), with the simulation mode's own choice.
    static int DataKindOf(TransferKind kind, const CTF10CfApp& app);
    // The status text for a kind and a GetState value of the transfer layer.
    static unsigned StatusTextIdOf(TransferKind kind, int layerState, bool openFailed);

private:
    void BuildStack();
    TransferResult OpenStack();
    void RotatePattern();
    void Finish();
    void Fail(int layerState);
    void StopPolling();
    void CloseStack();
    void KeepLayerOutcome();
    void DestroyStack();
    void Notify();
    static std::string LoadPattern();

    CTF10CfApp& m_app;
    TransferDataSets m_data;
    TransferKind m_kind;
    std::optional<LinkKind> m_link;
    KabixNotifySink* m_pSink;
    std::unique_ptr<TransferRollback> m_pRollback;
    std::unique_ptr<CLayerPP_Kabix> m_pKabix;
    std::unique_ptr<CLayerPP_Data> m_pData;
    TransferResult m_result = TransferResult::Running;
    bool m_bOpenFailed = false;
    std::string m_strOpenError;
    bool m_bClosedBeforeUp = false;
    int m_nBlocksWritten = 0;
    int m_nFailedState = 0;
    bool m_bLinkCameUp = false;
    bool m_bStarted = false;
    int m_nLastLayerState = 0x0300;
    int m_nProgress = 0;
    std::string m_strPattern;
    std::string m_strDisplay;
    std::string m_libraryPath;
    std::function<void(const TransferSession&)> m_observer;
};
