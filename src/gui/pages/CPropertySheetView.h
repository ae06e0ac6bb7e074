#pragma once

#include <QPointer>
#include <QTabWidget>

class CPropertyPageBase;

// The tabbed property sheet that fills the view. It does not own its pages (the view does).
// Changing the tab leaves the active page first: a page that refuses (invalid input) stays
// active. F1 asks for the help of the active page.
class CPropertySheetView : public QTabWidget {
    Q_OBJECT
public:
    explicit CPropertySheetView(QWidget* parent = nullptr);

    void AddPage(CPropertyPageBase* page);
    // Takes the pages from position index on out of the sheet (they are not destroyed).
    void RemovePagesFrom(int index);

    CPropertyPageBase* Page(int index) const;
    CPropertyPageBase* ActivePage() const { return m_active; }
    // Leaves the active page and activates another; false when the active page refused.
    bool SetActivePage(int index);

signals:
    // F1 on the sheet: the template id of the active page.
    void helpRequested(unsigned templateId);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void OnCurrentChanged(int index);

    QPointer<CPropertyPageBase> m_active;
    bool m_bReverting = false;
};
