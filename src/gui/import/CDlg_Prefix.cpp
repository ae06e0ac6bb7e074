/*
 * Builds a dialog where the user picks one of three prefix rules and its values, and shows live
 * how many phonebook numbers that rule would change. Every change of the mode, the prefix or a
 * list calls UpdateControls. UpdateControls reads the controls back through Rules(), enables only
 * the controls the chosen mode uses, and asks PrefixRules::Preview for the counts against the
 * phonebook. Rules() is also how the chosen rule is read out once the dialog has closed. The
 * phonebook is held by reference, so it must outlive the dialog.
 */
#include "import/CDlg_Prefix.h"

#include "common_files/ResourceIds.h"
#include "common_files/UiString.h"
#include "common_files/UiTextApply.h"
#include "data/CData_AllDialName.h"
#include "import/ImportControlIds.h"
#include "pages/CharFilterValidator.h"
#include "types/CData_Types.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Gives the widget its resource id for UiTextApply and an object name built from that id, so id
// 4811 gives "control4811". The widget is returned so that creation, tagging and assignment fit in
// one expression.
template <typename T> T* WithId(T* widget, unsigned id) {
    UiTextApply::SetId(widget, id);
    widget->setObjectName(QStringLiteral("control%1").arg(id));
    return widget;
}

} // namespace

CDlg_Prefix::CDlg_Prefix(const CData_AllDialName& phonebook, const QString& captionSuffix,
                         QWidget* parent, int smallest, int largest)
    : QDialog(parent), m_phonebook(phonebook) {
    setProperty(UiTextApply::kDialogIdProperty, IDD_DLG_PREFIX);
    setWindowTitle(tr("Prefix rules"));
    auto* modeBox = WithId(new QGroupBox(tr("What shall change in every number?"), this),
                           IDC_PREFIX_MODE_STATIC);
    // The index of each entry becomes its button-group id, and Rules() casts it to
    // PrefixRules::Mode, so this order must follow the order of that enum.
    const std::array<std::pair<unsigned, QString>, 3> modes = {{
        {IDC_PREFIX_MODE_INSPREF, tr("Insert the prefix before numbers of a length range")},
        {IDC_PREFIX_MODE_DELPREF, tr("Delete the prefix where a number begins with it")},
        {IDC_PREFIX_MODE_DELDIGIT, tr("Delete leading digits of longer numbers")},
    }};
    auto* group = new QButtonGroup(this);
    auto* modeLayout = new QVBoxLayout(modeBox);
    for (std::size_t i = 0; i < modes.size(); ++i) {
        m_modes[i] = WithId(new QRadioButton(modes[i].second, modeBox), modes[i].first);
        group->addButton(m_modes[i], static_cast<int>(i));
        modeLayout->addWidget(m_modes[i]);
        connect(m_modes[i], &QRadioButton::clicked, this, &CDlg_Prefix::UpdateControls);
    }
    // One button is checked from the start, so Rules() always finds a checked mode.
    m_modes[0]->setChecked(true);
    m_pPrefix = WithId(new QLineEdit(this), IDC_PREFIX_MSNEXT);
    // The prefix is held to largest characters twice: by the field's maximum length and by the
    // validator, which also accepts only characters that IsMsnChar admits.
    m_pPrefix->setMaxLength(largest);
    m_pPrefix->setValidator(new CharFilterValidator(
        [](unsigned char c) { return CData_Types::IsMsnChar(c) != 0; }, largest, m_pPrefix));
    m_pCount = WithId(new QComboBox(this), IDC_PREFIX_COUNT);
    m_pLength1 = WithId(new QComboBox(this), IDC_PREFIX_LENGTH1);
    m_pLength2 = WithId(new QComboBox(this), IDC_PREFIX_LENGTH2);
    // The digit count starts at 1 even when smallest is 0 or below. With smallest 0 and largest
    // 20, the count list offers 1 to 20 and both length lists offer 0 to 20.
    FillList(m_pCount, std::max(smallest, 1), largest, QStringLiteral("1"));
    FillList(m_pLength1, smallest, largest, QStringLiteral("2"));
    FillList(m_pLength2, smallest, largest, QStringLiteral("6"));
    m_pPrefixLabel = WithId(new QLabel(tr("Prefix:"), this), IDC_PREFIX_MSNEXT_STATIC);
    m_pCountLabel = WithId(new QLabel(tr("Digits to delete:"), this), IDC_PREFIX_COUNT_STATIC);
    m_pLength1Label =
        WithId(new QLabel(tr("Only numbers longer than:"), this), IDC_PREFIX_LENGTH1_STATIC);
    m_pLength2Label = WithId(new QLabel(tr("and shorter than:"), this), IDC_PREFIX_LENGTH2_STATIC);
    m_pEffect = WithId(new QLabel(this), IDC_PREFIX_EFFECT);
    m_pEffect->setWordWrap(true);
    // These connections are made only after all lists are filled and all labels exist. Adding the
    // first item to an empty combo box emits currentIndexChanged, and UpdateControls would then
    // reach label pointers that are not yet set.
    connect(m_pPrefix, &QLineEdit::textChanged, this, &CDlg_Prefix::UpdateControls);
    for (QComboBox* list : {m_pCount, m_pLength1, m_pLength2})
        connect(list, &QComboBox::currentIndexChanged, this, &CDlg_Prefix::UpdateControls);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* form = new QFormLayout;
    form->addRow(m_pPrefixLabel, m_pPrefix);
    form->addRow(m_pCountLabel, m_pCount);
    form->addRow(m_pLength1Label, m_pLength1);
    form->addRow(m_pLength2Label, m_pLength2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(modeBox);
    layout->addLayout(form);
    layout->addWidget(m_pEffect);
    layout->addWidget(buttons);
    // The dialog texts are applied before the caption suffix is added, so the suffix follows
    // whatever title ApplyToDialog leaves.
    UiTextApply::ApplyToDialog(this, IDD_DLG_PREFIX);
    if (!captionSuffix.isEmpty())
        setWindowTitle(windowTitle() + QStringLiteral(" : ") + captionSuffix);
    // No signal has fired yet, so this call sets the first enabled states and the first effect
    // text.
    UpdateControls();
}

// Adds the values smallest to largest inclusive as text; the list stays empty when smallest is
// greater than largest. If the initial text is missing, findText gives -1 and the first item is
// chosen instead: with smallest 3 and initial "2", "3" is selected.
void CDlg_Prefix::FillList(QComboBox* list, int smallest, int largest, const QString& initial) {
    for (int value = smallest; value <= largest; ++value)
        list->addItem(QString::number(value));
    list->setCurrentIndex(std::max(list->findText(initial), 0));
}

// If several buttons were checked, the last one would win; the exclusive button group keeps it to
// one. The numbers are parsed from the list texts, so an empty list gives 0.
PrefixRules CDlg_Prefix::Rules() const {
    PrefixRules rules;
    for (std::size_t i = 0; i < m_modes.size(); ++i)
        if (m_modes[i]->isChecked())
            rules.m_mode = static_cast<PrefixRules::Mode>(i);
    rules.m_strPrefix = m_pPrefix->text().toStdString();
    rules.m_nCount = m_pCount->currentText().toInt();
    rules.m_nLength1 = m_pLength1->currentText().toInt();
    rules.m_nLength2 = m_pLength2->currentText().toInt();
    return rules;
}

void CDlg_Prefix::UpdateControls() {
    const PrefixRules rules = Rules();
    const bool insert = rules.m_mode == PrefixRules::Mode::InsertPrefix;
    const bool deletePrefix = rules.m_mode == PrefixRules::Mode::DeletePrefix;
    const bool deleteDigits = rules.m_mode == PrefixRules::Mode::DeleteDigits;
    // The prefix is used for inserting and for deleting a prefix. The digit count is used only for
    // deleting digits. The lower length bound is used for inserting and for deleting digits. The
    // upper bound is used only for inserting.
    for (QWidget* widget :
         {static_cast<QWidget*>(m_pPrefix), static_cast<QWidget*>(m_pPrefixLabel)})
        widget->setEnabled(insert || deletePrefix);
    m_pCount->setEnabled(deleteDigits);
    m_pCountLabel->setEnabled(deleteDigits);
    m_pLength1->setEnabled(insert || deleteDigits);
    m_pLength1Label->setEnabled(insert || deleteDigits);
    m_pLength2->setEnabled(insert);
    m_pLength2Label->setEnabled(insert);
    // The preview is worked out afresh from the whole phonebook on every change.
    const PrefixRules::Effect effect = rules.Preview(m_phonebook);
    QString text = UiString(IDS_STR_PREFIX_EFFECT, tr("%1 of the phonebook's numbers will change."))
                       .arg(effect.m_nChanged);
    // The sentence about numbers kept because the rule would empty them is added only when there
    // is at least one such number.
    if (effect.m_nKeptEmpty > 0)
        text += QLatin1Char(' ') + UiString(IDS_STR_PREFIX_KEPT_EMPTY,
                                            tr("%1 numbers stay as they are: the rule would "
                                               "leave them empty."))
                                       .arg(effect.m_nKeptEmpty);
    m_pEffect->setText(text);
}
