#pragma once

#include <functional>
#include <string>

class CData_All;
class CTF10CfApp;

// The single document without its windows. It owns no data: it works on the application's
// document data set (m_pDataDoc) and its saved copy (m_pDataSystel), creates new documents with
// the edition defaults, loads and saves them through the program-wide file store, proposes file
// names, and tells unsaved changes by comparing the two data sets.
class CTF10CfDoc {
public:
    // The view's data exchange with the active page.
    struct ViewHooks {
        // Validates the active page and stores it in the data set; 0 when its input is invalid.
        std::function<int()> moveDataViewToDoc;
        // Reloads the active page from the data set.
        std::function<void()> moveDataDocToView;
    };

    explicit CTF10CfDoc(CTF10CfApp& app);

    void SetViewHooks(ViewHooks hooks) { m_view = std::move(hooks); }

    // A fresh data set with the edition defaults, also the saved copy. Returns 1 (0 without
    // data sets).
    int OnNewDocument();
    // Reads a document. Returns 0, with nothing changed, when the file cannot be read.
    int OnOpenDocument(const std::string& path);
    // Stores the active page and writes the document. Returns 0 when the page's input is
    // invalid or the file could not be written; the saved copy then stays as it was, so the
    // document still counts as changed.
    int OnSaveDocument(const std::string& path);
    // Why the last OnOpenDocument or OnSaveDocument failed ("not a configuration document",
    // "the file is read-only", "No space left on device"); empty when the page stopped a save.
    const std::string& LastError() const { return m_strLastError; }
    // What the last successful OnOpenDocument left out of the document (phonebook entries
    // beyond the capacity or behind one without a number); empty when it read everything.
    const std::string& ReadWarning() const { return m_strReadWarning; }
    // Whether the last OnSaveDocument stopped at invalid page input (the page has said so).
    bool SaveStoppedByPage() const { return m_bSaveStoppedByPage; }

    // Stores the active page, then compares the data set with the saved copy. 1 when they
    // differ; -1 when the page's input is invalid and nothing could be compared.
    int IsModified();

    // The name the save dialog proposes (the unit name of a configuration, else the title).
    std::string ProposedSaveName();
    // The save dialog's default extension, without a dot.
    std::string DefaultSaveExtension() const;

    // After an open command: the title is the file name; the document stays unnamed.
    void SetOpenedPath(const std::string& path);
    // After a successful save as: the title is the file name and the document is named.
    void SetSavedPath(const std::string& path);
    // After a cancelled save dialog.
    void SetUnnamed() { m_bNamed = 0; }
    // The title as the window shows it (code page 1252), when it differs from the file name.
    void SetTitle(std::string title) { m_strTitle = std::move(title); }

    int IsNamed() const { return m_bNamed; }
    const std::string& GetTitle() const { return m_strTitle; }
    const std::string& GetPathName() const { return m_strPathName; }

private:
    bool HasDataSets() const;
    int StoreActivePage();
    void ShowDataInView();
    void TakePropertiesOf(const CData_All& data);

    CTF10CfApp& m_app;
    ViewHooks m_view;
    int m_bNamed = 0;
    bool m_bSaveStoppedByPage = false;
    std::string m_strTitle;
    std::string m_strPathName;
    std::string m_strLastError;
    std::string m_strReadWarning;
};
