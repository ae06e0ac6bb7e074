/*
 * Builds the modeless find dialog with a search text, a direction and two check boxes. The
 * find-again button copies the text and the direction into m_strText and m_nDirection and then
 * emits findAgain. SearchText() and Direction() therefore report the state at the last click, not
 * what is typed now. Cancel hides the dialog rather than destroying it and emits findEnd, so it
 * can be shown again with its entries kept.
 */
#include "pages/CDlg_Find.h"

#include "common_files/ResourceIds.h"
#include "common_files/UiTextApply.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
constexpr unsigned kSearchTextId = 4950;
}

CDlg_Find::CDlg_Find(QWidget* parent) : QDialog(parent) {
    setProperty(UiTextApply::kDialogIdProperty, IDD_DLG_FIND);
    setWindowTitle(tr("Find"));
    // Modeless, so the page can still be used while the dialog is open.
    setModal(false);
    m_pText = new QLineEdit(this);
    m_pText->setObjectName(QStringLiteral("searchText"));
    m_pUp = new QRadioButton(tr("Up"), this);
    m_pUp->setObjectName(QStringLiteral("directionUp"));
    m_pDown = new QRadioButton(tr("Down"), this);
    m_pDown->setObjectName(QStringLiteral("directionDown"));
    m_pDown->setChecked(true);
    m_pMatchCase = new QCheckBox(tr("Match case"), this);
    m_pWholeWord = new QCheckBox(tr("Whole word"), this);
    m_pAgain = new QPushButton(tr("Find next"), this);
    m_pAgain->setObjectName(QStringLiteral("findAgainButton"));
    m_pCancel = new QPushButton(tr("Cancel"), this);
    m_pCancel->setObjectName(QStringLiteral("cancelButton"));
    // Neither button becomes the default button; together with keyPressEvent, this keeps Enter
    // from pressing one.
    for (QPushButton* button : {m_pAgain, m_pCancel})
        button->setAutoDefault(false);
    // Find next starts disabled and stays disabled while the search text is empty; the textChanged
    // handler keeps this rule.
    m_pAgain->setEnabled(false);

    auto* label = new QLabel(tr("Find what:"), this);
    auto* direction = new QGroupBox(tr("Direction"), this);
    auto* directionLayout = new QVBoxLayout(direction);
    directionLayout->addWidget(m_pUp);
    directionLayout->addWidget(m_pDown);
    auto* layout = new QGridLayout(this);
    layout->addWidget(label, 0, 0);
    layout->addWidget(m_pText, 0, 1);
    layout->addWidget(m_pAgain, 0, 2);
    layout->addWidget(m_pMatchCase, 1, 0);
    layout->addWidget(direction, 1, 1, 2, 1);
    layout->addWidget(m_pCancel, 1, 2);
    layout->addWidget(m_pWholeWord, 2, 0);
    UiTextApply::SetId(label, IDC_FIND_STATIC_1);
    UiTextApply::SetId(direction, IDC_FIND_DIR_STATIC);
    // The ids are set before ApplyToDialog runs at the end of the constructor, so every control
    // already carries its id then.
    SetIds();

    connect(m_pText, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_pAgain->setEnabled(!text.isEmpty()); });
    connect(m_pAgain, &QPushButton::clicked, this, &CDlg_Find::OnFindAgain);
    connect(m_pCancel, &QPushButton::clicked, this, &CDlg_Find::OnCancel);
    UiTextApply::ApplyToDialog(this, IDD_DLG_FIND);
}

void CDlg_Find::SetIds() {
    const std::pair<QWidget*, unsigned> ids[] = {
        {m_pText, kSearchTextId},      {m_pUp, IDC_FIND_DIR_UP},
        {m_pDown, IDC_FIND_DIR_DOWN},  {m_pMatchCase, IDC_FIND_BIGSMALL},
        {m_pWholeWord, IDC_FIND_WORD}, {m_pAgain, IDC_FIND_AGAIN},
        {m_pCancel, IDC_FIND_CANCEL},
    };
    for (const auto& [widget, id] : ids)
        UiTextApply::SetId(widget, id);
}

void CDlg_Find::TakeControls() {
    m_strText = m_pText->text();
    // Any state other than Up checked counts as Down, which is also the starting value.
    m_nDirection = m_pUp->isChecked() ? kDirectionUp : kDirectionDown;
}

void CDlg_Find::OnFindAgain() {
    TakeControls();
    emit findAgain();
}

void CDlg_Find::OnCancel() {
    hide();
    emit findEnd();
}

// The search goes on only by the button; Enter neither searches nor closes the dialog.
void CDlg_Find::keyPressEvent(QKeyEvent* event) {
    // Accepting the event keeps QDialog from handling it; every other key, Escape included, goes
    // on to QDialog.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
