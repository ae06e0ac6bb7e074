// The real program draws its pages and dialogs in every language and writes the texts each one
// shows; a German page must not show an English text that the German file does not cover.

#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Words that are the same in both languages.
const QSet<QString> kSameInBothLanguages = {
    QStringLiteral("OK"),       QStringLiteral("MSN"),     QStringLiteral("Name"),
    QStringLiteral("Limit"),    QStringLiteral("Headset"), QStringLiteral("Version:"),
    QStringLiteral("USB"),      QStringLiteral("PIN"),     QStringLiteral("LCR"),
    QStringLiteral("Standard"), QStringLiteral("Name:"),   QStringLiteral("MSN:"),
    QStringLiteral("Keypad"),   QStringLiteral("KM2"),
};

// Controls that show the edition's identity or the file's own words: the about text (the
// product's name and maker) and the column titles of the import file.
const QStringList kValueControls = {QStringLiteral("#9271"), QStringLiteral("#1646/")};

// Place in the window -> text, from one texts file of the screenshots.
QHash<QString, QString> ReadTexts(const QString& path) {
    QHash<QString, QString> texts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return texts;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        if (tab > 0)
            texts.insert(line.left(tab), line.mid(tab + 1));
    }
    return texts;
}

// A fixed text of a control: not an entry of a drop-down list (those may be document values),
// not an MSN's name ("MSN 10"), and with a word in it.
bool IsFixedText(const QString& place, const QString& text) {
    static const QRegularExpression listEntry(QStringLiteral("/i\\d+$"));
    static const QRegularExpression msnName(QStringLiteral("^MSN \\d+$"));
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2}"));
    for (const QString& control : kValueControls)
        if (place.contains(control))
            return false;
    return !listEntry.match(place).hasMatch() && !msnName.match(text).hasMatch() &&
           word.match(text).hasMatch() && !kSameInBothLanguages.contains(text.trimmed());
}

} // namespace

class LanguageTextsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void germanPagesShowGermanTexts_data();
    void germanPagesShowGermanTexts();

private:
    QTemporaryDir m_work;
};

void LanguageTextsTest::initTestCase() {
    QVERIFY(m_work.isValid());
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("XDG_CONFIG_HOME", m_work.filePath("config"));
    program.setProcessEnvironment(environment);
    program.start(TF10_PROGRAM, {"--screenshots", m_work.filePath("shots")});
    QVERIFY(program.waitForFinished(120000));
    QCOMPARE(program.exitCode(), 0);
}

void LanguageTextsTest::germanPagesShowGermanTexts_data() {
    QTest::addColumn<QString>("picture");
    // The pages at the window's size (with the main window's menu, tool and status bars) and the
    // dialogs of those pages; the import dialogs; the dialogs around a write.
    for (const char* name : {"page_basic",
                             "page_signal",
                             "page_dial",
                             "page_msn",
                             "page_charges",
                             "page_messaging",
                             "page_dialfilter",
                             "page_alarmcall",
                             "page_answermachine",
                             "msn_dialog",
                             "dialog_answermachine_permsn",
                             "mainwindow_comm",
                             "mainwindow_module",
                             "keydialog_dial",
                             "keydialog_line",
                             "keydialog_msn",
                             "keydialog_macro",
                             "import",
                             "import_ex",
                             "import_vcard",
                             "location",
                             "import_report",
                             "changes_before_write",
                             "compare",
                             "about",
                             "print_preview"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void LanguageTextsTest::germanPagesShowGermanTexts() {
    QFETCH(QString, picture);
    const QDir texts(m_work.filePath("shots/texts"));
    const auto english = ReadTexts(texts.filePath(picture + QStringLiteral("_UK.txt")));
    const auto german = ReadTexts(texts.filePath(picture + QStringLiteral("_GER.txt")));
    QVERIFY(!english.isEmpty());
    QStringList untranslated;
    for (auto it = german.cbegin(); it != german.cend(); ++it) {
        if (english.value(it.key()) == it.value() && IsFixedText(it.key(), it.value()))
            untranslated << it.value();
    }
    untranslated.sort();
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QStringLiteral(" | "))));
}

QTEST_GUILESS_MAIN(LanguageTextsTest)
#include "LanguageTextsTest.moc"
