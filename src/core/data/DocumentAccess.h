#pragma once

#include "data/DocumentParts.h"

#include <functional>

// What reading or writing a whole document needs from the program around the data set.
struct DocumentAccess {
    DocumentParts parts;
    // Called while reading, right after the version record, with the document's telephone type
    // and firmware version (thousandths), so that the phone-type properties fit that telephone
    // before its keys are read. Empty: the properties stay as they are.
    std::function<void(int phoneType, int firmware)> takePhoneType;
};
