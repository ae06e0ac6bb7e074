#include "CDlg_Trans.h"

#include "app/CTF10CfApp.h"
#include "common_files/ResourceIds.h"
#include "common_files/StringSource.h"
#include "common_files/Trace.h"
#include "common_files/UiTextApply.h"
#include "link/TransferSession.h"
#include "platform/Cp1252.h"
#include "platform/NotificationPump.h"

#include <QApplication>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr char kClass[] = "CDlg_Trans";
}

CDlg_Trans::CDlg_Trans(CTF10CfApp& app, TransferKind kind, std::optional<LinkKind> link,
                       QWidget* parent)
    : QDialog(parent), m_app(app), m_pPump(std::make_unique<NotificationPump>()),
      m_pProgress(new QProgressBar(this)), m_pInfo(new QLabel(this)), m_pPattern(new QLabel(this)),
      m_pAgain(new QPushButton(tr("&Retry"), this)),
      m_pCancel(new QPushButton(tr("Cancel"), this)) {
    setProperty(UiTextApply::kDialogIdProperty, IDD_DLG_TRANS);
    setWindowTitle(tr("Data transfer"));
    m_pSession = std::make_unique<TransferSession>(app, TransferSession::DataSetsOf(app), kind,
                                                   link, m_pPump->Sink());
    connect(m_pPump.get(), &NotificationPump::notified, this,
            [this](unsigned int, unsigned int code) { m_pSession->OnLinkNotification(code); });
    m_pSession->SetObserver([this](const TransferSession& session) { Show(session); });

    UiTextApply::SetId(m_pProgress, IDC_TRANS_PROGRESS);
    UiTextApply::SetId(m_pInfo, IDC_TRANS_INFO);
    UiTextApply::SetId(m_pPattern, IDC_TRANS_INFO2);
    UiTextApply::SetId(m_pAgain, ID_TRANS_AGAIN);
    UiTextApply::SetId(m_pCancel, ID_TRANS_CANCEL);
    m_pProgress->setRange(0, 100);
    m_pProgress->setValue(0);
    m_pInfo->setWordWrap(true);
    m_pInfo->setMinimumWidth(360);
    m_pPattern->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_pAgain->hide();
    m_pCancel->setAutoDefault(false);
    connect(m_pAgain, &QPushButton::clicked, this, &CDlg_Trans::OnTransAgain);
    connect(m_pCancel, &QPushButton::clicked, this, &CDlg_Trans::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_pAgain);
    buttons->addWidget(m_pCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pInfo);
    layout->addWidget(m_pProgress);
    layout->addWidget(m_pPattern);
    layout->addLayout(buttons);
    UiTextApply::ApplyToDialog(this, IDD_DLG_TRANS);
    ShowStatus(*m_pSession);
}

CDlg_Trans::~CDlg_Trans() {
    // The session closes the link first; then nothing more is posted to the pump.
    m_pSession.reset();
    m_pPump.reset();
}

void CDlg_Trans::SetLibraryPath(const std::string& path) {
    m_pSession->SetLibraryPath(path);
}

void CDlg_Trans::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (m_bStarted)
        return;
    m_bStarted = true;
    // Opened once the dialog is on the screen, so that an open failure shows in it.
    QTimer::singleShot(0, this, &CDlg_Trans::Link_Init_Trans);
}

void CDlg_Trans::Link_Init_Trans() {
    if (m_pSession->Start() == TransferResult::NoLink)
        Show(*m_pSession);
    if (QWidget* main = parentWidget() ? parentWidget()->window() : nullptr) {
        if (main->isMinimized())
            main->showNormal();
        main->raise();
    }
}

void CDlg_Trans::OnTransAgain() {
    m_pAgain->hide();
    m_pSession->Again();
    ShowStatus(*m_pSession);
}

void CDlg_Trans::reject() {
    Trace::Line(kClass, "OnCancel()");
    const bool running = m_pSession->Result() == TransferResult::Running;
    m_pSession->Cancel();
    // A write stopped after the telephone took some of its blocks stays open to say so; the
    // next Cancel closes it.
    if (running && m_pSession->BlocksWritten() > 0) {
        m_pCancel->setText(tr("Close"));
        return;
    }
    QDialog::reject();
}

QString CDlg_Trans::PartlyWrittenText(int blocks) {
    const std::string text = LoadUiString(IDS_STR_TRANS_PARTLY_WRITTEN);
    const QString pattern =
        text.empty() ? tr("The telephone took %1 data blocks before the transfer stopped and may "
                          "now be partly written. Write it again.")
                     : Cp1252::ToQString(text);
    return pattern.arg(blocks);
}

void CDlg_Trans::ShowStatus(const TransferSession& session) {
    QString text = Cp1252::ToQString(LoadUiString(session.StatusTextId()));
    // The link library's reason names the device and what to do about it (a missing group
    // membership, a wrong port map entry): the user needs it to get any further.
    if (session.OpenFailed() && !session.OpenError().empty())
        text += QLatin1Char('\n') + QString::fromLocal8Bit(session.OpenError());
    // A stopped write that the telephone had partly taken must never look harmless.
    const bool stopped = session.Result() != TransferResult::Running &&
                         session.Result() != TransferResult::Done;
    if (stopped && session.BlocksWritten() > 0)
        text += QStringLiteral("\n\n") + PartlyWrittenText(session.BlocksWritten());
    m_pInfo->setText(text);
    m_pPattern->setText(QString::fromStdString(session.PatternText()));
    m_pProgress->setValue(session.Progress());
}

void CDlg_Trans::Show(const TransferSession& session) {
    ShowStatus(session);
    switch (session.Result()) {
    case TransferResult::Running:
        return;
    case TransferResult::Done:
        QApplication::beep();
        // Not from inside the session's own poll: the dialog may be destroyed right after.
        QTimer::singleShot(0, this, &CDlg_Trans::accept);
        return;
    case TransferResult::Cancelled:
        return;
    default:
        QApplication::beep();
        m_pAgain->setVisible(session.AgainOffered());
        return;
    }
}
