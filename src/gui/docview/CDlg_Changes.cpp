/*
 * Shows a DocumentDiff as a three-column tree of setting, before and after. Setting changes sit
 * under one top-level row per page, and phonebook changes sit under one summary row. The
 * constructor builds the heading, the list and buttons that depend on the use, then fills the
 * tree. It applies the store's texts last, so the built-in labels given here show only when the
 * store has none. The ids set on the check box and buttons let those texts reach them.
 */
#include "docview/CDlg_Changes.h"

#include "common_files/ResourceIds.h"
#include "common_files/UiString.h"
#include "common_files/UiTextApply.h"
#include "docview/DocumentDiff.h"
#include "platform/Cp1252.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QString Text(const std::string& cp1252) {
    return Cp1252::ToQString(cp1252);
}

// An empty value shows as the "(none)" text, so an unset before or after value stays visible in
// its column.
QString Shown(const std::string& value) {
    return value.empty() ? UiString(IDS_STR_CHANGES_NONE, CDlg_Changes::tr("(none)")) : Text(value);
}

QString KindText(PhonebookChange::Kind kind) {
    switch (kind) {
    case PhonebookChange::Kind::Added:
        return UiString(IDS_STR_CHANGES_ADDED, CDlg_Changes::tr("added"));
    case PhonebookChange::Kind::Removed:
        return UiString(IDS_STR_CHANGES_REMOVED, CDlg_Changes::tr("removed"));
    // Any kind other than Added or Removed is shown as changed.
    default:
        return UiString(IDS_STR_CHANGES_CHANGED, CDlg_Changes::tr("changed"));
    }
}

} // namespace

CDlg_Changes::CDlg_Changes(const DocumentDiff& diff, Use use, const QString& heading,
                           QWidget* parent)
    : QDialog(parent), m_pHeading(new QLabel(heading, this)), m_pList(new QTreeWidget(this)) {
    // Compare and ConfirmWrite use separate templates, so each use gets its own texts from the
    // store.
    const unsigned dialogId = use == Use::Compare ? IDD_DLG_COMPARE : IDD_DLG_CHANGES;
    // The dialog id also leads F1 to the dialog's help topic.
    setProperty(UiTextApply::kDialogIdProperty, dialogId);
    setWindowTitle(use == Use::Compare ? tr("Compare") : tr("Changes to be written"));
    m_pHeading->setWordWrap(true);
    m_pList->setColumnCount(3);
    m_pList->setHeaderLabels({UiString(IDS_STR_CHANGES_SETTING, tr("Setting")),
                              UiString(IDS_STR_CHANGES_BEFORE, tr("Before")),
                              UiString(IDS_STR_CHANGES_AFTER, tr("After"))});
    m_pList->setRootIsDecorated(true);
    m_pList->setUniformRowHeights(true);
    m_pList->header()->setSectionResizeMode(QHeaderView::Interactive);
    // Filling comes before expanding and sizing the columns, because both act only on rows that
    // already exist.
    Fill(diff);
    m_pList->expandAll();
    for (int column = 0; column < 3; ++column)
        m_pList->resizeColumnToContents(column);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pHeading);
    layout->addWidget(m_pList, 1);
    auto* buttons = new QDialogButtonBox(this);
    // Only the confirm use has the check box; in the other use m_pDontAsk stays null, and
    // DontAskAgain relies on that.
    if (use == Use::ConfirmWrite) {
        m_pDontAsk = new QCheckBox(tr("Don't ask again before writing"), this);
        UiTextApply::SetId(m_pDontAsk, IDC_CHANGES_DONT_ASK);
        layout->addWidget(m_pDontAsk);
        // Write carries AcceptRole, so it ends the dialog with Accepted; Cancel and Close both end
        // it through rejected.
        UiTextApply::SetId(buttons->addButton(tr("&Write"), QDialogButtonBox::AcceptRole),
                           IDC_CHANGES_WRITE);
        UiTextApply::SetId(buttons->addButton(QDialogButtonBox::Cancel), IDCANCEL);
    } else {
        UiTextApply::SetId(buttons->addButton(QDialogButtonBox::Close), IDC_CHANGES_CLOSE);
    }
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    resize(720, 480);
    // This runs last, when every widget with an id exists, so store texts replace the built-in
    // ones set above.
    UiTextApply::ApplyToDialog(this, dialogId);
}

void CDlg_Changes::Fill(const DocumentDiff& diff) {
    // A new page row starts whenever the page name differs from the previous change's page, so a
    // page's settings are grouped only while they come next to each other in the diff. For
    // example, changes on pages A, A, B, A give three page rows.
    QTreeWidgetItem* page = nullptr;
    for (const SettingChange& change : diff.settings) {
        const QString pageName = Text(change.page);
        if (!page || page->text(0) != pageName)
            page = new QTreeWidgetItem(m_pList, {pageName});
        // With an item name the row reads "item: setting"; without one it reads just the setting.
        const QString setting = change.item.empty()
                                    ? Text(change.setting)
                                    : Text(change.item) + ": " + Text(change.setting);
        new QTreeWidgetItem(page, {setting, Shown(change.before), Shown(change.after)});
    }
    // With no phonebook changes there is no summary row, and the lone "No differences" row appears
    // only when the setting list is empty too.
    if (diff.phonebook.empty()) {
        if (diff.settings.empty())
            new QTreeWidgetItem(m_pList,
                                {UiString(IDS_STR_CHANGES_NO_DIFFERENCES, tr("No differences"))});
        return;
    }
    // Example: 2 added, 0 changed and 1 removed give "Phonebook: 2 added, 0 changed, 1 removed"
    // with the built-in text.
    const QString summary =
        UiString(IDS_STR_CHANGES_PHONEBOOK, tr("Phonebook: %1 added, %2 changed, %3 removed"))
            .arg(diff.Count(PhonebookChange::Kind::Added))
            .arg(diff.Count(PhonebookChange::Kind::Changed))
            .arg(diff.Count(PhonebookChange::Kind::Removed));
    auto* book = new QTreeWidgetItem(m_pList, {summary});
    for (const PhonebookChange& change : diff.phonebook)
        new QTreeWidgetItem(book, {KindText(change.kind) + ": " + Text(change.name),
                                   Shown(change.before), Shown(change.after)});
}

bool CDlg_Changes::DontAskAgain() const {
    return m_pDontAsk && m_pDontAsk->isChecked();
}

// Counts only the direct children of top-level rows, so page rows, the summary row and a "No
// differences" row are not counted. For example, pages with 3 and 1 settings plus 2 phonebook
// entries give 6.
int CDlg_Changes::RowCount() const {
    int rows = 0;
    for (int i = 0; i < m_pList->topLevelItemCount(); ++i)
        rows += m_pList->topLevelItem(i)->childCount();
    return rows;
}
