/*
 * Implements the document commands on top of CTF10CfDoc. A command first settles unsaved changes
 * through SaveModified, then asks for a path through the prompts, then calls the document's open
 * or save. On success it rebuilds the view, updates the recent-file list and emits the new title.
 * Paths reach the document as the file system's 8-bit names, while titles and recent entries pass
 * through Cp1252. The constructor gives the document hooks to move data between the active page
 * and the data set, and every failure is reported through showError and returns false.
 */
#include "docview/DocumentCommands.h"

#include "app/CTF10CfApp.h"
#include "common_files/ResourceIds.h"
#include "common_files/StringSource.h"
#include "common_files/UiString.h"
#include "common_files/UiTextApply.h"
#include "data/CData_All.h"
#include "docview/CTF10CfView.h"
#include "docview/DocumentDiff.h"
#include "docview/DocumentForm.h"
#include "docview/DocumentNames.h"
#include "platform/Cp1252.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <memory>

namespace {

// The 8-bit form that the document's open and save take; PathName turns it back with
// QFile::decodeName.
std::string LocalPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

QString Tr(const char* text) {
    return QCoreApplication::translate("DocumentCommands", text);
}

// The store's reasons are English texts or the system's (locale) error texts.
QString Reason(const std::string& reason) {
    // An empty reason falls back to a generic text, so the message never ends in an empty clause.
    return reason.empty() ? Tr("the file could not be stored") : QString::fromLocal8Bit(reason);
}

} // namespace

DocumentCommands::DocumentCommands(CTF10CfApp& app, CTF10CfView& view, ProfileStore* profile,
                                   QWidget* window, DocumentPrompts prompts)
    : m_app(app), m_view(view), m_pProfile(profile), m_pWindow(window),
      m_prompts(std::move(prompts)), m_doc(app) {
    // The document calls these to store the active page into the data set (0 means the page's
    // input is invalid) and to reload the page from it.
    m_doc.SetViewHooks(
        {[this] { return m_view.MoveDataViewToDoc(); }, [this] { m_view.MoveDataDocToView(); }});
    // Without a profile the list starts empty, and AddRecentFile never writes it back.
    if (m_pProfile)
        m_recent.Read(*m_pProfile);
}

QString DocumentCommands::Title() const {
    return Cp1252::ToQString(m_doc.GetTitle());
}

QString DocumentCommands::PathName() const {
    return QFile::decodeName(QByteArray::fromStdString(m_doc.GetPathName()));
}

QStringList DocumentCommands::RecentFiles() const {
    QStringList files;
    for (const std::string& file : m_recent.Files())
        files << Cp1252::ToQString(file);
    return files;
}

bool DocumentCommands::FileNew() {
    // Short-circuit order: the document is reset only after the changes were saved or dropped, and
    // the view is rebuilt only after a successful reset.
    if (!SaveModified() || !m_doc.OnNewDocument())
        return false;
    m_view.OnInitialUpdate();
    ShowTitle();
    return true;
}

bool DocumentCommands::FileOpen() {
    if (!SaveModified())
        return false;
    const QString path = m_prompts.chooseOpenPath(m_pWindow, StartFolder(), NameFilter());
    // An empty path means the dialog was cancelled, so OpenPath is not called.
    return !path.isEmpty() && OpenPath(path);
}

bool DocumentCommands::OpenPath(const QString& path) {
    if (!m_doc.OnOpenDocument(LocalPath(path))) {
        m_prompts.showError(
            m_pWindow,
            Tr("The document %1 could not be opened: %2.").arg(path, Reason(m_doc.LastError())));
        // Removes the entry in the same absolute form that AddRecentFile stores, so a file that
        // can no longer be opened drops out of the menu.
        m_recent.Remove(Cp1252::FromQString(QFileInfo(path).absoluteFilePath()));
        emit recentFilesChanged(RecentFiles());
        return false;
    }
    // Path, title and recent entry are set only once the open succeeded.
    m_doc.SetOpenedPath(LocalPath(path));
    m_doc.SetTitle(Cp1252::FromQString(QFileInfo(path).fileName()));
    m_view.OnInitialUpdate();
    AddRecentFile(path);
    ShowTitle();
    // A read warning does not fail the open; it appears after the document is already shown.
    if (!m_doc.ReadWarning().empty())
        m_prompts.showError(m_pWindow, Tr("The document %1 was opened, but %2.")
                                           .arg(path, QString::fromStdString(m_doc.ReadWarning())));
    return true;
}

bool DocumentCommands::FileSave() {
    // An unnamed document has no path to save to, so the save goes through the save-as dialog.
    if (!m_doc.IsNamed())
        return FileSaveAs();
    return Save(PathName());
}

bool DocumentCommands::FileSaveAs() {
    const QString proposal = Cp1252::ToQString(m_doc.ProposedSaveName());
    const QString suffix = QString::fromStdString(m_doc.DefaultSaveExtension());
    // Example: proposal "Office" with suffix "ext" gives "<start folder>/Office.ext"; an empty
    // suffix leaves the bare proposal.
    const QString proposedPath =
        QDir(StartFolder()).filePath(suffix.isEmpty() ? proposal : proposal + '.' + suffix);
    const QString path = m_prompts.chooseSavePath(m_pWindow, proposedPath, suffix, NameFilter());
    if (path.isEmpty()) {
        m_doc.SetUnnamed();
        return false;
    }
    // The path, title and recent list change only after the file was written.
    if (!Save(path))
        return false;
    m_doc.SetSavedPath(LocalPath(path));
    m_doc.SetTitle(Cp1252::FromQString(QFileInfo(path).fileName()));
    AddRecentFile(path);
    ShowTitle();
    return true;
}

bool DocumentCommands::Save(const QString& path) {
    if (m_doc.OnSaveDocument(LocalPath(path)))
        return true;
    // Invalid page input has been shown by the page itself.
    if (m_doc.SaveStoppedByPage())
        return false;
    QString message =
        Tr("The document %1 could not be saved: %2.").arg(path, Reason(m_doc.LastError()));
    // This depends on the store's exact English reason; if that wording changes, the hint is
    // dropped.
    if (m_doc.LastError() == "the file is read-only")
        message += ' ' + Tr("Use Save As to save it under another name.");
    m_prompts.showError(m_pWindow, message);
    return false;
}

bool DocumentCommands::SaveModified() {
    // Three cases: a negative value stops the caller, zero needs no question, and a positive value
    // asks.
    const int modified = m_doc.IsModified();
    if (modified < 0)
        return false;
    if (modified == 0)
        return true;
    // Yes goes on only if the save succeeds, save-as included; No drops the changes; anything else
    // keeps the caller where it is.
    switch (m_prompts.askSave(m_pWindow, Title())) {
    case QMessageBox::Yes:
        return FileSave();
    case QMessageBox::No:
        return true;
    default:
        return false;
    }
}

QString DocumentCommands::NameFilter() const {
    QStringList filters;
    // Example: description "Documents" with patterns "*.a;*.b" becomes "Documents (*.a *.b)", and
    // the entries are joined by ";;" as Qt expects; a description that already holds '(' is kept
    // unchanged.
    for (const auto& entry : DocumentNames::FilterEntries(LoadUiString(IDS_STR_DOC_FILTER))) {
        const QString description = Cp1252::ToQString(entry.description);
        const QString patterns = Cp1252::ToQString(entry.patterns).replace(';', ' ');
        filters << (description.contains('(') ? description : description + " (" + patterns + ')');
    }
    return filters.join(QStringLiteral(";;"));
}

QString DocumentCommands::StartFolder() const {
    // Dialogs start in the open document's folder, else in the application's data path.
    const QString current = PathName();
    if (!current.isEmpty())
        return QFileInfo(current).absolutePath();
    return QFile::decodeName(QByteArray::fromStdString(m_app.m_strDataPath));
}

void DocumentCommands::AddRecentFile(const QString& path) {
    m_recent.Add(Cp1252::FromQString(QFileInfo(path).absoluteFilePath()));
    if (m_pProfile)
        m_recent.Write(*m_pProfile);
    emit recentFilesChanged(RecentFiles());
}

void DocumentCommands::ShowTitle() {
    emit titleChanged(Title());
}

bool DocumentCommands::FileCompare() {
    // No question about unsaved changes here; instead the active page is stored so that the
    // comparison sees the controls' current values, and invalid input stops the command.
    const QString path = m_prompts.chooseOpenPath(m_pWindow, StartFolder(), NameFilter());
    if (path.isEmpty() || !m_view.MoveDataViewToDoc())
        return false;
    // The other document loads into its own data set, and load and compare errors share one
    // message.
    auto other = std::make_unique<CData_All>();
    std::string error;
    DocumentDiff diff;
    if (!DocumentForm::Load(m_app, LocalPath(path), *other, error) ||
        !DocumentCompare::Compare(m_app, *other, *m_app.m_pDataDoc, {}, diff, error)) {
        m_prompts.showError(m_pWindow, QString::fromLocal8Bit(error.c_str()));
        return false;
    }
    // showChanges may be empty (a test's prompts), in which case the comparison only returns true.
    if (m_prompts.showChanges)
        m_prompts.showChanges(
            m_pWindow, diff,
            UiString(IDS_STR_COMPARE_HEADING, tr("How the open document differs from %1:"))
                .arg(QFileInfo(path).fileName()));
    return true;
}
