/*
 * Table-driven check of ReadCommandLine. Each row gives the arguments alone, the whole process
 * command line, an authentication mode, the expected startup modes and the expected QPX texts. The
 * rows show which list each option is read from and how an option word must match.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Args = std::vector<std::string>;

struct CommandLineCase {
    const char* what;
    Args arguments;
    Args processArguments;
    // With kAuthenticationUser, bare "host/line/512" values switch QPX on without /QPX; with
    // kAuthenticationPin1 they are ignored.
    int authenticationMode;
    int simulation;
    int systel;
    int qpx;
    int download;
    // Expected for both PABX read and write permission. It is set only when the QPX number parses
    // and has bit 512 set: 512 and 1536 grant it, while 511, "x512", a missing number, and /SYSTEL
    // with values do not.
    int allowed;
    // The first and second QPX values; the rows expect each 0xB6 byte in them to become one blank.
    const char* qpxText1;
    const char* qpxText2;
};

// /SIMU is expected only in the arguments, and /SYSTEL only in the process list past its first
// entry. An option counts only as a whole upper-case word at the start, optionally followed by "/"
// values, so "/SIMULATION", "/simu" and a path containing an option word do not count.
const CommandLineCase kCases[] = {
    {"simulation", {"/SIMU"}, {"tf10cf", "/SIMU"}, 0, 1, 0, 0, 0, 0, "", ""},
    {"simulation with values", {"/SIMU/1"}, {"tf10cf", "/SIMU/1"}, 0, 1, 0, 0, 0, 0, "", ""},
    {"document path with an option word",
     {"/home/u/SIMULATION/a.Qvl"},
     {"tf10cf", "/home/u/SIMULATION/a.Qvl"},
     0,
     0,
     0,
     0,
     0,
     0,
     "",
     ""},
    {"longer word", {"/SIMULATION"}, {"tf10cf", "/SIMULATION"}, 0, 0, 0, 0, 0, 0, "", ""},
    {"lower case", {"/simu"}, {"tf10cf", "/simu"}, 0, 0, 0, 0, 0, 0, "", ""},
    {"PABX mode from the process command line",
     {},
     {"tf10cf", "/SYSTEL"},
     0,
     0,
     1,
     0,
     0,
     0,
     "",
     ""},
    {"PABX mode is not looked for in the arguments alone",
     {"/SYSTEL"},
     {"tf10cf"},
     0,
     0,
     0,
     0,
     0,
     0,
     "",
     ""},
    {"simulation is not looked for in the process command line",
     {},
     {"tf10cf", "/SIMU"},
     0,
     0,
     0,
     0,
     0,
     0,
     "",
     ""},
    {"the program path is no option", {}, {"/SYSTEL/bin/tf10cf"}, 0, 0, 0, 0, 0, 0, "", ""},
    {"download", {"/DOWNLOAD"}, {"tf10cf", "/DOWNLOAD"}, 0, 0, 0, 0, 1, 0, "", ""},
    {"QPX with permission",
     {"/QPX/host/line/512"},
     {"tf10cf", "/QPX/host/line/512"},
     0,
     0,
     0,
     1,
     0,
     1,
     "host",
     "line"},
    {"QPX with other bits only",
     {"/QPX/host/line/511"},
     {"tf10cf", "/QPX/host/line/511"},
     0,
     0,
     0,
     1,
     0,
     0,
     "host",
     "line"},
    {"QPX with the bit among others",
     {"/QPX/host/line/1536"},
     {"tf10cf", "/QPX/host/line/1536"},
     0,
     0,
     0,
     1,
     0,
     1,
     "host",
     "line"},
    {"QPX number not numeric",
     {"/QPX/host/line/x512"},
     {"tf10cf", "/QPX/host/line/x512"},
     0,
     0,
     0,
     1,
     0,
     0,
     "host",
     "line"},
    {"QPX number missing", {"/QPX/host"}, {"tf10cf", "/QPX/host"}, 0, 0, 0, 1, 0, 0, "host", ""},
    {"QPX blank stand-in",
     {"/QPX/my\xB6host/a\xB6\xB6z/0"},
     {"tf10cf", "/QPX/my\xB6host/a\xB6\xB6z/0"},
     0,
     0,
     0,
     1,
     0,
     0,
     "my host",
     "a  z"},
    {"authentication USER switches QPX on",
     {"host/line/512"},
     {"tf10cf", "host/line/512"},
     kAuthenticationUser,
     0,
     0,
     1,
     0,
     1,
     "host",
     "line"},
    {"authentication USER without arguments",
     {},
     {"tf10cf"},
     kAuthenticationUser,
     0,
     0,
     0,
     0,
     0,
     "",
     ""},
    {"values without QPX mode are ignored",
     {"host/line/512"},
     {"tf10cf", "host/line/512"},
     kAuthenticationPin1,
     0,
     0,
     0,
     0,
     0,
     "",
     ""},
    {"PABX mode alone grants no permission",
     {"/SYSTEL/host/line/512"},
     {"tf10cf", "/SYSTEL/host/line/512"},
     0,
     0,
     1,
     0,
     0,
     0,
     "",
     ""},
};

TEST(CommandLine, OptionsAndQpxValues) {
    for (const CommandLineCase& c : kCases) {
        const StartupModes modes =
            ReadCommandLine(c.arguments, c.processArguments, c.authenticationMode);
        EXPECT_EQ(modes.m_bSimulation, c.simulation) << c.what;
        EXPECT_EQ(modes.m_bSystel, c.systel) << c.what;
        EXPECT_EQ(modes.m_bQPX, c.qpx) << c.what;
        EXPECT_EQ(modes.m_bDownload, c.download) << c.what;
        EXPECT_EQ(modes.m_bPabxRxAllowed, c.allowed) << c.what;
        EXPECT_EQ(modes.m_bPabxTxAllowed, c.allowed) << c.what;
        EXPECT_EQ(modes.m_strQpxText1, c.qpxText1) << c.what;
        EXPECT_EQ(modes.m_strQpxText2, c.qpxText2) << c.what;
    }
}

} // namespace
