#pragma once

#include "pages/CDlg_Find.h"
#include "pages/CPropertyPageBase.h"

#include <QPointer>
#include <functional>

class CData_DialName;

class CListCtrl_RepBar;
class QDialog;
class QMenu;

// The phonebook page: every phonebook entry in one list, and the commands that add, edit,
// delete and find entries. The phonebook is renumbered by every sort, so an entry's id equals
// its row.
class CPpS_DialName : public CPropertyPageBase {
    Q_OBJECT
public:
    static constexpr int kVisibleRows = 15;
    static constexpr int kMargin = 20;

    // Runs a modal dialog; replaceable for tests. Returns the dialog's result code.
    using DialogRunner = std::function<int(QDialog& dialog)>;

    CPpS_DialName(CData_All& data, CTF10CfApp& app, QWidget* parent = nullptr);
    ~CPpS_DialName() override;

    bool OnSetActive() override;
    // A command of the pop-up menu or the main frame; false when the page has no such command.
    bool OnCommand(unsigned commandId);

    void OnNew();
    void OnEdit();
    void OnDelete();
    void OnFind();
    void OnFindAgain();
    void OnFindEnd();
    // The prefix rules: a dialog, then, after the user confirms how many numbers change, the
    // rule on every entry. An empty phonebook only beeps.
    void OnPrefix();
    // Selects the next entry whose name begins with the character, in either letter case.
    void TypeAhead(QChar character);

    // The page's pop-up menu: new, edit, delete and find, each enabled when it can act.
    void FillPopupMenu(QMenu& menu);

    CListCtrl_RepBar& List() { return *m_pList; }
    CDlg_Find* FindDialog() const { return m_pFind; }
    static void SetDialogRunner(DialogRunner runner);
    // Runs a modal dialog of the phonebook pages through the runner.
    static int RunDialog(QDialog& dialog);

signals:
    // The texts of the status bar's entry-count pane and link pane after the list was filled.
    void countPaneTextChanged(const QString& text);
    void linkPaneTextChanged(const QString& text);

protected:
    void LoadFromData() override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void InitColumns();
    void Refill();
    void Rebuild();
    void UpdatePanes();
    bool RunEntryDialog(CData_DialName& entry);
    CData_DialName* EntryOfRow(int row);
    int SelectedRow() const;
    int RowCount() const;
    int StepRow(int row, bool down) const;
    void SelectRow(int row);

    CListCtrl_RepBar* m_pList;
    QPointer<CDlg_Find> m_pFind;
    bool m_bSorted = false;
};
