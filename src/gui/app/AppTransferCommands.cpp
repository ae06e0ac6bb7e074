#include "AppTransferCommands.h"

#include "CDlgE_Pin.h"
#include "app/CTF10CfApp.h"
#include "common_files/Trace.h"
#include "data/CData_All.h"
#include "docview/CTF10CfView.h"
#include "docview/DocumentCommands.h"
#include "docview/PageSet.h"
#include "link/CDlg_Trans.h"

#include <QPointer>
#include <QTimer>

namespace {
constexpr char kClass[] = "CTF10CfApp";
}

TransferPrompts TransferPrompts::Standard() {
    TransferPrompts prompts;
    prompts.askPin = [](QWidget* parent, CData_All& data) {
        CDlgE_Pin dialog(data, parent);
        return dialog.exec() == QDialog::Accepted;
    };
    prompts.runTransfer = [](QWidget* parent, CTF10CfApp& app, int kind,
                             std::optional<LinkKind> link) {
        CDlg_Trans dialog(app, kind, link, parent);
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
    if (m_app.m_bSimulation)
        DoDataTransfer(TransferSession::SimulationKindOf(command), true);
    const bool pabx = m_app.IsPabxLink();
    return DoDataTransfer(TransferSession::KindOf(command, pabx), !pabx);
}

int AppTransferCommands::DoDataTransfer(int kind, bool saveCheck) {
    if (!m_app.m_pDataDoc || !m_app.m_pDataTrans)
        return 0;
    CData_All& doc = *m_app.m_pDataDoc;
    if (TransferSession::NeedsPin(kind, doc.m_Version.m_nPhoneType) &&
        !m_prompts.askPin(m_pWindow, doc))
        return 0;
    if (TransferSession::NeedsSaveCheck(kind, saveCheck) && !m_document.SaveModified())
        return 0;
    // A page with invalid input has said so and stays; nothing is sent or replaced.
    if (!m_view.MoveDataViewToDoc())
        return 0;
    TransferSession::PrepareTransferSet(kind, doc, *m_app.m_pDataTrans);
    const int typeBefore = doc.m_Version.m_nPhoneType;
    const int firmwareBefore = m_app.Properties().m_nFirmwareVersion;
    const auto pagesBefore = PageSet::OptionalPages(m_app, m_app.Properties(), doc);
    const int result =
        m_prompts.runTransfer(m_pWindow, m_app, kind, TransferSession::ChooseLink(m_app));
    ShowDocumentInView(typeBefore, firmwareBefore, pagesBefore);
    return result;
}

void AppTransferCommands::ShowDocumentInView(int typeBefore, int firmwareBefore,
                                             const std::vector<PageSet::Entry>& pagesBefore) {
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
