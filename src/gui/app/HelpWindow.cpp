#include "HelpWindow.h"

#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent) {
    m_browser = new QTextBrowser(this);
    m_browser->setOpenExternalLinks(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    resize(640, 520);
}

bool HelpWindow::ShowTopic(const QString& path, unsigned context) {
    if (!QFileInfo(path).isFile())
        return false;
    QUrl url = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    if (context != 0)
        url.setFragment(QStringLiteral("context-%1").arg(context));
    m_browser->setSource(url);
    if (context != 0)
        m_browser->scrollToAnchor(url.fragment());
    return true;
}

// A window shown for the first time lays its text out anew at its real width, which moves the
// topic away from where the opening scrolled to.
void HelpWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    const QString topic = m_browser->source().fragment();
    if (!topic.isEmpty())
        m_browser->scrollToAnchor(topic);
}

QUrl HelpWindow::Source() const {
    return m_browser->source();
}
