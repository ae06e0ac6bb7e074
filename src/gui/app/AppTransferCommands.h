#pragma once

#include "docview/PageSet.h"
#include "docview/TransferCommands.h"
#include "link/LinkKind.h"
#include "link/TransferSession.h"

#include <QString>
#include <functional>
#include <optional>

class CData_All;
class CTF10CfApp;
class CTF10CfView;
class DocumentCommands;
class QWidget;

// The dialogs a transfer command runs; tests replace them.
struct TransferPrompts {
    // The PIN dialog; true when a PIN was entered and stored in the data set.
    std::function<bool(QWidget* parent, CData_All& data)> askPin;
    // Runs the transfer dialog to its end; 1 when the transfer succeeded.
    std::function<int(QWidget* parent, CTF10CfApp& app, TransferKind kind,
                      std::optional<LinkKind> link)>
        runTransfer;

    // CDlgE_Pin and CDlg_Trans.
    static TransferPrompts Standard();
};

// The commands that read from and write to the telephone, as the menus and the communication
// page start them. Each one runs, in simulation mode, first the simulation transfer and then
// the transfer of its kind (the PABX kind in PABX or QPX mode). Before the transfer: the PIN
// for the kinds that change the telephone, the question about unsaved changes for reads, the
// pages' values into the document and the document into the transfer data set. After it: the
// document's values back into the pages.
class AppTransferCommands : public TransferCommands {
public:
    AppTransferCommands(CTF10CfApp& app, CTF10CfView& view, DocumentCommands& document,
                        QWidget* window, TransferPrompts prompts = TransferPrompts::Standard());

    int DoRxCfg() override;
    int DoTxCfg() override;
    int DoRxDialName() override;
    int DoTxDialName() override;
    int DoTxPinReset() override;
    int DoTxPayCounterReset() override;

    // One transfer of a kind; 0 when it stopped before the dialog.
    int DoDataTransfer(TransferKind kind, bool saveCheck);

    // The status bar's text after a transfer of a kind: what it did, or that it failed.
    static QString ResultText(TransferKind kind, bool done);

private:
    int Run(TransferCommand command);
    void ShowDocumentInView(int typeBefore, int firmwareBefore,
                            const std::vector<PageSet::Entry>& pagesBefore);
    void ShowResult(TransferKind kind, bool done);

    CTF10CfApp& m_app;
    CTF10CfView& m_view;
    DocumentCommands& m_document;
    QWidget* m_pWindow;
    TransferPrompts m_prompts;
};
