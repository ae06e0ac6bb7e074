/*
 * Qt Test cases for the phonebook import dialogs, the location and prefix dialogs and the import
 * report. Most cases build a PhonebookScope and a RecordedPrompts. The RecordedPrompts installs
 * ImportPrompts hooks that hand back a chosen file and yes/no answer and collect errors, questions
 * and report texts; the hooks are reset when it goes out of scope. Controls are found by resource
 * id through ControlOf and driven with QTest input or setters. The phonebook is then read back
 * with Entries as name/number pairs in list order. MapProfile keeps profile texts in a map, so the
 * location settings can be saved and loaded without a settings file.
 */
#include "ProgramScope.h"
#include "app/ProfileStore.h"
#include "common_files/ResourceIds.h"
#include "data/CData_All.h"
#include "data/CData_DialName.h"
#include "import/CDlg_ImportReport.h"
#include "import/CDlg_Import_NameMsn_Ex.h"
#include "import/CDlg_Import_vCard.h"
#include "import/CDlg_Location.h"
#include "import/CDlg_Prefix.h"
#include "import/ImportControlIds.h"
#include "import/ImportPrompts.h"
#include "import/ImportReport.h"
#include "pages/CPpS_DialName.h"
#include "platform/Cp1252.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <map>

namespace {

// Builds the path of a test file under the import fixtures directory.
QString Fixture(const char* name) {
    return QStringLiteral(TF10_FIXTURES_DIR "/import/") + QLatin1String(name);
}

// Records what the import dialogs would show and answers their questions.
struct RecordedPrompts {
    // Every hook captures this, so the object must stay at one address and outlive any dialog that
    // calls the hooks.
    RecordedPrompts() {
        ImportPrompts prompts;
        prompts.chooseFile = [this](QWidget*, const QString&, const QString&) { return file; };
        prompts.showError = [this](QWidget*, const QString& text) { errors << text; };
        prompts.confirm = [this](QWidget*, const QString& question) {
            questions << question;
            return answer;
        };
        prompts.showReport = [this](QWidget*, const ImportReport& report) {
            reports << QString::fromStdString(report.Text());
        };
        ImportPrompts::Set(prompts);
    }
    ~RecordedPrompts() { ImportPrompts::Reset(); }
    QString file;
    // The default answer is yes, so any question (such as replacing the phonebook) is accepted
    // unless a case sets false.
    bool answer = true;
    QStringList errors;
    QStringList questions;
    QStringList reports;
};

// Integers are not stored: GetInt always returns the fallback, and SetInt reports success. Texts
// are kept under the key "section/key".
class MapProfile : public ProfileStore {
public:
    int GetInt(const std::string&, const std::string&, int fallback) const override {
        return fallback;
    }
    std::string GetText(const std::string& section, const std::string& key,
                        const std::string& fallback) const override {
        const auto found = m_texts.find(section + "/" + key);
        return found == m_texts.end() ? fallback : found->second;
    }
    int SetInt(const std::string&, const std::string&, int) override { return 1; }
    int SetText(const std::string& section, const std::string& key,
                const std::string& value) override {
        m_texts[section + "/" + key] = value;
        return 1;
    }
    std::map<std::string, std::string> m_texts;
};

// A ProgramScope using the phonebook application, with info texts enabled and firmware version
// 4000 set in the properties.
class PhonebookScope : public ProgramScope {
public:
    PhonebookScope() {
        UsePhonebook();
        Props().m_bInfoText = 1;
        Props().m_nFirmwareVersion = 4000;
    }
};

// Each entry's index is the list's current count, so successive calls give 0, 1, and so on. The
// list is not sorted, and Add's result is not checked.
void AddEntry(CData_All& data, const std::string& name, const std::string& number) {
    auto entry = std::make_unique<CData_DialName>();
    entry->SetIndex(data.m_DialNames.GetCount());
    entry->m_strName = name;
    entry->m_strMsnExt = number;
    data.m_DialNames.List().Add(std::move(entry));
}

// Walks the list with its GetFirst/GetNext cursor and copies each name and number in list order.
std::vector<std::pair<std::string, std::string>> Entries(CData_All& data) {
    std::vector<std::pair<std::string, std::string>> entries;
    CData_LstData& list = data.m_DialNames.List();
    for (CData* item = list.GetFirst(); item; item = list.GetNext()) {
        auto* entry = static_cast<CData_DialName*>(item);
        entries.emplace_back(entry->m_strName, entry->m_strMsnExt);
    }
    return entries;
}

// The QFile is closed when it goes out of scope on return, so the bytes are on disk before a
// dialog reads the returned path.
QString WriteTemp(QTemporaryDir& dir, const char* name, const QByteArray& bytes) {
    const QString path = dir.filePath(QLatin1String(name));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

} // namespace

class ImportDialogsTest : public QObject {
    Q_OBJECT
private slots:
    // Each row gives a fixture, a word the detection label must contain, the expected entry count,
    // and the expected first name in list order.
    void simpleImportDetectsAndImports_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("detected");
        QTest::addColumn<int>("entries");
        QTest::addColumn<QString>("first");
        QTest::newRow("excel tab") << "excel-tab.txt"
                                   << "Windows-1252" << 3 << QStringLiteral("Café Größe");
        QTest::newRow("unicode text") << "excel-unicode.txt"
                                      << "UTF-16" << 4 << QStringLiteral("Ag\u00e7a Simsek");
        QTest::newRow("german semicolon") << "german-cp1252.csv"
                                          << "semicolon" << 3 << QStringLiteral("Öztürk, Sören");
        QTest::newRow("outlook") << "outlook.csv"
                                 << "UTF-8" << 3 << QStringLiteral("Ångström, Zoe");
    }
    void simpleImportDetectsAndImports() {
        QFETCH(QString, file);
        QFETCH(QString, detected);
        QFETCH(int, entries);
        QFETCH(QString, first);
        PhonebookScope scope;
        RecordedPrompts prompts;
        prompts.file = Fixture(qPrintable(file));
        CDlg_Import_NameMsn dialog(scope.Data(), nullptr);
        // Clicking the file button calls chooseFile, which returns prompts.file. The dialog then
        // fills the file field, the detection label, the preview table and the column choices.
        QTest::mouseClick(ControlOf<QPushButton>(&dialog, IDC_IMPORT_BTN_FILE), Qt::LeftButton);
        QCOMPARE(ControlOf<QLineEdit>(&dialog, IDC_IMPORT_FILE)->text(), prompts.file);
        QVERIFY2(ControlOf<QLabel>(&dialog, IDC_IMPORT_DETECTED)->text().contains(detected),
                 qPrintable(ControlOf<QLabel>(&dialog, IDC_IMPORT_DETECTED)->text()));
        QVERIFY(ControlOf<QTableWidget>(&dialog, IDC_IMPORT_PREVIEW)->rowCount() > 1);
        QVERIFY(ControlOf<QComboBox>(&dialog, IDC_IMPORT_NAME_COLUMN)->count() > 2);
        // Accepting imports the file. The one report must begin with the entry count followed by "
        // entries".
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(int(scope.Data().m_DialNames.GetCount()), entries);
        QCOMPARE(Cp1252::ToQString(Entries(scope.Data()).front().first), first);
        QCOMPARE(prompts.reports.size(), 1);
        QVERIFY(prompts.reports.front().startsWith(QString::number(entries) + " entries"));
        QVERIFY(prompts.errors.isEmpty());
    }

    void columnsFirstLineAndPrefixFromTheControls() {
        PhonebookScope scope;
        RecordedPrompts prompts;
        CDlg_Import_NameMsn dialog(scope.Data(), nullptr);
        dialog.SetFile(Fixture("no-header.csv"));
        auto* name = ControlOf<QComboBox>(&dialog, IDC_IMPORT_NAME_COLUMN);
        auto* number = ControlOf<QComboBox>(&dialog, IDC_IMPORT_NUMBER_COLUMN);
        // Columns are chosen by the item data stored in each combo box, not by the visible index.
        name->setCurrentIndex(name->findData(1));
        number->setCurrentIndex(number->findData(2));
        auto* separator = ControlOf<QComboBox>(&dialog, IDC_IMPORT_SEPARATOR);
        // Forcing the comma separator shows "comma". Clicking Detect then reads the file again and
        // reports a semicolon.
        separator->setCurrentIndex(separator->findData(int(',')));
        QVERIFY(ControlOf<QLabel>(&dialog, IDC_IMPORT_DETECTED)->text().contains("comma"));
        QTest::mouseClick(ControlOf<QPushButton>(&dialog, IDC_IMPORT_BTN_DETECT), Qt::LeftButton);
        QVERIFY(ControlOf<QLabel>(&dialog, IDC_IMPORT_DETECTED)->text().contains("semicolon"));
        // The columns are chosen again after Detect, so the import does not depend on what
        // detection left in them.
        name->setCurrentIndex(name->findData(1));
        number->setCurrentIndex(number->findData(2));
        // With the first line set to 2 and the prefix "0", the import gives exactly the two pairs
        // below, each number starting with the prefix.
        ControlOf<QSpinBox>(&dialog, IDC_IMPORT_FIRST_LINE)->setValue(2);
        QLineEdit* prefix = ControlOf<QLineEdit>(&dialog, IDC_IMPORT_PREFIX);
        // The prefix field drops the letter from the typed "0a#" and keeps "0#".
        QTest::keyClicks(prefix, QStringLiteral("0a#"));
        QCOMPARE(prefix->text(), QStringLiteral("0#"));
        prefix->setText(QStringLiteral("0"));
        dialog.accept();
        QCOMPARE(Entries(scope.Data()), (std::vector<std::pair<std::string, std::string>>{
                                            {"Beta AG", "00911222"}, {"Gamma KG", "00911333"}}));
    }

    void replacingAskAndNothingImportedLeavesThePhonebook() {
        PhonebookScope scope;
        AddEntry(scope.Data(), "Old One", "1");
        AddEntry(scope.Data(), "Old Two", "2");
        const auto before = Entries(scope.Data());
        RecordedPrompts prompts;
        CDlg_Import_NameMsn dialog(scope.Data(), nullptr);
        // An empty file is rejected with one error, without asking to replace anything, and leaves
        // the two old entries untouched.
        dialog.SetFile(Fixture("empty.csv"));
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(prompts.errors.size(), 1);
        QVERIFY(prompts.questions.isEmpty());
        QCOMPARE(Entries(scope.Data()), before);

        dialog.SetFile(Fixture("thunderbird.csv"));
        // A file with entries asks about replacing the two existing entries. Answering no leaves
        // them as they were.
        prompts.answer = false;
        dialog.accept();
        QCOMPARE(prompts.questions, QStringList{QStringLiteral("Replace the 2 entries?")});
        QCOMPARE(Entries(scope.Data()), before);

        // With append ticked there is no further question, and the file's entries join the two old
        // ones, four in all.
        ControlOf<QCheckBox>(&dialog, IDC_IMPORT_APPEND)->setChecked(true);
        dialog.accept();
        QCOMPARE(prompts.questions.size(), 1);
        QCOMPARE(int(scope.Data().m_DialNames.GetCount()), 4);
    }

    void extendedImportTakesWordsAndGroups() {
        PhonebookScope scope;
        RecordedPrompts prompts;
        QTemporaryDir dir;
        CDlg_Import_NameMsn_Ex dialog(scope.Data(), nullptr);
        // One tab-separated line. The default settings take the name field whole but only "0911"
        // from the number field "0911 123".
        dialog.SetFile(WriteTemp(dir, "pairs.txt", "Hans Peter M\xFCller\t0911 123\tB\t2\n"));
        dialog.accept();
        QCOMPARE(Entries(scope.Data()), (std::vector<std::pair<std::string, std::string>>{
                                            {"Hans Peter M\xFCller", "0911"}}));
        CDlg_Import_NameMsn_Ex groups(scope.Data(), nullptr);
        groups.SetFile(dir.filePath(QStringLiteral("pairs.txt")));
        // Two columns per entry, with name tokens 2 to 4 switched off, splits the line into two
        // entries and keeps only the first word of the name.
        ControlOf<QSpinBox>(&groups, IDC_IMPORT_COLUMNS_PER_ENTRY)->setValue(2);
        ControlOf<QSpinBox>(&groups, IDC_IMPORT_NAME1_TOKEN + 1)->setValue(0);
        ControlOf<QSpinBox>(&groups, IDC_IMPORT_NAME1_TOKEN + 2)->setValue(0);
        ControlOf<QSpinBox>(&groups, IDC_IMPORT_NAME1_TOKEN + 3)->setValue(0);
        // This import replaces the earlier entry, because append is not ticked and the recorded
        // answer is yes.
        groups.accept();
        // Clicking Default afterwards sets the columns per entry back to 0 and the fourth name
        // token back to 4.
        QTest::mouseClick(ControlOf<QPushButton>(&groups, IDC_IMPORT_BTN_DEFAULT), Qt::LeftButton);
        QCOMPARE(ControlOf<QSpinBox>(&groups, IDC_IMPORT_COLUMNS_PER_ENTRY)->value(), 0);
        QCOMPARE(ControlOf<QSpinBox>(&groups, IDC_IMPORT_NAME1_TOKEN + 3)->value(), 4);
        QCOMPARE(Entries(scope.Data()),
                 (std::vector<std::pair<std::string, std::string>>{{"B", "2"}, {"Hans", "0911"}}));
    }

    void vCardDialogListsCardsAndImportsTheTickedOnes() {
        PhonebookScope scope;
        RecordedPrompts prompts;
        MapProfile profile;
        // Country code "49" and outside access "0" are saved in the profile before the dialog
        // reads it.
        LocationSettings{"49", "0"}.Save(profile);
        CDlg_Import_vCard dialog(scope.Data(), &profile);
        dialog.SetFile(Fixture("android.vcf"));
        QTreeWidget* cards = ControlOf<QTreeWidget>(&dialog, IDC_IMPORT_VCARD_CARDS);
        QCOMPARE(cards->topLevelItemCount(), 3);
        QCOMPARE(cards->topLevelItem(0)->text(0), QStringLiteral("Müller, Jörg"));
        QCOMPARE(cards->topLevelItem(0)->text(1), QStringLiteral("01715556667"));
        // Card 2 is unticked, so it is left out of the import.
        cards->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
        cards->setCurrentItem(cards->topLevelItem(0));
        auto* numbers = ControlOf<QComboBox>(&dialog, IDC_IMPORT_VCARD_NUMBER_CHOICES);
        QCOMPARE(numbers->count(), 2);
        numbers->setCurrentIndex(1);
        // setCurrentIndex does not emit activated, so the signal is sent by hand to run the
        // dialog's handler for the number choice.
        emit numbers->activated(1);
        QCOMPARE(ControlOf<QLineEdit>(&dialog, IDC_IMPORT_VCARD_NUMBER)->text(),
                 QStringLiteral("0911556677"));
        auto* names = ControlOf<QComboBox>(&dialog, IDC_IMPORT_VCARD_NAME_CHOICES);
        names->setCurrentIndex(1);
        // The second name choice changes "Müller, Jörg" into first-name-first order.
        emit names->activated(1);
        QCOMPARE(ControlOf<QLineEdit>(&dialog, IDC_IMPORT_VCARD_NAME)->text(),
                 QStringLiteral("Jörg Müller"));
        ControlOf<QLineEdit>(&dialog, IDC_IMPORT_VCARD_INFO1)->setText(QStringLiteral("Home"));
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // Only the ticked cards 1 and 3 are imported, with card 1's edited name, number and info
        // text.
        QCOMPARE(Entries(scope.Data()),
                 (std::vector<std::pair<std::string, std::string>>{
                     {"J\xF6rg M\xFCller", "0911556677"}, {"Sch\xF6n, Ren\xE9", "089123"}}));
        QCOMPARE(
            static_cast<CData_DialName*>(scope.Data().m_DialNames.List().GetFirst())->m_strInfotext,
            std::string("Home"));
        QCOMPARE(prompts.reports.size(), 1);
        // Card 1 had more numbers than the one imported, and the report says so.
        QVERIFY(prompts.reports.front().contains("card 1: further numbers"));
    }

    void vCardCardWithoutNumberStartsUnticked() {
        PhonebookScope scope;
        RecordedPrompts prompts;
        CDlg_Import_vCard dialog(scope.Data(), nullptr);
        dialog.SetFile(Fixture("broken.vcf"));
        QTreeWidget* cards = ControlOf<QTreeWidget>(&dialog, IDC_IMPORT_VCARD_CARDS);
        // Cards 2 and 3 start unticked, so accepting imports only two of the four cards.
        QCOMPARE(cards->topLevelItemCount(), 4);
        QCOMPARE(cards->topLevelItem(1)->checkState(0), Qt::Unchecked);
        QCOMPARE(cards->topLevelItem(2)->checkState(0), Qt::Unchecked);
        dialog.accept();
        QCOMPARE(int(scope.Data().m_DialNames.GetCount()), 2);
        QVERIFY(prompts.reports.front().contains("card 4: file broken"));
        // The report names card 4 as broken and has no line about shortened names.
        QVERIFY(!prompts.reports.front().contains("characters of the name"));
    }

    void locationDialogKeepsItsSettings() {
        PhonebookScope scope;
        MapProfile profile;
        CDlg_Location dialog(LocationSettings::Load(profile), nullptr);
        // The country code field drops the letter from the typed "4x9".
        QTest::keyClicks(dialog.CountryCode(), QStringLiteral("4x9"));
        QCOMPARE(dialog.CountryCode()->text(), QStringLiteral("49"));
        dialog.OutsideAccess()->setText(QStringLiteral("00"));
        QCOMPARE(dialog.Settings().m_strCountryCode, std::string("49"));
        // Saving and loading again through the map returns the outside access entered in the
        // field.
        QVERIFY(dialog.Settings().Save(profile));
        QCOMPARE(LocationSettings::Load(profile).m_strOutsideAccess, std::string("00"));
    }

    void prefixDialogEnablesByMode_data() {
        QTest::addColumn<unsigned>("mode");
        QTest::addColumn<bool>("prefix");
        QTest::addColumn<bool>("count");
        QTest::addColumn<bool>("length1");
        QTest::addColumn<bool>("length2");
        // Each row is a mode button, followed by whether the prefix field, count box and two
        // length boxes are enabled in that mode.
        QTest::newRow("insert") << IDC_PREFIX_MODE_INSPREF << true << false << true << true;
        QTest::newRow("delete prefix")
            << IDC_PREFIX_MODE_DELPREF << true << false << false << false;
        QTest::newRow("delete digits")
            << IDC_PREFIX_MODE_DELDIGIT << false << true << true << false;
    }
    void prefixDialogEnablesByMode() {
        QFETCH(unsigned, mode);
        QFETCH(bool, prefix);
        QFETCH(bool, count);
        QFETCH(bool, length1);
        QFETCH(bool, length2);
        PhonebookScope scope;
        CDlg_Prefix dialog(scope.Data().m_DialNames, QString(), nullptr, 0, 26);
        QTest::mouseClick(ControlOf<QRadioButton>(&dialog, mode), Qt::LeftButton);
        QCOMPARE(ControlOf<QLineEdit>(&dialog, IDC_PREFIX_MSNEXT)->isEnabled(), prefix);
        QCOMPARE(ControlOf<QComboBox>(&dialog, IDC_PREFIX_COUNT)->isEnabled(), count);
        QCOMPARE(ControlOf<QComboBox>(&dialog, IDC_PREFIX_LENGTH1)->isEnabled(), length1);
        QCOMPARE(ControlOf<QComboBox>(&dialog, IDC_PREFIX_LENGTH2)->isEnabled(), length2);
        // Whatever the mode, the count box's first choice is "1".
        QCOMPARE(ControlOf<QComboBox>(&dialog, IDC_PREFIX_COUNT)->itemText(0), QStringLiteral("1"));
    }

    void prefixRulesOnThePageSayWhatChangesAndAsk() {
        PhonebookScope scope;
        // Two entries, of which only the first ("1234") is expected to be changed by the rule
        // typed below.
        AddEntry(scope.Data(), "A", "1234");
        AddEntry(scope.Data(), "B", "12");
        RecordedPrompts prompts;
        CPpS_DialName page(scope.Data(), scope.App());
        page.OnSetActive();
        QString effect;
        // The runner replaces running the prefix dialog. It types "0p9" into the prefix field,
        // reads the effect text and accepts without user input.
        CPpS_DialName::SetDialogRunner([&](QDialog& dialog) {
            QTest::keyClicks(ControlOf<QLineEdit>(&dialog, IDC_PREFIX_MSNEXT),
                             QStringLiteral("0p9"));
            effect = ControlOf<QLabel>(&dialog, IDC_PREFIX_EFFECT)->text();
            return int(QDialog::Accepted);
        });
        prompts.answer = false;
        page.OnPrefix();
        // The effect text reports one of the two entries changed. Answering no to the question
        // leaves "1234" as it was.
        QVERIFY2(effect.startsWith(QStringLiteral("1 of the")), qPrintable(effect));
        QCOMPARE(prompts.questions.size(), 1);
        QCOMPARE(Entries(scope.Data()).front().second, std::string("1234"));
        prompts.answer = true;
        page.OnPrefix();
        // Answering yes puts the prefix "09" in front of "1234".
        QCOMPARE(Entries(scope.Data()).front().second, std::string("091234"));
        // The runner is static on the page class, so it is removed before the case ends.
        CPpS_DialName::SetDialogRunner(nullptr);
    }

    void reportListsEveryLine() {
        ImportReport report;
        // One imported entry is counted and two problem lines are added. The dialog lists both
        // lines, the first with line number 3.
        report.CountImported();
        report.Add(3, ImportReport::Reason::NoNumber, "Nur Name");
        report.Add(4, ImportReport::Reason::NameShortened, "A very long name indeed");
        CDlg_ImportReport dialog(report);
        QCOMPARE(dialog.Lines()->topLevelItemCount(), 2);
        QCOMPARE(dialog.Lines()->topLevelItem(0)->text(0), QStringLiteral("3"));
        // The summary may use either the plural or the singular form for one entry.
        QVERIFY(dialog.Summary()->text().startsWith(QStringLiteral("1 entries imported")) ||
                dialog.Summary()->text().startsWith(QStringLiteral("1 entry")));
    }
};

// QTEST_MAIN creates the Qt application and runs the private slots. The moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(ImportDialogsTest)
#include "ImportDialogsTest.moc"
