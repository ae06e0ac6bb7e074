#pragma once

// The states of one transfer (CLayerPP_Data). Each transfer kind runs a fixed stretch of this
// sequence from its first state to the State_End that closes the stretch; the stretches are
// separated by their State_End entries. States sharing a handler name share the handler.
enum class TransferState : int {
    Idle = 0,
    End = 1,
    Err = 2,
    Rejected = 3,
    // Reading the configuration (kinds 0, 2).
    RxVersion = 4,
    RxVersionModule = 5,
    RxCfgCount = 6,
    RxBasic = 7,
    RxMsnPara = 8,
    RxDialFilter = 9,
    RxDialVip = 10,
    RxKey = 11,
    RxAlarmCall = 12,
    RxCallFilter = 13,
    RxAnswerMaschine = 14,
    RxAnsMaschPerMsn = 15,
    RxAnsMaschInfoText = 16,
    RxAnsMaschTimeType = 17,
    RxTone = 18,
    RxVoiceMail = 19,
    RxAudio = 20,
    RxKeyKM2Module1 = 21,
    RxKeyKM2Module2 = 22,
    RxKeyKM2Module3 = 23,
    RxCfgEnd = 24,
    // Reading the phonebook (kinds 4, 6).
    RxDialNameVersion = 25,
    RxDialNameCount = 26,
    RxDialName = 27,
    RxDialNameMsnPara = 28,
    RxDialNameEnd = 29,
    // Simulation: receiving blocks (kind 14).
    RxSimuCount = 30,
    RxSimu = 31,
    RxSimuEnd = 32,
    // Writing the configuration (kinds 1, 3).
    TxCfgBeg0 = 33,
    TxVersionModule = 34,
    TxCfgCount = 35,
    TxPin = 36,
    TxBasic = 37,
    TxMsnPara = 38,
    TxDialFilter = 39,
    TxDialVip = 40,
    TxKey = 41,
    TxAlarmCalls = 42,
    TxCallFilter = 43,
    TxAnswerMaschine = 44,
    TxAnsMaschPerMsn = 45,
    TxAnsMaschInfoText = 46,
    TxAnsMaschTimeType = 47,
    TxTone = 48,
    TxVoiceMail = 49,
    TxAudio = 50,
    TxKeyKM2Module1 = 51,
    TxKeyKM2Module2 = 52,
    TxKeyKM2Module3 = 53,
    TxCfgEnd = 54,
    // Writing the phonebook (kinds 5, 7).
    TxDialNameVersion = 55,
    TxDialNameCount = 56,
    TxDialName = 57,
    TxDialNameEnd = 58,
    // Firmware update (kind 8).
    TxFirmwareUpdate = 59,
    TxFirmwareUpdateEnd = 60,
    // PIN reset (kinds 9, 10).
    TxPinReset = 61,
    TxPinResetEnd = 62,
    // Charge-counter reset (kinds 11, 12).
    TxPayCounterVersion = 63,
    TxPayCounterReset = 64,
    TxPayCounterEnd = 65,
    // Simulation: answering requests (kind 13).
    TxSimuCount = 66,
    TxSimu = 67,
    TxSimuEnd = 68,
};

inline constexpr int kTransferStateCount = 69;

// The handler name of a state as its trace lines show it ("State_Rx_Basic"); a number outside
// 0 to 68 is handled as the error state and gets its name.
const char* TransferStateName(int state);
