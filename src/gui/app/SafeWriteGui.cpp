/*
 * Runs the optional steps around a telephone write, in the order the caller invokes them.
 * BeforeWrite may take a backup read and save it, then show the changes against that read or
 * against the last reference data. AfterWrite may read the telephone back and compare. Every
 * dialog goes through SafeWritePrompts, so the steps run without a UI when the prompts are
 * replaced. The SafeWrite settings are re-read from the profile at each step, so a change such as
 * "don't ask again" takes effect on the next call.
 */
#include "SafeWriteGui.h"

#include "app/CTF10CfApp.h"
#include "common_files/ResourceIds.h"
#include "common_files/UiString.h"
#include "common_files/UiTextApply.h"
#include "data/CData_All.h"
#include "docview/BackupFolder.h"
#include "docview/CDlg_Changes.h"
#include "docview/SafeWriteSettings.h"
#include "link/CDlg_Trans.h"
#include "link/TransferRollback.h"
#include "link/TransferSession.h"
#include "platform/QtProfileStore.h"

#include <QApplication>
#include <ctime>
#include <memory>

SafeWritePrompts SafeWritePrompts::Standard() {
    SafeWritePrompts prompts;
    prompts.runRead = [](QWidget* parent, CTF10CfApp& app, const TransferDataSets& data,
                         TransferKind kind, std::optional<LinkKind> link) {
        CDlg_Trans dialog(app, data, kind, link, parent);
        // Maps the dialog result onto runRead's convention: 1 for accepted, 0 otherwise.
        return dialog.exec() == QDialog::Accepted ? 1 : 0;
    };
    prompts.confirmChanges = [](QWidget* parent, const DocumentDiff& diff, bool& dontAskAgain) {
        CDlg_Changes dialog(
            diff, CDlg_Changes::Use::ConfirmWrite,
            UiString(IDS_STR_CHANGES_WRITE_HEADING, CDlg_Changes::tr("The write changes these "
                                                                     "settings on the telephone:")),
            parent);
        const bool write = dialog.exec() == QDialog::Accepted;
        // The checkbox choice is returned whether the user writes or cancels.
        dontAskAgain = dialog.DontAskAgain();
        return write;
    };
    prompts.askYesNo = [](QWidget* parent, const QString& question) {
        return QMessageBox::question(parent, QCoreApplication::applicationName(), question) ==
               QMessageBox::Yes;
    };
    prompts.tell = [](QWidget* parent, QMessageBox::Icon icon, const QString& text) {
        // Warnings and errors beep; information messages are silent.
        if (icon != QMessageBox::Information)
            QApplication::beep();
        QMessageBox box(icon, QCoreApplication::applicationName(), text, QMessageBox::Ok, parent);
        box.exec();
    };
    return prompts;
}

SafeWriteGui::SafeWriteGui(CTF10CfApp& app, QWidget* window, SafeWritePrompts prompts)
    : m_app(app), m_pWindow(window), m_prompts(std::move(prompts)) {}

TransferKind SafeWriteGui::ReadKind(SafeWrite::Part part) const {
    // Configuration reads the configuration; every other part reads the phonebook. KindOf also
    // takes into account whether the app is on a PABX link.
    const TransferCommand command = part == SafeWrite::Part::Configuration
                                        ? TransferCommand::ReadConfig
                                        : TransferCommand::ReadPhonebook;
    return TransferSession::KindOf(command, m_app.IsPabxLink());
}

bool SafeWriteGui::BeforeWrite(SafeWrite::Part part, const CData_All& document) {
    // Cleared at the start so that LastBackup only ever reports a backup from this write.
    m_strLastBackup.clear();
    SafeWriteSettings settings;
    QtProfileStore store(m_app.ProfileKeyPath());
    settings.Read(store);
    auto telephone = std::make_unique<CData_All>();
    bool haveTelephone = false;
    if (settings.m_bBackup) {
        haveTelephone = TakeBackup(part, document, *telephone);
        // After a failed backup the user decides. "No" cancels the write; "yes" continues, with no
        // telephone copy to compare against.
        if (!haveTelephone &&
            !m_prompts.askYesNo(m_pWindow, UiString(IDS_STR_SAFEWRITE_NO_BACKUP,
                                                    QObject::tr("The telephone could not be read "
                                                                "for a backup. Write without a "
                                                                "backup?"))))
            return false;
    }
    if (!settings.m_bShowChanges)
        return true;
    if (haveTelephone)
        return ConfirmChanges(part, *telephone, document);
    // Without a backup read, the last read or write of this telephone tells what it holds.
    if (part == SafeWrite::Part::Configuration && m_app.m_bRefValid && m_app.m_pDataRef)
        return ConfirmChanges(part, *m_app.m_pDataRef, document);
    return true;
}

bool SafeWriteGui::TakeBackup(SafeWrite::Part part, const CData_All& document,
                              CData_All& telephone) {
    auto trans = std::make_unique<CData_All>();
    // PrepareRead builds the transfer set from the document. The telephone copy starts equal to it
    // so that the read has the same structure to fill.
    SafeWrite::PrepareRead(part, false, document, *trans);
    telephone = *trans;
    // The read recomputes the properties for the telephone it finds; the pages and the write
    // go on with the document's own.
    TransferRollback rollback(m_app);
    const TransferDataSets sets{&telephone, trans.get(), m_app.m_pDataRef.get()};
    const int read = m_prompts.runRead(m_pWindow, m_app, sets, ReadKind(part),
                                       TransferSession::ChooseLink(m_app));
    rollback.Restore();
    if (!read)
        return false;
    // Read again here for the number of backups to keep.
    SafeWriteSettings settings;
    settings.Read(QtProfileStore(m_app.ProfileKeyPath()));
    std::string error;
    // On success, SaveBackup fills m_strLastBackup with the path. On failure, the path is cleared
    // and the error shown, and BeforeWrite then asks whether to write without a backup.
    if (!SafeWrite::SaveBackup(m_app, part, telephone, BackupFolder::FolderOf(m_app.m_strDataPath),
                               settings.m_nBackupKeep, std::time(nullptr), m_strLastBackup,
                               error)) {
        m_strLastBackup.clear();
        m_prompts.tell(m_pWindow, QMessageBox::Warning, QString::fromLocal8Bit(error.c_str()));
        return false;
    }
    return true;
}

bool SafeWriteGui::ConfirmChanges(SafeWrite::Part part, const CData_All& telephone,
                                  const CData_All& document) {
    DocumentDiff diff;
    std::string error;
    // If the comparison fails or finds no differences, the write is allowed without asking.
    if (!DocumentCompare::Compare(m_app, telephone, document, SafeWrite::PartsOf(part), diff,
                                  error) ||
        diff.Empty())
        return true;
    bool dontAskAgain = false;
    const bool write = m_prompts.confirmChanges(m_pWindow, diff, dontAskAgain);
    // "Don't ask again" turns ShowChanges off in the profile even when the user cancelled. The
    // read-modify-write keeps the other SafeWrite settings.
    if (dontAskAgain) {
        QtProfileStore store(m_app.ProfileKeyPath());
        SafeWriteSettings settings;
        settings.Read(store);
        settings.m_bShowChanges = 0;
        settings.Write(store);
    }
    return write;
}

void SafeWriteGui::AfterWrite(SafeWrite::Part part, const CData_All& sent) {
    SafeWriteSettings settings;
    settings.Read(QtProfileStore(m_app.ProfileKeyPath()));
    if (!settings.m_bVerify)
        return;
    auto trans = std::make_unique<CData_All>();
    auto readBack = std::make_unique<CData_All>();
    // Prepared from what was sent, with the second argument set to true, so the read-back covers
    // the same data sets.
    SafeWrite::PrepareRead(part, true, sent, *trans);
    *readBack = *trans;
    TransferRollback rollback(m_app);
    const TransferDataSets sets{readBack.get(), trans.get(), m_app.m_pDataRef.get()};
    const int read = m_prompts.runRead(m_pWindow, m_app, sets, ReadKind(part),
                                       TransferSession::ChooseLink(m_app));
    rollback.Restore();
    // A failed read-back is only reported; nothing is compared.
    if (!read) {
        m_prompts.tell(m_pWindow, QMessageBox::Warning,
                       UiString(IDS_STR_SAFEWRITE_VERIFY_FAILED,
                                QObject::tr("The telephone was written, but reading "
                                            "it back to verify failed.")));
        return;
    }
    DocumentDiff diff;
    std::string error;
    // An error from Verify is shown as its own text. An empty diff means the telephone matches
    // what was written.
    if (!SafeWrite::Verify(m_app, part, sent, *readBack, diff, error)) {
        m_prompts.tell(m_pWindow, QMessageBox::Warning, QString::fromLocal8Bit(error.c_str()));
        return;
    }
    if (diff.Empty()) {
        m_prompts.tell(m_pWindow, QMessageBox::Information,
                       UiString(IDS_STR_SAFEWRITE_VERIFIED,
                                QObject::tr("Verified: the telephone holds what was "
                                            "written.")));
        return;
    }
    QString text = UiString(IDS_STR_SAFEWRITE_NOT_TAKEN,
                            QObject::tr("The telephone did not take these settings:"));
    // Each difference is appended as its own line under the heading.
    for (const std::string& line : DocumentCompare::TextLines(diff))
        text += "\n" + QString::fromUtf8(line.c_str());
    m_prompts.tell(m_pWindow, QMessageBox::Warning, text);
}
