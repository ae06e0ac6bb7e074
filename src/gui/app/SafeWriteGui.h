#pragma once

#include "docview/SafeWrite.h"
#include "link/LinkKind.h"
#include "link/TransferKind.h"

#include <QMessageBox>
#include <functional>
#include <optional>

class CData_All;
class CTF10CfApp;
class QWidget;
struct TransferDataSets;

// The dialogs of the safe-write steps; tests replace them.
struct SafeWritePrompts {
    // Runs a read transfer of a kind on the given data sets; 1 when it succeeded.
    std::function<int(QWidget* parent, CTF10CfApp& app, const TransferDataSets& data,
                      TransferKind kind, std::optional<LinkKind> link)>
        runRead;
    // Shows the changes a write will send; true to write. dontAskAgain: the user's choice.
    std::function<bool(QWidget* parent, const DocumentDiff& diff, bool& dontAskAgain)>
        confirmChanges;
    // A yes/no question; true for yes.
    std::function<bool(QWidget* parent, const QString& question)> askYesNo;
    // A message.
    std::function<void(QWidget* parent, QMessageBox::Icon icon, const QString& text)> tell;

    // CDlg_Trans, CDlg_Changes and message boxes.
    static SafeWritePrompts Standard();
};

// The program's steps around a write to the telephone: a backup read kept as a document in the
// backups folder, the list of changes to confirm, and the read-back check afterwards, each as
// the settings profile's SafeWrite section says.
class SafeWriteGui {
public:
    SafeWriteGui(CTF10CfApp& app, QWidget* window,
                 SafeWritePrompts prompts = SafeWritePrompts::Standard());

    // Before writing `document`: false when the write must not start (the user cancelled, or
    // the backup read failed and the user did not choose to write anyway).
    bool BeforeWrite(SafeWrite::Part part, const CData_All& document);
    // After a successful write of `sent`: the read-back check when switched on.
    void AfterWrite(SafeWrite::Part part, const CData_All& sent);

    // The path of the last backup taken (empty when none was taken).
    const std::string& LastBackup() const { return m_strLastBackup; }

private:
    bool TakeBackup(SafeWrite::Part part, const CData_All& document, CData_All& telephone);
    bool ConfirmChanges(SafeWrite::Part part, const CData_All& telephone,
                        const CData_All& document);
    TransferKind ReadKind(SafeWrite::Part part) const;

    CTF10CfApp& m_app;
    QWidget* m_pWindow;
    SafeWritePrompts m_prompts;
    std::string m_strLastBackup;
};
