#pragma once

#include <QString>
#include <functional>
#include <string>

class AppTransferCommands;
class CTF10CfApp;
class QWidget;

// The start of a run that a PABX administration program opened (PABX or QPX mode): the link
// settings the PABX left in "SystelConfig.ini", the title that names the telephone at the PABX
// port, the PABX link for this run only, and the transfer the PABX allows: a read of the
// configuration or the phonebook (DoSystel), or the firmware update (DoFirmwareUpdate).
class PabxStart {
public:
    // The exit code of a run that the PABX start ends.
    static constexpr int kExitPabxDone = 18;
    static constexpr char kSettingsFile[] = "SystelConfig.ini";

    // stop: shows a stop message. startupDirectory ends with "/".
    PabxStart(CTF10CfApp& app, AppTransferCommands& transfers, QWidget& window,
              QString startupDirectory, std::function<void(QWidget*, const QString&)> stop);

    // 0 to go on with the run, or the exit code when the program must end.
    int DoSystel();
    // Always ends the program: returns the exit code.
    int DoFirmwareUpdate();

    // The title naming the telephone at the PABX port (type and name from the settings file).
    // Editions without a rule of their own keep the old title.
    static QString PabxTitle(const QString& title, const std::string& oem, bool configuration,
                             const QString& type, const QString& name);

private:
    void Prepare();

    CTF10CfApp& m_app;
    AppTransferCommands& m_transfers;
    QWidget& m_window;
    QString m_startupDirectory;
    std::function<void(QWidget*, const QString&)> m_stop;
};
