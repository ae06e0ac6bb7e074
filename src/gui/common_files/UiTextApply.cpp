/*
 * Pushes texts from a CUiTextStore onto live Qt widgets, finding each widget or action by the
 * numeric id held in a dynamic property. ApplyToDialog sets a window's caption and its menu-bar
 * pop-up titles, then walks every child control of the same template recursively. ApplyToMenu
 * walks the actions and sub-menus of a menu, and ApplyToPropertyPage renames one tab. An empty
 * text from the store never overwrites the built-in one. Ids must be set with SetId before any
 * apply call, or the widget or action keeps its text.
 */
#include "UiTextApply.h"

#include "common_files/ResourceIds.h"
#include "platform/Cp1252.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTabWidget>

namespace UiTextApply {
namespace {

// Only buttons, labels and group boxes take a text; any other widget type is left unchanged
// without notice.
void SetWidgetText(QWidget* widget, const QString& text) {
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(widget))
        label->setText(text);
    else if (auto* group = qobject_cast<QGroupBox*>(widget))
        group->setTitle(text);
}

void ApplyToControls(QWidget* parent, unsigned dialogId, const CUiTextStore& store) {
    for (QObject* object : parent->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (!child)
            continue;
        // A child marked with another template id is skipped with its whole subtree, because the
        // recursion below is never reached; unmarked children count as part of the current dialog.
        const QVariant owner = child->property(kDialogIdProperty);
        if (owner.isValid() && owner.toUInt() != dialogId)
            continue;
        // An id of 0 means no id property was set, so the control keeps its text, but its children
        // are still visited.
        if (const unsigned id = IdOf(child)) {
            const std::string text = store.ControlText(dialogId, id);
            if (!text.empty())
                SetWidgetText(child, Cp1252::ToQString(text));
        }
        ApplyToControls(child, dialogId, store);
    }
}

void ApplyToMenuBar(QWidget* window, unsigned menuId, const CUiTextStore& store) {
    auto* bar = window->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
    if (!bar)
        return;
    const QList<QAction*> entries = bar->actions();
    // Pop-up titles are looked up by each bar entry's position, so reordering the menus changes
    // which title each entry receives.
    for (qsizetype position = 0; position < entries.size(); ++position) {
        const std::string title =
            store.PopupTitle(PopupId(menuId, static_cast<unsigned>(position)));
        if (!title.empty())
            entries[position]->setText(Cp1252::ToQString(title));
    }
}

} // namespace

void SetId(QObject* object, unsigned id) {
    object->setProperty(kIdProperty, id);
}

unsigned IdOf(const QObject* object) {
    return object->property(kIdProperty).toUInt();
}

void ApplyToDialog(QWidget* window, unsigned dialogId, unsigned menu, const CUiTextStore& store) {
    // A menu id of 0 means there is no menu bar to retitle.
    if (menu != 0)
        ApplyToMenuBar(window, menu, store);
    const std::string caption = store.DialogCaption(dialogId);
    if (!caption.empty())
        window->setWindowTitle(Cp1252::ToQString(caption));
    ApplyToControls(window, dialogId, store);
}

void ApplyToMenu(QMenu* menu, const CUiTextStore& store) {
    for (QAction* action : menu->actions()) {
        // An entry that opens a sub-menu keeps its own title; only the items inside it are
        // visited.
        if (QMenu* sub = action->menu()) {
            ApplyToMenu(sub, store);
            continue;
        }
        const unsigned id = IdOf(action);
        // Separators, which have empty text, and actions without an id are skipped.
        if (action->text().isEmpty() || id == 0)
            continue;
        const std::string text = store.MenuItemText(id);
        if (!text.empty())
            action->setText(Cp1252::ToQString(CUiTextStore::WithMenuTabs(text)));
    }
}

void ApplyToPropertyPage(QTabWidget* sheet, QWidget* page, unsigned templateId,
                         const CUiTextStore& store) {
    const int index = sheet->indexOf(page);
    const std::string caption = store.DialogCaption(templateId);
    // A page that is not in the sheet gives index -1, and then nothing changes.
    if (index >= 0 && !caption.empty())
        sheet->setTabText(index, Cp1252::ToQString(caption));
}

bool ConfirmTextSignature(QWidget* parent, const CUiTextStore& store) {
    // No question is asked when the signature matches; otherwise any answer but Yes makes the
    // caller stop.
    if (store.SignatureMatches())
        return true;
    const auto answer = QMessageBox::question(parent, QCoreApplication::applicationName(),
                                              QString::fromLatin1(kTextSignatureQuestion),
                                              QMessageBox::Yes | QMessageBox::No);
    return answer == QMessageBox::Yes;
}

} // namespace UiTextApply
