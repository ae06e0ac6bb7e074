/*
 * Builds the GUI application in-process on a temporary program folder and a temporary settings
 * folder, and checks start-up: edition and language files, help, PABX runs, a document from the
 * command line and the profile written on exit. Message boxes are recorded by a PromptLog and
 * transfers are recorded instead of run, and Start hands both to each new app. init runs before
 * every test function and data row: it makes fresh folders, points QSettings' native user scope at
 * the settings folder and installs the files, so a test may damage or add files before calling
 * Start. Start replaces any earlier app, and cleanup destroys the last one; a few tests check
 * helpers alone and one starts the built program as a process.
 */
#include "app/AboutBox.h"
#include "app/AppTransferCommands.h"
#include "app/CMainFrame.h"
#include "app/CTF10CfGuiApp.h"
#include "app/HelpWindow.h"
#include "app/PabxStart.h"
#include "app/ProgramArguments.h"
#include "common_files/CLanguageInfo.h"
#include "common_files/CUiTextStore.h"
#include "common_files/ResourceIds.h"
#include "common_files/StringSource.h"
#include "common_files/UiTextApply.h"
#include "data/CData_All.h"
#include "docview/CTF10CfView.h"
#include "docview/DocumentCommands.h"
#include "pages/CPropertyPageBase.h"
#include "pages/CPropertySheetView.h"
#include "platform/QtProfileStore.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <algorithm>
#include <memory>

namespace {

// What the message boxes were asked to show; questions get a fixed answer.
struct PromptLog {
    // Each text passed to stop, in order; it is not cleared between two Starts within one test.
    QStringList stops;
    QStringList questions;
    QStringList informs;
    // What every yes/no question returns.
    bool answer = true;

    // The lambdas capture this; init assigns a fresh PromptLog to the same member, so the captured
    // address stays valid for apps made later.
    UserPrompts Prompts() {
        UserPrompts prompts;
        prompts.stop = [this](QWidget*, const QString& text) { stops << text; };
        prompts.askYesNo = [this](QWidget*, const QString& text) {
            questions << text;
            return answer;
        };
        prompts.inform = [this](QWidget*, const QString& text) { informs << text; };
        return prompts;
    }
};

// Makes the target's folder first, since QFile::copy does not create folders.
bool CopyFile(const QString& from, const QString& to) {
    QDir().mkpath(QFileInfo(to).path());
    return QFile::copy(from, to);
}

// Empty when the file cannot be opened.
QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// Texts of the actions with separators left out, so indices match the visible entries.
QStringList Titles(const QList<QAction*>& actions) {
    QStringList titles;
    for (const QAction* action : actions)
        if (!action->isSeparator())
            titles << action->text();
    return titles;
}

} // namespace

// The program's start-up on a program folder of its own (edition, language files, help pages)
// and a settings profile in a temporary folder.
class StartupTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void missingEditionStops();
    void changedTextFileAsks_data();
    void changedTextFileAsks();
    void germanTextsEverywhere();
    void languageChoiceTakesEffectAtNextStart();
    void helpOpensTheActiveTopic();
    void missingHelpFileIsReported();
    void helpShowsThePagesTopic_data();
    void helpShowsThePagesTopic();
    void pabxSettingsChooseKeyAndQpxMode();
    void pabxRunKeepsTheUsersLink();
    void exitWritesTheProfile();
    void documentFromTheCommandLine();
    void pabxStartNamesTheTelephone();
    void pabxPhonebookRefusesTX08();
    void firmwareUpdateAlwaysEnds();
    void otherEditionFromTheCommandLine();
    void aboutText_data();
    void aboutText();
    void aboutBoxAsksForVersionDialog();
    void programArguments();
    void realProgramTracesOnRequest();

private:
    QString ProgramFile(const QString& relative) const { return m_program->filePath(relative); }
    void InstallProgramFiles();
    bool Start(const QStringList& arguments = {});
    // Defaults to orvex/TF10Cf, the profile a start with the installed edition uses; the PABX
    // tests pass other names.
    QSettings Profile(const QString& organization = QStringLiteral("orvex"),
                      const QString& application = QStringLiteral("TF10Cf")) const;

    std::unique_ptr<QTemporaryDir> m_program;
    std::unique_ptr<QTemporaryDir> m_settings;
    PromptLog m_log;
    QList<TransferKind> m_transfers; // the kinds of the transfers started
    // -1 until a transfer runs; after that, the app's connection at the moment of the last
    // transfer.
    int m_connectionDuringTransfer = -1;
    std::unique_ptr<CTF10CfGuiApp> m_app;
};

void StartupTest::init() {
    m_program = std::make_unique<QTemporaryDir>();
    m_settings = std::make_unique<QTemporaryDir>();
    QVERIFY(m_program->isValid() && m_settings->isValid());
    // Every QSettings in native format and user scope, the app's own included, now reads and
    // writes under this folder.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings->path());
    m_log = PromptLog();
    m_transfers.clear();
    InstallProgramFiles();
}

void StartupTest::cleanup() {
    // Destroys the app before the next init replaces the folders it used.
    m_app.reset();
}

void StartupTest::InstallProgramFiles() {
    // Installs the ORVEX edition and the UK and GER language and help files.
    QVERIFY(CopyFile(TF10_EDITIONS_DIR "/ORVEX/Res_Pb.rcc", ProgramFile("Res_Pb.rcc")));
    for (const char* language : {"UK", "GER"}) {
        const QString lang = QStringLiteral("lang/TF10Cf_%1.txt").arg(QLatin1String(language));
        const QString help = QStringLiteral("Help/TF10Cf_%1.html").arg(QLatin1String(language));
        QVERIFY(CopyFile(QStringLiteral(TF10_SOURCE_DIR "/") + lang, ProgramFile(lang)));
        QVERIFY(CopyFile(QStringLiteral(TF10_SOURCE_DIR "/") + help, ProgramFile(help)));
    }
}

bool StartupTest::Start(const QStringList& arguments) {
    // A new app for each call; assigning it destroys the one from an earlier Start.
    m_app = std::make_unique<CTF10CfGuiApp>(m_log.Prompts());
    m_app->SetProgramLocation(m_program->path(), QStringLiteral("TF10Cf"));
    TransferPrompts transfers;
    // The PIN question is always accepted; runTransfer records the kind and the connection and
    // returns 0 without moving data.
    transfers.askPin = [](QWidget*, CData_All&) { return true; };
    transfers.runTransfer = [this](QWidget*, CTF10CfApp& app, TransferKind kind,
                                   std::optional<LinkKind>) {
        m_transfers << kind;
        m_connectionDuringTransfer = app.m_nConnection;
        return 0;
    };
    m_app->SetTransferPrompts(transfers);
    // The program file goes first, where a process's own path stands in its argument list.
    return m_app->InitInstance(
        ProgramArguments::Parse(QStringList{ProgramFile("TF10Cf")} + arguments));
}

QSettings StartupTest::Profile(const QString& organization, const QString& application) const {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, organization, application);
}

void StartupTest::missingEditionStops() {
    QVERIFY(QFile::remove(ProgramFile("Res_Pb.rcc")));
    QVERIFY(!Start());
    QCOMPARE(m_app->ExitCode(), CTF10CfGuiApp::kExitEditionMissing);
    QCOMPARE(m_log.stops, QStringList{QStringLiteral("error loading resource-dll!")});
    // No main window is made when the edition is missing.
    QVERIFY(!m_app->MainFrame());

    // A file that exists but is not an edition stops the start the same way; stops now holds two
    // messages because the log is not reset between starts.
    WriteFile(ProgramFile("Res_Pb.rcc"), "unreadable");
    QVERIFY(!Start());
    QCOMPARE(m_log.stops.size(), 2);
    // Run with nothing beyond the program path ends with the same exit code.
    QCOMPARE(m_app->Run({ProgramFile("TF10Cf")}), CTF10CfGuiApp::kExitEditionMissing);
}

void StartupTest::changedTextFileAsks_data() {
    QTest::addColumn<bool>("answer");
    QTest::newRow("no ends the start-up") << false;
    QTest::newRow("yes uses the changed texts") << true;
}

void StartupTest::changedTextFileAsks() {
    QFETCH(bool, answer);
    QByteArray texts = ReadFile(ProgramFile("lang/TF10Cf_UK.txt"));
    // The text follows "= ", so at + 4 is the x of E&xit; one changed letter changes the file's
    // content while keeping its layout.
    const qsizetype at = texts.indexOf("= E&xit");
    QVERIFY(at > 0);
    texts[at + 4] = 'z'; // "E&zit"
    WriteFile(ProgramFile("lang/TF10Cf_UK.txt"), texts);
    m_log.answer = answer;

    QCOMPARE(Start(), answer);
    // The signature question is asked exactly once, whatever the answer.
    QCOMPARE(m_log.questions, QStringList{QString::fromLatin1(kTextSignatureQuestion)});
    if (!answer) {
        QCOMPARE(m_app->ExitCode(), CTF10CfGuiApp::kExitTextsRefused);
        QVERIFY(!m_app->MainFrame());
        // Refusing ends the start before any profile file is written.
        QVERIFY(!QFile::exists(Profile().fileName()));
        return;
    }
    // Accepting puts the changed text into the menus.
    QCOMPARE(UiTexts().MenuItemText(ID_APP_EXIT), std::string("E&zit"));
}

void StartupTest::germanTextsEverywhere() {
    // The language is read from the profile at start, so it must be stored before Start.
    Profile().setValue("Language", "GER");
    QVERIFY(Start());
    CMainFrame* window = m_app->MainFrame();
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QStringLiteral("Unbenannt - TF10 Konfigurator"));
    QCOMPARE(Titles(window->menuBar()->actions()),
             QStringList({"&Datei", "&Telefon", "Telefon&buch", "&Ansicht", "&Sprache", //
                          "&Hilfe"}));
    QList<QStringList> items;
    for (QAction* entry : window->menuBar()->actions()) {
        // Emitting aboutToShow lets menus that fill themselves when opened create their entries
        // before they are read.
        QMetaObject::invokeMethod(entry->menu(), "aboutToShow");
        QStringList texts;
        for (const QString& text : Titles(entry->menu()->actions()))
            texts << text.section(QLatin1Char('\t'), 0, 0).trimmed();
        items << texts;
    }
    QCOMPARE(items[0].front(), QStringLiteral("&Neu"));
    QCOMPARE(items[0].back(), QStringLiteral("&Beenden"));
    QCOMPARE(items[1], QStringList({"Konfiguration &lesen", "Konfiguration &schreiben"}));
    QCOMPARE(items[3], QStringList({"&Symbolleiste", "Status&leiste"}));
    // The language entries come in the order the folder lists its files.
    std::sort(items[4].begin(), items[4].end());
    QCOMPARE(items[4], QStringList({"GER", "UK"}));
    QCOMPARE(items[5],
             QStringList({"&Hilfethemen", QString::fromUtf8("&Info über TF10 Konfigurator...")}));

    AboutBox about(m_app->Edition(), window);
    QCOMPARE(about.windowTitle(), QString::fromUtf8("Info über TF10 Konfigurator"));
    const auto labels = about.findChildren<QLabel*>();
    const auto found = std::find_if(labels.begin(), labels.end(), [](const QLabel* label) {
        // Finds the about label by its resource id, not by its position among the labels.
        return UiTextApply::IdOf(label) == IDC_ABOUT_STATIC;
    });
    QVERIFY(found != labels.end());
    const QString shown = (*found)->text();
    // The label starts with the edition's product name and version line, which stay in English
    // under the German texts.
    QVERIFY(shown.startsWith(QStringLiteral("TF10 Configurator\n\nV 4.00, Build 9,  ")));
}

void StartupTest::languageChoiceTakesEffectAtNextStart() {
    QVERIFY(Start());
    QCOMPARE(m_app->LanguageInfo()->CurrentLanguage(), std::string("UK"));
    const QList<QAction*> entries = m_app->MainFrame()->LanguageMenu()->actions();
    QCOMPARE(entries.size(), 2);
    QAction* german = nullptr;
    for (QAction* entry : entries) {
        const unsigned id = UiTextApply::IdOf(entry);
        // Each language entry carries an id in the language range, and only the current language,
        // UK, is checked.
        QVERIFY(id >= ID_LANGUAGE_FIRST && id <= ID_LANGUAGE_LAST);
        QCOMPARE(entry->isChecked(), entry->text() == QLatin1String("UK"));
        if (entry->text() == QLatin1String("GER"))
            german = entry;
    }
    QVERIFY(german);
    german->trigger();
    // Choosing GER only informs the user; the title stays English until the next start.
    QCOMPARE(m_log.informs.size(), 1);
    QVERIFY(m_log.informs.front().contains(QLatin1String("GER")));
    QCOMPARE(m_app->MainFrame()->windowTitle(), QStringLiteral("Untitled - TF10 Configurator"));

    // A new app on the same settings folder reads the choice stored in the profile.
    m_app.reset();
    QVERIFY(Start());
    QCOMPARE(m_app->LanguageInfo()->CurrentLanguage(), std::string("GER"));
    QCOMPARE(m_app->MainFrame()->windowTitle(), QStringLiteral("Unbenannt - TF10 Konfigurator"));
}

void StartupTest::helpOpensTheActiveTopic() {
    QVERIFY(Start());
    CMainFrame* window = m_app->MainFrame();
    // The window must be active for key clicks to reach it.
    QVERIFY(QTest::qWaitForWindowActive(window));
    // F1 opens the topic of the page in front, wherever the focus is in the window.
    CPropertySheetView* sheet = m_app->View()->Sheet();
    QTest::keyClick(window, Qt::Key_F1);
    HelpWindow* help = m_app->Help();
    QVERIFY(help && help->isVisible());
    // The help file of the current language opens at the fragment context-<page id>, here the
    // basic page that is in front at start.
    QCOMPARE(help->Source().fileName(), QStringLiteral("TF10Cf_UK.html"));
    QCOMPARE(help->Source().fragment(), QStringLiteral("context-%1").arg(IDD_DLGE_BASIC));
    QVERIFY(sheet->SetActivePage(m_app->View()->PagePosition(IDD_DLGS_COMM)));
    // The main window is activated again so that the next F1 reaches the page.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTest::keyClick(sheet->ActivePage(), Qt::Key_F1);
    QCOMPARE(help->Source().fragment(), QStringLiteral("context-%1").arg(IDD_DLGS_COMM));

    window->HelpMenu()->actions().front()->trigger(); // help topics: the page's beginning
    QVERIFY(help->Source().fragment().isEmpty());
    // The help file exists, so no message was shown.
    QVERIFY(m_log.informs.isEmpty());
}

void StartupTest::missingHelpFileIsReported() {
    // Without the Help folder the start still succeeds; only showing help reports the missing file
    // by its relative path.
    QVERIFY(QDir(ProgramFile("Help")).removeRecursively());
    QVERIFY(Start());
    m_app->ShowHelp(IDR_MAINFRAME);
    QCOMPARE(m_log.informs.size(), 1);
    QVERIFY(m_log.informs.front().contains(QLatin1String("Help/TF10Cf_UK.html")));
    QVERIFY(!m_app->Help() || !m_app->Help()->isVisible());
}

// The topic's heading, not a link to it from the contents.
QTextCursor TopicHeading(const QTextDocument& document, const QString& text) {
    for (QTextCursor at = document.find(text); !at.isNull(); at = document.find(text, at))
        if (at.block().blockFormat().headingLevel() == 2)
            return at;
    return {};
}

void StartupTest::helpShowsThePagesTopic_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<unsigned>("page");
    QTest::addColumn<QString>("heading");
    QTest::newRow("UK keys") << "UK" << IDD_DLGS_KEY << "Function keys page";
    QTest::newRow("UK dialling") << "UK" << IDD_DLGE_BASICDIAL << "Dialling page";
    QTest::newRow("UK communication") << "UK" << IDD_DLGS_COMM << "Communication page";
    // The GER rows check that the German file is chosen and that its non-ASCII headings are found.
    QTest::newRow("GER signalling") << "GER" << IDD_DLGE_BASICSIGNAL << "Seite Signalisierung";
    QTest::newRow("GER charges") << "GER" << IDD_DLGS_PAYCOUNTER
                                 << QString::fromUtf8("Seite Gebühren");
}

// F1 on a page opens the help file of the language at that page's topic, in view.
void StartupTest::helpShowsThePagesTopic() {
    QFETCH(QString, language);
    QFETCH(unsigned, page);
    QFETCH(QString, heading);
    Profile().setValue("Language", language);
    QVERIFY(Start());
    CMainFrame* window = m_app->MainFrame();
    CPropertySheetView* sheet = m_app->View()->Sheet();
    QVERIFY(sheet->SetActivePage(m_app->View()->PagePosition(page)));
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTest::keyClick(sheet->ActivePage(), Qt::Key_F1);

    HelpWindow* help = m_app->Help();
    QVERIFY(help && help->isVisible());
    QCOMPARE(help->Source().fileName(), QStringLiteral("TF10Cf_%1.html").arg(language));
    QCOMPARE(help->Source().fragment(), QStringLiteral("context-%1").arg(page));
    auto* browser = help->findChild<QTextBrowser*>();
    QVERIFY(browser);
    // The heading is read as UTF-8 and shown: the topic, not just the file, is on screen.
    const QTextCursor found = TopicHeading(*browser->document(), heading);
    QVERIFY2(!found.isNull(), qPrintable(heading));
    // The centre of the heading's cursor lies inside the visible area, so the view has scrolled to
    // the topic.
    QVERIFY(browser->viewport()->rect().contains(browser->cursorRect(found).center()));
}

void StartupTest::pabxSettingsChooseKeyAndQpxMode() {
    // Registry acme\labs becomes the first two parts of the profile key path, and USER gives
    // authentication mode 1.
    WriteFile(ProgramFile("pabx.ini"),
              "[System]\r\nRegistry=acme\\labs\r\nAuthenticationMode=USER\r\n");
    // An argument of the form text/text/number switches QPX mode on, and its first part becomes
    // m_strQpxText1.
    QVERIFY(Start({QStringLiteral("first/second/512")}));
    CTF10CfApp& app = m_app->App();
    QCOMPARE(app.m_nAuthenticationMode, 1);
    QCOMPARE(app.ProfileKeyPath(), (std::vector<std::string>{"acme", "labs", "Tavrel"}));
    QCOMPARE(app.m_bQPX, 1);
    QCOMPARE(app.m_bPabxRxAllowed, 1);
    QCOMPARE(app.m_strQpxText1, std::string("first"));
    // The PABX allows reading: the configuration is read over the PABX link at once.
    QVERIFY(m_transfers == QList<TransferKind>{TransferKind::ReadConfigPabx});
    // Connection 2, the PABX link, is in force during the read.
    QCOMPARE(m_connectionDuringTransfer, 2);
    m_app->ExitInstance();
    // ExitInstance has written the telephone type under organization acme, application
    // labs/Tavrel.
    QVERIFY(Profile("acme", "labs/Tavrel").contains("Transfer/Phone"));
}

// The start-up modes are known before the stored type sets the link, so a PABX run leaves the
// user's own link setting as it was.
void StartupTest::pabxRunKeepsTheUsersLink() {
    {
        // The block ends before Start, so this QSettings is destroyed and its values are written
        // out first.
        QSettings profile = Profile();
        profile.setValue("Transfer/Connection", 0);
        profile.setValue("Transfer/Phone", "TX10"); // a serial telephone
    }
    QVERIFY(Start({QStringLiteral("/SYSTEL")}));
    QCOMPARE(m_app->App().m_bSystel, 1);
    QCOMPARE(m_app->App().m_nConnection, 2); // the PABX link for this run only
    m_app->ExitInstance();
    // The stored link is still 0 after the exit.
    QCOMPARE(Profile().value("Transfer/Connection").toInt(), 0);
}

void StartupTest::exitWritesTheProfile() {
    Profile().setValue("Transfer/Phone", "TF20"); // never enabled: the edition's default
    QVERIFY(Start());
    // A new profile opens the window at the size that shows the pages.
    QCOMPARE(m_app->MainFrame()->size(), m_app->MainFrame()->DefaultSize());
    // A size the window accepts, different from the default, so that storing it on exit can be
    // seen.
    const QSize chosen = m_app->MainFrame()->minimumSize() + QSize(60, 20);
    m_app->MainFrame()->resize(chosen);
    m_app->ExitInstance();
    m_app->ExitInstance(); // once only
    QSettings profile = Profile();
    // The stored TF20 is replaced by TX22 on exit.
    QCOMPARE(profile.value("Transfer/Phone").toString(), QStringLiteral("TX22"));
    QCOMPARE(profile.value("Screen/DX").toInt(), chosen.width());
    QCOMPARE(profile.value("Screen/DY").toInt(), chosen.height());
}

// A document named on the command line is opened and copied into the other data sets; one
// that cannot be opened ends the start-up.
void StartupTest::documentFromTheCommandLine() {
    QVERIFY(Start());
    m_app->App().m_pDataDoc->m_Cfg.m_Basic.m_strUnitName = "Office";
    m_app->View()->MoveDataDocToView(); // the basic page shows the record changed behind it
    const QString path = ProgramFile("office.Qvl");
    // Saved through the document; the app is then destroyed so that the next Start opens the file
    // from the command line.
    QVERIFY(m_app->Document()->Document().OnSaveDocument(QFile::encodeName(path).toStdString()));
    m_app.reset();

    QVERIFY(Start({path}));
    CTF10CfApp& app = m_app->App();
    QCOMPARE(app.m_pDataDoc->m_Cfg.m_Basic.m_strUnitName, std::string("Office"));
    // The opened document is copied into the reference and transfer sets, yet m_bRefValid stays 0.
    QVERIFY(*app.m_pDataRef == *app.m_pDataDoc);
    QVERIFY(*app.m_pDataTrans == *app.m_pDataDoc);
    QCOMPARE(app.m_bRefValid, 0);
    QVERIFY(m_app->MainFrame()->windowTitle().startsWith(QLatin1String("office.Qvl - ")));
    QCOMPARE(m_app->Document()->Document().IsModified(), 0);
    m_app.reset();

    // A path that does not exist ends the start with its own exit code and one stop naming the
    // file.
    QVERIFY(!Start({ProgramFile("missing.Qvl")}));
    QCOMPARE(m_app->ExitCode(), CTF10CfGuiApp::kExitDocumentNotOpened);
    QCOMPARE(m_log.stops.size(), 1);
    QVERIFY(m_log.stops.front().contains(QLatin1String("missing.Qvl")));
}

void StartupTest::pabxStartNamesTheTelephone() {
    // SystelConfig.ini gives the telephone's type and name, which end up in the window title.
    WriteFile(ProgramFile("pabx.ini"), "[System]\r\nAuthenticationMode=USER\r\n");
    WriteFile(ProgramFile("SystelConfig.ini"),
              "[SystelConfiguration]\r\nLink=TCPIP\r\nType=TX22\r\nName=Desk\r\n");
    QVERIFY(Start({QStringLiteral("first/second/512")}));
    QVERIFY(m_transfers == QList<TransferKind>{TransferKind::ReadConfigPabx});
    const QString title = m_app->MainFrame()->windowTitle();
    QVERIFY2(title.contains(QLatin1String(" Systel-")) && title.endsWith("TX22, Desk"),
             qPrintable(title));
    // Two cases of the title: with KAVLAN and true, ": Desk" is appended; with ORVEX and false,
    // "Phone Book" gives way to "Systel-Phone TX22, Desk".
    QCOMPARE(PabxStart::PabxTitle("Doc - TF10 Configurator", "KAVLAN", true, "TX22", "Desk"),
             QStringLiteral("Doc - TF10 Configurator : Desk"));
    QCOMPARE(PabxStart::PabxTitle("Doc - TF10 Phone Book", "ORVEX", false, "TX22", "Desk"),
             QStringLiteral("Doc - TF10 Systel-Phone TX22, Desk"));
}

void StartupTest::pabxPhonebookRefusesTX08() {
    WriteFile(ProgramFile("SystelConfig.ini"), "[SystelConfiguration]\r\nType=TX08\r\n");
    // The phonebook edition with a TX08 telephone in a PABX run stops before any transfer, showing
    // the telephone-type error text.
    QVERIFY(!Start({QStringLiteral("--edition"), TF10_EDITIONS_DIR "/ORVEX_PB/Res_Pb.rcc",
                    QStringLiteral("/SYSTEL")}));
    QCOMPARE(m_app->ExitCode(), PabxStart::kExitPabxDone);
    QCOMPARE(m_log.stops.size(), 1);
    QCOMPARE(m_log.stops.front(),
             QString::fromStdString(LoadUiString(IDS_STR_TRANS_PHONETYPE_ERROR)));
    QVERIFY(m_transfers.isEmpty());
}

// Without the PABX's permission nothing is sent, and the run still ends.
void StartupTest::firmwareUpdateAlwaysEnds() {
    // No pabx.ini is installed here, so the PABX gives no permission; the run still ends with the
    // PABX exit code and no transfer.
    QVERIFY(!Start({QStringLiteral("/SYSTEL"), QStringLiteral("/DOWNLOAD")}));
    QCOMPARE(m_app->ExitCode(), PabxStart::kExitPabxDone);
    QVERIFY(m_transfers.isEmpty());
}

void StartupTest::otherEditionFromTheCommandLine() {
    // The phonebook edition turns the configuration part off, turns dial names on and uses its own
    // profile key.
    QVERIFY(Start({QStringLiteral("--edition"), TF10_EDITIONS_DIR "/ORVEX_PB/Res_Pb.rcc"}));
    QCOMPARE(m_app->App().m_bAppCfg, 0);
    QCOMPARE(m_app->App().m_bAppDialName, 1);
    QCOMPARE(m_app->App().ProfileKeyPath(), (std::vector<std::string>{"orvex", "TF10Pb"}));
    QCOMPARE(m_app->Edition().VersionValues().productName, QStringLiteral("TF10 Phonebook"));
}

// Worked values: "4, 0, 0, 9" shows as V 4.00 and Build 9, with the second and third numbers
// forming the two digits after the point; empty values leave gaps.
void StartupTest::aboutText_data() {
    QTest::addColumn<QString>("productVersion");
    QTest::addColumn<QString>("shown");
    QTest::newRow("four numbers") << "4, 0, 0, 9"
                                  << "V 4.00, Build 9,  Nov 11 2004 10:47:22";
    QTest::newRow("two-digit build") << "3, 4, 1, 12"
                                     << "V 3.41, Build 12,  Nov 11 2004 10:47:22";
    QTest::newRow("no version values") << ""
                                       << "V , Build ,  Nov 11 2004 10:47:22";
}

void StartupTest::aboutText() {
    QFETCH(QString, productVersion);
    QFETCH(QString, shown);
    EditionResources::Version values;
    values.productName = QStringLiteral("TF10");
    values.productVersion = productVersion;
    values.companyName = QStringLiteral("ORVEX");
    values.legalCopyright = QStringLiteral("(C) ORVEX");
    const QString date = QStringLiteral("Nov 11 2004");
    QCOMPARE(AboutBox::AboutText(values, date, QStringLiteral("10:47:22")),
             QStringLiteral("TF10\n\n") + shown + QStringLiteral("\n\nORVEX\n(C) ORVEX"));
}

void StartupTest::aboutBoxAsksForVersionDialog() {
    EditionResources edition;
    QVERIFY(edition.Load(TF10_EDITIONS_DIR "/ORVEX/Res_Pb.rcc"));
    AboutBox about(edition);
    int requests = 0;
    connect(&about, &AboutBox::versionRequested, this, [&requests] { ++requests; });
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    // Only a left double click asks for the version dialog, and the about box stays open
    // afterwards.
    QTest::mouseDClick(&about, Qt::RightButton);
    QCOMPARE(requests, 0);
    QTest::mouseDClick(&about, Qt::LeftButton);
    QCOMPARE(requests, 1);
    QVERIFY(about.isVisible());
}

void StartupTest::programArguments() {
    const ProgramArguments parsed = ProgramArguments::Parse(
        {"TF10Cf", "--trace", "/SIMU", "--edition", "e.rcc", QString::fromUtf8("D\xC3\xA4t")});
    QVERIFY(parsed.error.isEmpty());
    QVERIFY(parsed.trace);
    QCOMPARE(parsed.edition, QStringLiteral("e.rcc"));
    // The UTF-8 ä becomes the single Windows-1252 byte 0xE4.
    QCOMPARE(parsed.Cp1252Arguments(), (std::vector<std::string>{"/SIMU", "D\xE4t"}));
    // The process list keeps all six entries, the program name and the options included.
    QCOMPARE(parsed.Cp1252ProcessArguments().size(), std::size_t{6});
    // An option that needs a value fails when the value is missing or empty.
    QVERIFY(!ProgramArguments::Parse({"TF10Cf", "--screenshots"}).error.isEmpty());
    QVERIFY(!ProgramArguments::Parse({"TF10Cf", "--edition", ""}).error.isEmpty());
}

// The program itself: --trace starts a log in the working folder; the screenshots end the run.
void StartupTest::realProgramTracesOnRequest() {
    QTemporaryDir work;
    QVERIFY(work.isValid());
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("XDG_CONFIG_HOME", work.filePath("config"));
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(work.path());
    program.start(TF10_PROGRAM, {"--trace", "--screenshots", work.filePath("shots")});
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitCode(), 0);
    // Exactly one trace log, named S*.Lg, is written in the working folder.
    const QStringList logs = QDir(work.path()).entryList({"S*.Lg"}, QDir::Files);
    QCOMPARE(logs.size(), 1);
    QVERIFY(ReadFile(work.filePath(logs.front())).contains("CTF10CfApp: InitInstance()"));
    // The screenshot run drew the German about box as well before ending with code 0.
    QVERIFY(QFile::exists(work.filePath("shots/about_GER.png")));
}

QTEST_MAIN(StartupTest)
#include "StartupTest.moc"
