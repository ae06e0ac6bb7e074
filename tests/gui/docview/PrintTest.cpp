/*
 * Qt Test cases for printing and export. Each case builds a ProgramScope and fills its phonebook
 * or key configuration. It then sends the print path to a PDF in a temporary folder, by replacing
 * the shared print service's prompts or the key-label preview, and reads the pages back with
 * PdfPages. The replacement prompts count their calls through an int pointer, so a case can check
 * how many dialogs would have opened. PrintService::Shared() outlives each case, so cleanup puts
 * the standard prompts back after every test function.
 */
#include "PdfText.h"
#include "ProgramScope.h"
#include "app/CMainFrame.h"
#include "common_files/CUiTextStore.h"
#include "common_files/ResourceIds.h"
#include "common_files/StringSource.h"
#include "data/CData_All.h"
#include "data/CData_DialName.h"
#include "docview/ConfigurationReport.h"
#include "docview/KeyLabelPreview.h"
#include "docview/KeyLabelPrint.h"
#include "docview/PhonebookPrintLayout.h"
#include "docview/PrintService.h"
#include "docview/ReportPrintLayout.h"
#include "phonetype/PhoneTypeCode.h"
#include "platform/QtMd5Digest.h"

#include <QAction>
#include <QFile>
#include <QPageLayout>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <sstream>

namespace {

// Entry i gets index i, the name "Person" plus i+1 in three digits, and the number "0301234"
// followed by 1000+i. For example, i = 11 gives "Person 012" and "03012341011". The list is sorted
// once, after all the adds. A failed Add ends only this helper, through QVERIFY's return, and not
// the calling test.
void AddEntries(CData_All& data, int count) {
    for (int i = 0; i < count; ++i) {
        auto entry = std::make_unique<CData_DialName>();
        entry->SetIndex(static_cast<std::uint32_t>(i));
        char name[32];
        std::snprintf(name, sizeof name, "Person %03d", i + 1);
        entry->m_strName = name;
        entry->m_strMsnExt = "0301234" + std::to_string(1000 + i);
        QVERIFY(data.m_DialNames.List().Add(std::move(entry)));
    }
    data.m_DialNames.Sort();
}

// The key labels' preview prints at once onto a PDF file.
void PreviewToPdf(const QString& path, int* previews) {
    // The installed preview counts its call, points the printer at the PDF file and paints at
    // once, so no window opens. It stays in place until SetPreview(nullptr).
    KeyLabelPreview::SetPreview(
        [path, previews](QWidget*, QPrinter& printer, const std::function<void(QPrinter*)>& paint) {
            ++*previews;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
            paint(&printer);
        });
}

// Prints through the program's print path onto a PDF file in place of the print dialog.
PrintService::Prompts PdfPrompts(const QString& path, int* dialogs) {
    PrintService::Prompts prompts;
    // Returning true lets printing go on as if the user had confirmed the printer dialog.
    prompts.choosePrinter = [path, dialogs](QWidget*, QPrinter& printer) {
        ++*dialogs;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        return true;
    };
    // No preview window runs here, so the hook paints the layout itself onto the PDF printer.
    prompts.showPreview = [path, dialogs](QWidget*, QPrinter& printer, PrintLayout& layout) {
        ++*dialogs;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        PrintLayout::PaintPages(layout, printer);
    };
    // The comma operator counts the call and then returns true, which accepts the page setup.
    prompts.setUpPage = [dialogs](QWidget*, QPrinter&) { return ++*dialogs, true; };
    return prompts;
}

// If the shared service cannot write the PDF, the result is an empty list, the same as when
// pdftotext fails. A page-count check then fails rather than reading a stale file.
QStringList PrintPhonebook(CData_All& data, const QString& path) {
    auto layout = PhonebookPrintLayout::ForPhonebook(data.m_DialNames);
    if (!PrintService::Shared().PrintToPdf(layout, path))
        return {};
    return PdfPages(path);
}

// Reads the whole file in binary. A missing file gives an empty string, which the German test
// checks for before using it.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

// The phonebook printout, the print commands and the key-label strips, printed to PDF and read
// back with pdftotext.
class PrintTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Files live in the test object's temporary directory, so names can be reused across cases and
    // data rows.
    QString Pdf(const QString& name) const { return m_dir.filePath(name); }

private slots:
    // Runs after each test function, so a case that replaced the prompts cannot leak them into the
    // next.
    void cleanup() { PrintService::Shared().SetPrompts(PrintService::Prompts::Standard()); }

    // Even with no entries, the printout has one page with the page number and the column
    // headings.
    void emptyPhonebookPrintsOnePageWithTheHeader() {
        ProgramScope scope;
        const QStringList pages = PrintPhonebook(scope.Data(), Pdf("empty.pdf"));
        QCOMPARE(pages.size(), 1);
        for (const char* word : {"Page 1", "No.", "Name", "Number"})
            QVERIFY2(pages[0].contains(QLatin1String(word)), word);
    }

    void entryLinesCarryTheirRunningNumber() {
        ProgramScope scope;
        AddEntries(scope.Data(), 12);
        const QStringList pages = PrintPhonebook(scope.Data(), Pdf("twelve.pdf"));
        QCOMPARE(pages.size(), 1);
        // The twelfth entry from AddEntries is i = 11. It prints its running number 012, the name
        // "Person 012" and the number 03012341011, at the start of a line.
        const QRegularExpression twelfth(QStringLiteral("(^|\\n)\\s*012   Person 012\\s+030123"
                                                        "41011"));
        QVERIFY2(twelfth.match(pages[0]).hasMatch(), qPrintable(pages[0]));
    }

    // 250 entries must overflow one page. Page i carries "Page i+1", and entry 250 must land on
    // the last page, not only somewhere in the text.
    void fullPhonebookSpansSeveralNumberedPages() {
        ProgramScope scope;
        AddEntries(scope.Data(), 250);
        const QStringList pages = PrintPhonebook(scope.Data(), Pdf("full.pdf"));
        QVERIFY(pages.size() > 1);
        for (int i = 0; i < pages.size(); ++i)
            QVERIFY(pages[i].contains(QStringLiteral("Page %1").arg(i + 1)));
        QVERIFY(pages.join(QString()).contains(QLatin1String("250   Person 250")));
        QVERIFY(pages.last().contains(QLatin1String("250   Person 250")));
    }

    void germanRunShowsTheGermanPageWord() {
        ProgramScope scope;
        // The German text file is read from the source tree and turned into a text store, using an
        // MD5 digest and the scope's strings.
        std::string content = ReadFile(std::string(TF10_SOURCE_DIR) + "/lang/TF10Cf_GER.txt");
        QVERIFY(!content.empty());
        QtMd5Digest digest;
        CUiTextStore german(content, digest, &scope.Strings());
        SetStringSource(&german);
        const QStringList pages = PrintPhonebook(scope.Data(), Pdf("german.pdf"));
        // The scope's strings are put back before any assertion can return early. This matters
        // because the German store is a local that is destroyed when the function ends.
        SetStringSource(&scope.Strings());
        QCOMPARE(pages.size(), 1);
        QVERIFY2(pages[0].contains(QLatin1String("Seite 1")), qPrintable(pages[0]));
        QVERIFY(pages[0].contains(QLatin1String("Rufnummer")));
        QVERIFY(!pages[0].contains(QLatin1String("Page")));
    }

    // Margins that leave no room for a line below the header must still end the printout.
    void tinyPaperTakesOneLinePerPage() {
        ProgramScope scope;
        AddEntries(scope.Data(), 3);
        QPrinter& printer = PrintService::Shared().Printer();
        const QPageLayout saved = printer.pageLayout();
        // A 60 by 30 mm page with 5 mm margins leaves room for at most one entry below the header.
        // Three entries must then give exactly three pages and end, rather than loop.
        printer.setPageLayout(QPageLayout(QPageSize(QSizeF(60, 30), QPageSize::Millimeter),
                                          QPageLayout::Portrait, QMarginsF(5, 5, 5, 5)));
        const QStringList pages = PrintPhonebook(scope.Data(), Pdf("tiny.pdf"));
        // The shared printer's layout is restored before the checks, so later cases print on their
        // usual paper.
        printer.setPageLayout(saved);
        QCOMPARE(pages.size(), 3);
        QVERIFY(pages[2].contains(QLatin1String("Page 3")));
    }

    // The print commands are checked once with the phonebook application and once with only the
    // configuration application.
    void printCommandsFollowThePhonebookPart_data() {
        QTest::addColumn<bool>("phonebook");
        QTest::newRow("phonebook application") << true;
        QTest::newRow("configuration application only") << false;
    }
    void printCommandsFollowThePhonebookPart() {
        QFETCH(bool, phonebook);
        ProgramScope scope;
        if (phonebook)
            scope.UsePhonebook();
        else
            scope.UseConfiguration();
        // The frame is built after the application choice, so its print actions take their enabled
        // state from it.
        CMainFrame frame(&scope.App());
        for (unsigned id : {ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW}) {
            QVERIFY(frame.Command(id));
            QCOMPARE(frame.Command(id)->isEnabled(), phonebook);
        }
        int dialogs = 0;
        PrintService::Shared().SetPrompts(PdfPrompts(Pdf("menu.pdf"), &dialogs));
        // Both data rows write to the same file name. Removing it first means the exists check
        // sees only this row's output.
        QFile::remove(Pdf("menu.pdf"));
        frame.OnFilePrint();
        // With only the configuration application, OnFilePrint opens no dialog and writes no file.
        QCOMPARE(dialogs, phonebook ? 1 : 0);
        QCOMPARE(QFile::exists(Pdf("menu.pdf")), phonebook);
    }

    void printCommandAndPreviewPrintThePhonebook() {
        ProgramScope scope;
        scope.UsePhonebook();
        AddEntries(scope.Data(), 2);
        CMainFrame frame(&scope.App());
        int dialogs = 0;
        PrintService::Shared().SetPrompts(PdfPrompts(Pdf("print.pdf"), &dialogs));
        // Triggering the QAction goes through the menu command rather than calling the handler
        // directly.
        frame.Command(ID_FILE_PRINT)->trigger();
        const QString printed = PdfPages(Pdf("print.pdf")).join("");
        QVERIFY2(printed.contains(QRegularExpression(QStringLiteral("002\\s+Person 002"))),
                 qPrintable(printed));
        PrintService::Shared().SetPrompts(PdfPrompts(Pdf("preview.pdf"), &dialogs));
        frame.Command(ID_FILE_PRINT_PREVIEW)->trigger();
        QVERIFY(PdfPages(Pdf("preview.pdf")).join("").contains(QLatin1String("Person 001")));
        // One dialog comes from choosePrinter for Print and one from showPreview for Print
        // Preview, which makes two.
        QCOMPARE(dialogs, 2);
    }

    // A printer that cannot be opened (here a PDF file in a missing folder) is told to the
    // user, not taken for a printout.
    void failedPrintIsToldToTheUser() {
        ProgramScope scope;
        scope.UsePhonebook();
        AddEntries(scope.Data(), 2);
        QStringList errors;
        FramePrompts prompts;
        prompts.showError = [&errors](QWidget*, const QString& message) { errors << message; };
        CMainFrame frame(&scope.App(), nullptr, prompts);
        int dialogs = 0;
        // The PDF's folder does not exist, so the printer cannot open the file after the printer
        // choice has been made.
        const QString unreachable = Pdf("missing-folder/print.pdf");
        PrintService::Shared().SetPrompts(PdfPrompts(unreachable, &dialogs));
        frame.Command(ID_FILE_PRINT)->trigger();
        // The printer dialog still counts once. The failure then reaches showError once, and the
        // message must name the path.
        QCOMPARE(dialogs, 1);
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors[0].contains(unreachable), qPrintable(errors[0]));
    }

    void reportOfATelephoneWithThreeModulesHoldsEveryKeyAndNoPin() {
        ProgramScope scope;
        CData_All& data = scope.Data();
        // The phone type is set first, and then the properties are derived for that type and the
        // edition's firmware version.
        data.m_Version.m_nPhoneType = kPhoneTX22U;
        scope.App().DerivatToProperties(kPhoneTX22U, scope.App().EditionFirmwareVersion());
        // Slots 1 to 3 each get a kKM2 module.
        for (std::size_t slot = 1; slot <= 3; ++slot)
            data.m_Cfg.m_VersionModule[slot].m_nModuleType = CData_VersionModule::kKM2;
        // The PIN set here, and the voice-mail PIN set below, must not appear anywhere in the
        // report; only the key name "Voice box" may.
        data.m_Cfg.m_Basic.m_strPin = "9876";
        // The index 2 * 42 + 40 = 124 into m_KeyKM2 is used for all three fields of this key.
        data.m_Cfg.m_KeyKM2[2 * 42 + 40].m_nKeyUse = KeyUse::VMail;
        data.m_Cfg.m_KeyKM2[2 * 42 + 40].m_strVMailPin = "4711";
        data.m_Cfg.m_KeyKM2[2 * 42 + 40].m_strKeyName = "Voice box";
        ReportPrintLayout layout(QString::fromStdString(ConfigurationReport::Html(
            ConfigurationReport::Build(data), ConfigurationReport::Title(data))));
        QVERIFY(PrintLayout::WritePdf(layout, Pdf("report.pdf")));
        const QStringList pages = PdfPages(Pdf("report.pdf"));
        QVERIFY(pages.size() > 1);
        const QString text = pages.join(QString());
        // Each of the two labels is expected once per module, three times in all across every
        // page.
        QCOMPARE(text.count(QRegularExpression(QStringLiteral("\\bM20a\\b"))), 3);
        QCOMPARE(text.count(QRegularExpression(QStringLiteral("\\bLED2\\b"))), 3);
        QVERIFY(text.contains(QLatin1String("Voice box")));
        QVERIFY(!text.contains(QLatin1String("9876")));
        QVERIFY(!text.contains(QLatin1String("4711")));
    }

    // Each row names the chosen file and the bytes the exported file must begin with.
    void exportFollowsTheChosenFileType_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("start");
        QTest::newRow("text") << "book.txt" << QByteArray("Person 001\t03012341000\r\n");
        QTest::newRow("csv") << "book.csv" << QByteArray("\xEF\xBB\xBFName,Number\r\n");
        QTest::newRow("vcard") << "book.vcf" << QByteArray("BEGIN:VCARD\r\nVERSION:3.0\r\n");
    }
    void exportFollowsTheChosenFileType() {
        QFETCH(QString, name);
        QFETCH(QByteArray, start);
        ProgramScope scope;
        AddEntries(scope.Data(), 2);
        FramePrompts prompts;
        QString offered;
        // The hook records the filter it was offered and returns the row's path. The export type
        // then follows from that path.
        prompts.chooseExportPath = [&](QWidget*, const QString&, const QString& filter) {
            offered = filter;
            return Pdf(name);
        };
        // Any error shown during the export marks the test as failed.
        prompts.showError = [](QWidget*, const QString& message) { QFAIL(qPrintable(message)); };
        CMainFrame frame(&scope.App(), nullptr, prompts);
        frame.OnFileExportDialname();
        // The filter must offer all three types, whatever file the row then chooses.
        for (const char* type : {"Windows-1252 (*.txt)", "UTF-8 (*.csv)", "UTF-8 (*.vcf)"})
            QVERIFY2(offered.contains(QLatin1String(type)), qPrintable(offered));
        QFile file(Pdf(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY2(file.readAll().startsWith(start), qPrintable(name));
    }

    void keyLabelsOfTheTelephoneAndOfAModule() {
        ProgramScope scope;
        CData_All& data = scope.Data();
        data.m_Version.m_nPhoneType = kPhoneTX22U;
        scope.App().DerivatToProperties(kPhoneTX22U, scope.App().EditionFirmwareVersion());
        data.m_Cfg.m_Key[0].m_strKeyName = "Reception";
        data.m_Cfg.m_Key[5].m_strKeyName = "Night line";
        data.m_Cfg.m_VersionModule[2].m_nModuleType = CData_VersionModule::kKM2;
        // Index 42 + 3 = 45 in m_KeyKM2 belongs to the module placed in slot 2 above.
        data.m_Cfg.m_KeyKM2[42 + 3].m_strKeyName = "Sales desk";
        int dialogs = 0;
        PreviewToPdf(Pdf("keys.pdf"), &dialogs);
        // Slot 0 prints the telephone's own keys. The module key "Sales desk" must not appear
        // there.
        QVERIFY(KeyLabelPrint::Print(nullptr, data, 0));
        const QString keys = PdfPages(Pdf("keys.pdf")).join("");
        for (const char* text : {"TX22U 1-5", "Reception", "Night line"})
            QVERIFY2(keys.contains(QLatin1String(text)), text);
        QVERIFY(!keys.contains(QLatin1String("Sales desk")));
        PreviewToPdf(Pdf("module.pdf"), &dialogs);
        // Slot 2 prints the module's strip, with its module key and the "M1-M10" label text.
        QVERIFY(KeyLabelPrint::Print(nullptr, data, 2));
        const QString module = PdfPages(Pdf("module.pdf")).join("");
        QVERIFY2(module.contains(QLatin1String("Sales desk")), qPrintable(module));
        QVERIFY(module.contains(QLatin1String("M1-M10")));
        // A slot without a module has nothing to print and asks for no printer.
        QVERIFY(!KeyLabelPrint::Print(nullptr, data, 1));
        // Only the two successful prints reached the preview; the empty slot 1 added no call.
        QCOMPARE(dialogs, 2);
        // The preview hook is process-wide, so it is removed at the end of the case.
        KeyLabelPreview::SetPreview(nullptr);
    }
};

// QTEST_MAIN creates the Qt application and runs the private slots in order. The moc include is
// needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(PrintTest)
#include "PrintTest.moc"
