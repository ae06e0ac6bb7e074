#pragma once

#include "app/ProfileSettings.h"
#include "common_files/CLanguageInfo.h"

#include <QMainWindow>
#include <array>
#include <string>

class QLabel;
class QMenu;

// The program's main window, until the document frame takes its place: the main menu with its
// six pop-ups in their fixed order (File, Telephone, Phonebook, View, Language, Help; the three
// in the middle stay hidden until their commands exist), each item carrying its command id so
// that the language text file can replace its text, and the edition's picture.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);

    // The title the window shows: the untitled document's name, " - ", the program title.
    static QString ProgramTitle();

    // Puts the current user-interface texts onto the title and the menu.
    void ApplyTexts();
    // One checkable entry per installed language (command id of its slot); the current one is
    // checked.
    void
    SetLanguages(const std::array<CLanguageInfo::Slot, CLanguageInfo::kSlotCount>& languageSlots,
                 const std::string& currentLanguage);
    void SetEditionPicture(const QString& path);

    // Window placement from and into the settings profile's screen values.
    void PlaceFrom(const ProfileSettings& settings);
    void StorePlacement(ProfileSettings& settings) const;

    QMenu* LanguageMenu() const { return m_languageMenu; }
    QMenu* HelpMenu() const { return m_helpMenu; }

signals:
    // context: the help context to show, 0 for the help's first page.
    void helpRequested(unsigned context);
    void aboutRequested();
    void languageChosen(const QString& code);

private:
    QMenu* AddPopup(const QString& title, bool visible);
    void BuildMenus();

    QMenu* m_languageMenu = nullptr;
    QMenu* m_helpMenu = nullptr;
    QLabel* m_picture = nullptr;
};
