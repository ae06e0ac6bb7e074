/*
 * Shows and stores how the configurator reaches the telephone, and starts reading from or writing
 * to it. LoadFromData copies the profile's port and connection into m_nPortPosition and
 * m_nConnection. It then ticks the radio buttons, lets ForceRadioButtons overrule the connection
 * where the application mode or OEM allows no choice, and describes where the port leads. Clicks
 * and port choices pass through TakeControls, which refreshes those two members, and StoreToData
 * writes them back to the application. Whenever the link changes and the phone type has a link
 * pane, the pane's new text is sent out through linkPaneTextChanged.
 */
#include "pages/CPpS_Comm.h"

#include "app/CTF10CfApp.h"
#include "common_files/ResourceIds.h"
#include "common_files/StringSource.h"
#include "common_files/UiString.h"
#include "common_files/UiTextApply.h"
#include "data/CData_All.h"
#include "docview/TransferCommands.h"
#include "link/KabixPortMap.h"
#include "link/SerialDevices.h"
#include "phonetype/PhoneTypeCode.h"
#include "platform/Cp1252.h"
#include "ui_CPpS_Comm.h"

#include <QApplication>
#include <QButtonGroup>
#include <QTimer>
#include <algorithm>

namespace {
constexpr unsigned kPortListId = 1521;
// The link library's port code of the first USB device; the second follows it.
constexpr int kUsbFirstPort = 10;

QString Local(const std::string& text) {
    return QString::fromLocal8Bit(text);
}

// What keeps the user from the device, if anything (files are asked, nothing is opened).
QString DeviceState(const std::string& device) {
    // The second argument is false, so the device is only inspected, never opened.
    const SerialDevices::State state = SerialDevices::Inspect(device, false);
    if (!state.present)
        return UiString(IDS_STR_COMM_NOT_PRESENT,
                        QCoreApplication::translate("CPpS_Comm", "not present"));
    QString text =
        UiString(IDS_STR_COMM_GROUP, QCoreApplication::translate("CPpS_Comm", "group %1"))
            .arg(Local(state.group));
    // The target is shown only when it differs from the device, for example when the device name
    // is a link to another node.
    if (!state.target.empty() && state.target != device)
        text = Local(state.target) + QStringLiteral(", ") + text;
    if (!state.mayOpen)
        text += QStringLiteral("; ") +
                UiString(IDS_STR_COMM_MAY_NOT_OPEN,
                         QCoreApplication::translate("CPpS_Comm", "you may not open it: %1"))
                    .arg(Local(SerialDevices::AccessAdvice(state)));
    return text;
}

// "COM1: /dev/ttyS0 (group dialout)": where a port leads and what stands in the way.
QString PortLead(const KabixPortMap& map, int port, const QString& name) {
    std::string value;
    // When the map has no entry for the port, or the entry names no device, the line carries only
    // the port name and the map's raw value.
    if (!map.Value(port, value))
        return name + QStringLiteral(": ") + Local(value);
    const std::string device = SerialDevices::DeviceOf(value);
    if (device.empty())
        return name + QStringLiteral(": ") + Local(value);
    return QStringLiteral("%1: %2 (%3)").arg(name, Local(value), DeviceState(device));
}
} // namespace

CPpS_Comm::CPpS_Comm(CData_All& data, CTF10CfApp& app, QWidget* parent)
    : CPropertyPageBase(IDD_DLGS_COMM, data, app, parent), m_ui(std::make_unique<Ui::CPpS_Comm>()),
      m_pConnectionGroup(new QButtonGroup(this)) {
    m_ui->setupUi(this);
    // Combo index i stands for COM(i+1), so index 0 is COM1 and index 8 is COM9.
    for (int port = 1; port <= kComPorts; ++port)
        m_ui->comPort->addItem(QStringLiteral("COM%1").arg(port));
    // The group ids are the connection values, so checkedId() and idClicked give kUsb, kCom or
    // kIsdn directly.
    m_pConnectionGroup->addButton(m_ui->radioUsb, kUsb);
    m_pConnectionGroup->addButton(m_ui->radioCom, kCom);
    m_pConnectionGroup->addButton(m_ui->radioIsdn, kIsdn);
    m_ui->picture->setPixmap(QApplication::windowIcon().pixmap(96));
    SetIds();
    connect(m_pConnectionGroup, &QButtonGroup::idClicked, this, &CPpS_Comm::OnConnectionClicked);
    connect(m_ui->comPort, &QComboBox::activated, this, &CPpS_Comm::OnPortChosen);
    connect(m_ui->receiveButton, &QPushButton::clicked, this, &CPpS_Comm::OnReceive);
    connect(m_ui->sendButton, &QPushButton::clicked, this, &CPpS_Comm::OnSend);
    ApplyTexts();
    // The buttons are enabled from application flags alone, which is why this also runs on every
    // OnSetActive.
    EnableTransferButtons();
}

CPpS_Comm::~CPpS_Comm() = default;

void CPpS_Comm::SetIds() {
    const std::pair<QWidget*, unsigned> ids[] = {
        {m_ui->radioUsb, IDC_RAD_USB},
        {m_ui->radioCom, IDC_RAD_COMPORT},
        {m_ui->radioIsdn, IDC_RAD_ISDN},
        {m_ui->comPort, kPortListId},
        {m_ui->portDevice, IDC_COMM_PORT_DEVICE},
        {m_ui->receiveButton, IDC_COMM_BTN_RX},
        {m_ui->sendButton, IDC_COMM_BTN_TX},
        {m_ui->linkGroup, IDC_IDD_DLGS_COMM_STATIC_1},
        {m_ui->linkNote, IDC_IDD_DLGS_COMM_STATIC_2},
        {m_ui->transferGroup, IDC_IDD_DLGS_COMM_STATIC_3},
        {m_ui->receiveLabel, IDC_IDD_DLGS_COMM_STATIC_4},
        {m_ui->sendLabel, IDC_IDD_DLGS_COMM_STATIC_5},
        {m_ui->transferNote, IDC_IDD_DLGS_COMM_STATIC_6},
    };
    for (const auto& [widget, id] : ids)
        UiTextApply::SetId(widget, id);
}

bool CPpS_Comm::OnSetActive() {
    const bool active = CPropertyPageBase::OnSetActive();
    EnableTransferButtons();
    return active;
}

void CPpS_Comm::LoadFromData() {
    // The profile may hold any number; the list has ports 1 to 9.
    m_nPortPosition = std::clamp(App().m_nComPort - 1, 0, kComPorts - 1);
    m_nConnection = std::clamp(App().m_nConnection, kUsb, kIsdn);
    UpdateControlsForConnection();
    ShowFields();
    ForceRadioButtons();
    // Runs last so that the description matches the connection ForceRadioButtons may have changed.
    ShowPortDevice();
}

bool CPpS_Comm::StoreToData(QString& error) {
    (void)error;
    TakeControls();
    App().m_nComPort = m_nPortPosition + 1;
    App().m_nConnection = m_nConnection;
    return true;
}

void CPpS_Comm::TakeControls() {
    // An empty combo reports -1, which is read as the first port.
    m_nPortPosition = std::max(m_ui->comPort->currentIndex(), 0);
    const int checked = m_pConnectionGroup->checkedId();
    // With no button ticked checkedId is -1, and the previous connection is kept.
    if (checked >= 0)
        m_nConnection = checked;
}

void CPpS_Comm::ShowFields() {
    m_ui->comPort->setCurrentIndex(m_nPortPosition);
    TickOnly(m_nConnection);
}

// Ticks one connection button (or none for -1); an exclusive group cannot clear its last tick.
void CPpS_Comm::TickOnly(int connection) {
    // Exclusivity is switched off for the loop, because an exclusive group keeps one button
    // checked and would refuse to clear the last tick, for example for -1.
    m_pConnectionGroup->setExclusive(false);
    for (QAbstractButton* button : m_pConnectionGroup->buttons())
        button->setChecked(m_pConnectionGroup->id(button) == connection);
    m_pConnectionGroup->setExclusive(true);
}

void CPpS_Comm::UpdateControlsForConnection() {
    // The port list applies only to the serial link.
    m_ui->comPort->setEnabled(m_nConnection == kCom);
    ShowPortDevice();
    if (App().Properties().m_bLinkPane)
        emit linkPaneTextChanged(LinkPaneText());
}

void CPpS_Comm::ShowPortDevice() {
    // The ISDN link has no local device to describe, so the label is hidden.
    m_ui->portDevice->setVisible(m_nConnection != kIsdn);
    if (m_nConnection == kIsdn)
        return;
    // The map is read afresh, as the link library does at every open.
    const KabixPortMap map;
    if (m_nConnection == kCom) {
        const int port = m_nPortPosition + 1;
        m_ui->portDevice->setText(PortLead(map, port, QStringLiteral("COM%1").arg(port)));
        return;
    }
    // The adapter tries the second USB device when the first cannot be opened.
    m_ui->portDevice->setText(PortLead(map, kUsbFirstPort, QStringLiteral("USB0")) +
                              QLatin1Char('\n') +
                              PortLead(map, kUsbFirstPort + 1, QStringLiteral("USB1")));
}

QString CPpS_Comm::LinkPaneText() const {
    switch (m_nConnection) {
    case kUsb:
        return QStringLiteral(" USB");
    case kCom:
        return QStringLiteral(" COM%1").arg(m_nPortPosition + 1);
    default:
        // The ISDN case takes its pane text from the resource string, converted from Windows-1252.
        return Cp1252::ToQString(LoadUiString(ID_INDICATOR_PORT));
    }
}

void CPpS_Comm::ForceRadioButtons() {
    const CTF10CfApp& app = App();
    // ISDN stays chosen only when it is already the connection and the application runs on a PABX
    // link; then it is the sole enabled choice.
    if (m_nConnection == kIsdn && app.IsPabxLink()) {
        m_ui->radioIsdn->setVisible(true);
        m_ui->radioIsdn->setEnabled(true);
        m_ui->radioUsb->setEnabled(false);
        m_ui->radioCom->setEnabled(false);
        m_ui->comPort->setEnabled(false);
        TickOnly(kIsdn);
        return;
    }
    m_ui->radioIsdn->setVisible(false);
    m_ui->radioUsb->setVisible(true);
    m_ui->radioUsb->setEnabled(true);
    m_ui->radioCom->setEnabled(true);
    const bool usbPhone = app.Properties().m_bUsbPhone != 0;
    // Outside the PABX modes the ISDN link cannot be chosen: the telephone's own link takes
    // its place, so that a connection is always ticked.
    if (app.m_bAppCfg || m_nConnection == kIsdn)
        m_nConnection = usbPhone ? kUsb : kCom;
    // For these three OEM values USB is hidden and the serial port is forced.
    if (app.m_strOem == "PRAVUS" || app.m_strOem == "KAVLAN" || app.m_strOem == "MARTIX") {
        m_ui->radioUsb->setVisible(false);
        m_nConnection = kCom;
    }
    TickOnly(m_nConnection);
    m_ui->comPort->setEnabled(m_nConnection == kCom);
}

void CPpS_Comm::EnableTransferButtons() {
    const CTF10CfApp& app = App();
    const bool qpx = app.m_bQPX != 0;
    // In QPX mode the application's PABX permission flags decide whether each transfer button is
    // enabled; otherwise the phone type's receive and send flags decide.
    m_ui->receiveButton->setEnabled(qpx ? app.m_bPabxRxAllowed != 0
                                        : app.Properties().m_bRxCfgEnabled != 0);
    m_ui->sendButton->setEnabled(qpx ? app.m_bPabxTxAllowed != 0
                                     : app.Properties().m_bTxCfgEnabled != 0);
}

void CPpS_Comm::OnConnectionClicked(int connection) {
    // TakeControls first picks up the current port position; the clicked id then sets the
    // connection even if the group has not yet reported it as checked.
    TakeControls();
    m_nConnection = connection;
    UpdateControlsForConnection();
}

void CPpS_Comm::OnPortChosen() {
    TakeControls();
    ShowPortDevice();
    if (!App().Properties().m_bLinkPane)
        return;
    // Only the COM pane text names a port, so a port change alters the pane only while COM is
    // chosen.
    if (m_nConnection == kCom)
        emit linkPaneTextChanged(LinkPaneText());
}

void CPpS_Comm::OnReceive() {
    // Without transfer commands nothing happens.
    TransferCommands* commands = Transfer();
    if (!commands)
        return;
    // Both application variants: the configuration first, then the phonebook.
    if (App().m_bAppCfg)
        commands->DoRxCfg();
    if (App().m_bAppDialName)
        commands->DoRxDialName();
}

void CPpS_Comm::OnSend() {
    TransferCommands* commands = Transfer();
    if (!commands)
        return;
    if (App().m_bAppCfg)
        commands->DoTxCfg();
    if (App().m_bAppDialName)
        commands->DoTxDialName();
}

void CPpS_Comm::showEvent(QShowEvent* event) {
    CPropertyPageBase::showEvent(event);
    if (!m_bNoticeShown && NoticeApplies()) {
        // The flag is set before the deferred call, so a later show does not queue a second
        // notice.
        m_bNoticeShown = true;
        // After the page has been drawn, not in the middle of showing it.
        QTimer::singleShot(0, this, [this] {
            ShowMessage(QMessageBox::Information,
                        Cp1252::ToQString(LoadUiString(IDS_STR_COMM_INFO)));
        });
    }
}

bool CPpS_Comm::NoticeApplies() {
    const CTF10CfApp& app = App();
    // The notice applies only to one OEM value off the PABX link: to the configuration application
    // for one phone type, or to the phonebook-only application.
    if (app.m_strOem != "KAVLAN" || app.IsPabxLink())
        return false;
    return (app.m_bAppCfg && Data().m_Version.m_nPhoneType == kPhoneTX20) ||
           (!app.m_bAppCfg && app.m_bAppDialName);
}
