/*
 * Runs the transfer dialog end to end against a tf10ctl emulator child process listening on a
 * loopback TCP port, which the link library reaches through the KABIX_COM1 and KABIX_USB0
 * variables. Each case starts the emulator with its options, builds a main frame with a document
 * and one AppTransferCommands, then starts a read or write through the menu or a direct call.
 * Watching replaces the prompts' runTransfer with a hook that opens the real CDlg_Trans, waits for
 * the end, records an Outcome and lets the case press buttons. init and cleanup bracket every case
 * and clear the port variables between cases.
 */
#include "ChildProcess.h"
#include "ProgramScope.h"
#include "app/AppTransferCommands.h"
#include "app/CDlgE_Pin.h"
#include "app/CMainFrame.h"
#include "common_files/CUiTextStore.h"
#include "common_files/ResourceIds.h"
#include "common_files/StringSource.h"
#include "common_files/Trace.h"
#include "common_files/UiTextApply.h"
#include "data/CData_All.h"
#include "docview/CTF10CfView.h"
#include "docview/DocumentCommands.h"
#include "link/CDlg_Trans.h"
#include "link/CLayerPP_Data.h"
#include "link/TransferSession.h"
#include "pages/CListCtrl_RepBar.h"
#include "pages/CPpS_Key.h"
#include "pages/CPpS_Module.h"
#include "pages/CPropertySheetView.h"
#include "platform/Cp1252.h"
#include "platform/QtTimerHost.h"
#include "platform/UiTextFile.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <arpa/inet.h>
#include <grp.h>
#include <memory>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Upper bound in milliseconds for each wait on a dialog, so a hung transfer ends the wait instead
// of blocking the run; the case then sees the state the dialog was left in.
constexpr int kTransferTimeoutMs = 30000;

// Converts the CP1252 UI text for a resource id to a QString, so expectations use the same words
// the language file gives the dialog.
QString Text(unsigned id) {
    return Cp1252::ToQString(LoadUiString(id));
}

// The telephone: tf10ctl emulate on a loopback TCP port, which COM1 of the link library reaches.
class Emulator {
public:
    // Makes a fresh document for the phone type with tf10ctl new, fills the empty UnitName with
    // Office so a read can be recognised, lets edit change the text further, and writes it back in
    // place. It then launches the emulator, waits for the announcement and a line break, and
    // parses the endpoint from the collected output. Returns false at the first failing step, and
    // also when the endpoint comes back empty.
    bool Start(const QString& folder, const QStringList& options, const QString& phone = "TX22",
               const std::function<void(QByteArray&)>& edit = nullptr) {
        const QString doc = folder + QStringLiteral("/phone.Qvl");
        if (QProcess::execute(TF10CTL, {"new", "--phone", phone, "-o", doc}) != 0)
            return false;
        QFile file(doc);
        if (!file.open(QIODevice::ReadWrite))
            return false;
        QByteArray text = file.readAll();
        // Matches only an empty UnitName line ending in CRLF; the read cases later expect Office
        // in the data.
        text.replace("UnitName=\r\n", "UnitName=Office\r\n");
        if (edit)
            edit(text);
        // Truncates before writing, since the edited text may be shorter than what was read.
        file.resize(0);
        file.seek(0);
        file.write(text);
        file.close();
        // Port 0: the emulator takes a free port and names it in its first line.
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(TF10CTL,
                        QStringList{"emulate", "--doc", doc, "--listen", "127.0.0.1:0"} + options);
        // Waits for both texts before parsing, so the endpoint is parsed from output collected up
        // to a line break.
        if (!m_process.waitForStarted() || !WaitFor("emulating") || !WaitFor("\n"))
            return false;
        const std::string endpoint = ChildProcess::AnnouncedEndpoint(m_output.toStdString());
        // The serial port and the USB port both lead to it, whichever the telephone uses.
        qputenv("KABIX_COM1", ("tcp:" + endpoint).c_str());
        qputenv("KABIX_USB0", ("tcp:" + endpoint).c_str());
        // The variables are set even for an empty endpoint; the false return makes the caller's
        // QVERIFY fail in that case.
        return !endpoint.empty();
    }
    // Polls up to 100 times with 100 ms read waits, about ten seconds in all, appending whatever
    // arrives. The match runs over everything collected since the start, so text printed earlier
    // also counts.
    bool WaitFor(const QByteArray& text) {
        for (int i = 0; i < 100 && !m_output.contains(text); ++i) {
            m_process.waitForReadyRead(100);
            m_output += m_process.readAll();
        }
        return m_output.contains(text);
    }
    // QProcess::terminate sends SIGTERM on Unix; the wait allows up to five seconds for the
    // emulator to exit. cleanup destroys it only after the frame and transfer commands.
    ~Emulator() {
        m_process.terminate();
        m_process.waitForFinished(5000);
    }

private:
    QProcess m_process;
    // Merged stdout and stderr of the emulator, appended to and never cleared.
    QByteArray m_output;
};

// Sets a value of a document section.
void SetValue(QByteArray& text, const QByteArray& section, const QByteArray& key,
              const QByteArray& value) {
    // Finds the section header, then the first CRLF-preceded key line at or after it, and replaces
    // that line up to its CRLF. The key search is not stopped at the next section. Example: in
    // "[S]\r\nK=a\r\n" start is 0, line is 3, end is 8, so the three characters "K=a" at offset 5
    // become "K=b".
    const qsizetype start = text.indexOf("[" + section + "]");
    const qsizetype line = text.indexOf("\r\n" + key + "=", start);
    const qsizetype end = text.indexOf("\r\n", line + 2);
    // Leaves the text unchanged when the section, the key or the line end is not found.
    if (start >= 0 && line >= 0 && end >= 0)
        text.replace(line + 2, end - line - 2, key + "=" + value);
}

// A stand-in serial device given to the group dialout where we may, else left in our own group;
// returns the name of the group that owns it.
QString MakeDevice(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.close();
    // chown's result is ignored: where changing the group is not allowed, the file keeps the group
    // it was created with.
    const QByteArray local = QFile::encodeName(path);
    if (const group* dialout = ::getgrnam("dialout"))
        (void)::chown(local.constData(), static_cast<uid_t>(-1), dialout->gr_gid);
    ::chmod(local.constData(), 0660);
    // Reads the group back instead of assuming the chown worked, so the returned name is the group
    // the file really has.
    struct stat info {};
    ::stat(local.constData(), &info);
    const group* owner = ::getgrgid(info.st_gid);
    // Falls back to the numeric gid when the group has no name entry.
    return owner ? QString::fromLocal8Bit(owner->gr_name) : QString::number(info.st_gid);
}

// Name of the effective user, or its numeric uid without a passwd entry; the refused-device case
// expects it in the suggested usermod command.
QString UserName() {
    const passwd* user = ::getpwuid(::geteuid());
    return user ? QString::fromLocal8Bit(user->pw_name) : QString::number(::geteuid());
}

// What a transfer dialog showed when its transfer had ended.
struct Outcome {
    // Left at Running when the wait ended before the session left Running, for example on a
    // timeout.
    TransferResult result = TransferResult::Running;
    QString info;
    // Whether the Again button was visible at the moment the transfer ended.
    bool againShown = false;
};

} // namespace

// The transfer dialog against the telephone emulator process, through the main frame's menu
// and the transfer commands.
class TransferDialogTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init before and cleanup after every test slot, so each case gets a new
    // directory, scope, timer host and emulator.
    void init();
    void cleanup();
    void receiveConfigurationThroughTheMenu();
    void wrongPinShowsTheRejectionWithoutAgain();
    void droppedLinkOffersAgainWhichRestarts();
    void failedWriteSaysTheTelephoneMayBePartlyWritten();
    void cancelledWriteStaysOpenToSayItWasPartlyWritten();
    void pinDialogTakesExactlyFourCharacters();
    void readTx22UWithThreeModulesShowsEveryKey();
    void refusedDeviceNamesItsGroupAndTheFix();

private:
    void BuildFrame(TransferPrompts prompts);
    // A dialog run that waits for the end of the transfer, notes what it shows, then leaves it
    // to `then` (which may press buttons) and returns the dialog's result.
    TransferPrompts Watching(std::function<void(CDlg_Trans&)> then);

    // Holds the emulator document and the device file; QTemporaryDir removes it on destruction.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ProgramScope> m_scope;
    std::unique_ptr<QtTimerHost> m_timers;
    std::unique_ptr<Emulator> m_emulator;
    std::unique_ptr<CMainFrame> m_frame;
    std::unique_ptr<DocumentCommands> m_document;
    std::unique_ptr<AppTransferCommands> m_transfers;
    // One entry per dialog run by a hook, in the order they ran; cleared in init.
    QList<Outcome> m_outcomes;
    // PIN that the askPin prompt installed by BuildFrame sets on the data; init restores it
    // because cases change it.
    QString m_pin = QStringLiteral("6381");
};

// The scope is created before the UK language file is loaded into its strings. The timer host,
// built with TransferSession::TimerProc, is installed before any transfer starts.
void TransferDialogTest::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    m_scope = std::make_unique<ProgramScope>();
    m_scope->UseConfiguration();
    InstallUiTextStore(
        UiTextFile::Load(TF10_SOURCE_DIR "/lang/TF10Cf_UK.txt", &m_scope->Strings()));
    m_timers = std::make_unique<QtTimerHost>(&TransferSession::TimerProc);
    SetTimerHost(m_timers.get());
    m_emulator = std::make_unique<Emulator>();
    // All slots share one test object, so outcomes and the PIN left by an earlier case are reset
    // here.
    m_outcomes.clear();
    m_pin = QStringLiteral("6381");
}

// The transfer commands go before the document they refer to, and the frame before the document it
// was attached to. A blank text store replaces the language file before the scope owning its
// strings is destroyed. The port and refusal variables are cleared so the next case cannot reach a
// finished emulator or the refused device.
void TransferDialogTest::cleanup() {
    m_transfers.reset();
    m_frame.reset();
    m_document.reset();
    m_emulator.reset();
    SetTimerHost(nullptr);
    m_timers.reset();
    InstallUiTextStore(std::make_unique<CUiTextStore>());
    m_scope.reset();
    qunsetenv("KABIX_COM1");
    qunsetenv("KABIX_USB0");
    qunsetenv("KABIX_USB1");
    qunsetenv("TF10_REFUSE_OPEN");
}

// Builds the frame with a view and a new document, then wires one AppTransferCommands into both
// view and frame, so menu commands and direct DoRxCfg or DoTxCfg calls go through the same object.
// Whatever prompts come in, askPin is replaced so no PIN dialog appears and the prompt always
// accepts.
void TransferDialogTest::BuildFrame(TransferPrompts prompts) {
    CTF10CfApp& app = m_scope->App();
    m_frame = std::make_unique<CMainFrame>(&app);
    auto* view = new CTF10CfView(app, m_frame.get());
    m_document = std::make_unique<DocumentCommands>(app, *view, nullptr, m_frame.get());
    m_frame->AttachDocument(view, m_document.get());
    QVERIFY(m_document->FileNew());
    prompts.askPin = [this](QWidget*, CData_All& data) {
        // m_pin is read when the prompt is called, not when it is made, so a case may change it
        // after BuildFrame, as the wrong-PIN case does.
        TransferSession::SetPin(data, Cp1252::FromQString(m_pin));
        return true;
    };
    m_transfers =
        std::make_unique<AppTransferCommands>(app, *view, *m_document, m_frame.get(), prompts);
    view->SetTransferCommands(m_transfers.get());
    m_frame->SetTransferCommands(m_transfers.get());
    m_frame->show();
}

// Starts from the standard prompts and replaces only runTransfer. The hook waits until the dialog
// has finished or its session has left Running, records the Outcome, calls then only while the
// dialog is still open, and finally waits for the dialog to close.
TransferPrompts TransferDialogTest::Watching(std::function<void(CDlg_Trans&)> then) {
    TransferPrompts prompts = TransferPrompts::Standard();
    // A wait that times out shows in the outcome the test case checks.
    prompts.runTransfer = [this, then](QWidget* parent, CTF10CfApp& app, TransferKind kind,
                                       std::optional<LinkKind> link) {
        CDlg_Trans dialog(app, kind, link, parent);
        int result = -1;
        // finished carries the dialog's result code; -1 means the dialog is still open. The dialog
        // is the connection's context, so the connection goes with it.
        connect(&dialog, &QDialog::finished, &dialog, [&result](int code) { result = code; });
        // open() returns at once, unlike exec(), so the hook keeps control and the event loop runs
        // inside qWaitFor while it polls.
        dialog.open();
        static_cast<void>(QTest::qWaitFor(
            [&] { return result >= 0 || dialog.Session().Result() != TransferResult::Running; },
            kTransferTimeoutMs));
        Outcome outcome;
        outcome.result = dialog.Session().Result();
        outcome.info = dialog.Info()->text();
        outcome.againShown = dialog.AgainButton()->isVisible();
        m_outcomes << outcome;
        // A dialog that closed by itself is left alone; then only acts on one still open.
        if (result < 0 && then)
            then(dialog);
        static_cast<void>(QTest::qWaitFor([&result] { return result >= 0; }, kTransferTimeoutMs));
        // Accepted maps to 1; Rejected, or the -1 left by a timeout, maps to 0.
        return result == QDialog::Accepted ? 1 : 0;
    };
    return prompts;
}

void TransferDialogTest::receiveConfigurationThroughTheMenu() {
    QVERIFY(m_emulator->Start(m_dir->path(), {}));
    BuildFrame(TransferPrompts::Standard());
    // The real dialog runs modally; a watchdog ends it should the transfer hang.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            static_cast<QDialog*>(modal)->reject();
    });
    watchdog.start(kTransferTimeoutMs);
    // On a new document the read command must be enabled before it is triggered.
    QVERIFY(m_frame->Command(ID_FILE_RX_CFG)->isEnabled());
    // The command's status tip shows while its menu is open; the result takes its place.
    m_frame->statusBar()->showMessage(QStringLiteral("Reads the configuration"));
    // trigger() returns only once the modal dialog has closed; the watchdog still being active
    // afterwards shows that it never fired, so the read ended by itself.
    m_frame->Command(ID_FILE_RX_CFG)->trigger();
    QVERIFY(watchdog.isActive());
    // Checks both the resource text and the literal, so a change to the string id or to the UK
    // language file shows here.
    QCOMPARE(m_frame->statusBar()->currentMessage(), Text(IDS_STR_TRANS_RX_CFG_DONE));
    QCOMPARE(m_frame->statusBar()->currentMessage(), QStringLiteral("Configuration read"));
    // Office was written into the emulator's document in Emulator::Start, so the data must have
    // come from the telephone.
    QCOMPARE(m_scope->Data().m_Cfg.m_Basic.m_strUnitName, std::string("Office"));
    QCOMPARE(m_scope->App().m_bRefValid, 1);
    // No dialog may remain open after the command.
    QVERIFY(!QApplication::activeModalWidget());
    // Read from the telephone and not saved yet: closing asks.
    QCOMPARE(m_document->Document().IsModified(), 1);
}

// The emulator expects 1234 while the prompt gives 9999. The unit name is changed first, so the
// case can check that a rejected write leaves the local data alone.
void TransferDialogTest::wrongPinShowsTheRejectionWithoutAgain() {
    QVERIFY(m_emulator->Start(m_dir->path(), {"--pin", "1234"}));
    BuildFrame(Watching([](CDlg_Trans& dialog) { dialog.CancelButton()->click(); }));
    m_pin = QStringLiteral("9999");
    m_scope->Data().m_Cfg.m_Basic.m_strUnitName = "Mine";
    m_frame->findChild<CTF10CfView*>()->MoveDataDocToView(); // the page shows the change
    // The hook cancels the dialog that stays open after the rejection, so DoTxCfg returns 0.
    QCOMPARE(m_transfers->DoTxCfg(), 0);
    QCOMPARE(m_outcomes.size(), 1);
    QCOMPARE(m_outcomes[0].result, TransferResult::PinRejected);
    QCOMPARE(m_outcomes[0].info, Text(IDS_STR_TRANS_TX_PIN_REJECTED));
    // A rejected PIN ends without Again, unlike a dropped link.
    QVERIFY(!m_outcomes[0].againShown);
    QCOMPARE(m_scope->Data().m_Cfg.m_Basic.m_strUnitName, std::string("Mine"));
    QCOMPARE(m_frame->statusBar()->currentMessage(), Text(IDS_STR_TRANS_TX_CFG_ERR));
}

// Again restarts the read inside the same dialog, so only one Outcome is recorded while the
// restarted read succeeds and DoRxCfg returns 1.
void TransferDialogTest::droppedLinkOffersAgainWhichRestarts() {
    QVERIFY(m_emulator->Start(m_dir->path(), {"--drop-after", "3"}));
    // Again once the telephone has noticed the drop and waits for the next link.
    BuildFrame(Watching([this](CDlg_Trans& dialog) {
        QVERIFY(m_emulator->WaitFor("transfer finished"));
        dialog.AgainButton()->click();
    }));
    QCOMPARE(m_transfers->DoRxCfg(), 1);
    QCOMPARE(m_outcomes.size(), 1);
    QCOMPARE(m_outcomes[0].result, TransferResult::Failed);
    QCOMPARE(m_outcomes[0].info, Text(IDS_STR_TRANS_RX_CFG_ERR));
    QVERIFY(m_outcomes[0].againShown);
    // Office shows that the restarted read completed.
    QCOMPARE(m_scope->Data().m_Cfg.m_Basic.m_strUnitName, std::string("Office"));
}

// The PIN 6381 matches the one the prompt supplies, so the write gets past the PIN check before
// the link drops. The info text must begin with the write error and then warn that the telephone
// may be partly written.
void TransferDialogTest::failedWriteSaysTheTelephoneMayBePartlyWritten() {
    QVERIFY(m_emulator->Start(m_dir->path(), {"--drop-after", "40", "--pin", "6381"}));
    BuildFrame(Watching([](CDlg_Trans& dialog) { dialog.CancelButton()->click(); }));
    QCOMPARE(m_transfers->DoTxCfg(), 0);
    QCOMPARE(m_outcomes.size(), 1);
    QCOMPARE(m_outcomes[0].result, TransferResult::Failed);
    QVERIFY2(m_outcomes[0].info.startsWith(Text(IDS_STR_TRANS_TX_CFG_ERR)),
             qPrintable(m_outcomes[0].info));
    QVERIFY2(m_outcomes[0].info.contains(QStringLiteral("may now be partly written")),
             qPrintable(m_outcomes[0].info));
}

// Cancel in the middle of a write: the dialog stays to say what the telephone may now hold,
// and the second Cancel closes it.
void TransferDialogTest::cancelledWriteStaysOpenToSayItWasPartlyWritten() {
    QVERIFY(m_emulator->Start(m_dir->path(), {"--delay", "20", "--pin", "6381"}));
    // Set inside the hook and read after DoTxCfg returns; it is captured by reference and lives on
    // the test's stack.
    bool openAfterCancel = false;
    TransferPrompts prompts = TransferPrompts::Standard();
    // A hook of its own instead of Watching, since the outcome must be taken right after the first
    // Cancel rather than after the session ends.
    prompts.runTransfer = [this, &openAfterCancel](QWidget* parent, CTF10CfApp& app,
                                                   TransferKind kind,
                                                   std::optional<LinkKind> link) {
        CDlg_Trans dialog(app, kind, link, parent);
        int result = -1;
        connect(&dialog, &QDialog::finished, &dialog, [&result](int code) { result = code; });
        dialog.open();
        // Cancelled once the telephone has taken some of the configuration.
        const auto taken = [&dialog] {
            const CLayerPP_Data* layer = dialog.Session().DataLayer();
            // A null data layer counts as zero blocks written.
            return layer ? layer->GetBlocksWritten() : 0;
        };
        // The first Cancel comes only after at least five blocks are written, or once the wait
        // times out.
        static_cast<void>(QTest::qWaitFor([&taken] { return taken() >= 5; }, kTransferTimeoutMs));
        dialog.CancelButton()->click();
        Outcome outcome;
        outcome.result = dialog.Session().Result();
        outcome.info = dialog.Info()->text();
        m_outcomes << outcome;
        // The dialog must still be visible and not yet finished after the first Cancel.
        openAfterCancel = dialog.isVisible() && result < 0;
        // The second Cancel closes the dialog; finished sets result to Rejected, so the hook
        // returns 0.
        dialog.CancelButton()->click();
        return result == QDialog::Accepted ? 1 : 0;
    };
    BuildFrame(prompts);
    QCOMPARE(m_transfers->DoTxCfg(), 0);
    QCOMPARE(m_outcomes.size(), 1);
    QCOMPARE(m_outcomes[0].result, TransferResult::Cancelled);
    QVERIFY(openAfterCancel);
    QVERIFY2(m_outcomes[0].info.contains(QStringLiteral("may now be partly written")),
             qPrintable(m_outcomes[0].info));
}

// Builds CDlgE_Pin directly, with a warning handler that records texts instead of showing boxes.
// Empty, three- and five-character PINs are each refused: the result reads Rejected, a warning is
// recorded and the stored 0000 stays. A four-character PIN is then accepted and written to the
// data.
void TransferDialogTest::pinDialogTakesExactlyFourCharacters() {
    QStringList warnings;
    CData_All& data = m_scope->Data();
    data.m_Cfg.m_Basic.m_strPin = "0000";
    const auto warn = [&warnings](QWidget*, const QString& text) { warnings << text; };
    for (const char* wrong : {"", "123", "12345"}) {
        CDlgE_Pin dialog(data, nullptr, warn);
        dialog.PinEdit()->setText(QString::fromLatin1(wrong));
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }
    QCOMPARE(warnings.size(), 3);
    // Only the first warning is compared with the resource text.
    QCOMPARE(warnings.front(), Text(IDS_STR_PIN_ERR1));
    QCOMPARE(data.m_Cfg.m_Basic.m_strPin, std::string("0000"));
    CDlgE_Pin dialog(data, nullptr, warn);
    // The PIN field masks what is typed.
    QCOMPARE(dialog.PinEdit()->echoMode(), QLineEdit::Password);
    // The dialog says what it asks, in the language file's words.
    QLabel* prompt = nullptr;
    for (QLabel* label : dialog.findChildren<QLabel*>())
        if (UiTextApply::IdOf(label) == IDC_PIN_STATIC)
            prompt = label;
    QVERIFY(prompt);
    QCOMPARE(prompt->text(), QStringLiteral("PIN of the telephone:"));
    // The label's buddy is the PIN field, so its mnemonic moves focus there.
    QCOMPARE(prompt->buddy(), dialog.PinEdit());
    dialog.PinEdit()->setText(QStringLiteral("4711"));
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(data.m_Cfg.m_Basic.m_strPin, std::string("4711"));
}

// The key page lists the telephone's ten keys and each module page the 42 keys of its module.
void TransferDialogTest::readTx22UWithThreeModulesShowsEveryKey() {
    // Puts KM2 modules into slots 1 to 3 with versions 1.01, 1.02 and 1.03, and names module keys
    // 0 to 125 as K0 to K125. Section names give the key index as eight upper-case hex digits, so
    // key 125 is KeyKM2_0000007D. The telephone's key 9 is named Last.
    const auto modules = [](QByteArray& text) {
        for (int slot = 1; slot <= 3; ++slot) {
            const QByteArray section = "VersionModule_0000000" + QByteArray::number(slot);
            SetValue(text, section, "ModuleType", "KM2");
            SetValue(text, section, "Version", "1.0" + QByteArray::number(slot));
        }
        for (int key = 0; key < 126; ++key)
            SetValue(text, "KeyKM2_" + QByteArray::number(key, 16).toUpper().rightJustified(8, '0'),
                     "KeyName", "K" + QByteArray::number(key));
        SetValue(text, "Key_00000009", "KeyName", "Last");
    };
    QVERIFY(m_emulator->Start(m_dir->path(), {}, "TX22U", modules));
    // No then hook: the case expects the dialog to close by itself after a successful read, since
    // nothing presses a button.
    BuildFrame(Watching(nullptr));
    QCOMPARE(m_transfers->DoRxCfg(), 1);
    QCOMPARE(m_outcomes.size(), 1);
    QCOMPARE(m_outcomes[0].result, TransferResult::Done);
    auto* view = m_frame->findChild<CTF10CfView*>();
    // The pages of the telephone that was read are built once the command has returned.
    QTRY_VERIFY(view->PagePosition(IDD_DLGS_MODULE, 3) >= 0);
    const int keyPage = view->PagePosition(IDD_DLGS_KEY);
    // The key page is made active before its list is read.
    QVERIFY(view->Sheet()->SetActivePage(keyPage));
    auto* keys = static_cast<CPpS_Key*>(view->Page(keyPage));
    QCOMPARE(keys->List().topLevelItemCount(), 10);
    // Column 3 holds the key name with two leading spaces.
    QCOMPARE(keys->List().topLevelItem(9)->text(3), QStringLiteral("  Last"));
    for (int slot = 1; slot <= 3; ++slot) {
        const int position = view->PagePosition(IDD_DLGS_MODULE, slot);
        QVERIFY(position >= 0);
        view->Sheet()->SetActivePage(position);
        auto* page = static_cast<CPpS_Module*>(view->Page(position));
        QCOMPARE(page->List().topLevelItemCount(), 42);
        for (int row : {0, 41}) {
            // Each module page holds 42 keys numbered on from the previous slot: slot 2, row 41 is
            // key 42 * 1 + 41 = 83, named K83.
            const int key = 42 * (slot - 1) + row;
            QCOMPARE(page->List().topLevelItem(row)->text(3), QStringLiteral("  K%1").arg(key));
        }
    }
}

// The system refuses the device (as for a user outside its group): the dialog names the device,
// its group and the command that lets the user in. The refusal comes from the preloaded
// tf10_refuse_open, as tests run as root, where file modes refuse nothing.
void TransferDialogTest::refusedDeviceNamesItsGroupAndTheFix() {
    if (!qEnvironmentVariable("LD_PRELOAD").contains(QStringLiteral("tf10_refuse_open")))
        QSKIP("the open refusal is not preloaded (run through ctest)");
    // A regular file in the temporary directory serves as the device path.
    const QString device = m_dir->path() + QStringLiteral("/ttyUSB7");
    const QString group = MakeDevice(device);
    // MakeDevice returns an empty name only when the file could not be created.
    QVERIFY(!group.isEmpty());
    // Whichever port the settings choose leads to the refused device.
    for (const char* port : {"KABIX_COM1", "KABIX_USB0", "KABIX_USB1"})
        qputenv(port, QFile::encodeName(device));
    // Names the path that the preloaded library refuses to open.
    qputenv("TF10_REFUSE_OPEN", QFile::encodeName(device));
    m_scope->App().m_nComPort = 1;
    BuildFrame(Watching([](CDlg_Trans& dialog) { dialog.CancelButton()->click(); }));
    QCOMPARE(m_transfers->DoRxCfg(), 0);
    QCOMPARE(m_outcomes.size(), 1);
    QCOMPARE(m_outcomes[0].result, TransferResult::NoLink);
    const QString& info = m_outcomes[0].info;
    QVERIFY2(info.contains(QStringLiteral("cannot open ") + device), qPrintable(info));
    QVERIFY2(info.contains(QStringLiteral("belongs to the group ") + group), qPrintable(info));
    // The suggested command names the group read back by stat and the effective user.
    QVERIFY2(info.contains(QStringLiteral("'sudo usermod -aG %1 %2'").arg(group, UserName())),
             qPrintable(info));
    QVERIFY2(info.contains(QStringLiteral("log out and in again")), qPrintable(info));
    // A refused device ends as NoLink and offers Again.
    QVERIFY(m_outcomes[0].againShown);
}

QTEST_MAIN(TransferDialogTest)
#include "TransferDialogTest.moc"
