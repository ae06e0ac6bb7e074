/*
 * Runs the PABX start. Prepare minimizes the window, points the data store at the settings file in
 * the start-up directory, builds the title from the link settings, copies the document data set
 * into the Systel one and switches to the PABX connection. DoSystel then reads the configuration
 * and the phonebook as the flags allow, and shows the window again. DoFirmwareUpdate runs the
 * update and closes the window.
 */
#include "PabxStart.h"

#include "AppTransferCommands.h"
#include "app/CTF10CfApp.h"
#include "common_files/ResourceIds.h"
#include "common_files/StringSource.h"
#include "common_files/Trace.h"
#include "data/CData_All.h"
#include "data/PabxLinkSettings.h"
#include "platform/Cp1252.h"

#include <QFile>
#include <QWidget>

namespace {

constexpr char kClass[] = "CTF10CfApp";
constexpr int kPabxConnection = 2;

// The word that starts at `from` and runs to the next blank (or the end); `next` is set one
// character behind that blank.
QString WordAt(const QString& title, qsizetype from, qsizetype& next) {
    // Past the end there is no word; next stays at the end, so any further call also returns an
    // empty word.
    if (from >= title.size()) {
        next = title.size();
        return {};
    }
    const qsizetype blank = title.indexOf(QLatin1Char(' '), from);
    next = blank < 0 ? title.size() : blank + 1;
    return title.mid(from, blank < 0 ? -1 : blank - from);
}

} // namespace

PabxStart::PabxStart(CTF10CfApp& app, AppTransferCommands& transfers, QWidget& window,
                     QString startupDirectory, std::function<void(QWidget*, const QString&)> stop)
    : m_app(app), m_transfers(transfers), m_window(window),
      m_startupDirectory(std::move(startupDirectory)), m_stop(std::move(stop)) {}

QString PabxStart::PabxTitle(const QString& title, const std::string& oem, bool configuration,
                             const QString& type, const QString& name) {
    if (oem == "KAVLAN" || oem == "SUDERIA")
        return title + QStringLiteral(" : ") + name;
    if (oem != "ORVEX")
        return title;
    // "w1 - w2 w3 w4"
    qsizetype next = 0;
    const QString w1 = WordAt(title, 0, next);
    // The +2 skips the separator after the first word's blank. For "A - B C D", w1 is "A" with
    // next 2; w2 starts at 4 and is "B", then w3 is "C" and w4 is "D".
    const QString w2 = WordAt(title, next + 2, next);
    const QString w3 = WordAt(title, next, next);
    const QString w4 = WordAt(title, next, next);
    const QString telephone = type + QStringLiteral(", ") + name;
    if (configuration)
        return w1 + " - " + w2 + ' ' + w3 + " Systel-" + w4 + ' ' + telephone;
    return w1 + " - " + w2 + " Systel-" + w3 + ' ' + telephone;
}

void PabxStart::Prepare() {
    m_window.showMinimized();
    const std::string path =
        QFile::encodeName(m_startupDirectory + QLatin1String(kSettingsFile)).toStdString();
    // The store is switched before MoveFileSystel runs and before PabxLink is read for the title.
    CData::SetFile(path);
    if (m_app.m_pDataDoc)
        m_app.m_pDataDoc->MoveFileSystel();
    const PabxLinkSettings& pabx = PabxLink();
    m_window.setWindowTitle(PabxTitle(m_window.windowTitle(), m_app.m_strOem, m_app.m_bAppCfg,
                                      Cp1252::ToQString(pabx.type), Cp1252::ToQString(pabx.name)));
    if (m_app.m_pDataDoc && m_app.m_pDataSystel)
        *m_app.m_pDataSystel = *m_app.m_pDataDoc;
    // The user's connection is kept in m_nConnectionSaved before the PABX connection replaces it.
    m_app.m_nConnectionSaved = m_app.m_nConnection;
    m_app.m_nConnection = kPabxConnection;
}

int PabxStart::DoSystel() {
    Trace::Line(kClass, "DoSystel()");
    Prepare();
    if (m_app.m_bAppCfg && m_app.m_bPabxRxAllowed)
        m_transfers.DoDataTransfer(TransferKind::ReadConfigPabx, false);
    if (m_app.m_bAppDialName) {
        const std::string& type = PabxLink().type;
        // For these two telephone types the phonebook is not read: m_stop shows the error text,
        // the window closes and kExitPabxDone is returned.
        if (type == "TX08" || type == "TX08-U") {
            const std::string text = LoadUiString(IDS_STR_TRANS_PHONETYPE_ERROR);
            m_stop(&m_window, Cp1252::ToQString(text));
            m_window.close();
            return kExitPabxDone;
        }
        m_transfers.DoDataTransfer(TransferKind::ReadPhonebookPabx, false);
    }
    // Only the path that does not end early gets here. It restores the minimized window and
    // returns 0.
    m_window.showNormal();
    return 0;
}

int PabxStart::DoFirmwareUpdate() {
    Trace::Line(kClass, "DoFirmwareUpdate()");
    Prepare();
    if (m_app.m_bAppCfg && m_app.m_bDownload && m_app.m_bPabxTxAllowed)
        m_transfers.DoDataTransfer(TransferKind::FirmwareUpdate, false);
    m_window.close();
    return kExitPabxDone;
}
