/*
 * Edits a key macro, which is a list of key codes plus a macro name. The user builds the list by
 * clicking keys on a picture of the telephone or by double-clicking key names. The codes live in
 * m_codes, and m_pMacro mirrors them row for row. Every change re-encodes them through
 * KeyMacro::Encode into m_encoded and moves the gauge of used nibbles. MacroData() returns the
 * original data unchanged unless a key was added or removed. A full macro is refused through a
 * callback that can be replaced; the standard callback beeps and shows a critical message box.
 */
#include "pages/CDlg_KeyMacro.h"

#include "common_files/KeyResourceIds.h"
#include "common_files/ResourceIds.h"
#include "common_files/StringSource.h"
#include "common_files/UiTextApply.h"
#include "pages/CharFilterValidator.h"
#include "pages/KeyLayoutSource.h"
#include "pages/KeyMacro.h"
#include "pages/KeyPictureView.h"
#include "platform/Cp1252.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Width of one column of key names; the side column is made at least two such columns plus 30
// wide.
constexpr int kNameColumnWidth = 150;
// Item data role that holds the key code of each entry in the names list.
constexpr int kCodeRole = Qt::UserRole;

void StandardRefusal(QWidget* dialog, const QString& text) {
    QApplication::beep();
    QMessageBox::critical(dialog, QCoreApplication::applicationName(), text);
}

// Function-local static: one refusal callback shared by every dialog, made on first use.
CDlg_KeyMacro::Refusal& CurrentRefusal() {
    static CDlg_KeyMacro::Refusal refusal = StandardRefusal;
    return refusal;
}

QLabel* NewLabel(QWidget* parent, unsigned id, const QString& text) {
    auto* label = new QLabel(text, parent);
    UiTextApply::SetId(label, id);
    return label;
}

} // namespace

// Loads the key layout from the model's map file and hands it to the constructor that takes a
// layout.
CDlg_KeyMacro::CDlg_KeyMacro(const KeyMacroModel& model, std::string text,
                             const KeyRecord::MacroData& data, int textLimit, QWidget* parent)
    : CDlg_KeyMacro(model, KeyLayoutSource::Load(model.mapFile), std::move(text), data, textLimit,
                    parent) {}

CDlg_KeyMacro::CDlg_KeyMacro(const KeyMacroModel& model, KeyLayoutFile layout, std::string text,
                             const KeyRecord::MacroData& data, int textLimit, QWidget* parent)
    : QDialog(parent), m_model(model), m_layout(std::move(layout)), m_original(data),
      m_encoded(data) {
    setProperty(UiTextApply::kDialogIdProperty, IDD_DLG_KEYMACRO);
    setWindowTitle(tr("Key macro"));
    // BuildControls must run first, because FillKeyNames and DecodeExisting fill the lists it
    // creates; ApplyToDialog runs last.
    BuildControls(textLimit, text);
    FillKeyNames();
    DecodeExisting();
    UiTextApply::ApplyToDialog(this, IDD_DLG_KEYMACRO);
}

void CDlg_KeyMacro::BuildControls(int textLimit, const std::string& text) {
    m_pPicture = new KeyPictureView(KeyLayoutSource::Picture(m_model.bitmapId), this);
    m_pPicture->setObjectName(QStringLiteral("keyPicture"));
    m_pNames = new QListWidget(this);
    UiTextApply::SetId(m_pNames, IDC_MACRO_KEYNAMES);
    m_pNames->setFlow(QListView::LeftToRight);
    m_pNames->setWrapping(true);
    m_pNames->setResizeMode(QListView::Adjust);
    // A fixed cell of column width by one text line plus 4 pixels makes the names flow left to
    // right and wrap into columns.
    m_pNames->setGridSize(QSize(kNameColumnWidth, m_pNames->fontMetrics().height() + 4));
    m_pMacro = new QListWidget(this);
    UiTextApply::SetId(m_pMacro, IDC_MACRO_LIST);
    m_pGauge = new QProgressBar(this);
    UiTextApply::SetId(m_pGauge, IDC_MACRO_GAUGE);
    // The gauge counts nibbles from 0 to KeyMacro::kMaxNibbles and shows them as "used / maximum".
    m_pGauge->setRange(0, KeyMacro::kMaxNibbles);
    m_pGauge->setFormat(QStringLiteral("%v / %m"));
    m_pText = new QLineEdit(this);
    UiTextApply::SetId(m_pText, IDC_MACRO_TEXT);
    m_pText->setMaxLength(textLimit);
    m_pText->setValidator(
        new CharFilterValidator(CharFilterValidator::IsNameChar, textLimit, m_pText));
    m_pText->setText(Cp1252::ToQString(text));
    m_pMouseX = NewLabel(this, IDC_MACRO_MOUSE_X, QString());
    m_pMouseY = NewLabel(this, IDC_MACRO_MOUSE_Y, QString());
    auto* remove = new QPushButton(tr("&Remove key"), this);
    UiTextApply::SetId(remove, IDC_MACRO_REMOVE);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    UiTextApply::SetId(buttons->button(QDialogButtonBox::Ok), IDOK);
    UiTextApply::SetId(buttons->button(QDialogButtonBox::Cancel), IDCANCEL);
    connect(buttons, &QDialogButtonBox::accepted, this, &CDlg_KeyMacro::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CDlg_KeyMacro::reject);
    connect(m_pNames, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { AddKey(item->data(kCodeRole).toInt()); });
    connect(m_pMacro, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { RemoveEntry(m_pMacro->row(item)); });
    // currentRow is -1 when no row is selected, and RemoveEntry then does nothing.
    connect(remove, &QPushButton::clicked, this, [this] { RemoveEntry(m_pMacro->currentRow()); });
    connect(m_pPicture, &KeyPictureView::clicked, this, [this](int x, int y) { ClickAt(x, y); });
    connect(m_pPicture, &KeyPictureView::mouseMoved, this, [this](int x, int y) {
        m_pMouseX->setText(QStringLiteral("x %1").arg(x));
        m_pMouseY->setText(QStringLiteral("y %1").arg(y));
    });

    auto* side = new QGridLayout;
    side->addWidget(NewLabel(this, IDC_MACRO_HINT,
                             tr("Click the keys on the telephone or double-click "
                                "their names to add them to the macro.")),
                    0, 0, 1, 2);
    // The hint label is the widget placed at row 0, column 0; it is set to wrap so the long hint
    // fits the side column.
    side->itemAtPosition(0, 0)->widget()->setProperty("wordWrap", true);
    side->addWidget(NewLabel(this, IDC_MACRO_KEYS_STATIC, tr("Keys:")), 1, 0, 1, 2);
    side->addWidget(m_pNames, 2, 0, 1, 2);
    side->addWidget(NewLabel(this, IDC_MACRO_LIST_STATIC, tr("Macro:")), 3, 0);
    side->addWidget(remove, 3, 1, Qt::AlignRight);
    side->addWidget(m_pMacro, 4, 0, 1, 2);
    side->addWidget(m_pGauge, 5, 0, 1, 2);
    side->addWidget(NewLabel(this, IDC_MACRO_TEXT_STATIC, tr("Macro name:")), 6, 0);
    side->addWidget(m_pText, 6, 1);
    auto* mouse = new QHBoxLayout;
    mouse->addWidget(m_pMouseX);
    mouse->addWidget(m_pMouseY);
    mouse->addStretch();
    side->addLayout(mouse, 7, 0, 1, 2);
    auto* grid = new QGridLayout(this);
    grid->addWidget(m_pPicture, 0, 0, Qt::AlignTop);
    grid->addLayout(side, 0, 1);
    grid->setColumnMinimumWidth(1, 2 * kNameColumnWidth + 30);
    grid->addWidget(buttons, 1, 0, 1, 2);
}

void CDlg_KeyMacro::FillKeyNames() {
    for (const KeyLayoutFile::Entry& entry : m_layout.Entries()) {
        // Only keys that KeyMacro can encode are offered, so a code added from this list is always
        // encodable.
        if (!KeyMacro::IsEncodable(entry.code))
            continue;
        auto* item = new QListWidgetItem(Cp1252::ToQString(entry.name), m_pNames);
        item->setData(kCodeRole, entry.code);
    }
}

// Codes without a name in the layout stay in the macro under their number, so that a missing
// layout file cannot empty a macro.
QString CDlg_KeyMacro::NameOf(int code) const {
    if (const KeyLayoutFile::Entry* entry = m_layout.Find(code))
        return Cp1252::ToQString(entry->name);
    // A code missing from the layout shows in upper-case hex, padded to at least two digits: code
    // 10 gives "Key 0A" and code 5 gives "Key 05".
    return tr("Key %1").arg(
        QString::number(code, 16).toUpper().rightJustified(2, QLatin1Char('0')));
}

void CDlg_KeyMacro::DecodeExisting() {
    // The existing data is decoded into codes and listed. Encoding them again serves only to count
    // the nibbles for the gauge; m_encoded and m_bEdited stay as they were.
    m_codes = KeyMacro::Decode(m_original);
    for (int code : m_codes)
        m_pMacro->addItem(NameOf(code));
    KeyMacro::Encode(m_codes, m_nUsed);
    m_pGauge->setValue(m_nUsed);
}

bool CDlg_KeyMacro::AddKey(int code) {
    // Asks whether the code still fits in the nibbles used so far. The two "full" cases show
    // different messages, and the code is added only on Added.
    switch (KeyMacro::CanAdd(m_nUsed, code)) {
    case KeyMacro::AddResult::OneNibbleLeft:
        Refuse(IDS_STR_KEY_MACRO_FULL1);
        return false;
    case KeyMacro::AddResult::Full:
        Refuse(IDS_STR_KEY_MACRO_FULL2);
        return false;
    case KeyMacro::AddResult::Added:
        break;
    }
    m_codes.push_back(code);
    m_pMacro->addItem(NameOf(code));
    Reencode();
    return true;
}

bool CDlg_KeyMacro::ClickAt(int x, int y) {
    const KeyLayoutFile::Entry* entry = m_layout.HitTest(x, y);
    // Clicks beside any key, or on a key that cannot be encoded, change nothing and give false.
    if (!entry || !KeyMacro::IsEncodable(entry->code))
        return false;
    return AddKey(entry->code);
}

void CDlg_KeyMacro::RemoveEntry(int row) {
    // Rows out of range, including -1, are ignored. m_codes and the list lose the same row so that
    // they stay aligned.
    if (row < 0 || row >= static_cast<int>(m_codes.size()))
        return;
    m_codes.erase(m_codes.begin() + row);
    // takeItem gives the item over to the caller, so it is deleted here.
    delete m_pMacro->takeItem(row);
    Reencode();
}

void CDlg_KeyMacro::Reencode() {
    m_encoded = KeyMacro::Encode(m_codes, m_nUsed);
    m_pGauge->setValue(m_nUsed);
    // Any add or remove marks the macro as edited, even when the keys end up the same as the
    // original ones.
    m_bEdited = true;
}

void CDlg_KeyMacro::Refuse(unsigned stringId) {
    CurrentRefusal()(this, Cp1252::ToQString(LoadUiString(stringId)));
}

std::string CDlg_KeyMacro::MacroText() const {
    // The name is turned back into Cp1252 bytes, the form in which it came in.
    return Cp1252::FromQString(m_pText->text());
}

KeyRecord::MacroData CDlg_KeyMacro::MacroData() const {
    return m_bEdited ? m_encoded : m_original;
}

void CDlg_KeyMacro::SetRefusal(Refusal refusal) {
    // An empty callback puts the standard refusal back.
    CurrentRefusal() = refusal ? std::move(refusal) : StandardRefusal;
}
