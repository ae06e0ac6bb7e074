/*
 * Base for the configuration pages: it keeps the template id, data and application, and gives
 * pages their caption, text application, activation hooks and message boxes. Showing a page
 * applies texts and then calls LoadFromData. Leaving a page calls StoreToData and, on failure,
 * keeps the page and shows a warning. Message and question boxes go through function-local
 * handlers that can be replaced for all pages at once, and a page may name one list whose Enter
 * key runs an edit callback.
 */
#include "pages/CPropertyPageBase.h"

#include "common_files/ResourceIds.h"
#include "common_files/StringSource.h"
#include "common_files/UiTextApply.h"
#include "docview/PageCaptions.h"
#include "platform/Cp1252.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>

namespace {

void StandardMessage(QWidget* page, QMessageBox::Icon icon, const QString& text) {
    // Every icon but Information beeps first.
    if (icon != QMessageBox::Information)
        QApplication::beep();
    QMessageBox box(icon, QCoreApplication::applicationName(), text, QMessageBox::Ok, page);
    box.exec();
}

CPropertyPageBase::MessageHandler& Handler() {
    static CPropertyPageBase::MessageHandler handler = StandardMessage;
    return handler;
}

bool StandardQuestion(QWidget* window, const QString& text) {
    QMessageBox box(QMessageBox::Question, QCoreApplication::applicationName(), text,
                    QMessageBox::Yes | QMessageBox::No, window);
    return box.exec() == QMessageBox::Yes;
}

CPropertyPageBase::QuestionHandler& Question() {
    static CPropertyPageBase::QuestionHandler handler = StandardQuestion;
    return handler;
}

} // namespace

CPropertyPageBase::CPropertyPageBase(unsigned templateId, CData_All& data, CTF10CfApp& app,
                                     QWidget* parent)
    : QWidget(parent), m_nTemplateId(templateId), m_data(data), m_app(app) {
    setProperty(UiTextApply::kDialogIdProperty, templateId);
    setObjectName(QStringLiteral("page%1").arg(templateId));
}

QString CPropertyPageBase::Caption() const {
    // A page's own caption string wins, then the configured dialog caption, then the built-in
    // caption for the template.
    if (m_nCaptionStringId != 0) {
        const std::string text = LoadUiString(m_nCaptionStringId);
        if (!text.empty())
            return Cp1252::ToQString(text);
    }
    const std::string caption = UiTexts().DialogCaption(m_nTemplateId);
    return caption.empty() ? BuiltInCaption(m_nTemplateId) : Cp1252::ToQString(caption);
}

bool CPropertyPageBase::OnSetActive() {
    // Texts first: loading may change a text (a mark, a length), which must not be undone.
    ApplyTexts();
    LoadFromData();
    return true;
}

bool CPropertyPageBase::OnKillActive() {
    QString error;
    if (StoreToData(error))
        return true;
    ShowMessage(QMessageBox::Warning, error);
    // Returning false tells the caller to keep this page active.
    return false;
}

void CPropertyPageBase::ApplyTexts() {
    const QString title = windowTitle();
    // The title is saved around ApplyToDialog so that the template's texts leave it as it was.
    UiTextApply::ApplyToDialog(this, m_nTemplateId);
    // A page's caption lives on its tab, not in its window title.
    setWindowTitle(title);
}

void CPropertyPageBase::ShowMessage(QMessageBox::Icon icon, const QString& text) {
    Handler()(this, icon, text);
}

void CPropertyPageBase::ShowMessageFor(QWidget* window, QMessageBox::Icon icon,
                                       const QString& text) {
    Handler()(window, icon, text);
}

bool CPropertyPageBase::AskYesNo(QWidget* window, const QString& text) {
    return Question()(window, text);
}

void CPropertyPageBase::SetQuestionHandler(QuestionHandler handler) {
    // An empty handler restores the standard question box.
    Question() = handler ? std::move(handler) : StandardQuestion;
}

void CPropertyPageBase::SetMessageHandler(MessageHandler handler) {
    Handler() = handler ? std::move(handler) : StandardMessage;
}

QString CPropertyPageBase::BuiltInCaption(unsigned templateId) {
    return QString::fromLatin1(PageCaptions::BuiltIn(templateId).c_str());
}

void CPropertyPageBase::EditListOnEnter(QWidget* list, std::function<void()> edit) {
    // A page has only one such list; a second call replaces the first list and its callback.
    m_pEditList = list;
    m_editListRow = std::move(edit);
    list->installEventFilter(this);
}

bool CPropertyPageBase::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_pEditList && m_pEditList && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            m_editListRow();
            return true;
        }
        // Escape inside the list is swallowed, so it is not passed on.
        if (key == Qt::Key_Escape)
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

void CPropertyPageBase::keyPressEvent(QKeyEvent* event) {
    // While an edit list is set, Escape on the page is accepted here and so does not propagate to
    // the parent widget.
    if (m_pEditList && event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}
