/*
 * Exercises the phonebook page and its entry dialog. It covers listing and numbering entries in
 * sorted order, adding, editing and deleting through scripted dialog runs, the limits the dialog
 * puts on typed text, the popup menu, find and type-ahead. ScriptedDialogs replaces the page's
 * dialog runner for its lifetime, so each time the page would show the entry dialog a queued input
 * fills it instead, and it collects the messages the dialog shows. Entries are added straight to
 * the document with AddEntry, and every page gets OnSetActive before its list is read.
 */
#include "MessageRecorder.h"
#include "ProgramScope.h"
#include "common_files/ResourceIds.h"
#include "data/CData_All.h"
#include "data/CData_DialName.h"
#include "pages/CDlg_Find.h"
#include "pages/CDlge_DialName.h"
#include "pages/CListCtrl_RepBar.h"
#include "pages/CPpS_DialName.h"
#include "platform/Cp1252.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <functional>
#include <vector>

namespace {

// What the user does in one run of the entry dialog; false cancels it.
using DialogInput = std::function<bool(QDialog& dialog)>;

// Plays the queued dialog inputs in order; a run with no input left cancels.
struct ScriptedDialogs {
    // Each call counts as a run, including runs that cancel. The front input fills the dialog, and
    // only its true result accepts. One input serves one run, so three inputs and a New command
    // that repeats until cancelled give four runs. The dialog's result is handed back to the page
    // as the outcome of the run.
    ScriptedDialogs() {
        CPpS_DialName::SetDialogRunner([this](QDialog& dialog) {
            ++runs;
            if (inputs.empty() || !inputs.front()(dialog)) {
                dialog.reject();
            } else {
                dialog.accept();
            }
            // The guard is needed because a run on an empty queue has nothing to drop.
            if (!inputs.empty())
                inputs.erase(inputs.begin());
            return dialog.result();
        });
    }
    // The installed lambda captures this object, so the runner is cleared before the object goes
    // away.
    ~ScriptedDialogs() { CPpS_DialName::SetDialogRunner(nullptr); }
    std::vector<DialogInput> inputs;
    // The recorder hooks the entry dialog's message handler; the texts it collects are read
    // through messages.
    MessageRecorder recorder{&CDlge_DialName::SetMessageHandler};
    QStringList& messages = recorder.texts;
    // Counts every runner call, whether it accepted or cancelled.
    int runs = 0;
};

QLineEdit* Edit(QDialog& dialog, const char* name) {
    return dialog.findChild<QLineEdit*>(QString::fromLatin1(name));
}

// Key presses carrying the characters, also those without a key of their own.
void TypeKeys(QWidget* widget, const QString& text) {
    // Each character is sent as one click with Key_unknown and the character as its text, so the
    // field handles it as typed input, one character at a time, unlike setText.
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(character),
                            Qt::NoModifier);
}

// Types into a field as the user would: replaces its text key by key.
void Type(QLineEdit* edit, const QString& text) {
    // Clearing first matters because the dialog loads the entry's current text, and typing would
    // otherwise add to it.
    edit->clear();
    TypeKeys(edit, text);
}

// Fills name and number and accepts; every other field keeps what the dialog loaded.
DialogInput Enter(const QString& name, const QString& number) {
    return [name, number](QDialog& dialog) {
        Type(Edit(dialog, "nameEdit"), name);
        Type(Edit(dialog, "numberEdit"), number);
        return true;
    };
}

void AddEntry(CData_All& data, const std::string& name, const std::string& number) {
    auto entry = std::make_unique<CData_DialName>();
    // The index is the count before adding, so entries get 0, 1, 2 in the order they are added.
    entry->SetIndex(data.m_DialNames.GetCount());
    entry->m_strName = name;
    entry->m_strMsnExt = number;
    data.m_DialNames.List().Add(std::move(entry));
}

std::vector<std::string> Names(CData_All& data) {
    std::vector<std::string> names;
    CData_LstData& list = data.m_DialNames.List();
    // Walks the list with its own GetFirst/GetNext cursor, so the names come out in the document's
    // stored order.
    for (CData* entry = list.GetFirst(); entry; entry = list.GetNext())
        names.push_back(static_cast<CData_DialName*>(entry)->m_strName);
    return names;
}

CData_DialName& EntryAt(CData_All& data, unsigned id) {
    // The lookup is dereferenced without a check, so the id must exist. In
    // newEntriesUntilCancelled, id 1 holds Bert's entry, the second name in sorted order.
    return *static_cast<CData_DialName*>(data.m_DialNames.List().GetById(id));
}

QString Cell(CPpS_DialName& page, int row, int column) {
    return page.List().topLevelItem(row)->text(column);
}

void Select(CPpS_DialName& page, int row) {
    QTreeWidgetItem* item = page.List().topLevelItem(row);
    page.List().setCurrentItem(item);
    item->setSelected(true);
}

// Reads the current item, not the selection; indexOfTopLevelItem gives -1 when there is no current
// item.
int SelectedRow(CPpS_DialName& page) {
    return page.List().indexOfTopLevelItem(page.List().currentItem());
}

// A phonebook application on a telephone with entry texts, crescendo ringing and MSN choice.
class PhonebookScope : public ProgramScope {
public:
    // These flags and firmware 4000 switch on the dialog's info lines, crescendo box and MSN list.
    // entryDialogOffersOnlyWhatTheTelephoneHas lowers them to see those controls disabled.
    PhonebookScope() {
        UsePhonebook();
        Props().m_bInfoText = 1;
        Props().m_bLoud7 = 1;
        Props().m_nFirmwareVersion = 4000;
        // The count text and the error text that the dialog shows when OK is pressed without a
        // name or number.
        Strings().Insert(ID_INDICATOR_COUNT, "Entries: 0");
        Strings().Insert(IDS_STR_DIALNAME_ERR1, "Enter a name and a number.");
    }
};

} // namespace

class DialNamePageTest : public QObject {
    Q_OBJECT
private slots:
    void listsTheSortedEntriesAndTheirCount() {
        PhonebookScope scope;
        AddEntry(scope.Data(), "Zeta", "30");
        AddEntry(scope.Data(), "alpha", "10");
        AddEntry(scope.Data(), "Mike", "20");
        CPpS_DialName page(scope.Data(), scope.App());
        // The spy must exist before OnSetActive so it catches the count text; last() holds the
        // latest emission.
        QSignalSpy count(&page, &CPpS_DialName::countPaneTextChanged);
        page.OnSetActive();
        QCOMPARE(page.List().topLevelItemCount(), 3);
        QCOMPARE(page.List().columnCount(), 7);
        // Cells start with two spaces, and the first column is the position padded to three
        // digits. 'alpha' sorts before 'Mike' and 'Zeta' despite its lower-case first letter.
        QCOMPARE(Cell(page, 0, 0), QStringLiteral("  001"));
        QCOMPARE(Cell(page, 0, 1), QStringLiteral("  alpha"));
        QCOMPARE(Cell(page, 2, 1), QStringLiteral("  Zeta"));
        QCOMPARE(Cell(page, 2, 2), QStringLiteral("  30"));
        QCOMPARE(count.last().at(0).toString(), QStringLiteral("Entries: 3"));
    }

    void emptyPhonebookShowsOneEmptyRowWithoutInfoColumn() {
        PhonebookScope scope;
        // Without info texts the list loses one column, going from 7 to 6.
        Props().m_bInfoText = 0;
        CPpS_DialName page(scope.Data(), scope.App());
        page.OnSetActive();
        // An empty phonebook still shows one row with an empty name, not zero rows.
        QCOMPARE(page.List().topLevelItemCount(), 1);
        QCOMPARE(page.List().columnCount(), 6);
        QCOMPARE(Cell(page, 0, 1), QString());
    }

    void newEntriesUntilCancelled() {
        PhonebookScope scope;
        ScriptedDialogs dialogs;
        dialogs.inputs = {Enter("Carl", "30"), Enter("Anna", "10"), Enter("Bert", "20#")};
        CPpS_DialName page(scope.Data(), scope.App());
        page.OnSetActive();
        // One New command keeps opening the dialog after each accepted entry until a run cancels:
        // three inputs plus the cancelling fourth run make 4 runs.
        page.OnCommand(ID_DIALNAME_NEW);
        QCOMPARE(dialogs.runs, 4);
        // After the command the stored order is sorted, and the '#' in Bert's number is kept.
        QCOMPARE(Names(scope.Data()), (std::vector<std::string>{"Anna", "Bert", "Carl"}));
        QCOMPARE(EntryAt(scope.Data(), 1).m_strMsnExt, std::string("20#"));
        QCOMPARE(page.List().topLevelItemCount(), 3);
        QCOMPARE(Cell(page, 2, 1), QStringLiteral("  Carl"));
    }

    void newIsIgnoredOnAFullPhonebook() {
        PhonebookScope scope;
        // Filling to kCapacity leaves New no room.
        for (unsigned i = 0; i < CData_AllDialName::kCapacity; ++i)
            AddEntry(scope.Data(), "N" + std::to_string(i), "1");
        ScriptedDialogs dialogs;
        CPpS_DialName page(scope.Data(), scope.App());
        page.OnSetActive();
        page.OnNew();
        // A full phonebook opens no dialog and keeps its count.
        QCOMPARE(dialogs.runs, 0);
        QCOMPARE(scope.Data().m_DialNames.GetCount(), CData_AllDialName::kCapacity);
    }

    void editStoresTheDialogFields_data() {
        QTest::addColumn<QString>("line1");
        QTest::addColumn<QString>("line2");
        QTest::addColumn<bool>("crescendo");
        QTest::addColumn<int>("loud");
        QTest::addColumn<int>("melody");
        QTest::addColumn<int>("msnGo");
        QTest::addColumn<QString>("infoText");
        QTest::addColumn<int>("storedLoud");
        // 'Office' plus 15 spaces puts 'Room 4' at position 21, the width of the first info line.
        // A lone first line loses its trailing spaces ('Home  ' becomes 'Home'). With crescendo
        // the stored loudness is 7 whatever the slider shows (2 here). msnGo 10 is the last of the
        // list's 11 entries.
        QTest::newRow("two lines") << "Office"
                                   << "Room 4" << false << 5 << 2 << 1
                                   << QStringLiteral("Office%1Room 4").arg(QString(15, ' ')) << 5;
        QTest::newRow("first line only") << "Home  "
                                         << "" << false << 0 << 0 << 0 << "Home" << 0;
        QTest::newRow("crescendo") << ""
                                   << "" << true << 2 << 1 << 10 << "" << 7;
    }

    void editStoresTheDialogFields() {
        QFETCH(QString, line1);
        QFETCH(QString, line2);
        QFETCH(bool, crescendo);
        QFETCH(int, loud);
        QFETCH(int, melody);
        QFETCH(int, msnGo);
        QFETCH(QString, infoText);
        QFETCH(int, storedLoud);
        PhonebookScope scope;
        AddEntry(scope.Data(), "Berta", "20");
        AddEntry(scope.Data(), "Anton", "10");
        ScriptedDialogs dialogs;
        // The single input edits every field of the selected entry; the name becomes Zora and the
        // number is left as loaded.
        dialogs.inputs = {[&](QDialog& dialog) {
            Type(Edit(dialog, "nameEdit"), QStringLiteral("Zora"));
            Type(Edit(dialog, "infoLine1"), line1);
            Type(Edit(dialog, "infoLine2"), line2);
            dialog.findChild<QSlider*>("loudSlider")->setValue(loud);
            if (crescendo)
                dialog.findChild<QCheckBox*>("crescendoBox")->click();
            dialog.findChild<QComboBox*>("melodyList")->setCurrentIndex(melody);
            dialog.findChild<QComboBox*>("msnGoList")->setCurrentIndex(msnGo);
            return true;
        }};
        CPpS_DialName page(scope.Data(), scope.App());
        page.OnSetActive();
        // Row 0 is Anton after sorting, so this edit renames Anton.
        Select(page, 0);
        page.OnEdit();
        // Renamed, the entry sorts behind Berta.
        QCOMPARE(Names(scope.Data()), (std::vector<std::string>{"Berta", "Zora"}));
        // Id 1 now holds Zora's entry, and its number 10 is Anton's, which shows the edit changed
        // the selected entry rather than adding one.
        const CData_DialName& entry = EntryAt(scope.Data(), 1);
        QCOMPARE(entry.m_strMsnExt, std::string("10"));
        // The stored info text is in code page 1252 and is converted before the comparison.
        QCOMPARE(Cp1252::ToQString(entry.m_strInfotext), infoText);
        QCOMPARE(entry.m_nLoud, storedLoud);
        QCOMPARE(entry.m_nMelodyExt, melody);
        QCOMPARE(entry.m_nMsnGo, msnGo);
        QCOMPARE(Cell(page, 1, 1), QStringLiteral("  Zora"));
    }

    void entryDialogLoadsTheEntry() {
        PhonebookScope scope;
        CData_DialName entry;
        entry.m_strName = "Anna";
        entry.m_strMsnExt = "123";
        // The first 21 characters form the first info line and the rest the second, as the two
        // field checks below show.
        entry.m_strInfotext = "Line one            xSecond";
        // Loudness 7 loads as a checked crescendo box with the loudness slider disabled.
        entry.m_nLoud = 7;
        entry.m_nMelodyExt = 3;
        CDlge_DialName dialog(entry, scope.Data());
        QCOMPARE(Edit(dialog, "infoLine1")->text(), QStringLiteral("Line one            x"));
        QCOMPARE(Edit(dialog, "infoLine2")->text(), QStringLiteral("Second"));
        QVERIFY(dialog.findChild<QCheckBox*>("crescendoBox")->isChecked());
        QVERIFY(!dialog.findChild<QSlider*>("loudSlider")->isEnabled());
        QCOMPARE(dialog.findChild<QComboBox*>("melodyList")->currentIndex(), 3);
        // The melody list has m_nMelodyCount entries, and the MSN list has 11.
        QCOMPARE(dialog.findChild<QComboBox*>("melodyList")->count(), Props().m_nMelodyCount);
        QCOMPARE(dialog.findChild<QComboBox*>("msnGoList")->count(), 11);
    }

    void entryDialogOffersOnlyWhatTheTelephoneHas() {
        PhonebookScope scope;
        // Info texts, crescendo and the newer firmware are turned off, so the dialog disables
        // those controls; it must still keep what the entry holds in them.
        Props().m_bInfoText = 0;
        Props().m_bLoud7 = 0;
        Props().m_nFirmwareVersion = 1000;
        CData_DialName entry;
        entry.m_strName = "Anna";
        entry.m_strMsnExt = "1";
        entry.m_strInfotext = "kept";
        entry.m_nLoud = 7;
        entry.m_nMsnGo = 4;
        CDlge_DialName dialog(entry, scope.Data());
        QVERIFY(!Edit(dialog, "infoLine1")->isEnabled());
        QVERIFY(!dialog.findChild<QComboBox*>("msnGoList")->isEnabled());
        auto* crescendo = dialog.findChild<QCheckBox*>("crescendoBox");
        QVERIFY(!crescendo->isEnabled());
        QVERIFY(!crescendo->isChecked());
        // Loudness 7 cannot show as crescendo here, so the slider shows 6 and accepting stores 6.
        // The info text and MSN choice stay as they were.
        QCOMPARE(dialog.findChild<QSlider*>("loudSlider")->value(), 6);
        dialog.accept();
        QCOMPARE(entry.m_nLoud, 6);
        QCOMPARE(entry.m_strInfotext, std::string("kept"));
        QCOMPARE(entry.m_nMsnGo, 4);
    }

    void inputTheTelephoneCannotTakeIsRefused_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        // The number field keeps digits, '#', '*' and 'p', up to 26 characters. The name field
        // keeps up to 20 characters and drops 'è' and '§' while keeping 'Ü'. An info line takes 21
        // characters.
        QTest::newRow("number letters") << "numberEdit"
                                        << "12ab#*p"
                                        << "12#*p";
        QTest::newRow("number length") << "numberEdit" << QString(30, '1') << QString(26, '1');
        QTest::newRow("name characters") << "nameEdit" << QStringLiteral(u"Aè§ÜB") << "AÜB";
        QTest::newRow("name length") << "nameEdit" << QString(25, 'x') << QString(20, 'x');
        QTest::newRow("info line length") << "infoLine2" << QString(25, 'y') << QString(21, 'y');
    }

    void inputTheTelephoneCannotTakeIsRefused() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        PhonebookScope scope;
        CData_DialName entry;
        CDlge_DialName dialog(entry, scope.Data());
        // Edit takes a C string, so the field name is converted to Latin-1 bytes.
        QLineEdit* edit = Edit(dialog, field.toLatin1().constData());
        Type(edit, typed);
        QCOMPARE(edit->text(), kept);
    }

    void textOutsideTheCodePageIsRefused() {
        PhonebookScope scope;
        CData_DialName entry;
        CDlge_DialName dialog(entry, scope.Data());
        QLineEdit* name = Edit(dialog, "nameEdit");
        // insert bypasses key events, so text outside code page 1252 is refused on this path too,
        // not only when typed.
        name->insert(QStringLiteral(u"Ω"));
        QCOMPARE(name->text(), QString());
    }

    void okWithoutNameOrNumberKeepsTheDialogOpen() {
        PhonebookScope scope;
        // Used only for its message recorder, since this dialog is driven directly rather than
        // through the page.
        ScriptedDialogs dialogs;
        CData_DialName entry;
        entry.m_strName = "Anna";
        // With the number empty, accept() must not leave the Accepted result. The only message is
        // the error string from PhonebookScope, and the entry's name is not touched.
        CDlge_DialName dialog(entry, scope.Data());
        Edit(dialog, "numberEdit")->clear();
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(dialogs.messages, QStringList{QStringLiteral("Enter a name and a number.")});
        QCOMPARE(entry.m_strName, std::string("Anna"));
    }

    void deleteRenumbersTheRest() {
        PhonebookScope scope;
        for (const char* name : {"A", "B", "C", "D", "E"})
            AddEntry(scope.Data(), name, "1");
        CPpS_DialName page(scope.Data(), scope.App());
        page.OnSetActive();
        Select(page, 2);
        // Deleting row 2 (C) leaves four entries, and the position column is renumbered '  001' to
        // '  004' with no gap.
        page.OnCommand(ID_DIALNAME_DELETE);
        QCOMPARE(Names(scope.Data()), (std::vector<std::string>{"A", "B", "D", "E"}));
        QCOMPARE(page.List().topLevelItemCount(), 4);
        for (int row = 0; row < 4; ++row)
            QCOMPARE(Cell(page, row, 0), QStringLiteral("  %1").arg(row + 1, 3, 10, QChar('0')));
    }

    // Once the last entry is gone, the placeholder row must not act as an entry: edit opens no
    // dialog and delete leaves the count at zero.
    void deletingTheLastEntryLeavesAnEmptyRowThatIsNoEntry() {
        PhonebookScope scope;
        AddEntry(scope.Data(), "A", "1");
        ScriptedDialogs dialogs;
        CPpS_DialName page(scope.Data(), scope.App());
        page.OnSetActive();
        Select(page, 0);
        page.OnDelete();
        QCOMPARE(scope.Data().m_DialNames.GetCount(), 0u);
        QCOMPARE(page.List().topLevelItemCount(), 1);
        QCOMPARE(Cell(page, 0, 1), QString());
        Select(page, 0);
        page.OnEdit();
        page.OnDelete();
        QCOMPARE(dialogs.runs, 0);
        QCOMPARE(scope.Data().m_DialNames.GetCount(), 0u);
    }

    void popupMenuEnablesWhatCanAct_data() {
        QTest::addColumn<int>("entries");
        QTest::addColumn<QList<bool>>("enabled");
        // Actions in menu order: the first is enabled unless the phonebook is full, and the other
        // three need at least one entry.
        QTest::newRow("empty") << 0 << QList<bool>{true, false, false, false};
        QTest::newRow("some") << 3 << QList<bool>{true, true, true, true};
        QTest::newRow("full") << int(CData_AllDialName::kCapacity)
                              << QList<bool>{false, true, true, true};
    }

    void popupMenuEnablesWhatCanAct() {
        QFETCH(int, entries);
        QFETCH(QList<bool>, enabled);
        PhonebookScope scope;
        for (int i = 0; i < entries; ++i)
            AddEntry(scope.Data(), "N" + std::to_string(i), "1");
        CPpS_DialName page(scope.Data(), scope.App());
        page.OnSetActive();
        QMenu menu;
        // The enabled states are read back in the order of the menu's actions.
        page.FillPopupMenu(menu);
        QList<bool> actual;
        for (const QAction* action : menu.actions())
            actual << action->isEnabled();
        QCOMPARE(actual, enabled);
    }

    // One entry exists but nothing is selected, so edit and delete must do nothing.
    void commandsWithoutSelectionChangeNothing() {
        PhonebookScope scope;
        AddEntry(scope.Data(), "A", "1");
        ScriptedDialogs dialogs;
        CPpS_DialName page(scope.Data(), scope.App());
        page.OnSetActive();
        page.List().clearSelection();
        page.OnEdit();
        page.OnDelete();
        QCOMPARE(dialogs.runs, 0);
        QCOMPARE(Names(scope.Data()), std::vector<std::string>{"A"});
    }

    void findSteps_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("up");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("found");
        // The sorted rows are Anna, Hugo, Meier and then the fourth name. Down from row 0, 'Mei'
        // finds row 2, and '004' matches the fourth position text at row 3. Up from row 0, 'L'
        // wraps to row 3. The case-matters search finds nothing and stays at row 0, and a search
        // with no match leaves the selection at its start row.
        QTest::newRow("down by name") << "Mei" << false << 0 << 2;
        QTest::newRow("down by position") << "004" << false << 0 << 3;
        QTest::newRow("up wraps to the last row") << "L" << true << 0 << 3;
        QTest::newRow("case matters") << QStringLiteral(u"Mü") << false << 0 << 0;
        QTest::newRow("no match stays") << "zzz" << true << 1 << 1;
    }

    void findSteps() {
        QFETCH(QString, text);
        QFETCH(bool, up);
        QFETCH(int, start);
        QFETCH(int, found);
        PhonebookScope scope;
        for (const char* name : {"Anna", "Hugo", "Meier", "M\xDCLLER"})
            AddEntry(scope.Data(), name, "1");
        CPpS_DialName page(scope.Data(), scope.App());
        page.OnSetActive();
        Select(page, start);
        page.OnCommand(ID_DIALNAME_FIND);
        // Find leaves its dialog open to be used; FindDialog returns it until Cancel, then null.
        CDlg_Find* find = page.FindDialog();
        QVERIFY(find);
        auto* again = find->findChild<QPushButton*>("findAgainButton");
        // Find again stays disabled until search text has been typed.
        QVERIFY(!again->isEnabled());
        TypeKeys(find->findChild<QLineEdit*>("searchText"), text);
        if (up)
            find->findChild<QRadioButton*>("directionUp")->click();
        again->click();
        QCOMPARE(SelectedRow(page), found);
        find->findChild<QPushButton*>("cancelButton")->click();
        QVERIFY(!page.FindDialog());
    }

    void typeAheadFindsEitherCase() {
        PhonebookScope scope;
        // The literal is split after the escape because 'b' and 'e' are hex digits and would
        // otherwise be read as part of the escape.
        for (const char* name : {"anna", "Bert",
                                 "\xDC"
                                 "bel",
                                 "Uwe"})
            AddEntry(scope.Data(), name, "1");
        CPpS_DialName page(scope.Data(), scope.App());
        page.OnSetActive();
        Select(page, 0);
        page.TypeAhead(QChar(0xFC)); // ü
        QCOMPARE(SelectedRow(page), 3);
        // keyClicks sends a real key press to the list, so keys typed on the list reach the same
        // type-ahead, and the upper-case 'A' finds 'anna'.
        QTest::keyClicks(&page.List(), "A");
        QCOMPARE(SelectedRow(page), 0);
        page.TypeAhead(QChar('x'));
        QCOMPARE(SelectedRow(page), 0);
    }
};

QTEST_MAIN(DialNamePageTest)
#include "DialNamePageTest.moc"
