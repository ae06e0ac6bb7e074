/*
 * Runs SafeWriteGui's steps before and after a write, and DocumentCommands' comparison with a
 * saved file, in-process, with every dialog and the telephone read replaced by lambdas. A Script
 * holds the telephone a read brings and the answers to give; Scripted binds the lambdas to it by
 * reference, so the Script must live as long as the SafeWriteGui that uses them. Each test builds
 * its own ProgramScope, and UseSettings first writes the backup, show-changes and verify switches
 * into the profile, which lives under the temporary config folder set once in initTestCase.
 */
#include "ProgramScope.h"
#include "app/SafeWriteGui.h"
#include "data/CData_All.h"
#include "docview/CDlg_Changes.h"
#include "docview/CTF10CfView.h"
#include "docview/DocumentCommands.h"
#include "docview/SafeWriteSettings.h"
#include "link/TransferSession.h"
#include "phonetype/PhoneTypeCode.h"
#include "platform/QtProfileStore.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <memory>

// The steps around a write and the comparison of documents, with the dialogs scripted.
class SafeWriteTest : public QObject {
    Q_OBJECT

    // A telephone that a scripted read brings: the document's copy with its own unit name.
    struct Script {
        // Copied into the document and the reference on each good read; it may stay empty only
        // when readSucceeds is false, since a failing read touches nothing.
        std::unique_ptr<CData_All> telephone;
        int reads = 0;
        bool readSucceeds = true;
        bool writeAnswer = true;
        bool dontAskAgain = false;
        // Every change list shown, in order; told and questions collect the messages and the
        // yes/no questions.
        std::vector<DocumentDiff> shown;
        QStringList told;
        QStringList questions;
    };

    static SafeWritePrompts Scripted(Script& script) {
        SafeWritePrompts prompts;
        // Counts each read; a failing read returns 0 with the data sets untouched, a good one
        // fills doc and ref from the telephone and marks the reference valid.
        prompts.runRead = [&script](QWidget*, CTF10CfApp& app, const TransferDataSets& data,
                                    TransferKind, std::optional<LinkKind>) {
            ++script.reads;
            if (!script.readSucceeds)
                return 0;
            *data.doc = *script.telephone;
            *data.ref = *script.telephone;
            app.m_bRefValid = 1;
            return 1;
        };
        // Records the diff and hands dontAskAgain back through dontAsk before answering.
        prompts.confirmChanges = [&script](QWidget*, const DocumentDiff& diff, bool& dontAsk) {
            script.shown.push_back(diff);
            dontAsk = script.dontAskAgain;
            return script.writeAnswer;
        };
        // Every yes/no question is answered No.
        prompts.askYesNo = [&script](QWidget*, const QString& question) {
            script.questions << question;
            return false;
        };
        prompts.tell = [&script](QWidget*, QMessageBox::Icon, const QString& text) {
            script.told << text;
        };
        return prompts;
    }

    // Writes the three switches into the profile at the app's key path, which the test later reads
    // back through the same store type.
    void UseSettings(CTF10CfApp& app, int backup, int showChanges, int verify) {
        QtProfileStore store(app.ProfileKeyPath());
        SafeWriteSettings settings;
        settings.m_bBackup = backup;
        settings.m_bShowChanges = showChanges;
        settings.m_bVerify = verify;
        settings.Write(store);
    }

    QTemporaryDir m_config;
    QTemporaryDir m_data;

private slots:
    // Must run before any profile is written: QSettings on Linux keeps user settings under
    // XDG_CONFIG_HOME.
    void initTestCase() { qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit()); }

    void writeKeepsABackupAndShowsTheChangesFirst() {
        ProgramScope scope;
        CTF10CfApp& app = scope.App();
        app.m_strDataPath = m_data.path().toStdString();
        UseSettings(app, 1, 1, 0);
        Script script;
        script.telephone = std::make_unique<CData_All>(scope.Data());
        script.telephone->m_Cfg.m_Basic.m_strUnitName = "Reception";
        scope.Data().m_Cfg.m_Basic.m_strUnitName = "Office";
        // The user declines the change list and ticks don't-ask-again, so BeforeWrite refuses this
        // write after one read, one shown change and one backup.
        script.writeAnswer = false;
        script.dontAskAgain = true;
        SafeWriteGui safeWrite(app, nullptr, Scripted(script));

        QVERIFY(!safeWrite.BeforeWrite(SafeWrite::Part::Configuration, scope.Data()));
        QCOMPARE(script.reads, 1);
        QCOMPARE(int(script.shown.size()), 1);
        QCOMPARE(int(script.shown[0].settings.size()), 1);
        QCOMPARE(script.shown[0].settings[0].before, std::string("Reception"));
        QCOMPARE(script.shown[0].settings[0].after, std::string("Office"));
        // The backup holds the telephone as it was; the question is off from now on.
        const QStringList backups = QDir(m_data.path() + "/backups").entryList(QDir::Files);
        QCOMPARE(backups.size(), 1);
        // The backup is named after the telephone's unit name, Reception, not after the
        // document's.
        QVERIFY(backups[0].startsWith("Reception-"));
        QVERIFY(QString::fromStdString(safeWrite.LastBackup()).endsWith(backups[0]));
        SafeWriteSettings settings;
        settings.Read(QtProfileStore(app.ProfileKeyPath()));
        QCOMPARE(settings.m_bShowChanges, 0);
        QCOMPARE(settings.m_bBackup, 1);

        // A change list that goes unconfirmed is not asked again: the write may start.
        QVERIFY(safeWrite.BeforeWrite(SafeWrite::Part::Configuration, scope.Data()));
        QCOMPARE(int(script.shown.size()), 1);
    }

    void failedBackupAsksBeforeWritingWithoutOne() {
        ProgramScope scope;
        CTF10CfApp& app = scope.App();
        app.m_strDataPath = m_data.path().toStdString();
        UseSettings(app, 1, 0, 0);
        Script script;
        // The read fails, so no backup can be made; the one question about going on without it is
        // answered No and the write is refused.
        script.readSucceeds = false;
        SafeWriteGui safeWrite(app, nullptr, Scripted(script));
        QVERIFY(!safeWrite.BeforeWrite(SafeWrite::Part::Phonebook, scope.Data()));
        QCOMPARE(script.questions.size(), 1);
        QVERIFY(script.questions[0].contains("backup"));
    }

    void verifyNamesTheSettingTheTelephoneDidNotTake() {
        ProgramScope scope;
        CTF10CfApp& app = scope.App();
        // Only verify is on; AfterWrite reads the telephone back and compares it with the
        // document.
        UseSettings(app, 0, 0, 1);
        Script script;
        script.telephone = std::make_unique<CData_All>(scope.Data());
        scope.Data().m_Cfg.m_Basic.m_strUnitName = "Office";
        script.telephone->m_Cfg.m_Basic.m_strUnitName = "Reception";
        SafeWriteGui safeWrite(app, nullptr, Scripted(script));
        safeWrite.AfterWrite(SafeWrite::Part::Configuration, scope.Data());
        QCOMPARE(script.reads, 1);
        QCOMPARE(script.told.size(), 1);
        // The message names the document's value, Office, which the telephone did not keep.
        QVERIFY(script.told[0].contains("did not take"));
        QVERIFY(script.told[0].contains("Office"));

        // Once the telephone matches the document, the second message reports success.
        script.telephone->m_Cfg.m_Basic.m_strUnitName = "Office";
        safeWrite.AfterWrite(SafeWrite::Part::Configuration, scope.Data());
        QVERIFY(script.told[1].startsWith("Verified"));
    }

    void compareWithShowsHowTheOpenDocumentDiffers() {
        ProgramScope scope;
        CTF10CfView view(scope.App());
        const QString other = m_data.path() + "/other.Qvl";
        const DocumentDiff* shown = nullptr;
        DocumentDiff kept;
        QString heading;
        QStringList errors;
        DocumentPrompts prompts = DocumentPrompts::Standard();
        prompts.showError = [&](QWidget*, const QString& message) { errors << message; };
        // Every open dialog gets other.Qvl.
        prompts.chooseOpenPath = [&](QWidget*, const QString&, const QString&) { return other; };
        prompts.showChanges = [&](QWidget*, const DocumentDiff& diff, const QString& text) {
            // A copy is kept, so shown points at a diff the test owns.
            kept = diff;
            shown = &kept;
            heading = text;
        };
        DocumentCommands commands(scope.App(), view, nullptr, nullptr, prompts);
        QVERIFY(commands.FileNew());
        scope.Data().m_Cfg.m_Basic.m_strUnitName = "Office";
        view.MoveDataDocToView();
        // Saves a copy whose unit name is Reception into other.Qvl, while the open document stays
        // at Office.
        CData::SetFile(other.toStdString());
        CData_All saved(scope.Data());
        saved.m_Cfg.m_Basic.m_strUnitName = "Reception";
        QCOMPARE(saved.MoveFile(1, 0), 1);

        QVERIFY2(commands.FileCompare(), qPrintable(errors.join("; ")));
        QVERIFY(shown);
        QVERIFY(heading.contains("other.Qvl"));
        QCOMPARE(int(kept.settings.size()), 1);
        QCOMPARE(kept.settings[0].before, std::string("Reception"));
        // The document itself is still the open one, unchanged by the comparison.
        QCOMPARE(scope.Data().m_Cfg.m_Basic.m_strUnitName, std::string("Office"));

        CDlg_Changes dialog(kept, CDlg_Changes::Use::Compare, heading);
        QCOMPARE(dialog.RowCount(), 1);
        // Column 1 shows the compared file's value, column 2 the open document's.
        QCOMPARE(dialog.List()->topLevelItem(0)->child(0)->text(1), QString("Reception"));
        QCOMPARE(dialog.List()->topLevelItem(0)->child(0)->text(2), QString("Office"));
    }
};

QTEST_MAIN(SafeWriteTest)
#include "SafeWriteTest.moc"
