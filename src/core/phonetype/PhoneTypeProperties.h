#pragma once

#include "Edition.h"

#include <string>

// The phone-type properties: flags and counts that tell which records, blocks, fields, pages and
// controls exist for the telephone type, firmware version and edition in use. The records and
// conversions consult the program-wide instance; the application recomputes it whenever another
// telephone is selected (CTF10CfApp::DerivatToProperties, rules in PhoneTypeRules.cpp).
//
// Flags are 0 or 1. The values below are the defaults that every recomputation starts from;
// m_nFirmwareVersion, m_nPhoneType, m_edition and m_strPhoneDefault are inputs of the
// recomputation and survive it.
struct PhoneTypeProperties {
    // Longest internal number: 2, 3 or 4 digits.
    int m_nMsnIntLen = 2;
    // Loudness fields go up to 7 (crescendo ringing) instead of 6.
    int m_bLoud7 = 0;
    // Firmware version in thousandths (2.31 is 2310).
    int m_nFirmwareVersion = 0;
    // Entry texts: phonebook entries and alarm calls carry an info text (block 0x22, 0x64).
    int m_bInfoText = 0;
    // VIP entries are labelled "k<n>" instead of "v<n>", with the dial-indicator wording.
    int m_bDialVipDialInd = 0;
    // Number of MSN records in use.
    int m_nMsnCount = 10;
    // The telephone type and edition the properties were derived for.
    int m_nPhoneType = 0;
    Edition m_edition = Edition::Other;
    // The edition's default telephone type name; one of the type names.
    std::string m_strPhoneDefault = "TF10";

    // Records and blocks the transfer moves.
    int m_bBasicBlock7 = 0;       // basic block 6 (unit name)
    int m_bBasicBlock8 = 0;       // basic block 7 (SMS service numbers)
    int m_bBasicBlock9 = 0;       // basic block 8 (keypad, link end info)
    int m_bRxMsnWithDialName = 0; // the phonebook read also reads the MSN records
    int m_bAnswerMachine = 0;     // built-in answering machine
    int m_bAlarmCall = 0;         // alarm calls; also the alarm-call loudness byte
    int m_bTone = 0;              // tone record
    int m_bVoiceMail = 0;         // voice-mail record (network mailbox)
    int m_bCallFilter = 0;        // five call filters
    int m_bAudio = 0;             // audio record
    int m_bPinReset = 0;          // PIN reset command
    int m_bPayCounterReset = 0;   // charge-counter reset command
    int m_bTxChangedOnly = 0;     // a write skips groups unchanged since the last transfer
    int m_bModuleKM1 = 1;         // a first-kind key module can be attached
    int m_bRxCfgEnabled = 1;      // configuration read command enabled
    int m_bTxCfgEnabled = 1;      // configuration write command enabled
    int m_bUsbPhone = 0;          // the telephone is reached over USB

    // Records and field conversions.
    int m_bKeyNames = 0;           // key blocks carry the key name
    int m_bMsnIntern = 0;          // MSN records carry internal-call loudness and melody
    int m_bMsnDeflection = 0;      // MSN records carry deflection number and charge limit
    int m_bOemMartix = 0;          // MARTIX wording of extension keys (port and B channel)
    int m_bLinkPane = 0;           // the status bar has the link pane (501)
    int m_bLcrSupport = 0;         // least-cost routing offered
    int m_bCallDeflectionMode = 0; // answering machine deflection as a mode, not a switch
    int m_nIntNumberPlan = 0;      // 3: internal numbers up to four digits
    int m_nTeamCount = 40;         // number of teams offered for team keys
    int m_nMelodyCount = 12;       // number of ringing melodies
    int m_bKeyDefaults = 0;        // a new document gets the edition's default keys and entries
    int m_bKeyDefaultsV4 = 0;      // a new document gets the headset and auto-answer keys

    // Telephone types the edition enables; a transfer refuses telephones of other types.
    int m_bPhoneTypeTF10 = 0;
    int m_bPhoneTypeTF14 = 0;
    int m_bPhoneTypeTF16 = 0;
    int m_bPhoneTypeTX08 = 0;
    int m_bPhoneTypeTX08U = 0;
    int m_bPhoneTypeTX10 = 0;
    int m_bPhoneTypeTX12 = 0;
    int m_bPhoneTypeTX14 = 0;
    int m_bPhoneTypeTX16 = 0;
    int m_bPhoneTypeTX20 = 0;
    int m_bPhoneTypeTX22 = 0;
    int m_bPhoneTypeTX22U = 0;

    // Basic telephone page and the basic settings record.
    int m_bPhoneTypeSelect = 0;   // the user may pick the telephone type
    int m_bLetterLarge = 1;       // large letters switch
    int m_bHeadSetTypes = 0;      // headset as a type number instead of a switch
    int m_bHeadSetTypeSelect = 0; // headset type selection byte
    int m_bAutoAnswer = 0;        // automatic answer time byte
    int m_bSmsExt = 0;            // SMS extension: default server and two more numbers
    int m_bSmsExt2 = 0;           // second SMS capability: block 0x41
    int m_nHeadSetTypeMax = 9;    // highest headset type number offered

    // Dialling, signalling and messaging pages and the basic settings record.
    int m_bPabxTypeSelect = 0;  // PABX type list shown
    int m_bCallFilterUse = 0;   // call-filter-use byte; dial filter page note
    int m_bUusFilter = 0;       // user-to-user filter switches
    int m_bUusGroup = 0;        // user-to-user group switch
    int m_bVoiceBoxNo = 0;      // voice-box number
    int m_bMessaging = 0;       // messaging page
    int m_bToneBlockExt = 0;    // extended tone block (0x39)
    int m_bDispListLed = 1;     // call list LED switch
    int m_bDispCall = 1;        // call display list
    int m_bDispCharge = 1;      // charge display list
    int m_bSilenceSelect = 1;   // silence list
    int m_bToneKnock3 = 1;      // third knock tone
    int m_bLoudSilence = 1;     // silence loudness slider
    int m_bLinkEndInfo = 0;     // link end info switch
    int m_bDisplayLanguage = 0; // display-language byte
    int m_bAlarmSetting3 = 0;   // alarm setting 3 (ring once at date and time)
    int m_bKeyLabels = 0;       // key label column and label printing

    // Key-use capabilities (key function codes of the function keys). DIAL and MSN need none.
    int m_bKeyLine = 0;            // LINE
    int m_bKeyExt = 0;             // EXT
    int m_bKeyVariant = 0;         // VARIANT_ALL, VARIANT_TEAM
    int m_bKeyTeamLogout = 0;      // TEAMLOGOUT
    int m_bKeyAnnounce = 0;        // ANNOUNCE, ANNOUNCE_LOOK
    int m_bKeyIntercom = 0;        // INTERCOM, INTERCOM_LOOK
    int m_bKeyChefSec = 0;         // CHEF, SEC
    int m_bKeyDialFilter = 0;      // DIALFILTER
    int m_bKeyAws = 0;             // AWS
    int m_bKeyDirectCall = 0;      // DIRECTCALL
    int m_bKeyVMail = 0;           // VMAIL
    int m_bKeyMacro = 0;           // MACRO
    int m_bKeyHeadSet = 0;         // HEADSET
    int m_bKeyAutoAnswer = 0;      // AUTOANSWER
    int m_bKeyAbVoiceBox = 0;      // ABVOICEBOX
    int m_bKeyUser = 0;            // USER
    int m_bKeyBale = 0;            // BALE
    int m_bKeyStatusInfo = 0;      // STATUSINFO
    int m_bKeyAwsSec = 0;          // AWS_SEC
    int m_bKeyConnection = 0;      // CONNECTION
    int m_bKeyPendingCallback = 0; // PENDING_CALLBACK

    // Key-use visibilities: the key page hides the buttons of these uses unless set.
    int m_bKeyVMailShow = 0;
    int m_bKeyMacroShow = 0;
    int m_bKeyHeadSetShow = 0;
    int m_bKeyAutoAnswerShow = 0;
    int m_bKeyAbVoiceBoxShow = 0;
    int m_bKeyUserShow = 0;
    int m_bKeyBaleShow = 0;
    int m_bKeyStatusInfoShow = 0;
    int m_bKeyAwsSecShow = 0;
    int m_bKeyConnectionShow = 0;
    int m_bKeyPendingCallbackShow = 0;

    // Phonebook entries carry the MSN selection byte (firmware 2.00 or later).
    bool HasMsnSelection() const { return m_nFirmwareVersion >= 2000; }
    // The SMS extension fields exist with either SMS capability.
    bool HasSmsExtension() const { return m_bSmsExt != 0 || m_bSmsExt2 != 0; }
    // 1 when the telephone can perform a key function (codes 1 to 27; DIAL and MSN always),
    // 0 for other codes.
    int KeyUseCapable(int keyUse) const;
    // 1 unless the key function has a visibility flag that is clear.
    int KeyUseVisible(int keyUse) const;
    // 1 when the edition enables the telephone type; 0 for TF20, TF22 and unknown numbers.
    int PhoneTypeEnabled(int phoneType) const;
    // The enable flag of a telephone type (m_bPhoneTypeTX10 for TX10); null for TF20, TF22
    // and unknown numbers, which no edition enables.
    static int PhoneTypeProperties::*EnableFlagOf(int phoneType);
};

// The program-wide properties.
PhoneTypeProperties& Props();
