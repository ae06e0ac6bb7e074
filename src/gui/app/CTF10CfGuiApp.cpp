#include "CTF10CfGuiApp.h"

#include "AboutBox.h"
#include "HelpWindow.h"
#include "MainWindow.h"
#include "PabxSettingsFile.h"
#include "ProgramArguments.h"
#include "ProgramMessages.h"
#include "Screenshots.h"
#include "common_files/CLanguageInfo.h"
#include "common_files/CUiTextStore.h"
#include "common_files/ResourceIds.h"
#include "common_files/Trace.h"
#include "common_files/UiTextApply.h"
#include "data/CData_Basic.h"
#include "platform/Cp1252.h"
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
constexpr char kEditionFile[] = "Res_Pb.rcc";
constexpr char kEditionMissing[] = "error loading resource-dll!";
constexpr char kPabxSettingsFile[] = "pabx.ini";
constexpr char kLanguageValue[] = "Language";
// From this firmware on the help is the compiled kind.
constexpr int kCompiledHelpFirmware = 3010;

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
    return Cp1252::ToQString(LoadUiString(id)).section(QLatin1Char('\n'), 1, 1);
}

void SetApplicationName() {
    const std::string title = LoadUiString(AFX_IDS_APP_TITLE);
    if (!title.empty())
        QCoreApplication::setApplicationName(Cp1252::ToQString(title));
}

} // namespace

CTF10CfGuiApp::CTF10CfGuiApp(UserPrompts prompts)
    : m_prompts(std::move(prompts)), m_programDirectory(QCoreApplication::applicationDirPath()),
      m_programBaseName(QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName()) {}

CTF10CfGuiApp::~CTF10CfGuiApp() {
    if (qApp)
        qApp->removeEventFilter(this);
    m_helpWindow.reset();
    m_mainWindow.reset();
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
    if (!parsed.error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(parsed.error));
        return kExitBadCommandLine;
    }
    if (parsed.trace)
        Trace::ForceEnable();
    if (!InitInstance(parsed))
        return m_nExitCode;
    if (!parsed.screenshotDirectory.isEmpty())
        return Screenshots::Write(*this, parsed.screenshotDirectory) ? 0 : kExitScreenshotsFailed;
    const int code = QApplication::exec();
    ExitInstance();
    return code;
}

bool CTF10CfGuiApp::InitInstance(const ProgramArguments& arguments) {
    Trace::Line(kClassName, "InitInstance()");
    m_timerHost = std::make_unique<QtTimerHost>();
    SetTimerHost(m_timerHost.get());
    const QString editionPath = arguments.edition.isEmpty()
                                    ? m_programDirectory + QLatin1Char('/') + kEditionFile
                                    : arguments.edition;
    if (!LoadEdition(editionPath)) {
        m_prompts.stop(nullptr, QString::fromLatin1(kEditionMissing));
        m_nExitCode = kExitEditionMissing;
        return false;
    }
    SetTheApp(&m_app);
    m_app.DerivatLoad();
    m_startupDirectory = m_programDirectory + QLatin1Char('/');
    if (UsesPabxSettings())
        DoPabx();
    // The language information reads the language below the settings key: choose it first.
    m_profileKeyPath = m_app.ProfileKeyPath();
    CreateLanguageInformation();
    if (!CreateTextStore()) {
        m_nExitCode = kExitTextsRefused;
        return false;
    }
    CreateDataSets();
    m_profile = std::make_unique<QtProfileStore>(m_profileKeyPath);
    m_app.ProfileSettingsGet(*m_profile);
    m_bProfileRead = true;
    m_app.m_nConnectionSaved = m_app.m_nConnection;
    // The properties depend on the PABX modes: read them before the telephone type is chosen.
    m_app.ReadCommandLine(arguments.Cp1252Arguments(), arguments.Cp1252ProcessArguments());
    m_app.SelectStoredPhoneType();
    CreateMainWindow();
    StartPabxTransfer();
    return true;
}

bool CTF10CfGuiApp::LoadEdition(const QString& path) {
    if (!m_edition.Load(path))
        return false;
    SetStringSource(&m_edition.Strings());
    SetApplicationName();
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
    m_app.m_strHelpFilePath = m_languageInfo->HelpFilePath(m_app.Properties().m_nFirmwareVersion >=
                                                           kCompiledHelpFirmware);
}

bool CTF10CfGuiApp::CreateTextStore() {
    std::unique_ptr<CUiTextStore> store =
        UiTextFile::Load(m_languageInfo->LanguageFilePath(), &m_edition.Strings());
    const bool signatureMatches = store->SignatureMatches();
    InstallUiTextStore(std::move(store));
    SetApplicationName();
    return signatureMatches ||
           m_prompts.askYesNo(nullptr, QString::fromLatin1(kTextSignatureQuestion));
}

void CTF10CfGuiApp::CreateDataSets() {
    // The four data sets (document, saved copy, transfer, reference) are created here once the
    // data set containers join the program; the reference data set starts invalid.
    m_app.m_bRefValid = 0;
}

void CTF10CfGuiApp::CreateMainWindow() {
    m_mainWindow = std::make_unique<MainWindow>();
    m_mainWindow->SetLanguages(m_languageInfo->Slots(), m_languageInfo->CurrentLanguage());
    m_mainWindow->SetEditionPicture(m_edition.FilePath(QStringLiteral("logo.png")));
    m_mainWindow->PlaceFrom(m_app);
    connect(m_mainWindow.get(), &MainWindow::helpRequested, this, &CTF10CfGuiApp::ShowHelp);
    connect(m_mainWindow.get(), &MainWindow::aboutRequested, this, &CTF10CfGuiApp::ShowAbout);
    connect(m_mainWindow.get(), &MainWindow::languageChosen, this, &CTF10CfGuiApp::ChooseLanguage);
    qApp->installEventFilter(this);
    m_mainWindow->show();
    // A document named on the command line is opened here once the document joins the
    // program; then the view's values move into the document's data set, which is copied into
    // the other three.
}

void CTF10CfGuiApp::StartPabxTransfer() {
    if (!UsesPabxSettings() || !m_app.IsPabxLink())
        return;
    // DoSystel (or DoFirmwareUpdate with /DOWNLOAD) runs here once the transfer commands join
    // the program.
    Trace::Line(kClassName, "InitInstance() PABX mode: no PABX transfer available");
}

void CTF10CfGuiApp::ExitInstance() {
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
    m_profile->Sync();
}

QString CTF10CfGuiApp::CurrentLanguage() const {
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
    return QFileInfo(other).isFile() ? other : preferred;
}

void CTF10CfGuiApp::ShowHelp(unsigned context) {
    if (!m_languageInfo)
        return;
    const QString path = HelpFilePath();
    if (!m_helpWindow)
        m_helpWindow = std::make_unique<HelpWindow>();
    if (!m_helpWindow->ShowTopic(path, context)) {
        QWidget* parent = QApplication::activeWindow();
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
    // The telephone version dialog opens from the box's versionRequested once it exists.
    box.exec();
}

void CTF10CfGuiApp::ChooseLanguage(const QString& code) {
    if (!m_profile)
        return;
    Trace::Line(kClassName, "ChooseLanguage() " + code.toStdString());
    m_profile->SetText("", kLanguageValue, Cp1252::FromQString(code));
    m_profile->Sync();
    m_prompts.inform(m_mainWindow.get(),
                     ProgramMessages::LanguageAtNextStart(code, CurrentLanguage()));
}

void CTF10CfGuiApp::UseLanguageTexts(const QString& code) {
    const QString path = m_programDirectory + QStringLiteral("/lang/") + m_programBaseName +
                         QLatin1Char('_') + code + QStringLiteral(".txt");
    InstallUiTextStore(UiTextFile::Load(LocalPath(path), &m_edition.Strings()));
    if (m_mainWindow)
        m_mainWindow->ApplyTexts();
}

unsigned CTF10CfGuiApp::ActiveHelpContext() const {
    QWidget* window = QApplication::activeModalWidget();
    if (!window)
        window = QApplication::activeWindow();
    const QVariant id = window ? window->property(UiTextApply::kDialogIdProperty) : QVariant();
    return id.isValid() ? id.toUInt() : IDR_MAINFRAME;
}

bool CTF10CfGuiApp::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1 &&
        static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier) {
        ShowHelp(ActiveHelpContext());
        return true;
    }
    return QObject::eventFilter(watched, event);
}
