/*
 * Checks that UiTextApply takes texts from a CUiTextStore built from a code page 1252 text table
 * and puts them on widgets tagged with resource ids. Table keys name a dialog caption, a control
 * within one dialog template, a menu item, or a menu bar popup by position. Each test tags some
 * widgets with SetId, applies the store, and checks that only the widgets with a matching line
 * change, while the rest keep their built-in texts.
 */
#include "common_files/UiTextApply.h"

#include "common_files/ResourceIds.h"
#include "platform/QtMd5Digest.h"

#include <QDialog>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

// Code page 1252 text, as the file holds it: "Ö" is 0xD6.
const std::string kTexts = "__resText_DLG_CAPTION:IDD_DLG_TRANS = Transfer\n"
                           "IDD_DLG_TRANS:IDC_TRANS_INFO = Status \xD6\n"
                           "IDD_DLG_TRANS:ID_TRANS_AGAIN = Again\n"
                           "__resText_MENUITEM:MID_ID_FILE_OPEN = \xD6"
                           "ffnen...\\tStrg+O\n"
                           "__resText_MENUITEM:MID_ID_FILE_NEW = Neu\n"
                           "__resText_POPUP:POPUP_IDR_MAINFRAME_2 = Telefon\n"
                           "__resText_DLG_CAPTION:IDD_DLGS_COMM = Verbindung\n";

// Builds the store from kTexts with a Qt MD5 digest and no third argument; every test starts from
// its own store.
CUiTextStore MakeStore() {
    QtMd5Digest digest;
    return CUiTextStore(kTexts, digest, nullptr);
}

// The label is owned by parent and tagged with id so that ApplyToDialog can find it.
QLabel* AddLabel(QWidget* parent, unsigned id, const QString& text) {
    auto* label = new QLabel(text, parent);
    UiTextApply::SetId(label, id);
    return label;
}

QAction* AddAction(QMenu* menu, unsigned id, const QString& text) {
    QAction* action = menu->addAction(text);
    UiTextApply::SetId(action, id);
    return action;
}

} // namespace

class UiTextApplyTest : public QObject {
    Q_OBJECT
private slots:
    // Only the control line for this template applies: IDC_TRANS_INFO2 has no line, and a nested
    // widget marked as another template keeps its text even with the same control id.
    void controlLineChangesOnlyItsControlInItsDialog() {
        const CUiTextStore store = MakeStore();
        QDialog dialog;
        dialog.setWindowTitle("built-in");
        QLabel* info = AddLabel(&dialog, IDC_TRANS_INFO, "info");
        QLabel* info2 = AddLabel(&dialog, IDC_TRANS_INFO2, "info2");
        auto* again = new QPushButton("retry", &dialog);
        UiTextApply::SetId(again, ID_TRANS_AGAIN);
        // A nested widget of another template with the same control id keeps its text.
        auto* nested = new QWidget(&dialog);
        nested->setProperty(UiTextApply::kDialogIdProperty, IDD_DLG_VERSION);
        QLabel* foreign = AddLabel(nested, IDC_TRANS_INFO, "foreign");

        UiTextApply::ApplyToDialog(&dialog, IDD_DLG_TRANS, 0, store);

        QCOMPARE(dialog.windowTitle(), QString("Transfer"));
        QCOMPARE(info->text(), QString::fromUtf8("Status Ö"));
        QCOMPARE(info2->text(), QString("info2"));
        QCOMPARE(again->text(), QString("Again"));
        QCOMPARE(foreign->text(), QString("foreign"));

        // IDD_DLG_VERSION has no lines at all, so neither its caption nor a control that shares an
        // id with IDD_DLG_TRANS changes.
        QDialog other;
        other.setWindowTitle("version");
        QLabel* sameId = AddLabel(&other, IDC_TRANS_INFO, "same id");
        UiTextApply::ApplyToDialog(&other, IDD_DLG_VERSION, 0, store);
        QCOMPARE(sameId->text(), QString("same id"));
        QCOMPARE(other.windowTitle(), QString("version"));
    }

    // The escaped tab in the table comes out as a space followed by a real tab, and the search
    // reaches the submenu's actions; the submenu's own title and ID_FILE_SAVE have no line, so
    // they stay.
    void menuItemsGetTabbedTextsRecursively() {
        const CUiTextStore store = MakeStore();
        QMenu menu;
        QAction* open = AddAction(&menu, ID_FILE_OPEN, "Open");
        menu.addSeparator();
        QMenu* sub = menu.addMenu("More");
        QAction* fresh = AddAction(sub, ID_FILE_NEW, "New");
        QAction* save = AddAction(sub, ID_FILE_SAVE, "Save");

        UiTextApply::ApplyToMenu(&menu, store);

        QCOMPARE(open->text(), QString::fromUtf8("Öffnen... \tStrg+O"));
        QCOMPARE(fresh->text(), QString("Neu"));
        QCOMPARE(save->text(), QString("Save"));
        QCOMPARE(sub->title(), QString("More"));
    }

    // The popup line ending in 2 renames the second top-level entry, and the first entry has no
    // line, so it stays "File".
    void menuBarTitlesFollowTheirPosition() {
        const CUiTextStore store = MakeStore();
        QMainWindow window;
        window.menuBar()->addMenu("File");
        window.menuBar()->addMenu("Phone");
        UiTextApply::ApplyToDialog(&window, 0, IDR_MAINFRAME, store);
        const QList<QAction*> entries = window.menuBar()->actions();
        QCOMPARE(entries[0]->text(), QString("File"));
        QCOMPARE(entries[1]->text(), QString("Telefon"));
    }

    // A page's tab takes its template's caption line; IDD_DLGE_BASIC has none, so its tab stays
    // "Basic".
    void propertyPageTitleIsItsTemplateCaption() {
        const CUiTextStore store = MakeStore();
        QTabWidget sheet;
        auto* basic = new QWidget;
        auto* comm = new QWidget;
        sheet.addTab(basic, "Basic");
        sheet.addTab(comm, "Comm");
        UiTextApply::ApplyToPropertyPage(&sheet, basic, IDD_DLGE_BASIC, store);
        UiTextApply::ApplyToPropertyPage(&sheet, comm, IDD_DLGS_COMM, store);
        QCOMPARE(sheet.tabText(0), QString("Basic"));
        QCOMPARE(sheet.tabText(1), QString("Verbindung"));
    }
};

QTEST_MAIN(UiTextApplyTest)
#include "UiTextApplyTest.moc"
