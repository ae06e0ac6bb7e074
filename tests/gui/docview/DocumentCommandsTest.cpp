/*
 * Tests DocumentCommands (new, save, save as, open, recent files and the question before
 * discarding changes) with its DocumentPrompts replaced by a Script. The Script's lambdas count
 * calls, record what the save dialog was offered, and return preset paths and answers. Each test
 * builds its own ProgramScope and view, and makes the document modified by changing the unit name
 * and then calling MoveDataDocToView. One test instead drives the standard non-native file dialog
 * through a zero-delay timer.
 */
#include "docview/DocumentCommands.h"

#include "MemoryProfileStore.h"
#include "ProgramScope.h"
#include "data/CData_All.h"
#include "docview/CTF10CfView.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// The document commands with scripted answers in place of the dialogs.
class DocumentCommandsTest : public QObject {
    Q_OBJECT

    struct Script {
        // The answer to the save question; the default Cancel is what the failed-save test relies
        // on.
        QMessageBox::StandardButton answer = QMessageBox::Cancel;
        // The path the save dialog hands back; left empty, the save fails, as the open test shows.
        QString savePath;
        QString openPath;
        int questions = 0;
        int saveDialogs = 0;
        QString proposedPath;
        QString suffix;
        QStringList errors;
    };

    // The lambdas hold script by reference, so script must outlive the returned prompts and the
    // DocumentCommands built from them; each test declares it first.
    DocumentPrompts Scripted(Script& script) {
        DocumentPrompts prompts;
        prompts.askSave = [&script](QWidget*, const QString&) {
            ++script.questions;
            return script.answer;
        };
        prompts.chooseSavePath = [&script](QWidget*, const QString& proposed, const QString& suffix,
                                           const QString&) {
            ++script.saveDialogs;
            script.proposedPath = proposed;
            script.suffix = suffix;
            return script.savePath;
        };
        prompts.chooseOpenPath = [&script](QWidget*, const QString&, const QString&) {
            return script.openPath;
        };
        prompts.showError = [&script](QWidget*, const QString& message) {
            script.errors << message;
        };
        return prompts;
    }

private slots:
    // Saving into a folder that does not exist fails with one error naming the file, and the
    // document stays unnamed and modified.
    void failedSaveIsShownAndKeepsTheChange() {
        ProgramScope scope;
        CTF10CfView view(scope.App());
        Script script;
        DocumentCommands commands(scope.App(), view, nullptr, nullptr, Scripted(script));
        QVERIFY(commands.FileNew());
        scope.Data().m_Cfg.m_Basic.m_strUnitName = "Office";
        view.MoveDataDocToView(); // the basic page shows the changed record
        script.savePath = "/nonexistent-folder/office.Qvl";
        QVERIFY(!commands.FileSaveAs());
        QCOMPARE(script.errors.size(), 1);
        QVERIFY(script.errors.first().contains("office.Qvl"));
        QCOMPARE(commands.Document().IsNamed(), 0);
        QCOMPARE(commands.Document().IsModified(), 1);
        // Closing still asks, and a cancelled question keeps the document open.
        QVERIFY(!commands.SaveModified());
        QCOMPARE(script.questions, 1);
    }

    // The proposed name comes from the unit name: "A/B: C*" becomes "A_B_ C_.Qvl", with '/', ':'
    // and '*' each replaced by '_', the space kept and the suffix added.
    void saveAsProposesTheUnitNameAndNamesTheDocument() {
        ProgramScope scope;
        CTF10CfView view(scope.App());
        Script script;
        QTemporaryDir dir;
        DocumentCommands commands(scope.App(), view, nullptr, nullptr, Scripted(script));
        QSignalSpy titles(&commands, &DocumentCommands::titleChanged);
        QVERIFY(commands.FileNew());
        QCOMPARE(commands.Title(), QString("Untitled"));
        scope.Data().m_Cfg.m_Basic.m_strUnitName = "A/B: C*";
        view.MoveDataDocToView(); // the basic page shows the changed record
        script.savePath = dir.filePath("saved.Qvl");
        // An unnamed document makes FileSave open the save dialog; once saved, the title, the
        // titleChanged signal and the recent list all carry the chosen file.
        QVERIFY(commands.FileSave());
        QCOMPARE(QFileInfo(script.proposedPath).fileName(), QString("A_B_ C_.Qvl"));
        QCOMPARE(script.suffix, QString("Qvl"));
        QCOMPARE(commands.Title(), QString("saved.Qvl"));
        QCOMPARE(titles.last().first().toString(), QString("saved.Qvl"));
        QCOMPARE(commands.RecentFiles(), QStringList{script.savePath});
        QCOMPARE(commands.Document().IsModified(), 0);

        // Named: the next save writes without a dialog.
        scope.Data().m_Cfg.m_Basic.m_strUnitName = "Other";
        view.MoveDataDocToView(); // the basic page shows the changed record
        // saveDialogs stays 1, and afterwards there is nothing unsaved, so SaveModified passes
        // without a question.
        QVERIFY(commands.FileSave());
        QCOMPARE(script.saveDialogs, 1);
        QVERIFY(commands.SaveModified());
        QCOMPARE(script.questions, 0);
    }

    // An opened file shows its name in the title, yet IsNamed is 0, so FileSave goes through the
    // dialog again, which is cancelled here by the empty path and brings saveDialogs to 2.
    void openedDocumentGoesThroughSaveAs() {
        ProgramScope scope;
        CTF10CfView view(scope.App());
        Script script;
        QTemporaryDir dir;
        DocumentCommands commands(scope.App(), view, nullptr, nullptr, Scripted(script));
        QVERIFY(commands.FileNew());
        scope.Data().m_Cfg.m_Basic.m_strUnitName = "Office";
        view.MoveDataDocToView(); // the basic page shows the changed record
        script.savePath = dir.filePath("office.Qvl");
        QVERIFY(commands.FileSaveAs());

        QVERIFY(commands.FileNew());
        script.openPath = script.savePath;
        QVERIFY(commands.FileOpen());
        QCOMPARE(commands.Title(), QString("office.Qvl"));
        QCOMPARE(scope.Data().m_Cfg.m_Basic.m_strUnitName, std::string("Office"));
        QCOMPARE(commands.Document().IsNamed(), 0);
        script.savePath.clear();
        QVERIFY(!commands.FileSave());
        QCOMPARE(script.saveDialogs, 2);
    }

    // The standard save dialog (not the platform's) adds the extension and hands back the path.
    void standardSaveDialogAddsTheExtension() {
        ProgramScope scope;
        CTF10CfView view(scope.App());
        QTemporaryDir dir;
        DocumentPrompts prompts = DocumentPrompts::Standard(false);
        QStringList errors;
        prompts.showError = [&errors](QWidget*, const QString& message) { errors << message; };
        DocumentCommands commands(scope.App(), view, nullptr, nullptr, prompts);
        QVERIFY(commands.FileNew());
        scope.Data().m_Cfg.m_Basic.m_strUnitName = "Office";
        view.MoveDataDocToView(); // the basic page shows the changed record
        QString proposed;
        // Fires once the modal dialog's event loop runs: it reads the proposed file, moves to the
        // temporary folder, selects "chosen" with no extension and accepts, so the file written
        // must be chosen.Qvl. A failing QVERIFY here leaves only the lambda.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            QVERIFY(dialog->testOption(QFileDialog::DontUseNativeDialog));
            proposed = dialog->selectedFiles().value(0);
            dialog->setDirectory(dir.path());
            dialog->selectFile("chosen");
            static_cast<QDialog*>(dialog)->accept();
        });
        QVERIFY(commands.FileSaveAs());
        QCOMPARE(QFileInfo(proposed).fileName(), QString("Office.Qvl"));
        QVERIFY(QFileInfo::exists(dir.filePath("chosen.Qvl")));
        QCOMPARE(commands.Title(), QString("chosen.Qvl"));
        QVERIFY(errors.isEmpty());
    }

    // The saved path is kept in the profile under "Recent File List" as File1; once the file is
    // deleted, opening it fails with one error and drops it from the list, while the current
    // document's title stays.
    void recentFilesKeptInTheProfileAndMissingOnesDropped() {
        ProgramScope scope;
        CTF10CfView view(scope.App());
        Script script;
        QTemporaryDir dir;
        MemoryProfileStore profile;
        DocumentCommands commands(scope.App(), view, &profile, nullptr, Scripted(script));
        QVERIFY(commands.FileNew());
        script.savePath = dir.filePath("kept.Qvl");
        QVERIFY(commands.FileSaveAs());
        QCOMPARE(profile.GetText("Recent File List", "File1", ""), script.savePath.toStdString());

        QVERIFY(QFile::remove(script.savePath));
        QVERIFY(!commands.OpenPath(script.savePath));
        QCOMPARE(script.errors.size(), 1);
        QVERIFY(commands.RecentFiles().isEmpty());
        QCOMPARE(commands.Title(), QString("kept.Qvl"));
    }

    // Yes writes the file and goes on, No goes on without writing, and Cancel stops.
    void saveQuestionAnswers_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("goesOn");
        QTest::addColumn<bool>("saved");
        QTest::newRow("yes saves") << int(QMessageBox::Yes) << true << true;
        QTest::newRow("no drops") << int(QMessageBox::No) << true << false;
        QTest::newRow("cancel stays") << int(QMessageBox::Cancel) << false << false;
    }

    void saveQuestionAnswers() {
        QFETCH(int, answer);
        QFETCH(bool, goesOn);
        QFETCH(bool, saved);
        ProgramScope scope;
        CTF10CfView view(scope.App());
        Script script;
        QTemporaryDir dir;
        DocumentCommands commands(scope.App(), view, nullptr, nullptr, Scripted(script));
        QVERIFY(commands.FileNew());
        // A fresh, unchanged document needs no question.
        QVERIFY(commands.SaveModified());
        QCOMPARE(script.questions, 0);

        scope.Data().m_Cfg.m_Basic.m_strUnitName = "Changed";
        view.MoveDataDocToView(); // the basic page shows the changed record
        script.answer = static_cast<QMessageBox::StandardButton>(answer);
        script.savePath = dir.filePath("changed.Qvl");
        // With the document changed, exactly one question is asked, and the file exists only if
        // the answer was Yes.
        QCOMPARE(commands.SaveModified(), goesOn);
        QCOMPARE(script.questions, 1);
        QCOMPARE(QFileInfo::exists(script.savePath), saved);
    }
};

QTEST_MAIN(DocumentCommandsTest)
#include "DocumentCommandsTest.moc"
