/*
 * Keeps the tab widget's tab changes in step with page activation. Every tab change, from a click
 * or from SetActivePage, goes through OnCurrentChanged, which asks the previous page to leave and
 * switches back to it if it refuses. m_active remembers the page last activated so that a refused
 * switch can restore it. m_bReverting keeps that restoring switch from running the
 * leave-and-activate logic a second time. F1 without Shift reports the active page's template id
 * and does not reach the tab widget.
 */
#include "pages/CPropertySheetView.h"

#include "pages/CPropertyPageBase.h"

#include <QKeyEvent>

CPropertySheetView::CPropertySheetView(QWidget* parent) : QTabWidget(parent) {
    // The sheet's own title is never shown: it sits inside the view.
    setWindowTitle(QStringLiteral("Don't see this!"));
    connect(this, &QTabWidget::currentChanged, this, &CPropertySheetView::OnCurrentChanged);
}

void CPropertySheetView::AddPage(CPropertyPageBase* page) {
    addTab(page, page->Caption());
}

void CPropertySheetView::RemovePagesFrom(int index) {
    while (count() > index)
        removeTab(count() - 1);
}

CPropertyPageBase* CPropertySheetView::Page(int index) const {
    return qobject_cast<CPropertyPageBase*>(widget(index));
}

bool CPropertySheetView::SetActivePage(int index) {
    if (index < 0 || index >= count())
        return false;
    setCurrentIndex(index);
    // setCurrentIndex emits currentChanged right away, so by now the page has either accepted or
    // refused and reverted; a refusal leaves currentIndex on the old page.
    return currentIndex() == index;
}

void CPropertySheetView::OnCurrentChanged(int index) {
    if (m_bReverting)
        return;
    CPropertyPageBase* next = Page(index);
    CPropertyPageBase* previous = m_active;
    // A tab that lands on the page already active has nothing to leave or load.
    if (previous == next)
        return;
    // A page that was taken out of the sheet is not asked any more.
    if (previous && indexOf(previous) >= 0 && !previous->OnKillActive()) {
        // Without the flag, setCurrentWidget would re-enter this slot and ask the refusing page to
        // leave again.
        m_bReverting = true;
        setCurrentWidget(previous);
        m_bReverting = false;
        return;
    }
    m_active = next;
    if (next)
        next->OnSetActive();
}

void CPropertySheetView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1 && !(event->modifiers() & Qt::ShiftModifier) && m_active) {
        emit helpRequested(m_active->TemplateId());
        return;
    }
    QTabWidget::keyPressEvent(event);
}
