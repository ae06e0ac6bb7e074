/*
 * Checks CMainFrame with a frame built on a ProgramScope as the start-up builds it: a CTF10CfView
 * parented to the window, DocumentCommands on that view, and stub transfers. Every dialog the
 * frame and document would show is replaced by a Script callback that records the question and
 * returns a scripted answer. The tests cover closing with and without changes, save naming,
 * phonebook export, window sizes against every page, the trace-only test fill, command enabling by
 * mode and telephone, status panes, the title marker and placement from the profile.
 */
#include "app/CMainFrame.h"

#include "ProgramScope.h"
#include "common_files/ResourceIds.h"
#include "common_files/Trace.h"
#include "data/CData_All.h"
#include "data/CData_DialName.h"
#include "docview/CTF10CfView.h"
#include "docview/DocumentCommands.h"
#include "docview/TransferCommands.h"
#include "pages/CPropertyPageBase.h"
#include "pages/CPropertySheetView.h"
#include "pages/PageFactory.h"
#include "pages/PageSizes.h"
#include "phonetype/PhoneTypeCode.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

// What the frame's and the document's dialogs were asked, with scripted answers.
struct Script {
    // Paths the export, save and open dialogs return; an empty path is taken as a cancelled
    // dialog.
    QString exportPath;
    QString savePath;
    QString openPath;
    // Returned by each save question; questions counts how often it was asked.
    QMessageBox::StandardButton answer = QMessageBox::No;
    int questions = 0;
    int saveDialogs = 0;
    // The path the document proposed to the last save dialog.
    QString proposedPath;
    // Collects messages from the frame's and the document's error prompts alike.
    QStringList errors;
    QStringList yesNoQuestions;
    // Answer to every yes/no question, and yesNoQuestions records their texts.
    bool yes = true;

    // The callbacks capture this, so the Script must outlive the frame that holds them; Frame
    // declares script before window so it is destroyed later.
    FramePrompts Frame() {
        FramePrompts prompts;
        prompts.chooseExportPath = [this](QWidget*, const QString&, const QString&) {
            return exportPath;
        };
        prompts.showError = [this](QWidget*, const QString& text) { errors << text; };
        prompts.askYesNo = [this](QWidget*, const QString& text) {
            yesNoQuestions << text;
            return yes;
        };
        return prompts;
    }
    DocumentPrompts Document() {
        DocumentPrompts prompts;
        prompts.askSave = [this](QWidget*, const QString&) {
            ++questions;
            return answer;
        };
        prompts.chooseSavePath = [this](QWidget*, const QString& proposed, const QString&,
                                        const QString&) {
            ++saveDialogs;
            proposedPath = proposed;
            return savePath;
        };
        prompts.chooseOpenPath = [this](QWidget*, const QString&, const QString&) {
            return openPath;
        };
        prompts.showError = [this](QWidget*, const QString& text) { errors << text; };
        return prompts;
    }
};

// Stub transfers: DoRxCfg counts its calls so a test can see whether the read command reached it,
// and every call returns 0.
struct NoTransfers : TransferCommands {
    int reads = 0;
    int DoRxCfg() override { return ++reads, 0; }
    int DoTxCfg() override { return 0; }
    int DoRxDialName() override { return 0; }
    int DoTxDialName() override { return 0; }
    int DoTxPinReset() override { return 0; }
    int DoTxPayCounterReset() override { return 0; }
};

// A frame on a new document of the edition's application, as the start-up builds it.
struct Frame {
    // The order follows the start-up: the window, the view parented to it, DocumentCommands on the
    // view, then attaching both and the transfers. FileNew finally starts a clean document, so
    // close tests begin unmodified.
    explicit Frame(ProgramScope& scope) {
        window = std::make_unique<CMainFrame>(&scope.App(), nullptr, script.Frame());
        view = new CTF10CfView(scope.App(), window.get());
        commands = std::make_unique<DocumentCommands>(scope.App(), *view, nullptr, window.get(),
                                                      script.Document());
        window->AttachDocument(view, commands.get());
        window->SetTransferCommands(&transfers);
        commands->FileNew();
    }
    // Members would be destroyed in reverse order, commands before window; the explicit resets
    // destroy the window, and with it the view it parents, while commands still exist.
    ~Frame() {
        window.reset();
        commands.reset();
    }
    Script script;
    NoTransfers transfers;
    std::unique_ptr<CMainFrame> window;
    CTF10CfView* view = nullptr;
    std::unique_ptr<DocumentCommands> commands;
};

// QVERIFY here records a failure and returns only from this helper, so the calling test goes on.
void AddEntry(CData_All& data, unsigned id, const char* name, const char* number) {
    auto entry = std::make_unique<CData_DialName>();
    entry->SetIndex(id);
    entry->m_strName = name;
    entry->m_strMsnExt = number;
    QVERIFY(data.m_DialNames.List().Add(std::move(entry)));
}

// "<missing>" makes a file that was never written compare unequal to any expected content, even an
// empty one.
QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

class CMainFrameTest : public QObject {
    Q_OBJECT
private slots:
    // The frame deletes itself on close, so the QPointer turns null; QTRY_VERIFY waits for the
    // deferred deletion.
    void opensWithTitleAndClosesCleanly() {
        QPointer<CMainFrame> window = new CMainFrame;
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(window->windowTitle(), CMainFrame::ProgramTitle());
        QVERIFY(window->close());
        QTRY_VERIFY(window.isNull());
    }

    // Closing asks only when the data set differs from what was last created, opened or saved.
    void closeAsksOnlyAboutRealChanges() {
        // A fresh document closes without a question. A change that is shown and then undone also
        // closes without one. A real change asks once, and the Cancel answer keeps the window
        // open.
        ProgramScope scope;
        Frame frame(scope);
        QVERIFY(frame.window->close());
        QCOMPARE(frame.script.questions, 0);

        std::string& unit = scope.Data().m_Cfg.m_Basic.m_strUnitName;
        const std::string before = unit;
        unit = "Changed";
        frame.view->MoveDataDocToView(); // the basic page shows the changed record
        unit = before;
        frame.view->MoveDataDocToView(); // the basic page shows the record changed behind it
        QVERIFY(frame.window->close());
        QCOMPARE(frame.script.questions, 0);

        unit = "Changed";
        frame.view->MoveDataDocToView();
        frame.script.answer = QMessageBox::Cancel;
        QVERIFY(!frame.window->close());
        QCOMPARE(frame.script.questions, 1);
    }

    // An opened document is not named yet: Save goes through the save dialog with the file's
    // folder and the proposed name.
    void saveOfOpenedDocumentShowsTheSaveDialog() {
        // The first save goes to savePath and names the window. After New and Open of that file,
        // savePath is cleared so the second dialog cancels. Its proposal must be the file's folder
        // plus the unit name and ".Qvl".
        ProgramScope scope;
        Frame frame(scope);
        QTemporaryDir dir;
        scope.Data().m_Cfg.m_Basic.m_strUnitName = "Office";
        frame.view->MoveDataDocToView(); // the basic page shows the record changed behind it
        frame.script.savePath = dir.filePath("first.Qvl");
        frame.window->Command(ID_FILE_SAVE)->trigger();
        QCOMPARE(frame.script.saveDialogs, 1);
        QVERIFY(frame.window->windowTitle().startsWith(QStringLiteral("first.Qvl - ")));

        frame.window->Command(ID_FILE_NEW)->trigger();
        frame.script.openPath = frame.script.savePath;
        frame.window->Command(ID_FILE_OPEN)->trigger();
        QCOMPARE(scope.Data().m_Cfg.m_Basic.m_strUnitName, std::string("Office"));
        frame.script.savePath.clear();
        frame.window->Command(ID_FILE_SAVE)->trigger();
        QCOMPARE(frame.script.saveDialogs, 2);
        QCOMPARE(frame.script.proposedPath, dir.filePath("Office.Qvl"));
    }

    // Entries form a flat list of name and number pairs. The expected file has one name, a tab,
    // the number and CRLF per entry, and no bytes for an empty book.
    void phonebookExport_data() {
        QTest::addColumn<QList<QByteArray>>("entries"); // name, number, name, number ...
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("empty phonebook, empty file") << QList<QByteArray>() << QByteArray();
        QTest::newRow("one entry") << QList<QByteArray>{"A", "0123"} << QByteArray("A\t0123\r\n");
        QTest::newRow("list order, code page kept")
            << QList<QByteArray>{"M\xfcller", "089", "Zoe", ""}
            << QByteArray("M\xfcller\t089\r\nZoe\t\r\n");
    }

    void phonebookExport() {
        QFETCH(QList<QByteArray>, entries);
        QFETCH(QByteArray, expected);
        ProgramScope scope;
        Frame frame(scope);
        // i / 2 gives ids 0, 1, 2 in list order; an unpaired last element is ignored.
        for (int i = 0; i + 1 < entries.size(); i += 2)
            AddEntry(scope.Data(), i / 2, entries[i].constData(), entries[i + 1].constData());
        QTemporaryDir dir;
        frame.script.exportPath = dir.filePath("book.txt");
        // A longer file already in place proves the export replaces the old content rather than
        // writing over its start.
        QFile old(frame.script.exportPath);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("older and longer content\r\n");
        old.close();
        frame.window->OnFileExportDialname();
        QCOMPARE(ReadFile(frame.script.exportPath), expected);
        QVERIFY(frame.script.errors.isEmpty());
    }

    // A file that cannot be written is reported; a cancelled dialog writes nothing.
    void phonebookExportFailureIsShown() {
        // A path in a folder that does not exist cannot be opened, so exactly one error naming the
        // path is shown; the cleared path then adds no error.
        ProgramScope scope;
        Frame frame(scope);
        QTemporaryDir dir;
        frame.script.exportPath = dir.filePath("missing/book.txt");
        frame.window->OnFileExportDialname();
        QCOMPARE(frame.script.errors.size(), 1);
        QVERIFY(frame.script.errors.front().contains(frame.script.exportPath));

        frame.script.exportPath.clear();
        frame.window->OnFileExportDialname();
        QCOMPARE(frame.script.errors.size(), 1);
    }

    // The window opens large enough for every page the program may show (whatever pages
    // exist): at its default size and at its minimum size no page's minimum size exceeds the
    // sheet's page area, for the edition's and for both applications' pages.
    void noPageIsLargerThanTheWindowsDefault_data() {
        // Rows name the edition for ProgramScope; bothApplications turns on the configuration and
        // phonebook applications together.
        QTest::addColumn<QString>("edition");
        QTest::addColumn<bool>("bothApplications");
        QTest::newRow("configuration") << "ORVEX" << false;
        QTest::newRow("phonebook") << "ORVEX_PB" << false;
        QTest::newRow("both") << "ORVEX" << true;
    }
    void noPageIsLargerThanTheWindowsDefault() {
        QFETCH(QString, edition);
        QFETCH(bool, bothApplications);
        ProgramScope scope(edition.toStdString());
        if (bothApplications)
            scope.App().m_bAppCfg = scope.App().m_bAppDialName = 1;
        Frame frame(scope);
        // Starting from the minimum size shows that FitToPages sets the default size whatever the
        // size was before.
        frame.window->resize(scope.App().m_nFrameMinDX, scope.App().m_nFrameMinDY);
        frame.window->FitToPages();
        QCOMPARE(frame.window->size(), frame.window->DefaultSize());
        frame.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(frame.window.get()));
        const auto pages = PageSizes::EveryPage(scope.App());
        QVERIFY(!pages.empty());
        // The check runs at the default and at the minimum size; processEvents lets the layout
        // apply each resize before the page area is measured.
        for (const QSize windowSize : {frame.window->DefaultSize(), frame.window->minimumSize()}) {
            frame.window->resize(windowSize);
            QApplication::processEvents();
            const auto* area = frame.view->Sheet()->findChild<QStackedWidget*>();
            QVERIFY(area);
            for (const PageSet::Entry& entry : pages) {
                const auto page = PageFactory::Create(entry, scope.Data(), scope.App());
                QVERIFY(page);
                // The need is the larger of each page's size hint and minimum size in each
                // dimension.
                const QSize need = page->minimumSizeHint().expandedTo(page->minimumSize());
                QVERIFY2(need.width() <= area->width() && need.height() <= area->height(),
                         qPrintable(QStringLiteral("page %1 needs %2x%3, has %4x%5")
                                        .arg(entry.templateId)
                                        .arg(need.width())
                                        .arg(need.height())
                                        .arg(area->width())
                                        .arg(area->height())));
            }
        }
    }

    // The test fill replaces every entry: a developer's tool, offered only while tracing and
    // only after a yes when there are entries to lose.
    void testFillOnlyWhileTracingAndAfterAYes() {
        // The test fill action starts hidden and disabled. A trace sink plus UpdateCommands shows
        // and enables it. With one entry and a no answer, triggering asks once, with the count in
        // the question, and keeps the entry. The sink is removed afterwards.
        ProgramScope scope;
        Frame frame(scope);
        QAction* fill = frame.window->Command(ID_FILE_DEBUG_DIALNAME_FILL);
        QVERIFY(fill && !fill->isVisible() && !fill->isEnabled());
        Trace::SetSink([](std::string_view) {});
        frame.window->UpdateCommands();
        QVERIFY(fill->isVisible() && fill->isEnabled());

        AddEntry(scope.Data(), 3, "Kept", "1");
        frame.script.yes = false;
        fill->trigger();
        Trace::SetSink(nullptr);
        QCOMPARE(frame.script.yesNoQuestions.size(), 1);
        QVERIFY(frame.script.yesNoQuestions.front().contains(QLatin1String("1")));
        QCOMPARE(scope.Data().m_DialNames.GetCount(), 1u);
        QCOMPARE(
            static_cast<CData_DialName*>(scope.Data().m_DialNames.List().GetFirst())->m_strName,
            std::string("Kept"));
    }

    // The handler is called directly and, with the default yes, replaces every entry. It fills the
    // book to kCapacity, so IsDialNameFull holds. Names follow the checked pattern and the first
    // number is 24 zeros.
    void testFillFillsAndNamesEveryEntry() {
        ProgramScope scope;
        Frame frame(scope);
        AddEntry(scope.Data(), 3, "Kept", "1");
        frame.window->OnFileDebugDialnameFill();
        QCOMPARE(frame.script.yesNoQuestions.size(), 1);
        CData_AllDialName& book = scope.Data().m_DialNames;
        QCOMPARE(book.GetCount(), book.kCapacity);
        QVERIFY(scope.Data().IsDialNameFull());
        QStringList names;
        for (CData* item = book.List().GetFirst(); item; item = book.List().GetNext())
            names << QString::fromStdString(static_cast<CData_DialName*>(item)->m_strName);
        QCOMPARE(names.front(), QStringLiteral("AA TestName 0000"));
        QVERIFY(names.contains(QStringLiteral("BA TestName 0001")));
        QVERIFY(names.contains(QStringLiteral("aB TestName 0078"))); // 78 = 52 + 26
        QVERIFY(!names.contains(QStringLiteral("Kept")));
        auto* first = static_cast<CData_DialName*>(book.List().GetFirst());
        QCOMPARE(first->m_strMsnExt, std::string("000000000000000000000000"));
    }

    // Rows: a plain TX22 allows transfers, TX08 alone does not, and QPX mode needs the PABX
    // permissions. A disabled QAction ignores trigger, so reads counts 1 only when the command is
    // enabled.
    void configurationCommandsFollowModesAndTelephone_data() {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<int>("qpx");
        QTest::addColumn<int>("allowed");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("plain telephone") << "TX22" << 0 << 0 << true;
        QTest::newRow("TX08 reads nothing") << "TX08" << 0 << 0 << false;
        QTest::newRow("QPX without permission") << "TX22" << 1 << 0 << false;
        QTest::newRow("QPX with permission") << "TX08" << 1 << 1 << true;
    }

    void configurationCommandsFollowModesAndTelephone() {
        QFETCH(QString, phone);
        QFETCH(int, qpx);
        QFETCH(int, allowed);
        QFETCH(bool, enabled);
        ProgramScope scope;
        Frame frame(scope);
        CTF10CfApp& app = scope.App();
        app.m_bQPX = qpx;
        // Read and write permission are set together so a row tests both commands.
        app.m_bPabxRxAllowed = app.m_bPabxTxAllowed = allowed;
        app.DerivatToProperties(PhoneTypeFromName(phone.toStdString()));
        frame.window->UpdateCommands();
        QCOMPARE(frame.window->Command(ID_FILE_RX_CFG)->isEnabled(), enabled);
        QCOMPARE(frame.window->Command(ID_FILE_TX_CFG)->isEnabled(), enabled);
        frame.window->Command(ID_FILE_RX_CFG)->trigger();
        QCOMPARE(frame.transfers.reads, enabled ? 1 : 0);
    }

    // UsePhonebook is called before the frame is built, so the frame gets a count pane and the
    // export command but no configuration read command. Edit stays disabled until an entry exists
    // and UpdateCommands runs, after which the pane ends with the count " 1".
    void phonebookApplicationHasCountPaneAndExport() {
        ProgramScope scope;
        scope.UsePhonebook();
        Frame frame(scope);
        QVERIFY(frame.window->CountPane());
        QVERIFY(!frame.window->Command(ID_FILE_RX_CFG));
        QVERIFY(frame.window->Command(ID_FILE_EXPORT_DIALNAME));
        // An empty phonebook has nothing to edit.
        QVERIFY(frame.window->Command(ID_DIALNAME_NEW)->isEnabled());
        QVERIFY(!frame.window->Command(ID_DIALNAME_EDIT)->isEnabled());
        AddEntry(scope.Data(), 0, "A", "1");
        frame.window->UpdateCommands();
        QVERIFY(frame.window->CountPane()->text().endsWith(QLatin1String(" 1")));
        QVERIFY(frame.window->Command(ID_DIALNAME_EDIT)->isEnabled());
    }

    // The link pane follows the telephone: firmware 3.00 on has it (ORVEX always).
    void linkPaneFollowsTheTelephone() {
        // In the DOLEN edition the pane is hidden for TX22 with 2000 as the second argument and
        // shown with 3000, each after UpdateCommands.
        ProgramScope scope("DOLEN");
        Frame frame(scope);
        CTF10CfApp& app = scope.App();
        app.DerivatToProperties(PhoneTypeFromName("TX22"), 2000);
        frame.window->UpdateCommands();
        QVERIFY(frame.window->LinkPane()->isHidden());
        app.DerivatToProperties(PhoneTypeFromName("TX22"), 3000);
        frame.window->UpdateCommands();
        QVERIFY(!frame.window->LinkPane()->isHidden());
    }

    // Moving the window five times must not add the marker again: after SetDocumentTitle the title
    // starts with the name and contains the marker exactly once, at its end.
    void simulationMarkerAddedOnce() {
        ProgramScope scope;
        scope.App().m_bSimulation = 1;
        Frame frame(scope);
        for (int i = 0; i < 5; ++i)
            frame.window->move(10 + i, 10);
        frame.window->SetDocumentTitle(QStringLiteral("a.Qvl"));
        const QString title = frame.window->windowTitle();
        QVERIFY(title.startsWith(QLatin1String("a.Qvl - ")));
        QVERIFY(title.endsWith(QLatin1String(CMainFrame::kSimulationMarker)));
        QCOMPARE(title.count(QLatin1String("SIMULATION")), 1);
    }

    // The minimum is set before the frame is built. PlaceFrom raises the profile's 100 by 100 to
    // 300 by 200, and after SetProfile closing writes the current 640 by 480 back into the
    // settings.
    void placementFromAndToTheProfile() {
        ProgramScope scope;
        scope.App().m_nFrameMinDX = 300;
        scope.App().m_nFrameMinDY = 200;
        Frame frame(scope);
        ProfileSettings settings;
        settings.m_nScreenDX = 100; // below the minimum
        settings.m_nScreenDY = 100;
        frame.window->PlaceFrom(settings);
        frame.window->SetProfile(&settings, nullptr);
        QCOMPARE(frame.window->size(), QSize(300, 200));
        frame.window->resize(640, 480);
        QVERIFY(frame.window->close());
        QCOMPARE(settings.m_nScreenDX, 640);
        QCOMPARE(settings.m_nScreenDY, 480);
    }
};

// QTEST_MAIN creates the QApplication and runs every private slot; the moc include is needed
// because the Q_OBJECT class lives in this .cpp.
QTEST_MAIN(CMainFrameTest)
#include "CMainFrameTest.moc"
