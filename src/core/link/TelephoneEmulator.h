#pragma once

#include "CLayerPP.h"
#include "data/CData_All.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <random>
#include <string>
#include <vector>

// The telephone's side of the transfer protocol, so that the configurator can be tried without
// a telephone. It sits as the top layer above the link adapter (opened as the answering side)
// and holds one telephone's data set: every request block is answered with the record's data
// block, every data block is stored and acknowledged (0x00, 0x01), and whatever the telephone
// cannot or will not take is refused with a negative acknowledgement (0x00, 0x00).
//
// Writing the configuration needs the configuration PIN: the PIN block (0x18) is checked and a
// wrong PIN refused; configuration data blocks are only taken after the right PIN arrived on
// the same link. The phonebook, the PIN reset, the charge-counter reset and the firmware update
// need no PIN. When the link drops, the transfer counts as finished (Report) and the layer
// opens its link again for the next one.
//
// Faults can be injected for testing the configurator's repeat and error paths; every random
// choice comes from one generator seeded by the caller, so a run can be repeated exactly.
// Damage on the line is left to the link library below: Open() sets its KABIX_TX_CORRUPT and
// KABIX_TX_SEED hook, so that damaged frames fail the configurator's FCS check and are dropped
// there, as on a noisy line.
class TelephoneEmulator : public CLayerPP {
public:
    static constexpr unsigned int kBufferSize = 256;
    // Pause before the link is opened again after it dropped.
    static constexpr int kReopenDelayMs = 100;
    // Pause between attempts when opening the link fails.
    static constexpr int kReopenRetryMs = 1000;

    struct Faults {
        double loss = 0;    // a received block goes unanswered (a lost frame)
        double corrupt = 0; // a sent frame is damaged on the line (dropped by the far end)
        double nak = 0;     // the block (never the PIN block) is refused, not taken
        int delayMs = 0;    // every answer waits this long (later answers queue behind it)
        int dropAfter = 0;  // once, after this many received blocks, the link is dropped
        // Data blocks with this id are acknowledged but not taken, as by a telephone that
        // ignores a setting; -1 takes every block.
        int ignoreBlockId = -1;
        std::uint32_t seed = 1;
    };

    // What happened on one link from connect to drop.
    struct Report {
        int blocksReceived = 0;
        int requestsAnswered = 0;
        int blocksStored = 0;
        int refused = 0; // negative acknowledgements sent (faults included)
        bool pinRejected = false;
        bool pinReset = false;
        bool chargeCounterReset = false;
        bool firmwareUpdate = false;
        bool phonebookWritten = false;
        bool configurationWritten = false;
    };

    TelephoneEmulator();
    ~TelephoneEmulator() override;

    const char* GetLayerName() const override;

    // Reads the telephone's data set from a document: its version record sets the telephone
    // type, OEM name and firmware, for which the phone-type properties are recomputed before
    // the whole document is read again. 0 with a trace line when the file cannot be read.
    int LoadDocument(const std::string& path);
    // Writes the data set to a document: to a temporary file beside it, then renamed over it.
    int SaveDocument(const std::string& path);
    // Recomputes the phone-type properties for the data set's version record.
    void ApplyVersion();

    // The configuration PIN; by default the PIN of a new basic settings record.
    void SetPin(const std::string& pin) { m_pin = pin; }
    const std::string& Pin() const { return m_pin; }
    void SetFaults(const Faults& faults);
    // Called after each link from connect to drop, with what happened on it.
    void SetReportHandler(std::function<void(const Report&)> handler) {
        m_onReport = std::move(handler);
    }

    CData_All& Data() { return m_data; }
    const Report& CurrentReport() const { return m_report; }
    // Whether the right PIN has arrived on this link.
    bool IsAuthorised() const { return m_bAuthorised; }

    // The protocol step without faults: the answer to one received block (empty: none).
    std::vector<std::uint8_t> Answer(const std::uint8_t* block, int length);
    // The fault plan's choice for the next received block, as HandleBlock makes it.
    enum class Fault { None, Loss, Nak };
    Fault DrawFault();

    // Opens the link as the answering side (0 when it cannot be opened), with the link
    // library's line corruption set from the fault plan. After the link drops the layer opens
    // it again by itself, retrying every kReopenRetryMs while that fails.
    int Open() override;
    int OnRx(int indication) override;
    int OnTimer() override;

private:
    struct Target {
        CData* record = nullptr;
        int arg = 0;
        std::uint8_t ownId = 0; // the id the record builds and expects
        bool writable = true;   // the telephone takes data blocks for it
    };
    enum class TimerUse { None, Answers, Reopen };

    void TakeOem();
    void InstallDocumentHooks();
    void HandleBlock();
    void SendOrQueue(std::vector<std::uint8_t> answer);
    void Send(const std::vector<std::uint8_t>& answer);
    void FinishLink();
    void ScheduleReopen(int delayMs);
    void SetLineCorruption();

    std::vector<std::uint8_t> AnswerRequest(const Target& target, std::uint8_t requestedId);
    std::vector<std::uint8_t> StoreBlock(const Target& target, std::uint8_t* block, int length);
    std::vector<std::uint8_t> HandlePin(const std::uint8_t* block, int length);
    std::vector<std::uint8_t> HandleService(const std::uint8_t* block, int length);
    std::vector<std::uint8_t> HandleFirmware(std::uint8_t* block, int length);
    std::vector<std::uint8_t> HandlePhonebookCount(std::uint8_t* block, int length);
    std::vector<std::uint8_t> HandlePhonebookEntry(std::uint8_t* block, int length);
    std::vector<std::uint8_t> AnswerInfoText() const;
    Target FindTarget(const std::uint8_t* block, int length);
    Target FindBasicPart(std::uint8_t id);
    std::vector<std::uint8_t> Acknowledge();
    std::vector<std::uint8_t> Refuse(const std::string& why);

    CData_All m_data;
    std::string m_pin;
    Faults m_faults;
    std::mt19937 m_random;
    bool m_bDropDone = false;
    bool m_bCorruptionSet = false; // this layer set the link library's corruption hook
    int m_nBlocksSinceFaults = 0;
    bool m_bAuthorised = false;
    Report m_report;
    std::function<void(const Report&)> m_onReport;
    std::deque<std::vector<std::uint8_t>> m_pending;
    TimerUse m_timerUse = TimerUse::None;
};
