#pragma once

#include "AppTransferCommands.h"
#include "QtTranslations.h"
#include "SafeWriteGui.h"
#include "UserPrompts.h"
#include "app/CTF10CfApp.h"
#include "data/CData_All.h"
#include "platform/EditionResources.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

class AboutBox;
class AppTransferCommands;
class CLanguageInfo;
class HelpWindow;
class CMainFrame;
class CTF10CfView;
class DocumentCommands;
class QtProfileStore;
class QtTimerHost;
struct ProgramArguments;

// The program's start-up, its shell commands (help, about, language) and its exit, around the
// application object of the core.
//
// Start-up order: edition resources, edition strings, start-up directory, PABX settings file
// (editions ORVEX, KAVLAN, SUDERIA), settings key, language information and text store with the
// signature question, data sets, settings profile, command line, stored telephone type, main
// window. The settings key is chosen before the language information, which reads the language
// below it; the command line is read before the stored telephone type is selected, so that the
// properties are computed once with the start-up modes they depend on.
class CTF10CfGuiApp : public QObject {
    Q_OBJECT
public:
    // Exit codes of a start-up that ended early.
    static constexpr int kExitBadCommandLine = 1;
    static constexpr int kExitEditionMissing = 2;
    static constexpr int kExitTextsRefused = 3;
    static constexpr int kExitScreenshotsFailed = 4;
    static constexpr int kExitDocumentNotOpened = 5;
    static constexpr int kExitSettingsUnusable = 6;

    explicit CTF10CfGuiApp(UserPrompts prompts = UserPrompts::Standard());
    ~CTF10CfGuiApp() override;

    // Where Res_Pb.rcc, lang/, Help/ and pabx.ini are, and the program's base name that the
    // language files begin with. By default the program's own folder and file name.
    void SetProgramLocation(const QString& directory, const QString& baseName);

    // The whole run: start-up, the event loop (or the screenshots), exit. Returns the exit code.
    int Run(const QStringList& arguments);
    // The dialogs of the transfer commands (before InitInstance; tests script them).
    void SetTransferPrompts(TransferPrompts prompts) { m_transferPrompts = std::move(prompts); }
    void SetSafeWritePrompts(SafeWritePrompts prompts) { m_safeWritePrompts = std::move(prompts); }
    // Start-up; false when it ended early (ExitCode() says why).
    bool InitInstance(const ProgramArguments& arguments);
    // Writes the settings profile back (once).
    void ExitInstance();
    int ExitCode() const { return m_nExitCode; }

    void ShowHelp(unsigned context);
    // The help file of the current language (or the other kind of help when only that exists).
    QString HelpFilePath() const;
    void ShowAbout();
    // Stores the language for the next start.
    void ChooseLanguage(const QString& code);
    // Puts the text file of a language into use now (the screenshots show every language).
    void UseLanguageTexts(const QString& code);

    CTF10CfApp& App() { return m_app; }
    CMainFrame* MainFrame() const { return m_mainWindow.get(); }
    CTF10CfView* View() const { return m_pView; }
    DocumentCommands* Document() const { return m_documentCommands.get(); }
    AppTransferCommands* Transfers() const { return m_transferCommands.get(); }
    HelpWindow* Help() const { return m_helpWindow.get(); }
    const CLanguageInfo* LanguageInfo() const { return m_languageInfo.get(); }
    const EditionResources& Edition() const { return m_edition; }
    const QString& StartupDirectory() const { return m_startupDirectory; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool LoadEdition(const QString& path);
    bool UsesPabxSettings() const;
    void DoPabx();
    void CreateLanguageInformation();
    bool CreateTextStore();
    void CreateDataSets();
    bool CreateMainWindow(const ProgramArguments& arguments);
    bool OpenFirstDocument(const ProgramArguments& arguments);
    void CopyDocumentIntoOtherDataSets();
    bool StartPabxTransfer();
    unsigned ActiveHelpContext() const;
    QString CurrentLanguage() const;

    UserPrompts m_prompts;
    TransferPrompts m_transferPrompts = TransferPrompts::Standard();
    SafeWritePrompts m_safeWritePrompts = SafeWritePrompts::Standard();
    CTF10CfApp m_app;
    EditionResources m_edition;
    QString m_programDirectory;
    QString m_programBaseName;
    QString m_startupDirectory;
    std::vector<std::string> m_profileKeyPath;
    std::unique_ptr<QtTimerHost> m_timerHost;
    std::unique_ptr<CLanguageInfo> m_languageInfo;
    std::unique_ptr<QtProfileStore> m_profile;
    std::unique_ptr<CMainFrame> m_mainWindow;
    CTF10CfView* m_pView = nullptr; // owned by the main frame
    std::unique_ptr<DocumentCommands> m_documentCommands;
    std::unique_ptr<AppTransferCommands> m_transferCommands;
    std::unique_ptr<SafeWriteGui> m_safeWrite;
    std::unique_ptr<HelpWindow> m_helpWindow;
    QtTranslations m_qtTranslations;
    int m_nExitCode = 0;
    bool m_bProfileRead = false;
};
