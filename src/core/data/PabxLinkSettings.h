#pragma once

#include <string>

// The settings of the link through a PABX, as the PABX administration program leaves them in
// its settings file ("SystelConfig.ini", section "SystelConfiguration"). Reading that file fills
// the program-wide instance; a missing file leaves every value empty.
struct PabxLinkSettings {
    std::string serialNo;  // "SerialNo": the PABX's serial number, for the link library
    std::string portId;    // "PortId": the PABX port of the telephone, for the link library
    std::string link;      // "Link": "SVC", "CTI" or "TCPIP"
    std::string type;      // "Type": the telephone type at the port
    std::string name;      // "Name": the telephone's name at the port
    std::string serviceNo; // "ServiceNo": the number the firmware update calls
};

// The program-wide settings.
PabxLinkSettings& PabxLink();
