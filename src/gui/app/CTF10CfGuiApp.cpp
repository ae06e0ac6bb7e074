/*
 * Starts and ends the program's GUI run. Run parses the arguments, then InitInstance builds
 * everything in a fixed order: it loads the edition's resource file, reads the PABX settings file
 * for three edition codes, picks the settings profile and the language, installs the texts,
 * creates the data sets, reads the profile, builds the main window with its view, document
 * commands and transfer commands, opens the first document and may start a PABX transfer. After
 * the event loop, ExitInstance writes the profile back once. The F1 key is caught for the whole
 * application by an event filter and opens the help for the active page or dialog. The destructor
 * takes the parts down roughly in reverse order and clears the global hooks that capture this
 * object.
 */
#include "CTF10CfGuiApp.h"

#include "AboutBox.h"
#include "AppTransferCommands.h"
#include "CMainFrame.h"
#include "HelpWindow.h"
#include "PabxSettingsFile.h"
#include "PabxStart.h"
#include "ProgramArguments.h"
#include "ProgramMessages.h"
#include "Screenshots.h"
#include "common_files/CLanguageInfo.h"
#include "common_files/CUiTextStore.h"
#include "common_files/ResourceIds.h"
#include "common_files/Trace.h"
#include "common_files/UiTextApply.h"
#include "data/CData_All.h"
#include "data/CData_Basic.h"
#include "docview/CTF10CfView.h"
#include "docview/DocumentCommands.h"
#include "link/TransferSession.h"
#include "pages/CPropertyPageBase.h"
#include "pages/CPropertySheetView.h"
#include "pages/KeyLayoutSource.h"
#include "phonetype/PhoneTypeCode.h"
#include "platform/Cp1252.h"
#include "platform/ProgramFiles.h"
#include "platform/QtProfileStore.h"
#include "platform/QtTimerHost.h"
#include "platform/UiTextFile.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QKeyEvent>
#include <cstdio>

namespace {

constexpr char kClassName[] = "CTF10CfApp";
// Looked up in the program directory unless the arguments name another edition file.
constexpr char kEditionFile[] = "Res_Pb.rcc";
constexpr char kEditionMissing[] = "error loading resource-dll!";
constexpr char kPabxSettingsFile[] = "pabx.ini";
// Written at the root of the settings profile by ChooseLanguage.
constexpr char kLanguageValue[] = "Language";
// From this firmware on the help is the compiled kind.
constexpr int kCompiledHelpFirmware = 3010;

// Gives the local 8-bit file name encoding for the interfaces that take std::string paths;
// FromLocalPath converts back.
std::string LocalPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

QString FromLocalPath(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

std::string Joined(const std::vector<std::string>& parts, char separator) {
    std::string joined;
    for (const std::string& part : parts)
        joined += (joined.empty() ? "" : std::string(1, separator)) + part;
    return joined;
}

// The second line of a command's string is its short name ("...\nHelp").
QString ShortName(unsigned id) {
    // Without a second line the result is empty, and ShowHelp then uses "Help". For "Open a
    // file\nOpen" this gives "Open".
    return Cp1252::ToQString(LoadUiString(id)).section(QLatin1Char('\n'), 1, 1);
}

void SetApplicationName() {
    // Called after the edition loads and again once the language texts are installed. An empty
    // title leaves the earlier name.
    const std::string title = LoadUiString(AFX_IDS_APP_TITLE);
    if (!title.empty())
        QCoreApplication::setApplicationName(Cp1252::ToQString(title));
}

// Every message on the standard error; a question is answered No, so the run ends.
UserPrompts StandardErrorPrompts() {
    UserPrompts prompts;
    prompts.stop = [](QWidget*, const QString& text) {
        std::fprintf(stderr, "TF10Cf: %s\n", qPrintable(text));
    };
    prompts.inform = prompts.stop;
    prompts.askYesNo = [](QWidget*, const QString& text) {
        std::fprintf(stderr, "TF10Cf: %s\nTF10Cf: answered No\n", qPrintable(text));
        // Answering No makes a text signature mismatch end the start with kExitTextsRefused.
        return false;
    };
    return prompts;
}

} // namespace

CTF10CfGuiApp::CTF10CfGuiApp(UserPrompts prompts)
    : m_prompts(std::move(prompts)), m_programDirectory(ProgramFiles::Directory()),
      m_programBaseName(QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName()) {}

CTF10CfGuiApp::~CTF10CfGuiApp() {
    // Removing the filter first keeps an F1 press from reaching a half-destroyed object.
    if (qApp)
        qApp->removeEventFilter(this);
    m_helpWindow.reset();
    // The handler, and the key layout resolver on the next line, capture this, so they are cleared
    // before the parts they use go.
    m_app.SetLinkPaneHandler(nullptr);
    KeyLayoutSource::SetResolver(nullptr);
    // The frame holds pointers it does not own to the command objects, so it is destroyed before
    // them.
    m_mainWindow.reset();
    m_transferCommands.reset();
    m_documentCommands.reset();
    // The text store and the string source refer to this edition, which goes now.
    InstallUiTextStore(std::make_unique<CUiTextStore>());
    SetStringSource(nullptr);
    SetTheApp(nullptr);
}

void CTF10CfGuiApp::SetProgramLocation(const QString& directory, const QString& baseName) {
    m_programDirectory = directory;
    m_programBaseName = baseName;
}

int CTF10CfGuiApp::Run(const QStringList& arguments) {
    const ProgramArguments parsed = ProgramArguments::Parse(arguments);
    // A bad command line ends the run before anything is loaded.
    if (!parsed.error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(parsed.error));
        return kExitBadCommandLine;
    }
    if (parsed.help) {
        std::fputs(ProgramArguments::kUsage, stdout);
        return 0;
    }
    if (parsed.trace)
        Trace::ForceEnable();
    // Nobody sees a message box while screenshots are drawn off screen: it would wait forever.
    if (!parsed.screenshotDirectory.isEmpty())
        m_prompts = StandardErrorPrompts();
    // A failed start returns the exit code set by the failing step.
    if (!InitInstance(parsed))
        return m_nExitCode;
    // A screenshot run ends here, without the event loop and without ExitInstance, so the profile
    // is not written.
    if (!parsed.screenshotDirectory.isEmpty())
        return Screenshots::Write(*this, parsed.screenshotDirectory) ? 0 : kExitScreenshotsFailed;
    const int code = QApplication::exec();
    ExitInstance();
    return code;
}

bool CTF10CfGuiApp::InitInstance(const ProgramArguments& arguments) {
    Trace::Line(kClassName, "InitInstance()");
    // The transfer dialog's poll timer and the layers' time-outs share the host.
    m_timerHost = std::make_unique<QtTimerHost>(&TransferSession::TimerProc);
    SetTimerHost(m_timerHost.get());
    const QString editionPath = arguments.edition.isEmpty()
                                    ? m_programDirectory + QLatin1Char('/') + kEditionFile
                                    : arguments.edition;
    // Without the edition there are no strings, so the message is the fixed Latin-1 text.
    if (!LoadEdition(editionPath)) {
        m_prompts.stop(nullptr, QString::fromLatin1(kEditionMissing));
        m_nExitCode = kExitEditionMissing;
        return false;
    }
    SetTheApp(&m_app);
    m_app.DerivatLoad();
    // Keeps a trailing slash so that DoPabx can append the file name.
    m_startupDirectory = m_programDirectory + QLatin1Char('/');
    if (UsesPabxSettings())
        DoPabx();
    // The language information reads the language below the settings key: choose it first.
    m_profileKeyPath = m_app.ProfileKeyPath();
    if (const QString unusable = QtProfileStore::UnusableFile(m_profileKeyPath);
        !unusable.isEmpty()) {
        // The language information does not exist yet, so CurrentLanguage gives "UK" for this
        // message.
        m_prompts.stop(nullptr, ProgramMessages::SettingsFileUnusable(unusable, CurrentLanguage()));
        m_nExitCode = kExitSettingsUnusable;
        return false;
    }
    CreateLanguageInformation();
    if (!CreateTextStore()) {
        m_nExitCode = kExitTextsRefused;
        return false;
    }
    CreateDataSets();
    m_profile = std::make_unique<QtProfileStore>(m_profileKeyPath);
    m_app.ProfileSettingsGet(*m_profile);
    // From here on ExitInstance writes the profile; the earlier failures return without touching
    // it.
    m_bProfileRead = true;
    // Kept so that ExitInstance can put back the user's own link after a PABX-mode run.
    m_app.m_nConnectionSaved = m_app.m_nConnection;
    // The properties depend on the PABX modes: read them before the telephone type is chosen.
    m_app.ReadCommandLine(arguments.Cp1252Arguments(), arguments.Cp1252ProcessArguments());
    m_app.SelectStoredPhoneType();
    // A new document takes the stored type name: the one actually chosen, when the stored one
    // was replaced by the edition's default.
    m_app.m_strPhone = PhoneTypeName(m_app.PhoneType());
    if (!CreateMainWindow(arguments))
        return false;
    return StartPabxTransfer();
}

bool CTF10CfGuiApp::LoadEdition(const QString& path) {
    if (!m_edition.Load(path))
        return false;
    // LoadUiString and SetApplicationName read the edition's strings from here on.
    SetStringSource(&m_edition.Strings());
    SetApplicationName();
    // The icon is set only when FilePath finds it.
    const QString icon = m_edition.FilePath(QStringLiteral("icon.png"));
    if (!icon.isEmpty())
        QApplication::setWindowIcon(QIcon(icon));
    return true;
}

bool CTF10CfGuiApp::UsesPabxSettings() const {
    return m_app.m_strOem == "ORVEX" || m_app.m_strOem == "KAVLAN" || m_app.m_strOem == "SUDERIA";
}

void CTF10CfGuiApp::DoPabx() {
    Trace::Line(kClassName, "DoPabx()");
    ReadPabxSettingsFile(LocalPath(m_startupDirectory + kPabxSettingsFile), m_app);
}

void CTF10CfGuiApp::CreateLanguageInformation() {
    // The language is a value of the settings profile itself; read it where it is written.
    const auto readLanguage = [this](const std::string&, const std::string& valueName) {
        const std::string value = QtProfileStore(m_profileKeyPath).GetText("", valueName, "");
        return value.empty() ? std::nullopt : std::optional<std::string>(value);
    };
    const std::string directory = LocalPath(m_programDirectory);
    const std::string baseName = LocalPath(m_programBaseName);
    m_languageInfo = std::make_unique<CLanguageInfo>(directory, baseName,
                                                     Joined(m_profileKeyPath, '\\'), readLanguage);
    CData_Basic::SetProgramLanguage(m_languageInfo->CurrentLanguage());
    KeyLayoutSource::SetResolver(
        [this](const std::string& fileName) { return m_languageInfo->MapFilePath(fileName); });
    // Firmware 3010 or later takes the compiled help kind; 3009 takes the other kind.
    m_app.m_strHelpFilePath = m_languageInfo->HelpFilePath(m_app.Properties().m_nFirmwareVersion >=
                                                           kCompiledHelpFirmware);
}

bool CTF10CfGuiApp::CreateTextStore() {
    std::unique_ptr<CUiTextStore> store =
        UiTextFile::Load(m_languageInfo->LanguageFilePath(), &m_edition.Strings());
    // Read before the store is moved into the global slot.
    const bool signatureMatches = store->SignatureMatches();
    InstallUiTextStore(std::move(store));
    m_qtTranslations.Use(QString::fromStdString(m_languageInfo->CurrentLanguage()));
    SetApplicationName();
    // Because of ||, the question is asked only on a mismatch; the store stays installed either
    // way.
    return signatureMatches ||
           m_prompts.askYesNo(nullptr, QString::fromLatin1(kTextSignatureQuestion));
}

void CTF10CfGuiApp::CreateDataSets() {
    m_app.CreateDataSets();
    // The telephone type chosen by the properties is the document's; the answering-machine
    // module decides a property of its own.
    CTF10CfApp::DocumentHooks hooks;
    // Both hooks check m_pDataDoc; without a document, firstModuleType gives 0.
    hooks.storePhoneType = [this](int phoneType) {
        if (m_app.m_pDataDoc)
            m_app.m_pDataDoc->m_Version.m_nPhoneType = phoneType;
    };
    hooks.firstModuleType = [this] {
        return m_app.m_pDataDoc ? m_app.m_pDataDoc->m_Cfg.m_VersionModule[0].m_nModuleType : 0;
    };
    m_app.SetDocumentHooks(std::move(hooks));
}

bool CTF10CfGuiApp::CreateMainWindow(const ProgramArguments& arguments) {
    m_mainWindow = std::make_unique<CMainFrame>(&m_app);
    m_mainWindow->SetLanguages(m_languageInfo->Slots(), m_languageInfo->CurrentLanguage());
    // The application object is its own settings profile, so placement and bar state come from
    // values already read.
    m_mainWindow->PlaceFrom(m_app);
    m_mainWindow->RestoreBarState(*m_profile);
    m_mainWindow->SetProfile(&m_app, m_profile.get());
    connect(m_mainWindow.get(), &CMainFrame::helpRequested, this, &CTF10CfGuiApp::ShowHelp);
    connect(m_mainWindow.get(), &CMainFrame::aboutRequested, this, &CTF10CfGuiApp::ShowAbout);
    connect(m_mainWindow.get(), &CMainFrame::languageChosen, this, &CTF10CfGuiApp::ChooseLanguage);
    // The view is created with the main window as its parent.
    auto* view = new CTF10CfView(m_app, m_mainWindow.get());
    m_pView = view;
    connect(view, &CTF10CfView::helpRequested, this, &CTF10CfGuiApp::ShowHelp);
    m_app.SetLinkPaneHandler([this](const std::string& text) {
        // Text sent after the window is gone is dropped.
        if (m_mainWindow)
            m_mainWindow->SetLinkPaneText(Cp1252::ToQString(text));
    });
    // Failures go through the start-up's own message boxes, which tests replace.
    DocumentPrompts documentPrompts = DocumentPrompts::Standard();
    // Error boxes go through the start-up prompts, so a screenshot run prints them on the standard
    // error.
    documentPrompts.showError = m_prompts.stop;
    m_documentCommands = std::make_unique<DocumentCommands>(m_app, *view, m_profile.get(),
                                                            m_mainWindow.get(), documentPrompts);
    m_mainWindow->AttachDocument(view, m_documentCommands.get());
    m_transferCommands = std::make_unique<AppTransferCommands>(
        m_app, *view, *m_documentCommands, m_mainWindow.get(), m_transferPrompts);
    m_safeWrite = std::make_unique<SafeWriteGui>(m_app, m_mainWindow.get(), m_safeWritePrompts);
    m_transferCommands->SetSafeWrite(m_safeWrite.get());
    view->SetTransferCommands(m_transferCommands.get());
    m_mainWindow->SetTransferCommands(m_transferCommands.get());
    // Filters every event of the application, for the F1 handling.
    qApp->installEventFilter(this);
    m_mainWindow->show();
    if (!OpenFirstDocument(arguments))
        return false;
    // Runs after the document is open, so the pages that decide the size exist.
    m_mainWindow->FitToPages();
    view->MoveDataViewToDoc();
    // The system, transfer and reference data sets start as copies of the opened document.
    CopyDocumentIntoOtherDataSets();
    m_mainWindow->UpdateCommands();
    return true;
}

namespace {

// "/SIMU", "/SYSTEL", "/QPX", "/DOWNLOAD", alone or followed by "/" and values.
bool IsConfiguratorOption(const QString& argument) {
    for (const char* option : {"/SIMU", "/SYSTEL", "/QPX", "/DOWNLOAD"}) {
        const QLatin1String name(option);
        // Matches the option alone or followed by '/': "/SIMU" and "/SIMU/1" match, "/SIMULATE"
        // does not.
        if (argument.startsWith(name) &&
            (argument.size() == name.size() || argument.at(name.size()) == QLatin1Char('/')))
            return true;
    }
    return false;
}

} // namespace

// A document named on the command line, else a new one. The configurator's options are no
// documents, nor are the arguments of a QPX PABX, which carry its values.
bool CTF10CfGuiApp::OpenFirstDocument(const ProgramArguments& arguments) {
    for (const QString& argument : arguments.configuratorArguments) {
        // With a QPX PABX every argument is skipped, so a new document is made.
        if (IsConfiguratorOption(argument) || m_app.m_bQPX)
            continue;
        // Only the first argument that is not an option is tried; if it fails, the start ends with
        // kExitDocumentNotOpened.
        if (m_documentCommands->OpenPath(argument))
            return true;
        m_nExitCode = kExitDocumentNotOpened;
        return false;
    }
    return m_documentCommands->FileNew();
}

void CTF10CfGuiApp::CopyDocumentIntoOtherDataSets() {
    // The document data set must exist here; it is dereferenced without a check.
    const CData_All& document = *m_app.m_pDataDoc;
    *m_app.m_pDataSystel = document;
    *m_app.m_pDataTrans = document;
    *m_app.m_pDataRef = document;
}

bool CTF10CfGuiApp::StartPabxTransfer() {
    // Only editions that use PABX settings and run over the PABX link start a transfer.
    if (!UsesPabxSettings() || !m_app.IsPabxLink())
        return true;
    PabxStart start(m_app, *m_transferCommands, *m_mainWindow, m_startupDirectory, m_prompts.stop);
    // The download flag chooses a firmware update over the system transfer; any nonzero code ends
    // the start.
    const int exitCode = m_app.m_bDownload ? start.DoFirmwareUpdate() : start.DoSystel();
    if (exitCode == 0)
        return true;
    m_nExitCode = exitCode;
    // Run returns without the event loop in this case, so the profile is written here.
    ExitInstance();
    return false;
}

void CTF10CfGuiApp::ExitInstance() {
    // Runs only once, and only after the profile was read; the flag is cleared at once.
    if (!m_bProfileRead)
        return;
    m_bProfileRead = false;
    Trace::Line(kClassName, "ExitInstance()");
    if (m_mainWindow)
        m_mainWindow->StorePlacement(m_app);
    // A PABX-mode run does not keep the PABX link as the user's link.
    if (m_app.IsPabxLink())
        m_app.m_nConnection = m_app.m_nConnectionSaved;
    m_app.ProfileSettingsSet(*m_profile);
    // Writes the values out now instead of leaving that to the store's destruction.
    m_profile->Sync();
}

QString CTF10CfGuiApp::CurrentLanguage() const {
    // "UK" covers the messages shown before the language information exists.
    return m_languageInfo ? QString::fromStdString(m_languageInfo->CurrentLanguage())
                          : QStringLiteral("UK");
}

// The help kind the firmware asks for, else the other kind when only that one is installed.
QString CTF10CfGuiApp::HelpFilePath() const {
    const bool compiled = m_app.Properties().m_nFirmwareVersion >= kCompiledHelpFirmware;
    const QString preferred = FromLocalPath(m_languageInfo->HelpFilePath(compiled));
    if (QFileInfo(preferred).isFile())
        return preferred;
    const QString other = FromLocalPath(m_languageInfo->HelpFilePath(!compiled));
    // If neither kind is installed, the preferred path is returned so the message names it.
    return QFileInfo(other).isFile() ? other : preferred;
}

void CTF10CfGuiApp::ShowHelp(unsigned context) {
    // No help before the language information exists.
    if (!m_languageInfo)
        return;
    const QString path = HelpFilePath();
    if (!m_helpWindow)
        m_helpWindow = std::make_unique<HelpWindow>();
    if (!m_helpWindow->ShowTopic(path, context)) {
        QWidget* parent = QApplication::activeWindow();
        // The message's parent is the active window, else the main window; the help window stays
        // hidden.
        m_prompts.inform(parent ? parent : m_mainWindow.get(),
                         ProgramMessages::HelpFileMissing(path, CurrentLanguage()));
        return;
    }
    const QString title = ShortName(ID_HELP);
    m_helpWindow->setWindowTitle(title.isEmpty() ? QStringLiteral("Help") : title);
    m_helpWindow->show();
    m_helpWindow->raise();
    m_helpWindow->activateWindow();
}

void CTF10CfGuiApp::ShowAbout() {
    AboutBox box(m_edition, m_mainWindow.get());
    // The box lives on the stack, so the connection ends with it; without a view the request does
    // nothing.
    connect(&box, &AboutBox::versionRequested, &box, [this, &box] {
        if (View())
            View()->EditTelephoneVersion(&box);
    });
    box.exec();
}

void CTF10CfGuiApp::ChooseLanguage(const QString& code) {
    if (!m_profile)
        return;
    Trace::Line(kClassName, "ChooseLanguage() " + code.toStdString());
    // Only the profile changes; the running texts stay, and the new language takes effect at the
    // next start.
    m_profile->SetText("", kLanguageValue, Cp1252::FromQString(code));
    m_profile->Sync();
    m_prompts.inform(m_mainWindow.get(),
                     ProgramMessages::LanguageAtNextStart(code, CurrentLanguage()));
}

void CTF10CfGuiApp::UseLanguageTexts(const QString& code) {
    // Example: directory "/opt/tf", base name "tf10" and code "DE" give
    // "/opt/tf/lang/tf10_DE.txt". Unlike CreateTextStore, no signature check is made.
    const QString path = m_programDirectory + QStringLiteral("/lang/") + m_programBaseName +
                         QLatin1Char('_') + code + QStringLiteral(".txt");
    InstallUiTextStore(UiTextFile::Load(LocalPath(path), &m_edition.Strings()));
    m_qtTranslations.Use(code);
    if (m_mainWindow)
        m_mainWindow->ApplyTexts();
}

unsigned CTF10CfGuiApp::ActiveHelpContext() const {
    // A modal dialog wins over the active window.
    QWidget* window = QApplication::activeModalWidget();
    if (!window)
        window = QApplication::activeWindow();
    // In the main window the help is the active page's.
    if (window != nullptr && window == m_mainWindow.get() && m_pView && m_pView->Sheet() &&
        m_pView->Sheet()->ActivePage())
        return m_pView->Sheet()->ActivePage()->TemplateId();
    const QVariant id = window ? window->property(UiTextApply::kDialogIdProperty) : QVariant();
    // A window without the dialog id property gets the main frame's help context.
    return id.isValid() ? id.toUInt() : IDR_MAINFRAME;
}

bool CTF10CfGuiApp::eventFilter(QObject* watched, QEvent* event) {
    // Only F1 without modifiers opens the help; the event is consumed, while Shift+F1 and other
    // keys pass on.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1 &&
        static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier) {
        ShowHelp(ActiveHelpContext());
        return true;
    }
    return QObject::eventFilter(watched, event);
}
