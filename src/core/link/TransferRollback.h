#pragma once

#include "phonetype/PhoneTypeProperties.h"

#include <string>

class CTF10CfApp;

// What a transfer changes outside its data sets, taken before it starts so that a failed or
// cancelled transfer can leave the program as it was: the phone-type properties (a version
// block recomputes them), the application's telephone type (which its document hooks also
// store in the document's version record), the link setting and the help file path that the
// recomputation adjusts.
class TransferRollback {
public:
    // Takes the current values of app and of the program-wide properties.
    explicit TransferRollback(CTF10CfApp& app);

    // Recomputes the properties for the saved type and firmware (so that the document's version
    // record gets its type back through the hooks), then puts back the saved properties, link
    // setting and help file path exactly.
    void Restore();

private:
    CTF10CfApp& m_app;
    PhoneTypeProperties m_properties;
    int m_nPhoneType;
    int m_nConnection;
    std::string m_strHelpFilePath;
};
