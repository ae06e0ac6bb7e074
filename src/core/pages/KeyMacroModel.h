#pragma once

#include <string>

// The telephone models of the key macro dialog: which picture and which key layout file show the
// keys that a macro can press.
//
//   0 TX10 (and any type not listed)        bitmap 120  TX10.map
//   1 TX10 with a KM1 module                bitmap 121  TX10KM1.map
//   2 TX14 or TX16                          bitmap 122  TX16.map
//   3 TX14 or TX16 with a KM1 module        bitmap 123  TX16KM1.map
//   4 TX12                                  bitmap 124  TX12.map
//   5 TX20 with firmware below 3230         bitmap 125  TX20.map
//   6 TX22 or TX22U, key of the telephone   bitmap 126  TX22.map
//   7 TX22 or TX22U, key on a KM2 module    bitmap 127  TX22KM2.map
//   8 TX20 with firmware 3230 or later      bitmap 125  TX20V2.map
struct KeyMacroModel {
    static constexpr int kCount = 9;
    static constexpr int kTx20V2Firmware = 3230;

    int number = 0;
    unsigned bitmapId = 120;
    const char* mapFile = "TX10.map";

    // km1Attached: the type takes a first-kind module and the basic settings say one is on.
    static KeyMacroModel For(int phoneType, int firmware, bool km1Attached,
                             const std::string& positionText);
    static KeyMacroModel ByNumber(int number);
    // The longest macro text: 20; 10 on a KM2 key ("M" in the position); 6 on a key of an
    // attached KM1 module ("T" in the position).
    static int TextLimit(bool km1Attached, const std::string& positionText);
};
