/*
 * Shows the phonebook as a list and runs the new, edit, delete, find and prefix commands on it.
 * Each list row stores its entry's id in Qt::UserRole, and EntryOfRow turns a row back into the
 * entry through that id. After any change the phonebook is sorted again and the list rebuilt,
 * which renumbers entries and rows. Dialogs run through one replaceable runner shared by the
 * phonebook pages. A key filter on the list provides Enter-to-edit and type-ahead by first letter,
 * and the modeless find dialog searches names and numbers with wrap-around.
 */
#include "pages/CPpS_DialName.h"
#include "common_files/UiString.h"

#include "app/CTF10CfApp.h"
#include "common_files/ResourceIds.h"
#include "common_files/StringSource.h"
#include "common_files/Trace.h"
#include "common_files/UiTextApply.h"
#include "data/CData_All.h"
#include "data/CData_DialName.h"
#include "import/CDlg_Prefix.h"
#include "import/ImportPrompts.h"
#include "pages/CDlg_Find.h"
#include "pages/CDlge_DialName.h"
#include "pages/CListCtrl_RepBar.h"
#include "platform/Cp1252.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <algorithm>

namespace {

constexpr int kInfoTextColumn = 6;

CPpS_DialName::DialogRunner& Runner() {
    // A function-local static, so one runner serves every page and test for the whole process.
    static CPpS_DialName::DialogRunner runner = [](QDialog& dialog) { return dialog.exec(); };
    return runner;
}

// The other letter case of a character, for the letters the telephone has in both cases.
QChar OtherCase(QChar c) {
    const ushort code = c.unicode();
    // Only ASCII letters are swapped with Qt's case functions; other letters and marks get the
    // umlaut table or nothing.
    if (code < 128 && c.isLetter())
        return c.isUpper() ? c.toLower() : c.toUpper();
    const QString umlauts = QStringLiteral(u"äöüÄÖÜ");
    const qsizetype at = umlauts.indexOf(c);
    // The lower-case umlauts sit at 0 to 2 and the upper-case ones at 3 to 5; 'ä' at 0 maps to 3,
    // 'Ä', and 'Ü' at 5 maps to 8 % 6 = 2, 'ü'. A character outside the table gives a null QChar.
    return at < 0 ? QChar() : umlauts.at((at + 3) % 6);
}

} // namespace

CPpS_DialName::CPpS_DialName(CData_All& data, CTF10CfApp& app, QWidget* parent)
    : CPropertyPageBase(IDD_DLGS_DIALNAME, data, app, parent), m_pList(new CListCtrl_RepBar(this)) {
    m_pList->setObjectName(QStringLiteral("dialNameList"));
    UiTextApply::SetId(m_pList, IDC_DIALNAME_LST);
    m_pList->installEventFilter(this);
    connect(m_pList, &QTreeWidget::itemDoubleClicked, this, [this] { OnEdit(); });
}

CPpS_DialName::~CPpS_DialName() = default;

void CPpS_DialName::SetDialogRunner(DialogRunner runner) {
    // An empty function restores the default runner, which calls exec().
    Runner() = runner ? std::move(runner) : [](QDialog& dialog) { return dialog.exec(); };
}

int CPpS_DialName::RunDialog(QDialog& dialog) {
    return Runner()(dialog);
}

bool CPpS_DialName::OnSetActive() {
    // The phonebook is sorted the first time the page becomes active, before the base class's
    // activation; later activations skip the sort.
    if (!m_bSorted) {
        Data().m_DialNames.Sort();
        m_bSorted = true;
    }
    return CPropertyPageBase::OnSetActive();
}

void CPpS_DialName::LoadFromData() {
    Trace::Line("CPpS_DialName", "Link_Init_Lst");
    InitColumns();
    Refill();
}

void CPpS_DialName::InitColumns() {
    const CListCtrl_RepBar::Column columns[] = {
        {UiString(IDS_STR_DIALNAME_ID), 5},        {UiString(IDS_STR_DIALNAME_NAME), 20},
        {UiString(IDS_STR_DIALNAME_MSN), 16},      {UiString(IDS_STR_DIALNAME_LOUD), 5},
        {UiString(IDS_STR_DIALNAME_MELODYEXT), 4}, {UiString(IDS_STR_DIALNAME_MSNGO), 13},
        {UiString(IDS_STR_DIALNAME_INFOTEXT), 20},
    };
    const int columnCount = Props().m_bInfoText ? kInfoTextColumn + 1 : kInfoTextColumn;
    // At least one row, so an empty phonebook still shows the single blank row that Refill clears.
    const int rows = std::max(1, static_cast<int>(Data().m_DialNames.GetCount()));
    m_pList->ColumnInit(columnCount, rows, kVisibleRows, columns, true, kMargin, kMargin, kMargin);
}

void CPpS_DialName::Refill() {
    for (int column = 0; column < m_pList->columnCount(); ++column)
        m_pList->SetCellText(0, column, QString());
    if (QTreeWidgetItem* first = m_pList->topLevelItem(0))
        first->setData(0, Qt::UserRole, QVariant()); // the empty row stands for no entry
    CData_LstData& list = Data().m_DialNames.List();
    int row = 0;
    // GetFirst and GetNext walk the list's own position, so nothing else may move it inside this
    // loop.
    for (CData* entry = list.GetFirst(); entry; entry = list.GetNext(), ++row) {
        for (int column = 0; column < m_pList->columnCount(); ++column)
            m_pList->SetCellText(row, column,
                                 QStringLiteral("  ") + Cp1252::ToQString(entry->GetInfo(column)));
        if (QTreeWidgetItem* item = m_pList->topLevelItem(row))
            item->setData(0, Qt::UserRole, entry->GetId());
    }
    UpdatePanes();
}

void CPpS_DialName::Rebuild() {
    InitColumns();
    Refill();
}

void CPpS_DialName::UpdatePanes() {
    const QString pattern = UiString(ID_INDICATOR_COUNT);
    const qsizetype zero = pattern.indexOf(QLatin1Char('0'));
    const QString count = QString::number(Data().m_DialNames.GetCount());
    // Everything from the pattern's first '0' onward is replaced by the count: a pattern "Count
    // 000" with 42 entries gives "Count 42". A pattern without '0' is shown unchanged.
    emit countPaneTextChanged(zero < 0 ? pattern : pattern.left(zero) + count);
    if (App().Properties().m_bLinkPane)
        emit linkPaneTextChanged(App().m_nConnection == 0
                                     ? QStringLiteral(" USB")
                                     : QStringLiteral(" COM%1").arg(App().m_nComPort));
}

bool CPpS_DialName::OnCommand(unsigned commandId) {
    switch (commandId) {
    case ID_DIALNAME_NEW:
        OnNew();
        return true;
    case ID_DIALNAME_EDIT:
        OnEdit();
        return true;
    case ID_DIALNAME_DELETE:
        OnDelete();
        return true;
    case ID_DIALNAME_FIND:
        OnFind();
        return true;
    case ID_DIALNAME_PREFIX:
        OnPrefix();
        return true;
    default:
        return false;
    }
}

bool CPpS_DialName::RunEntryDialog(CData_DialName& entry) {
    CDlge_DialName dialog(entry, Data(), this);
    return RunDialog(dialog) == QDialog::Accepted;
}

void CPpS_DialName::OnNew() {
    CData_AllDialName& phonebook = Data().m_DialNames;
    // Dialogs keep opening one new entry after another until the user cancels one or the phonebook
    // is full; at capacity the loop ends without a dialog.
    while (phonebook.GetCount() < CData_AllDialName::kCapacity) {
        auto entry = std::make_unique<CData_DialName>();
        // The new entry gets the next index; the sort after Add renumbers the whole phonebook.
        entry->SetIndex(phonebook.GetCount());
        if (!RunEntryDialog(*entry))
            return;
        phonebook.List().Add(std::move(entry));
        phonebook.Sort();
        Rebuild();
    }
}

void CPpS_DialName::OnPrefix() {
    CData_AllDialName& phonebook = Data().m_DialNames;
    if (phonebook.GetCount() == 0) {
        QApplication::beep();
        return;
    }
    CDlg_Prefix dialog(phonebook, QString(), this, 0, 26);
    if (RunDialog(dialog) != QDialog::Accepted)
        return;
    const PrefixRules rules = dialog.Rules();
    // Preview counts the numbers the rule would change, without changing any.
    const int changed = rules.Preview(phonebook).m_nChanged;
    ImportPrompts& prompts = ImportPrompts::Current();
    if (changed == 0) {
        prompts.showError(this, tr("The rule changes no number."));
        return;
    }
    // The rule acts on every entry at once; nothing else would undo it.
    if (!prompts.confirm(this, tr("Change %n numbers of the phonebook?", nullptr, changed)))
        return;
    rules.ApplyTo(phonebook);
    Rebuild();
}

void CPpS_DialName::OnEdit() {
    CData_DialName* entry = EntryOfRow(SelectedRow());
    if (!entry) {
        QApplication::beep();
        return;
    }
    if (!RunEntryDialog(*entry))
        return;
    // An edited name can move the entry, so the phonebook is sorted and the list rebuilt.
    Data().m_DialNames.Sort();
    Rebuild();
}

void CPpS_DialName::OnDelete() {
    CData_LstData& list = Data().m_DialNames.List();
    // RemoveCurrent relies on the GetById call inside EntryOfRow, so no other list call may come
    // between the two.
    if (!EntryOfRow(SelectedRow())) {
        QApplication::beep();
        return;
    }
    list.RemoveCurrent(); // the entry EntryOfRow found; destroyed here
    Data().m_DialNames.Sort();
    Rebuild();
}

CData_DialName* CPpS_DialName::EntryOfRow(int row) {
    const QTreeWidgetItem* item = row < 0 ? nullptr : m_pList->topLevelItem(row);
    // Returns null for a negative row, a row beyond the list, or the blank row that has no id.
    if (!item || !item->data(0, Qt::UserRole).isValid())
        return nullptr;
    const auto id = item->data(0, Qt::UserRole).toUInt();
    return dynamic_cast<CData_DialName*>(Data().m_DialNames.List().GetById(id));
}

int CPpS_DialName::SelectedRow() const {
    QTreeWidgetItem* item = m_pList->currentItem();
    return item && item->isSelected() ? m_pList->indexOfTopLevelItem(item) : -1;
}

int CPpS_DialName::RowCount() const {
    return m_pList->topLevelItemCount();
}

int CPpS_DialName::StepRow(int row, bool down) const {
    // Steps wrap around: down from the last row gives 0, up from row 0 gives the last row. With an
    // empty list, last is 0.
    const int last = std::max(RowCount() - 1, 0);
    if (down)
        return row >= last ? 0 : row + 1;
    return row <= 0 ? last : row - 1;
}

void CPpS_DialName::SelectRow(int row) {
    QTreeWidgetItem* item = m_pList->topLevelItem(row);
    if (!item)
        return;
    m_pList->clearSelection();
    m_pList->setCurrentItem(item);
    item->setSelected(true);
    m_pList->scrollToItem(item);
    m_pList->setFocus();
}

void CPpS_DialName::OnFind() {
    if (!m_pFind) {
        m_pFind = new CDlg_Find(this);
        connect(m_pFind, &CDlg_Find::findAgain, this, &CPpS_DialName::OnFindAgain);
        connect(m_pFind, &CDlg_Find::findEnd, this, &CPpS_DialName::OnFindEnd);
    }
    m_pFind->show();
    m_pFind->raise();
}

void CPpS_DialName::OnFindAgain() {
    Trace::Line("CPpS_DialName", "OnFindAgain");
    if (!m_pFind)
        return;
    const QString text = m_pFind->SearchText();
    const bool down = m_pFind->Direction() == CDlg_Find::kDirectionDown;
    // With no selection the search starts after row 0.
    const int start = std::max(SelectedRow(), 0);
    int row = start;
    // The start row is checked last; with 3 rows, row 1 selected and searching down, rows 2, 0 and
    // 1 are checked in that order. When no name or number contains the text, the loop ends on the
    // start row, which is selected again.
    do {
        row = StepRow(row, down);
        const CData_DialName* entry = EntryOfRow(row);
        if (!entry)
            break;
        if (Cp1252::ToQString(entry->GetInfo(0)).contains(text, Qt::CaseSensitive) ||
            Cp1252::ToQString(entry->GetInfo(1)).contains(text, Qt::CaseSensitive))
            break;
    } while (row != start);
    SelectRow(row);
}

void CPpS_DialName::OnFindEnd() {
    Trace::Line("CPpS_DialName", "OnFindEnd");
    // Deleted later, because this slot runs from the dialog's own findEnd signal.
    if (m_pFind)
        m_pFind->deleteLater();
    m_pFind = nullptr;
}

void CPpS_DialName::TypeAhead(QChar character) {
    const QChar other = OtherCase(character);
    const int start = std::max(SelectedRow(), 0);
    int row = start;
    do {
        row = StepRow(row, true);
        const CData_DialName* entry = EntryOfRow(row);
        // Rows without an entry are skipped; continue still tests the loop condition, so the wrap
        // ends at the start row.
        if (!entry)
            continue;
        const QString name = Cp1252::ToQString(entry->m_strName);
        // Example: typing 'm' also finds a name that begins with 'M'; a character with no other
        // case compares only as typed.
        if (name.startsWith(character) || (!other.isNull() && name.startsWith(other))) {
            SelectRow(row);
            return;
        }
    } while (row != start);
    SelectRow(start);
}

bool CPpS_DialName::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_pList && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            OnEdit();
            return true;
        }
        const QString text = key->text();
        // Only a single printable character typed without Ctrl starts type-ahead; every other key,
        // including navigation keys, goes on to the base class.
        if (text.size() == 1 && text.at(0).isPrint() &&
            !key->modifiers().testFlag(Qt::ControlModifier)) {
            TypeAhead(text.at(0));
            return true;
        }
    }
    return CPropertyPageBase::eventFilter(watched, event);
}

void CPpS_DialName::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    FillPopupMenu(menu);
    menu.exec(event->globalPos());
}

void CPpS_DialName::FillPopupMenu(QMenu& menu) {
    const unsigned count = Data().m_DialNames.GetCount();
    const std::pair<unsigned, QString> commands[] = {
        {ID_DIALNAME_NEW, tr("&New...")},
        {ID_DIALNAME_EDIT, tr("&Edit...")},
        {ID_DIALNAME_DELETE, tr("&Delete")},
        {ID_DIALNAME_FIND, tr("&Find...")},
    };
    for (const auto& [id, text] : commands) {
        QAction* action = menu.addAction(text);
        UiTextApply::SetId(action, id);
        // New is enabled while the phonebook is below capacity; edit, delete and find are enabled
        // while it holds any entry.
        action->setEnabled(id == ID_DIALNAME_NEW ? count < CData_AllDialName::kCapacity
                                                 : count > 0);
        // The id is captured by value, so each action sends its own command.
        connect(action, &QAction::triggered, this, [this, id = id] { OnCommand(id); });
    }
    UiTextApply::ApplyToMenu(&menu);
}
