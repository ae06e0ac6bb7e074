/*
 * Numbers every user-interface element whose text can be replaced: dialog templates, framework and
 * program commands, pop-up menus, strings, status-bar panes and controls. They are constants with
 * no code beyond PopupId. The text store turns a group and an id into a symbol name and then into
 * a replaced text, so each number must stay stable, and two strings with one id would share one
 * replaced text. Some ids are computed rather than listed: pop-up titles come from PopupId,
 * language commands from ID_LANGUAGE_FIRST plus a slot, and import labels from a first id plus an
 * offset.
 */
#pragma once

// Numeric ids of the user-interface elements whose texts the language text file can replace:
// dialog and page templates, strings, commands, pop-up menus and controls. The gui gives each
// widget its id (see gui/common_files/UiTextApply.h) and loads strings by these ids; the text
// store maps them to the symbolic names used in the text file (UiSymbolTable.cpp).
// The edition strings IDS_DER_* live with the edition (app/ResourceIds.h).

// Main frame resource: menu, tool bar and document template string.
inline constexpr unsigned IDR_MAINFRAME = 110;

// Dialog and property page templates.
inline constexpr unsigned IDD_ABOUTBOX = 100;
// This dialog's controls are listed in KeyResourceIds.h with ids 1000 to 1023; their texts are
// found under this dialog id, so their reuse of numbers from other dialogs does no harm.
inline constexpr unsigned IDD_DLG_KEYMACRO = 101;
// The simple and extended import dialogs are 801 and 802. Their labels are counted from
// IDC_IMPORT_NAMEMSN_STATIC_FIRST and IDC_IMPORT_NAMEMSN_EX_STATIC_FIRST below.
inline constexpr unsigned IDD_DLG_IMPORT_NAMEMSN = 801;
inline constexpr unsigned IDD_DLG_IMPORT_NAMEMSN_EX = 802;
inline constexpr unsigned IDD_DLG_PREFIX = 803;
inline constexpr unsigned IDD_DLG_TRANS = 806;
inline constexpr unsigned IDD_DLG_FIND = 807;
inline constexpr unsigned IDD_DLGE_PIN = 808;
// The basic page and its two companion pages are consecutive, 1000 to 1002, and share the first
// control ids of the basic page's own range from 1010 up.
inline constexpr unsigned IDD_DLGE_BASIC = 1000;
inline constexpr unsigned IDD_DLGE_BASICSIGNAL = 1001;
inline constexpr unsigned IDD_DLGE_BASICDIAL = 1002;
// Several list pages IDD_DLGS_* and their edit dialogs IDD_DLGE_* sit ten apart: 1200 and 1210,
// 1250 and 1260, 1400 and 1410, 1900 and 1910. The key page 1300 and key edit dialog 1700 do not
// follow that rule.
inline constexpr unsigned IDD_DLGS_MSNPARA = 1200;
inline constexpr unsigned IDD_DLGE_MSNPARA = 1210;
inline constexpr unsigned IDD_DLGS_DIALVIP = 1250;
inline constexpr unsigned IDD_DLGE_DIALVIP = 1260;
// The key page's controls are in KeyResourceIds.h; its list IDC_KEY_LST is 1301, one above the
// page.
inline constexpr unsigned IDD_DLGS_KEY = 1300;
inline constexpr unsigned IDD_DLGS_DIALNAME = 1400;
inline constexpr unsigned IDD_DLGE_DIALNAME = 1410;
inline constexpr unsigned IDD_DLGS_COMM = 1500;
// The key edit dialog's controls, also in KeyResourceIds.h, mostly lie from 1710 to 1831, with
// edits and labels in the 9000 range.
inline constexpr unsigned IDD_DLGE_KEY = 1700;
inline constexpr unsigned IDD_DLGS_DIALFILTER = 1900;
inline constexpr unsigned IDD_DLGE_DIALFILTER = 1910;
inline constexpr unsigned IDD_DLGS_PAYCOUNTER = 2000;
// The version dialog's controls run from 3200 to 3223, above this template id rather than just
// after it.
inline constexpr unsigned IDD_DLG_VERSION = 3000;
inline constexpr unsigned IDD_DLGS_ANSWERMACHINE = 7000;
inline constexpr unsigned IDD_DLGS_ALARMCALL = 7001;
inline constexpr unsigned IDD_DLGE_ANSWERMACHINE_PERMSN = 7004;
// One template id serves every module page, so a replaced control text on it changes all module
// pages at once.
inline constexpr unsigned IDD_DLGS_MODULE = 7018;
inline constexpr unsigned IDD_DLGS_MESSAGING = 7020;
inline constexpr unsigned IDD_DLG_IMPORT_VCARD = 7024;

// Framework strings and commands (the usual framework numbering).
inline constexpr unsigned AFX_IDS_APP_TITLE = 57344;
inline constexpr unsigned AFX_IDS_IDLEMESSAGE = 57345;
inline constexpr unsigned ID_FILE_NEW = 57600;
inline constexpr unsigned ID_FILE_OPEN = 57601;
inline constexpr unsigned ID_FILE_SAVE = 57603;
inline constexpr unsigned ID_FILE_SAVE_AS = 57604;
inline constexpr unsigned ID_FILE_PRINT_SETUP = 57606;
inline constexpr unsigned ID_FILE_PRINT = 57607;
inline constexpr unsigned ID_FILE_PRINT_PREVIEW = 57609;
// Only the first recent-file command is named here.
inline constexpr unsigned ID_FILE_MRU_FILE1 = 57616;
inline constexpr unsigned ID_APP_ABOUT = 57664;
inline constexpr unsigned ID_APP_EXIT = 57665;
inline constexpr unsigned ID_HELP_FINDER = 57668;
inline constexpr unsigned ID_CONTEXT_HELP = 57670;
inline constexpr unsigned ID_HELP = 57671;
// The menu-item lookup multiplies a command id by ten, so the largest id here, 59393, is looked up
// under 593930.
inline constexpr unsigned ID_VIEW_TOOLBAR = 59392;
inline constexpr unsigned ID_VIEW_STATUS_BAR = 59393;

// Language menu: slot i of the language information has the command ID_LANGUAGE_FIRST + i.
inline constexpr unsigned ID_LANGUAGE_FIRST = 57310;
// If the slot count changed, this bound would have to change with it, or the last slots would fall
// outside the range.
inline constexpr unsigned ID_LANGUAGE_LAST = 57329;

// The program's own commands.
inline constexpr unsigned ID_FILE_RX_CFG = 2501;
inline constexpr unsigned ID_FILE_TX_CFG = 2502;
inline constexpr unsigned ID_FILE_RX_DIALNAME = 2503;
inline constexpr unsigned ID_FILE_TX_DIALNAME = 2504;
inline constexpr unsigned ID_FILE_IMPORT_DIALNAME = 2510;
inline constexpr unsigned ID_FILE_EXPORT_DIALNAME = 2511;
inline constexpr unsigned ID_FILE_DEBUG_DIALNAME_FILL = 2512;
inline constexpr unsigned ID_FILE_PRINT_CONFIG = 2520;
// The transfer commands 2860 and 2870 are unrelated to the transfer dialog IDD_DLG_TRANS at 806.
inline constexpr unsigned ID_TRANS_AGAIN = 2860;
inline constexpr unsigned ID_TRANS_CANCEL = 2870;
inline constexpr unsigned ID_DIALNAME_NEW = 3100;
inline constexpr unsigned ID_DIALNAME_EDIT = 3101;
inline constexpr unsigned ID_DIALNAME_DELETE = 3102;
inline constexpr unsigned ID_FILE_IMPORT_DIALNAME_EX = 3103;
// The prefix and find commands, 5506 and 5508, open IDD_DLG_PREFIX and IDD_DLG_FIND by their names
// only; nothing here ties them together.
inline constexpr unsigned ID_DIALNAME_PREFIX = 5506;
inline constexpr unsigned ID_DIALNAME_FIND = 5508;
inline constexpr unsigned ID_FILE_IMPORT_VCARD = 8004;

// Status bar panes; their ids are also the ids of their strings.
inline constexpr unsigned ID_INDICATOR_COUNT = 500;
inline constexpr unsigned ID_INDICATOR_PORT = 501;

// Pop-up titles of the main menu: menu id * 10 + 6001 + position. The main menu's pop-ups are,
// in this order: File, Telephone, Phonebook, View, Language, Help.
inline constexpr unsigned PopupId(unsigned menuId, unsigned position) {
    // For example, PopupId(110, 0) = 1100 + 6001 + 0 = 7101. Positions must stay below ten, since
    // PopupId(110, 10) = 7111 = PopupId(111, 0).
    return menuId * 10 + 6001 + position;
}
// The main frame's six titles are 7101 to 7106.
inline constexpr unsigned POPUP_IDR_MAINFRAME_1 = PopupId(IDR_MAINFRAME, 0);
inline constexpr unsigned POPUP_IDR_MAINFRAME_2 = PopupId(IDR_MAINFRAME, 1);
inline constexpr unsigned POPUP_IDR_MAINFRAME_3 = PopupId(IDR_MAINFRAME, 2);
inline constexpr unsigned POPUP_IDR_MAINFRAME_4 = PopupId(IDR_MAINFRAME, 3);
// The Language pop-up, fifth in the menu, is 7105.
inline constexpr unsigned POPUP_IDR_MAINFRAME_5 = PopupId(IDR_MAINFRAME, 4);
inline constexpr unsigned POPUP_IDR_MAINFRAME_6 = PopupId(IDR_MAINFRAME, 5);

// Standard buttons.
inline constexpr unsigned IDOK = 1;
inline constexpr unsigned IDCANCEL = 2;

// Strings.
inline constexpr unsigned IDS_STR_DOC_FILTER = 195;
inline constexpr unsigned IDS_STR_DOC_EXT = 196;
// The MSN parameter strings fill 201 to 206 and continue at 215 to 219, with the dial VIP strings
// 210 to 214 between them.
inline constexpr unsigned IDS_STR_MSNPARA_ID = 201;
inline constexpr unsigned IDS_STR_MSNPARA_MSN = 202;
inline constexpr unsigned IDS_STR_MSNPARA_TXT = 203;
inline constexpr unsigned IDS_STR_MSNPARA_LOUD = 204;
inline constexpr unsigned IDS_STR_MSNPARA_MELODY = 205;
inline constexpr unsigned IDS_STR_MSNPARA_PAYCOUNTER = 206;
// Two PABX list error strings take 207 and 208; 209 is left unused.
inline constexpr unsigned IDS_STR_CREATE_ERROR_PABX_LIST = 207;
inline constexpr unsigned IDS_STR_DELETE_ERROR_PABX_LIST = 208;
inline constexpr unsigned IDS_STR_DIALVIP_ID = 210;
inline constexpr unsigned IDS_STR_DIALVIP_MSN = 211;
inline constexpr unsigned IDS_STR_DIALVIP_NAME = 212;
inline constexpr unsigned IDS_STR_DIALVIP_DIALIND = 213;
inline constexpr unsigned IDS_STR_DIALVIP_DIALIND_DLG = 214;
inline constexpr unsigned IDS_STR_MSNPARA_INTLOUD = 215;
inline constexpr unsigned IDS_STR_MSNPARA_INTMELODY = 216;
inline constexpr unsigned IDS_STR_MSNPARA_CD_NUMBER = 217;
inline constexpr unsigned IDS_STR_MSNPARA_LIMIT = 218;
inline constexpr unsigned IDS_STR_MSNPARA_NOLIMIT = 219;
// The key-information strings fill 220 to 245, but their order in the list does not follow their
// values: AWS_BUSY is 245, not next to AWS_FIX at 241 and AWS_DELAY at 242.
inline constexpr unsigned IDS_STR_KEY_INF_DIALKEY = 220;
inline constexpr unsigned IDS_STR_KEY_INF_LINEKEY = 221;
inline constexpr unsigned IDS_STR_KEY_INF_EXTKEY = 222;
inline constexpr unsigned IDS_STR_KEY_INF_MSNKEY = 223;
inline constexpr unsigned IDS_STR_KEY_INF_VARIANTALLKEY = 224;
inline constexpr unsigned IDS_STR_KEY_INF_VARIANTTEAMKEY = 225;
inline constexpr unsigned IDS_STR_KEY_INF_TEAMLOGOUTKEY = 226;
inline constexpr unsigned IDS_STR_KEY_INF_ANNOUNCEKEY = 227;
inline constexpr unsigned IDS_STR_KEY_INF_ANNOUNCELOOKKEY = 228;
inline constexpr unsigned IDS_STR_KEY_INF_INTERCOMKEY = 229;
inline constexpr unsigned IDS_STR_KEY_INF_INTERCOMLOOKKEY = 230;
inline constexpr unsigned IDS_STR_KEY_INF_CHEFKEY = 231;
inline constexpr unsigned IDS_STR_KEY_INF_SECKEY = 232;
inline constexpr unsigned IDS_STR_KEY_INF_FIALFILTERKEY = 233;
inline constexpr unsigned IDS_STR_KEY_INF_AWSKEY = 234;
inline constexpr unsigned IDS_STR_KEY_INF_DIRECTCALLKEY = 235;
inline constexpr unsigned IDS_STR_KEY_INF_VMAILKEY = 236;
inline constexpr unsigned IDS_STR_KEY_INF_MACROKEY = 237;
inline constexpr unsigned IDS_STR_KEY_INF_MSN = 238;
inline constexpr unsigned IDS_STR_KEY_INF_DTMF = 239;
inline constexpr unsigned IDS_STR_KEY_INF_KEYPAD = 240;
inline constexpr unsigned IDS_STR_KEY_INF_AWS_FIX = 241;
inline constexpr unsigned IDS_STR_KEY_INF_AWS_DELAY = 242;
inline constexpr unsigned IDS_STR_KEY_INF_ALL = 243;
inline constexpr unsigned IDS_STR_KEY_INF_ONOFF = 244;
inline constexpr unsigned IDS_STR_KEY_INF_AWS_BUSY = 245;
// The key table strings leave gaps: 250, 252, 256, 264 and 265 are used, the numbers in between
// are not.
inline constexpr unsigned IDS_STR_KEY_ID = 250;
inline constexpr unsigned IDS_STR_KEY_USE = 252;
inline constexpr unsigned IDS_STR_KEY_KEY = 256;
inline constexpr unsigned IDS_STR_KEY_USE_UNAVAILABLE = 264;
inline constexpr unsigned IDS_STR_KEY_LABEL = 265;
// The dial filter and call filter strings run from 270 to 278, with 276 and 277 unused.
inline constexpr unsigned IDS_STR_DIALFILTER_ENTRY1 = 270;
inline constexpr unsigned IDS_STR_DIALFILTER_ENTRY2 = 271;
inline constexpr unsigned IDS_STR_DIALFILTER_ID = 272;
inline constexpr unsigned IDS_STR_DIALFILTER_MSN = 273;
inline constexpr unsigned IDS_STR_CALLFILTER_INF = 274;
inline constexpr unsigned IDS_STR_DIALFILTER_CALLFILTER_CAPTION = 275;
inline constexpr unsigned IDS_STR_CALLFILTER_DLG_CAPTION = 278;
// The phonebook strings take 280 to 285 and 290 to 295; MELODYEXT0, MELODYEXT1 and MELODYEXT are
// three separate ids.
inline constexpr unsigned IDS_STR_DIALNAME_MELODYEXT0 = 280;
inline constexpr unsigned IDS_STR_DIALNAME_MELODYEXT1 = 281;
inline constexpr unsigned IDS_STR_DIALNAME_DEFAULTMSN = 282;
inline constexpr unsigned IDS_STR_DIALNAME_MSNGO = 283;
inline constexpr unsigned IDS_STR_DIALNAME_DEFAULTMSN1 = 284;
inline constexpr unsigned IDS_STR_DIALNAME_INFOTEXT = 285;
inline constexpr unsigned IDS_STR_DIALNAME_ID = 290;
inline constexpr unsigned IDS_STR_DIALNAME_MSN = 291;
inline constexpr unsigned IDS_STR_DIALNAME_NAME = 292;
inline constexpr unsigned IDS_STR_DIALNAME_LOUD = 293;
inline constexpr unsigned IDS_STR_DIALNAME_MELODYEXT = 294;
inline constexpr unsigned IDS_STR_DIALNAME_ERR1 = 295;
// The pay counter's two strings, 296 and 297, sit between the phonebook and the answer-per-MSN
// blocks.
inline constexpr unsigned IDS_STR_PAYCOUNTER_SUM = 296;
inline constexpr unsigned IDS_STR_PAYCOUNTER_SUMSTR = 297;
// The answer-per-MSN strings run from 298 to 309 without a gap, across 300.
inline constexpr unsigned IDS_STR_ANSWER_PER_MSN_ACTIV = 298;
inline constexpr unsigned IDS_STR_ANSWER_PER_MSN_WAIT_TIME = 299;
inline constexpr unsigned IDS_STR_ANSWER_PER_MSN_DURATION_TIME = 300;
inline constexpr unsigned IDS_STR_ANSWER_PER_MSN_START = 301;
inline constexpr unsigned IDS_STR_ANSWER_PER_MSN_END = 302;
inline constexpr unsigned IDS_STR_ANSWER_PER_MSN_TIME = 303;
inline constexpr unsigned IDS_STR_ANSWER_PER_MSN_NOT_CONF = 304;
inline constexpr unsigned IDS_STR_ANSWER_PER_MSN_ERROR = 305;
inline constexpr unsigned IDS_STR_ANSWER_PER_MSN_ERROR1 = 306;
inline constexpr unsigned IDS_STR_ANSWER_PER_MSN_ERROR2 = 307;
inline constexpr unsigned IDS_STR_ANSWER_PER_MSN_NOMSNACTIVE = 308;
inline constexpr unsigned IDS_STR_ANSWERMACHINE_NOMSN = 309;
inline constexpr unsigned IDS_STR_MELODY = 312;
inline constexpr unsigned IDS_STR_STANDARD = 313;
inline constexpr unsigned IDS_STR_SPECIALTONE = 314;
// The basic page strings start at 320. The headset types take 327 to 331 and the auto-answer
// strings 340 to 342.
inline constexpr unsigned IDS_STR_BASIC_PAYMULT = 320;
inline constexpr unsigned IDS_STR_BASIC_PAYSTR = 321;
inline constexpr unsigned IDS_STR_BASIC_KEYPAD1 = 322;
inline constexpr unsigned IDS_STR_BASIC_KEYPAD2 = 323;
inline constexpr unsigned IDS_STR_BASIC_HEADSET0 = 324;
inline constexpr unsigned IDS_STR_BASIC_HEADSET1 = 325;
inline constexpr unsigned IDS_STR_BASIC_HEADSET2 = 326;
inline constexpr unsigned IDS_STR_BASIC_HEADSETTYPE0 = 327;
inline constexpr unsigned IDS_STR_BASIC_HEADSETTYPE1 = 328;
inline constexpr unsigned IDS_STR_BASIC_HEADSETTYPE2 = 329;
inline constexpr unsigned IDS_STR_BASIC_HEADSETTYPE3 = 330;
inline constexpr unsigned IDS_STR_BASIC_HEADSETTYPE4 = 331;
inline constexpr unsigned IDS_STR_BASIC_AUTOANSWER0 = 340;
inline constexpr unsigned IDS_STR_BASIC_AUTOANSWER1 = 341;
inline constexpr unsigned IDS_STR_BASIC_AUTOANSWER2 = 342;
// The signal language strings run from 352 to 366; GER_T, at 366, comes after FRA rather than next
// to GER at 352.
inline constexpr unsigned IDS_STR_BASICSIGNAL_GER = 352;
inline constexpr unsigned IDS_STR_BASICSIGNAL_NED = 353;
inline constexpr unsigned IDS_STR_BASICSIGNAL_ENG = 354;
inline constexpr unsigned IDS_STR_BASICSIGNAL_ITA = 355;
inline constexpr unsigned IDS_STR_BASICSIGNAL_DAN = 356;
inline constexpr unsigned IDS_STR_BASICSIGNAL_SPA = 357;
inline constexpr unsigned IDS_STR_BASICSIGNAL_SWE = 358;
inline constexpr unsigned IDS_STR_BASICSIGNAL_POR = 359;
inline constexpr unsigned IDS_STR_BASICSIGNAL_TCH = 360;
inline constexpr unsigned IDS_STR_BASICSIGNAL_NOR = 361;
inline constexpr unsigned IDS_STR_BASICSIGNAL_ISL = 362;
inline constexpr unsigned IDS_STR_BASICSIGNAL_POL = 363;
inline constexpr unsigned IDS_STR_BASICSIGNAL_HUN = 364;
inline constexpr unsigned IDS_STR_BASICSIGNAL_FRA = 365;
inline constexpr unsigned IDS_STR_BASICSIGNAL_GER_T = 366;
// The knock, silence and display strings run on from 370 to 382, and the call and dial filter uses
// continue from 383 to 389.
inline constexpr unsigned IDS_STR_BASICSIGNAL_KNOCK0 = 370;
inline constexpr unsigned IDS_STR_BASICSIGNAL_KNOCK1 = 371;
inline constexpr unsigned IDS_STR_BASICSIGNAL_KNOCK2 = 372;
inline constexpr unsigned IDS_STR_BASICSIGNAL_SILENCE0 = 373;
inline constexpr unsigned IDS_STR_BASICSIGNAL_SILENCE1 = 374;
inline constexpr unsigned IDS_STR_BASICSIGNAL_SILENCE2 = 375;
inline constexpr unsigned IDS_STR_BASICSIGNAL_DISPCALL0 = 376;
inline constexpr unsigned IDS_STR_BASICSIGNAL_DISPCALL1 = 377;
inline constexpr unsigned IDS_STR_BASICSIGNAL_DISPCALL2 = 378;
inline constexpr unsigned IDS_STR_BASICSIGNAL_DISPCALL3 = 379;
inline constexpr unsigned IDS_STR_BASICSIGNAL_DISPCHARGE1 = 380;
inline constexpr unsigned IDS_STR_BASICSIGNAL_DISPCHARGE2 = 381;
inline constexpr unsigned IDS_STR_BASICSIGNAL_DISPCHARGE3 = 382;
inline constexpr unsigned IDS_STR_BASICDIAL_CALLFILTERUSE0 = 383;
inline constexpr unsigned IDS_STR_BASICDIAL_CALLFILTERUSE1 = 384;
inline constexpr unsigned IDS_STR_BASICDIAL_CALLFILTERUSE2 = 385;
inline constexpr unsigned IDS_STR_BASICDIAL_CALLFILTERUSE3 = 386;
inline constexpr unsigned IDS_STR_BASICDIAL_DIALFILTERUSE0 = 387;
inline constexpr unsigned IDS_STR_BASICDIAL_DIALFILTERUSE1 = 388;
inline constexpr unsigned IDS_STR_BASICDIAL_DIALFILTERUSE2 = 389;
// The three module page strings, 390 to 392, stand alongside the one module template 7018.
inline constexpr unsigned IDS_STR_MODULE_PAGE1 = 390;
inline constexpr unsigned IDS_STR_MODULE_PAGE2 = 391;
inline constexpr unsigned IDS_STR_MODULE_PAGE3 = 392;
// The transfer strings are not declared in value order: the done strings 440 to 445 and the
// test-fill question 446 come before 401. A new id has to be checked against the whole list, not
// just its neighbours.
inline constexpr unsigned IDS_STR_TRANS_RX_CFG = 400;
// A transfer's result in the status bar.
inline constexpr unsigned IDS_STR_TRANS_RX_CFG_DONE = 440;
inline constexpr unsigned IDS_STR_TRANS_TX_CFG_DONE = 441;
inline constexpr unsigned IDS_STR_TRANS_RX_DIALNAME_DONE = 442;
inline constexpr unsigned IDS_STR_TRANS_TX_DIALNAME_DONE = 443;
inline constexpr unsigned IDS_STR_TRANS_TX_PINRESET_DONE = 444;
inline constexpr unsigned IDS_STR_TRANS_TX_PAYRESET_DONE = 445;
// The question before the phonebook test fill.
inline constexpr unsigned IDS_STR_DIALNAME_TESTFILL_ASK = 446;
// The transfer action and error strings continue from 401 to 428.
inline constexpr unsigned IDS_STR_TRANS_RX_CFG_ERR = 401;
inline constexpr unsigned IDS_STR_TRANS_TX_CFG = 402;
inline constexpr unsigned IDS_STR_TRANS_TX_CFG_ERR = 403;
inline constexpr unsigned IDS_STR_TRANS_TX_PIN_REJECTED = 404;
inline constexpr unsigned IDS_STR_TRANS_RX_DIALNAME = 410;
inline constexpr unsigned IDS_STR_TRANS_RX_DIALNAME_ERR = 411;
inline constexpr unsigned IDS_STR_TRANS_TX_DIALNAME = 412;
inline constexpr unsigned IDS_STR_TRANS_TX_DIALNAME_ERR = 413;
inline constexpr unsigned IDS_STR_TRANS_RX_SIMU = 414;
inline constexpr unsigned IDS_STR_TRANS_RX_SIMU_ERR = 415;
inline constexpr unsigned IDS_STR_TRANS_TX_SIMU = 416;
inline constexpr unsigned IDS_STR_TRANS_TX_SIMU_ERR = 417;
// 420 to 428 hold the general transfer strings and the PIN and pay resets; 418 and 419 are unused.
inline constexpr unsigned IDS_STR_TRANS_OPEN_ERR = 420;
inline constexpr unsigned IDS_STR_TRANS_PROGRESS = 421;
inline constexpr unsigned IDS_STR_TRANS_PHONETYPE_ERROR = 422;
inline constexpr unsigned IDS_STR_TRANS_TX_FIRMWARE = 423;
inline constexpr unsigned IDS_STR_TRANS_TX_FIRMWARE_ERR = 424;
inline constexpr unsigned IDS_STR_TRANS_TX_PINRESET = 425;
inline constexpr unsigned IDS_STR_TRANS_TX_PINRESET_ERR = 426;
inline constexpr unsigned IDS_STR_TRANS_TX_PAYRESET = 427;
inline constexpr unsigned IDS_STR_TRANS_TX_PAYRESET_ERR = 428;
// The file and report strings take 430 to 439 and continue at 447 and 448, past the status strings
// 440 to 446.
inline constexpr unsigned IDS_STR_IMPORT_FILES = 430;
inline constexpr unsigned IDS_STR_EXPORT_FILES = 431;
inline constexpr unsigned IDS_STR_PIN_ERR1 = 432;
inline constexpr unsigned IDS_STR_IMPORT_VCARD_FILES = 433;
inline constexpr unsigned IDS_STR_PRINT_PAGE = 434;
inline constexpr unsigned IDS_STR_EXPORT_CSV_FILES = 435;
inline constexpr unsigned IDS_STR_EXPORT_VCARD_FILES = 436;
inline constexpr unsigned IDS_STR_REPORT_TITLE = 437;
inline constexpr unsigned IDS_STR_REPORT_PHONETYPE = 438;
inline constexpr unsigned IDS_STR_REPORT_TONE = 439;
inline constexpr unsigned IDS_STR_REPORT_VOICEMAIL = 447;
inline constexpr unsigned IDS_STR_REPORT_AUDIO = 448;
// The three SMS server strings are 450 to 452.
inline constexpr unsigned IDS_STR_MESSAGING_SMSSERVER1 = 450;
inline constexpr unsigned IDS_STR_MESSAGING_SMSSERVER2 = 451;
inline constexpr unsigned IDS_STR_MESSAGING_SMSSERVER3 = 452;
// The two key status-info strings are 460 and 461.
inline constexpr unsigned IDS_STR_KEY_STATUSINFO1 = 460;
inline constexpr unsigned IDS_STR_KEY_STATUSINFO2 = 461;
// 490 is the last string below the status-pane ids 500 and 501.
inline constexpr unsigned IDS_STR_COMM_INFO = 490;
// The answering machine strings take 550 to 556, the first block above the pane ids.
inline constexpr unsigned IDS_STR_ANSWERMACHINE_MODE1 = 550;
inline constexpr unsigned IDS_STR_ANSWERMACHINE_MODE2 = 551;
inline constexpr unsigned IDS_STR_ANSWERMACHINE_MODE3 = 552;
inline constexpr unsigned IDS_STR_ANSWERMACHINE_MODE4 = 553;
inline constexpr unsigned IDS_STR_ANSWERMACHINE_MAIN_NONE = 554;
inline constexpr unsigned IDS_STR_ANSWERMACHINE_ANNOUNCE = 555;
inline constexpr unsigned IDS_STR_ANSWERMACHINE_MINOR_NONE = 556;
// The status LED strings take 580 to 582 and the softkey phonebook strings 590 and 591.
inline constexpr unsigned IDS_STR_BASICSIGNAL_STATUSLED0 = 580;
inline constexpr unsigned IDS_STR_BASICSIGNAL_STATUSLED1 = 581;
inline constexpr unsigned IDS_STR_BASICSIGNAL_STATUSLED2 = 582;
inline constexpr unsigned IDS_STR_BASICSIGNAL_SKPHONEBOOK0 = 590;
inline constexpr unsigned IDS_STR_BASICSIGNAL_SKPHONEBOOK1 = 591;
// The answering machine strings run from 3104 to 3133 without gaps. Their values adjoin the
// command ids 3100 to 3103, but strings and menu items are looked up in different groups.
inline constexpr unsigned IDS_ANS_MASCH_ACTIVE_ON = 3104;
inline constexpr unsigned IDS_ANS_MASCH_ACTIVE_OFF = 3105;
inline constexpr unsigned IDS_ANS_MASCH_MES_TIME1 = 3106;
inline constexpr unsigned IDS_ANS_MASCH_MES_TIME2 = 3107;
inline constexpr unsigned IDS_ANS_MASCH_MES_TIME3 = 3108;
inline constexpr unsigned IDS_ANS_MASCH_MES_TIME4 = 3109;
inline constexpr unsigned IDS_ANS_MASCH_ACT_TIME1 = 3110;
inline constexpr unsigned IDS_ANS_MASCH_ACT_TIME2 = 3111;
inline constexpr unsigned IDS_ANS_MASCH_ACT_TIME3 = 3112;
inline constexpr unsigned IDS_ANS_MASCH_ACT_TIME4 = 3113;
inline constexpr unsigned IDS_ANS_MASCH_ACT_TIME5 = 3114;
inline constexpr unsigned IDS_ANS_MASCH_ACT_TIME6 = 3115;
inline constexpr unsigned IDS_ANS_MASCH_ACT_TIME7 = 3116;
inline constexpr unsigned IDS_ANS_MASCH_ACT_TIME8 = 3117;
inline constexpr unsigned IDS_ANS_MASCH_ACT_TIME9 = 3118;
inline constexpr unsigned IDS_ANS_MASCH_ACT_TIME10 = 3119;
inline constexpr unsigned IDS_ANS_MASCH_ANNOUNCE_NOT_AV = 3120;
// The seven per-MSN strings from MON to SON take 3121 to 3127.
inline constexpr unsigned IDS_ANS_MASCH_PER_MSN_MON = 3121;
inline constexpr unsigned IDS_ANS_MASCH_PER_MSN_DIE = 3122;
inline constexpr unsigned IDS_ANS_MASCH_PER_MSN_MIT = 3123;
inline constexpr unsigned IDS_ANS_MASCH_PER_MSN_DON = 3124;
inline constexpr unsigned IDS_ANS_MASCH_PER_MSN_FRE = 3125;
inline constexpr unsigned IDS_ANS_MASCH_PER_MSN_SAM = 3126;
inline constexpr unsigned IDS_ANS_MASCH_PER_MSN_SON = 3127;
// The four deflection strings are 3128 to 3131, followed by the two time-type strings.
inline constexpr unsigned IDS_ANS_MASCH_DEFLECTION0 = 3128;
inline constexpr unsigned IDS_ANS_MASCH_DEFLECTION1 = 3129;
inline constexpr unsigned IDS_ANS_MASCH_DEFLECTION2 = 3130;
inline constexpr unsigned IDS_ANS_MASCH_DEFLECTION3 = 3131;
inline constexpr unsigned IDS_ANS_MASCH_TIMETYPE_NONE = 3132;
inline constexpr unsigned IDS_ANS_MASCH_TIMETYPE = 3133;
// The two macro-full strings, 4354 and 4355, are the highest string ids here.
inline constexpr unsigned IDS_STR_KEY_MACRO_FULL1 = 4354;
inline constexpr unsigned IDS_STR_KEY_MACRO_FULL2 = 4355;

// Controls, by dialog.
// About box (IDD_ABOUTBOX).
inline constexpr unsigned IDC_ABOUT_STATIC = 9271;
// PIN dialog (IDD_DLGE_PIN).
inline constexpr unsigned IDC_PIN_STATIC = 9401;
// The PIN edit is one above its label, 9401.
inline constexpr unsigned IDC_PIN_EDIT = 9402;
// Transfer dialog (IDD_DLG_TRANS).
inline constexpr unsigned IDC_TRANS_PROGRESS = 1360;
// The two info lines of the transfer dialog follow its progress bar at 1360.
inline constexpr unsigned IDC_TRANS_INFO = 1361;
inline constexpr unsigned IDC_TRANS_INFO2 = 1362;
// Find dialog (IDD_DLG_FIND).
inline constexpr unsigned IDC_FIND_WORD = 4951;
// The find dialog's controls run from 4951 to 4957. Its one label, 6024, sits just below the first
// extended import label, 6025.
inline constexpr unsigned IDC_FIND_BIGSMALL = 4952;
inline constexpr unsigned IDC_FIND_DIR_STATIC = 4953;
inline constexpr unsigned IDC_FIND_DIR_UP = 4954;
inline constexpr unsigned IDC_FIND_DIR_DOWN = 4955;
inline constexpr unsigned IDC_FIND_AGAIN = 4956;
inline constexpr unsigned IDC_FIND_CANCEL = 4957;
inline constexpr unsigned IDC_FIND_STATIC_1 = 6024;
// Basic telephone page (IDD_DLGE_BASIC).
inline constexpr unsigned IDC_BASIC_PHONETYPE_STATIC = 1010;
// The basic page's ids run from 1010 to 1174. 1010 is also IDC_MACRO_MOUSE_X in the macro dialog,
// and the texts stay apart because each is looked up under its own dialog.
inline constexpr unsigned IDC_BASIC_KM1 = 1015;
inline constexpr unsigned IDC_BASIC_VERSION_STATIC = 1020;
inline constexpr unsigned IDC_BASIC_UNIT_NAME_STATIC = 1022;
inline constexpr unsigned IDC_BASIC_PAYMULT_STATIC = 1111;
inline constexpr unsigned IDC_BASIC_PAYSTR_STATIC = 1113;
inline constexpr unsigned IDC_BASIC_LETTERLARGE = 1151;
inline constexpr unsigned IDC_BASIC_HEADSET = 1152;
inline constexpr unsigned IDC_BASIC_PARKCODE_STATIC = 1153;
inline constexpr unsigned IDC_BASIC_SERIALNO_STATIC = 1170;
inline constexpr unsigned IDC_BASIC_COUNTRY_STATIC = 1172;
inline constexpr unsigned IDC_BASIC_RELEASE_STATIC = 1174;
// VIP edit dialog (IDD_DLGE_DIALVIP).
inline constexpr unsigned IDC_DIALVIP_ID_STATIC = 1261;
// The VIP labels step by two, 1261, 1263 and 1265, leaving the odd-plus-one ids free.
inline constexpr unsigned IDC_DIALVIP_MSN_STATIC = 1263;
inline constexpr unsigned IDC_DIALVIP_NAME_STATIC = 1265;
// Phonebook page (IDD_DLGS_DIALNAME) and entry dialog (IDD_DLGE_DIALNAME).
inline constexpr unsigned IDC_DIALNAME_LST = 1401;
// The entry dialog's labels start at 1421, just above its template 1410. The list
// IDC_DIALNAME_LST, 1401, belongs to the page 1400.
inline constexpr unsigned IDC_DIALNAME_MSN_STATIC = 1421;
inline constexpr unsigned IDC_DIALNAME_NAME_STATIC = 1422;
inline constexpr unsigned IDC_DIALNAME_MSN_GO_STATIC = 1423;
inline constexpr unsigned IDC_DIALNAME_LOUD_STATIC = 1430;
inline constexpr unsigned IDC_DIALNAME_LOUD = 1433;
inline constexpr unsigned IDC_DIALNAME_MELODYEXT_STATIC = 1440;
inline constexpr unsigned IDC_DIALNAME_INFOTEXT_STATIC = 9181;
// This id is paired with IDC_IMPORT_VCARD_LOUD_TUMESCENT at 9269 in the vCard import dialog.
inline constexpr unsigned IDC_DIALNAME_LOUD_TUMESCENT = 9202;
// Communication page (IDD_DLGS_COMM).
inline constexpr unsigned IDC_COMM_BTN_RX = 1510;
// The receive and send buttons are 1510 and 1511, just above the page's template 1500.
inline constexpr unsigned IDC_COMM_BTN_TX = 1511;
// Where the chosen port leads (device, its group, whether the user may open it).
inline constexpr unsigned IDC_COMM_PORT_DEVICE = 1522;
// 9003 and 9004 are also IDC_KEY_CHEF_EDIT and IDC_KEY_SEC_EDIT of the key edit dialog; the third
// radio button, 9076, is not adjacent to them.
inline constexpr unsigned IDC_RAD_USB = 9003;
inline constexpr unsigned IDC_RAD_COMPORT = 9004;
inline constexpr unsigned IDC_RAD_ISDN = 9076;
// The communication page's six labels are 6065 to 6070, inside the same 6024 to 6070 run as the
// find and import labels.
inline constexpr unsigned IDC_IDD_DLGS_COMM_STATIC_1 = 6065;
inline constexpr unsigned IDC_IDD_DLGS_COMM_STATIC_2 = 6066;
inline constexpr unsigned IDC_IDD_DLGS_COMM_STATIC_3 = 6067;
inline constexpr unsigned IDC_IDD_DLGS_COMM_STATIC_4 = 6068;
inline constexpr unsigned IDC_IDD_DLGS_COMM_STATIC_5 = 6069;
inline constexpr unsigned IDC_IDD_DLGS_COMM_STATIC_6 = 6070;
// Dial filter page (IDD_DLGS_DIALFILTER) and filter edit dialog (IDD_DLGE_DIALFILTER).
inline constexpr unsigned IDC_DIALFILTER_LST = 1901;
// The filter edit dialog's labels are 1911 and 1913, just above its template 1910; the list 1901
// belongs to the page 1900.
inline constexpr unsigned IDC_DIALFILTER_ID_STATIC = 1911;
inline constexpr unsigned IDC_DIALFILTER_MSN_STATIC = 1913;
// Telephone version dialog (IDD_DLG_VERSION).
inline constexpr unsigned IDC_VERSION_PHONE_STATIC = 3200;
// The version labels mostly step by two, from 3201 up to 3223, each just above its field.
inline constexpr unsigned IDC_VERSION_PHONETYPE_STATIC = 3201;
inline constexpr unsigned IDC_VERSION_SERIALNO_STATIC = 3203;
inline constexpr unsigned IDC_VERSION_LCRSUPPORT = 3205;
inline constexpr unsigned IDC_VERSION_LCRSUPPORT_STATIC = 3206;
inline constexpr unsigned IDC_VERSION_SW_STATIC = 3210;
inline constexpr unsigned IDC_VERSION_COUNTRY_STATIC = 3211;
inline constexpr unsigned IDC_VERSION_VERSION_STATIC = 3213;
inline constexpr unsigned IDC_VERSION_RELEASE_STATIC = 3215;
inline constexpr unsigned IDC_VERSION_DBVERSION_STATIC = 3217;
inline constexpr unsigned IDC_VERSION_OEM_STATIC = 3220;
inline constexpr unsigned IDC_VERSION_OEMTYPE_STATIC = 3221;
inline constexpr unsigned IDC_VERSION_OEMSTRING_STATIC = 3223;
// Import dialogs (IDD_DLG_IMPORT_NAMEMSN, IDD_DLG_IMPORT_NAMEMSN_EX).
inline constexpr unsigned IDC_IMPORT_BTN_DEFAULT = 1640;
// The four import buttons are 1640 to 1643. The spelling PRIEVIEW is part of the name.
inline constexpr unsigned IDC_IMPORT_BTN_PRIEVIEW = 1641;
inline constexpr unsigned IDC_IMPORT_BTN_FILE = 1642;
inline constexpr unsigned IDC_IMPORT_BTN_DETECT = 1643;
// Labels 1 to 19 of the extended import dialog are 6025 to 6043, labels 1 to 9 of the simple
// one 6044 to 6052.
inline constexpr unsigned IDC_IMPORT_NAMEMSN_EX_STATIC_FIRST = 6025;
// Simple label k is 6044 + k - 1, so label 9 is 6052. Extended label 19 is 6025 + 18 = 6043, so
// the two ranges touch; a 20th extended label would collide with 6044.
inline constexpr unsigned IDC_IMPORT_NAMEMSN_STATIC_FIRST = 6044;
// Prefix dialog (IDD_DLG_PREFIX).
inline constexpr unsigned IDC_PREFIX_MODE_STATIC = 4800;
// The three prefix modes are 4801 to 4803, just above their label at 4800.
inline constexpr unsigned IDC_PREFIX_MODE_INSPREF = 4801;
inline constexpr unsigned IDC_PREFIX_MODE_DELPREF = 4802;
inline constexpr unsigned IDC_PREFIX_MODE_DELDIGIT = 4803;
// The prefix dialog's other labels step by ten, from 4810 to 4840.
inline constexpr unsigned IDC_PREFIX_MSNEXT_STATIC = 4810;
inline constexpr unsigned IDC_PREFIX_COUNT_STATIC = 4820;
inline constexpr unsigned IDC_PREFIX_LENGTH1_STATIC = 4830;
inline constexpr unsigned IDC_PREFIX_LENGTH2_STATIC = 4840;
// vCard import dialog (IDD_DLG_IMPORT_VCARD).
inline constexpr unsigned IDC_IMPORT_VCARD_STATIC_1 = 9243;
// The vCard dialog's controls lie between 9243 and 9269, with labels, button and loudness controls
// interleaved rather than grouped.
inline constexpr unsigned IDC_IMPORT_VCARD_STATIC_FN = 9245;
inline constexpr unsigned IDC_IMPORT_VCARD_BTN_FILE = 9246;
inline constexpr unsigned IDC_IMPORT_VCARD_FN_STATIC = 9247;
inline constexpr unsigned IDC_IMPORT_VCARD_MSN_STATIC = 9251;
inline constexpr unsigned IDC_IMPORT_VCARD_PN_STATIC = 9252;
inline constexpr unsigned IDC_IMPORT_VCARD_STATIC_3 = 9253;
inline constexpr unsigned IDC_IMPORT_VCARD_N_STATIC = 9256;
inline constexpr unsigned IDC_IMPORT_VCARD_STATIC_4 = 9257;
inline constexpr unsigned IDC_IMPORT_VCARD_MSN_GO_STATIC = 9258;
inline constexpr unsigned IDC_IMPORT_VCARD_INFOTEXT_STATIC = 9260;
inline constexpr unsigned IDC_IMPORT_VCARD_LOUD_STATIC = 9263;
inline constexpr unsigned IDC_IMPORT_VCARD_MELODYEXT_STATIC = 9266;
inline constexpr unsigned IDC_IMPORT_VCARD_LOUD = 9267;
// This id is paired with IDC_DIALNAME_LOUD_TUMESCENT at 9202 in the phonebook entry dialog.
inline constexpr unsigned IDC_IMPORT_VCARD_LOUD_TUMESCENT = 9269;
