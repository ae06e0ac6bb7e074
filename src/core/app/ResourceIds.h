#pragma once

// ID_INDICATOR_PORT (the status bar link pane, whose string is the pane text in PABX and QPX
// mode) is one of the shared ids.
#include "common_files/ResourceIds.h"

// Numeric ids of the edition strings (string table of the edition resources). The symbolic
// names are those of the edition string files (resources/editions/<NAME>/strings.txt).
constexpr unsigned IDS_DER_VERSION = 130;
constexpr unsigned IDS_DER_OEM = 131;
constexpr unsigned IDS_DER_COUNTRY = 132;
constexpr unsigned IDS_DER_PHONETYPE_DEFAULT = 133;
constexpr unsigned IDS_DER_DISPLANG = 134;
constexpr unsigned IDS_DER_APPCFG = 150;
constexpr unsigned IDS_DER_APPDIALNAME = 151;
constexpr unsigned IDS_DER_FRAME_MINDX = 160;
constexpr unsigned IDS_DER_FRAME_MINDY = 161;

// Display names of the telephone types in the type lists.
constexpr unsigned IDS_DER_PHONETYPE_TF10 = 170;
constexpr unsigned IDS_DER_PHONETYPE_TF14 = 171;
constexpr unsigned IDS_DER_PHONETYPE_TF16 = 172;
constexpr unsigned IDS_DER_PHONETYPE_TF20 = 173;
constexpr unsigned IDS_DER_PHONETYPE_TF22 = 174;
constexpr unsigned IDS_DER_PHONETYPE_TX08 = 180;
constexpr unsigned IDS_DER_PHONETYPE_TX10 = 181;
constexpr unsigned IDS_DER_PHONETYPE_TX12 = 182;
constexpr unsigned IDS_DER_PHONETYPE_TX14 = 183;
constexpr unsigned IDS_DER_PHONETYPE_TX16 = 184;
constexpr unsigned IDS_DER_PHONETYPE_TX20 = 185;
constexpr unsigned IDS_DER_PHONETYPE_TX22 = 186;
constexpr unsigned IDS_DER_PHONETYPE_TX08U = 187;
constexpr unsigned IDS_DER_PHONETYPE_TX22U = 188;

