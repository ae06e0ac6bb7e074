/*
 * Tests the key pages: the key list of the telephone (CPpS_Key) and the key list of an extension
 * module (CPpS_Module). Each test builds a ProgramScope, sets telephone type and firmware through
 * UsePhone, opens the page with OnSetActive, selects a row and calls OnEdit or presses Return. The
 * edit dialog is not run by hand: a DialogScript installed beforehand catches every dialog, sets
 * controls by resource id, then accepts or rejects it. Results are read from the key records, from
 * the list's texts, from recorded messages, and from the printed labels, which are written to a
 * PDF and read back as text.
 */
#include "MessageRecorder.h"
#include "ProgramScope.h"
#include "common_files/KeyResourceIds.h"
#include "common_files/ResourceIds.h"
#include "common_files/StringSource.h"
#include "common_files/UiTextApply.h"
#include "data/CData_All.h"
#include "data/CData_FileExRam.h"
#include "docview/KeyLabelPreview.h"
#include "pages/CDlg_KeyMacro.h"
#include "pages/CDlge_Key.h"
#include "pages/CListCtrl_RepBar.h"
#include "pages/CPpS_DialName.h"
#include "pages/CPpS_Key.h"
#include "pages/CPpS_Module.h"
#include "pages/KeyValueList.h"
#include "phonetype/PhoneTypeCode.h"
#include "platform/Cp1252.h"

#include <QAbstractButton>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

namespace {

// Searches every descendant of the given type and returns the first one whose UiTextApply id
// matches, or nullptr. Callers that dereference the result at once expect the control to exist.
template <class T> T* ById(QWidget* root, unsigned id) {
    for (T* widget : root->findChildren<T*>())
        if (UiTextApply::IdOf(widget) == id)
            return widget;
    return nullptr;
}

// Key uses are numbered from 1 and the id table from 0, so use 1 reads kKeyUseButtonIds[0]. keyUse
// must be at least 1.
QAbstractButton* UseButton(QWidget* dialog, int keyUse) {
    return ById<QAbstractButton>(dialog, kKeyUseButtonIds[static_cast<std::size_t>(keyUse - 1)]);
}

// Resource strings are held in Cp1252 and are converted so they compare equal to the QStrings the
// page shows and records.
QString UiText(unsigned id) {
    return Cp1252::ToQString(LoadUiString(id));
}

// Sets the telephone of the document and its properties.
void UsePhone(ProgramScope& scope, int type, int firmware, bool km1 = false) {
    // The type is written before the properties are derived and again after, so the document ends
    // with the requested type whatever DerivatToProperties stores.
    scope.Data().m_Version.m_nPhoneType = type;
    scope.Data().m_Cfg.m_Basic.m_bKM1 = km1 ? 1 : 0;
    scope.App().DerivatToProperties(type, firmware);
    scope.Data().m_Version.m_nPhoneType = type;
}

// Sets both the current item and the selection, because OnEdit on a page with nothing selected
// runs no dialog (see editWithoutSelectionOnlyBeeps).
void Select(KeyListPage& page, int row) {
    QTreeWidgetItem* item = page.List().topLevelItem(row);
    page.List().setCurrentItem(item);
    item->setSelected(true);
}

// Runs every dialog with a script, then OK or Cancel; collects the page's messages.
struct DialogScript {
    // Installs a single static runner on CPpS_DialName, so every dialog the page opens while the
    // script exists passes through it. The runner counts runs, applies the edit only to a
    // CDlge_Key, then accepts or rejects and returns the dialog's result code. The lambda captures
    // this, so the script must stay in place and outlive every dialog it runs.
    explicit DialogScript(std::function<void(CDlge_Key&)> edit, bool ok = true) {
        CPpS_DialName::SetDialogRunner([this, edit, ok](QDialog& dialog) {
            ++runs;
            if (auto* key = qobject_cast<CDlge_Key*>(&dialog)) {
                if (edit)
                    edit(*key);
            }
            ok ? dialog.accept() : dialog.reject();
            return dialog.result();
        });
    }
    // Clears the runner so later tests do not call into a destroyed script.
    ~DialogScript() { CPpS_DialName::SetDialogRunner(nullptr); }
    int runs = 0;
    // Declared before messages, so the reference below binds to a member that has already been
    // constructed.
    MessageRecorder recorder;
    QStringList& messages = recorder.texts;
};

void Choose(CDlge_Key& dialog, int keyUse) {
    UseButton(&dialog, keyUse)->click();
}

// A failed QVERIFY returns only from this helper. The test continues, but it is marked failed.
void SetText(CDlge_Key& dialog, unsigned id, const QString& text) {
    auto* edit = ById<QLineEdit>(&dialog, id);
    QVERIFY(edit);
    edit->setText(text);
}

// Chooses the entry whose data equals value, so the variant type matters: the string "07" and the
// integer 3 match different entries. A value not in the list fails the check instead of leaving
// the previous entry selected.
void SetList(CDlge_Key& dialog, unsigned id, const QVariant& value) {
    auto* list = ById<KeyValueList>(&dialog, id);
    QVERIFY(list);
    const int index = list->findData(value);
    QVERIFY(index >= 0);
    list->setCurrentIndex(index);
}

// An internal number: typed in the alternative form, chosen from the list otherwise.
void SetNumber(CDlge_Key& dialog, unsigned listId, unsigned editId, const QString& number) {
    // Firmware decides the form: UseCase below firmware 2060 gets lists, and 4000 gets edit
    // fields.
    if (dialog.AlternativeForm())
        SetText(dialog, editId, number);
    else
        SetList(dialog, listId, number);
}

// What the page's print button prints, as text.
QString PrintedText(KeyListPage& page, int* previews = nullptr) {
    // Replaces the print preview with a hook that sends the printer to a PDF in a temporary
    // directory, clicks print, then removes the hook, since it holds references to locals. The
    // text comes from the external pdftotext tool, with a wait of up to ten seconds. If the tool
    // cannot run, the result is empty.
    QTemporaryDir dir;
    const QString pdf = dir.filePath("labels.pdf");
    KeyLabelPreview::SetPreview(
        [&](QWidget*, QPrinter& printer, const std::function<void(QPrinter*)>& paint) {
            if (previews)
                ++*previews;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            paint(&printer);
        });
    page.PrintButton().click();
    KeyLabelPreview::SetPreview(nullptr);
    QProcess text;
    text.start("pdftotext", {pdf, "-"});
    text.waitForFinished(10000);
    return QString::fromUtf8(text.readAllStandardOutput());
}

// Saves the document's data set into a file and reads it into the other data set, as saving
// and opening the document do.
void SaveAndReopen(ProgramScope& scope, const QString& path) {
    // MoveFile(1, 0) writes the document to the file named here and must return 1. The second data
    // set is reset to defaults before MoveFile(0, 0) reads it back, so only what the file carries
    // survives into the reopened document.
    FileStore().SetFileName(path.toStdString());
    QCOMPARE(scope.Data().MoveFile(1, 0), 1);
    CData_All& reopened = *scope.App().m_pDataSystel;
    reopened = CData_All();
    QCOMPARE(reopened.MoveFile(0, 0), 1);
    *scope.App().m_pDataDoc = reopened;
}

// One use with its parameters: how the dialog sets them and what the record holds after the
// document was saved and opened again.
struct UseCase {
    // A null edit means the dialog only chooses the use. A null check means only the use and the
    // label are compared after reopening.
    const char* name;
    int keyUse;
    std::function<void(CDlge_Key&)> edit;
    std::function<bool(const KeyRecord&)> check;
    const char* edition = "ORVEX";
    // Below 2060 the internal numbers are chosen from lists.
    int firmware = 4000;
};

// Built once. The _data function and the test both index this vector by row, so entries must keep
// their order.
const std::vector<UseCase>& UseCases() {
    static const std::vector<UseCase> cases = {
        {"DIAL", KeyUse::Dial,
         [](CDlge_Key& d) {
             // The number keeps its trailing '#', and clicking the keypad option is expected to
             // store 3 in m_nDialKeyUse.
             SetText(d, IDC_KEY_DIAL_NUMBER, "0301234#");
             ById<QAbstractButton>(&d, IDC_KEY_DIAL_KEYPAD)->click();
         },
         [](const KeyRecord& k) {
             return k.m_strDialKeyMsn == "0301234#" && k.m_nDialKeyUse == 3;
         }},
        {"LINE", KeyUse::Line,
         [](CDlge_Key& d) { SetNumber(d, IDC_KEY_LINE_LIST, IDC_KEY_LINE_EDIT, "42"); },
         [](const KeyRecord& k) { return k.m_strLineKeyMsn == "42"; }},
        {"EXT", KeyUse::Ext, [](CDlge_Key& d) { SetList(d, IDC_KEY_EXT_CHANNEL, 0x37); },
         [](const KeyRecord& k) { return k.m_nExtKeyChannel == 0x37; }},
        {"EXT MARTIX", KeyUse::Ext,
         [](CDlge_Key& d) {
             // MARTIX edition: the external use is set by port and B channel instead of a channel
             // value.
             SetList(d, IDC_KEY_MARTIX_PORT, 12);
             SetList(d, IDC_KEY_MARTIX_BCHANNEL, 2);
         },
         [](const KeyRecord& k) { return k.m_nMartixPort == 12 && k.m_nMartixBChannel == 2; },
         "MARTIX"},
        {"LINE from the list", KeyUse::Line,
         [](CDlge_Key& d) { SetList(d, IDC_KEY_LINE_LIST, "07"); },
         [](const KeyRecord& k) { return k.m_strLineKeyMsn == "07"; }, "ORVEX", 2000},
        {"LINE MARTIX", KeyUse::Line, [](CDlge_Key& d) { SetText(d, IDC_KEY_LINE_EDIT, "1234"); },
         [](const KeyRecord& k) { return k.m_strLineKeyMsn == "1234"; }, "MARTIX"},
        {"MSN", KeyUse::Msn,
         [](CDlge_Key& d) {
             // The MSN use stores both the list's id and the typed text, in separate fields.
             SetList(d, IDC_KEY_MSN_MSNLIST, 3);
             SetText(d, IDC_KEY_MSN_TEXT, "77");
         },
         [](const KeyRecord& k) { return k.m_nMsnKeyMsnId == 3 && k.m_strMsnKeyMsn == "77"; }},
        {"VARIANT_TEAM", KeyUse::VariantTeam,
         [](CDlge_Key& d) { SetList(d, IDC_KEY_VARIANT_TEAM, "07"); },
         [](const KeyRecord& k) { return k.m_strVariantKeyMsnTeam == "07"; }},
        {"TEAMLOGOUT all", KeyUse::TeamLogout,
         [](CDlge_Key& d) {
             // The last entry of the team list stands for all teams and is stored as an empty team
             // string.
             auto* list = ById<KeyValueList>(&d, IDC_KEY_LOGOUT_TEAM);
             list->setCurrentIndex(list->count() - 1);
             SetList(d, IDC_KEY_LOGOUT_MSNLIST, 2);
         },
         [](const KeyRecord& k) {
             return k.m_strLogOutKeyMsnTeam.empty() && k.m_nLogOutKeyMsnId == 2;
         }},
        {"ANNOUNCE", KeyUse::Announce,
         [](CDlge_Key& d) { SetNumber(d, IDC_KEY_ANNOUNCE_LIST, IDC_KEY_ANNOUNCE_EDIT, "21"); },
         [](const KeyRecord& k) { return k.m_strAnnounceKeyMsnInt == "21"; }},
        {"INTERCOM", KeyUse::Intercom,
         [](CDlge_Key& d) { SetNumber(d, IDC_KEY_INTERCOM_LIST, IDC_KEY_INTERCOM_EDIT, "22"); },
         [](const KeyRecord& k) { return k.m_strIntercomKeyMsnInt == "22"; }},
        {"CHEF", KeyUse::Chef,
         [](CDlge_Key& d) { SetNumber(d, IDC_KEY_CHEF_LIST, IDC_KEY_CHEF_EDIT, "23"); },
         [](const KeyRecord& k) { return k.m_strChefKeyMsnInt == "23"; }},
        {"SEC", KeyUse::Sec,
         [](CDlge_Key& d) { SetNumber(d, IDC_KEY_SEC_LIST, IDC_KEY_SEC_EDIT, "24"); },
         [](const KeyRecord& k) { return k.m_strSecKeyMsnInt == "24"; }},
        {"AWS", KeyUse::Aws,
         [](CDlge_Key& d) {
             SetList(d, IDC_KEY_AWS_MSNLIST, 4);
             SetText(d, IDC_KEY_AWS_TEXT, "0899");
             ById<QAbstractButton>(&d, IDC_KEY_AWS_BUSY)->click();
         },
         [](const KeyRecord& k) {
             return k.m_nAwsMsnId == 4 && k.m_strAwsMsnExt == "0899" && k.m_nAwsKeyUse == 3;
         }},
        {"VMAIL", KeyUse::VMail,
         [](CDlge_Key& d) {
             SetList(d, IDC_KEY_VMAIL_MSNLIST, 2);
             SetText(d, IDC_KEY_VMAIL_PIN, "4711");
         },
         [](const KeyRecord& k) { return k.m_nVMailMsnId == 2 && k.m_strVMailPin == "4711"; }},
        {"AUTOANSWER", KeyUse::AutoAnswer,
         [](CDlge_Key& d) { SetList(d, IDC_KEY_AUTOANSWER_MSNLIST, 0); },
         [](const KeyRecord& k) { return k.m_nAutoAnswerMsnId == 0; }},
        {"ABVOICEBOX", KeyUse::AbVoicebox,
         [](CDlge_Key& d) {
             // The line and box fields are joined with '/' into m_strLineAbVoicebox, and the box
             // alone goes to the part field: "21" and "T5" give "21/T5" and "T5".
             SetText(d, IDC_KEY_ABVOICEBOX_LINE, "21");
             SetText(d, IDC_KEY_ABVOICEBOX_BOX, "T5");
         },
         [](const KeyRecord& k) {
             return k.m_strLineAbVoicebox == "21/T5" && k.m_strLineAbVoiceboxPart == "T5";
         }},
        {"USER", KeyUse::User, [](CDlge_Key& d) { SetList(d, IDC_KEY_USER_MSNLIST, 5); },
         [](const KeyRecord& k) { return k.m_nUserMsnId == 5; }},
        {"BALE", KeyUse::Bale, [](CDlge_Key& d) { SetText(d, IDC_KEY_BALE, "7"); },
         [](const KeyRecord& k) { return k.m_nBaleId == 7; }},
        {"STATUSINFO", KeyUse::StatusInfo, [](CDlge_Key& d) { SetList(d, IDC_KEY_STATUSINFO, 2); },
         [](const KeyRecord& k) { return k.m_nStatusInfoId == 2; }},
        {"PENDING_CALLBACK", KeyUse::PendingCallback,
         [](CDlge_Key& d) { SetNumber(d, IDC_KEY_PENDING_LIST, IDC_KEY_PENDING_EDIT, "31"); },
         [](const KeyRecord& k) { return k.m_strPendingCallbackKeyMsn == "31"; }},
        {"HEADSET", KeyUse::Headset, nullptr, nullptr},
        {"AWS_SEC", KeyUse::AwsSec, nullptr, nullptr},
        {"CONNECTION", KeyUse::Connection, nullptr, nullptr},
    };
    // The last three uses take no parameters and check only use and label.
    return cases;
}

} // namespace

class KeyPageTest : public QObject {
    Q_OBJECT
private slots:
    void rowsAndColumnsFollowTheTelephone_data();
    void rowsAndColumnsFollowTheTelephone();
    void usesOfferedPerKey_data();
    void usesOfferedPerKey();
    void useParametersRoundTripThroughTheDocument_data();
    void useParametersRoundTripThroughTheDocument();
    void unavailableUseBecomesDialOnlyOnOk_data();
    void unavailableUseBecomesDialOnlyOnOk();
    void confirmingWithoutAnEditChangesNothing();
    void listsSelectExactValuesAndKeepUnknownOnes();
    void teamListLastEntryStandsForNone();
    void baleFieldEmptiedBecomesZero();
    void voiceMailPinIsNeverShownInClear();
    void editWithoutSelectionOnlyBeeps();
    void printButtonPrintsEveryKeyLabel();
    void modulePagesShowTheSlotsKeys();
};

// Rows count every key of the telephone and any KM1 keys, and labels carry two leading spaces.
// TX10 has 14 rows, the last being "  7a". With KM1, 48 more rows follow, giving 62 rows ending in
// "  T24a".
void KeyPageTest::rowsAndColumnsFollowTheTelephone_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("km1");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QString>("lastLabel");
    QTest::newRow("TX10") << int(kPhoneTX10) << false << 14 << 3 << "  7a";
    QTest::newRow("TX10 with KM1") << int(kPhoneTX10) << true << 62 << 3 << "  T24a";
    QTest::newRow("TX12") << int(kPhoneTX12) << false << 40 << 3 << "  20a";
    QTest::newRow("TX20") << int(kPhoneTX20) << false << 10 << 3 << "  5a";
    QTest::newRow("TX22U") << int(kPhoneTX22U) << false << 10 << 4 << "  5a";
}

// The page is resized before OnSetActive so its layout uses that size. The print button is shown
// exactly when the list has four columns, as for TX22U.
void KeyPageTest::rowsAndColumnsFollowTheTelephone() {
    QFETCH(int, type);
    QFETCH(bool, km1);
    QFETCH(int, rows);
    QFETCH(int, columns);
    QFETCH(QString, lastLabel);
    ProgramScope scope;
    scope.UseConfiguration();
    UsePhone(scope, type, 4000, km1);
    CPpS_Key page(scope.Data(), scope.App());
    page.resize(900, 600);
    page.OnSetActive();
    QCOMPARE(page.List().topLevelItemCount(), rows);
    QCOMPARE(page.List().columnCount(), columns);
    QCOMPARE(page.List().topLevelItem(rows - 1)->text(0), lastLabel);
    QCOMPARE(page.PrintButton().isVisibleTo(&page), columns == 4);
    QVERIFY(page.List().geometry().bottom() < 600);
    QVERIFY(page.List().geometry().right() < 900);
}

// row is the 0-based list row. On TX10, rows 0–6 are keys 1–7 and row 7 is key 1a. With KM1, row
// 14 is T1 and row 38 is T1a, which is 14 + 24.
void KeyPageTest::usesOfferedPerKey_data() {
    QTest::addColumn<QString>("edition");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("firmware");
    QTest::addColumn<bool>("km1");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("keyUse");
    QTest::addColumn<bool>("offered");
    QTest::newRow("TX10 key 1 line")
        << "ORVEX" << int(kPhoneTX10) << 4000 << false << 0 << int(KeyUse::Line) << true;
    QTest::newRow("TX10 key 1a no line")
        << "ORVEX" << int(kPhoneTX10) << 4000 << false << 7 << int(KeyUse::Line) << false;
    QTest::newRow("TX10 KM1 T1 line")
        << "ORVEX" << int(kPhoneTX10) << 4000 << true << 14 << int(KeyUse::Line) << true;
    QTest::newRow("TX10 KM1 T1a no line")
        << "ORVEX" << int(kPhoneTX10) << 4000 << true << 38 << int(KeyUse::Line) << false;
    QTest::newRow("TX12 key 20 no line")
        << "ORVEX" << int(kPhoneTX12) << 4000 << false << 20 << int(KeyUse::Line) << false;
    QTest::newRow("TX20 headset any key")
        << "KAVLAN" << int(kPhoneTX20) << 3000 << false << 6 << int(KeyUse::Headset) << true;
    QTest::newRow("TX20 3230 headset any key")
        << "KAVLAN" << int(kPhoneTX20) << 3230 << false << 6 << int(KeyUse::Headset) << true;
    QTest::newRow("TX22U announce any key")
        << "ORVEX" << int(kPhoneTX22U) << 4000 << false << 9 << int(KeyUse::Announce) << true;
    QTest::newRow("MARTIX TX22U dial")
        << "MARTIX" << int(kPhoneTX22U) << 4000 << false << 0 << int(KeyUse::Dial) << true;
}

// enabled starts opposite to the expected value, so the comparison fails if the dialog never runs.
// A use counts as offered only if its button is both enabled and visible. The loop also compares
// all 27 use buttons and the group box with the dialog's own Choice. The dialog is rejected, so
// the document is left unchanged.
void KeyPageTest::usesOfferedPerKey() {
    QFETCH(QString, edition);
    QFETCH(int, type);
    QFETCH(int, firmware);
    QFETCH(bool, km1);
    QFETCH(int, row);
    QFETCH(int, keyUse);
    QFETCH(bool, offered);
    ProgramScope scope(edition.toStdString());
    scope.UseConfiguration();
    UsePhone(scope, type, firmware, km1);
    bool enabled = !offered;
    bool groupMatches = false;
    DialogScript script(
        [&](CDlge_Key& dialog) {
            enabled = UseButton(&dialog, keyUse)->isEnabled() &&
                      UseButton(&dialog, keyUse)->isVisibleTo(&dialog);
            const KeyUseRules::Choice& choice = dialog.Choice();
            groupMatches =
                ById<QGroupBox>(&dialog, IDC_KEY_USE_GROUP)->isEnabled() == choice.groupEnabled;
            for (int use = 1; use <= 27; ++use)
                groupMatches = groupMatches &&
                               UseButton(&dialog, use)->isEnabled() == choice.available[use - 1];
        },
        false);
    CPpS_Key page(scope.Data(), scope.App());
    page.OnSetActive();
    Select(page, row);
    page.OnEdit();
    QCOMPARE(script.runs, 1);
    QCOMPARE(enabled, offered);
    QVERIFY(groupMatches);
}

// Row names are the UseCase names, and the row carries only the index into UseCases.
void KeyPageTest::useParametersRoundTripThroughTheDocument_data() {
    QTest::addColumn<int>("index");
    for (std::size_t i = 0; i < UseCases().size(); ++i)
        QTest::newRow(UseCases()[i].name) << int(i);
}

// MARTIX cases run on TX22U and all others on TX22. MSN entries 0–9 are filled with "550" to "559"
// so the MSN lists have entries to choose. The list texts of row 2 are taken before saving and
// must reappear on a fresh page built from the reread document.
void KeyPageTest::useParametersRoundTripThroughTheDocument() {
    QFETCH(int, index);
    const UseCase& use = UseCases()[static_cast<std::size_t>(index)];
    ProgramScope scope(use.edition);
    scope.UseConfiguration();
    const int type = std::string(use.edition) == "MARTIX" ? kPhoneTX22U : kPhoneTX22;
    UsePhone(scope, type, use.firmware);
    for (int msn = 0; msn < 10; ++msn)
        scope.Data().m_Cfg.m_MsnPara[static_cast<std::size_t>(msn)].m_strMsn =
            "55" + std::to_string(msn);
    DialogScript script([&](CDlge_Key& dialog) {
        // A failure here returns only from the lambda, and the dialog is still accepted.
        QVERIFY(UseButton(&dialog, use.keyUse)->isEnabled());
        Choose(dialog, use.keyUse);
        SetText(dialog, IDC_KEY_LABEL_TEXT, "Boss");
        if (use.edit)
            use.edit(dialog);
    });
    auto page = std::make_unique<CPpS_Key>(scope.Data(), scope.App());
    page->OnSetActive();
    Select(*page, 2);
    page->OnEdit();
    const QString use1 = page->List().topLevelItem(2)->text(1);
    const QString use2 = page->List().topLevelItem(2)->text(2);
    QTemporaryDir dir;
    SaveAndReopen(scope, dir.filePath("keys.Qvl"));
    const CData_Key& key = scope.Data().m_Cfg.m_Key[2];
    QCOMPARE(key.m_nKeyUse, use.keyUse);
    QCOMPARE(key.m_strKeyName, std::string("Boss"));
    if (use.check)
        QVERIFY(use.check(key));
    page = std::make_unique<CPpS_Key>(scope.Data(), scope.App());
    page->OnSetActive();
    QCOMPARE(page->List().topLevelItem(2)->text(1), use1);
    QCOMPARE(page->List().topLevelItem(2)->text(2), use2);
    QCOMPARE(page->List().topLevelItem(2)->text(3), QStringLiteral("  Boss"));
}

void KeyPageTest::unavailableUseBecomesDialOnlyOnOk_data() {
    QTest::addColumn<bool>("ok");
    QTest::newRow("OK") << true;
    QTest::newRow("Cancel") << false;
}

// On TX10, row 7 is key 1a, a second-level key that offers no line. The dialog opens with Dial
// selected and one unavailability message. Only OK stores Dial, while Cancel keeps Line.
void KeyPageTest::unavailableUseBecomesDialOnlyOnOk() {
    QFETCH(bool, ok);
    ProgramScope scope;
    scope.UseConfiguration();
    UsePhone(scope, kPhoneTX10, 4000);
    CData_Key& key = scope.Data().m_Cfg.m_Key[7];
    key.m_nKeyUse = KeyUse::Line; // a second-level key carries no line
    bool showsDial = false;
    DialogScript script([&](CDlge_Key& d) { showsDial = d.SelectedUse() == KeyUse::Dial; }, ok);
    CPpS_Key page(scope.Data(), scope.App());
    page.OnSetActive();
    Select(page, 7);
    page.OnEdit();
    QVERIFY(showsDial);
    QCOMPARE(script.messages, QStringList{UiText(IDS_STR_KEY_USE_UNAVAILABLE)});
    QCOMPARE(key.m_nKeyUse, ok ? int(KeyUse::Dial) : int(KeyUse::Line));
}

// Values that no control can show, and fields the dialog only displays, stay as they were.
void KeyPageTest::confirmingWithoutAnEditChangesNothing() {
    ProgramScope scope;
    scope.UseConfiguration();
    UsePhone(scope, kPhoneTX22, 4000);
    CData_Key& key = scope.Data().m_Cfg.m_Key[1];
    key.m_nKeyUse = KeyUse::Dial;
    key.m_nAwsKeyUse = 0;
    key.m_nDialKeyUse = 9;
    key.m_strLineKeyMsn = "1";
    key.m_strChefKeyMsnInt = "1234";
    key.m_nUserMsnId = 0;
    key.m_nStatusInfoId = 12;
    key.m_nExtKeyChannel = 0x0A;
    key.m_strVariantKeyMsnTeam = "5";
    key.m_strKeyName = "Name";
    key.SetLineAbVoicebox("21/");
    KeyRecord::MacroData code;
    code.fill(0xFF);
    code[0] = 0x1A;
    key.SetMacro("Mac", code);
    const CData_Key before = key;
    *scope.App().m_pDataSystel = scope.Data();
    DialogScript script(nullptr);
    CPpS_Key page(scope.Data(), scope.App());
    page.OnSetActive();
    Select(page, 1);
    page.OnEdit();
    QCOMPARE(script.runs, 1);
    QVERIFY(key == before);
    QVERIFY(scope.Data() == *scope.App().m_pDataSystel);
}

// TX08U with firmware 2000 gets the list form. Values found in a list show as themselves. User MSN
// id 9 is not among the four entries, so it shows as "[9]" and is stored back unchanged.
void KeyPageTest::listsSelectExactValuesAndKeepUnknownOnes() {
    ProgramScope scope;
    scope.UseConfiguration();
    UsePhone(scope, kPhoneTX08U, 2000);
    CData_Key& key = scope.Data().m_Cfg.m_Key[0];
    key.m_strLineKeyMsn = "1";
    key.m_strIntercomKeyMsnInt = "10";
    key.m_strSecKeyMsnInt = "1234";
    key.m_nUserMsnId = 9;
    QStringList shown;
    DialogScript script([&](CDlge_Key& d) {
        QVERIFY(!d.AlternativeForm());
        for (unsigned id :
             {IDC_KEY_LINE_LIST, IDC_KEY_INTERCOM_LIST, IDC_KEY_SEC_LIST, IDC_KEY_USER_MSNLIST})
            shown << ById<KeyValueList>(&d, id)->currentText();
        QCOMPARE(ById<KeyValueList>(&d, IDC_KEY_USER_MSNLIST)->count(), 4);
    });
    CPpS_Key page(scope.Data(), scope.App());
    page.OnSetActive();
    Select(page, 0);
    page.OnEdit();
    QCOMPARE(shown, (QStringList{"1", "10", "1234", "[9]"}));
    QCOMPARE(key.m_strLineKeyMsn, std::string("1"));
    QCOMPARE(key.m_strIntercomKeyMsnInt, std::string("10"));
    QCOMPARE(key.m_strSecKeyMsnInt, std::string("1234"));
    QCOMPARE(key.m_nUserMsnId, 9);
}

// The list holds one entry before the teams, one per team, and the "all" entry last. An empty team
// selects that last entry and stays empty after OK. With n teams, count is n + 2 and the selection
// is n + 1.
void KeyPageTest::teamListLastEntryStandsForNone() {
    ProgramScope scope;
    scope.UseConfiguration();
    UsePhone(scope, kPhoneTX22, 4000);
    CData_Key& key = scope.Data().m_Cfg.m_Key[0];
    key.m_strVariantKeyMsnTeam.clear();
    int selected = -1;
    int count = 0;
    DialogScript script([&](CDlge_Key& d) {
        auto* list = ById<KeyValueList>(&d, IDC_KEY_VARIANT_TEAM);
        selected = list->currentIndex();
        count = list->count();
        QCOMPARE(list->itemText(count - 1), UiText(IDS_STR_KEY_INF_ALL));
        QCOMPARE(list->itemText(1), QStringLiteral("00"));
    });
    CPpS_Key page(scope.Data(), scope.App());
    page.OnSetActive();
    Select(page, 0);
    page.OnEdit();
    QCOMPARE(count, 1 + scope.App().Properties().m_nTeamCount + 1);
    QCOMPARE(selected, count - 1);
    QVERIFY(key.m_strVariantKeyMsnTeam.empty());
}

// Deleting the whole bale text leaves "0" with all of it selected, so the next digit typed
// replaces the zero. The empty field is stored as 0.
void KeyPageTest::baleFieldEmptiedBecomesZero() {
    ProgramScope scope;
    scope.UseConfiguration();
    UsePhone(scope, kPhoneTX22, 4000);
    scope.Data().m_Cfg.m_Key[0].m_nBaleId = 6;
    QString after;
    bool selectedAll = false;
    DialogScript script([&](CDlge_Key& d) {
        auto* bale = ById<QLineEdit>(&d, IDC_KEY_BALE);
        bale->setFocus();
        bale->selectAll();
        QTest::keyClick(bale, Qt::Key_Backspace);
        after = bale->text();
        selectedAll = bale->selectedText() == after;
    });
    CPpS_Key page(scope.Data(), scope.App());
    page.OnSetActive();
    Select(page, 0);
    page.OnEdit();
    QCOMPARE(after, QStringLiteral("0"));
    QVERIFY(selectedAll);
    QCOMPARE(scope.Data().m_Cfg.m_Key[0].m_nBaleId, 0);
}

// The PIN must not appear in any column of the key list or in the printed labels, while the key's
// label "5a" is printed. The dialog shows the PIN only with password echo.
void KeyPageTest::voiceMailPinIsNeverShownInClear() {
    ProgramScope scope;
    scope.UseConfiguration();
    UsePhone(scope, kPhoneTX22, 4000);
    CData_Key& key = scope.Data().m_Cfg.m_Key[0];
    key.m_nKeyUse = KeyUse::VMail;
    key.m_strVMailPin = "8642";
    QLineEdit::EchoMode echo = QLineEdit::Normal;
    DialogScript script(
        [&](CDlge_Key& d) { echo = ById<QLineEdit>(&d, IDC_KEY_VMAIL_PIN)->echoMode(); });
    CPpS_Key page(scope.Data(), scope.App());
    page.OnSetActive();
    for (int column = 0; column < page.List().columnCount(); ++column)
        QVERIFY(!page.List().topLevelItem(0)->text(column).contains("8642"));
    Select(page, 0);
    page.OnEdit();
    QCOMPARE(echo, QLineEdit::Password);
    const QString printed = PrintedText(page);
    QVERIFY(printed.contains("5a"));
    QVERIFY(!printed.contains("8642"));
}

// One click on print must open exactly one preview, whose output holds key 9's label.
void KeyPageTest::printButtonPrintsEveryKeyLabel() {
    ProgramScope scope;
    scope.UseConfiguration();
    UsePhone(scope, kPhoneTX22, 4000);
    scope.Data().m_Cfg.m_Key[9].m_strKeyName = "Reception";
    CPpS_Key page(scope.Data(), scope.App());
    page.OnSetActive();
    QVERIFY(page.PrintButton().isVisibleTo(&page));
    int previews = 0;
    const QString printed = PrintedText(page, &previews);
    QCOMPARE(previews, 1);
    QVERIFY(printed.contains("Reception"));
    QVERIFY(printed.contains("5a"));
}

// No telephone is set, and with the selection cleared OnEdit must not run a dialog.
void KeyPageTest::editWithoutSelectionOnlyBeeps() {
    ProgramScope scope;
    scope.UseConfiguration();
    DialogScript script(nullptr);
    CPpS_Key page(scope.Data(), scope.App());
    page.OnSetActive();
    page.List().clearSelection();
    page.OnEdit();
    QCOMPARE(script.runs, 0);
}

// The module page for slot 2 shows 42 rows and the module's version, serial number and type.
// Return on row 3 edits m_KeyKM2[42 + 3], whose label field is limited to 10 characters. The new
// label reaches the record, the list and the printout.
void KeyPageTest::modulePagesShowTheSlotsKeys() {
    ProgramScope scope;
    scope.UseConfiguration();
    UsePhone(scope, kPhoneTX22U, 4000);
    CData_VersionModule& module = scope.Data().m_Cfg.m_VersionModule[2];
    module.m_nModuleType = CData_VersionModule::kKM2;
    module.m_strVersion = "1.20";
    module.m_strSerialNo = "A77";
    CData_KeyKM2& moduleKey = scope.Data().m_Cfg.m_KeyKM2[42 + 3];
    moduleKey.m_nKeyUse = KeyUse::Line;
    int labelLimit = 0;
    bool lineOffered = false;
    DialogScript script([&](CDlge_Key& d) {
        labelLimit = ById<QLineEdit>(&d, IDC_KEY_LABEL_TEXT)->maxLength();
        lineOffered = UseButton(&d, KeyUse::Line)->isEnabled();
        SetText(d, IDC_KEY_LABEL_TEXT, "Desk");
    });
    CPpS_Module page(2, scope.Data(), scope.App());
    page.resize(900, 600);
    page.OnSetActive();
    QCOMPARE(page.List().topLevelItemCount(), 42);
    QCOMPARE(page.List().topLevelItem(21)->text(0), QStringLiteral("  LED2"));
    QCOMPARE(ById<QLabel>(&page, IDC_MODULE_VERSION)->text(), QStringLiteral("1.20"));
    QCOMPARE(ById<QLabel>(&page, IDC_MODULE_SERIALNO)->text(), QStringLiteral("A77"));
    QCOMPARE(ById<QLabel>(&page, IDC_MODULE_TYPE)->text(), QStringLiteral("KM2"));
    QVERIFY(page.List().geometry().bottom() < 600);
    Select(page, 3);
    QTest::keyClick(&page.List(), Qt::Key_Return);
    QCOMPARE(script.runs, 1);
    QCOMPARE(labelLimit, 10);
    QVERIFY(lineOffered);
    QCOMPARE(moduleKey.m_strKeyName, std::string("Desk"));
    QCOMPARE(page.List().topLevelItem(3)->text(3), QStringLiteral("  Desk"));
    const QString printed = PrintedText(page);
    QVERIFY(printed.contains("Desk"));
    QVERIFY(printed.contains("LED2"));
}

QTEST_MAIN(KeyPageTest)
#include "KeyPageTest.moc"
