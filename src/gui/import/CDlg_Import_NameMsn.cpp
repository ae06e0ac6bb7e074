/*
 * Runs the phonebook import dialog. It takes a file with a detected or chosen separator and
 * encoding, shows a preview of its first rows, and offers the name and number columns plus options
 * for the first line, the entry limit, a number prefix, appending and location. Each change to the
 * file, separator or encoding calls Refresh, which reads the file, has PhonebookImport detect its
 * layout, and refills the detected text, the preview and the column lists. Import calls RunImport,
 * which reads the file again with every option set, stops on an error or an empty result, asks
 * before replacing existing entries, then applies the entries and shows the report. The
 * constructor with the unnamed bool builds no widgets, so Build can be called with another dialog
 * id.
 */
#include "import/CDlg_Import_NameMsn.h"

#include "app/ProfileStore.h"
#include "common_files/ResourceIds.h"
#include "common_files/StringSource.h"
#include "common_files/UiString.h"
#include "common_files/UiTextApply.h"
#include "data/CData_All.h"
#include "import/CDlg_Location.h"
#include "import/ImportControlIds.h"
#include "import/ImportPrompts.h"
#include "pages/CharFilterValidator.h"
#include "platform/Cp1252.h"
#include "types/CData_Types.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Caps the preview table only: a wider file shows its first 60 columns there, while the column
// lists still offer every column.
constexpr int kPreviewColumns = 60;

// Tags a widget with its interface id and object name and returns it, so creating, tagging and
// assigning fit in one expression.
template <typename T> T* WithId(T* widget, unsigned id, const char* name) {
    UiTextApply::SetId(widget, id);
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// Uses the part before the first '|' of the loaded string as the filter's description and adds a
// match-all pattern: a loaded "Text files|*.txt" gives "Text files (*.*)". An empty string gives
// the fallback.
QString FileFilter(unsigned id, const QString& fallback) {
    const QString text = Cp1252::ToQString(LoadUiString(id));
    return text.isEmpty() ? fallback
                          : text.split(QLatin1Char('|')).value(0) + QStringLiteral(" (*.*)");
}

// Converts the path to the file system's byte encoding, because the import functions take the path
// as a std::string.
std::string LocalPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

} // namespace

CDlg_Import_NameMsn::CDlg_Import_NameMsn(CData_All& data, ProfileStore* profile, QWidget* parent)
    : CDlg_Import_NameMsn(data, profile, parent, true) {
    // Builds the widget tree with the phonebook import dialog's id; the delegated constructor has
    // already stored the data, profile and location.
    Build(IDD_DLG_IMPORT_NAMEMSN);
}

CDlg_Import_NameMsn::CDlg_Import_NameMsn(CData_All& data, ProfileStore* profile, QWidget* parent,
                                         bool)
    : QDialog(parent), m_data(data), m_pProfile(profile),
      m_location(profile ? LocationSettings::Load(*profile) : LocationSettings()) {}

void CDlg_Import_NameMsn::Build(unsigned dialogId) {
    setProperty(UiTextApply::kDialogIdProperty, dialogId);
    setWindowTitle(tr("Import phonebook"));
    auto* intro = new QLabel(tr("Which file holds the phonebook entries, and where in it are "
                                "the names and numbers?"),
                             this);
    intro->setWordWrap(true);

    auto* fileBox = new QGroupBox(tr("File"), this);
    m_pFile = WithId(new QLineEdit(fileBox), IDC_IMPORT_FILE, "fileEdit");
    auto* fileButton =
        WithId(new QPushButton(tr("Choose..."), fileBox), IDC_IMPORT_BTN_FILE, "fileButton");
    connect(fileButton, &QPushButton::clicked, this, &CDlg_Import_NameMsn::ChooseFile);
    // A typed path triggers a refresh once editing ends, not on each key.
    connect(m_pFile, &QLineEdit::editingFinished, this, &CDlg_Import_NameMsn::Refresh);
    m_pSeparator = WithId(new QComboBox(fileBox), IDC_IMPORT_SEPARATOR, "separatorList");
    // The item data is the separator character, with 0 for Detected; Refresh and RunImport pass it
    // on as m_separator.
    m_pSeparator->addItem(UiString(IDS_STR_IMPORT_DETECTED, tr("Detected")), 0);
    m_pSeparator->addItem(UiString(IDS_STR_IMPORT_SEPARATOR_TAB, tr("Tab")), int('\t'));
    m_pSeparator->addItem(UiString(IDS_STR_IMPORT_SEPARATOR_COMMA, tr("Comma")), int(','));
    m_pSeparator->addItem(UiString(IDS_STR_IMPORT_SEPARATOR_SEMICOLON, tr("Semicolon")),
                          int(';'));
    m_pEncoding = WithId(new QComboBox(fileBox), IDC_IMPORT_ENCODING, "encodingList");
    // The item data is the ImportEncoding value that Refresh and RunImport cast back, so these
    // values must stay enum values.
    m_pEncoding->addItem(UiString(IDS_STR_IMPORT_DETECTED, tr("Detected")),
                         int(ImportEncoding::Auto));
    m_pEncoding->addItem(QStringLiteral("UTF-8"), int(ImportEncoding::Utf8));
    m_pEncoding->addItem(QStringLiteral("UTF-16"), int(ImportEncoding::Utf16Le));
    m_pEncoding->addItem(QStringLiteral("Windows-1252"), int(ImportEncoding::Cp1252));
    // Changing the separator or encoding reads the file and detects its layout again at once.
    for (QComboBox* list : {m_pSeparator, m_pEncoding})
        connect(list, &QComboBox::currentIndexChanged, this, &CDlg_Import_NameMsn::Refresh);
    m_pDetected = WithId(new QLabel(tr("No file chosen yet."), fileBox), IDC_IMPORT_DETECTED,
                         "detectedLabel");
    m_pDetected->setWordWrap(true);
    m_pPreview = WithId(new QTableWidget(fileBox), IDC_IMPORT_PREVIEW, "previewTable");
    m_pPreview->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pPreview->setMinimumHeight(150);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(m_pFile, 1);
    fileRow->addWidget(fileButton);
    auto* detect =
        WithId(new QPushButton(tr("Detect"), fileBox), IDC_IMPORT_BTN_DETECT, "detectButton");
    connect(detect, &QPushButton::clicked, this, &CDlg_Import_NameMsn::DetectAgain);
    auto* preview =
        WithId(new QPushButton(tr("Preview"), fileBox), IDC_IMPORT_BTN_PRIEVIEW, "previewButton");
    connect(preview, &QPushButton::clicked, this, &CDlg_Import_NameMsn::Refresh);
    auto* readRow = new QHBoxLayout;
    readRow->addWidget(new QLabel(tr("Separator:"), fileBox));
    readRow->addWidget(m_pSeparator);
    readRow->addWidget(new QLabel(tr("Encoding:"), fileBox));
    readRow->addWidget(m_pEncoding);
    readRow->addStretch(1);
    readRow->addWidget(detect);
    readRow->addWidget(preview);
    auto* fileLayout = new QVBoxLayout(fileBox);
    fileLayout->addLayout(fileRow);
    fileLayout->addLayout(readRow);
    fileLayout->addWidget(m_pDetected);
    fileLayout->addWidget(m_pPreview, 1);

    auto* columnsBox = new QGroupBox(tr("Columns"), this);
    auto* columnsForm = new QFormLayout(columnsBox);
    BuildAssignment(columnsForm);

    auto* optionsBox = new QGroupBox(tr("Options"), this);
    m_pFirstLine = WithId(new QSpinBox(optionsBox), IDC_IMPORT_FIRST_LINE, "firstLineSpin");
    m_pFirstLine->setRange(1, 999999);
    m_pMaxEntries = WithId(new QSpinBox(optionsBox), IDC_IMPORT_MAX_ENTRIES, "maxEntriesSpin");
    // The limit starts at, and never exceeds, the phonebook's capacity; RunImport lowers it
    // further to the room that is free.
    m_pMaxEntries->setRange(1, static_cast<int>(CData_AllDialName::kCapacity));
    m_pMaxEntries->setValue(static_cast<int>(CData_AllDialName::kCapacity));
    m_pPrefix = WithId(new QLineEdit(optionsBox), IDC_IMPORT_PREFIX, "prefixEdit");
    // Accepts only characters for which CData_Types::IsMsnChar returns non-zero.
    m_pPrefix->setValidator(new CharFilterValidator(
        [](unsigned char c) { return CData_Types::IsMsnChar(c) != 0; }, 26, m_pPrefix));
    m_pAppend = WithId(new QCheckBox(tr("Add to the entries of the phonebook instead of "
                                        "replacing them"),
                                     optionsBox),
                       IDC_IMPORT_APPEND, "appendBox");
    auto* location = WithId(new QPushButton(tr("Location..."), optionsBox), IDC_IMPORT_BTN_LOCATION,
                            "locationButton");
    connect(location, &QPushButton::clicked, this, &CDlg_Import_NameMsn::EditLocation);
    auto* optionsForm = new QFormLayout(optionsBox);
    optionsForm->addRow(tr("Start with line:"), m_pFirstLine);
    optionsForm->addRow(tr("At most this many entries:"), m_pMaxEntries);
    optionsForm->addRow(tr("Put before every number:"), m_pPrefix);
    optionsForm->addRow(m_pAppend);
    optionsForm->addRow(tr("Numbers with + and a country code:"), location);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Import"));
    connect(buttons, &QDialogButtonBox::accepted, this, &CDlg_Import_NameMsn::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CDlg_Import_NameMsn::reject);
    auto* lower = new QHBoxLayout;
    lower->addWidget(columnsBox, 1);
    lower->addWidget(optionsBox, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(fileBox, 1);
    layout->addLayout(lower);
    layout->addWidget(buttons);
    resize(760, 640);
    UiTextApply::ApplyToDialog(this, dialogId);
}

void CDlg_Import_NameMsn::BuildAssignment(QFormLayout* form) {
    QWidget* parent = form->parentWidget();
    m_pNameColumn = WithId(new QComboBox(parent), IDC_IMPORT_NAME_COLUMN, "nameColumnList");
    m_pNumberColumn = WithId(new QComboBox(parent), IDC_IMPORT_NUMBER_COLUMN, "numberColumnList");
    // Data -1 marks Detected, which FillOptions turns into an empty column string.
    for (QComboBox* list : {m_pNameColumn, m_pNumberColumn})
        list->addItem(UiString(IDS_STR_IMPORT_DETECTED, tr("Detected")), -1);
    form->addRow(tr("Name from column:"), m_pNameColumn);
    form->addRow(tr("Number from column:"), m_pNumberColumn);
    auto* hint = new QLabel(tr("Detected: the name from the name columns of the header, else "
                               "the first text column; the first usable number of the phone "
                               "columns (never fax)."),
                            parent);
    hint->setWordWrap(true);
    form->addRow(hint);
}

void CDlg_Import_NameMsn::FillOptions(ImportOptions& options) const {
    // The list data is a 0-based column or -1, while the options take a 1-based column number as
    // text or an empty string for Detected; data 2 gives "3".
    const auto column = [](const QComboBox* list) {
        const int value = list->currentData().toInt();
        return value < 0 ? std::string() : std::to_string(value + 1);
    };
    options.m_strNameColumn = column(m_pNameColumn);
    options.m_strNumberColumn = column(m_pNumberColumn);
}

void CDlg_Import_NameMsn::ShowColumns(const ImportLayout& layout) {
    for (QComboBox* list : {m_pNameColumn, m_pNumberColumn}) {
        // The current choice is read before the list is emptied, so it can be chosen again after
        // the refill; the blocker keeps the refill from emitting index changes.
        const int chosen = list->currentData().toInt();
        QSignalBlocker blocker(list);
        // Removes every item but the first, which is Detected.
        while (list->count() > 1)
            list->removeItem(1);
        // The list width is the widest preview row, without the preview's column cap.
        int width = 0;
        for (const auto& row : layout.m_previewRows)
            width = std::max(width, static_cast<int>(row.size()));
        for (int column = 0; column < width; ++column)
            list->addItem(ColumnText(layout, column), column);
        // findData returns -1 when the chosen column no longer exists, for instance after a
        // narrower file, and max turns that into index 0, which is Detected.
        list->setCurrentIndex(std::max(list->findData(chosen), 0));
    }
}

// Gives the 1-based column number, followed by ": " and the header title when the layout has a
// non-empty title for that column. Column 0 titled Name gives "1: Name"; a column past the titles
// gives only its number.
QString CDlg_Import_NameMsn::ColumnText(const ImportLayout& layout, int column) {
    const auto& titles = layout.m_columns.m_titles;
    QString text = QString::number(column + 1);
    if (column >= 0 && column < static_cast<int>(titles.size()) &&
        !titles[static_cast<std::size_t>(column)].empty())
        text +=
            QStringLiteral(": ") + QString::fromStdString(titles[static_cast<std::size_t>(column)]);
    return text;
}

void CDlg_Import_NameMsn::ChooseFile() {
    const QString filter =
        FileFilter(IDS_STR_IMPORT_FILES, tr("Text and CSV files (*.txt *.csv *.tab)")) +
        QStringLiteral(";;") + tr("All files (*)");
    const QString path = ImportPrompts::Current().chooseFile(this, filter, QStringLiteral("txt"));
    // An empty path leaves the current file, preview and lists as they are.
    if (!path.isEmpty())
        SetFile(path);
}

void CDlg_Import_NameMsn::DetectAgain() {
    // Puts the reading and column choices back to Detected with signals blocked, then refreshes
    // once instead of once per list; a list this dialog did not create is null and is skipped.
    for (QComboBox* list : {m_pSeparator, m_pEncoding, m_pNameColumn, m_pNumberColumn}) {
        if (!list)
            continue;
        QSignalBlocker blocker(list);
        list->setCurrentIndex(0);
    }
    Refresh();
}

void CDlg_Import_NameMsn::SetFile(const QString& path) {
    m_pFile->setText(path);
    Refresh();
}

void CDlg_Import_NameMsn::Refresh() {
    std::string bytes;
    std::string error;
    // With no path, or a file that cannot be read, the label shows the read error (empty when
    // there is no path) and the preview is cleared, while the column lists keep their items.
    if (m_pFile->text().isEmpty() ||
        !PhonebookImport::ReadFile(LocalPath(m_pFile->text()), PhonebookImport::kMaxFileSize, bytes,
                                   error)) {
        m_pDetected->setText(QString::fromStdString(error));
        m_pPreview->clear();
        return;
    }
    // Only the separator and encoding steer detection here; the column choices, first line and
    // other options keep their defaults.
    ImportOptions options;
    options.m_separator = static_cast<char>(m_pSeparator->currentData().toInt());
    options.m_encoding = static_cast<ImportEncoding>(m_pEncoding->currentData().toInt());
    const ImportLayout layout = PhonebookImport::DetectLayout(bytes, options);
    m_pDetected->setText(DetectedText(layout));
    // Both the preview and the column lists take their widths from the same preview rows of this
    // layout.
    ShowPreview(layout);
    ShowColumns(layout);
}

void CDlg_Import_NameMsn::ShowPreview(const ImportLayout& layout) {
    int width = 0;
    for (const auto& row : layout.m_previewRows)
        width = std::max(width, static_cast<int>(row.size()));
    // The column count is the widest preview row capped at kPreviewColumns; a row shorter than
    // that leaves its trailing cells empty.
    width = std::min(width, kPreviewColumns);
    // Drops the old items and headers before the new size is set.
    m_pPreview->clear();
    m_pPreview->setColumnCount(width);
    m_pPreview->setRowCount(static_cast<int>(layout.m_previewRows.size()));
    QStringList headers;
    for (int column = 0; column < width; ++column)
        headers << ColumnText(layout, column);
    m_pPreview->setHorizontalHeaderLabels(headers);
    for (int row = 0; row < m_pPreview->rowCount(); ++row) {
        const auto& cells = layout.m_previewRows[static_cast<std::size_t>(row)];
        for (int column = 0; column < width && column < static_cast<int>(cells.size()); ++column)
            m_pPreview->setItem(row, column,
                                new QTableWidgetItem(QString::fromStdString(
                                    cells[static_cast<std::size_t>(column)])));
    }
    m_pPreview->resizeColumnsToContents();
}

QString CDlg_Import_NameMsn::DetectedText(const ImportLayout& layout) const {
    // Any separator other than tab or semicolon is reported as comma.
    const QString separator = layout.m_separator == '\t'  ? tr("tab")
                              : layout.m_separator == ';' ? tr("semicolon")
                                                          : tr("comma");
    QString text =
        tr("Read as %1, separated by %2; %3.")
            .arg(QString::fromStdString(ImportText::EncodingName(layout.m_encoding)), separator,
                 layout.m_columns.m_bHeader ? tr("the first row is a header")
                                            : tr("no header row"));
    // The extended dialog names its columns itself.
    if (!m_pNameColumn)
        return text;
    // A negative column means none was detected, and its sentence is left out.
    if (layout.m_nNameColumn >= 0)
        text += QLatin1Char(' ') +
                tr("Name from column %1.").arg(ColumnText(layout, layout.m_nNameColumn));
    if (layout.m_nNumberColumn >= 0)
        text += QLatin1Char(' ') +
                tr("Number from column %1.").arg(ColumnText(layout, layout.m_nNumberColumn));
    return text;
}

void CDlg_Import_NameMsn::EditLocation() {
    CDlg_Location dialog(m_location, this);
    // Cancelling keeps the earlier settings. Accepted ones are saved to the profile when there is
    // one and are used by the next RunImport.
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_location = dialog.Settings();
    if (m_pProfile)
        m_location.Save(*m_pProfile);
}

void CDlg_Import_NameMsn::accept() {
    // The dialog closes only after a successful import; on an error, a refusal or no confirmation
    // it stays open with its choices.
    if (RunImport())
        QDialog::accept();
}

bool CDlg_Import_NameMsn::RunImport() {
    ImportPrompts& prompts = ImportPrompts::Current();
    // Without a path nothing is read, and the user is asked to choose a file.
    if (m_pFile->text().isEmpty()) {
        prompts.showError(this, tr("Choose the file to import."));
        return false;
    }
    CData_AllDialName& phonebook = m_data.m_DialNames;
    const bool append = m_pAppend->isChecked();
    // The free room is the whole capacity when replacing, and the capacity minus the current entry
    // count when appending.
    const int room =
        static_cast<int>(CData_AllDialName::kCapacity - (append ? phonebook.GetCount() : 0));
    ImportOptions options;
    options.m_separator = static_cast<char>(m_pSeparator->currentData().toInt());
    options.m_encoding = static_cast<ImportEncoding>(m_pEncoding->currentData().toInt());
    options.m_nFirstLine = m_pFirstLine->value();
    // The limit is the smaller of the spin box and the free room, so an append never asks for more
    // entries than fit.
    options.m_nMaxEntries = std::min(m_pMaxEntries->value(), room);
    options.m_strPrefix = m_pPrefix->text().toStdString();
    options.m_location = m_location;
    FillOptions(options);
    // The file is read again here rather than reusing what Refresh read, so the import sees the
    // file as it is now, with every option applied.
    const ImportResult result = PhonebookImport::ImportFile(LocalPath(m_pFile->text()), options);
    if (!result.m_strError.empty()) {
        prompts.showError(this, QString::fromStdString(result.m_strError));
        return false;
    }
    // A result with no entries leaves the phonebook unchanged; the report is shown only when it
    // has lines that explain why.
    if (result.m_entries.empty()) {
        prompts.showError(this, tr("No entry could be imported from %1. The phonebook is "
                                   "unchanged.")
                                    .arg(m_pFile->text()));
        if (!result.m_report.Lines().empty())
            prompts.showReport(this, result.m_report);
        return false;
    }
    const int count = static_cast<int>(phonebook.GetCount());
    // Replacing a non-empty phonebook needs confirmation; appending, or replacing an empty one,
    // goes ahead without asking.
    if (!append && count > 0 && !prompts.confirm(this, tr("Replace the %1 entries?").arg(count)))
        return false;
    // Entries are written only after every check has passed, and the report is shown afterwards
    // even when it has no lines.
    PhonebookImport::ApplyEntries(phonebook, result.m_entries, append);
    prompts.showReport(this, result.m_report);
    return true;
}
