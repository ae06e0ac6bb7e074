/*
 * Runs each transfer command of AppTransferCommands through a table of cases, with the PIN prompt,
 * the save question and the transfer itself replaced by lambdas that count calls and record what
 * they get. Every case builds its own ProgramScope, view and DocumentCommands. It makes a new
 * document and then changes its unit name, so a command that would discard the document has
 * something to ask about. The transfer stub records each TransferKind in order, together with the
 * unit name held in m_pDataTrans at that moment. The test then checks the kinds, the result, which
 * prompts appeared, and whether the transferred data was the document's own.
 */
#include "ProgramScope.h"
#include "app/AppTransferCommands.h"
#include "data/CData_All.h"
#include "docview/CTF10CfView.h"
#include "docview/DocumentCommands.h"
#include "phonetype/PhoneTypeCode.h"

#include <QTest>
#include <vector>

namespace {

enum class Command { ReadConfig, WriteConfig, ReadPhonebook, WritePhonebook, PinReset, Charge };

// One row of the table: the command, the phone type name, the PABX and simulation flags put on the
// app, the PIN prompt's answer, which prompts are expected, and the transfer kinds expected in
// order, where an empty list means the command stops before any transfer.
struct Case {
    const char* name;
    Command command;
    const char* phone;
    int pabx;       // m_bSystel
    int simulation; // m_bSimulation
    bool pinGiven;  // the PIN dialog's answer
    bool asksPin;
    bool asksSave; // the document is changed and the question is answered with Cancel
    std::vector<TransferKind> kinds;
};

using K = TransferKind;

// Example: in "simulation first" the simulation flag makes the configuration write run
// SimulationAnswer and then WriteConfig, while in "cancelled PIN stops" the PIN is asked but
// refused, so nothing is recorded and the result must be 0.
const Case kCases[] = {
    {"read asks about changes", Command::ReadConfig, "TX22", 0, 0, true, false, true, {}},
    {"PABX read does not ask",
     Command::ReadConfig,
     "TX22",
     1,
     0,
     true,
     false,
     false,
     {K::ReadConfigPabx}},
    {"write asks for the PIN",
     Command::WriteConfig,
     "TX22",
     0,
     0,
     true,
     true,
     false,
     {K::WriteConfig}},
    {"cancelled PIN stops", Command::WriteConfig, "TX22", 0, 0, false, true, false, {}},
    {"TX08 has no PIN", Command::WriteConfig, "TX08", 0, 0, true, false, false, {K::WriteConfig}},
    {"phonebook write, no PIN",
     Command::WritePhonebook,
     "TX22",
     0,
     0,
     true,
     false,
     false,
     {K::WritePhonebook}},
    {"PABX phonebook read",
     Command::ReadPhonebook,
     "TX22",
     1,
     0,
     true,
     false,
     false,
     {K::ReadPhonebookPabx}},
    {"simulation first",
     Command::WriteConfig,
     "TX22",
     0,
     1,
     true,
     true,
     false,
     {K::SimulationAnswer, K::WriteConfig}},
    {"PIN reset", Command::PinReset, "TX22", 0, 0, true, true, false, {K::PinReset}},
    {"PABX charge reset", Command::Charge, "TX22", 1, 0, true, true, false, {K::ChargeResetPabx}},
};

// Maps a Command to the matching Do* method and returns its result; the -1 is reached only for a
// value outside the enum.
int Run(AppTransferCommands& commands, Command command) {
    switch (command) {
    case Command::ReadConfig:
        return commands.DoRxCfg();
    case Command::WriteConfig:
        return commands.DoTxCfg();
    case Command::ReadPhonebook:
        return commands.DoRxDialName();
    case Command::WritePhonebook:
        return commands.DoTxDialName();
    case Command::PinReset:
        return commands.DoTxPinReset();
    case Command::Charge:
        return commands.DoTxPayCounterReset();
    }
    return -1;
}

} // namespace

// The transfer commands' steps before the dialog, with the dialogs scripted.
class TransferCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void stepsBeforeTheTransfer() {
        for (const Case& c : kCases) {
            ProgramScope scope;
            CTF10CfApp& app = scope.App();
            CTF10CfView view(app);
            int questions = 0;
            DocumentPrompts documentPrompts = DocumentPrompts::Standard();
            // Always answers Cancel, so a command that must give up the changed document stops
            // there, as the first row's configuration read does.
            documentPrompts.askSave = [&questions](QWidget*, const QString&) {
                ++questions;
                return QMessageBox::Cancel;
            };
            DocumentCommands document(app, view, nullptr, nullptr, documentPrompts);
            QVERIFY(document.FileNew());
            app.m_bSystel = c.pabx;
            app.m_bSimulation = c.simulation;
            // The phone type goes both into the app's derived properties and into the data's
            // version record, which is what makes the "TX08 has no PIN" row skip the PIN prompt.
            app.DerivatToProperties(PhoneTypeFromName(c.phone));
            scope.Data().m_Version.m_nPhoneType = PhoneTypeFromName(c.phone);
            scope.Data().m_Cfg.m_Basic.m_strUnitName = "Changed";
            view.MoveDataDocToView(); // the basic page shows the record changed behind it

            int pinQuestions = 0;
            std::vector<TransferKind> kinds;
            std::string transUnitName = "-";
            TransferPrompts prompts;
            // Counts the question and returns the row's answer; false must end the command with no
            // transfer.
            prompts.askPin = [&](QWidget*, CData_All&) {
                ++pinQuestions;
                return c.pinGiven;
            };
            // Returns 1 as the transfer's result and keeps the unit name of the data about to be
            // transferred, so the test can tell whether it was the document's.
            prompts.runTransfer = [&](QWidget*, CTF10CfApp& runApp, TransferKind kind,
                                      std::optional<LinkKind>) {
                kinds.push_back(kind);
                transUnitName = runApp.m_pDataTrans->m_Cfg.m_Basic.m_strUnitName;
                return 1;
            };
            AppTransferCommands commands(app, view, document, nullptr, prompts);
            const int result = Run(commands, c.command);

            QVERIFY2(kinds == c.kinds, c.name);
            // Expected result: 1 when any transfer ran, 0 when the command stopped first.
            QCOMPARE(result, c.kinds.empty() ? 0 : 1);
            QVERIFY2((pinQuestions > 0) == c.asksPin, c.name);
            QVERIFY2((questions > 0) == c.asksSave, c.name);
            // A configuration read starts from a fresh configuration; everything else sends
            // or keeps the document's.
            const bool readsConfig = c.command == Command::ReadConfig && !c.kinds.empty();
            // Only checked when a transfer ran: a configuration read must see something other than
            // "Changed", and every other command must see "Changed".
            if (!c.kinds.empty())
                QVERIFY2((transUnitName == "Changed") != readsConfig, c.name);
        }
    }
};

QTEST_MAIN(TransferCommandsTest)
#include "TransferCommandsTest.moc"
