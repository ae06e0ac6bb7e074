/*
 * Builds the main window: the menu pop-ups with their command ids, and a centred label for the
 * edition picture. UiTextApply sets the texts from those ids whenever ApplyTexts runs or a pop-up
 * opens. The owner fills the language menu through SetLanguages, listens to helpRequested,
 * aboutRequested and languageChosen, and moves the window to and from the profile's screen values
 * with PlaceFrom and StorePlacement.
 */
#include "MainWindow.h"

#include "common_files/ResourceIds.h"
#include "common_files/StringSource.h"
#include "common_files/UiTextApply.h"
#include "platform/Cp1252.h"

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMenuBar>
#include <QVBoxLayout>

namespace {

// A string of the text store or the edition, or the built-in text when neither has one.
QString UiString(unsigned id, const QString& builtIn) {
    // An empty result from LoadUiString means there is no text for the id, so the built-in text is
    // used.
    const std::string text = LoadUiString(id);
    return text.empty() ? builtIn : Cp1252::ToQString(text);
}

QAction* AddCommand(QMenu* menu, unsigned commandId, const QString& text) {
    QAction* action = menu->addAction(text);
    // The id tagged here is what UiTextApply later uses to find the replacement text for the item.
    UiTextApply::SetId(action, commandId);
    return action;
}

} // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    setProperty(UiTextApply::kDialogIdProperty, IDR_MAINFRAME);
    BuildMenus();
    auto* centre = new QWidget(this);
    m_picture = new QLabel(centre);
    m_picture->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(centre);
    layout->addWidget(m_picture);
    setCentralWidget(centre);
    resize(800, 600);
    ApplyTexts();
}

QString MainWindow::ProgramTitle() {
    // The document template string: title, untitled document name, ...
    const QString untitled = UiString(IDR_MAINFRAME, QString()).section(QLatin1Char('\n'), 1, 1);
    return (untitled.isEmpty() ? QStringLiteral("Untitled") : untitled) + QStringLiteral(" - ") +
           UiString(AFX_IDS_APP_TITLE, QStringLiteral("TF10 Configurator"));
}

QMenu* MainWindow::AddPopup(const QString& title, bool visible) {
    QMenu* menu = menuBar()->addMenu(title);
    menu->menuAction()->setVisible(visible);
    // The texts are applied again each time a pop-up opens, so a language put into use later also
    // reaches the menus.
    connect(menu, &QMenu::aboutToShow, this, [menu] { UiTextApply::ApplyToMenu(menu); });
    return menu;
}

void MainWindow::BuildMenus() {
    QMenu* file = AddPopup(tr("&File"), true);
    QAction* exit = AddCommand(file, ID_APP_EXIT, tr("E&xit"));
    connect(exit, &QAction::triggered, this, &QWidget::close);
    // The hidden pop-ups are created anyway, so the six keep their fixed order in the menu bar.
    AddPopup(tr("&Telephone"), false);
    AddPopup(tr("&Phonebook"), false);
    AddPopup(tr("&View"), false);
    m_languageMenu = AddPopup(tr("&Language"), true);
    QMenu* help = m_helpMenu = AddPopup(tr("&Help"), true);
    connect(AddCommand(help, ID_HELP_FINDER, tr("&Help topics")), &QAction::triggered, this,
            [this] { emit helpRequested(0); });
    help->addSeparator();
    connect(AddCommand(help, ID_APP_ABOUT, tr("&About TF10 Configurator...")), &QAction::triggered,
            this, &MainWindow::aboutRequested);
}

void MainWindow::ApplyTexts() {
    setWindowTitle(ProgramTitle());
    UiTextApply::ApplyToDialog(this, IDR_MAINFRAME, IDR_MAINFRAME);
    for (QAction* entry : menuBar()->actions())
        if (QMenu* menu = entry->menu())
            UiTextApply::ApplyToMenu(menu);
}

void MainWindow::SetLanguages(
    const std::array<CLanguageInfo::Slot, CLanguageInfo::kSlotCount>& languageSlots,
    const std::string& currentLanguage) {
    // The menu is cleared first, so calling this again after the languages change does not add the
    // entries twice.
    m_languageMenu->clear();
    auto* group = new QActionGroup(m_languageMenu);
    const QString current = QString::fromStdString(currentLanguage);
    for (const CLanguageInfo::Slot& slot : languageSlots) {
        if (!slot.present)
            continue;
        const QString code = QString::fromStdString(slot.code);
        QAction* action = AddCommand(m_languageMenu, slot.commandId, code);
        action->setCheckable(true);
        // The comparison ignores case, so a current language of "de" checks the entry "DE".
        action->setChecked(code.compare(current, Qt::CaseInsensitive) == 0);
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, code] { emit languageChosen(code); });
    }
}

void MainWindow::SetEditionPicture(const QString& path) {
    m_picture->setPixmap(QPixmap(path));
}

void MainWindow::PlaceFrom(const ProfileSettings& settings) {
    move(settings.m_nScreenX, settings.m_nScreenY);
    // A stored size of zero or less keeps the 800 by 600 set in the constructor. The position is
    // always applied.
    if (settings.m_nScreenDX > 0 && settings.m_nScreenDY > 0)
        resize(settings.m_nScreenDX, settings.m_nScreenDY);
}

void MainWindow::StorePlacement(ProfileSettings& settings) const {
    // The position includes the frame, but the size is the client size. This matches move and
    // resize in PlaceFrom, so a stored placement gives back the same window.
    const QRect frame = frameGeometry();
    settings.m_nScreenX = frame.x();
    settings.m_nScreenY = frame.y();
    settings.m_nScreenDX = width();
    settings.m_nScreenDY = height();
}
