/*
 * Runs the steps around writing a document to the telephone. The constructor merges the stored
 * settings with the command-line flags. Before optionally reads the telephone for a backup and
 * shows the coming changes. After optionally reads the telephone back and compares it with what
 * was sent. Both steps read the telephone through ReadTelephone, and its TransferResult is mapped
 * to the tool's exit codes. Each step returns kExitOk to let the caller go on, or an exit code
 * after printing the reason. Before is meant to run ahead of the write and After once the write is
 * done.
 */
#include "SafeWriteSteps.h"

#include "CommandArguments.h"
#include "ToolExit.h"
#include "TransferRunner.h"
#include "app/CTF10CfApp.h"
#include "data/CData_All.h"
#include "docview/BackupFolder.h"
#include "link/TransferRollback.h"
#include "link/TransferSession.h"
#include "platform/QtProfileStore.h"

#include <ctime>
#include <iostream>
#include <memory>

namespace {

// Done, NoLink, PinRejected and Cancelled each have their own exit code. Any other result becomes
// kExitTransferFailed.
int ExitOf(TransferResult result) {
    switch (result) {
    case TransferResult::Done:
        return kExitOk;
    case TransferResult::NoLink:
        return kExitNoLink;
    case TransferResult::PinRejected:
        return kExitPinRejected;
    case TransferResult::Cancelled:
        return kExitCancelled;
    default:
        return kExitTransferFailed;
    }
}

// Why a read of the telephone ended, for the tool's one-line messages.
std::string ReadFailure(int code, const std::string& purpose) {
    switch (code) {
    case kExitNoLink:
        return "cannot open the link or the telephone did not answer when reading it " + purpose;
    case kExitCancelled:
        return "reading the telephone " + purpose + " was cancelled";
    default:
        return "reading the telephone " + purpose + " failed";
    }
}

void PrintLines(const DocumentDiff& diff) {
    for (const std::string& line : DocumentCompare::TextLines(diff))
        std::cout << line << '\n';
}

} // namespace

// The stored profile settings are read first, and the flags then override them: --no-backup turns
// the backup off and --verify turns the check on.
SafeWriteSteps::SafeWriteSteps(CTF10CfApp& app, SafeWrite::Part part, const CommandArguments& args)
    : m_app(app), m_part(part), m_args(args) {
    m_settings.Read(QtProfileStore(app.ProfileKeyPath()));
    if (args.Has("--no-backup"))
        m_settings.m_bBackup = 0;
    if (args.Has("--verify"))
        m_settings.m_bVerify = 1;
}

int SafeWriteSteps::ReadTelephone(const char* what, bool verify, const CData_All& document,
                                  CData_All& into, CData_All& reference) {
    // PrepareRead builds the read target from the document and the part being written. into starts
    // as a copy of it, and the session gets both alongside the reference.
    auto trans = std::make_unique<CData_All>();
    SafeWrite::PrepareRead(m_part, verify, document, *trans);
    into = *trans;
    const TransferCommand command = m_part == SafeWrite::Part::Configuration
                                        ? TransferCommand::ReadConfig
                                        : TransferCommand::ReadPhonebook;
    // The transfer kind depends on the part being read and on whether the link goes through a
    // PABX.
    const TransferKind kind = TransferSession::KindOf(command, m_app.IsPabxLink());
    TransferRunner runner(what);
    TransferSession session(m_app, {&into, trans.get(), &reference}, kind,
                            TransferSession::ChooseLink(m_app), runner.Sink());
    return ExitOf(runner.Run(session));
}

int SafeWriteSteps::Before(const CData_All& document, CData_All& reference) {
    auto telephone = std::make_unique<CData_All>();
    bool haveTelephone = false;
    if (m_settings.m_bBackup) {
        // A read recomputes the properties for the telephone it finds; the write starts from
        // the document's own.
        TransferRollback rollback(m_app);
        const int code = ReadTelephone("backup", false, document, *telephone, reference);
        // The properties are restored right after the read, whether it succeeded or not, so the
        // write uses the document's properties.
        rollback.Restore();
        if (code != kExitOk)
            return Fail(code, ReadFailure(code, "for the backup") +
                                  ", so nothing was written; check the link, or write without "
                                  "a backup with --no-backup");
        const std::string folder = m_args.Has("--backup-dir")
                                       ? m_args.Value("--backup-dir")
                                       : BackupFolder::FolderOf(m_app.m_strDataPath);
        std::string path;
        std::string error;
        // The backup goes into --backup-dir, or the folder derived from the data path. The stored
        // keep count and the current time are passed along with it.
        if (!SafeWrite::SaveBackup(m_app, m_part, *telephone, folder, m_settings.m_nBackupKeep,
                                   std::time(nullptr), path, error))
            return Fail(kExitFailure, error + "; nothing was written (--no-backup writes "
                                              "without a backup)");
        std::cerr << "tf10ctl: backup of the telephone kept in " << path << '\n';
        haveTelephone = true;
    }
    if (!m_args.Has("--show-changes"))
        return kExitOk;
    // The changes are compared against the telephone as just read when a backup was taken.
    // Otherwise a valid reference is used, but only for a configuration. With neither,
    // --show-changes is a usage error.
    if (haveTelephone)
        return ShowChanges(*telephone, document);
    if (m_part == SafeWrite::Part::Configuration && m_app.m_bRefValid)
        return ShowChanges(reference, document);
    return Fail(kExitUsage, "--show-changes needs the backup read or, for a configuration, "
                            "--reference REF");
}

int SafeWriteSteps::ShowChanges(const CData_All& telephone, const CData_All& document) {
    DocumentDiff diff;
    std::string error;
    if (!DocumentCompare::Compare(m_app, telephone, document, SafeWrite::PartsOf(m_part), diff,
                                  error))
        return Fail(kExitFailure, error);
    // A header line is printed, then whatever lines the diff gives.
    if (diff.Empty())
        std::cout << "No changes: the telephone already holds what the document holds.\n";
    else
        std::cout << "Changes to be written:\n";
    PrintLines(diff);
    return kExitOk;
}

int SafeWriteSteps::After(const CData_All& sent, CData_All& reference) {
    // Without verification, After returns kExitOk at once and reads nothing.
    if (!m_settings.m_bVerify)
        return kExitOk;
    auto readBack = std::make_unique<CData_All>();
    const int code = ReadTelephone("verify", true, sent, *readBack, reference);
    // The message says the write already happened, so a failed read-back is not taken as a failed
    // write.
    if (code != kExitOk)
        return Fail(code, "the telephone was written, but " + ReadFailure(code, "to verify it"));
    DocumentDiff diff;
    std::string error;
    if (!SafeWrite::Verify(m_app, m_part, sent, *readBack, diff, error))
        return Fail(kExitFailure, error);
    if (diff.Empty()) {
        std::cerr << "tf10ctl: verified: the telephone holds what was written\n";
        return kExitOk;
    }
    // The settings the telephone did not take are printed, and the command ends with
    // kExitVerifyFailed.
    std::cout << "Not taken by the telephone:\n";
    PrintLines(diff);
    return Fail(kExitVerifyFailed, "the telephone did not take every setting (listed above)");
}
