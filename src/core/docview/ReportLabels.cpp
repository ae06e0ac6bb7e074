#include "ReportLabels.h"

#include "common_files/CUiTextStore.h"
#include "common_files/ResourceIds.h"

#include <algorithm>
#include <string_view>

namespace ReportLabels {
namespace {

// A group frame of a page; id 0 where the page's frame has no text of the language file.
struct Group {
    unsigned id;
    const char* text;
};

// One setting as a page shows it: the document's name, the page, its frame (null for none)
// and the label control (0 where only the built-in text exists).
struct Label {
    std::string_view setting;
    unsigned dialogId;
    const Group* group;
    unsigned controlId;
    const char* text;
};

constexpr Group kLoudness{0, "Loudness"};
constexpr Group kTones{0, "Tones"};
constexpr Group kDisplay{0, "Display"};
constexpr Group kAudio{IDC_BASICSIGNAL_AUDIO_STATIC, "Audio outputs"};
constexpr Group kLine{0, "Line"};
constexpr Group kLcr{IDC_BASICDIAL_LCR_FRAME, "Least-cost routing"};
constexpr Group kFilters{0, "Filters"};
constexpr Group kNumbers{0, "Numbers"};
constexpr Group kUus{IDC_BASICDIAL_UUS_STATIC, "User-to-user information"};
constexpr Group kSmsCentres{0, "SMS service centres"};
constexpr Group kDeflection{0, "Call deflection"};

constexpr unsigned kVersion = IDD_DLG_VERSION;
constexpr unsigned kBasic = IDD_DLGE_BASIC;
constexpr unsigned kSignal = IDD_DLGE_BASICSIGNAL;
constexpr unsigned kDial = IDD_DLGE_BASICDIAL;
constexpr unsigned kAnswer = IDD_DLGS_ANSWERMACHINE;

constexpr Label kLabels[] = {
    {"PhoneType", kVersion, nullptr, IDC_VERSION_PHONETYPE_STATIC, "Type"},
    {"SerialNo", kVersion, nullptr, IDC_VERSION_SERIALNO_STATIC, "Serial number"},
    {"LcrSupport", kVersion, nullptr, IDC_VERSION_LCRSUPPORT_STATIC, "LCR"},
    {"Country", kVersion, nullptr, IDC_VERSION_COUNTRY_STATIC, "Country"},
    {"Version", kVersion, nullptr, IDC_VERSION_VERSION_STATIC, "Version"},
    {"Release", kVersion, nullptr, IDC_VERSION_RELEASE_STATIC, "Release"},
    {"DbVersion", kVersion, nullptr, IDC_VERSION_DBVERSION_STATIC, "Data base version"},
    {"OemType", kVersion, nullptr, IDC_VERSION_OEMTYPE_STATIC, "OEM type"},
    {"OemString", kVersion, nullptr, IDC_VERSION_OEMSTRING_STATIC, "OEM text"},

    {"KM1", kBasic, nullptr, IDC_BASIC_KM1, "Key module"},
    {"LetterLarge", kBasic, nullptr, IDC_BASIC_LETTERLARGE, "Large letters"},
    {"HeadSet", kBasic, nullptr, IDC_BASIC_HEADSET, "Headset"},
    {"HeadSetType", kBasic, nullptr, 0, "Headset type"},
    {"AutoAnswerTime", kBasic, nullptr, 0, "Automatic answer"},
    {"Keypad", kBasic, nullptr, 0, "Keypad"},
    {"ParkCode", kBasic, nullptr, IDC_BASIC_PARKCODE_STATIC, "Park code"},
    {"PayMult", kBasic, nullptr, IDC_BASIC_PAYMULT_STATIC, "Charge factor"},
    {"PayStr", kBasic, nullptr, IDC_BASIC_PAYSTR_STATIC, "Currency"},
    {"UnitName", kBasic, nullptr, IDC_BASIC_UNIT_NAME_STATIC, "Unit name"},
    {"SmsServiceNo", kBasic, &kSmsCentres, 0, "SMS centre 1"},
    {"SmsServiceNo2", kBasic, &kSmsCentres, 0, "SMS centre 2"},
    {"SmsServiceNo3", kBasic, &kSmsCentres, 0, "SMS centre 3"},
    {"DefaultSMSServer", kBasic, &kSmsCentres, 0, "Default centre"},

    {"LoudBox", kSignal, &kLoudness, 0, "Loudspeaker"},
    {"LoudHand", kSignal, &kLoudness, 0, "Handset"},
    {"LoudKnock", kSignal, &kLoudness, 0, "Call waiting"},
    {"LoudAlarmCall", kSignal, &kLoudness, IDC_BASICSIGNAL_LOUDALARMCALL_STATIC, "Alarm call"},
    {"LoudSilence", kSignal, &kLoudness, IDC_BASICSIGNAL_LOUDSILENCE_STATIC, "Do not disturb"},
    {"LoudAttention", kSignal, &kLoudness, IDC_BASICSIGNAL_LOUDATTENTION_STATIC, "Attention tone"},
    {"LoudAnswerMachine", kSignal, &kLoudness, IDC_BASICSIGNAL_LOUDANSWERMACHINE_STATIC,
     "Answering machine"},
    {"ToneKnock", kSignal, &kTones, IDC_BASICSIGNAL_TONEKNOCK_STATIC, "Call waiting tone"},
    {"ToneKnockIntern", kSignal, &kTones, IDC_BASICSIGNAL_TONEKNOCKINTERN_STATIC,
     "Internal waiting"},
    {"Silence", kSignal, &kTones, IDC_BASICSIGNAL_SILENCE_STATIC, "Do not disturb"},
    {"ToneError", kSignal, &kTones, IDC_BASICSIGNAL_TONEERROR, "Error tone"},
    {"ToneQuit", kSignal, &kTones, IDC_BASICSIGNAL_TONEQUIT, "Confirmation tone"},
    {"KnockRepeat", kSignal, &kTones, IDC_BASICSIGNAL_KNOCKREPEAT, "Repeat call waiting"},
    {"SilenceMsn1", kSignal, &kTones, IDC_BASICSIGNAL_SILENCEMSN1, "Do not disturb on MSN 1"},
    {"DispNumberOut", kSignal, &kDisplay, IDC_BASICSIGNAL_DISPNUMBEROUT, "Own number outgoing"},
    {"DispNumberIn", kSignal, &kDisplay, IDC_BASICSIGNAL_DISPNUMBERIN, "Own number incoming"},
    {"DispNumberListLed", kSignal, &kDisplay, IDC_BASICSIGNAL_DISPNUMBERLISTLED,
     "LED for new calls in the list"},
    {"LinkEndInfo", kSignal, &kDisplay, IDC_BASICSIGNAL_LINKENDINFO, "Link end information"},
    {"DispCall", kSignal, &kDisplay, IDC_BASICSIGNAL_DISPCALL_STATIC, "Caller"},
    {"DispCharge", kSignal, &kDisplay, IDC_BASICSIGNAL_DISPCHARGE_STATIC, "Charges"},
    {"DisplayLanguage", kSignal, &kDisplay, 0, "Language"},
    {"StatusLed", kSignal, &kDisplay, IDC_BASICSIGNAL_STATUSLED_STATIC, "Status LED"},
    {"SkPhonebook", kSignal, &kDisplay, IDC_BASICSIGNAL_SKPHONEBOOK_STATIC, "Phonebook key"},
    {"MelodyOut", kSignal, &kAudio, IDC_BASICSIGNAL_MELODYOUT, "Ringing melody"},
    {"AnnounceOut", kSignal, &kAudio, IDC_BASICSIGNAL_ANNOUNCEOUT, "Announcements"},
    {"OpenListeningOut", kSignal, &kAudio, IDC_BASICSIGNAL_OPENLISTENINGOUT, "Open listening"},
    {"IntercomOut", kSignal, &kAudio, IDC_BASICSIGNAL_INTERCOMOUT, "Intercom"},
    {"ABListeningOut", kSignal, &kAudio, IDC_BASICSIGNAL_ABLISTENINGOUT, "Answering machine"},

    {"PabxType", kDial, &kLine, IDC_BASICDIAL_PABXTYPE_STATIC, "PABX type"},
    {"DialPre", kDial, &kLine, 0, "Outside line prefix"},
    {"DialLen", kDial, &kLine, 0, "Internal number length"},
    {"AutoExt", kDial, &kLine, IDC_BASICDIAL_AUTOEXT, "Automatic outside line"},
    {"PabxAtLowPower", kDial, &kLine, IDC_BASICDIAL_PABXATLOWPOWER, "PABX operation at low power"},
    {"FreeSpeakSilence", kDial, &kLine, IDC_BASICDIAL_FREESPEAKSILENCE,
     "Hands-free with do not disturb"},
    {"Lcr", kDial, &kLcr, IDC_BASICDIAL_LCR, "Least-cost routing on"},
    {"LcrMode", kDial, &kLcr, IDC_BASICDIAL_LCRMODE_STATIC, "Mode"},
    {"LcrRepeat", kDial, &kLcr, IDC_BASICDIAL_LCRREPEAT_STATIC, "Repeats"},
    {"DialFilterUse", kDial, &kFilters, 0, "Dial filter"},
    {"CallFilterUse", kDial, &kFilters, IDC_BASICDIAL_CALLFILTERUSE_STATIC, "Call filter"},
    {"DirectCall", kDial, &kNumbers, 0, "Direct call"},
    {"VoiceBoxNo", kDial, &kNumbers, IDC_BASICDIAL_VOICEBOX_STATIC, "Voice box"},
    {"UusFilterInternal", kDial, &kUus, IDC_BASICDIAL_UUSFILTERINTERNAL, "Internal calls"},
    {"UusFilterExternal", kDial, &kUus, IDC_BASICDIAL_UUSFILTEREXTERNAL, "External calls"},

    {"Active", kAnswer, nullptr, 0, "Answering machine on"},
    {"Listen", kAnswer, nullptr, 0, "Listen while recording"},
    {"RemoteProgramming", kAnswer, nullptr, 0, "Remote programming"},
    {"SortMsn", kAnswer, nullptr, 0, "Sort messages by MSN"},
    {"SpeechQuality", kAnswer, nullptr, 0, "Speech quality"},
    {"CallDeflection", kAnswer, &kDeflection, 0, "Deflect calls"},
    {"iCallDeflection", kAnswer, &kDeflection, 0, "Deflection"},
    {"CallDeflectionNumber", kAnswer, &kDeflection, 0, "Number"},
    {"CallsTillCalldefelction", kAnswer, &kDeflection, 0, "Deflect after calls"},
    {"MessageOnFullAM", kAnswer, nullptr, 0, "Announcement when memory is full"},
    {"MessageOnCalldeflection", kAnswer, nullptr, 0, "Announcement before deflection"},
};

std::string Name(const Label& label) {
    const std::string text = ControlLabel(label.dialogId, label.controlId, label.text);
    if (!label.group)
        return text;
    return ControlLabel(label.dialogId, label.group->id, label.group->text) + ": " + text;
}

} // namespace

std::string ControlLabel(unsigned dialogId, unsigned controlId, const char* builtIn) {
    std::string text = controlId != 0 ? UiTexts().ControlText(dialogId, controlId) : "";
    if (text.empty())
        text = builtIn;
    text.erase(std::remove(text.begin(), text.end(), '&'), text.end());
    while (!text.empty() && (text.back() == ':' || text.back() == ' '))
        text.pop_back();
    return text;
}

std::vector<Setting> TakePageSettings(unsigned dialogId, std::vector<Setting>& settings) {
    std::vector<Setting> taken;
    for (const Label& label : kLabels) {
        if (label.dialogId != dialogId)
            continue;
        const auto found = std::find_if(settings.begin(), settings.end(),
                                        [&](const Setting& s) { return s.first == label.setting; });
        if (found == settings.end())
            continue;
        taken.emplace_back(Name(label), found->second);
        settings.erase(found);
    }
    return taken;
}

} // namespace ReportLabels
