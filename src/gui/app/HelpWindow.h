#pragma once

#include <QDialog>

class QTextBrowser;

// The help window: one HTML page per language, opened at the topic of a help context. Topics
// are anchors named "context-<id>", where id is the template id of the window the help was asked
// for (110 the main window, 100 the about box, ...); context 0 shows the page's beginning.
class HelpWindow : public QDialog {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows the page at the context's topic; false when the file does not exist.
    bool ShowTopic(const QString& path, unsigned context);
    // The page and topic shown.
    QUrl Source() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QTextBrowser* m_browser = nullptr;
};
