/*
 * Maps transfer state numbers to the names the trace prints. The table is indexed by the state's
 * number, and one name can stand for several numbers: State_End closes each transfer sequence, and
 * the version and MSN names recur in more than one sequence. TransferStateName bounds the number
 * first, so any value outside the table gives the error state's name.
 */
#include "TransferState.h"

#include <array>

namespace {

// By their names the rows run in sequences: configuration read 4 to 24, phonebook read 25 to 29,
// simulation receive 30 to 32, configuration write 33 to 54 and phonebook write 55 to 58. Then
// come firmware, PIN reset, charge reset and simulation send, each closed by State_End.
constexpr std::array<const char*, kTransferStateCount> kNames{
    "State_Idle",                // 0
    "State_End",                 // 1
    "State_Err",                 // 2
    "State_Rejected",            // 3
    "State_Rx_Version",          // 4
    "State_Rx_VersionModule",    // 5
    "State_Rx_Cfg_Count",        // 6
    "State_Rx_Basic",            // 7
    "State_Rx_MsnPara",          // 8
    "State_Rx_DialFilter",       // 9
    "State_Rx_DialVip",          // 10
    "State_Rx_Key",              // 11
    "State_Rx_AlarmCall",        // 12
    "State_Rx_CallFilter",       // 13
    "State_Rx_AnswerMaschine",   // 14
    "State_Rx_AnsMaschPerMsn",   // 15
    "State_Rx_AnsMaschInfoText", // 16
    "State_Rx_AnsMaschTimeType", // 17
    "State_Rx_Tone",             // 18
    "State_Rx_VoiceMail",        // 19
    "State_Rx_Audio",            // 20
    "State_Rx_KeyKM2_1",         // 21
    "State_Rx_KeyKM2_2",         // 22
    "State_Rx_KeyKM2_3",         // 23
    "State_End",                 // 24
    "State_Rx_Version",          // 25
    "State_Rx_DialName_Count",   // 26
    "State_Rx_DialName",         // 27
    "State_Rx_MsnPara",          // 28
    "State_End",                 // 29
    "State_Rx_Simu_Count",       // 30
    "State_Rx_Simu",             // 31
    "State_End",                 // 32
    "State_Tx_CfgBeg0",          // 33
    "State_Rx_VersionModule",    // 34
    "State_Tx_Cfg_Count",        // 35
    "State_Tx_Pin",              // 36
    "State_Tx_Basic",            // 37
    "State_Tx_MsnPara",          // 38
    "State_Tx_DialFilter",       // 39
    "State_Tx_DialVip",          // 40
    "State_Tx_Key",              // 41
    "State_Tx_AlarmCalls",       // 42
    "State_Tx_CallFilter",       // 43
    "State_Tx_AnswerMaschine",   // 44
    "State_Tx_AnsMaschPerMsn",   // 45
    "State_Tx_AnsMaschInfoText", // 46
    "State_Tx_AnsMaschTimeType", // 47
    "State_Tx_Tone",             // 48
    "State_Tx_VoiceMail",        // 49
    "State_Tx_Audio",            // 50
    "State_Tx_KeyKM2_1",         // 51
    "State_Tx_KeyKM2_2",         // 52
    "State_Tx_KeyKM2_3",         // 53
    "State_End",                 // 54
    "State_Rx_Version",          // 55
    "State_Tx_DialName_Count",   // 56
    "State_Tx_DialName",         // 57
    "State_End",                 // 58
    "State_Tx_FirmwareUpdate",   // 59
    "State_End",                 // 60
    "State_Tx_PinReset",         // 61
    "State_End",                 // 62
    "State_Rx_Version",          // 63
    "State_Tx_PayCounterReset",  // 64
    "State_End",                 // 65
    "State_Tx_Simu_Count",       // 66
    "State_Tx_Simu",             // 67
    "State_End",                 // 68
};

} // namespace

// A negative number or one at or beyond kTransferStateCount gets the row indexed by
// TransferState::Err, so a bad number still yields a name instead of reading outside the array.
const char* TransferStateName(int state) {
    if (state < 0 || state >= kTransferStateCount)
        return kNames[static_cast<unsigned>(TransferState::Err)];
    return kNames[static_cast<unsigned>(state)];
}
