/*
 * Lists a window's visible texts as "place, tab, text" lines. Collect starts with the caption, and
 * AddChildren then recurses through child widgets. Each widget's place is its path of child
 * positions from the window down, with an optional id, and AddWidget picks the texts by widget
 * type.
 */
#include "ScreenTexts.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QTabWidget>

namespace ScreenTexts {
namespace {

// Newlines are written as "\n" so each text stays on one line; for example, "Save\nAll" becomes
// "Save\\nAll". Texts that are empty or only whitespace are left out.
void AddLine(QStringList& lines, const QString& place, const QString& text) {
    QString shown = text;
    shown.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    if (!shown.trimmed().isEmpty())
        lines << place + QLatin1Char('\t') + shown;
}

// A view without a model adds nothing. Each horizontal header becomes its own line with the suffix
// "/h<column>".
void AddHeaders(QStringList& lines, const QString& place, const QAbstractItemView& view) {
    const QAbstractItemModel* model = view.model();
    if (!model)
        return;
    for (int column = 0; column < model->columnCount(); ++column)
        AddLine(lines, place + QStringLiteral("/h%1").arg(column),
                model->headerData(column, Qt::Horizontal).toString());
}

void AddWidget(QStringList& lines, const QString& place, const QWidget& widget) {
    // The first matching type wins. Combo boxes add one line per item ("/i<n>") and tab widgets
    // one line per tab ("/t<n>").
    if (auto* label = qobject_cast<const QLabel*>(&widget))
        AddLine(lines, place, label->text());
    else if (auto* button = qobject_cast<const QAbstractButton*>(&widget))
        AddLine(lines, place, button->text());
    else if (auto* group = qobject_cast<const QGroupBox*>(&widget))
        AddLine(lines, place, group->title());
    else if (auto* list = qobject_cast<const QComboBox*>(&widget)) {
        for (int item = 0; item < list->count(); ++item)
            AddLine(lines, place + QStringLiteral("/i%1").arg(item), list->itemText(item));
    } else if (auto* tabs = qobject_cast<const QTabWidget*>(&widget)) {
        for (int tab = 0; tab < tabs->count(); ++tab)
            AddLine(lines, place + QStringLiteral("/t%1").arg(tab), tabs->tabText(tab));
    } else if (auto* view = qobject_cast<const QAbstractItemView*>(&widget)) {
        AddHeaders(lines, place, *view);
    }
}

void AddChildren(QStringList& lines, const QString& place, const QWidget& parent,
                 const QWidget& window) {
    // The position counts every non-window child widget before the visibility check. Hidden
    // widgets therefore still use up a number, and places stay aligned between languages.
    int position = 0;
    for (const QObject* object : parent.children()) {
        auto* child = qobject_cast<const QWidget*>(object);
        if (!child || child->isWindow())
            continue;
        QString childPlace = place + QLatin1Char('/') + QString::number(position++);
        // A nonzero tf10Id property is appended, as in "/2/0#1001".
        if (const unsigned id = child->property("tf10Id").toUInt())
            childPlace += QStringLiteral("#%1").arg(id);
        // A widget hidden within the window is skipped together with all of its children.
        if (!child->isVisibleTo(&window))
            continue;
        AddWidget(lines, childPlace, *child);
        AddChildren(lines, childPlace, *child, window);
    }
}

} // namespace

QStringList Collect(const QWidget& window) {
    QStringList lines;
    AddLine(lines, QStringLiteral("caption"), window.windowTitle());
    // Child places start with "/" and are built from the window itself.
    AddChildren(lines, QString(), window, window);
    return lines;
}

} // namespace ScreenTexts
