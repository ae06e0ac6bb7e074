/*
 * Runs the telephone transfer commands. Each Do method traces its name and calls Run, which maps
 * the command to a TransferKind and hands it to DoDataTransfer. DoDataTransfer first checks the
 * PIN, unsaved changes and page input, then prepares the transfer data set and runs the dialog
 * through the replaceable TransferPrompts. Afterwards it reloads the view, rebuilds the pages
 * later if the telephone or its optional pages changed, and reports the outcome in the main
 * window's status bar.
 */
#include "AppTransferCommands.h"

#include "CDlgE_Pin.h"
#include "app/CTF10CfApp.h"
#include "common_files/ResourceIds.h"
#include "common_files/StringSource.h"
#include "common_files/Trace.h"
#include "data/CData_All.h"
#include "docview/CTF10CfView.h"
#include "docview/DocumentCommands.h"
#include "docview/PageSet.h"
#include "link/CDlg_Trans.h"
#include "link/CLayerPP_Data.h"
#include "platform/Cp1252.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QPointer>
#include <QStatusBar>
#include <QTimer>

namespace {

constexpr char kClass[] = "CTF10CfApp";

// A stored string id plus the built-in English text used when the string store has none; id 0
// means there is no stored string.
struct DoneText {
    unsigned id;
    const char* builtIn;
};

// What a successful transfer of a kind did; none for the firmware update and the simulation.
DoneText DoneTextOf(TransferKind kind) {
    using K = TransferKind;
    switch (kind) {
    case K::ReadConfig:
    case K::ReadConfigPabx:
        return {IDS_STR_TRANS_RX_CFG_DONE, "Configuration read"};
    case K::WriteConfig:
    case K::WriteConfigPabx:
        return {IDS_STR_TRANS_TX_CFG_DONE, "Configuration written"};
    case K::ReadPhonebook:
    case K::ReadPhonebookPabx:
        return {IDS_STR_TRANS_RX_DIALNAME_DONE, "Phonebook read"};
    case K::WritePhonebook:
    case K::WritePhonebookPabx:
        return {IDS_STR_TRANS_TX_DIALNAME_DONE, "Phonebook written"};
    case K::PinReset:
    case K::PinResetPabx:
        return {IDS_STR_TRANS_TX_PINRESET_DONE, "PIN reset"};
    case K::ChargeReset:
    case K::ChargeResetPabx:
        return {IDS_STR_TRANS_TX_PAYRESET_DONE, "Charge counters reset"};
    // Other kinds give id 0 and empty text, so ResultText is empty for them and ShowResult leaves
    // the status bar unchanged.
    default:
        return {0, ""};
    }
}

QString UiText(unsigned id, const char* builtIn) {
    // Id 0 skips the store. An empty stored string falls back to the built-in text through Qt
    // translation; otherwise the stored CP-1252 bytes are converted.
    const std::string text = id != 0 ? LoadUiString(id) : std::string();
    return text.empty() ? QCoreApplication::translate("AppTransferCommands", builtIn)
                        : Cp1252::ToQString(text);
}

} // namespace

QString AppTransferCommands::ResultText(TransferKind kind, bool done) {
    if (done)
        return UiText(DoneTextOf(kind).id, DoneTextOf(kind).builtIn);
    // A failure's text is the kind's status text for RESULT_ERROR, looked up by TransferSession;
    // the false argument is passed through as it stands.
    const unsigned error =
        TransferSession::StatusTextIdOf(kind, CLayerPP_Data::RESULT_ERROR, false);
    return UiText(error, "The transfer failed.");
}

TransferPrompts TransferPrompts::Standard() {
    TransferPrompts prompts;
    // True only when the dialog was accepted, which CDlgE_Pin does only after storing a PIN that
    // passed IsPinText.
    prompts.askPin = [](QWidget* parent, CData_All& data) {
        CDlgE_Pin dialog(data, parent);
        return dialog.exec() == QDialog::Accepted;
    };
    prompts.runTransfer = [](QWidget* parent, CTF10CfApp& app, TransferKind kind,
                             std::optional<LinkKind> link) {
        CDlg_Trans dialog(app, kind, link, parent);
        // Maps the dialog result to the 1 or 0 that DoDataTransfer treats as success or not.
        return dialog.exec() == QDialog::Accepted ? 1 : 0;
    };
    return prompts;
}

AppTransferCommands::AppTransferCommands(CTF10CfApp& app, CTF10CfView& view,
                                         DocumentCommands& document, QWidget* window,
                                         TransferPrompts prompts)
    : m_app(app), m_view(view), m_document(document), m_pWindow(window),
      m_prompts(std::move(prompts)) {}

int AppTransferCommands::DoRxCfg() {
    Trace::Line(kClass, "DoRxCfg()");
    return Run(TransferCommand::ReadConfig);
}

int AppTransferCommands::DoTxCfg() {
    Trace::Line(kClass, "DoTxCfg()");
    return Run(TransferCommand::WriteConfig);
}

int AppTransferCommands::DoRxDialName() {
    Trace::Line(kClass, "DoRxDialName()");
    return Run(TransferCommand::ReadPhonebook);
}

int AppTransferCommands::DoTxDialName() {
    Trace::Line(kClass, "DoTxDialName()");
    return Run(TransferCommand::WritePhonebook);
}

int AppTransferCommands::DoTxPinReset() {
    Trace::Line(kClass, "DoTxPinReset()");
    return Run(TransferCommand::PinReset);
}

int AppTransferCommands::DoTxPayCounterReset() {
    Trace::Line(kClass, "DoTxPayCounterReset()");
    return Run(TransferCommand::ChargeReset);
}

int AppTransferCommands::Run(TransferCommand command) {
    // In simulation mode the simulation kind runs first with saveCheck true. Its result is not
    // returned, so the command's result is always the real transfer's.
    if (m_app.m_bSimulation)
        DoDataTransfer(TransferSession::SimulationKindOf(command), true);
    const bool pabx = m_app.IsPabxLink();
    // On a PABX link saveCheck is false; NeedsSaveCheck decides what that flag means for the kind.
    return DoDataTransfer(TransferSession::KindOf(command, pabx), !pabx);
}

int AppTransferCommands::DoDataTransfer(TransferKind kind, bool saveCheck) {
    // With no document or transfer data set, nothing runs and 0 is returned, as at every early
    // stop below.
    if (!m_app.m_pDataDoc || !m_app.m_pDataTrans)
        return 0;
    CData_All& doc = *m_app.m_pDataDoc;
    // The order is PIN, then unsaved changes, then page values into the document. Declining any
    // step returns 0 before the data set is prepared or anything is sent.
    if (TransferSession::NeedsPin(kind, doc.m_Version.m_nPhoneType) &&
        !m_prompts.askPin(m_pWindow, doc))
        return 0;
    if (TransferSession::NeedsSaveCheck(kind, saveCheck) && !m_document.SaveModified())
        return 0;
    // A page with invalid input has said so and stays; nothing is sent or replaced.
    if (!m_view.MoveDataViewToDoc())
        return 0;
    TransferSession::PrepareTransferSet(kind, doc, *m_app.m_pDataTrans);
    // Captured before the dialog so ShowDocumentInView can tell whether the transfer changed the
    // phone type, the firmware or the optional page set.
    const int typeBefore = doc.m_Version.m_nPhoneType;
    const int firmwareBefore = m_app.Properties().m_nFirmwareVersion;
    const auto pagesBefore = PageSet::OptionalPages(m_app, m_app.Properties(), doc);
    const int result =
        m_prompts.runTransfer(m_pWindow, m_app, kind, TransferSession::ChooseLink(m_app));
    // The view is refreshed after every dialog run, whatever its result; only result 1 counts as
    // done in the status text.
    ShowDocumentInView(typeBefore, firmwareBefore, pagesBefore);
    ShowResult(kind, result == 1);
    return result;
}

// The status bar says how the transfer ended; the command's status tip would stay otherwise.
void AppTransferCommands::ShowResult(TransferKind kind, bool done) {
    // Without a QMainWindow as the window, or with empty text, nothing is shown.
    auto* window = qobject_cast<QMainWindow*>(m_pWindow);
    const QString text = ResultText(kind, done);
    if (window && !text.isEmpty())
        window->statusBar()->showMessage(text);
}

void AppTransferCommands::ShowDocumentInView(int typeBefore, int firmwareBefore,
                                             const std::vector<PageSet::Entry>& pagesBefore) {
    // The document's values go back into the pages and the first page is shown before deciding
    // whether the page set must be rebuilt.
    m_view.MoveDataDocToView();
    m_view.ActivateFirstPage();
    const bool sameTelephone = m_app.m_pDataDoc->m_Version.m_nPhoneType == typeBefore &&
                               m_app.Properties().m_nFirmwareVersion == firmwareBefore;
    // Key modules attached or taken away since the last read change the module pages too.
    const bool samePages =
        PageSet::OptionalPages(m_app, m_app.Properties(), *m_app.m_pDataDoc) == pagesBefore;
    if (sameTelephone && samePages)
        return;
    // Another telephone has other pages. Built anew once the command has returned: the page
    // whose button started it may be one of those that go.
    QTimer::singleShot(0, &m_view, [view = QPointer<CTF10CfView>(&m_view)] {
        if (view)
            view->OnInitialUpdate();
    });
}
