/*
 * Holds one whole data set, made of version record, configuration and phonebook, and drives it as
 * a unit. MoveFile opens the program-wide file store once and lets each part move its sections.
 * The version goes first because its phone type decides how many keys the configuration has, and
 * GetKeyCount then renumbers the keys. On the block side, a block id and index are mapped to the
 * record that handles that block. Validate and the key-default functions adjust configuration and
 * phonebook to the current model's properties.
 */
#include "data/CData_All.h"

#include "common_files/Trace.h"
#include "data/CData_DialName.h"
#include "data/CData_FileExRam.h"
#include "data/PabxLinkSettings.h"
#include "phonetype/PhoneTypeProperties.h"
#include "types/CData_Types.h"

#include <array>
#include <string_view>

namespace {

constexpr std::string_view kClass = "CData_All";
constexpr std::size_t kSettingsBuffer = 100;

// The basic block number of each basic block id.
constexpr std::array<std::pair<std::uint8_t, int>, 7> kBasicParts{{
    {0x30, 0},
    {0x31, 1},
    {0x32, 2},
    {0x33, 3},
    {0x34, 4},
    {0x35, 8},
    {0x38, 5},
}};

// Keys 8 to 14 of the KAVLAN edition's new documents, and the phonebook entries 0 to 6.
constexpr std::array<std::string_view, 7> kDefaultNumbers{
    "11833", "11834", "08003301000", "08003302000", "018051990", "08003302424", "01033",
};
// The last four are the edition's service line, hotline, network mailbox and call-by-call
// carrier (at most 20 characters of the telephone's character set).
constexpr std::array<std::string_view, 7> kDefaultNames{
    "Auskunft Inland", "Auskunft Ausland",    "Kavlan", "Kavlan Service", "Kavlan Hotline",
    "Kavlan Mailbox",  "Kavlan Call by Call",
};
// Default i goes to key index kFirstDefaultKey + i, so "11833" lands on key index 7 and the last
// number on index 13.
constexpr int kFirstDefaultKey = 7; // key 8

constexpr int kHeadsetKey = 3;    // key 4
constexpr int kAutoAnswerKey = 4; // key 5

// Compares through the virtual comparison, whatever the static types (C++20 would also
// consider the reversed call and find it ambiguous).
bool Equal(const CData& a, const CData& b) {
    // Calling the member directly dispatches virtually on a, with b passed as const CData&.
    return a.operator==(b);
}

bool InRange(int index, int count) {
    return index >= 0 && index < count;
}

} // namespace

CData_All::CData_All() {
    MakeName("All");
}

CData_All::CData_All(const EditionDefaults& defaults) : m_Version(defaults) {
    MakeName("All");
}

CData_All::CData_All(const CData_All& other)
    : CData(other), m_Version(other.m_Version), m_Cfg(other.m_Cfg), m_DialNames(other.m_DialNames) {
}

// Root header, phonebook, configuration, version record: the order every data set copy keeps.
CData_All& CData_All::operator=(const CData_All& other) {
    if (this == &other)
        return *this;
    CData::operator=(other);
    m_DialNames = other.m_DialNames;
    m_Cfg = other.m_Cfg;
    m_Version = other.m_Version;
    return *this;
}

CData_All::~CData_All() = default;

void CData_All::SetIndex(std::uint32_t index) {
    m_nId = index;
    MakeName("All");
}

bool CData_All::operator==(const CData& other) const {
    Trace::Line(kClass, "operator==()");
    const auto* all = dynamic_cast<const CData_All*>(&other);
    // The version record takes no part in the comparison, and an object of any other class is
    // never equal.
    return all != nullptr && CData::operator==(other) && Equal(m_Cfg, all->m_Cfg) &&
           Equal(m_DialNames, all->m_DialNames);
}

bool CData_All::operator!=(const CData& other) const {
    Trace::Line(kClass, "operator!=()");
    const auto* all = dynamic_cast<const CData_All*>(&other);
    return all == nullptr || !CData::operator==(other) || !Equal(m_Cfg, all->m_Cfg) ||
           !Equal(m_DialNames, all->m_DialNames);
}

std::unique_ptr<CData> CData_All::NewDeepCopy() const {
    // Copies through the copy constructor, which copies version, configuration and phonebook.
    return std::make_unique<CData_All>(*this);
}

int CData_All::MoveFile(int direction, int format) {
    return MoveFile(direction, format, DocumentAccess{});
}

int CData_All::MoveFile(int direction, int format, const DocumentAccess& access) {
    Trace::Line(kClass, "MoveFile()");
    // The phonebook is sorted before it is moved, in either direction.
    if (access.parts.phonebook)
        SortDialNames();
    CData_FileExRam& file = FileStore();
    // Open gets 1 when reading and 0 when writing.
    const int opened = file.Open(direction == 0 ? 1 : 0);
    m_Version.MoveFile(direction, format);
    if (direction == 0)
        TakeDocumentPhoneType(access);
    // Keys are renumbered for the current phone type before the configuration is moved, so each
    // key's id and section name match its position.
    GetKeyCount();
    if (access.parts.config)
        m_Cfg.MoveFile(direction, format);
    if (access.parts.phonebook)
        m_DialNames.MoveFile(direction, format);
    const int closed = file.Close();
    // A file in which no reader found its section is no document of any layout.
    const bool isDocument = direction != 0 || file.SectionsFound() > 0;
    m_nLastClose = opened && closed && isDocument ? 1 : 0;
    // Reading always returns 1, after recounting the keys with what the configuration brought in;
    // its real outcome is kept only in m_nLastClose.
    if (direction == 0) {
        GetKeyCount();
        return 1;
    }
    return m_nLastClose;
}

// The properties of the document's own telephone decide which keys the configuration holds,
// so they are recomputed from the version record before the configuration is read.
void CData_All::TakeDocumentPhoneType(const DocumentAccess& access) {
    if (!access.takePhoneType)
        return;
    // The firmware number starts at 0 and is parsed from the version text of the record just read.
    int firmware = 0;
    CData_Types::StrToVersionNumber(firmware, m_Version.m_strVersion.c_str());
    access.takePhoneType(m_Version.m_nPhoneType, firmware);
}

int CData_All::MoveFileSystel() {
    CData_FileExRam& file = FileStore();
    Trace::Line(kClass, "MoveFileSystel() " + file.GetFileName());
    // The result of Open is returned, and each string is read with an empty default.
    const int opened = file.Open(1);
    constexpr std::string_view kSection = "SystelConfiguration";
    PabxLinkSettings& settings = PabxLink();
    file.GetString(kSection, "SerialNo", "", settings.serialNo, kSettingsBuffer);
    file.GetString(kSection, "PortId", "", settings.portId, kSettingsBuffer);
    file.GetString(kSection, "Link", "", settings.link, kSettingsBuffer);
    file.GetString(kSection, "Type", "", settings.type, kSettingsBuffer);
    file.GetString(kSection, "Name", "", settings.name, kSettingsBuffer);
    file.GetString(kSection, "ServiceNo", "", settings.serviceNo, kSettingsBuffer);
    file.Close();
    return opened;
}

int CData_All::MoveFilePabx(PabxSystemSettings& settings) {
    CData_FileExRam& file = FileStore();
    Trace::Line(kClass, "MoveFilePabx() " + file.GetFileName());
    // When the file does not open, the settings stay untouched and 0 is returned.
    if (!file.Open(1))
        return 0;
    file.GetString("System", "Registry", "", settings.registry, kSettingsBuffer);
    std::string mode;
    // A missing key reads as "NON" before it is converted to the mode value.
    file.GetString("System", "AuthenticationMode", "NON", mode, kSettingsBuffer);
    CData_Types::StrToAuthenticationMode(settings.authenticationMode, mode.c_str());
    file.Close();
    return 1;
}

int CData_All::Validate(DocumentParts parts) {
    Trace::Line(kClass, "Validate()");
    if (!parts.config)
        return 1;
    // Only the keys in use for the current phone type are checked; each invalid code is traced and
    // replaced, and the result is always 1.
    const int keys = GetKeyCount();
    for (int i = 0; i < keys; ++i) {
        CData_Key& key = m_Cfg.m_Key[i];
        const int code = key.m_nKeyUse;
        if (ValidKeyUse(code) == code)
            continue;
        Trace::Line(kClass, "Validate() " + key.GetName() + " KeyUse " + std::to_string(code) +
                                " replaced by DIAL");
        key.m_nKeyUse = KeyUse::Dial;
    }
    return 1;
}

// Codes outside 1 to 27, and functions 2 to 17 the telephone cannot perform, become DIAL.
int CData_All::ValidKeyUse(int code) {
    if (!KeyUse::IsValid(code))
        return KeyUse::Dial;
    // Codes above VMail pass without a capability check.
    if (code <= KeyUse::VMail && !Props().KeyUseCapable(code))
        return KeyUse::Dial;
    return code;
}

int CData_All::SetKeyDefaults(DocumentParts parts) {
    Trace::Line(kClass, "SetKeyDefaults()");
    // A model without key defaults gets 0 and nothing changes.
    if (!Props().m_bKeyDefaults)
        return 0;
    for (std::size_t i = 0; parts.config && i < kDefaultNumbers.size(); ++i) {
        CData_Key& key = m_Cfg.m_Key[kFirstDefaultKey + i];
        key.m_nKeyUse = KeyUse::Dial;
        key.m_strDialKeyMsn = kDefaultNumbers[i];
    }
    for (std::size_t i = 0; parts.phonebook && i < kDefaultNames.size(); ++i) {
        auto entry = std::make_unique<CData_DialName>();
        // Entries get ids 0 to 6, each pairing a name with the number at the same position, so
        // entry 0 holds the first name and "11833".
        entry->SetIndex(static_cast<std::uint32_t>(i));
        entry->m_strName = kDefaultNames[i];
        entry->m_strMsnExt = kDefaultNumbers[i];
        m_DialNames.List().Add(std::move(entry));
    }
    return 1;
}

int CData_All::SetKeyDefaultsV4(DocumentParts parts) {
    Trace::Line(kClass, "SetKeyDefaultsV4()");
    if (!Props().m_bKeyDefaultsV4)
        return 0;
    if (parts.config) {
        // Key index 3 becomes the headset key, and key index 4 becomes auto answer with MSN id 0.
        m_Cfg.m_Key[kHeadsetKey].m_nKeyUse = KeyUse::Headset;
        CData_Key& autoAnswer = m_Cfg.m_Key[kAutoAnswerKey];
        autoAnswer.m_nKeyUse = KeyUse::AutoAnswer;
        autoAnswer.m_nAutoAnswerMsnId = 0;
    }
    return 1;
}

CData* CData_All::ObjInd_From_BlockInd(std::uint8_t blockId, int& index) {
    // No trace is written when the block named a phonebook entry id inside the count that no entry
    // carries.
    CData* object = ObjectOfBlock(blockId, index);
    if (object == nullptr && !m_bMissingEntry)
        Trace::Line(kClass, "ObjInd_From_BlockInd() fails, invalid block or index!");
    return object;
}

CData* CData_All::ObjectOfBlock(std::uint8_t blockId, int& index) {
    // The flag is cleared first, so the result of an earlier call cannot silence the trace.
    m_bMissingEntry = false;
    for (const auto& [id, part] : kBasicParts) {
        if (id == blockId) {
            // For basic blocks the index is an output: block 0x35, for instance, yields the basic
            // record with index 8. For all other ids the index is an input.
            index = part;
            return &m_Cfg.m_Basic;
        }
    }
    switch (blockId) {
    case 0x10:
        return &m_Version;
    case 0x20:
        return &m_DialNames.m_Basic;
    case 0x21:
    case 0x22:
        return PhonebookEntry(index);
    case 0x36:
        return &m_Cfg.m_Audio;
    case 0x60:
        // The MSN parameter index must lie within both the model's MSN count and the array.
        return InRange(index, Props().m_nMsnCount) && index < CData_AllCfg::kMsnParas
                   ? &m_Cfg.m_MsnPara[index]
                   : nullptr;
    case 0x61:
        return InRange(index, CData_AllCfg::kDialFilters) ? &m_Cfg.m_DialFilter[index] : nullptr;
    case 0x62:
        return InRange(index, CData_AllCfg::kDialVips) ? &m_Cfg.m_DialVip[index] : nullptr;
    case 0x80:
        return InRange(index, GetKeyCount()) ? &m_Cfg.m_Key[index] : nullptr;
    case 0x90:
        return InRange(index, GetModuleKeyCount()) ? &m_Cfg.m_KeyKM2[index] : nullptr;
    default:
        return nullptr;
    }
}

// An entry id inside the list's count that no entry carries is no fault of the block.
CData* CData_All::PhonebookEntry(int index) {
    // An index outside the list leaves the flag false, so the caller traces the failure.
    if (!InRange(index, static_cast<int>(m_DialNames.GetCount())))
        return nullptr;
    CData* entry = m_DialNames.List().GetById(static_cast<std::uint32_t>(index));
    m_bMissingEntry = entry == nullptr;
    return entry;
}

int CData_All::GetKeyCount() {
    // Both counts are recomputed from the version record's phone type on every call, and the keys
    // in use get ids from 0 upwards.
    m_Cfg.m_nKeysWithoutModule = CData_AllCfg::KeysWithoutModule(m_Version.m_nPhoneType);
    m_Cfg.m_nKeysInUse = m_Cfg.KeysInUse();
    for (int i = 0; i < m_Cfg.m_nKeysInUse; ++i)
        m_Cfg.m_Key[i].SetIndex(static_cast<std::uint32_t>(i));
    return m_Cfg.m_nKeysInUse;
}

int CData_All::GetBasicPartCount() const {
    const PhoneTypeProperties& props = Props();
    // The block 8 and 9 flags count only when the earlier ones are set: without block 7 the count
    // is 6, whatever the others say.
    if (!props.m_bBasicBlock7)
        return 6;
    if (!props.m_bBasicBlock8)
        return 7;
    return props.m_bBasicBlock9 ? 9 : 8;
}

void CData_All::SortDialNames() {
    m_DialNames.Sort();
}

void CData_All::ResetCfg() {
    m_Cfg = CData_AllCfg();
}

void CData_All::ResetDialNames() {
    m_DialNames = CData_AllDialName();
}

bool CData_All::IsDialNameEmpty() const {
    return m_DialNames.GetCount() == 0;
}

bool CData_All::IsDialNameFull() const {
    return m_DialNames.GetCount() >= CData_AllDialName::kCapacity;
}
