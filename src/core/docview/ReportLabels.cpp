/*
 * Names the settings of a report as their editing pages label them. kLabels ties each document key
 * name to a page, an optional frame group and a label control. TakePageSettings walks the table
 * for one page, moves every matching setting out of the caller's list and pairs its composed name
 * with the value text from SettingTexts. Names come from the language texts through UiTextLookup
 * and fall back to built-in English, and ControlLabel strips access-key marks and trailing colons
 * from both.
 */
#include "ReportLabels.h"

#include "common_files/KeyResourceIds.h"
#include "common_files/ResourceIds.h"
#include "common_files/UiTextLookup.h"
#include "docview/SettingTexts.h"

#include <algorithm>
#include <string_view>

namespace ReportLabels {
namespace {

// A group frame of a page; id 0 where the page's frame has no text of the language file.
struct Group {
    // The frame control looked up on the label's text page; its text, or the built-in one, goes in
    // front of the setting's name.
    unsigned id;
    const char* text;
};

// One setting as a page shows it: the document's name, the page, its frame (null for none)
// and the label control (0 where only the built-in text exists). A few settings are labelled
// by a numbered string, or by a control of another page that edits them (textDialog).
struct Label {
    std::string_view setting;
    // The page whose TakePageSettings call takes this setting. When textDialog is not 0, it names
    // the page whose texts label the setting instead.
    unsigned dialogId;
    const Group* group;
    unsigned controlId;
    const char* text;
    unsigned textDialog = 0;
    // A numbered string tried before the control; when its text is empty, the control label and
    // then the built-in text are used.
    unsigned stringId = 0;
};

constexpr Group kLoudness{IDC_BASICSIGNAL_LOUD_FRAME, "Loudness"};
constexpr Group kTones{IDC_BASICSIGNAL_TONE_FRAME, "Tones"};
constexpr Group kDisplay{IDC_BASICSIGNAL_DISPLAY_FRAME, "Display"};
constexpr Group kAudio{IDC_BASICSIGNAL_AUDIO_STATIC, "Audio outputs"};
constexpr Group kLine{IDC_BASICDIAL_LINE_FRAME, "Line"};
constexpr Group kLcr{IDC_BASICDIAL_LCR_FRAME, "Least-cost routing"};
constexpr Group kFilters{IDC_BASICDIAL_FILTER_FRAME, "Filters"};
constexpr Group kNumbers{IDC_BASICDIAL_NUMBERS_FRAME, "Numbers"};
constexpr Group kUus{IDC_BASICDIAL_UUS_STATIC, "User-to-user information"};
constexpr Group kSmsCentres{IDC_MESSAGING_SERVERS_FRAME, "SMS service centres"};
constexpr Group kDeflection{IDC_ANSWER_DEFLECTION_FRAME, "Call deflection"};

// Short names for the page templates used in the table below.
constexpr unsigned kVersion = IDD_DLG_VERSION;
constexpr unsigned kBasic = IDD_DLGE_BASIC;
constexpr unsigned kSignal = IDD_DLGE_BASICSIGNAL;
constexpr unsigned kDial = IDD_DLGE_BASICDIAL;
constexpr unsigned kAnswer = IDD_DLGS_ANSWERMACHINE;
constexpr unsigned kMessaging = IDD_DLGS_MESSAGING;
constexpr unsigned kModule = IDD_DLGS_MODULE;

// Table order is report order within a page. A name may appear under two pages ("Version",
// "Release" and "SerialNo" under kVersion and kModule); each page's call takes the first match
// still in the list, so the page called first gets the first such setting.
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
    {"HeadSetType", kBasic, nullptr, IDC_BASIC_HEADSETTYPE_STATIC, "Headset type"},
    {"AutoAnswerTime", kBasic, nullptr, IDC_BASIC_AUTOANSWER_STATIC, "Automatic answer"},
    {"Keypad", kBasic, nullptr, IDC_BASIC_KEYPAD_STATIC, "Keypad"},
    {"ParkCode", kBasic, nullptr, IDC_BASIC_PARKCODE_STATIC, "Park code"},
    {"PayMult", kBasic, nullptr, IDC_BASIC_PAYMULT_STATIC, "Charge factor"},
    {"PayStr", kBasic, nullptr, IDC_BASIC_PAYSTR_STATIC, "Currency"},
    {"UnitName", kBasic, nullptr, IDC_BASIC_UNIT_NAME_STATIC, "Unit name"},
    {"SmsServiceNo", kBasic, &kSmsCentres, 0, "SMS centre 1", kMessaging,
     IDS_STR_MESSAGING_SMSSERVER1},
    {"SmsServiceNo2", kBasic, &kSmsCentres, 0, "SMS centre 2", kMessaging,
     IDS_STR_MESSAGING_SMSSERVER2},
    {"SmsServiceNo3", kBasic, &kSmsCentres, 0, "SMS centre 3", kMessaging,
     IDS_STR_MESSAGING_SMSSERVER3},
    {"DefaultSMSServer", kBasic, &kSmsCentres, IDC_MESSAGING_DEFAULTSERVER_STATIC,
     "Default centre", kMessaging},

    {"LoudBox", kSignal, &kLoudness, IDC_BASICSIGNAL_LOUDBOX_STATIC, "Loudspeaker"},
    {"LoudHand", kSignal, &kLoudness, IDC_BASICSIGNAL_LOUDHAND_STATIC, "Handset"},
    {"LoudKnock", kSignal, &kLoudness, IDC_BASICSIGNAL_LOUDKNOCK_STATIC, "Call waiting"},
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
    {"DisplayLanguage", kSignal, &kDisplay, IDC_BASICSIGNAL_DISPLANGUAGE_STATIC, "Language"},
    {"StatusLed", kSignal, &kDisplay, IDC_BASICSIGNAL_STATUSLED_STATIC, "Status LED"},
    {"SkPhonebook", kSignal, &kDisplay, IDC_BASICSIGNAL_SKPHONEBOOK_STATIC, "Phonebook key"},
    {"MelodyOut", kSignal, &kAudio, IDC_BASICSIGNAL_MELODYOUT, "Ringing melody"},
    {"AnnounceOut", kSignal, &kAudio, IDC_BASICSIGNAL_ANNOUNCEOUT, "Announcements"},
    {"OpenListeningOut", kSignal, &kAudio, IDC_BASICSIGNAL_OPENLISTENINGOUT, "Open listening"},
    {"IntercomOut", kSignal, &kAudio, IDC_BASICSIGNAL_INTERCOMOUT, "Intercom"},
    {"ABListeningOut", kSignal, &kAudio, IDC_BASICSIGNAL_ABLISTENINGOUT, "Answering machine"},

    {"PabxType", kDial, &kLine, IDC_BASICDIAL_PABXTYPE_STATIC, "PABX type"},
    {"DialPre", kDial, &kLine, IDC_BASICDIAL_DIALPRE_STATIC, "Outside line prefix"},
    {"DialLen", kDial, &kLine, IDC_BASICDIAL_DIALLEN_STATIC, "Internal number length"},
    {"AutoExt", kDial, &kLine, IDC_BASICDIAL_AUTOEXT, "Automatic outside line"},
    {"PabxAtLowPower", kDial, &kLine, IDC_BASICDIAL_PABXATLOWPOWER, "PABX operation at low power"},
    {"FreeSpeakSilence", kDial, &kLine, IDC_BASICDIAL_FREESPEAKSILENCE,
     "Hands-free with do not disturb"},
    {"Lcr", kDial, &kLcr, IDC_BASICDIAL_LCR, "Least-cost routing on"},
    {"LcrMode", kDial, &kLcr, IDC_BASICDIAL_LCRMODE_STATIC, "Mode"},
    {"LcrRepeat", kDial, &kLcr, IDC_BASICDIAL_LCRREPEAT_STATIC, "Repeats"},
    {"DialFilterUse", kDial, &kFilters, IDC_BASICDIAL_DIALFILTERUSE_STATIC, "Dial filter"},
    {"CallFilterUse", kDial, &kFilters, IDC_BASICDIAL_CALLFILTERUSE_STATIC, "Call filter"},
    {"DirectCall", kDial, &kNumbers, IDC_BASICDIAL_DIRECTCALL_STATIC, "Direct call"},
    {"VoiceBoxNo", kDial, &kNumbers, IDC_BASICDIAL_VOICEBOX_STATIC, "Voice box"},
    {"UusFilterInternal", kDial, &kUus, IDC_BASICDIAL_UUSFILTERINTERNAL, "Internal calls"},
    {"UusFilterExternal", kDial, &kUus, IDC_BASICDIAL_UUSFILTEREXTERNAL, "External calls"},

    {"Active", kAnswer, nullptr, IDC_ANSWER_ACTIVE, "Answering machine on"},
    {"Listen", kAnswer, nullptr, IDC_ANSWER_LISTEN, "Listen while recording"},
    {"RemoteProgramming", kAnswer, nullptr, IDC_ANSWER_REMOTE, "Remote programming"},
    {"SortMsn", kAnswer, nullptr, IDC_ANSWER_SORTMSN, "Sort messages by MSN"},
    {"SpeechQuality", kAnswer, nullptr, IDC_ANSWER_QUALITY_FRAME, "Speech quality"},
    {"CallDeflection", kAnswer, &kDeflection, IDC_ANSWER_DEFLECTION, "Deflect calls"},
    {"iCallDeflection", kAnswer, &kDeflection, 0, "Deflection"},
    {"CallDeflectionNumber", kAnswer, &kDeflection, IDC_ANSWER_DEFLECTIONNO_STATIC, "Number"},
    {"CallsTillCalldefelction", kAnswer, &kDeflection, IDC_ANSWER_CALLSTILL_STATIC,
     "Deflect after calls"},
    {"MessageOnFullAM", kAnswer, nullptr, IDC_ANSWER_MESSAGEFULL,
     "Announcement when memory is full"},
    {"MessageOnCalldeflection", kAnswer, nullptr, IDC_ANSWER_MESSAGEDEFLECTION,
     "Announcement before deflection"},

    {"ModuleType", kModule, nullptr, IDC_MODULE_TYPE_STATIC, "Module"},
    {"Version", kModule, nullptr, IDC_MODULE_VERSION_STATIC, "Version"},
    {"Release", kModule, nullptr, IDC_MODULE_RELEASE_STATIC, "Release"},
    {"SerialNo", kModule, nullptr, IDC_MODULE_SERIALNO_STATIC, "Serial number"},
};

std::string Name(const Label& label, const UiTextLookup& texts) {
    // textDialog moves both the control lookup and the group lookup to another page:
    // "SmsServiceNo" is reported with the basic page's settings but named by the messaging page's
    // frame and string, giving "SMS service centres: SMS centre 1" with built-in texts.
    const unsigned dialogId = label.textDialog != 0 ? label.textDialog : label.dialogId;
    std::string text = label.stringId != 0 ? texts.String(label.stringId) : std::string();
    if (text.empty())
        text = ControlLabel(dialogId, label.controlId, label.text, texts);
    if (!label.group)
        return text;
    // The frame's name goes in front: "LoudBox" gives "Loudness: Loudspeaker" with built-in texts.
    return ControlLabel(dialogId, label.group->id, label.group->text, texts) + ": " + text;
}

} // namespace

std::string ControlLabel(unsigned dialogId, unsigned controlId, const char* builtIn,
                         const UiTextLookup& texts) {
    // A control id of 0 skips the lookup, so an entry such as "iCallDeflection" without a stringId
    // always uses its built-in text.
    std::string text = controlId != 0 ? texts.Control(dialogId, controlId) : "";
    if (text.empty())
        text = builtIn;
    // Every "&" is removed, so "&Headset:" from a language file gives "Headset"; built-in texts
    // pass through the same cleanup.
    text.erase(std::remove(text.begin(), text.end(), '&'), text.end());
    // The loop repeats, so a tail such as ": " or " :" is removed entirely.
    while (!text.empty() && (text.back() == ':' || text.back() == ' '))
        text.pop_back();
    return text;
}

std::vector<Setting> TakePageSettings(unsigned dialogId, std::vector<Setting>& settings,
                                      const UiTextLookup& texts) {
    std::vector<Setting> taken;
    // The table, not the settings list, sets the order, so the report follows kLabels whatever
    // order the document had. Settings of this page without a table entry stay in the caller's
    // list.
    for (const Label& label : kLabels) {
        if (label.dialogId != dialogId)
            continue;
        const auto found = std::find_if(settings.begin(), settings.end(),
                                        [&](const Setting& s) { return s.first == label.setting; });
        if (found == settings.end())
            continue;
        // SettingTexts gets the setting's name and its raw value from the document and returns the
        // text the report shows.
        taken.emplace_back(Name(label, texts),
                           SettingTexts::ValueText(label.setting, found->second, texts));
        // Because the taken setting is erased, a later entry with the same name, in this call or
        // another page's, finds the next such setting instead.
        settings.erase(found);
    }
    return taken;
}

} // namespace ReportLabels
