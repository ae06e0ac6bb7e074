/*
 * Tests the communication page, CPpS_Comm, which keeps the link choice (USB, COM or ISDN) and the
 * port number in the application object. Tests set m_nConnection, m_nComPort, the mode, the
 * edition and properties, call OnSetActive, and then read controls found by object name through
 * CommControls or by id through PageTest::Control. The link choice is written back on
 * OnKillActive. Receive and send buttons call TransferCommands, recorded here by RecordedCommands
 * to check which transfers run and in what order. Other tests cover the port device label read
 * from KABIX_ environment variables, the link pane signal, and a notice the page shows from a
 * queued call.
 */
#include "MessageRecorder.h"
#include "PageTestSupport.h"
#include "ProgramScope.h"
#include "common_files/ResourceIds.h"
#include "data/CData_All.h"
#include "docview/TransferCommands.h"
#include "pages/CPpS_Comm.h"
#include "phonetype/PhoneTypeCode.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// Logs each transfer's name in call order and reports success with 1, so the button tests compare
// the exact sequence.
class RecordedCommands : public TransferCommands {
public:
    int DoRxCfg() override { return Record("RxCfg"); }
    int DoTxCfg() override { return Record("TxCfg"); }
    int DoRxDialName() override { return Record("RxDialName"); }
    int DoTxDialName() override { return Record("TxDialName"); }
    int DoTxPinReset() override { return Record("TxPinReset"); }
    int DoTxPayCounterReset() override { return Record("TxPayCounterReset"); }
    QStringList calls;

private:
    int Record(const char* name) {
        calls << name;
        return 1;
    }
};

// The communication page's controls, found by their names in the form.
struct CommControls {
    // Looks up by object name, so a name missing from the form leaves that pointer null; the page
    // builds these children before OnSetActive, since tests look them up either before or after
    // it.
    explicit CommControls(CPpS_Comm& page)
        : usb(page.findChild<QRadioButton*>("radioUsb")),
          com(page.findChild<QRadioButton*>("radioCom")),
          isdn(page.findChild<QRadioButton*>("radioIsdn")),
          port(page.findChild<QComboBox*>("comPort")),
          receive(page.findChild<QPushButton*>("receiveButton")),
          send(page.findChild<QPushButton*>("sendButton")) {}
    QRadioButton* usb;
    QRadioButton* com;
    QRadioButton* isdn;
    QComboBox* port;
    QPushButton* receive;
    QPushButton* send;
};

// The page shows its notice from a call queued when it is shown. A call queued after it runs
// after it: once that one ran, a notice that was due has been shown.
void DeliverQueuedCalls() {
    // The flag is set only once the event loop runs the zero-delay call; QTRY_VERIFY keeps
    // processing events until it is set or the wait times out.
    bool delivered = false;
    QTimer::singleShot(0, [&delivered] { delivered = true; });
    QTRY_VERIFY(delivered);
}

} // namespace

class CommPageTest : public QObject {
    Q_OBJECT
private slots:
    void loadsAndStoresTheLinkSettings() {
        ProgramScope scope;
        scope.PlainProperties();
        scope.UsePhonebook();
        scope.App().m_nComPort = 3;
        // USB is chosen, so the port list must be disabled even though it still shows the port.
        scope.App().m_nConnection = CPpS_Comm::kUsb;
        CPpS_Comm page(scope.Data(), scope.App());
        CommControls ui(page);
        page.OnSetActive();
        QVERIFY(ui.usb->isChecked());
        QVERIFY(!ui.port->isEnabled());
        // The list is zero-based: m_nComPort 3 shows at index 2, and index 4 below stores 5.
        QCOMPARE(ui.port->currentIndex(), 2);

        ui.com->click();
        QVERIFY(ui.port->isEnabled());
        ui.port->setCurrentIndex(4);
        QVERIFY(page.OnKillActive());
        QCOMPARE(scope.App().m_nConnection, int(CPpS_Comm::kCom));
        QCOMPARE(scope.App().m_nComPort, 5);
    }

    void outOfRangePortIsShownAsAListPort() {
        ProgramScope scope;
        scope.UsePhonebook();
        scope.App().m_nComPort = 42;
        CPpS_Comm page(scope.Data(), scope.App());
        page.OnSetActive();
        QVERIFY(page.OnKillActive());
        // Port 42 lies beyond the list and comes back as kComPorts, the last port.
        QCOMPARE(scope.App().m_nComPort, CPpS_Comm::kComPorts);
    }

    void radioButtonsForcedByModeAndEdition_data() {
        QTest::addColumn<QString>("oem");
        QTest::addColumn<int>("cfg");
        QTest::addColumn<int>("pabx");
        QTest::addColumn<int>("usbPhone");
        QTest::addColumn<int>("connection");
        QTest::addColumn<int>("ticked");
        QTest::addColumn<bool>("usbVisible");
        QTest::addColumn<bool>("isdnVisible");
        QTest::addColumn<bool>("portEnabled");
        // Columns: edition, configuration mode, PABX, USB telephone, stored connection; then the
        // ticked button (0 USB, 1 COM, 2 ISDN), USB and ISDN visibility, and port list state.
        QTest::newRow("usb telephone")
            << "ORVEX" << 1 << 0 << 1 << 1 << 0 << true << false << false;
        QTest::newRow("com telephone") << "ORVEX" << 1 << 0 << 0 << 0 << 1 << true << false << true;
        // A stored ISDN choice falls back to COM when ISDN is hidden.
        QTest::newRow("isdn outside pabx mode is hidden")
            << "ORVEX" << 0 << 0 << 0 << 2 << 1 << true << false << true;
        QTest::newRow("isdn in pabx mode")
            << "ORVEX" << 1 << 1 << 1 << 2 << 2 << true << true << false;
        QTest::newRow("MARTIX never shows usb")
            << "MARTIX" << 1 << 0 << 1 << 0 << 1 << false << false << true;
        QTest::newRow("PRAVUS phonebook")
            << "PRAVUS" << 0 << 0 << 0 << 0 << 1 << false << false << true;
    }

    void radioButtonsForcedByModeAndEdition() {
        QFETCH(QString, oem);
        QFETCH(int, cfg);
        QFETCH(int, pabx);
        QFETCH(int, usbPhone);
        QFETCH(int, connection);
        QFETCH(int, ticked);
        QFETCH(bool, usbVisible);
        QFETCH(bool, isdnVisible);
        QFETCH(bool, portEnabled);
        ProgramScope scope;
        scope.PlainProperties();
        // Picks configuration or phonebook mode.
        cfg ? scope.UseConfiguration() : scope.UsePhonebook();
        scope.App().m_strOem = oem.toStdString();
        scope.App().m_bSystel = pabx;
        Props().m_bUsbPhone = usbPhone;
        scope.App().m_nConnection = connection;
        CPpS_Comm page(scope.Data(), scope.App());
        // Shown, because isVisible is false for any child of a hidden widget.
        page.show();
        page.OnSetActive();
        CommControls ui(page);
        QCOMPARE(ui.usb->isVisible(), usbVisible);
        QCOMPARE(ui.isdn->isVisible(), isdnVisible);
        QCOMPARE(ui.port->isEnabled(), portEnabled);
        QCOMPARE(ui.usb->isChecked(), ticked == 0);
        QCOMPARE(ui.com->isChecked(), ticked == 1);
        QCOMPARE(ui.isdn->isChecked(), ticked == 2);
        QVERIFY(page.OnKillActive());
        // The forced choice, not the stored one, is what OnKillActive writes back.
        QCOMPARE(scope.App().m_nConnection, ticked);
    }

    void buttonsRunTheVariantsTransfers_data() {
        QTest::addColumn<int>("cfg");
        QTest::addColumn<int>("phonebook");
        QTest::addColumn<QStringList>("received");
        QTest::addColumn<QStringList>("sent");
        // Each button runs the transfers of every enabled variant, configuration before phonebook.
        QTest::newRow("configuration") << 1 << 0 << QStringList{"RxCfg"} << QStringList{"TxCfg"};
        QTest::newRow("phonebook")
            << 0 << 1 << QStringList{"RxDialName"} << QStringList{"TxDialName"};
        QTest::newRow("both, configuration first")
            << 1 << 1 << QStringList{"RxCfg", "RxDialName"} << QStringList{"TxCfg", "TxDialName"};
    }

    void buttonsRunTheVariantsTransfers() {
        QFETCH(int, cfg);
        QFETCH(int, phonebook);
        QFETCH(QStringList, received);
        QFETCH(QStringList, sent);
        ProgramScope scope;
        scope.PlainProperties();
        scope.App().m_bAppCfg = cfg;
        scope.App().m_bAppDialName = phonebook;
        RecordedCommands commands;
        CPpS_Comm page(scope.Data(), scope.App());
        page.SetTransferCommands(&commands);
        page.OnSetActive();
        CommControls ui(page);
        ui.receive->click();
        QCOMPARE(commands.calls, received);
        // Cleared so the send list is compared on its own.
        commands.calls.clear();
        ui.send->click();
        QCOMPARE(commands.calls, sent);
    }

    void qpxModeFollowsThePabxPermissions() {
        ProgramScope scope;
        scope.PlainProperties();
        scope.App().m_bQPX = 1;
        scope.App().m_bPabxRxAllowed = 1;
        CPpS_Comm page(scope.Data(), scope.App());
        page.OnSetActive();
        CommControls ui(page);
        // In QPX mode with PABX receive allowed, only receiving is offered.
        QVERIFY(ui.receive->isEnabled());
        QVERIFY(!ui.send->isEnabled());
    }

    // Next to the chosen port, where the link library's port map leads it now. The device is a
    // stand-in file: present, with a group, but no terminal.
    void portDeviceShowsWhereTheChosenPortLeads_data() {
        QTest::addColumn<int>("connection");
        QTest::addColumn<int>("portPosition");
        QTest::addColumn<QStringList>("shown");
        // "DEV" and "DIR" in the expected text are replaced below by the real file and folder; the
        // group text is left open because its name differs between machines.
        QTest::newRow("mapped device")
            << int(CPpS_Comm::kCom) << 1 << QStringList{"COM2: DEV@115200 (group "};
        QTest::newRow("missing device")
            << int(CPpS_Comm::kCom) << 2 << QStringList{"COM3: DIR/ttyUSB8 (not present)"};
        // A value that is not a file path is shown as given.
        QTest::newRow("network address")
            << int(CPpS_Comm::kCom) << 3 << QStringList{"COM4: tcp:127.0.0.1:4711"};
        QTest::newRow("both USB devices")
            << int(CPpS_Comm::kUsb) << 0
            << QStringList{"USB0: DIR/ttyUSB8 (not present)", "USB1: DEV (group "};
    }
    void portDeviceShowsWhereTheChosenPortLeads() {
        QFETCH(int, connection);
        QFETCH(int, portPosition);
        QFETCH(QStringList, shown);
        QTemporaryDir folder;
        const QString device = folder.filePath(QStringLiteral("ttyUSB9"));
        // An empty file is enough for the device to exist.
        QFile file(device);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const QString missing = folder.filePath(QStringLiteral("ttyUSB8"));
        const QList<QPair<const char*, QString>> map = {
            {"KABIX_COM2", device + QStringLiteral("@115200")},
            {"KABIX_COM3", missing},
            {"KABIX_COM4", QStringLiteral("tcp:127.0.0.1:4711")},
            {"KABIX_USB0", missing},
            {"KABIX_USB1", device}};
        // Set before the page is built so OnSetActive reads the map.
        for (const auto& [name, value] : map)
            qputenv(name, value.toLocal8Bit());
        ProgramScope scope;
        scope.UsePhonebook();
        scope.App().m_nConnection = connection;
        // Position 1 in the list is m_nComPort 2, shown as "COM2".
        scope.App().m_nComPort = portPosition + 1;
        CPpS_Comm page(scope.Data(), scope.App());
        page.OnSetActive();
        auto* label = PageTest::Control<QLabel>(page, IDC_COMM_PORT_DEVICE);
        QVERIFY(label);
        for (QString part : shown) {
            part.replace(QStringLiteral("DEV"), device)
                .replace(QStringLiteral("DIR"), folder.path());
            QVERIFY2(label->text().contains(part), qPrintable(label->text()));
        }
        // Removed so later tests see no mapping.
        for (const auto& entry : map)
            qunsetenv(entry.first);
    }

    void portDeviceFollowsTheChosenPort() {
        QTemporaryDir folder;
        const QString device = folder.filePath(QStringLiteral("ttyACM4"));
        QFile file(device);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        qputenv("KABIX_COM6", device.toLocal8Bit());
        ProgramScope scope;
        scope.UsePhonebook();
        scope.App().m_nConnection = CPpS_Comm::kCom;
        CPpS_Comm page(scope.Data(), scope.App());
        page.OnSetActive();
        CommControls ui(page);
        auto* label = PageTest::Control<QLabel>(page, IDC_COMM_PORT_DEVICE);
        // Index 5 is COM6; emitting activated runs the handler, which refreshes the label right
        // away.
        ui.port->setCurrentIndex(5);
        emit ui.port->activated(5);
        QVERIFY2(label->text().startsWith(QStringLiteral("COM6: ") + device),
                 qPrintable(label->text()));
        qunsetenv("KABIX_COM6");
    }

    void linkPaneFollowsTheConnection() {
        ProgramScope scope;
        scope.PlainProperties();
        scope.UsePhonebook();
        Props().m_bLinkPane = 1;
        scope.App().m_nConnection = CPpS_Comm::kCom;
        CPpS_Comm page(scope.Data(), scope.App());
        // Spy made before OnSetActive so the first text is caught too.
        QSignalSpy pane(&page, &CPpS_Comm::linkPaneTextChanged);
        page.OnSetActive();
        CommControls ui(page);
        ui.port->setCurrentIndex(1);
        emit ui.port->activated(1);
        // The pane text has a leading space and names the COM port; after switching to USB it
        // names only "USB".
        QCOMPARE(pane.last().first().toString(), QString(" COM2"));
        ui.usb->click();
        QCOMPARE(pane.last().first().toString(), QString(" USB"));
    }

    // A picture of the page for a person to look at (comm-page.png in the test folder).
    void pageDrawsItsControls() {
        ProgramScope scope;
        scope.UseConfiguration();
        CPpS_Comm page(scope.Data(), scope.App());
        page.resize(520, 340);
        page.show();
        page.OnSetActive();
        // grab needs the page shown and sized; the file is saved under the working directory.
        const QPixmap picture = page.grab();
        QVERIFY(!picture.isNull());
        QVERIFY(picture.save("comm-page.png"));
    }

    void kavlanNoticeOnlyOnce() {
        // Created first so the notice raised after the page is shown is caught.
        MessageRecorder messages;
        ProgramScope scope("KAVLAN");
        scope.UseConfiguration();
        scope.Data().m_Version.m_nPhoneType = kPhoneTX20;
        CPpS_Comm page(scope.Data(), scope.App());
        page.show();
        // The notice comes from a queued call, so QTRY_COMPARE waits for it.
        QTRY_COMPARE(messages.texts, QStringList{"Notice"});
        page.hide();
        page.show();
        // Hiding and showing again queues no second notice.
        DeliverQueuedCalls();
        QCOMPARE(messages.texts.size(), 1);

        // Another telephone in the configuration application gets no notice.
        scope.Data().m_Version.m_nPhoneType = kPhoneTX14;
        CPpS_Comm other(scope.Data(), scope.App());
        other.show();
        DeliverQueuedCalls();
        QCOMPARE(messages.texts.size(), 1);
    }
};

// Runs every private slot above as a test; the .moc include is needed because the class is
// declared in this .cpp.
QTEST_MAIN(CommPageTest)
#include "CommPageTest.moc"
