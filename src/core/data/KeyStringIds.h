#pragma once

// Numeric ids of the user-interface strings that the key list shows (key use, dial kind,
// call-forwarding kind, "all" and "on/off" texts, status info names). The strings themselves
// come from the edition resources through the text store.
constexpr unsigned IDS_STR_KEY_INF_DIALKEY = 220;
constexpr unsigned IDS_STR_KEY_INF_LINEKEY = 221;
constexpr unsigned IDS_STR_KEY_INF_EXTKEY = 222;
constexpr unsigned IDS_STR_KEY_INF_MSNKEY = 223;
constexpr unsigned IDS_STR_KEY_INF_VARIANTALLKEY = 224;
constexpr unsigned IDS_STR_KEY_INF_VARIANTTEAMKEY = 225;
constexpr unsigned IDS_STR_KEY_INF_TEAMLOGOUTKEY = 226;
constexpr unsigned IDS_STR_KEY_INF_ANNOUNCEKEY = 227;
constexpr unsigned IDS_STR_KEY_INF_ANNOUNCELOOKKEY = 228;
constexpr unsigned IDS_STR_KEY_INF_INTERCOMKEY = 229;
constexpr unsigned IDS_STR_KEY_INF_INTERCOMLOOKKEY = 230;
constexpr unsigned IDS_STR_KEY_INF_CHEFKEY = 231;
constexpr unsigned IDS_STR_KEY_INF_SECKEY = 232;
constexpr unsigned IDS_STR_KEY_INF_FIALFILTERKEY = 233;
constexpr unsigned IDS_STR_KEY_INF_AWSKEY = 234;
constexpr unsigned IDS_STR_KEY_INF_DIRECTCALLKEY = 235;
constexpr unsigned IDS_STR_KEY_INF_VMAILKEY = 236;
constexpr unsigned IDS_STR_KEY_INF_MACROKEY = 237;
constexpr unsigned IDS_STR_KEY_INF_MSN = 238;
constexpr unsigned IDS_STR_KEY_INF_DTMF = 239;
constexpr unsigned IDS_STR_KEY_INF_KEYPAD = 240;
constexpr unsigned IDS_STR_KEY_INF_AWS_FIX = 241;
constexpr unsigned IDS_STR_KEY_INF_AWS_DELAY = 242;
constexpr unsigned IDS_STR_KEY_INF_ALL = 243;
constexpr unsigned IDS_STR_KEY_INF_AWS_BUSY = 244;
constexpr unsigned IDS_STR_KEY_INF_ONOFF = 245;
// Names of the key uses 19 (HEADSET) to 27 (PENDING_CALLBACK), in code order.
constexpr unsigned kKeyUseTextHeadset = 462;
// Status info values 1 and 2 have names of their own.
constexpr unsigned kStatusInfoText1 = 460;
constexpr unsigned kStatusInfoText2 = 461;
