#pragma once

#include "common_files/CUiTextStore.h"

class QMenu;
class QObject;
class QTabWidget;
class QWidget;

// Puts the texts of the user-interface text store onto Qt widgets.
//
// Widgets and menu actions whose text can be replaced carry their numeric id (a control id from
// common_files/ResourceIds.h, or a command id for a menu action) in the dynamic property
// kIdProperty. A dialog or property page carries its template id in kDialogIdProperty; the
// apply functions do not enter a nested widget that belongs to another template, so that a
// control id shared by two dialogs stays apart.
namespace UiTextApply {

inline constexpr char kIdProperty[] = "tf10Id";
inline constexpr char kDialogIdProperty[] = "tf10DialogId";

void SetId(QObject* object, unsigned id);
unsigned IdOf(const QObject* object);

// The dialog's caption, its controls' texts and, when it has a menu bar, the titles of the
// menu's pop-ups (menu id * 10 + 6001 + position). Empty texts leave the built-in text.
void ApplyToDialog(QWidget* window, unsigned dialogId, unsigned menuId = 0,
                   const CUiTextStore& store = UiTexts());

// Every item with a text and a command id, sub-menus included; "\t" in a replaced text becomes
// a blank and a tab so that the shortcut name lines up. Call it when the menu is about to show.
void ApplyToMenu(QMenu* menu, const CUiTextStore& store = UiTexts());

// The tab title of a page of the property sheet becomes the caption of its template.
void ApplyToPropertyPage(QTabWidget* sheet, QWidget* page, unsigned templateId,
                         const CUiTextStore& store = UiTexts());

// Asks whether to go on when the text file's signature does not match; true to continue.
bool ConfirmTextSignature(QWidget* parent, const CUiTextStore& store = UiTexts());

} // namespace UiTextApply
