/*
 * Tests the key macro dialog, whose macro is a fixed byte array of nibbles: codes 0 to 9 take one
 * nibble, other keys take two, and free space is 0xF, as Code builds it. The tests feed encoded
 * bytes into the dialog, add and remove keys through its methods, the key picture and the key-name
 * list, and check the decoded codes, the re-encoded bytes, the nibble count and the refusals given
 * when the macro is full. A scope object points layout lookups at the build's map directory and
 * collects refusal texts instead of showing them. Last, each layout is checked against its
 * picture, and a macro is composed through the key page and its dialogs.
 */
#include "ProgramScope.h"
#include "common_files/KeyResourceIds.h"
#include "common_files/ResourceIds.h"
#include "common_files/StringSource.h"
#include "common_files/UiTextApply.h"
#include "data/CData_All.h"
#include "pages/CDlg_KeyMacro.h"
#include "pages/CDlge_Key.h"
#include "pages/CListCtrl_RepBar.h"
#include "pages/CPpS_DialName.h"
#include "pages/CPpS_Key.h"
#include "pages/KeyLayoutSource.h"
#include "pages/KeyMacroModel.h"
#include "pages/KeyPictureView.h"
#include "phonetype/PhoneTypeCode.h"
#include "platform/Cp1252.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QTest>

namespace {

// Two-nibble key code that the dialog lists as Redial; the tests use it as their non-digit key.
constexpr int kRedial = 0xA9;

// Finds the first child of type T whose id matches, or returns null when none does.
template <class T> T* ById(QWidget* root, unsigned id) {
    for (T* widget : root->findChildren<T*>())
        if (UiTextApply::IdOf(widget) == id)
            return widget;
    return nullptr;
}

QString UiText(unsigned id) {
    return Cp1252::ToQString(LoadUiString(id));
}

// Fills the whole array with 0xFF, the free marker, and copies head over its start: Code({0x2A})
// gives 0x2A followed only by 0xFF bytes.
KeyRecord::MacroData Code(std::initializer_list<std::uint8_t> head) {
    KeyRecord::MacroData data;
    data.fill(0xFF);
    std::copy(head.begin(), head.end(), data.begin());
    return data;
}

// The layouts drawn by the build, found as the program finds them.
struct LayoutsBesideTheProgram {
    LayoutsBesideTheProgram() {
        // Puts _UK before the extension in the build's map directory: "x.map" becomes
        // TF10_MAP_DIR/x_UK.map, and a name without a dot keeps its whole text as the stem.
        KeyLayoutSource::SetResolver([](const std::string& fileName) {
            const std::string stem = fileName.substr(0, fileName.rfind('.'));
            return std::string(TF10_MAP_DIR) + "/" + stem + "_UK.map";
        });
        // Collects refusal texts instead of showing them, so tests can check which message came.
        CDlg_KeyMacro::SetRefusal([this](QWidget*, const QString& text) { refusals << text; });
    }
    ~LayoutsBesideTheProgram() {
        KeyLayoutSource::SetResolver(nullptr);
        CDlg_KeyMacro::SetRefusal(nullptr);
    }
    QStringList refusals;
};

// Centre of the key's rectangle in picture coordinates, or (-1,-1) when the layout has no key with
// that code.
QPoint CentreOf(const KeyLayoutFile& layout, int code) {
    const KeyLayoutFile::Entry* entry = layout.Find(code);
    return entry ? QPoint((entry->left + entry->right) / 2, (entry->top + entry->bottom) / 2)
                 : QPoint(-1, -1);
}

} // namespace

class KeyMacroDialogTest : public QObject {
    Q_OBJECT
private slots:
    void lastNibbleTakesADigitButNoOtherKey();
    void clickingAKeyOnThePictureAddsIt();
    void existingMacroIsShownAndUnknownCodesKept();
    void cancelledOrUntouchedMacroKeepsItsCode();
    void removingAKeyReencodes();
    void layoutsMatchTheirPictures_data();
    void layoutsMatchTheirPictures();
    void macroComposedFromTheKeyDialog();
};

void KeyMacroDialogTest::lastNibbleTakesADigitButNoOtherKey() {
    ProgramScope scope;
    LayoutsBesideTheProgram layouts;
    // Twelve two-nibble keys and one digit: 25 nibbles.
    KeyRecord::MacroData data = Code({});
    for (int i = 0; i < 12; ++i)
        data[static_cast<std::size_t>(i)] = kRedial;
    // 0x1F holds the digit 1 and one free nibble, the last one the macro has.
    data[12] = 0x1F;
    CDlg_KeyMacro dialog(KeyMacroModel::ByNumber(0), "Long", data, 20);
    QCOMPARE(dialog.UsedNibbles(), 25);
    // A two-nibble key cannot fit in the one free nibble, so it is refused with the first message
    // and nothing changes.
    QVERIFY(!dialog.AddKey(kRedial));
    QCOMPARE(layouts.refusals, QStringList{UiText(IDS_STR_KEY_MACRO_FULL1)});
    QCOMPARE(dialog.UsedNibbles(), 25);
    // A digit fits: it replaces the F in byte 12, giving 0x14 and 26 nibbles.
    QVERIFY(dialog.AddKey(4));
    QCOMPARE(dialog.UsedNibbles(), 26);
    QCOMPARE(ById<QProgressBar>(&dialog, IDC_MACRO_GAUGE)->value(), 26);
    QCOMPARE(dialog.MacroData()[12], std::uint8_t(0x14));
    // The macro is now full, so even a digit is refused, this time with the second message.
    QVERIFY(!dialog.AddKey(4));
    QCOMPARE(layouts.refusals.last(), UiText(IDS_STR_KEY_MACRO_FULL2));
    // Twelve redials plus the digits 1 and 4 make 14 list rows.
    QCOMPARE(ById<QListWidget>(&dialog, IDC_MACRO_LIST)->count(), 14);
}

void KeyMacroDialogTest::clickingAKeyOnThePictureAddsIt() {
    ProgramScope scope;
    LayoutsBesideTheProgram layouts;
    CDlg_KeyMacro dialog(KeyMacroModel::ByNumber(0), "", Code({}), 20);
    QVERIFY(!dialog.Layout().Entries().empty());
    auto* picture = dialog.findChild<KeyPictureView*>("keyPicture");
    QVERIFY(picture);
    // Clicks land on key centres, so the hit test finds 2 and then Redial; nibbles 2, A, 9 and a
    // free F pack into 0x2A, 0x9F.
    QTest::mouseClick(picture, Qt::LeftButton, {}, CentreOf(dialog.Layout(), 2));
    QTest::mouseClick(picture, Qt::LeftButton, {}, CentreOf(dialog.Layout(), kRedial));
    // The dialog's own corner holds no key.
    QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(1, 1));
    QCOMPARE(dialog.Codes(), (std::vector<int>{2, kRedial}));
    QCOMPARE(dialog.MacroData(), Code({0x2A, 0x9F}));
    auto* names = ById<QListWidget>(&dialog, IDC_MACRO_KEYNAMES);
    const QList<QListWidgetItem*> found = names->findItems("Redial", Qt::MatchExactly);
    QCOMPARE(found.size(), 1);
    // Double-clicking a key name adds it too: two more nibbles raise the count from 3 to 5, and it
    // becomes the third list row.
    emit names->itemDoubleClicked(found.front());
    QCOMPARE(dialog.UsedNibbles(), 5);
    QCOMPARE(ById<QListWidget>(&dialog, IDC_MACRO_LIST)->item(2)->text(), QStringLiteral("Redial"));
}

void KeyMacroDialogTest::existingMacroIsShownAndUnknownCodesKept() {
    ProgramScope scope;
    LayoutsBesideTheProgram layouts;
    // 1, 2, Redial, then 0xEE, which no layout names.
    const KeyRecord::MacroData data = Code({0x12, 0xA9, 0xEE});
    CDlg_KeyMacro dialog(KeyMacroModel::ByNumber(0), "Old", data, 20);
    auto* list = ById<QListWidget>(&dialog, IDC_MACRO_LIST);
    // Nibbles 1, 2, A9 and EE decode into four entries; a code without a name is listed as "Key"
    // and its hex value.
    QCOMPARE(list->count(), 4);
    QCOMPARE(list->item(2)->text(), QStringLiteral("Redial"));
    QCOMPARE(list->item(3)->text(), QStringLiteral("Key EE"));
    // The unknown code keeps its place, and 3 takes the next nibble after it.
    QVERIFY(dialog.AddKey(3));
    QCOMPARE(dialog.MacroData(), Code({0x12, 0xA9, 0xEE, 0x3F}));
}

void KeyMacroDialogTest::cancelledOrUntouchedMacroKeepsItsCode() {
    ProgramScope scope;
    LayoutsBesideTheProgram layouts;
    // Bytes after the first free nibble are no macro, but they are what the document holds.
    const KeyRecord::MacroData data = Code({0x1F, 0x23});
    CDlg_KeyMacro dialog(KeyMacroModel::ByNumber(0), "Keep", data, 20);
    // Decoding stops at the first F, so the digit 1 is the only code.
    QCOMPARE(dialog.Codes(), std::vector<int>{1});
    // Left unedited, the dialog hands back the original bytes, including the 0x23 that lies past
    // the end of the macro.
    QCOMPARE(dialog.MacroData(), data);
    QCOMPARE(dialog.MacroText(), std::string("Keep"));
}

void KeyMacroDialogTest::removingAKeyReencodes() {
    ProgramScope scope;
    LayoutsBesideTheProgram layouts;
    CDlg_KeyMacro dialog(KeyMacroModel::ByNumber(0), "", Code({0x7A, 0x93}), 20);
    // 0x7A, 0x93 read as the nibbles 7, A, 9, 3: digit 7, Redial and digit 3.
    QCOMPARE(dialog.Codes(), (std::vector<int>{7, kRedial, 3}));
    dialog.RemoveEntry(0);
    // Removing the 7 moves the rest forward by one nibble: A, 9, 3 and a free F, with three
    // nibbles used.
    QCOMPARE(dialog.MacroData(), Code({0xA9, 0x3F}));
    QCOMPARE(dialog.UsedNibbles(), 3);
}

void KeyMacroDialogTest::layoutsMatchTheirPictures_data() {
    QTest::addColumn<int>("model");
    // One data row per model, named after its map file.
    for (int model = 0; model < KeyMacroModel::kCount; ++model)
        QTest::newRow(KeyMacroModel::ByNumber(model).mapFile) << model;
}

// Every key of a layout lies on its picture, where the picture shows a key and not the
// background, and every key of the macro alphabet can be carried by a macro.
void KeyMacroDialogTest::layoutsMatchTheirPictures() {
    QFETCH(int, model);
    LayoutsBesideTheProgram layouts;
    const KeyMacroModel macroModel = KeyMacroModel::ByNumber(model);
    const KeyLayoutFile layout = KeyLayoutSource::Load(macroModel.mapFile);
    const QImage picture = KeyLayoutSource::Picture(macroModel.bitmapId).toImage();
    QVERIFY(!picture.isNull());
    QVERIFY(layout.Entries().size() >= 20);
    // Pixel (1,1) is taken as the picture's background colour.
    const QColor background = picture.pixelColor(1, 1);
    for (const KeyLayoutFile::Entry& entry : layout.Entries()) {
        // right and bottom are exclusive, so the rectangle ends one pixel before them.
        const QRect area(QPoint(entry.left, entry.top), QPoint(entry.right - 1, entry.bottom - 1));
        QVERIFY2(picture.rect().contains(area), entry.name.c_str());
        // A pixel two in from the key's left edge, at mid height, must differ from the background,
        // which shows a key is drawn there.
        QVERIFY2(picture.pixelColor(area.left() + 2, area.center().y()) != background,
                 entry.name.c_str());
        // Codes 0 to 9 fit in one nibble, and 0xA0 to 0xEF in two whose first is A to E, so no
        // code starts with the F that marks free space.
        QVERIFY(entry.code <= 9 || (entry.code >= 0xA0 && entry.code <= 0xEF));
    }
}

void KeyMacroDialogTest::macroComposedFromTheKeyDialog() {
    ProgramScope scope;
    scope.UseConfiguration();
    LayoutsBesideTheProgram layouts;
    scope.Data().m_Version.m_nPhoneType = kPhoneTX22;
    scope.App().DerivatToProperties(kPhoneTX22, 4000);
    int textLimit = 0;
    bool macroOffered = false;
    QString shownText;
    // One runner serves both dialogs: the key dialog's macro button opens the macro dialog through
    // it while the key dialog is still inside the runner, so shownText is read after the macro
    // dialog has been accepted.
    CPpS_DialName::SetDialogRunner([&](QDialog& dialog) -> int {
        if (auto* macro = qobject_cast<CDlg_KeyMacro*>(&dialog)) {
            textLimit = ById<QLineEdit>(macro, IDC_MACRO_TEXT)->maxLength();
            macro->AddKey(1);
            macro->AddKey(kRedial);
            ById<QLineEdit>(macro, IDC_MACRO_TEXT)->setText("Call");
        } else if (auto* key = qobject_cast<CDlge_Key*>(&dialog)) {
            // The button ids are listed from the first use on, hence the minus one.
            auto* use = ById<QAbstractButton>(key, kKeyUseButtonIds[KeyUse::Macro - 1]);
            macroOffered = use->isEnabled();
            use->click();
            ById<QAbstractButton>(key, IDC_KEY_MACRO_BUTTON)->click();
            shownText = ById<QLineEdit>(key, IDC_KEY_MACRO_TEXT)->text();
        }
        dialog.accept();
        return dialog.result();
    });
    CPpS_Key page(scope.Data(), scope.App());
    page.OnSetActive();
    // Row 4 of the list edits m_Key[4], which is checked below.
    QTreeWidgetItem* item = page.List().topLevelItem(4);
    page.List().setCurrentItem(item);
    item->setSelected(true);
    page.OnEdit();
    CPpS_DialName::SetDialogRunner(nullptr);
    QVERIFY(macroOffered);
    QCOMPARE(textLimit, 20);
    QCOMPARE(shownText, QStringLiteral("Call"));
    const CData_Key& key = scope.Data().m_Cfg.m_Key[4];
    QCOMPARE(key.m_nKeyUse, int(KeyUse::Macro));
    QCOMPARE(key.m_strMacroText, std::string("Call"));
    // Codes 1 and Redial pack as the nibbles 1, A, 9 and a free F.
    QCOMPARE(key.m_macroData, Code({0x1A, 0x9F}));
    // Column 3 shows the macro text with the page's two-space prefix.
    QCOMPARE(page.List().topLevelItem(4)->text(3), QStringLiteral("  Call"));
}

QTEST_MAIN(KeyMacroDialogTest)
#include "KeyMacroDialogTest.moc"
