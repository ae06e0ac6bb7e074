#pragma once

#include <string>
#include <vector>

// The start-up modes that the command line selects.
struct StartupModes {
    int m_bSimulation = 0;    // "/SIMU": the configurator plays the telephone
    int m_bSystel = 0;        // "/SYSTEL": PABX mode, link through the PABX's ISDN service
    int m_bQPX = 0;           // "/QPX": link through a QPX PABX
    int m_bDownload = 0;      // "/DOWNLOAD": firmware download mode
    int m_bPabxRxAllowed = 0; // the PABX allows reading the configuration
    int m_bPabxTxAllowed = 0; // the PABX allows writing the configuration
    // The two texts handed to the link library for a QPX link (code page 1252).
    std::string m_strQpxText1;
    std::string m_strQpxText2;
};

// The "AuthenticationMode" of the PABX settings file.
enum AuthenticationMode : int {
    kAuthenticationNone = 0,
    kAuthenticationUser = 1, // "USER"
    kAuthenticationPin1 = 2, // "PIN1"
};

// Reads the start-up modes from the command line.
//
// arguments: the program's own arguments (without the program path), as code page 1252 texts;
// "/SIMU" and "/DOWNLOAD" are looked for here, and the QPX values are taken from them.
// processArguments: the whole command line of the process; its first element, the program
// path, is never taken as an option; "/SYSTEL" and "/QPX" are looked for here.
//
// An option counts only as a whole argument or at the start of an argument followed by "/"
// (the form in which a PABX appends its values: "/QPX/text/text/number"), so that document
// paths such as /home/u/SIMULATION/a.Qvl switch nothing on.
//
// QPX values: the arguments, joined by blanks, are cut at "/" (empty pieces are dropped).
// With the authentication mode "USER" any non-empty argument text switches QPX mode on and the
// pieces 1, 2 and 3 are the two texts and a number; otherwise, in QPX mode, the first piece (the
// option itself) is skipped and the next three are used. A character 0xB6 in a text stands for
// a blank. Bit 0x200 of the number allows both reading and writing; a number that is missing
// or not numeric counts as 0.
StartupModes ReadCommandLine(const std::vector<std::string>& arguments,
                             const std::vector<std::string>& processArguments,
                             int authenticationMode);
