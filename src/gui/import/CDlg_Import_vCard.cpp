/*
 * Runs the vCard import dialog. SetFile opens the file through CImportVCard, and FillCards builds
 * one Choice per card. The reader's cards, m_choices and the tree's top-level items share one
 * index, and every handler looks up all three by it. ShowCard loads the current card into the
 * lower controls. ApplyNameVariant, ApplyTel and KeepEdits write the user's picks back into its
 * Choice and refresh its tree row. Every number is converted with m_location, so a location change
 * recomputes them all. accept runs RunImport, which appends the ticked, complete cards to the
 * phonebook, sorts it and shows the report; when nothing is imported the dialog stays open.
 */
#include "import/CDlg_Import_vCard.h"
#include "common_files/UiString.h"
#include "pages/MsnGoList.h"

#include "common_files/ResourceIds.h"
#include "common_files/StringSource.h"
#include "common_files/UiTextApply.h"
#include "data/CData_All.h"
#include "data/CData_DialName.h"
#include "import/CDlg_Location.h"
#include "import/ImportControlIds.h"
#include "import/ImportNumber.h"
#include "import/ImportPrompts.h"
#include "import/ImportReport.h"
#include "import/PhoneNameText.h"
#include "pages/CharFilterValidator.h"
#include "phonetype/PhoneTypeProperties.h"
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
#include <QSlider>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Maximum lengths of the name and number edits, enforced both by maxLength and by the validators.
constexpr int kNameLength = 20;
constexpr int kNumberLength = 26;
// Width of one info line. RunImport pads the first line to this width, so the second line always
// starts at offset 21.
constexpr int kInfoLineLength = 21;
// Loudness stored when crescendo is ticked; it lies above the slider's range of 0 to 6.
constexpr int kLoudCrescendo = 7;

using Reason = ImportReport::Reason;

// Gives a widget its control id, so UiTextApply can replace its text, and the object name
// "control" followed by that id.
template <typename T> T* WithId(T* widget, unsigned id) {
    UiTextApply::SetId(widget, id);
    widget->setObjectName(QStringLiteral("control%1").arg(id));
    return widget;
}

// The validator is parented to the edit, so it is deleted with it. It rejects characters that fail
// test and limits the length to the same maxLength.
QLineEdit* FilteredEdit(QWidget* parent, unsigned id, CharFilterValidator::CharTest test,
                        int maxLength) {
    auto* edit = WithId(new QLineEdit(parent), id);
    edit->setMaxLength(maxLength);
    edit->setValidator(new CharFilterValidator(std::move(test), maxLength, edit));
    return edit;
}

// Adapts IsMsnChar's int result to the bool that CharFilterValidator::CharTest expects.
bool IsMsn(unsigned char c) {
    return CData_Types::IsMsnChar(c) != 0;
}

} // namespace

// The location comes from the profile when one is given; otherwise the defaults are used.
// BuildControls must run before the list fills and the slider setup, which use its widgets.
// ApplyToDialog runs last, once every id-carrying control exists.
CDlg_Import_vCard::CDlg_Import_vCard(CData_All& data, ProfileStore* profile, QWidget* parent)
    : QDialog(parent), m_data(data), m_pProfile(profile),
      m_location(profile ? LocationSettings::Load(*profile) : LocationSettings()) {
    setProperty(UiTextApply::kDialogIdProperty, IDD_DLG_IMPORT_VCARD);
    setWindowTitle(tr("Import vCard"));
    BuildControls();
    FillMsnGoList();
    FillMelodyList();
    // 3 is the middle of the slider's range of 0 to 6.
    m_pLoud->setValue(3);
    SyncSliderAndBox();
    UiTextApply::ApplyToDialog(this, IDD_DLG_IMPORT_VCARD);
}

void CDlg_Import_vCard::BuildControls() {
    auto* intro = new QLabel(tr("Which cards of the vCard file shall become phonebook entries? "
                                "Tick them, and choose for each the name and the number."),
                             this);
    intro->setWordWrap(true);
    m_pFile = WithId(new QLineEdit(this), IDC_IMPORT_VCARD_FILE);
    m_pFile->setReadOnly(true);
    auto* fileButton = WithId(new QPushButton(tr("Choose..."), this), IDC_IMPORT_VCARD_BTN_FILE);
    connect(fileButton, &QPushButton::clicked, this, &CDlg_Import_vCard::ChooseFile);
    auto* location =
        WithId(new QPushButton(tr("Location..."), this), IDC_IMPORT_VCARD_BTN_LOCATION);
    connect(location, &QPushButton::clicked, this, &CDlg_Import_vCard::EditLocation);
    m_pCards = WithId(new QTreeWidget(this), IDC_IMPORT_VCARD_CARDS);
    m_pCards->setHeaderLabels({tr("Name"), tr("Number")});
    m_pCards->setRootIsDecorated(false);
    m_pCards->setMinimumHeight(160);
    // Moving the selection shows the newly current card. ShowCard copes with -1 when no item is
    // current.
    connect(m_pCards, &QTreeWidget::currentItemChanged, this, [this] { ShowCard(CurrentCard()); });
    // Only user ticks reach this handler: FillCards and UpdateItem block the tree's signals while
    // they set check states. The bounds check ignores items without a Choice.
    connect(m_pCards, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item) {
        const int card = m_pCards->indexOfTopLevelItem(item);
        if (card >= 0 && card < static_cast<int>(m_choices.size()))
            m_choices[static_cast<std::size_t>(card)].m_bChecked =
                item->checkState(0) == Qt::Checked;
    });

    auto* cardBox = new QGroupBox(tr("Selected card"), this);
    m_pNameChoices = WithId(new QComboBox(cardBox), IDC_IMPORT_VCARD_NAME_CHOICES);
    m_pNumberChoices = WithId(new QComboBox(cardBox), IDC_IMPORT_VCARD_NUMBER_CHOICES);
    m_pName =
        FilteredEdit(cardBox, IDC_IMPORT_VCARD_NAME, CharFilterValidator::IsNameChar, kNameLength);
    m_pNumber = FilteredEdit(cardBox, IDC_IMPORT_VCARD_NUMBER, IsMsn, kNumberLength);
    // activated fires only on a user pick, not on the setCurrentIndex calls in ShowCard, so
    // loading a card never rewrites its Choice. The index passed equals the name variant or the
    // tel index.
    connect(m_pNameChoices, &QComboBox::activated, this, &CDlg_Import_vCard::ApplyNameVariant);
    connect(m_pNumberChoices, &QComboBox::activated, this, &CDlg_Import_vCard::ApplyTel);
    // textEdited fires only on typing, not on setText, so ShowCard filling the edits does not call
    // KeepEdits.
    connect(m_pName, &QLineEdit::textEdited, this, &CDlg_Import_vCard::KeepEdits);
    connect(m_pNumber, &QLineEdit::textEdited, this, &CDlg_Import_vCard::KeepEdits);
    auto* cardForm = new QFormLayout(cardBox);
    cardForm->addRow(WithId(new QLabel(tr("Name form:"), cardBox), IDC_IMPORT_VCARD_N_STATIC),
                     m_pNameChoices);
    cardForm->addRow(WithId(new QLabel(tr("Name:"), cardBox), IDC_IMPORT_VCARD_STATIC_1), m_pName);
    cardForm->addRow(
        WithId(new QLabel(tr("Numbers of the card:"), cardBox), IDC_IMPORT_VCARD_PN_STATIC),
        m_pNumberChoices);
    cardForm->addRow(WithId(new QLabel(tr("Number:"), cardBox), IDC_IMPORT_VCARD_MSN_STATIC),
                     m_pNumber);

    auto* entryBox = new QGroupBox(tr("For every imported entry"), this);
    m_pInfo1 = FilteredEdit(entryBox, IDC_IMPORT_VCARD_INFO1, CharFilterValidator::IsNameChar,
                            kInfoLineLength);
    m_pInfo2 = FilteredEdit(entryBox, IDC_IMPORT_VCARD_INFO2, CharFilterValidator::IsNameChar,
                            kInfoLineLength);
    m_pMsnGo = WithId(new QComboBox(entryBox), IDC_IMPORT_VCARD_MSN_GO);
    m_pMelody = WithId(new QComboBox(entryBox), IDC_IMPORT_VCARD_MELODY);
    m_pLoud = WithId(new QSlider(Qt::Horizontal, entryBox), IDC_IMPORT_VCARD_LOUD);
    m_pLoud->setRange(0, 6);
    m_pCrescendo =
        WithId(new QCheckBox(tr("Crescendo"), entryBox), IDC_IMPORT_VCARD_LOUD_TUMESCENT);
    // Crescendo is offered only when the phone type's properties set m_bLoud7.
    m_pCrescendo->setEnabled(Props().m_bLoud7 != 0);
    connect(m_pCrescendo, &QCheckBox::clicked, this, &CDlg_Import_vCard::SyncSliderAndBox);
    m_pMsnGoLabel =
        WithId(new QLabel(tr("Outgoing MSN:"), entryBox), IDC_IMPORT_VCARD_MSN_GO_STATIC);
    // The info lines are disabled when the phone type has no info text. RunImport also stores info
    // text only in that case.
    const bool infoText = Props().m_bInfoText != 0;
    m_pInfo1->setEnabled(infoText);
    m_pInfo2->setEnabled(infoText);
    auto* entryForm = new QFormLayout(entryBox);
    entryForm->addRow(
        WithId(new QLabel(tr("Info text:"), entryBox), IDC_IMPORT_VCARD_INFOTEXT_STATIC), m_pInfo1);
    entryForm->addRow(QString(), m_pInfo2);
    entryForm->addRow(m_pMsnGoLabel, m_pMsnGo);
    entryForm->addRow(
        WithId(new QLabel(tr("Melody:"), entryBox), IDC_IMPORT_VCARD_MELODYEXT_STATIC), m_pMelody);
    entryForm->addRow(WithId(new QLabel(tr("Loudness:"), entryBox), IDC_IMPORT_VCARD_LOUD_STATIC),
                      m_pLoud);
    entryForm->addRow(QString(), m_pCrescendo);

    // Accepted goes to the overridden accept, which closes the dialog only after a successful
    // import.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Import"));
    connect(buttons, &QDialogButtonBox::accepted, this, &CDlg_Import_vCard::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CDlg_Import_vCard::reject);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(WithId(new QLabel(tr("vCard file:"), this), IDC_IMPORT_VCARD_FN_STATIC));
    fileRow->addWidget(m_pFile, 1);
    fileRow->addWidget(fileButton);
    fileRow->addWidget(location);
    auto* lower = new QHBoxLayout;
    lower->addWidget(cardBox, 1);
    lower->addWidget(entryBox, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(fileRow);
    layout->addWidget(m_pCards, 1);
    layout->addLayout(lower);
    layout->addWidget(buttons);
    resize(780, 620);
}

void CDlg_Import_vCard::FillMsnGoList() {
    MsnGoList::Fill(*m_pMsnGo, *m_pMsnGoLabel, m_data.m_Cfg);
}

// Two fixed entries followed by numbered melodies, so the combo index is the melody number
// RunImport stores. E.g. m_nMelodyCount 10 gives the two fixed entries plus melodies 1 to 8, ten
// items in all. A count below 3 leaves only the fixed two.
void CDlg_Import_vCard::FillMelodyList() {
    m_pMelody->clear();
    m_pMelody->addItem(UiString(IDS_STR_STANDARD));
    m_pMelody->addItem(UiString(IDS_STR_SPECIALTONE));
    for (int k = 1; k <= Props().m_nMelodyCount - 2; ++k)
        m_pMelody->addItem(UiString(IDS_STR_MELODY) + QStringLiteral(" %1").arg(k));
}

// The description is the part of the resource string before the first '|', or "vCard files" when
// the string is empty. An empty path (a cancelled prompt) keeps the current file.
void CDlg_Import_vCard::ChooseFile() {
    const QString text = UiString(IDS_STR_IMPORT_VCARD_FILES);
    const QString filter = (text.isEmpty() ? tr("vCard files") : text.split('|').value(0)) +
                           QStringLiteral(" (*.vcf *.VCF);;") + tr("All files (*)");
    const QString path = ImportPrompts::Current().chooseFile(this, filter, QStringLiteral("vcf"));
    if (!path.isEmpty())
        SetFile(path);
}

// A failed Open shows the reader's error, but FillCards runs either way and rebuilds the list from
// what the reader now holds.
void CDlg_Import_vCard::SetFile(const QString& path) {
    m_pFile->setText(path);
    if (!m_reader.Open(QFile::encodeName(path).toStdString()))
        ImportPrompts::Current().showError(this, QString::fromStdString(m_reader.Error()));
    FillCards();
}

// Variant 1 is the given-name-first form; every other value gives family-first. PhoneNameText
// turns the UTF-8 name into the phone's name form, which is then read as CP1252.
QString CDlg_Import_vCard::NameOf(const CImportVCard::Card& card, int variant) const {
    const std::string utf8 = variant == 1 ? card.NameGivenFirst() : card.NameFamilyFirst();
    return Cp1252::ToQString(PhoneNameText(utf8).Name());
}

// An out-of-range tel, including -1, yields an empty string, which the list shows as "(no usable
// number)". ImportNumber converts the raw value with the current location settings.
QString CDlg_Import_vCard::NumberOf(const CImportVCard::Card& card, int tel) const {
    if (tel < 0 || tel >= static_cast<int>(card.m_tels.size()))
        return {};
    const ImportNumber number(card.m_tels[static_cast<std::size_t>(tel)].m_strValue, m_location);
    return QString::fromStdString(number.Number());
}

// Each card starts with its preferred tel and the family-first name, and is ticked only when both
// are non-empty. The blocker lives to the end of the function, so setCurrentItem emits no
// currentItemChanged; that is why ShowCard is called explicitly at the end.
void CDlg_Import_vCard::FillCards() {
    m_choices.clear();
    QSignalBlocker blocker(m_pCards);
    m_pCards->clear();
    for (const CImportVCard::Card& card : m_reader.Cards()) {
        Choice choice;
        choice.m_nTel = card.PreferredTel();
        choice.m_strName = NameOf(card, 0);
        choice.m_strNumber = NumberOf(card, choice.m_nTel);
        choice.m_bChecked = !choice.m_strName.isEmpty() && !choice.m_strNumber.isEmpty();
        m_choices.push_back(choice);
        auto* item = new QTreeWidgetItem(m_pCards);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // The item was created just above, so the last index is its row.
        UpdateItem(static_cast<int>(m_choices.size()) - 1);
    }
    m_pCards->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    if (m_pCards->topLevelItemCount() > 0)
        m_pCards->setCurrentItem(m_pCards->topLevelItem(0));
    ShowCard(CurrentCard());
}

// Blocks signals so that setting the check state does not loop back through the itemChanged
// handler. Empty values show placeholders instead.
void CDlg_Import_vCard::UpdateItem(int card) {
    QTreeWidgetItem* item = m_pCards->topLevelItem(card);
    const Choice& choice = m_choices[static_cast<std::size_t>(card)];
    QSignalBlocker blocker(m_pCards);
    item->setCheckState(0, choice.m_bChecked ? Qt::Checked : Qt::Unchecked);
    item->setText(0, choice.m_strName.isEmpty() ? tr("(no name)") : choice.m_strName);
    item->setText(1, choice.m_strNumber.isEmpty() ? tr("(no usable number)") : choice.m_strNumber);
}

int CDlg_Import_vCard::CurrentCard() const {
    return m_pCards->currentItem() ? m_pCards->indexOfTopLevelItem(m_pCards->currentItem()) : -1;
}

// With no valid card the four card controls are disabled and emptied. Otherwise the name combo
// gets two items, so its index equals the variant, and the number combo gets one item per tel, so
// its index equals the tel index.
void CDlg_Import_vCard::ShowCard(int card) {
    const bool valid = card >= 0 && card < static_cast<int>(m_choices.size());
    for (QWidget* widget :
         std::initializer_list<QWidget*>{m_pNameChoices, m_pNumberChoices, m_pName, m_pNumber})
        widget->setEnabled(valid);
    m_pNameChoices->clear();
    m_pNumberChoices->clear();
    if (!valid) {
        m_pName->clear();
        m_pNumber->clear();
        return;
    }
    const CImportVCard::Card& data = m_reader.Cards()[static_cast<std::size_t>(card)];
    const Choice& choice = m_choices[static_cast<std::size_t>(card)];
    m_pNameChoices->addItem(NameOf(data, 0), 0);
    m_pNameChoices->addItem(NameOf(data, 1), 1);
    m_pNameChoices->setCurrentIndex(choice.m_nNameVariant);
    for (std::size_t i = 0; i < data.m_tels.size(); ++i) {
        const auto& tel = data.m_tels[i];
        const QString types = QString::fromStdString(tel.m_strTypes).toLower();
        m_pNumberChoices->addItem(
            QString::fromStdString(tel.m_strValue) +
                (types.isEmpty() ? QString() : QStringLiteral(" (") + types + QStringLiteral(")")),
            static_cast<int>(i));
    }
    // A card without tels gets one empty item, so the combo is not empty. Index 0 then maps to tel
    // 0, which NumberOf turns into an empty number.
    if (data.m_tels.empty())
        m_pNumberChoices->addItem(QString(), -1);
    // A tel of -1 is shown as the first item.
    m_pNumberChoices->setCurrentIndex(std::max(choice.m_nTel, 0));
    m_pName->setText(choice.m_strName);
    m_pNumber->setText(choice.m_strNumber);
}

// Recomputes the name from the card, so an earlier hand edit of the name is replaced.
void CDlg_Import_vCard::ApplyNameVariant(int variant) {
    const int card = CurrentCard();
    if (card < 0)
        return;
    Choice& choice = m_choices[static_cast<std::size_t>(card)];
    choice.m_nNameVariant = variant;
    choice.m_strName = NameOf(m_reader.Cards()[static_cast<std::size_t>(card)], variant);
    m_pName->setText(choice.m_strName);
    UpdateItem(card);
}

// Recomputes the number with the location settings, so an earlier hand edit of the number is
// replaced.
void CDlg_Import_vCard::ApplyTel(int tel) {
    const int card = CurrentCard();
    if (card < 0)
        return;
    Choice& choice = m_choices[static_cast<std::size_t>(card)];
    choice.m_nTel = tel;
    choice.m_strNumber = NumberOf(m_reader.Cards()[static_cast<std::size_t>(card)], tel);
    m_pNumber->setText(choice.m_strNumber);
    UpdateItem(card);
}

// Stores both edits, whichever one changed.
void CDlg_Import_vCard::KeepEdits() {
    const int card = CurrentCard();
    if (card < 0)
        return;
    Choice& choice = m_choices[static_cast<std::size_t>(card)];
    choice.m_strName = m_pName->text();
    choice.m_strNumber = m_pNumber->text();
    UpdateItem(card);
}

// Crescendo ringing has no slider position: the slider rests at the middle and is disabled
// while the box is ticked.
void CDlg_Import_vCard::SyncSliderAndBox() {
    const bool crescendo = m_pCrescendo->isChecked();
    m_pLoud->setEnabled(!crescendo);
    if (crescendo)
        m_pLoud->setValue(3);
}

// Cancelling changes nothing. Accepted settings are saved to the profile when there is one. Then
// every card's number is recomputed from its chosen tel, which replaces hand-edited numbers, and
// the lower controls are reloaded.
void CDlg_Import_vCard::EditLocation() {
    CDlg_Location dialog(m_location, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_location = dialog.Settings();
    if (m_pProfile)
        m_location.Save(*m_pProfile);
    for (std::size_t card = 0; card < m_choices.size(); ++card) {
        Choice& choice = m_choices[card];
        choice.m_strNumber = NumberOf(m_reader.Cards()[card], choice.m_nTel);
        UpdateItem(static_cast<int>(card));
    }
    ShowCard(CurrentCard());
}

// Stays open when RunImport returns false, so the user can change ticks or choose another file.
void CDlg_Import_vCard::accept() {
    if (RunImport())
        QDialog::accept();
}

// room is the phonebook's free places. Each import uses one, and later complete cards are reported
// as PhonebookFull, e.g. 3 free places and 5 complete ticked cards import the first 3 and report
// 2. New entries are collected first and added only when there is at least one.
bool CDlg_Import_vCard::RunImport() {
    ImportPrompts& prompts = ImportPrompts::Current();
    CData_AllDialName& phonebook = m_data.m_DialNames;
    ImportReport report("card");
    std::vector<std::unique_ptr<CData_DialName>> entries;
    int room = static_cast<int>(CData_AllDialName::kCapacity - phonebook.GetCount());
    // E.g. "Office" and "Berlin" give "Office", 15 spaces and "Berlin" (6 + 15 = 21). With an
    // empty second line the trimming removes the padding again, leaving "Office".
    QString info =
        m_pInfo1->text().leftJustified(kInfoLineLength, QLatin1Char(' ')) + m_pInfo2->text();
    while (info.endsWith(QLatin1Char(' ')))
        info.chop(1);
    for (std::size_t i = 0; i < m_choices.size(); ++i) {
        const Choice& choice = m_choices[i];
        const CImportVCard::Card& card = m_reader.Cards()[i];
        if (!choice.m_bChecked)
            continue;
        const int position = card.m_nNumber;
        // A card without END:VCARD is reported but still imported.
        if (!card.m_bEnded)
            report.Add(position, Reason::BrokenRecord, "no END:VCARD");
        const std::string name = Cp1252::FromQString(choice.m_strName);
        // The number is checked first, so a card with neither name nor number is reported as
        // NoNumber.
        if (choice.m_strNumber.isEmpty() || name.empty()) {
            report.Add(position, choice.m_strNumber.isEmpty() ? Reason::NoNumber : Reason::NoName,
                       card.NameFamilyFirst());
            continue;
        }
        if (room <= 0) {
            report.Add(position, Reason::PhonebookFull, card.NameFamilyFirst());
            continue;
        }
        auto entry = std::make_unique<CData_DialName>();
        entry->m_strName = name;
        entry->m_strMsnExt = choice.m_strNumber.toStdString();
        if (Props().m_bInfoText)
            entry->m_strInfotext = Cp1252::FromQString(info);
        // Crescendo stores 7 in place of the slider value.
        entry->m_nLoud = m_pCrescendo->isChecked() ? kLoudCrescendo : m_pLoud->value();
        // currentIndex is -1 on an empty combo; this clamps it to 0.
        entry->m_nMelodyExt = std::max(m_pMelody->currentIndex(), 0);
        if (Props().HasMsnSelection())
            entry->m_nMsnGo = std::max(m_pMsnGo->currentIndex(), 0);
        entries.push_back(std::move(entry));
        report.CountImported();
        --room;
        // Reports how many of the card's other numbers were left out, e.g. three tels give "2
        // more".
        if (card.m_tels.size() > 1)
            report.Add(position, Reason::FurtherNumbers,
                       std::to_string(card.m_tels.size() - 1) + " more");
        // The name is rebuilt from the chosen form and compared with the imported name.
        // Transliteration and shortening are reported, with the card's original name, only when
        // the user kept the generated name.
        const PhoneNameText phoneName(choice.m_nNameVariant == 1 ? card.NameGivenFirst()
                                                                 : card.NameFamilyFirst());
        const std::string original =
            choice.m_nNameVariant == 1 ? card.NameGivenFirst() : card.NameFamilyFirst();
        if (phoneName.Name() == name &&
            (phoneName.Transliterated() || phoneName.CharactersDropped()))
            report.Add(position, Reason::NameTransliterated, original);
        if (phoneName.Name() == name && phoneName.Shortened())
            report.Add(position, Reason::NameShortened, original);
    }
    // Nothing to import: the phonebook is untouched, the report is shown only if it has lines, and
    // false keeps the dialog open.
    if (entries.empty()) {
        prompts.showError(this, m_choices.empty()
                                    ? tr("The file holds no card. Choose a vCard file.")
                                    : tr("No ticked card has a name and a number. The "
                                         "phonebook is unchanged."));
        if (!report.Lines().empty())
            prompts.showReport(this, report);
        return false;
    }
    // Each entry receives the phonebook's count at the time it is added, and the list is sorted
    // only after all are in.
    for (auto& entry : entries) {
        entry->SetIndex(phonebook.GetCount());
        phonebook.List().Add(std::move(entry));
    }
    phonebook.Sort();
    prompts.showReport(this, report);
    return true;
}
