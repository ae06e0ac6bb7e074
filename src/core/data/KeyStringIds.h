#pragma once

#include "common_files/ResourceIds.h"

// Numeric ids of the user-interface strings that the key list shows (key use, dial kind,
// call-forwarding kind, "all" and "on/off" texts, status info names). The strings themselves
// come from the edition resources through the text store.
// Names of the key uses 19 (HEADSET) to 27 (PENDING_CALLBACK), in code order.
constexpr unsigned kKeyUseTextHeadset = IDS_STR_KEY_INF_HEADSETKEY;
// Status info values 1 and 2 have names of their own.
constexpr unsigned kStatusInfoText1 = IDS_STR_KEY_STATUSINFO1;
constexpr unsigned kStatusInfoText2 = IDS_STR_KEY_STATUSINFO2;
