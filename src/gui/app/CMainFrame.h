#pragma once

#include "FramePrompts.h"
#include "app/ProfileSettings.h"
#include "common_files/CLanguageInfo.h"

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <map>
#include <string>
#include <vector>

class CTF10CfApp;
class CTF10CfView;
class DocumentCommands;
class PrintLayout;
class ProfileStore;
class QLabel;
class QMenu;
class QToolBar;
class TransferCommands;

// The program's main window: the main menu with its six pop-ups in their fixed order (File,
// Telephone, Phonebook, View, Language, Help), each item carrying its command id so that the
// language text file can replace its text; the tool bar; the status bar with the entry-count
// and link panes; the window placement kept in the settings profile; the simulation marker in
// the title. It hosts the document's view and sends the document commands and the transfer
// commands on; the phonebook export and the test fill are its own.
class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    // The title's marker of a simulation run.
    static constexpr char kSimulationMarker[] = "  SIMULATION";

    // app: the application object whose properties and data sets the commands use; null for a
    // frame without a document (only the shell commands work).
    explicit CMainFrame(CTF10CfApp* app = nullptr, QWidget* parent = nullptr,
                        FramePrompts prompts = FramePrompts::Standard());
    ~CMainFrame() override;

    // The title the window shows for an untitled document: its name, " - ", the program title.
    static QString ProgramTitle();

    // Puts the current user-interface texts onto the title, the menu and the tool bar.
    void ApplyTexts();
    // One checkable entry per installed language (command id of its slot); the current one is
    // checked.
    void
    SetLanguages(const std::array<CLanguageInfo::Slot, CLanguageInfo::kSlotCount>& languageSlots,
                 const std::string& currentLanguage);
    // The picture shown while no view is attached.
    void SetEditionPicture(const QString& path);

    // The view becomes the frame's centre; the commands act on it. Neither is owned.
    void AttachDocument(CTF10CfView* view, DocumentCommands* commands);
    void SetTransferCommands(TransferCommands* commands);

    // Window placement from and into the settings profile's screen values.
    void PlaceFrom(const ProfileSettings& settings);
    void StorePlacement(ProfileSettings& settings) const;
    // Sizes the window for the largest page the document's pages may need: its minimum shows
    // every control of every page; a window that has only the edition's minimum size (a new
    // profile) gets the size that shows every page at its preferred size.
    void FitToPages();
    // The size FitToPages gives a new profile's window.
    QSize DefaultSize() const { return m_defaultSize; }
    // Tool bar and status bar visibility and docking, kept under "BarState".
    void RestoreBarState(const ProfileStore& profile);
    void SaveBarState(ProfileStore& profile) const;
    // Where the close event stores the placement and the bar state (not owned; may be null).
    void SetProfile(ProfileSettings* settings, ProfileStore* profile);

    // Enables the commands that depend on the modes, the telephone and the phonebook.
    void UpdateCommands();
    // The document's title (code page already converted), shown before the program title.
    void SetDocumentTitle(const QString& documentTitle);
    void SetLinkPaneText(const QString& text);

    // Writes the document's phonebook to a file, as text, CSV or vCard by the file's extension
    // (docview/PhonebookExport.h); false with a trace line when the file cannot be written.
    bool ExportPhonebook(const QString& path);
    // The export dialog's file types, each naming its encoding.
    QString ExportFilter() const;
    // The export command: asks for the file, writes it, reports a failure.
    void OnFileExportDialname();
    void OnFileDebugDialnameFill();
    // The phonebook printout through the program's print path (docview/PrintService.h);
    // without the phonebook part these commands are disabled and do nothing.
    void OnFilePrint();
    void OnFilePrintPreview();
    void OnFilePrintSetup();
    // The configuration report (docview/ConfigurationReport.h) on a printer the user chooses.
    void OnFilePrintConfig();
    // The import commands: the simple or extended text import or the vCard import, then the
    // pages show the new phonebook.
    void OnFileImport(unsigned commandId);

    QAction* Command(unsigned commandId) const;
    QMenu* FileMenu() const { return m_fileMenu; }
    QMenu* LanguageMenu() const { return m_languageMenu; }
    QMenu* HelpMenu() const { return m_helpMenu; }
    QToolBar* ToolBar() const { return m_toolBar; }
    QLabel* CountPane() const { return m_countPane; }
    // The link pane; hidden while the telephone has none.
    QLabel* LinkPane() const { return m_linkPane; }

signals:
    // context: the help context to show, 0 for the help's first page.
    void helpRequested(unsigned context);
    void aboutRequested();
    void languageChosen(const QString& code);
    // A phonebook editing command for the phonebook page (after that page was activated).
    void phonebookPageCommand(unsigned commandId);

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool event(QEvent* event) override;

private:
    QMenu* AddPopup(const QString& title, bool visible);
    QAction* AddCommand(QMenu* menu, unsigned commandId, const QString& text);
    void BuildMenus();
    void BuildFileMenu();
    void BuildPrintCommands(QMenu* file);
    void BuildImportCommands(QMenu* file);
    void BuildTransferMenu();
    void BuildPhonebookMenu();
    void BuildViewMenu(QMenu* view);
    void BuildToolBar();
    void BuildStatusBar();
    void ShowRecentFiles(const QStringList& files);
    void RunDocumentCommand(bool (DocumentCommands::*command)());
    void RunTransfer(int (TransferCommands::*command)());
    void RunPhonebookPageCommand(unsigned commandId);
    bool HasPhonebookPage() const;
    bool PreparePhonebookPrint();
    // Prints through the program's print path; a failure is told to the user.
    void PrintAndReport(PrintLayout& layout);
    void ShowCount();
    void ApplyToolTips();
    void AddSimulationMarker();
    bool IsSimulation() const;

    CTF10CfApp* m_pApp;
    QSize m_defaultSize{800, 600};
    FramePrompts m_prompts;
    QPointer<CTF10CfView> m_pView;
    DocumentCommands* m_pDocCommands = nullptr;
    TransferCommands* m_pTransfer = nullptr;
    ProfileSettings* m_pSettings = nullptr;
    ProfileStore* m_pProfile = nullptr;
    std::map<unsigned, QAction*> m_commands;
    QMenu* m_fileMenu = nullptr;
    std::vector<QAction*> m_recentActions;
    QMenu* m_languageMenu = nullptr;
    QMenu* m_helpMenu = nullptr;
    QToolBar* m_toolBar = nullptr;
    QLabel* m_countPane = nullptr;
    QLabel* m_linkPane = nullptr;
    QLabel* m_picture = nullptr;
    QString m_documentTitle;
};
