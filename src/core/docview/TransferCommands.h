#pragma once

// The commands that run a transfer with the telephone, as the pages and menus start them. The
// application implements them; each returns the transfer's result (1 on success, 0 otherwise).
class TransferCommands {
public:
    virtual ~TransferCommands() = default;
    virtual int DoRxCfg() = 0;
    virtual int DoTxCfg() = 0;
    virtual int DoRxDialName() = 0;
    virtual int DoTxDialName() = 0;
    virtual int DoTxPinReset() = 0;
    virtual int DoTxPayCounterReset() = 0;
};
