#pragma once

#include "docview/CTF10CfDoc.h"
#include "docview/DocumentPrompts.h"
#include "docview/RecentFileList.h"

#include <QObject>
#include <QString>
#include <QStringList>

class CTF10CfApp;
class CTF10CfView;
class ProfileStore;
class QWidget;

// The document's commands as the main frame offers them: new, open (also from the recent
// files), save and save as, and the question about unsaved changes before the document is
// closed or replaced. A save that fails says so and leaves the document changed.
class DocumentCommands : public QObject {
    Q_OBJECT
public:
    // profile keeps the recent files (may be null); window owns the dialogs.
    DocumentCommands(CTF10CfApp& app, CTF10CfView& view, ProfileStore* profile, QWidget* window,
                     DocumentPrompts prompts = DocumentPrompts::Standard());

    bool FileNew();
    // Asks for a document and opens it.
    bool FileOpen();
    bool OpenPath(const QString& path);
    bool FileSave();
    bool FileSaveAs();
    // Asks for another document and shows how the open document differs from it.
    bool FileCompare();
    // Before the document is closed or replaced: true to go on (saved, or changes dropped),
    // false to stay (cancelled, invalid page input, or the save failed).
    bool SaveModified();

    CTF10CfDoc& Document() { return m_doc; }
    QString Title() const;
    QString PathName() const;
    QStringList RecentFiles() const;

signals:
    void titleChanged(const QString& title);
    void recentFilesChanged(const QStringList& files);

private:
    QString NameFilter() const;
    QString StartFolder() const;
    void AddRecentFile(const QString& path);
    void ShowTitle();
    bool Save(const QString& path);

    CTF10CfApp& m_app;
    CTF10CfView& m_view;
    ProfileStore* m_pProfile;
    QWidget* m_pWindow;
    DocumentPrompts m_prompts;
    CTF10CfDoc m_doc;
    RecentFileList m_recent;
};
