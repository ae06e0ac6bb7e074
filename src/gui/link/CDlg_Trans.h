#pragma once

#include "link/LinkKind.h"
#include "link/TransferKind.h"

#include <QDialog>
#include <memory>
#include <optional>
#include <string>

class CTF10CfApp;
class NotificationPump;
class QLabel;
class QProgressBar;
class QPushButton;
class TransferSession;

// The modal dialog that runs one transfer: it opens the transfer session when it is shown,
// carries the link library's notifications to it, shows its progress, its running bit pattern
// and the status text of its kind and result, and closes itself with the OK result when the
// transfer has succeeded (the session has then copied the result into the document's data
// set). A failure keeps it open with the error text; "again" is offered unless the telephone
// refused the PIN. Cancel stops the transfer at any time and leaves the document as it was.
// A write that fails or is stopped after the telephone took some blocks says that the telephone
// may now be partly written; after a Cancel the dialog then stays open until closed.
//
// The program-wide timer host must dispatch through TransferSession::TimerProc.
class CDlg_Trans : public QDialog {
    Q_OBJECT
public:
    CDlg_Trans(CTF10CfApp& app, TransferKind kind, std::optional<LinkKind> link,
               QWidget* parent = nullptr);
    ~CDlg_Trans() override;

    // Loads the link library from this file instead of searching (tests).
    void SetLibraryPath(const std::string& path);

    const TransferSession& Session() const { return *m_pSession; }
    QProgressBar* Progress() const { return m_pProgress; }
    QLabel* Info() const { return m_pInfo; }
    QLabel* Pattern() const { return m_pPattern; }
    QPushButton* AgainButton() const { return m_pAgain; }
    QPushButton* CancelButton() const { return m_pCancel; }

public slots:
    void reject() override;
    void OnTransAgain();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Link_Init_Trans();
    void Show(const TransferSession& session);
    void ShowStatus(const TransferSession& session);
    static QString PartlyWrittenText(int blocks);

    CTF10CfApp& m_app;
    std::unique_ptr<NotificationPump> m_pPump;
    std::unique_ptr<TransferSession> m_pSession;
    QProgressBar* m_pProgress;
    QLabel* m_pInfo;
    QLabel* m_pPattern;
    QPushButton* m_pAgain;
    QPushButton* m_pCancel;
    bool m_bStarted = false;
};
