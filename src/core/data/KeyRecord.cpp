/*
 * Moves one programmable key of the telephone between its document section and its wire block. Two
 * tables drive the work. kKeysBefore and kKeysAfter list the document keys with their converters,
 * and keys of the other OEM edition are skipped. kUses gives, for each key use, the two parameter
 * bytes and the payload that follow the key-use byte on the wire. LineAbVoicebox and the macro
 * structure have their own code: the macro is held as a text, a fixed data array and any surplus
 * bytes, and its document form appends a hex copy when the fixed structure cannot hold the code
 * exactly. Props() decides the edition and whether key names travel.
 */
#include "data/KeyRecord.h"

#include "common_files/StringSource.h"
#include "common_files/Trace.h"
#include "data/CData_CharSet.h"
#include "data/CData_FileExRam.h"
#include "data/KeyStringIds.h"
#include "phonetype/PhoneTypeProperties.h"
#include "types/CData_Types.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <typeinfo>

namespace {

using IntMember = int KeyRecord::*;
using TextMember = std::string KeyRecord::*;
using IntReader = int (*)(int&, const char*);
using IntWriter = int (*)(int&, std::string&);
using TextReader = int (*)(std::string&, const char*);

// Value buffer of every document look-up, as the document layout has always used.
constexpr std::size_t kFileBuffer = 30;
// A text longer than this never occurs in a key; cutting keeps any block inside its buffer.
constexpr std::size_t kMaxBlockText = 100;
// This mark in the document value shows that a hex copy of the macro code follows the fixed
// structure.
constexpr char kMacroCodeMark = '|';
constexpr char kPinMask[] = "****";
// This is the largest document value: the fixed structure, the mark, and two hex digits for each
// byte of the largest received macro code.
constexpr std::size_t kMacroValueMax =
    KeyRecord::kMacroStructSize + 1 + 2 * KeyRecord::kMaxReceivedMacro;

// Any applies to every telephone. Martix applies only when Props().m_bOemMartix is set, and
// NotMartix only when it is clear.
enum class Edition { Any, Martix, NotMartix };

// One document key: an integer with its reader and writer, or a text with its reader (texts
// are written unchanged). LineAbVoicebox and MacroStruct have their own code.
struct FileKey {
    std::string_view key; // a view: its length is not counted again for every key moved
    // Exactly one of number and text is set. SameFields and the read and write loops choose the
    // branch by testing number against nullptr.
    IntMember number;
    IntReader readNumber;
    IntWriter writeNumber;
    TextMember text;
    TextReader readText;
    Edition edition;
};

// Reads a value from 0 to 9; BaleId and StatusInfoId use this.
int StrToDigitId(int& value, const char* text) {
    return CData_Types::StrToInt(value, text, 0, 9);
}
int DigitIdToStr(int& value, std::string& text) {
    return CData_Types::IntToStr(value, text, 0, 9);
}
// Port and B channel travel in BCD, so only 0 to 99 can reach the telephone.
int StrToBcdNumber(int& value, const char* text) {
    return CData_Types::StrToInt(value, text, 0, 99);
}
// Writes any value in decimal; the 0 to 99 bound applies only on reading.
int PlainNumberToStr(int& value, std::string& text) {
    text = std::to_string(value);
    return 1;
}

constexpr FileKey Number(const char* key, IntMember member, IntReader read, IntWriter write,
                         Edition edition = Edition::Any) {
    return {key, member, read, write, nullptr, nullptr, edition};
}
constexpr FileKey Text(const char* key, TextMember member, TextReader read) {
    return {key, nullptr, nullptr, nullptr, member, read, Edition::Any};
}

using namespace CData_Types;
using K = KeyRecord;

// Every key before LineAbVoicebox, and those after it up to MacroStruct.
const FileKey kKeysBefore[] = {
    Number("KeyUse", &K::m_nKeyUse, StrToKeyUse, KeyUseToStr),
    Number("DialKeyUse", &K::m_nDialKeyUse, StrToDialKeyUse, DialKeyUseToStr),
    Number("AwsKeyUse", &K::m_nAwsKeyUse, StrToAwsKeyUse, AwsKeyUseToStr),
    Text("DialKeyMsn", &K::m_strDialKeyMsn, StrToMsnExt),
    Text("LineKeyMsn", &K::m_strLineKeyMsn, StrToMsnInt),
    Text("MsnKeyMsn", &K::m_strMsnKeyMsn, StrToMsnPreCall),
    Text("VariantKeyMsnTeam", &K::m_strVariantKeyMsnTeam, StrToTeam),
    Text("LogOutKeyMsnTeam", &K::m_strLogOutKeyMsnTeam, StrToTeam),
    Number("LogOutKeyMsnId", &K::m_nLogOutKeyMsnId, StrToMsnId, MsnIdToStr),
    Text("AnnounceKeyMsnInt", &K::m_strAnnounceKeyMsnInt, StrToMsnInt),
    Text("IntercomKeyMsnInt", &K::m_strIntercomKeyMsnInt, StrToMsnInt),
    Text("ChefKeyMsnInt", &K::m_strChefKeyMsnInt, StrToMsnInt),
    Text("SecKeyMsnInt", &K::m_strSecKeyMsnInt, StrToMsnInt),
    Text("AwsMsnExt", &K::m_strAwsMsnExt, StrToMsnAws),
    Text("VMailPin", &K::m_strVMailPin, StrToVMailPin),
    Text("KeyName", &K::m_strKeyName, StrToKeyName),
    Number("MartixPort", &K::m_nMartixPort, StrToBcdNumber, PlainNumberToStr, Edition::Martix),
    Number("MartixBChannel", &K::m_nMartixBChannel, StrToBcdNumber, PlainNumberToStr,
           Edition::Martix),
    Number("ExtKeyChannel", &K::m_nExtKeyChannel, StrToChannel, ChannelToStr, Edition::NotMartix),
    Number("MsnKeyMsnId", &K::m_nMsnKeyMsnId, StrToMsnId, MsnIdToStr),
    Number("AwsMsnId", &K::m_nAwsMsnId, StrToMsnId, MsnIdToStr),
    Number("VMailMsnId", &K::m_nVMailMsnId, StrToMsnId, MsnIdToStr),
    Number("AutoAnswerMsnId", &K::m_nAutoAnswerMsnId, StrToMsnId, MsnIdToStr),
    Number("AutoAnswerTimeId", &K::m_nAutoAnswerTimeId, StrToTimeId, TimeIdToStr),
};
// These keys are read and written after LineAbVoicebox; the table order is the document key order.
const FileKey kKeysAfter[] = {
    Number("UserMsnId", &K::m_nUserMsnId, StrToMsnId, MsnIdToStr),
    Number("BaleId", &K::m_nBaleId, StrToDigitId, DigitIdToStr),
    Number("StatusInfoId", &K::m_nStatusInfoId, StrToDigitId, DigitIdToStr),
    Text("PendingCallbackKeyMsn", &K::m_strPendingCallbackKeyMsn, StrToMsnInt),
};

// On a Martix telephone, MartixPort and MartixBChannel pass and ExtKeyChannel is skipped; on other
// editions the reverse holds. Any passes on every edition.
bool InEdition(Edition edition) {
    const bool martix = Props().m_bOemMartix != 0;
    return edition == Edition::Any || (edition == Edition::Martix) == martix;
}

// This is what follows the two parameter bytes. Text is a length-prefixed text, and Channel also
// sends an empty text. Macro is the macro code, and AbVoicebox is the packed LineAbVoicebox area.
enum class Payload { Text, Channel, Macro, AbVoicebox };

// Wire layout of one key use: where P1 and P2 come from (null: 0) and what the text is.
struct UseLayout {
    IntMember p1;
    IntMember p2;
    Payload payload;
    TextMember text; // null: empty text
    // limit is the most characters GetText takes when decoding the text.
    std::size_t limit;
};

constexpr UseLayout Plain() {
    return {nullptr, nullptr, Payload::Text, nullptr, 0};
}
constexpr UseLayout WithText(TextMember text, std::size_t limit, IntMember p1 = nullptr,
                             IntMember p2 = nullptr) {
    return {p1, p2, Payload::Text, text, limit};
}
// Both ids go into the parameter bytes, and the text on the wire is empty.
constexpr UseLayout WithIds(IntMember p1, IntMember p2 = nullptr) {
    return {p1, p2, Payload::Text, nullptr, 0};
}

// Indexed by key use code; entry 0 is unused.
const UseLayout kUses[KeyUse::kLast + 1] = {
    Plain(),
    WithText(&K::m_strDialKeyMsn, 26, &K::m_nDialKeyUse),                // DIAL
    WithText(&K::m_strLineKeyMsn, 4),                                    // LINE
    {nullptr, nullptr, Payload::Channel, nullptr, 0},                    // EXT
    WithText(&K::m_strMsnKeyMsn, 26, &K::m_nMsnKeyMsnId),                // MSN
    Plain(),                                                             // VARIANT_ALL
    WithText(&K::m_strVariantKeyMsnTeam, 2),                             // VARIANT_TEAM
    WithText(&K::m_strLogOutKeyMsnTeam, 2, &K::m_nLogOutKeyMsnId),       // TEAMLOGOUT
    WithText(&K::m_strAnnounceKeyMsnInt, 4),                             // ANNOUNCE
    Plain(),                                                             // ANNOUNCE_LOOK
    WithText(&K::m_strIntercomKeyMsnInt, 4),                             // INTERCOM
    Plain(),                                                             // INTERCOM_LOOK
    WithText(&K::m_strChefKeyMsnInt, 4),                                 // CHEF
    WithText(&K::m_strSecKeyMsnInt, 4),                                  // SEC
    Plain(),                                                             // DIALFILTER
    WithText(&K::m_strAwsMsnExt, 22, &K::m_nAwsMsnId, &K::m_nAwsKeyUse), // AWS
    Plain(),                                                             // DIRECTCALL
    WithText(&K::m_strVMailPin, 23, &K::m_nVMailMsnId),                  // VMAIL
    {nullptr, nullptr, Payload::Macro, nullptr, 0},                      // MACRO
    Plain(),                                                             // HEADSET
    WithIds(&K::m_nAutoAnswerMsnId, &K::m_nAutoAnswerTimeId),            // AUTOANSWER
    {nullptr, nullptr, Payload::AbVoicebox, nullptr, 0},                 // ABVOICEBOX
    WithIds(&K::m_nUserMsnId),                                           // USER
    WithIds(&K::m_nBaleId),                                              // BALE
    WithIds(&K::m_nStatusInfoId),                                        // STATUSINFO
    Plain(),                                                             // AWS_SEC
    Plain(),                                                             // CONNECTION
    WithText(&K::m_strPendingCallbackKeyMsn, 4),                         // PENDING_CALLBACK
};

// Clamps to 0 to 99 first because two BCD digits hold no more. For example, 47 gives 0x47 and 120
// gives 0x99.
std::uint8_t ToBcd(int value) {
    const int bounded = std::clamp(value, 0, 99);
    return static_cast<std::uint8_t>((bounded / 10) << 4 | (bounded % 10));
}
// For valid digits this undoes ToBcd, so 0x47 gives 47. A nibble above 9 is taken at face value:
// 0x1A gives 1 * 10 + 10 = 20.
int FromBcd(std::uint8_t byte) {
    return (byte >> 4) * 10 + (byte & 0x0F);
}

// In the fixed macro structure, line-end bytes are replaced by 0xFF, and their presence forces the
// hex copy.
bool IsLineEnd(std::uint8_t byte) {
    return byte == 0x0A || byte == 0x0D;
}

// Returns the value of one hex digit in either case, or -1 for any other character; -1 ends
// decoding in TakeMacroValue.
int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Formats up to two ints into a 32-character buffer; snprintf cuts any longer output.
std::string Formatted(const char* pattern, int a, int b = 0) {
    char text[32];
    std::snprintf(text, sizeof text, pattern, a, b);
    return text;
}

} // namespace

// A new record starts with the default macro structure, so ReadMacroStruct has a value to decode
// when the document has none.
KeyRecord::KeyRecord() : m_strMacroValue(DefaultMacroValue()) {}

// The text part is all zeros and the data part is all 0xFF.
std::string KeyRecord::DefaultMacroValue() {
    std::string value(kMacroStructSize, '\0');
    std::fill(value.begin() + kMacroTextSize, value.end(), '\xFF');
    return value;
}

// Every byte is 0xFF. These fills clear the array before a shorter received code is copied in.
KeyRecord::MacroData KeyRecord::FilledMacroData() {
    MacroData data;
    data.fill(0xFF);
    return data;
}

LineAbVoicebox::Area KeyRecord::FilledArea() {
    LineAbVoicebox::Area area;
    area.fill(0xFF);
    return area;
}

// Records are equal only when they have the same dynamic type, equal base data and equal fields,
// so a derived record never equals a plain KeyRecord.
bool KeyRecord::operator==(const CData& other) const {
    const auto* key = dynamic_cast<const KeyRecord*>(&other);
    return key != nullptr && typeid(*this) == typeid(*key) && CData::operator==(other) &&
           SameFields(*key);
}

// Compares every table member whatever its edition, then the members the tables do not cover. The
// LineAbVoicebox parts, the packed area and the cached macro value are not compared.
bool KeyRecord::SameFields(const KeyRecord& o) const {
    const auto sameKeys = [&](const auto& keys) {
        return std::all_of(std::begin(keys), std::end(keys), [&](const FileKey& key) {
            return key.number != nullptr ? this->*key.number == o.*key.number
                                         : this->*key.text == o.*key.text;
        });
    };
    return sameKeys(kKeysBefore) && sameKeys(kKeysAfter) &&
           m_strLineAbVoicebox == o.m_strLineAbVoicebox && m_strMacroText == o.m_strMacroText &&
           m_macroData == o.m_macroData && m_macroSurplus == o.m_macroSurplus;
}

// Clearing the surplus means a macro set here carries no received extra bytes. MacroValue then
// adds the hex copy only if a line-end byte needs it.
void KeyRecord::SetMacro(std::string text, const MacroData& data) {
    m_strMacroText = std::move(text);
    m_macroData = data;
    m_macroSurplus.clear();
}

// Keeps the line and voicebox parts in step with the text, so the text should be set only through
// this method.
void KeyRecord::SetLineAbVoicebox(std::string text) {
    m_strLineAbVoicebox = std::move(text);
    LineAbVoicebox::Split(m_strLineAbVoicebox, m_strLineAbLinePart, m_strLineAbVoiceboxPart);
}

int KeyRecord::MoveFile(int direction, int /*format*/) {
    if (direction == 0)
        ReadFile();
    else
        WriteFile();
    return 1;
}

void KeyRecord::ReadFile() {
    CData_FileExRam& file = FileStore();
    std::string text;
    const auto readKeys = [&](const auto& keys) {
        for (const FileKey& key : keys) {
            if (!InEdition(key.edition))
                continue;
            // Every key is read into the same buffer with a limit of 30 characters. A missing key
            // reads with the empty default, which goes to the converter like any other text.
            file.GetString(GetName(), key.key, "", text, kFileBuffer);
            if (key.number != nullptr)
                key.readNumber(this->*key.number, text.c_str());
            else
                key.readText(this->*key.text, text.c_str());
        }
    };
    readKeys(kKeysBefore);
    // LineAbVoicebox sits between the two tables in key order.
    file.GetString(GetName(), "LineAbVoicebox", "", text, kFileBuffer);
    ReadLineAbVoicebox(text);
    readKeys(kKeysAfter);
    // The macro structure is read last, after every text and number key.
    ReadMacroStruct();
}

void KeyRecord::WriteFile() {
    CData_FileExRam& file = FileStore();
    std::string text;
    const auto writeKeys = [&](const auto& keys) {
        for (const FileKey& key : keys) {
            if (!InEdition(key.edition))
                continue;
            // Numbers go through their writers, which fill text. Texts are copied into the same
            // buffer before PutString.
            if (key.number != nullptr)
                key.writeNumber(this->*key.number, text);
            else
                text = this->*key.text;
            file.PutString(GetName(), key.key, text);
        }
    };
    writeKeys(kKeysBefore);
    file.PutString(GetName(), "LineAbVoicebox", m_strLineAbVoicebox);
    writeKeys(kKeysAfter);
    // The built value is kept in m_strMacroValue as well as being written.
    m_strMacroValue = MacroValue();
    file.PutStruct(GetName(), "MacroStruct", m_strMacroValue.data(), m_strMacroValue.size());
}

// The text is kept as written, but only as much of it as the packed wire form can carry.
void KeyRecord::ReadLineAbVoicebox(const std::string& text) {
    // FitLength decides the cut, and the trace records the whole text as it was before the cut.
    const std::size_t fit = LineAbVoicebox::FitLength(text);
    if (fit < text.size())
        Trace::Line(ClassName(), "MoveFile() LineAbVoicebox too long, cut: " + text);
    SetLineAbVoicebox(text.substr(0, fit));
}

void KeyRecord::ReadMacroStruct() {
    // The buffer starts as zeros, so a shorter stored value leaves zeros after it, and a zero at
    // the mark position means no hex copy.
    char value[kMacroValueMax] = {};
    // Only a read that returns 1 replaces the kept value, and it takes the whole buffer, trailing
    // zeros included. Otherwise the default or earlier value is decoded again.
    if (FileStore().GetStruct(GetName(), "MacroStruct", value, sizeof value) == 1)
        m_strMacroValue.assign(value, sizeof value);
    TakeMacroValue(m_strMacroValue);
}

// The structure as the document stores it, with the exact code appended where needed.
std::string KeyRecord::MacroValue() {
    std::string value(kMacroStructSize, '\0');
    // Text longer than its area is cut, and it is cut again at the first CR or LF.
    std::string text = m_strMacroText.substr(0, kMacroTextSize);
    const std::size_t lineEnd = text.find_first_of("\r\n");
    if (lineEnd != std::string::npos) {
        Trace::Line(ClassName(), "MoveFile() line end in macro text cut");
        text.resize(lineEnd);
    }
    value.replace(0, text.size(), text);
    // Any surplus forces the hex copy, because the fixed structure holds only kMacroDataSize
    // bytes.
    bool exactCodeNeeded = !m_macroSurplus.empty();
    for (std::size_t i = 0; i < kMacroDataSize; ++i) {
        const bool lineEndByte = IsLineEnd(m_macroData[i]);
        exactCodeNeeded = exactCodeNeeded || lineEndByte;
        // The fixed structure shows 0xFF in place of a line end, and the exact byte is kept in the
        // hex copy.
        value[kMacroTextSize + i] = static_cast<char>(lineEndByte ? 0xFF : m_macroData[i]);
    }
    if (!exactCodeNeeded)
        return value;
    static constexpr char kHex[] = "0123456789ABCDEF";
    // After the mark, the hex copy lists every data byte and then every surplus byte. A data byte
    // 0x0D appears as 0xFF in the structure and as "0D" here.
    value += kMacroCodeMark;
    const auto appendHex = [&](std::uint8_t byte) {
        value += kHex[byte >> 4];
        value += kHex[byte & 0x0F];
    };
    std::for_each(m_macroData.begin(), m_macroData.end(), appendHex);
    std::for_each(m_macroSurplus.begin(), m_macroSurplus.end(), appendHex);
    return value;
}

void KeyRecord::TakeMacroValue(std::string_view value) {
    char bytes[kMacroValueMax] = {};
    // Copies at most kMacroValueMax bytes; a shorter value leaves zeros behind it.
    std::memcpy(bytes, value.data(), std::min(value.size(), sizeof bytes));
    CData_CharSet::memcpycstr(m_strMacroText, bytes, kMacroTextSize);
    std::memcpy(m_macroData.data(), bytes + kMacroTextSize, kMacroDataSize);
    m_macroSurplus.clear();
    // Without the mark, the fixed data stands as decoded and the surplus stays empty.
    if (bytes[kMacroStructSize] != kMacroCodeMark)
        return;
    std::vector<std::uint8_t> code;
    // Reads digit pairs until a non-hex character or the end of the buffer. The zero after the
    // last digit stops the loop.
    for (std::size_t i = kMacroStructSize + 1; i + 1 < sizeof bytes; i += 2) {
        const int high = HexDigit(bytes[i]);
        const int low = HexDigit(bytes[i + 1]);
        if (high < 0 || low < 0)
            break;
        code.push_back(static_cast<std::uint8_t>(high << 4 | low));
    }
    // If there are fewer hex bytes than the fixed data holds, the fixed structure decoded above is
    // kept and the surplus stays empty.
    if (code.size() < kMacroDataSize) {
        Trace::Line(ClassName(), "MoveFile() MacroStruct code unreadable, structure kept");
        return;
    }
    // The hex copy replaces the fixed data, which restores any line-end bytes, and whatever is
    // left becomes the surplus.
    std::copy_n(code.begin(), kMacroDataSize, m_macroData.begin());
    m_macroSurplus.assign(code.begin() + kMacroDataSize, code.end());
}

int KeyRecord::MoveBlock(int dataDir, std::uint8_t* block, int arg) {
    switch (dataDir) {
    case DataDir::FromBlock:
        return ReadData(block);
    case DataDir::ToBlock:
        return WriteData(block);
    case DataDir::Request:
        // A request is the head written with argument 0, where WriteData passes 1.
        return PutHead(block, 0);
    default:
        return CData::MoveBlock(dataDir, block, arg);
    }
}

int KeyRecord::WriteData(std::uint8_t* block) {
    // The cursor starts just after the head that PutHead wrote.
    BlockCursor cursor(block, PutHead(block, 1));
    cursor.PutByte(m_nKeyUse);
    // An invalid key use ends the block after its use byte. ReadData stops at the same point, so
    // both sides agree on the length.
    if (!KeyUse::IsValid(m_nKeyUse))
        return cursor.Position();
    PutUseFields(cursor);
    const UseLayout& use = kUses[m_nKeyUse];
    switch (use.payload) {
    case Payload::Macro:
        // The macro code goes as a length byte followed by exactly kMacroDataSize bytes; surplus
        // bytes are not sent.
        cursor.PutByte(kMacroDataSize);
        cursor.PutBytes(m_macroData.data(), kMacroDataSize);
        break;
    case Payload::AbVoicebox:
        PutLineAbVoicebox(cursor);
        break;
    default:
        // A use without a text still sends the empty text's length byte, which ReadData skips.
        PutText(cursor, use.text ? std::string_view(this->*use.text) : "",
                BlockCursor::Text::Plain);
        break;
    }
    // Names travel only when the telephone has key names, and a macro key sends its macro text as
    // its name.
    if (Props().m_bKeyNames != 0) {
        const std::string& name = m_nKeyUse == KeyUse::Macro ? m_strMacroText : m_strKeyName;
        PutText(cursor, name, BlockCursor::Text::Converted);
    }
    return cursor.Position();
}

// The two parameter bytes of the key function.
void KeyRecord::PutUseFields(BlockCursor& cursor) const {
    // For example, a Martix EXT key with port 12 and B channel 3 sends 0x12 and 0x03. Other
    // editions send m_nExtKeyChannel and 0.
    const UseLayout& use = kUses[m_nKeyUse];
    if (use.payload == Payload::Channel) {
        const bool martix = Props().m_bOemMartix != 0;
        cursor.PutByte(martix ? ToBcd(m_nMartixPort) : m_nExtKeyChannel);
        cursor.PutByte(martix ? ToBcd(m_nMartixBChannel) : 0);
        return;
    }
    // A parameter byte with no member behind it is sent as 0.
    cursor.PutByte(use.p1 != nullptr ? this->*use.p1 : 0);
    cursor.PutByte(use.p2 != nullptr ? this->*use.p2 : 0);
}

void KeyRecord::PutText(BlockCursor& cursor, std::string_view text, BlockCursor::Text kind) const {
    // Texts are cut to 100 characters so no block can outgrow its buffer, and the cut is traced.
    if (text.size() > kMaxBlockText) {
        Trace::Line(ClassName(), "MoveBlock() text too long, cut: " + std::string(text));
        text = text.substr(0, kMaxBlockText);
    }
    cursor.PutText(text, kind);
}

void KeyRecord::PutLineAbVoicebox(BlockCursor& cursor) {
    const std::string& text = m_strLineAbVoicebox;
    // The trace reports a text longer than the packed area holds; Pack produces the bytes that are
    // actually sent.
    if (LineAbVoicebox::FitLength(text) < text.size())
        Trace::Line(ClassName(), "MoveBlock() LineAbVoicebox too long, cut: " + text);
    const LineAbVoicebox::Packed packed = LineAbVoicebox::Pack(text);
    if (packed.uncodedCount > 0)
        Trace::Line(ClassName(), "MoveBlock() LineAbVoicebox invalid char: " + text);
    // The packed area is cached in m_lineAbPacked, so building a block changes this member.
    m_lineAbPacked = packed.area;
    // Only sentLength bytes of the area follow their length byte.
    cursor.PutByte(static_cast<int>(packed.sentLength));
    cursor.PutBytes(m_lineAbPacked.data(), packed.sentLength);
}

int KeyRecord::ReadData(const std::uint8_t* block) {
    // A block with another head is refused with 0 and changes nothing.
    if (!IsOwnHead(block))
        return 0;
    BlockCursor cursor(block, HeadLength());
    // The use is stored before it is checked, so an invalid use is kept and the rest of the block
    // is left unread.
    m_nKeyUse = cursor.GetByte();
    if (!KeyUse::IsValid(m_nKeyUse))
        return cursor.Position();
    // Both parameter bytes are read for every valid use, even uses that store neither.
    GetUseFields(cursor);
    const UseLayout& use = kUses[m_nKeyUse];
    if (use.payload == Payload::Macro)
        GetMacro(cursor);
    else if (use.payload == Payload::AbVoicebox)
        GetLineAbVoicebox(cursor);
    else if (use.text != nullptr)
        cursor.GetText(this->*use.text, use.limit, BlockCursor::Text::Plain);
    else
        cursor.GetByte(); // the empty text's length byte
    if (Props().m_bKeyNames != 0) {
        std::string name;
        // The name is decoded with the limit from ReceivedNameLimit and handed on through
        // TakeReceivedName.
        cursor.GetText(name, ReceivedNameLimit(), BlockCursor::Text::Converted);
        TakeReceivedName(std::move(name));
    }
    return cursor.Position();
}

void KeyRecord::GetUseFields(BlockCursor& cursor) {
    const UseLayout& use = kUses[m_nKeyUse];
    const int p1 = cursor.GetByte();
    const int p2 = cursor.GetByte();
    // On Martix, the EXT bytes are the BCD port and B channel. On other editions only the first
    // byte is the channel and the second is dropped.
    if (use.payload == Payload::Channel && Props().m_bOemMartix != 0) {
        m_nMartixPort = FromBcd(static_cast<std::uint8_t>(p1));
        m_nMartixBChannel = FromBcd(static_cast<std::uint8_t>(p2));
    } else if (use.payload == Payload::Channel) {
        m_nExtKeyChannel = p1;
    }
    if (use.p1 != nullptr)
        this->*use.p1 = p1;
    if (use.p2 != nullptr)
        this->*use.p2 = p2;
    // A dial key whose kind is outside 1 to 3 falls back to kind 1.
    if (m_nKeyUse == KeyUse::Dial && (p1 < 1 || p1 > 3))
        m_nDialKeyUse = 1;
}

void KeyRecord::GetMacro(BlockCursor& cursor) {
    // The received length is capped at kMaxReceivedMacro. The first kMacroDataSize bytes fill the
    // data, which stays 0xFF beyond a shorter code, and the rest becomes the surplus kept for the
    // document.
    const std::vector<std::uint8_t> code =
        cursor.GetBytes(std::min<std::size_t>(cursor.GetByte(), kMaxReceivedMacro));
    const std::size_t kept = std::min(code.size(), kMacroDataSize);
    m_macroData = FilledMacroData();
    std::copy_n(code.begin(), kept, m_macroData.begin());
    m_macroSurplus.assign(code.begin() + static_cast<std::ptrdiff_t>(kept), code.end());
}

void KeyRecord::GetLineAbVoicebox(BlockCursor& cursor) {
    // Uses the same length cap as the macro code. Bytes beyond the area are dropped and traced,
    // and a shorter code leaves the rest of the area 0xFF before it is unpacked into the text and
    // its parts.
    const std::vector<std::uint8_t> packed =
        cursor.GetBytes(std::min<std::size_t>(cursor.GetByte(), kMaxReceivedMacro));
    const std::size_t kept = std::min(packed.size(), LineAbVoicebox::kAreaSize);
    if (kept < packed.size())
        Trace::Line(ClassName(), "MoveBlock() LineAbVoicebox longer than its area, cut");
    m_lineAbPacked = FilledArea();
    std::copy_n(packed.begin(), kept, m_lineAbPacked.begin());
    SetLineAbVoicebox(LineAbVoicebox::Unpack(m_lineAbPacked));
}

std::string KeyRecord::GetInfo(int which) const {
    switch (which) {
    case 0:
        // 0 is the label, 1 the use text, 2 the parameters, and 3 the name, which is the macro
        // text for a macro key.
        return Label();
    case 1:
        return UseText();
    case 2:
        return ParameterText();
    case 3:
        return m_nKeyUse == KeyUse::Macro ? m_strMacroText : m_strKeyName;
    default:
        return CData::GetInfo(which);
    }
}

std::string KeyRecord::UseText() const {
    if (!KeyUse::IsValid(m_nKeyUse))
        return {};
    // Text ids run in key-use order in two ranges: DIAL to MACRO start from the dial-key text, and
    // HEADSET onward start from kKeyUseTextHeadset. For example, MSN (use 4) takes
    // IDS_STR_KEY_INF_DIALKEY + 3.
    const unsigned id =
        m_nKeyUse <= KeyUse::Macro
            ? IDS_STR_KEY_INF_DIALKEY + static_cast<unsigned>(m_nKeyUse - 1)
            : kKeyUseTextHeadset + static_cast<unsigned>(m_nKeyUse - KeyUse::Headset);
    std::string text = LoadUiString(id);
    static constexpr unsigned kDialKinds[] = {IDS_STR_KEY_INF_MSN, IDS_STR_KEY_INF_DTMF,
                                              IDS_STR_KEY_INF_KEYPAD};
    static constexpr unsigned kAwsKinds[] = {IDS_STR_KEY_INF_AWS_FIX, IDS_STR_KEY_INF_AWS_DELAY,
                                             IDS_STR_KEY_INF_AWS_BUSY};
    switch (m_nKeyUse) {
    case KeyUse::Dial:
        if (m_nDialKeyUse >= 1 && m_nDialKeyUse <= 3)
            text += " " + LoadUiString(kDialKinds[m_nDialKeyUse - 1]);
        break;
    case KeyUse::Msn:
        // The MSN id is added in brackets, so id 2 gives " [2]".
        text += Formatted(" [%01d]", m_nMsnKeyMsnId);
        break;
    case KeyUse::Aws:
        text += Formatted(" [%01d]", m_nAwsMsnId);
        // The AWS kind text follows the bracket with no space between them.
        if (m_nAwsKeyUse >= 1 && m_nAwsKeyUse <= 3)
            text += LoadUiString(kAwsKinds[m_nAwsKeyUse - 1]);
        break;
    case KeyUse::VMail:
        text += Formatted(" [%01d]", m_nVMailMsnId);
        break;
    default:
        break;
    }
    return text;
}

std::string KeyRecord::ParameterText() const {
    const auto teamOrAll = [](const std::string& team) {
        return team.empty() ? LoadUiString(IDS_STR_KEY_INF_ALL) : team;
    };
    switch (m_nKeyUse) {
    case KeyUse::Ext:
        if (Props().m_bOemMartix != 0)
            return Formatted("%d/%d", m_nMartixPort, m_nMartixBChannel);
        // Outside Martix, the channel shows its two nibbles in lower-case hex, so 0x2A gives
        // "2/a".
        return Formatted("%01x/%01x", (m_nExtKeyChannel >> 4) & 0x0F, m_nExtKeyChannel & 0x0F);
    case KeyUse::VariantAll:
        return LoadUiString(IDS_STR_KEY_INF_ALL);
    case KeyUse::VariantTeam:
        return teamOrAll(m_strVariantKeyMsnTeam);
    case KeyUse::TeamLogout:
        return teamOrAll(m_strLogOutKeyMsnTeam);
    case KeyUse::AnnounceLook:
    case KeyUse::IntercomLook:
    case KeyUse::Headset:
    case KeyUse::AwsSec:
    case KeyUse::Connection:
        return LoadUiString(IDS_STR_KEY_INF_ONOFF);
    case KeyUse::AbVoicebox:
        return m_strLineAbVoicebox;
    case KeyUse::VMail:
        // The voice-mail PIN is a secret: lists and printed labels show only that there is one.
        return m_strVMailPin.empty() ? std::string() : std::string(kPinMask);
    case KeyUse::Bale:
        return Formatted("%d", m_nBaleId);
    case KeyUse::StatusInfo:
        if (m_nStatusInfoId == 1 || m_nStatusInfoId == 2)
            return LoadUiString(m_nStatusInfoId == 1 ? kStatusInfoText1 : kStatusInfoText2);
        return Formatted("%02d", m_nStatusInfoId);
    default:
        break;
    }
    // Any other use shows its stored text from kUses, or nothing when the use has no text or is
    // invalid.
    if (!KeyUse::IsValid(m_nKeyUse) || kUses[m_nKeyUse].text == nullptr)
        return {};
    return this->*kUses[m_nKeyUse].text;
}
