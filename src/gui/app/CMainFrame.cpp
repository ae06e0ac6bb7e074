/*
 * Builds the program's main window, with menus, tool bar and status bar created from command ids.
 * Every command action is kept in m_commands, so texts, tool tips and enabled states can be
 * reapplied by id. Document and transfer commands go through pointers that AttachDocument and
 * SetTransferCommands set later; until then those commands do nothing. UpdateCommands recomputes
 * the enabled states when a menu opens, when the window activates and after each command.
 * Questions and errors go through FramePrompts, and placement and bar state are exchanged with the
 * settings profile.
 */
#include "CMainFrame.h"
#include "common_files/UiString.h"

#include "PhonebookFile.h"
#include "app/CTF10CfApp.h"
#include "app/ProfileStore.h"
#include "common_files/ResourceIds.h"
#include "common_files/StringSource.h"
#include "common_files/Trace.h"
#include "common_files/UiTextApply.h"
#include "data/CData_All.h"
#include "docview/CTF10CfView.h"
#include "docview/ConfigurationReport.h"
#include "docview/DocumentCommands.h"
#include "docview/DocumentNames.h"
#include "docview/PhonebookExport.h"
#include "docview/PhonebookPrintLayout.h"
#include "docview/PrintService.h"
#include "docview/ReportPrintLayout.h"
#include "docview/SafeWriteSettings.h"
#include "docview/TransferCommands.h"
#include "import/CDlg_Import_NameMsn_Ex.h"
#include "import/CDlg_Import_vCard.h"
#include "pages/CPpS_DialName.h"
#include "pages/CPropertyPageBase.h"
#include "pages/CPropertySheetView.h"
#include "pages/PageSizes.h"
#include "platform/Cp1252.h"
#include "platform/QtProfileStore.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QRegularExpression>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr char kClass[] = "CMainFrame";
constexpr char kBarStateSection[] = "BarState";
constexpr char kBarStateKey[] = "State";
constexpr int kToolTipMax = 80;

// A string of the text store or the edition, or the built-in text when neither has one.
// The part of a command's string after its first line feed: the tool tip.
QString ToolTipOf(unsigned commandId) {
    const QString text = Cp1252::ToQString(LoadUiString(commandId));
    const qsizetype feed = text.indexOf(QLatin1Char('\n'));
    // For a string such as "Opens a file\nOpen" the tip is "Open", cut to kToolTipMax characters.
    // A string without a line feed gives an empty tip, which ApplyToolTips replaces with the
    // action's text.
    return feed < 0 ? QString() : text.mid(feed + 1).left(kToolTipMax);
}

// A Qt name filter list from a "description|patterns||" filter string.
QString NameFilter(unsigned stringId, const QString& builtIn) {
    QStringList filters;
    for (const auto& entry : DocumentNames::FilterEntries(LoadUiString(stringId))) {
        const QString description = Cp1252::ToQString(entry.description);
        // Semicolons between patterns become blanks. "Text files" with "*.txt;*.csv" gives "Text
        // files (*.txt *.csv)", while a description that already holds a parenthesis is kept as it
        // is.
        const QString patterns = Cp1252::ToQString(entry.patterns).replace(';', ' ');
        filters << (description.contains('(') ? description : description + " (" + patterns + ')');
    }
    // When FilterEntries yields no entries, the built-in filter is returned unchanged.
    return filters.isEmpty() ? builtIn : filters.join(QStringLiteral(";;"));
}

} // namespace

CMainFrame::CMainFrame(CTF10CfApp* app, QWidget* parent, FramePrompts prompts)
    : QMainWindow(parent), m_pApp(app), m_prompts(std::move(prompts)) {
    setProperty(UiTextApply::kDialogIdProperty, IDR_MAINFRAME);
    // Menus come first: BuildViewMenu creates m_toolBar, and BuildToolBar looks its actions up by
    // id, so this order is required.
    BuildMenus();
    BuildToolBar();
    BuildStatusBar();
    auto* centre = new QWidget(this);
    m_picture = new QLabel(centre);
    m_picture->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(centre);
    layout->addWidget(m_picture);
    setCentralWidget(centre);
    // The edition's minimum applies only when both sizes are positive.
    if (m_pApp && m_pApp->m_nFrameMinDX > 0 && m_pApp->m_nFrameMinDY > 0)
        setMinimumSize(m_pApp->m_nFrameMinDX, m_pApp->m_nFrameMinDY);
    // A starting size; PlaceFrom and FitToPages set other sizes when they are called.
    resize(800, 600);
    // Texts and enabled states are applied once every action exists.
    ApplyTexts();
    UpdateCommands();
}

CMainFrame::~CMainFrame() = default;

QString CMainFrame::ProgramTitle() {
    // The document template string: title, untitled document name, ...
    const QString untitled = UiString(IDR_MAINFRAME, QString()).section(QLatin1Char('\n'), 1, 1);
    return (untitled.isEmpty() ? QStringLiteral("Untitled") : untitled) + QStringLiteral(" - ") +
           UiString(AFX_IDS_APP_TITLE, QStringLiteral("TF10 Configurator"));
}

QMenu* CMainFrame::AddPopup(const QString& title, bool visible) {
    QMenu* menu = menuBar()->addMenu(title);
    menu->menuAction()->setVisible(visible);
    // Each time a pop-up opens, enabled states are refreshed and its texts reapplied, so it
    // reflects the current document.
    connect(menu, &QMenu::aboutToShow, this, [this, menu] {
        UpdateCommands();
        UiTextApply::ApplyToMenu(menu);
    });
    return menu;
}

QAction* CMainFrame::AddCommand(QMenu* menu, unsigned commandId, const QString& text) {
    QAction* action = menu->addAction(text);
    UiTextApply::SetId(action, commandId);
    // Registering by id lets Command, ApplyToolTips and UpdateCommands reach the action; an action
    // added again under the same id replaces the earlier one in the map.
    m_commands[commandId] = action;
    return action;
}

QAction* CMainFrame::Command(unsigned commandId) const {
    const auto found = m_commands.find(commandId);
    return found == m_commands.end() ? nullptr : found->second;
}

void CMainFrame::BuildMenus() {
    m_fileMenu = AddPopup(tr("&File"), true);
    BuildFileMenu();
    const bool withDocument = m_pApp != nullptr;
    // The telephone and phonebook pop-ups need the document's data sets.
    AddPopup(tr("&Telephone"), withDocument);
    BuildTransferMenu();
    // withDocument is tested first, so m_pApp is read only when it is not null.
    AddPopup(tr("&Phonebook"), withDocument && m_pApp->m_bAppDialName);
    BuildPhonebookMenu();
    BuildViewMenu(AddPopup(tr("&View"), withDocument));
    m_languageMenu = AddPopup(tr("&Language"), true);
    QMenu* help = m_helpMenu = AddPopup(tr("&Help"), true);
    connect(AddCommand(help, ID_HELP_FINDER, tr("&Help topics")), &QAction::triggered, this,
            [this] { emit helpRequested(0); });
    help->addSeparator();
    connect(AddCommand(help, ID_APP_ABOUT, tr("&About TF10 Configurator...")), &QAction::triggered,
            this, &CMainFrame::aboutRequested);
}

void CMainFrame::BuildFileMenu() {
    QMenu* file = m_fileMenu;
    if (m_pApp) {
        // Routes an action to a DocumentCommands member through RunDocumentCommand, which does
        // nothing while m_pDocCommands is null.
        const auto document = [this](QAction* action, bool (DocumentCommands::*command)()) {
            connect(action, &QAction::triggered, this,
                    [this, command] { RunDocumentCommand(command); });
        };
        document(AddCommand(file, ID_FILE_NEW, tr("&New")), &DocumentCommands::FileNew);
        document(AddCommand(file, ID_FILE_OPEN, tr("&Open...")), &DocumentCommands::FileOpen);
        document(AddCommand(file, ID_FILE_SAVE, tr("&Save")), &DocumentCommands::FileSave);
        document(AddCommand(file, ID_FILE_SAVE_AS, tr("Save &as...")),
                 &DocumentCommands::FileSaveAs);
        document(AddCommand(file, ID_FILE_COMPARE, tr("Co&mpare with...")),
                 &DocumentCommands::FileCompare);
        // AddCommand has just registered these ids, so Command cannot return null here.
        Command(ID_FILE_NEW)->setShortcut(QKeySequence::New);
        Command(ID_FILE_OPEN)->setShortcut(QKeySequence::Open);
        Command(ID_FILE_SAVE)->setShortcut(QKeySequence::Save);
        file->addSeparator();
        BuildPrintCommands(file);
        if (m_pApp->m_bAppDialName) {
            connect(AddCommand(file, ID_FILE_EXPORT_DIALNAME, tr("&Export phonebook...")),
                    &QAction::triggered, this, &CMainFrame::OnFileExportDialname);
            file->addSeparator();
            BuildImportCommands(file);
        }
        file->addSeparator();
    }
    // Exit is always the last entry; ShowRecentFiles inserts the recent files in front of it.
    QAction* exit = AddCommand(file, ID_APP_EXIT, tr("E&xit"));
    // Closing goes through closeEvent, which cancels when SaveModified returns false.
    connect(exit, &QAction::triggered, this, &QWidget::close);
}

void CMainFrame::BuildPrintCommands(QMenu* file) {
    connect(AddCommand(file, ID_FILE_PRINT, tr("&Print...")), &QAction::triggered, this,
            &CMainFrame::OnFilePrint);
    Command(ID_FILE_PRINT)->setShortcut(QKeySequence::Print);
    connect(AddCommand(file, ID_FILE_PRINT_PREVIEW, tr("Print pre&view")), &QAction::triggered,
            this, &CMainFrame::OnFilePrintPreview);
    connect(AddCommand(file, ID_FILE_PRINT_SETUP, tr("P&rint setup...")), &QAction::triggered, this,
            &CMainFrame::OnFilePrintSetup);
    // The configuration report is offered only when the edition has configuration pages.
    if (m_pApp->m_bAppCfg)
        connect(AddCommand(file, ID_FILE_PRINT_CONFIG, tr("Print &configuration...")),
                &QAction::triggered, this, &CMainFrame::OnFilePrintConfig);
    file->addSeparator();
}

void CMainFrame::BuildImportCommands(QMenu* file) {
    const std::pair<unsigned, QString> commands[] = {
        {ID_FILE_IMPORT_DIALNAME, tr("&Import phonebook...")},
        {ID_FILE_IMPORT_DIALNAME_EX, tr("Import phonebook (e&xtended)...")},
        {ID_FILE_IMPORT_VCARD, tr("Import &vCard...")}};
    for (const auto& [id, text] : commands)
        connect(AddCommand(file, id, text), &QAction::triggered, this,
                [this, id = id] { OnFileImport(id); });
    file->addSeparator();
}

void CMainFrame::OnFileImport(unsigned commandId) {
    Trace::Line(kClass, "OnFileImport()");
    if (!m_pApp || !m_pApp->m_pDataDoc)
        return;
    // The pages' values go into the document first; invalid input on a page stops the import.
    if (m_pView && !m_pView->MoveDataViewToDoc())
        return;
    CData_All& data = *m_pApp->m_pDataDoc;
    std::unique_ptr<QDialog> dialog;
    // The vCard and extended commands choose their own dialogs; any other id opens the plain
    // name/MSN import.
    if (commandId == ID_FILE_IMPORT_VCARD)
        dialog = std::make_unique<CDlg_Import_vCard>(data, m_pProfile, this);
    else if (commandId == ID_FILE_IMPORT_DIALNAME_EX)
        dialog = std::make_unique<CDlg_Import_NameMsn_Ex>(data, m_pProfile, this);
    else
        dialog = std::make_unique<CDlg_Import_NameMsn>(data, m_pProfile, this);
    // Only an accepted import refreshes the pages from the document; enabled states are refreshed
    // in every case.
    if (CPpS_DialName::RunDialog(*dialog) == QDialog::Accepted && m_pView)
        m_pView->MoveDataDocToView();
    UpdateCommands();
}

void CMainFrame::BuildTransferMenu() {
    if (!m_pApp)
        return;
    // The Telephone pop-up is the second menu-bar entry, as BuildMenus adds it.
    QMenu* telephone = menuBar()->actions().at(1)->menu();
    const auto transfer = [this](QAction* action, int (TransferCommands::*command)()) {
        connect(action, &QAction::triggered, this, [this, command] { RunTransfer(command); });
    };
    if (m_pApp->m_bAppCfg) {
        transfer(AddCommand(telephone, ID_FILE_RX_CFG, tr("&Read configuration")),
                 &TransferCommands::DoRxCfg);
        transfer(AddCommand(telephone, ID_FILE_TX_CFG, tr("&Write configuration")),
                 &TransferCommands::DoTxCfg);
    }
    if (m_pApp->m_bAppDialName) {
        // The separator is added only when both the configuration and the phonebook groups are
        // present.
        if (m_pApp->m_bAppCfg)
            telephone->addSeparator();
        transfer(AddCommand(telephone, ID_FILE_RX_DIALNAME, tr("Read &phonebook")),
                 &TransferCommands::DoRxDialName);
        transfer(AddCommand(telephone, ID_FILE_TX_DIALNAME, tr("Write p&honebook")),
                 &TransferCommands::DoTxDialName);
    }
    BuildSafeWriteSwitches(telephone);
}

// Switches of the steps around a write, kept in the settings profile as soon as they change.
void CMainFrame::BuildSafeWriteSwitches(QMenu* telephone) {
    telephone->addSeparator();
    const struct {
        unsigned id;
        const char* text;
        // A member pointer, so one loop can read and write each switch's field of
        // SafeWriteSettings.
        int SafeWriteSettings::*value;
    } switches[] = {
        {ID_SAFEWRITE_BACKUP, "&Back up the telephone before writing",
         &SafeWriteSettings::m_bBackup},
        {ID_SAFEWRITE_SHOW_CHANGES, "&Show the changes before writing",
         &SafeWriteSettings::m_bShowChanges},
        {ID_SAFEWRITE_VERIFY, "&Verify after writing", &SafeWriteSettings::m_bVerify},
    };
    for (const auto& entry : switches) {
        QAction* action = AddCommand(telephone, entry.id, tr(entry.text));
        action->setCheckable(true);
        const auto value = entry.value;
        // Before the menu shows, each switch rereads the profile, so values changed elsewhere show
        // up.
        connect(telephone, &QMenu::aboutToShow, action, [this, action, value] {
            SafeWriteSettings settings;
            settings.Read(QtProfileStore(m_pApp->ProfileKeyPath()));
            action->setChecked(settings.*value != 0);
        });
        // A toggle reads all switches, changes only this one and writes them all back, so the
        // other stored values are kept.
        connect(action, &QAction::toggled, this, [this, value](bool on) {
            QtProfileStore store(m_pApp->ProfileKeyPath());
            SafeWriteSettings settings;
            settings.Read(store);
            settings.*value = on ? 1 : 0;
            settings.Write(store);
        });
    }
}

void CMainFrame::BuildPhonebookMenu() {
    if (!m_pApp)
        return;
    // The Phonebook pop-up is the third menu-bar entry.
    QMenu* phonebook = menuBar()->actions().at(2)->menu();
    const std::pair<unsigned, const char*> pageCommands[] = {
        {ID_DIALNAME_NEW, "&New entry"},
        {ID_DIALNAME_EDIT, "&Edit entry..."},
        {ID_DIALNAME_DELETE, "&Delete entry"},
        {ID_DIALNAME_FIND, "&Find..."},
        {ID_DIALNAME_PREFIX, "&Prefix rules..."}};
    for (const auto& [id, text] : pageCommands) {
        connect(AddCommand(phonebook, id, tr(text)), &QAction::triggered, this,
                [this, id = id] { RunPhonebookPageCommand(id); });
    }
    phonebook->addSeparator();
    connect(AddCommand(phonebook, ID_FILE_DEBUG_DIALNAME_FILL, tr("Fill with &test entries")),
            &QAction::triggered, this, &CMainFrame::OnFileDebugDialnameFill);
}

void CMainFrame::BuildViewMenu(QMenu* view) {
    // The tool bar is created here, not in BuildToolBar, so its toggle action can sit in the View
    // menu; BuildToolBar relies on it existing.
    m_toolBar = new QToolBar(this);
    m_toolBar->setObjectName(QStringLiteral("ToolBar"));
    m_toolBar->setWindowTitle(tr("&Toolbar"));
    QAction* toolBar = m_toolBar->toggleViewAction();
    view->addAction(toolBar);
    UiTextApply::SetId(toolBar, ID_VIEW_TOOLBAR);
    QAction* statusBarShown = AddCommand(view, ID_VIEW_STATUS_BAR, tr("&Status bar"));
    statusBarShown->setCheckable(true);
    // Starts checked because the status bar starts visible.
    statusBarShown->setChecked(true);
    connect(statusBarShown, &QAction::toggled, this,
            [this](bool on) { statusBar()->setVisible(on); });
}

void CMainFrame::BuildToolBar() {
    addToolBar(Qt::TopToolBarArea, m_toolBar);
    m_toolBar->setAllowedAreas(Qt::AllToolBarAreas);
    m_toolBar->setMovable(true);
    const std::pair<unsigned, QStyle::StandardPixmap> buttons[] = {
        {ID_FILE_NEW, QStyle::SP_FileIcon},
        {ID_FILE_OPEN, QStyle::SP_DialogOpenButton},
        {ID_FILE_SAVE, QStyle::SP_DialogSaveButton},
        {0, QStyle::SP_CustomBase},
        {ID_FILE_RX_CFG, QStyle::SP_ArrowDown},
        {ID_FILE_TX_CFG, QStyle::SP_ArrowUp},
        {ID_FILE_RX_DIALNAME, QStyle::SP_FileDialogDetailedView},
        {ID_FILE_TX_DIALNAME, QStyle::SP_FileDialogListView},
        {0, QStyle::SP_CustomBase},
        {ID_APP_ABOUT, QStyle::SP_MessageBoxInformation}};
    for (const auto& [id, icon] : buttons) {
        // Id 0 marks a separator. Ids whose action was never created, such as the transfer
        // commands without m_pApp, get no button.
        if (id == 0) {
            m_toolBar->addSeparator();
            continue;
        }
        if (QAction* action = Command(id)) {
            action->setIcon(style()->standardIcon(icon));
            m_toolBar->addAction(action);
        }
    }
}

void CMainFrame::BuildStatusBar() {
    QStatusBar* bar = statusBar();
    // The entry-count pane exists only when the edition has a phonebook.
    if (m_pApp && m_pApp->m_bAppDialName) {
        m_countPane = new QLabel(bar);
        UiTextApply::SetId(m_countPane, ID_INDICATOR_COUNT);
        bar->addPermanentWidget(m_countPane);
    }
    if (m_pApp) {
        // Shown while the telephone has the pane; a transfer may change that.
        m_linkPane = new QLabel(bar);
        UiTextApply::SetId(m_linkPane, ID_INDICATOR_PORT);
        // The link pane's text comes from the app now; later changes arrive through
        // SetLinkPaneText.
        m_linkPane->setText(Cp1252::ToQString(m_pApp->LinkPaneText()));
        bar->addPermanentWidget(m_linkPane);
        m_linkPane->setVisible(m_pApp->Properties().m_bLinkPane != 0);
    }
}

void CMainFrame::ApplyTexts() {
    // A kept document title is reapplied so its program part follows the newly loaded strings.
    if (m_documentTitle.isEmpty())
        setWindowTitle(ProgramTitle());
    else
        SetDocumentTitle(m_documentTitle);
    UiTextApply::ApplyToDialog(this, IDR_MAINFRAME, IDR_MAINFRAME);
    for (QAction* entry : menuBar()->actions())
        if (QMenu* menu = entry->menu())
            UiTextApply::ApplyToMenu(menu);
    ApplyToolTips();
    // The idle message replaces whatever the status bar showed, such as a transfer result.
    statusBar()->showMessage(UiString(AFX_IDS_IDLEMESSAGE, QString()));
    ShowCount();
    AddSimulationMarker();
}

void CMainFrame::ApplyToolTips() {
    for (const auto& [id, action] : m_commands) {
        const QString tip = ToolTipOf(id);
        // Without a tool tip in the string, the menu text with its '&' marks removed is used. The
        // status tip is the string's first line.
        action->setToolTip(tip.isEmpty() ? action->text().remove(QLatin1Char('&')) : tip);
        action->setStatusTip(Cp1252::ToQString(LoadUiString(id)).section(QLatin1Char('\n'), 0, 0));
    }
}

void CMainFrame::SetLanguages(
    const std::array<CLanguageInfo::Slot, CLanguageInfo::kSlotCount>& languageSlots,
    const std::string& currentLanguage) {
    // Rebuilds the menu on each call; clear removes the previous language actions.
    m_languageMenu->clear();
    auto* group = new QActionGroup(m_languageMenu);
    const QString current = QString::fromStdString(currentLanguage);
    for (const CLanguageInfo::Slot& slot : languageSlots) {
        if (!slot.present)
            continue;
        const QString code = QString::fromStdString(slot.code);
        QAction* action = m_languageMenu->addAction(code);
        UiTextApply::SetId(action, slot.commandId);
        action->setCheckable(true);
        // The comparison ignores case, so "de" matches "DE".
        action->setChecked(code.compare(current, Qt::CaseInsensitive) == 0);
        group->addAction(action);
        // The group makes the choices exclusive. The frame only emits languageChosen; switching
        // the language is left to whatever connects to it.
        connect(action, &QAction::triggered, this, [this, code] { emit languageChosen(code); });
    }
}

void CMainFrame::SetEditionPicture(const QString& path) {
    if (m_picture)
        m_picture->setPixmap(QPixmap(path));
}

void CMainFrame::AttachDocument(CTF10CfView* view, DocumentCommands* commands) {
    m_pView = view;
    m_pDocCommands = commands;
    // setCentralWidget deletes the old central widget and with it the picture label, so m_picture
    // is cleared and SetEditionPicture stops using it.
    m_picture = nullptr;
    setCentralWidget(view);
    if (!commands)
        return;
    // A new title follows every new, open and save: the pages and the phonebook may differ.
    connect(commands, &DocumentCommands::titleChanged, this, [this](const QString& title) {
        SetDocumentTitle(title);
        UpdateCommands();
    });
    connect(commands, &DocumentCommands::recentFilesChanged, this, &CMainFrame::ShowRecentFiles);
    connect(view, &CTF10CfView::linkPaneTextChanged, this, &CMainFrame::SetLinkPaneText);
    ShowRecentFiles(commands->RecentFiles());
    SetDocumentTitle(commands->Title());
}

void CMainFrame::SetTransferCommands(TransferCommands* commands) {
    m_pTransfer = commands;
    UpdateCommands();
}

void CMainFrame::ShowRecentFiles(const QStringList& files) {
    if (!m_pApp)
        return;
    // The previous recent-file actions and their separator are dropped from the map and deleted
    // before the new list is inserted.
    for (QAction* old : m_recentActions) {
        m_commands.erase(UiTextApply::IdOf(old));
        delete old;
    }
    m_recentActions.clear();
    QAction* before = Command(ID_APP_EXIT);
    // The recent files sit above Exit, with their own separator.
    for (int i = 0; i < files.size(); ++i) {
        const QString path = files.at(i);
        // The second file "a.cfg" reads "&2 a.cfg" and gets id ID_FILE_MRU_FILE1 + 1.
        auto* action = new QAction(QStringLiteral("&%1 %2").arg(i + 1).arg(path), this);
        UiTextApply::SetId(action, ID_FILE_MRU_FILE1 + i);
        m_fileMenu->insertAction(before, action);
        m_recentActions.push_back(action);
        connect(action, &QAction::triggered, this, [this, path] {
            // The file opens only after SaveModified allows the current document to be replaced.
            if (m_pDocCommands && m_pDocCommands->SaveModified())
                m_pDocCommands->OpenPath(path);
            UpdateCommands();
        });
    }
    // The separator is added only when there are files and is deleted along with them on the next
    // call.
    if (!files.isEmpty())
        m_recentActions.push_back(m_fileMenu->insertSeparator(before));
}

void CMainFrame::RunDocumentCommand(bool (DocumentCommands::*command)()) {
    if (m_pDocCommands)
        (m_pDocCommands->*command)();
    UpdateCommands();
}

void CMainFrame::RunTransfer(int (TransferCommands::*command)()) {
    if (m_pTransfer)
        (m_pTransfer->*command)();
    UpdateCommands();
}

bool CMainFrame::HasPhonebookPage() const {
    return m_pView && m_pView->Sheet() && m_pView->PagePosition(IDD_DLGS_DIALNAME) >= 0;
}

void CMainFrame::RunPhonebookPageCommand(unsigned commandId) {
    if (!HasPhonebookPage())
        return;
    const int position = m_pView->PagePosition(IDD_DLGS_DIALNAME);
    // The command reaches the page only when it became the active page; if SetActivePage returns
    // false, nothing runs and nothing is emitted.
    if (m_pView->Sheet()->SetActivePage(position)) {
        if (auto* page = dynamic_cast<CPpS_DialName*>(m_pView->Page(position)))
            page->OnCommand(commandId);
        emit phonebookPageCommand(commandId);
    }
    UpdateCommands();
}

bool CMainFrame::IsSimulation() const {
    return m_pApp && m_pApp->m_bSimulation;
}

void CMainFrame::UpdateCommands() {
    if (!m_pApp)
        return;
    const auto enable = [this](unsigned id, bool on) {
        if (QAction* action = Command(id))
            action->setEnabled(on);
    };
    // In QPX mode the app's PABX permissions decide the configuration transfers; otherwise the
    // phone type's properties do. Phonebook transfers need only the transfer commands.
    const bool qpx = m_pApp->m_bQPX != 0;
    const PhoneTypeProperties& props = m_pApp->Properties();
    const bool transfers = m_pTransfer != nullptr;
    enable(ID_FILE_RX_CFG,
           transfers && (qpx ? m_pApp->m_bPabxRxAllowed != 0 : props.m_bRxCfgEnabled != 0));
    enable(ID_FILE_TX_CFG,
           transfers && (qpx ? m_pApp->m_bPabxTxAllowed != 0 : props.m_bTxCfgEnabled != 0));
    enable(ID_FILE_RX_DIALNAME, transfers);
    enable(ID_FILE_TX_DIALNAME, transfers);
    const CData_All* data = m_pApp->m_pDataDoc.get();
    // data is checked as part of page, so the calls below dereference it only when it is present.
    const bool page = HasPhonebookPage() && data;
    enable(ID_DIALNAME_NEW, page && !data->IsDialNameFull());
    const bool entries = page && !data->IsDialNameEmpty();
    constexpr unsigned kEntryCommands[] = {ID_DIALNAME_EDIT, ID_DIALNAME_DELETE, ID_DIALNAME_FIND,
                                           ID_DIALNAME_PREFIX};
    for (unsigned id : kEntryCommands)
        enable(id, entries);
    enable(ID_FILE_EXPORT_DIALNAME, data != nullptr);
    // Only the phonebook is printed: without it there would be nothing but blank pages.
    const bool printable = data != nullptr && m_pApp->m_bAppDialName != 0;
    enable(ID_FILE_PRINT, printable);
    enable(ID_FILE_PRINT_PREVIEW, printable);
    enable(ID_FILE_PRINT_CONFIG, data != nullptr && m_pApp->m_bAppCfg != 0);
    enable(ID_FILE_IMPORT_DIALNAME, data != nullptr);
    enable(ID_FILE_IMPORT_DIALNAME_EX, data != nullptr);
    // vCard import is blocked when the phonebook is full, while the other imports stay enabled
    // whenever a document exists.
    enable(ID_FILE_IMPORT_VCARD, data && !data->IsDialNameFull());
    if (m_linkPane)
        m_linkPane->setVisible(props.m_bLinkPane != 0);
    // A developer's tool that overwrites every entry: offered only while tracing.
    if (QAction* fill = Command(ID_FILE_DEBUG_DIALNAME_FILL)) {
        fill->setVisible(Trace::Enabled());
        fill->setEnabled(data != nullptr && Trace::Enabled());
    }
    // File commands stay disabled until AttachDocument supplies DocumentCommands.
    for (unsigned id : {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_FILE_SAVE_AS})
        enable(id, m_pDocCommands != nullptr);
    ShowCount();
}

void CMainFrame::ShowCount() {
    if (!m_countPane || !m_pApp || !m_pApp->m_pDataDoc)
        return;
    // The pane's string ends with a sample count ("Entries: 0"); the real count takes its place.
    QString text = UiString(ID_INDICATOR_COUNT, QStringLiteral("Entries: 0"));
    // For "Entries: 0" and 12 entries, the trailing "0" is removed and the pane reads "Entries:
    // 12". A string without trailing digits just gets the count appended.
    text.remove(QRegularExpression(QStringLiteral("\\d+$")));
    m_countPane->setText(text + QString::number(m_pApp->m_pDataDoc->m_DialNames.GetCount()));
}

void CMainFrame::SetDocumentTitle(const QString& documentTitle) {
    m_documentTitle = documentTitle;
    // The program part is everything after the first " - " of ProgramTitle. With document "a.cfg"
    // the title becomes "a.cfg - TF10 Configurator".
    const QString program = ProgramTitle().section(QStringLiteral(" - "), 1);
    setWindowTitle(documentTitle.isEmpty() ? ProgramTitle()
                                           : documentTitle + QStringLiteral(" - ") + program);
    AddSimulationMarker();
}

void CMainFrame::SetLinkPaneText(const QString& text) {
    if (m_linkPane)
        m_linkPane->setText(text);
}

void CMainFrame::AddSimulationMarker() {
    // The contains check keeps repeated calls, from titles, texts and moves, from stacking the
    // marker.
    if (IsSimulation() && !windowTitle().contains(QLatin1String(kSimulationMarker)))
        setWindowTitle(windowTitle() + QLatin1String(kSimulationMarker));
}

void CMainFrame::PlaceFrom(const ProfileSettings& settings) {
    // The position is always applied. The size is applied only when both stored values are
    // positive; otherwise the current size stays.
    move(settings.m_nScreenX, settings.m_nScreenY);
    if (settings.m_nScreenDX > 0 && settings.m_nScreenDY > 0)
        resize(settings.m_nScreenDX, settings.m_nScreenDY);
}

void CMainFrame::FitToPages() {
    if (!m_pApp || !m_pApp->m_pDataDoc || !m_pView)
        return;
    const PageSizes::Sizes pages = PageSizes::Largest(*m_pApp, *m_pApp->m_pDataDoc);
    // Space for the largest page is reserved first, so the frame's minimumSizeHint below accounts
    // for it.
    m_pView->ReservePageSpace(pages.minimum);
    // The layouts learn of the pages' new minimum through posted requests; settle them first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (layout())
        layout()->invalidate();
    const QSize editionMinimum(m_pApp->m_nFrameMinDX, m_pApp->m_nFrameMinDY);
    // Decided before the new minimum can enlarge the window.
    const QSize stored = size();
    // A size no larger than the edition minimum in both directions counts as never stored and gets
    // the default size. Any other size is kept but grown to the new minimum.
    const bool newProfile =
        stored.width() <= editionMinimum.width() && stored.height() <= editionMinimum.height();
    // The explicit minimum replaces the layout's: it must hold what the layout asks for.
    setMinimumSize(QSize(0, 0));
    const QSize minimum = minimumSizeHint().expandedTo(editionMinimum);
    setMinimumSize(minimum);
    // With page minimum 400x300 and preferred 600x350, the extra is 200x50 on top of the window
    // minimum. Negative parts clamp to zero, so a preferred size below the minimum adds nothing.
    m_defaultSize = minimum + (pages.preferred - pages.minimum).expandedTo(QSize(0, 0));
    resize(newProfile ? m_defaultSize : stored.expandedTo(minimum));
}

void CMainFrame::StorePlacement(ProfileSettings& settings) const {
    // The position comes from frameGeometry, including decorations, but the size from width and
    // height, without them. This matches what move and resize take back in PlaceFrom.
    const QRect frame = frameGeometry();
    settings.m_nScreenX = frame.x();
    settings.m_nScreenY = frame.y();
    settings.m_nScreenDX = width();
    settings.m_nScreenDY = height();
}

void CMainFrame::RestoreBarState(const ProfileStore& profile) {
    // The bar state is stored as Base64 text; an empty entry leaves the default layout.
    const std::string state = profile.GetText(kBarStateSection, kBarStateKey, "");
    if (!state.empty())
        restoreState(QByteArray::fromBase64(QByteArray::fromStdString(state)));
}

void CMainFrame::SaveBarState(ProfileStore& profile) const {
    profile.SetText(kBarStateSection, kBarStateKey, saveState().toBase64().toStdString());
}

void CMainFrame::SetProfile(ProfileSettings* settings, ProfileStore* profile) {
    m_pSettings = settings;
    m_pProfile = profile;
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    // Keeping unsaved changes cancels the close; placement and bar state are stored only for a
    // close that goes ahead.
    if (m_pDocCommands && !m_pDocCommands->SaveModified()) {
        event->ignore();
        return;
    }
    if (m_pSettings)
        StorePlacement(*m_pSettings);
    if (m_pProfile)
        SaveBarState(*m_pProfile);
    QMainWindow::closeEvent(event);
}

void CMainFrame::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    AddSimulationMarker();
}

void CMainFrame::focusInEvent(QFocusEvent* event) {
    QMainWindow::focusInEvent(event);
    // Focus is passed to the view so keyboard input reaches the pages.
    if (m_pView)
        m_pView->setFocus();
    else
        Trace::Line(kClass, "OnSetFocus() GetActiveView()==NULL");
}

bool CMainFrame::event(QEvent* event) {
    // The tool bar is updated when the window becomes active, as a menu is when it opens.
    if (event->type() == QEvent::WindowActivate)
        UpdateCommands();
    return QMainWindow::event(event);
}

bool CMainFrame::ExportPhonebook(const QString& path) {
    if (!m_pApp || !m_pApp->m_pDataDoc)
        return false;
    // The path is passed in the file system's encoding, and the file format is chosen from it by
    // FormatFromPath.
    const std::string file = QFile::encodeName(path).toStdString();
    return PhonebookExport::Write(m_pApp->m_pDataDoc->m_DialNames, file,
                                  PhonebookExport::FormatFromPath(file)) != 0;
}

// The file types of the export, each naming its encoding: the text file of the telephone's
// own character set first, then CSV and vCard, then the text filter's others ("All files").
QString CMainFrame::ExportFilter() const {
    // The text filter may hold several entries; CSV and vCard are inserted at positions 1 and 2,
    // just after its first entry and before the rest.
    QStringList filters =
        NameFilter(IDS_STR_EXPORT_FILES, tr("Text files, Windows-1252 (*.txt)")).split(";;");
    filters.insert(1, NameFilter(IDS_STR_EXPORT_CSV_FILES, tr("CSV files, UTF-8 (*.csv)")));
    filters.insert(2, NameFilter(IDS_STR_EXPORT_VCARD_FILES, tr("vCard 3.0 files, UTF-8 (*.vcf)")));
    return filters.join(QStringLiteral(";;"));
}

void CMainFrame::OnFileExportDialname() {
    Trace::Line(kClass, "OnFileExportDialname()");
    if (!m_pApp || !m_pApp->m_pDataDoc)
        return;
    // The pages' values first, so that the file holds what the user sees.
    if (m_pView && !m_pView->MoveDataViewToDoc())
        return;
    const QString path = m_prompts.chooseExportPath(this, QStringLiteral("txt"), ExportFilter());
    // An empty path ends the command without a message; only a failed write shows an error.
    if (path.isEmpty() || ExportPhonebook(path))
        return;
    m_prompts.showError(this, tr("The phonebook could not be written to %1.").arg(path));
}

bool CMainFrame::PreparePhonebookPrint() {
    if (!m_pApp || !m_pApp->m_pDataDoc || !m_pApp->m_bAppDialName)
        return false;
    // The pages' values first, so that the printout holds what the user sees.
    return !m_pView || m_pView->MoveDataViewToDoc();
}

void CMainFrame::OnFilePrint() {
    if (!PreparePhonebookPrint())
        return;
    auto layout = PhonebookPrintLayout::ForPhonebook(m_pApp->m_pDataDoc->m_DialNames);
    PrintAndReport(layout);
}

void CMainFrame::OnFilePrintPreview() {
    if (!PreparePhonebookPrint())
        return;
    auto layout = PhonebookPrintLayout::ForPhonebook(m_pApp->m_pDataDoc->m_DialNames);
    PrintService::Shared().Preview(this, layout);
}

void CMainFrame::OnFilePrintConfig() {
    if (!m_pApp || !m_pApp->m_pDataDoc || !m_pApp->m_bAppCfg)
        return;
    if (m_pView && !m_pView->MoveDataViewToDoc())
        return;
    CData_All& data = *m_pApp->m_pDataDoc;
    ReportPrintLayout layout(QString::fromStdString(ConfigurationReport::Html(
        ConfigurationReport::Build(data), ConfigurationReport::Title(data))));
    PrintAndReport(layout);
}

void CMainFrame::PrintAndReport(PrintLayout& layout) {
    QString error;
    // An error is shown only when Print fails and returns error text; a failure with empty text
    // shows nothing.
    if (!PrintService::Shared().Print(this, layout, &error) && !error.isEmpty())
        m_prompts.showError(this, error);
}

void CMainFrame::OnFilePrintSetup() {
    PrintService::Shared().SetUp(this);
}

void CMainFrame::OnFileDebugDialnameFill() {
    Trace::Line(kClass, "OnFileDebugDialnameFill()");
    if (!m_pApp || !m_pApp->m_pDataDoc)
        return;
    if (m_pView && !m_pView->MoveDataViewToDoc())
        return;
    CData_AllDialName& phonebook = m_pApp->m_pDataDoc->m_DialNames;
    const auto entries = static_cast<qulonglong>(phonebook.GetCount());
    const QString question =
        UiString(IDS_STR_DIALNAME_TESTFILL_ASK,
                 tr("Fill the phonebook with test entries? The names and numbers of all %1 "
                    "entries are replaced."))
            .arg(entries);
    // An empty phonebook is filled without asking. With entries, the question is asked only if
    // askYesNo is set; when it is unset, the fill goes ahead unasked.
    if (entries > 0 && m_prompts.askYesNo && !m_prompts.askYesNo(this, question))
        return;
    PhonebookFile::FillWithTestEntries(phonebook);
    // The pages are refreshed so they show the new entries, and enabled states follow the new
    // count.
    if (m_pView)
        m_pView->MoveDataDocToView();
    UpdateCommands();
}
