#pragma once

#include "import/LocationSettings.h"
#include "import/PhonebookImport.h"

#include <QDialog>

class CData_All;
class ProfileStore;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTableWidget;

// The simple delimited-text import: the file, its separator and encoding (detected, changeable),
// a preview of its first rows, the name and number columns (detected, changeable), the first
// line, the maximum number of entries, a prefix for every number and the location settings.
// On OK it imports into the document's phonebook, replacing it (after asking, when it holds
// entries) or adding to it, and shows the import report. A file that yields no entry leaves the
// phonebook as it was and the dialog open.
class CDlg_Import_NameMsn : public QDialog {
    Q_OBJECT
public:
    // profile (may be null) keeps the location settings the user changes.
    CDlg_Import_NameMsn(CData_All& data, ProfileStore* profile, QWidget* parent = nullptr);

    // Takes a file as the file button does: shows its layout and first rows.
    void SetFile(const QString& path);
    void accept() override;
    // Opens the location dialog.
    void EditLocation();
    // Separator, encoding and columns back to what the file shows, and the preview again.
    void DetectAgain();
    const LocationSettings& Location() const { return m_location; }

protected:
    // Builds nothing: the derived dialog calls Build() once it exists, so that its own
    // assignment controls are built.
    CDlg_Import_NameMsn(CData_All& data, ProfileStore* profile, QWidget* parent, bool);
    void Build(unsigned dialogId);
    // The controls that say where name and number are; the simple dialog's are two lists.
    virtual void BuildAssignment(QFormLayout* form);
    // The options from the controls.
    virtual void FillOptions(ImportOptions& options) const;
    // After a file was read: the column lists take its columns.
    virtual void ShowColumns(const ImportLayout& layout);
    // The label text of a column: "3: Telefon".
    static QString ColumnText(const ImportLayout& layout, int column);

private:
    void ChooseFile();
    void Refresh();
    void ShowPreview(const ImportLayout& layout);
    QString DetectedText(const ImportLayout& layout) const;
    bool RunImport();

    CData_All& m_data;
    ProfileStore* m_pProfile;
    LocationSettings m_location;
    QLineEdit* m_pFile = nullptr;
    QComboBox* m_pSeparator = nullptr;
    QComboBox* m_pEncoding = nullptr;
    QLabel* m_pDetected = nullptr;
    QTableWidget* m_pPreview = nullptr;
    QComboBox* m_pNameColumn = nullptr;
    QComboBox* m_pNumberColumn = nullptr;
    QSpinBox* m_pFirstLine = nullptr;
    QSpinBox* m_pMaxEntries = nullptr;
    QLineEdit* m_pPrefix = nullptr;
    QCheckBox* m_pAppend = nullptr;
};
