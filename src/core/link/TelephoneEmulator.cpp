#include "TelephoneEmulator.h"

#include "app/CTF10CfApp.h"
#include "common_files/Trace.h"
#include "data/CData_All.h"
#include "data/CData_DialName.h"
#include "phonetype/PhoneTypeCode.h"
#include "types/CData_Types.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

constexpr const char* kClass = "TelephoneEmulator";
constexpr std::uint8_t kIdPin = 0x18;
constexpr std::uint8_t kIdVersion = 0x10;
constexpr std::uint8_t kIdPhonebookCount = 0x20;
constexpr std::uint8_t kIdAudio = 0x36;
constexpr std::uint8_t kIdVoiceMail = 0xA5;
constexpr std::uint8_t kIdModule = 0x9F;
constexpr std::uint8_t kIdPartEightOrvex = 0x37;
constexpr std::uint8_t kIdPartEight = 0x35;
constexpr int kPartEight = 8;
constexpr std::uint8_t kPerMsnCommon = 255;
// The link library's line corruption hook.
constexpr const char* kCorruptVariable = "KABIX_TX_CORRUPT";
constexpr const char* kSeedVariable = "KABIX_TX_SEED";

using Block = std::array<std::uint8_t, CData::kBlockSize>;

void trace(const std::string& message) {
    Trace::Line(kClass, message);
}

std::string hexByte(std::uint8_t value) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", value);
    return text;
}

// A probability as a threshold on the generator's 32-bit output, so that the same seed gives
// the same choices with every standard library.
bool happens(std::mt19937& random, double probability) {
    const double draw = static_cast<double>(random()) / 4294967296.0;
    return draw < probability;
}

// Telephones whose configuration is not protected by a PIN: the configurator does not ask the
// user for one and sends whatever its data set holds.
bool hasNoPin(int phoneType) {
    return phoneType == kPhoneTX08 || phoneType == kPhoneTX08U;
}

// An indexed record from an array, or no record when the index is outside it.
template <typename Array> CData* at(Array& records, std::size_t index) {
    return index < records.size() ? &records[index] : nullptr;
}

// A copy of a record to try a block on. The VIP entry has no deep copy of its own.
std::unique_ptr<CData> trialCopy(const CData& record) {
    if (const auto* vip = dynamic_cast<const CData_DialVip*>(&record))
        return std::make_unique<CData_DialVip>(*vip);
    return record.NewDeepCopy();
}

} // namespace

TelephoneEmulator::TelephoneEmulator()
    : CLayerPP(kBufferSize), m_pin(CData_Basic().m_strPin), m_random(m_faults.seed) {}

TelephoneEmulator::~TelephoneEmulator() {
    StopTimer();
}

const char* TelephoneEmulator::GetLayerName() const {
    return kClass;
}

// ---- data set -------------------------------------------------------------------------------

int TelephoneEmulator::LoadDocument(const std::string& path) {
    if (::access(path.c_str(), R_OK) != 0) {
        trace("LoadDocument() can't read " + path);
        return 0;
    }
    CData::SetFile(path);
    // Reading recomputes the properties after the version record; which keys follow depends
    // on the telephone's OEM and its module 0, known only after a first reading.
    InstallDocumentHooks();
    m_data.MoveFile(0, 0, TheApp().Documents());
    TakeOem();
    m_data.MoveFile(0, 0, TheApp().Documents());
    TheApp().SetDocumentHooks({});
    // A folder, a FIFO or a file without any document section is no telephone to play.
    if (!m_data.LastCloseResult()) {
        trace("LoadDocument() no document: " + path);
        return 0;
    }
    ApplyVersion();
    m_data.GetKeyCount();
    trace("LoadDocument() " + path);
    return 1;
}

int TelephoneEmulator::SaveDocument(const std::string& path) {
    const std::string temporary = path + ".tmp";
    CData::SetFile(temporary);
    m_data.MoveFile(1, 0, TheApp().Documents());
    if (!m_data.LastCloseResult() || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        trace("SaveDocument() can't write " + path);
        return 0;
    }
    trace("SaveDocument() " + path);
    return 1;
}

void TelephoneEmulator::ApplyVersion() {
    const CData_Version& version = m_data.m_Version;
    TakeOem();
    int firmware = 0;
    CData_Types::StrToVersionNumber(firmware, version.m_strVersion.c_str());
    Props().m_nFirmwareVersion = firmware;
    InstallDocumentHooks();
    TheApp().DerivatToProperties(version.m_nPhoneType, firmware);
    TheApp().SetDocumentHooks({});
    trace("ApplyVersion() " + PhoneTypeName(version.m_nPhoneType) + " " + TheApp().m_strOem + " " +
          std::to_string(firmware));
}

// The telephone plays the edition of its own OEM.
void TelephoneEmulator::TakeOem() {
    int oem = m_data.m_Version.m_nOemType;
    std::string oemName;
    if (CData_Types::OemTypeToStr(oem, oemName))
        TheApp().m_strOem = oemName;
}

// While the properties are recomputed they read this data set: the telephone's type goes into
// its version record, and an answering-machine module at position 0 counts as built in.
void TelephoneEmulator::InstallDocumentHooks() {
    CData_All& data = m_data;
    TheApp().SetDocumentHooks({[&data](int type) { data.m_Version.m_nPhoneType = type; },
                               [&data]() { return data.m_Cfg.m_VersionModule[0].m_nModuleType; }});
}

void TelephoneEmulator::SetFaults(const Faults& faults) {
    m_faults = faults;
    m_random.seed(faults.seed);
    m_bDropDone = false;
    m_nBlocksSinceFaults = 0;
}

TelephoneEmulator::Fault TelephoneEmulator::DrawFault() {
    // Every block takes both draws, so one choice never shifts the other.
    const bool lose = happens(m_random, m_faults.loss);
    const bool refuse = happens(m_random, m_faults.nak);
    if (lose)
        return Fault::Loss;
    return refuse ? Fault::Nak : Fault::None;
}

// ---- protocol -------------------------------------------------------------------------------

std::vector<std::uint8_t> TelephoneEmulator::Acknowledge() {
    Block block{};
    const int length = m_data.m_Version.MoveBlock(DataDir::Acknowledge, block.data(), 1);
    return {block.begin(), block.begin() + length};
}

std::vector<std::uint8_t> TelephoneEmulator::Refuse(const std::string& why) {
    trace("Answer() refused: " + why);
    ++m_report.refused;
    Block block{};
    const int length = m_data.m_Version.MoveBlock(DataDir::Acknowledge, block.data(), 0);
    return {block.begin(), block.begin() + length};
}

std::vector<std::uint8_t> TelephoneEmulator::Answer(const std::uint8_t* received, int length) {
    if (received == nullptr || length < 2 || length > CData::kBlockSize)
        return Refuse("block length " + std::to_string(length));
    // The records may look past a short block; they find zeros there, never foreign bytes.
    Block block{};
    std::copy_n(received, length, block.begin());
    const std::uint8_t id = block[0];
    if (block[1] > 1)
        return Refuse("block " + hexByte(id) + " is neither a request nor data");
    const bool isData = block[1] == 1;
    switch (id) {
    case kIdPin:
        return HandlePin(block.data(), length);
    case CData_FirmwareUpdate::kBlockId:
        return HandleFirmware(block.data(), length);
    case CData_Service::kBlockId:
        return HandleService(block.data(), length);
    case kIdPhonebookCount:
        return HandlePhonebookCount(block.data(), length);
    case CData_DialName::kBlockId:
    case CData_DialName::kBlockIdWithText:
        return HandlePhonebookEntry(block.data(), length);
    case CData_AnsMaschInfoText::kBlockId:
        if (isData)
            return Refuse("the answering machine's recordings are not written");
        return AnswerInfoText();
    default:
        break;
    }
    const Target target = FindTarget(block.data(), length);
    if (target.record == nullptr)
        return Refuse("no record for block " + hexByte(id));
    if (!isData)
        return AnswerRequest(target, id);
    return StoreBlock(target, block.data(), length);
}

TelephoneEmulator::Target TelephoneEmulator::FindBasicPart(std::uint8_t id) {
    Target target{&m_data.m_Cfg.m_Basic, 0, id, true};
    for (int part = 0; part < CData_Basic::kPartCount; ++part) {
        if (CData_Basic::BlockIdOf(part) == id) {
            target.arg = part;
            return target;
        }
    }
    // The keypad part's id follows the configurator's edition; its layout does not.
    if (id == kIdPartEight || id == kIdPartEightOrvex) {
        target.arg = kPartEight;
        target.ownId = static_cast<std::uint8_t>(CData_Basic::BlockIdOf(kPartEight));
        return target;
    }
    return {};
}

TelephoneEmulator::Target TelephoneEmulator::FindTarget(const std::uint8_t* block, int length) {
    CData_AllCfg& cfg = m_data.m_Cfg;
    const std::uint8_t id = block[0];
    const std::size_t index = block[2];
    const bool indexed = length >= 3;
    CData* record = nullptr;
    bool writable = true;
    switch (id) {
    case kIdVersion:
        return {&m_data.m_Version, 0, id, false};
    case kIdAudio:
        return {&cfg.m_Audio, 0, id, true};
    case CData_AnswerMaschine::kBlockId:
        return {&cfg.m_AnswerMaschine, 0, id, true};
    case CData_Tone::kBlockId:
        return {&cfg.m_Tone, 0, id, true};
    case kIdVoiceMail:
        return {&cfg.m_VoiceMail, 0, id, true};
    case CData_MsnPara::kBlockId:
        record = indexed ? at(cfg.m_MsnPara, index) : nullptr;
        break;
    case CData_DialFilter::kBlockId:
        record = indexed ? at(cfg.m_DialFilter, index) : nullptr;
        break;
    case CData_DialVip::kBlockId:
        record = indexed ? at(cfg.m_DialVip, index) : nullptr;
        break;
    case CData_AlarmCall::kBlockId:
    case CData_AlarmCall::kBlockIdInfoText:
        record = indexed ? at(cfg.m_AlarmCall, index) : nullptr;
        break;
    case CData_CallFilter::kBlockId:
        record = indexed ? at(cfg.m_CallFilter, index) : nullptr;
        break;
    case CData_Key::kBlockId:
        record = indexed ? at(cfg.m_Key, index) : nullptr;
        break;
    case CData_AnsMaschPerMsn::kBlockId:
        // Records 0 to 9 by their MSN, the eleventh (the common record) as 255.
        if (indexed && index == kPerMsnCommon)
            record = &cfg.m_AnsMaschPerMsn.back();
        else if (indexed && index + 1 < cfg.m_AnsMaschPerMsn.size())
            record = &cfg.m_AnsMaschPerMsn[index];
        break;
    case CData_AnsMaschTimeType::kBlockId:
        record = indexed ? at(cfg.m_AnsMaschTimeType, index) : nullptr;
        break;
    case kIdModule:
        record = indexed ? at(cfg.m_VersionModule, index) : nullptr;
        writable = false;
        break;
    case CData_KeyKM2::kBlockId:
        // Module number 1 to 3 in byte 2, position within the module in byte 3.
        if (length >= 4 && index >= 1 && block[3] < CData_KeyKM2::kKeysPerModule)
            record = at(cfg.m_KeyKM2, (index - 1) * CData_KeyKM2::kKeysPerModule + block[3]);
        break;
    default:
        return FindBasicPart(id);
    }
    return {record, 0, id, writable};
}

std::vector<std::uint8_t> TelephoneEmulator::AnswerRequest(const Target& target,
                                                           std::uint8_t requestedId) {
    Block block{};
    const int length = target.record->MoveBlock(DataDir::ToBlock, block.data(), target.arg);
    if (length <= 0)
        return Refuse("no data block for " + hexByte(requestedId));
    // The keypad part answers under the id it was asked for (the id follows the edition).
    if (target.record == &m_data.m_Cfg.m_Basic)
        block[0] = requestedId;
    ++m_report.requestsAnswered;
    return {block.begin(), block.begin() + length};
}

std::vector<std::uint8_t> TelephoneEmulator::StoreBlock(const Target& target, std::uint8_t* block,
                                                        int length) {
    const std::uint8_t id = block[0];
    if (!target.writable)
        return Refuse("block " + hexByte(id) + " is not written to the telephone");
    if (!m_bAuthorised)
        return Refuse("block " + hexByte(id) + " without the configuration PIN");
    block[0] = target.ownId;
    // A trial copy first, so that a block the record cannot read leaves the record unchanged.
    std::unique_ptr<CData> trial = trialCopy(*target.record);
    Block copy{};
    std::copy_n(block, length, copy.begin());
    if (!trial || trial->MoveBlock(DataDir::FromBlock, copy.data(), target.arg) != length)
        return Refuse("can't read block " + hexByte(id));
    target.record->MoveBlock(DataDir::FromBlock, block, target.arg);
    ++m_report.blocksStored;
    m_report.configurationWritten = true;
    return Acknowledge();
}

std::vector<std::uint8_t> TelephoneEmulator::HandlePin(const std::uint8_t* block, int length) {
    if (block[1] != 1 || length < 3)
        return Refuse("PIN block without data");
    const int pinLength = block[2];
    const std::string pin(reinterpret_cast<const char*>(block) + 3,
                          static_cast<std::size_t>(std::min(pinLength, length - 3)));
    // 0x18 also carries the PIN reset: the same head, the PIN, then the letter "P".
    if (length == 3 + pinLength + 1 && block[length - 1] == 'P') {
        if (!Props().m_bPinReset)
            return Refuse("this telephone has no PIN reset");
        m_pin = pin;
        m_report.pinReset = true;
        trace("Answer() PIN reset");
        return Acknowledge();
    }
    if (length != 3 + pinLength)
        return Refuse("PIN block of the wrong length");
    if (pin != m_pin && !hasNoPin(m_data.m_Version.m_nPhoneType)) {
        m_bAuthorised = false;
        m_report.pinRejected = true;
        return Refuse("wrong PIN");
    }
    m_bAuthorised = true;
    trace("Answer() PIN accepted");
    return Acknowledge();
}

std::vector<std::uint8_t> TelephoneEmulator::HandleService(const std::uint8_t* block, int length) {
    constexpr int kServiceLength = 2 + static_cast<int>(CData_Service::kCommandCount);
    if (block[1] != 1 || length != kServiceLength)
        return Refuse("service block of the wrong form");
    if (block[2] == 1) {
        if (!Props().m_bPayCounterReset)
            return Refuse("this telephone has no charge-counter reset");
        m_data.m_Cfg.m_Basic.m_nPayCounter = 0;
        m_report.chargeCounterReset = true;
        trace("Answer() charge counters reset");
    }
    return Acknowledge();
}

std::vector<std::uint8_t> TelephoneEmulator::HandleFirmware(std::uint8_t* block, int length) {
    CData_FirmwareUpdate& update = m_data.m_Cfg.m_FirmwareUpdate;
    if (block[1] != 1 || update.MoveBlock(DataDir::FromBlock, block, 0) != length)
        return Refuse("firmware update block of the wrong form");
    m_report.firmwareUpdate = true;
    trace("Answer() firmware update from " + update.m_strServiceNo);
    return Acknowledge();
}

std::vector<std::uint8_t> TelephoneEmulator::HandlePhonebookCount(std::uint8_t* block, int length) {
    CData_AllDialName& phonebook = m_data.m_DialNames;
    if (block[1] == 0) {
        phonebook.m_Basic.m_nCount = static_cast<int>(phonebook.GetCount());
        return AnswerRequest({&phonebook.m_Basic, 0, kIdPhonebookCount, true}, block[0]);
    }
    CData_DialNameBasic count;
    if (count.MoveBlock(DataDir::FromBlock, block, 0) != length)
        return Refuse("can't read the phonebook count");
    // A new phonebook follows: the old one goes.
    phonebook.List().Truncate(0);
    phonebook.m_Basic.m_nCount = count.m_nCount;
    m_report.phonebookWritten = true;
    ++m_report.blocksStored;
    return Acknowledge();
}

std::vector<std::uint8_t> TelephoneEmulator::HandlePhonebookEntry(std::uint8_t* block, int length) {
    if (length < 3)
        return Refuse("phonebook block without index");
    CData_LstData& list = m_data.m_DialNames.List();
    const std::uint32_t index = block[2];
    if (block[1] == 0) {
        // An index behind the last entry is answered with an empty entry: the end of the book.
        if (CData* entry = list.GetById(index))
            return AnswerRequest({entry, 0, block[0], true}, block[0]);
        CData_DialName empty;
        empty.SetIndex(index);
        return AnswerRequest({&empty, 0, block[0], true}, block[0]);
    }
    auto entry = std::make_unique<CData_DialName>();
    entry->SetIndex(index);
    if (entry->MoveBlock(DataDir::FromBlock, block, 0) != length)
        return Refuse("can't read phonebook entry " + std::to_string(index));
    std::unique_ptr<CData> owned = std::move(entry);
    if (list.Add(std::move(owned)) == nullptr)
        return Refuse("phonebook full");
    m_report.phonebookWritten = true;
    ++m_report.blocksStored;
    return Acknowledge();
}

std::vector<std::uint8_t> TelephoneEmulator::AnswerInfoText() const {
    // The configurator's record only reads this block, so the telephone lays it out itself.
    const CData_AnsMaschInfoText& text = m_data.m_Cfg.m_AnsMaschInfoText;
    std::vector<std::uint8_t> block{CData_AnsMaschInfoText::kBlockId, 1};
    for (int announce : text.m_bAnnounce)
        block.push_back(static_cast<std::uint8_t>(announce));
    block.push_back(static_cast<std::uint8_t>(text.m_bEndText));
    block.push_back(static_cast<std::uint8_t>(text.m_bFullAbText));
    for (int info : text.m_bInfoText)
        block.push_back(static_cast<std::uint8_t>(info));
    return block;
}

// ---- link -----------------------------------------------------------------------------------

int TelephoneEmulator::Open() {
    m_pending.clear();
    SetLineCorruption();
    return CLayerPP::Open();
}

// The link library reads its hook when the link is opened; a hook this layer set before is
// taken away again when the plan no longer asks for it.
void TelephoneEmulator::SetLineCorruption() {
    if (m_faults.corrupt > 0) {
        // Written without the locale, as the library reads it.
        char text[32] = {};
        std::to_chars(text, text + sizeof text - 1, std::min(m_faults.corrupt, 1.0));
        const std::string seed = std::to_string(m_faults.seed);
        setenv(kCorruptVariable, text, 1);
        setenv(kSeedVariable, seed.c_str(), 1);
        m_bCorruptionSet = true;
        trace(std::string("Open() line corruption ") + text + ", seed " + seed);
    } else if (m_bCorruptionSet) {
        unsetenv(kCorruptVariable);
        unsetenv(kSeedVariable);
        m_bCorruptionSet = false;
    }
}

int TelephoneEmulator::OnRx(int indication) {
    switch (indication) {
    case IND_CONNECT:
        trace("OnRx() CONNECT");
        m_bConnected = 1;
        m_bAuthorised = false;
        m_report = {};
        return 1;
    case IND_DATA:
        if (m_bConnected)
            HandleBlock();
        return 1;
    case IND_DISCONNECT:
        trace("OnRx() DISCONNECT");
        // The adapter closes itself once this returns; the link is opened again afterwards.
        m_bOpen = 0;
        FinishLink();
        ScheduleReopen(kReopenDelayMs);
        return 1;
    default:
        return 1;
    }
}

void TelephoneEmulator::HandleBlock() {
    std::fill(m_RxBuffer.begin(), m_RxBuffer.end(), 0);
    m_nRxLen = Read(m_RxBuffer.data(), static_cast<int>(m_RxBuffer.size()));
    if (m_nRxLen <= 0)
        return;
    ++m_report.blocksReceived;
    const Fault fault = DrawFault();
    // A random refusal of the PIN block would read as a wrong PIN; it only ever refuses others.
    if (fault == Fault::Loss || (fault == Fault::Nak && m_RxBuffer[0] != kIdPin)) {
        trace(fault == Fault::Loss ? "OnRx() fault: block lost" : "OnRx() fault: refused");
        if (fault == Fault::Nak)
            SendOrQueue(Refuse("fault"));
    } else {
        SendOrQueue(Answer(m_RxBuffer.data(), m_nRxLen));
    }
    ++m_nBlocksSinceFaults;
    if (m_faults.dropAfter > 0 && !m_bDropDone && m_nBlocksSinceFaults >= m_faults.dropAfter) {
        m_bDropDone = true;
        trace("OnRx() fault: link dropped");
        // Delayed answers still queued go with the link.
        Close();
        FinishLink();
        ScheduleReopen(kReopenDelayMs);
    }
}

void TelephoneEmulator::SendOrQueue(std::vector<std::uint8_t> answer) {
    if (answer.empty())
        return;
    if (m_faults.delayMs <= 0) {
        Send(answer);
        return;
    }
    m_pending.push_back(std::move(answer));
    if (m_timerUse != TimerUse::Answers) {
        m_timerUse = TimerUse::Answers;
        StartTimer(m_faults.delayMs);
    }
}

void TelephoneEmulator::Send(const std::vector<std::uint8_t>& answer) {
    const int length = static_cast<int>(answer.size());
    if (Write(answer.data(), length) != length)
        trace("Send() can't write block!");
}

void TelephoneEmulator::FinishLink() {
    m_pending.clear();
    if (m_timerUse == TimerUse::Answers) {
        StopTimer();
        m_timerUse = TimerUse::None;
    }
    m_bConnected = 0;
    m_bAuthorised = false;
    const Report report = m_report;
    m_report = {};
    trace("FinishLink() blocks " + std::to_string(report.blocksReceived) + ", stored " +
          std::to_string(report.blocksStored));
    if (m_onReport)
        m_onReport(report);
}

void TelephoneEmulator::ScheduleReopen(int delayMs) {
    m_timerUse = TimerUse::Reopen;
    StartTimer(delayMs);
}

int TelephoneEmulator::OnTimer() {
    if (m_timerUse == TimerUse::Reopen) {
        StopTimer();
        m_timerUse = TimerUse::None;
        trace("OnTimer() open the link again");
        if (!Open())
            ScheduleReopen(kReopenRetryMs);
        return 1;
    }
    if (m_timerUse == TimerUse::Answers && !m_pending.empty()) {
        Send(m_pending.front());
        m_pending.pop_front();
    }
    if (m_pending.empty()) {
        StopTimer();
        m_timerUse = TimerUse::None;
    }
    return 1;
}
