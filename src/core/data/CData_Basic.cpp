/*
 * Holds the telephone's basic settings and moves them between a document section and nine numbered
 * device blocks, plus a PIN block. The kFileKeys table drives ReadFile, WriteFile and operator==
 * in one order, and the file methods skip a key when its Gate is closed for the current model.
 * MoveBlock maps a part number to a block id through BlockIdOf and writes or checks a two-byte
 * header. MovePart then calls that part's mover, which both builds and decodes depending on a
 * flag, so both directions keep one byte order. The program language is one static shared by all
 * instances and is read by the constructor.
 */
#include "data/CData_Basic.h"

#include "common_files/StringSource.h"
#include "common_files/Trace.h"
#include "data/BlockCursor.h"
#include "data/CData_FileExRam.h"
#include "phonetype/PhoneTypeProperties.h"
#include "types/CData_Types.h"
#include "types/FieldFormat.h"

#include <array>
#include <utility>

namespace {

constexpr std::string_view kClass = "CData_Basic";
constexpr unsigned kPayMultDefaultString = 320;
constexpr unsigned kPayStrDefaultString = 321;

using Text = BlockCursor::Text;
using B = CData_Basic;
using NumberReader = int (*)(int&, const char*);
using NumberWriter = int (*)(int&, std::string&);
using TextReader = int (*)(std::string&, const char*);

// The capability behind a document key; Always for keys every model has.
enum class Gate {
    Always,
    HeadSetTypeSelect,
    SmsExtension,
    CallFilter,
    UusFilter,
    AutoAnswer,
    VoiceBoxNo,
    ToneBlockExt
};

// Checks the current model's properties on each call. Any value outside the listed gates returns
// false.
bool IsOpen(Gate gate) {
    const PhoneTypeProperties& props = Props();
    switch (gate) {
    case Gate::Always:
        return true;
    case Gate::HeadSetTypeSelect:
        return props.m_bHeadSetTypeSelect != 0;
    case Gate::SmsExtension:
        return props.HasSmsExtension();
    case Gate::CallFilter:
        return props.m_bCallFilter != 0;
    case Gate::UusFilter:
        return props.m_bUusFilter != 0;
    case Gate::AutoAnswer:
        return props.m_bAutoAnswer != 0;
    case Gate::VoiceBoxNo:
        return props.m_bVoiceBoxNo != 0;
    case Gate::ToneBlockExt:
        return props.m_bToneBlockExt != 0;
    }
    return false;
}

enum class Kind { Number, Text, PayCounter, HeadSet };

// One document key: its conversion and the member behind it.
struct FileKey {
    std::string_view key;
    Kind kind;
    Gate gate = Gate::Always;
    int B::*number = nullptr;
    NumberReader readNumber = nullptr;
    NumberWriter writeNumber = nullptr;
    std::string B::*text = nullptr;
    TextReader readText = nullptr;
};

// Builds a Number entry whose text slots stay null.
constexpr FileKey Number(std::string_view key, int B::*member, NumberReader reader,
                         NumberWriter writer, Gate gate = Gate::Always) {
    return {key, Kind::Number, gate, member, reader, writer, nullptr, nullptr};
}

// A Number entry that uses the shared bool converters.
constexpr FileKey Switch(std::string_view key, int B::*member, Gate gate = Gate::Always) {
    return Number(key, member, CData_Types::StrToBool, CData_Types::BoolToStr, gate);
}

// Each Min/Max pair becomes a plain function, so a range fits the NumberReader slot; for example,
// Range<0, 2> parses with StrToInt(value, text, 0, 2).
template <int Min, int Max> int ReadRange(int& value, const char* text) {
    return CData_Types::StrToInt(value, text, Min, Max);
}

template <int Min, int Max> int WriteRange(int& value, std::string& text) {
    return CData_Types::IntToStr(value, text, Min, Max);
}

template <int Min, int Max>
constexpr FileKey Range(std::string_view key, int B::*member, Gate gate = Gate::Always) {
    return Number(key, member, ReadRange<Min, Max>, WriteRange<Min, Max>, gate);
}

// Text entries have no writer, because WriteFile copies the member text unchanged.
constexpr FileKey TextKey(std::string_view key, std::string B::*member, TextReader reader,
                          Gate gate = Gate::Always) {
    return {key, Kind::Text, gate, nullptr, nullptr, nullptr, member, reader};
}

namespace T = CData_Types;

// The document keys in the order they are read and written.
constexpr FileKey kFileKeys[] = {
    Number("DialFilterUse", &B::m_nDialFilterUse, T::StrToDialFilterUse, T::DialFilterUseToStr),
    Number("Silence", &B::m_nSilence, T::StrToSilence, T::SilenceToStr),
    Number("LcrMode", &B::m_nLcrMode, T::StrToLcrMode, T::LcrModeToStr),
    Number("DispCall", &B::m_nDispCall, T::StrToDispCall, T::DispCallToStr),
    Number("DispCharge", &B::m_nDispCharge, T::StrToDispCharge, T::DispChargeToStr),
    TextKey("DialPre", &B::m_strDialPre, T::StrToDialPre),
    TextKey("DialPreInt", &B::m_strDialPreInt, T::StrToDialPre),
    TextKey("PayMult", &B::m_strPayMult, T::StrToPayMult),
    TextKey("PayStr", &B::m_strPayStr, T::StrToPayStr),
    TextKey("ParkCode", &B::m_strParkCode, T::StrToParkCode),
    TextKey("UnitName", &B::m_strUnitName, T::StrToUnitName),
    TextKey("DirectCall", &B::m_strDirectCall, T::StrToMsnExt),
    Number("LoudBox", &B::m_nLoudBox, T::StrToLoud, T::LoudToStr),
    Number("LoudHand", &B::m_nLoudHand, T::StrToLoudHand, T::LoudHandToStr),
    Number("LoudKnock", &B::m_nLoudKnock, T::StrToLoud, T::LoudToStr),
    Number("LoudAlarmCall", &B::m_nLoudAlarmCall, T::StrToLoud, T::LoudToStr),
    Number("LoudSilence", &B::m_nLoudSilence, T::StrToLoud, T::LoudToStr),
    Number("LcrRepeat", &B::m_nLcrRepeat, T::StrToLcrRepeat, T::LcrRepeatToStr),
    Number("PabxType", &B::m_nPabxType, T::StrToPabxType, T::PabxTypeToStr),
    Number("DialLen", &B::m_nDialLen, T::StrToDialLen, T::DialLenToStr),
    {"PayCounter", Kind::PayCounter},
    Switch("KM1", &B::m_bKM1),
    Switch("AutoExt", &B::m_bAutoExt),
    Range<0, 2>("ToneKnock", &B::m_nToneKnock),
    Switch("ToneError", &B::m_bToneError),
    Switch("ToneQuit", &B::m_bToneQuit),
    Switch("KnockRepeat", &B::m_bKnockRepeat),
    Switch("DispNumberOut", &B::m_bDispNumberOut),
    Switch("DispNumberIn", &B::m_bDispNumberIn),
    Switch("DispNumberListLed", &B::m_bDispNumberListLed),
    Switch("LetterLarge", &B::m_bLetterLarge),

    {"HeadSet", Kind::HeadSet},
    Range<0, 9>("HeadSetType", &B::m_nHeadSetType, Gate::HeadSetTypeSelect),

    Switch("Lcr", &B::m_bLcr),
    Switch("PabxAtLowPower", &B::m_bPabxAtLowPower),
    Switch("FreeSpeakSilence", &B::m_bFreeSpeakSilence),
    Number("DisplayLanguage", &B::m_nDisplayLanguage, T::StrToDispLan, T::DispLanToStr),
    TextKey("SmsServiceNo", &B::m_strSmsServiceNo, T::StrToSmsServiceNo),

    Range<0, 2>("DefaultSMSServer", &B::m_nDefaultSMSServer, Gate::SmsExtension),
    TextKey("SmsServiceNo2", &B::m_strSmsServiceNo2, T::StrToSmsServiceNoExt, Gate::SmsExtension),
    TextKey("SmsServiceNo3", &B::m_strSmsServiceNo3, T::StrToSmsServiceNoExt, Gate::SmsExtension),

    Range<0, 2>("Keypad", &B::m_nKeypad),
    Switch("LinkEndInfo", &B::m_bLinkEndInfo),

    Number("CallFilterUse", &B::m_nCallFilterUse, T::StrToCallFilterUse, T::CallFilterUseToStr,
           Gate::CallFilter),

    Switch("UusFilterInternal", &B::m_bUusFilterInternal, Gate::UusFilter),
    Switch("UusFilterExternal", &B::m_bUusFilterExternal, Gate::UusFilter),

    Range<0, 2>("AutoAnswerTime", &B::m_nAutoAnswerTime, Gate::AutoAnswer),

    TextKey("VoiceBoxNo", &B::m_strVoiceBoxNo, T::StrToMsnInt, Gate::VoiceBoxNo),

    Number("LoudAttention", &B::m_nLoudAttention, T::StrToLoudAttention, T::LoudAttentionToStr,
           Gate::ToneBlockExt),
    Switch("SilenceMsn1", &B::m_bSilenceMsn1, Gate::ToneBlockExt),
    Range<0, 2>("ToneKnockIntern", &B::m_nToneKnockIntern, Gate::ToneBlockExt),
    Range<0, 2>("StatusLed", &B::m_nStatusLed, Gate::ToneBlockExt),
    Range<0, 1>("SkPhonebook", &B::m_nSkPhonebook, Gate::ToneBlockExt),
};

// HeadSet on models with headset types: any type number is read, only 0 to 2 are written.
constexpr int kHeadSetReadMax = 9;
constexpr int kHeadSetWriteMax = 2;

// Display language codes and the user-interface strings that name them.
constexpr std::pair<int, unsigned> kLanguageNames[] = {
    {1, 352},  {2, 353},  {3, 354},  {5, 355},  {6, 356},  {7, 357},  {8, 358},  {10, 365},
    {11, 359}, {14, 360}, {16, 361}, {18, 366}, {20, 362}, {21, 363}, {22, 364},
};

// Wire length of the charge counter and the room of the voice-box number in its block; the
// other texts take their limits from their field formats.
constexpr int kPayCounterLength = 4;
// Limit for the voice-box number in block part 8.
constexpr std::size_t kNumberLimit = 26;
// Header byte of the PIN block, which BuildPinBlock writes before the flag byte 1.
constexpr std::uint8_t kPinBlockId = 0x18;

// One helper for both directions, so each mover puts and gets its bytes in the same order.
void MoveByte(BlockCursor& cursor, bool build, int& field) {
    if (build)
        cursor.PutByte(field);
    else
        field = cursor.GetByte();
}

// A text is built and decoded with the same limit, so no block carries more than is read back.
void MoveText(BlockCursor& cursor, bool build, std::string& field, std::size_t limit, Text kind) {
    // Building clips the text; for example, a 30-character field with a limit of 26 sends its
    // first 26 characters.
    if (build)
        cursor.PutText(std::string_view(field).substr(0, limit), kind);
    else
        cursor.GetText(field, limit, kind);
}

// Decoding, building and requesting; the other directions are the base class's.
bool MovesParts(int dataDir) {
    return dataDir == DataDir::FromBlock || dataDir == DataDir::ToBlock ||
           dataDir == DataDir::Request;
}

// A function-local static, set to "UK" on first use and shared by every CData_Basic. Objects keep
// the display language they took in their constructor, even if the program language changes later.
std::string& ProgramLanguageText() {
    static std::string language = "UK";
    return language;
}

} // namespace

// Defaults come from user-interface strings parsed by the same readers as the document, so they
// follow the same rules.
CData_Basic::CData_Basic() {
    CData_Types::StrToPayMult(m_strPayMult, LoadUiString(kPayMultDefaultString).c_str());
    CData_Types::StrToPayStr(m_strPayStr, LoadUiString(kPayStrDefaultString).c_str());
    CData_Types::StrToDispLan(m_nDisplayLanguage, ProgramLanguage().c_str());
    MakeName("Basic");
}

void CData_Basic::SetProgramLanguage(std::string_view code) {
    ProgramLanguageText() = code;
}

const std::string& CData_Basic::ProgramLanguage() {
    return ProgramLanguageText();
}

// Stores the index as the id, then remakes the name.
void CData_Basic::SetIndex(std::uint32_t index) {
    m_nId = index;
    MakeName("Basic");
}

// A record of another type, or one that differs in the base part, is unequal. Every table key is
// compared whatever its gate, so members of capabilities the model lacks still count; the HeadSet
// entry compares both headset members.
bool CData_Basic::operator==(const CData& other) const {
    const auto* basic = dynamic_cast<const CData_Basic*>(&other);
    if (basic == nullptr || !CData::operator==(other))
        return false;
    for (const FileKey& key : kFileKeys) {
        switch (key.kind) {
        case Kind::Number:
            if (this->*key.number != basic->*key.number)
                return false;
            break;
        case Kind::Text:
            if (this->*key.text != basic->*key.text)
                return false;
            break;
        case Kind::PayCounter:
            if (m_nPayCounter != basic->m_nPayCounter)
                return false;
            break;
        case Kind::HeadSet:
            if (m_nHeadSet != basic->m_nHeadSet || m_bHeadSet != basic->m_bHeadSet)
                return false;
            break;
        }
    }
    return true;
}

std::unique_ptr<CData> CData_Basic::NewDeepCopy() const {
    return std::make_unique<CData_Basic>(*this);
}

// Direction 0 reads; any other value writes. The format is ignored, and the method always returns
// 1.
int CData_Basic::MoveFile(int direction, int /*format*/) {
    if (direction == 0)
        ReadFile();
    else
        WriteFile();
    return 1;
}

void CData_Basic::ReadFile() {
    CData_FileExRam& file = FileStore();
    // Decides once which headset member the HeadSet key fills.
    const bool headSetTypes = Props().m_bHeadSetTypes != 0;
    std::string value;
    for (const FileKey& key : kFileKeys) {
        if (!IsOpen(key.gate))
            continue;
        // A missing key reads as the empty text, which each reader turns into its value.
        file.GetString(GetName(), key.key, "", value);
        const char* text = value.c_str();
        switch (key.kind) {
        case Kind::Number:
            key.readNumber(this->*key.number, text);
            break;
        case Kind::Text:
            key.readText(this->*key.text, text);
            break;
        case Kind::PayCounter:
            CData_Types::StrToPayCounter(m_nPayCounter, text);
            break;
        // With headset types, a number 0..9 goes into m_nHeadSet; otherwise a switch goes into
        // m_bHeadSet, and the other member is left alone.
        case Kind::HeadSet:
            if (headSetTypes)
                CData_Types::StrToInt(m_nHeadSet, text, 0, kHeadSetReadMax);
            else
                CData_Types::StrToBool(m_bHeadSet, text);
            break;
        }
    }
}

// Every case sets text before PutString, so one buffer serves all keys. A key whose gate is closed
// is not written at all.
void CData_Basic::WriteFile() {
    CData_FileExRam& file = FileStore();
    const bool headSetTypes = Props().m_bHeadSetTypes != 0;
    std::string text;
    for (const FileKey& key : kFileKeys) {
        if (!IsOpen(key.gate))
            continue;
        switch (key.kind) {
        case Kind::Number:
            key.writeNumber(this->*key.number, text);
            break;
        case Kind::Text:
            text = this->*key.text;
            break;
        case Kind::PayCounter:
            CData_Types::PayCounterToStr(m_nPayCounter, text);
            break;
        case Kind::HeadSet:
            if (headSetTypes)
                CData_Types::IntToStr(m_nHeadSet, text, 0, kHeadSetWriteMax);
            else
                CData_Types::BoolToStr(m_bHeadSet, text);
            break;
        }
        file.PutString(GetName(), key.key, text);
    }
}

// Part numbers 0..8 select block ids; parts 1, 7 and 8 depend on the model. Any other part gives
// -1, which makes MoveBlock pass the call to the base class.
int CData_Basic::BlockIdOf(int part) {
    const PhoneTypeProperties& props = Props();
    switch (part) {
    case 0:
        return 0x30;
    case 1:
        return props.m_bToneBlockExt ? 0x39 : 0x31;
    case 2:
        return 0x32;
    case 3:
        return 0x33;
    case 4:
        return 0x34;
    case 5:
        return 0x38;
    case 6:
        return 0x11;
    case 7:
        return props.m_bSmsExt2 ? 0x41 : 0x40;
    case 8:
        return props.m_edition == Edition::Orvex && props.m_bVoiceBoxNo ? 0x37 : 0x35;
    default:
        return -1;
    }
}

int CData_Basic::MoveBlock(int dataDir, std::uint8_t* block, int arg) {
    Trace::Line(kClass, "MoveBlock()");
    // The PIN part is only built here; every other direction for it goes to the base class.
    if (arg == kPinPart) {
        if (dataDir == DataDir::ToBlock)
            return BuildPinBlock(block);
        return CData::MoveBlock(dataDir, block, arg);
    }
    const int blockId = BlockIdOf(arg);
    if (blockId < 0 || !MovesParts(dataDir))
        return CData::MoveBlock(dataDir, block, arg);
    if (arg == 6)
        Trace::Line(kClass, "UNIT NAME");
    else if (arg == 7)
        Trace::Line(kClass, "SMS ServiceNo");
    else if (arg == 8)
        Trace::Line(kClass, "Keypad /DTMF...");
    BlockCursor cursor(block, 0);
    // A decoded block must start with the part's id followed by a 1; otherwise 0 is returned and
    // nothing changes.
    if (dataDir == DataDir::FromBlock) {
        if (!cursor.Expect(blockId) || !cursor.Expect(1))
            return 0;
        MovePart(arg, cursor, false);
        return cursor.Position();
    }
    // A build writes the id, the flag 1 and the payload. A request writes the id and a 0 with no
    // payload, so a request for part 2 is 0x32, 0x00.
    cursor.PutByte(blockId);
    cursor.PutByte(dataDir == DataDir::ToBlock ? 1 : 0);
    if (dataDir == DataDir::ToBlock)
        MovePart(arg, cursor, true);
    return cursor.Position();
}

// The list order must match the part numbers of BlockIdOf. Parts reach here only after BlockIdOf
// has accepted them.
void CData_Basic::MovePart(int part, BlockCursor& cursor, bool build) {
    using Mover = void (CData_Basic::*)(BlockCursor&, bool);
    static constexpr std::array<Mover, kPartCount> kMovers = {
        &CData_Basic::MoveSwitches, &CData_Basic::MoveTones,   &CData_Basic::MoveLcr,
        &CData_Basic::MoveHeadSet,  &CData_Basic::MoveDisplay, &CData_Basic::MoveCharges,
        &CData_Basic::MoveUnitName, &CData_Basic::MoveSms,     &CData_Basic::MoveKeypad,
    };
    (this->*kMovers[static_cast<std::size_t>(part)])(cursor, build);
}

// Basic block 0: 0x30.
void CData_Basic::MoveSwitches(BlockCursor& cursor, bool build) {
    for (int* field : {&m_bAutoExt, &m_bPabxAtLowPower, &m_bFreeSpeakSilence, &m_bKM1,
                       &m_nDialFilterUse, &m_nDialLen})
        MoveByte(cursor, build, *field);
    // The optional bytes follow the fixed ones, so the payload length depends on the model's
    // capabilities.
    if (Props().m_bCallFilterUse)
        MoveByte(cursor, build, m_nCallFilterUse);
    if (Props().m_bUusFilter) {
        MoveByte(cursor, build, m_bUusFilterInternal);
        MoveByte(cursor, build, m_bUusFilterExternal);
    }
}

// Basic block 1: 0x31 or the extended tone block 0x39.
void CData_Basic::MoveTones(BlockCursor& cursor, bool build) {
    for (int* field : {&m_nToneKnock, &m_bToneError, &m_bToneQuit, &m_bKnockRepeat, &m_nSilence,
                       &m_nLoudBox, &m_nLoudHand, &m_nLoudKnock, &m_nLoudSilence})
        MoveByte(cursor, build, *field);
    if (Props().m_bAlarmCall)
        MoveByte(cursor, build, m_nLoudAlarmCall);
    // The extra tone bytes depend on the same property that makes BlockIdOf choose 0x39 instead of
    // 0x31.
    if (Props().m_bToneBlockExt) {
        for (int* field : {&m_nLoudAttention, &m_bSilenceMsn1, &m_nToneKnockIntern, &m_nStatusLed,
                           &m_nSkPhonebook})
            MoveByte(cursor, build, *field);
    }
}

// Basic block 2: 0x32: the mode in the high and the repeat count in the low four bits.
void CData_Basic::MoveLcr(BlockCursor& cursor, bool build) {
    MoveByte(cursor, build, m_bLcr);
    if (build) {
        // For example, mode 2 with repeat 5 gives 2*16+5 = 37; decoding gives 37 >> 4 = 2 and 37 &
        // 0x0F = 5.
        cursor.PutByte(m_nLcrMode * 16 + m_nLcrRepeat);
        return;
    }
    const int both = cursor.GetByte();
    m_nLcrMode = both >> 4;
    m_nLcrRepeat = both & 0x0F;
}

// Basic block 3: 0x33.
void CData_Basic::MoveHeadSet(BlockCursor& cursor, bool build) {
    MoveByte(cursor, build, m_bLetterLarge);
    // Uses the same model property as ReadFile and WriteFile to choose between the headset number
    // and the headset switch.
    MoveByte(cursor, build, Props().m_bHeadSetTypes ? m_nHeadSet : m_bHeadSet);
    MoveByte(cursor, build, m_nPabxType);
    if (Props().m_bHeadSetTypeSelect)
        MoveByte(cursor, build, m_nHeadSetType);
    if (Props().m_bAutoAnswer)
        MoveByte(cursor, build, m_nAutoAnswerTime);
}

// Basic block 4: 0x34.
void CData_Basic::MoveDisplay(BlockCursor& cursor, bool build) {
    for (int* field : {&m_bDispNumberOut, &m_bDispNumberIn, &m_nDispCall, &m_nDispCharge})
        MoveByte(cursor, build, *field);
    MoveByte(cursor, build, m_bDispNumberListLed);
    // The display language byte is added last, and only on models with that property.
    if (Props().m_bDisplayLanguage)
        MoveByte(cursor, build, m_nDisplayLanguage);
}

// Basic block 5: 0x38: charge multiplier, charge text, codes and the charge counter trailer,
// which older telephones leave out.
void CData_Basic::MoveCharges(BlockCursor& cursor, bool build) {
    if (build) {
        int mantissa = 0;
        int exponent = 0;
        // The multiplier text is split into a two-byte mantissa and a one-byte exponent, and
        // decoding joins them back into the text.
        CData_Types::PayMultToMantExp(mantissa, exponent, m_strPayMult.c_str());
        cursor.PutNumber(static_cast<std::uint32_t>(mantissa), 2);
        cursor.PutByte(exponent);
    } else {
        const auto mantissa = static_cast<int>(cursor.GetNumber(2));
        const int exponent = cursor.GetByte();
        CData_Types::MantExpToPayMult(mantissa, exponent, m_strPayMult);
    }
    namespace F = FieldFormats;
    MoveText(cursor, build, m_strPayStr, F::kPayStr.MaxLength(), Text::Converted);
    MoveText(cursor, build, m_strParkCode, F::kParkCode.MaxLength(), Text::Plain);
    MoveText(cursor, build, m_strDialPre, F::kDialPre.MaxLength(), Text::Plain);
    MoveText(cursor, build, m_strDialPreInt, F::kDialPre.MaxLength(), Text::Plain);
    MoveText(cursor, build, m_strDirectCall, F::kDirectCall.MaxLength(), Text::Plain);
    // A build always adds a length byte of 4 and the four-byte counter. When decoding, a next byte
    // of at least 4 is taken as that length byte and skipped before the counter is read. A smaller
    // byte sets the counter to 0 and reads nothing more.
    if (build) {
        cursor.PutByte(kPayCounterLength);
        cursor.PutNumber(m_nPayCounter, kPayCounterLength);
    } else if (cursor.Peek() >= kPayCounterLength) {
        cursor.GetByte();
        m_nPayCounter = cursor.GetNumber(kPayCounterLength);
    } else {
        m_nPayCounter = 0;
    }
}

// Basic block 6: 0x11.
void CData_Basic::MoveUnitName(BlockCursor& cursor, bool build) {
    MoveText(cursor, build, m_strUnitName, FieldFormats::kUnitName.MaxLength(), Text::Converted);
}

// Basic block 7: 0x40, or 0x41 with the second SMS capability.
void CData_Basic::MoveSms(BlockCursor& cursor, bool build) {
    const std::size_t extLimit = FieldFormats::kSmsServiceNoExt.MaxLength();
    MoveText(cursor, build, m_strSmsServiceNo, FieldFormats::kSmsServiceNo.MaxLength(),
             Text::Plain);
    // The first number always travels. The default server and the two extra numbers follow only
    // with the SMS extension, whichever of 0x40 and 0x41 carries them.
    if (!Props().HasSmsExtension())
        return;
    MoveByte(cursor, build, m_nDefaultSMSServer);
    MoveText(cursor, build, m_strSmsServiceNo2, extLimit, Text::Plain);
    MoveText(cursor, build, m_strSmsServiceNo3, extLimit, Text::Plain);
}

// Basic block 8: 0x35 or 0x37: the telephone's byte says "no link end info", hence inverted.
void CData_Basic::MoveKeypad(BlockCursor& cursor, bool build) {
    MoveByte(cursor, build, m_nKeypad);
    // Only 1 is sent as 0; any other value, such as 2, is sent as 1. When decoding, 0 gives 1 and
    // any nonzero byte gives 0.
    if (build)
        cursor.PutByte(m_bLinkEndInfo == 1 ? 0 : 1);
    else
        m_bLinkEndInfo = cursor.GetByte() == 0 ? 1 : 0;
    if (Props().m_bVoiceBoxNo)
        MoveText(cursor, build, m_strVoiceBoxNo, kNumberLimit, Text::Plain);
}

// Id byte, flag 1, then the PIN as plain text; unlike MoveText, this does not clip the PIN.
int CData_Basic::BuildPinBlock(std::uint8_t* block) const {
    BlockCursor cursor(block, 0);
    cursor.PutByte(kPinBlockId);
    cursor.PutByte(1);
    cursor.PutText(m_strPin, Text::Plain);
    return cursor.Position();
}

// A linear search of kLanguageNames; a code that is not listed, such as 4, gives 0.
unsigned CData_Basic::LanguageNameId(int code) {
    for (const auto& [language, stringId] : kLanguageNames)
        if (language == code)
            return stringId;
    return 0;
}

// Treats which as a display language code and returns an empty text when the code has no name
// string.
std::string CData_Basic::GetInfo(int which) const {
    const unsigned stringId = LanguageNameId(which);
    return stringId != 0 ? LoadUiString(stringId) : std::string();
}
