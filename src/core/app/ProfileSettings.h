#pragma once

#include "ProfileStore.h"

#include <string>

// The user settings kept between runs: link and timing, the telephone type last used, the main
// window's place and size, the data directory and three switches that widen the set of
// telephone types. Read once at start-up and written once at exit.
struct ProfileSettings {
    // The ranges a timing setting must lie in, from the profile or the command line alike.
    static constexpr int kTimerMin = 1;
    static constexpr int kTimerMax = 600000;
    static constexpr int kRepeatMin = 0;
    static constexpr int kRepeatMax = 1000;

    int m_nComPort = 1;        // serial port number 1 to 9
    int m_nConnection = 1;     // 0 USB, 1 serial COM port, 2 PABX link
    int m_nTimerOpen = 2000;   // ms allowed for the link to come up
    int m_nTimerData = 5000;   // ms allowed for the answer to a block
    int m_nRepeatData = 5;     // repeats of an unanswered block; 0 never repeats
    std::string m_strPhone;    // name of the telephone type last used
    int m_nScreenX = 20;       // main window left edge
    int m_nScreenY = 20;       // main window top edge
    int m_nScreenDX = 0;       // main window width
    int m_nScreenDY = 0;       // main window height
    int m_bSetTX08 = 0;        // switch "TX08": every edition that allows TX08 enables it anyway
    int m_bSetTX12 = 0;        // switch "TX12": enables TX12 from firmware 2.02
    int m_bSetTX20 = 0;        // switch "TX20": enables TX20 in the ORVEX edition
    std::string m_strDataPath; // directory offered for documents; the home directory by default

    // Reads every setting and corrects out-of-range values; the window size is raised to the
    // edition's minimum.
    void Read(const ProfileStore& store, int frameMinDX, int frameMinDY);
    // Writes the settings back; phoneName is the telephone type of the document, which also
    // becomes m_strPhone. The window position is written only while it is on a small screen's
    // area; the three switches are never written.
    void Write(ProfileStore& store, const std::string& phoneName);

    // The home directory, or "/" when none is known.
    static std::string DefaultDataPath();
};
