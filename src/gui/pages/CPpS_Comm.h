#pragma once

#include "pages/CPropertyPageBase.h"

#include <QString>
#include <memory>

class QButtonGroup;
namespace Ui {
class CPpS_Comm;
}

// The communication page, last in every sheet: how the configurator reaches the telephone
// (USB, a serial port or the PABX's ISDN link), and the two buttons that read the data from
// the telephone and write it to the telephone. The link settings belong to the settings
// profile (m_nConnection, m_nComPort of the application).
class CPpS_Comm : public CPropertyPageBase {
    Q_OBJECT
public:
    // Connection values, as m_nConnection holds them.
    static constexpr int kUsb = 0;
    static constexpr int kCom = 1;
    static constexpr int kIsdn = 2;
    static constexpr int kComPorts = 9;

    CPpS_Comm(CData_All& data, CTF10CfApp& app, QWidget* parent = nullptr);
    ~CPpS_Comm() override;

    bool OnSetActive() override;

    int Connection() const { return m_nConnection; }

signals:
    // The text of the status bar's link pane after the link changed.
    void linkPaneTextChanged(const QString& text);

protected:
    void LoadFromData() override;
    bool StoreToData(QString& error) override;
    void showEvent(QShowEvent* event) override;

private:
    void SetIds();
    void TakeControls();
    void ShowFields();
    void UpdateControlsForConnection();
    void ForceRadioButtons();
    void TickOnly(int connection);
    void EnableTransferButtons();
    void OnConnectionClicked(int connection);
    void OnPortChosen();
    void OnReceive();
    void OnSend();
    void ShowNoticeOnce();
    bool NoticeApplies();
    QString LinkPaneText() const;
    // Shows where the chosen port leads: the device, its group, whether the user may open it.
    void ShowPortDevice();

    std::unique_ptr<Ui::CPpS_Comm> m_ui;
    QButtonGroup* m_pConnectionGroup;
    int m_nPortPosition = 0;
    int m_nConnection = kCom;
    bool m_bNoticeShown = false;
};
