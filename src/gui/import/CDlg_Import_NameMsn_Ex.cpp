/*
 * Builds the extended import dialog's assignment controls: a column and a word spin box for the
 * number and for each of the four name parts, a columns-per-entry spin box and a button that
 * restores the defaults. The constructor takes the base constructor that builds nothing and then
 * calls Build itself, so the base reaches this class's BuildAssignment override. FillOptions turns
 * the spin values into an ExtendedPositions under the TextEx format. ShowColumns is empty, so
 * reading a file changes none of the positions. The initial positions come from a
 * default-constructed ExtendedPositions.
 */
#include "import/CDlg_Import_NameMsn_Ex.h"

#include "common_files/ResourceIds.h"
#include "common_files/UiTextApply.h"
#include "import/ImportControlIds.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace {

// Upper bound of every position spin box, so no position above 50 can be entered.
constexpr int kMaxPosition = 50;

// Range is set before the value, so a value outside 0..kMaxPosition is clamped into it. The object
// name is "position" followed by the control id in decimal.
QSpinBox* PositionSpin(QWidget* parent, unsigned id, int value) {
    auto* spin = new QSpinBox(parent);
    spin->setRange(0, kMaxPosition);
    spin->setValue(value);
    spin->setObjectName(QStringLiteral("position%1").arg(id));
    UiTextApply::SetId(spin, id);
    return spin;
}

// The extended dialog's own labels follow the nine that it shares with the simple one.
QLabel* Label(QWidget* parent, unsigned position, const QString& text) {
    // The id is the first static id plus position, e.g. the third name part (offset 2) gets
    // STATIC_FIRST + 12.
    auto* label = new QLabel(text, parent);
    UiTextApply::SetId(label, IDC_IMPORT_NAMEMSN_EX_STATIC_FIRST + position);
    return label;
}

// Label positions after the nine shared ones: the name parts take 10 to 13, so columns per entry
// is 14 and the two repeated words are 15 and 16. Every row's "column" label gets the same id, and
// so does every "word" label.
constexpr unsigned kNumberLabel = 9;
constexpr unsigned kNamePartLabel = 10; // parts 1 to 4
constexpr unsigned kColumnsPerEntryLabel = 14;
constexpr unsigned kColumnWord = 15;
constexpr unsigned kTokenWord = 16;

// One form row: "column" label, column spin, "word" label, word spin, then a stretch that keeps
// them at the left.
QHBoxLayout* Pair(QWidget* parent, QSpinBox* column, QSpinBox* token) {
    auto* row = new QHBoxLayout;
    row->addWidget(Label(parent, kColumnWord, CDlg_Import_NameMsn_Ex::tr("column")));
    row->addWidget(column);
    row->addWidget(Label(parent, kTokenWord, CDlg_Import_NameMsn_Ex::tr("word")));
    row->addWidget(token);
    row->addStretch(1);
    return row;
}

} // namespace

// The extra true argument selects the constructor that builds nothing. Build must run here, after
// the base part exists, so that its virtual calls reach this class.
CDlg_Import_NameMsn_Ex::CDlg_Import_NameMsn_Ex(CData_All& data, ProfileStore* profile,
                                               QWidget* parent)
    : CDlg_Import_NameMsn(data, profile, parent, true) {
    Build(IDD_DLG_IMPORT_NAMEMSN_EX);
}

// The controls are parented to the form's widget. The rows are added in this order: number, the
// four name parts, columns per entry, then the defaults button.
void CDlg_Import_NameMsn_Ex::BuildAssignment(QFormLayout* form) {
    QWidget* parent = form->parentWidget();
    const ExtendedPositions defaults;
    m_pNumberColumn = PositionSpin(parent, IDC_IMPORT_NUMBER_COLUMN, defaults.m_number.m_nColumn);
    m_pNumberToken = PositionSpin(parent, IDC_IMPORT_NUMBER_TOKEN, defaults.m_number.m_nToken);
    form->addRow(Label(parent, kNumberLabel, tr("Number:")),
                 Pair(parent, m_pNumberColumn, m_pNumberToken));
    // Control and label ids are the first id plus k, so the four parts need consecutive ids.
    for (std::size_t k = 0; k < m_nameColumns.size(); ++k) {
        const auto offset = static_cast<unsigned>(k);
        m_nameColumns[k] = PositionSpin(parent, IDC_IMPORT_NAME1_COLUMN + offset,
                                        defaults.m_nameParts[k].m_nColumn);
        m_nameTokens[k] =
            PositionSpin(parent, IDC_IMPORT_NAME1_TOKEN + offset, defaults.m_nameParts[k].m_nToken);
        form->addRow(Label(parent, kNamePartLabel + offset, tr("Name part %1:").arg(k + 1)),
                     Pair(parent, m_nameColumns[k], m_nameTokens[k]));
    }
    m_pColumnsPerEntry = PositionSpin(parent, IDC_IMPORT_COLUMNS_PER_ENTRY, 0);
    form->addRow(Label(parent, kColumnsPerEntryLabel, tr("Columns per entry (0: the whole line):")),
                 m_pColumnsPerEntry);
    auto* reset = new QPushButton(tr("Defaults"), parent);
    reset->setObjectName(QStringLiteral("defaultsButton"));
    UiTextApply::SetId(reset, IDC_IMPORT_BTN_DEFAULT);
    connect(reset, &QPushButton::clicked, this, &CDlg_Import_NameMsn_Ex::SetDefaults);
    form->addRow(reset);
}

// Uses the pointers set in BuildAssignment, so it must not run before Build.
void CDlg_Import_NameMsn_Ex::SetDefaults() {
    const ExtendedPositions defaults;
    m_pNumberColumn->setValue(defaults.m_number.m_nColumn);
    m_pNumberToken->setValue(defaults.m_number.m_nToken);
    for (std::size_t k = 0; k < m_nameColumns.size(); ++k) {
        m_nameColumns[k]->setValue(defaults.m_nameParts[k].m_nColumn);
        m_nameTokens[k]->setValue(defaults.m_nameParts[k].m_nToken);
    }
    m_pColumnsPerEntry->setValue(defaults.m_nColumnsPerEntry);
}

// Sets only the format and the extended positions; any other field of options keeps what the
// caller put there.
void CDlg_Import_NameMsn_Ex::FillOptions(ImportOptions& options) const {
    options.m_format = ImportFormat::TextEx;
    ExtendedPositions& positions = options.m_extended;
    positions.m_number = {m_pNumberColumn->value(), m_pNumberToken->value()};
    for (std::size_t k = 0; k < m_nameColumns.size(); ++k)
        positions.m_nameParts[k] = {m_nameColumns[k]->value(), m_nameTokens[k]->value()};
    positions.m_nColumnsPerEntry = m_pColumnsPerEntry->value();
}

// Empty on purpose: a newly read file leaves every position as the user set it.
void CDlg_Import_NameMsn_Ex::ShowColumns(const ImportLayout&) {}
