// The real program started on what a careless or hostile user gives it: a folder or a FIFO as
// its document, a FIFO as its settings file, a broken edition, unsigned or missing language
// files, --help. Each start must end by itself, with a word on the standard error (screenshot
// mode shows no message box) and the right exit code; a start that hangs is killed and fails.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

namespace {

// Thirty seconds for one start to end by itself; past that, endsWithAWord kills the program and
// fails the row.
constexpr int kDeadlineMs = 30000;

// The damage Prepare does before a start; the data rows carry it as an int, which endsWithAWord
// casts back.
enum class Setup {
    None,
    FolderDocument,
    FifoDocument,
    FifoSettings,
    MissingEdition,
    CorruptEdition,
    UnsignedTexts,
    NoLanguages
};

// Makes the target's folder first, since QFile::copy does not create folders; the copy fails if
// the target already exists.
bool Copy(const QString& from, const QString& to) {
    QDir().mkpath(QFileInfo(to).path());
    return QFile::copy(from, to);
}

// True only if the file opens for appending and every byte is written.
bool Append(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::Append) && file.write(bytes) == bytes.size();
}

} // namespace

class HostileStartTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void endsWithAWord_data();
    void endsWithAWord();

private:
    // A program folder of its own, which the setups may damage.
    bool InstallProgram(bool withLanguages);
    bool Prepare(Setup setup, QStringList& arguments);

    // A fresh program folder for each row, filled by InstallProgram; the setups damage only this
    // copy.
    std::unique_ptr<QTemporaryDir> m_program;
    // Working folder of the started program: it holds the relative screenshots folder, the
    // settings under config, the FIFO and the folder given as a document.
    std::unique_ptr<QTemporaryDir> m_work;
};

// Runs before each data row, so a folder damaged by one row is gone before the next.
void HostileStartTest::init() {
    m_program = std::make_unique<QTemporaryDir>();
    m_work = std::make_unique<QTemporaryDir>();
    QVERIFY(m_program->isValid() && m_work->isValid());
}

bool HostileStartTest::InstallProgram(bool withLanguages) {
    const QDir built = QFileInfo(TF10_PROGRAM).dir();
    bool ok = Copy(TF10_PROGRAM, m_program->filePath("TF10Cf")) &&
              Copy(built.filePath("Res_Pb.rcc"), m_program->filePath("Res_Pb.rcc"));
    for (const QString& name : QDir(built.filePath("lang")).entryList({"*.txt"}, QDir::Files))
        ok = ok && (!withLanguages ||
                    Copy(built.filePath("lang/" + name), m_program->filePath("lang/" + name)));
    return ok;
}

// Installs the program, without language files only for NoLanguages, then damages it or adds
// arguments as the setup asks; false means the setup could not be made and the row fails.
bool HostileStartTest::Prepare(Setup setup, QStringList& arguments) {
    if (!InstallProgram(setup != Setup::NoLanguages))
        return false;
    // Path of the FIFO, used only by FifoDocument.
    const QByteArray fifo = m_work->filePath("fifo").toLocal8Bit();
    switch (setup) {
    case Setup::FolderDocument:
        arguments << m_work->path();
        return true;
    case Setup::FifoDocument:
        arguments << QString::fromLocal8Bit(fifo);
        return ::mkfifo(fifo.constData(), 0600) == 0;
    case Setup::FifoSettings: {
        // With XDG_CONFIG_HOME at work/config, QSettings on Linux looks for the orvex/TF10Cf
        // settings here, so the program meets a FIFO where its settings file should be.
        const QByteArray settings = m_work->filePath("config/orvex/TF10Cf.conf").toLocal8Bit();
        return QDir().mkpath(m_work->filePath("config/orvex")) &&
               ::mkfifo(settings.constData(), 0600) == 0;
    }
    case Setup::MissingEdition:
        return QFile::remove(m_program->filePath("Res_Pb.rcc"));
    case Setup::CorruptEdition:
        // Cuts the edition file down to its first 100 bytes.
        return QFile::resize(m_program->filePath("Res_Pb.rcc"), 100);
    case Setup::UnsignedTexts:
        // The same line is added to both language files; the row expects exit code 3 and "answered
        // No" on the standard error.
        return Append(m_program->filePath("lang/TF10Cf_UK.txt"), "\r\nchanged by hand\r\n") &&
               Append(m_program->filePath("lang/TF10Cf_GER.txt"), "\r\nchanged by hand\r\n");
    case Setup::None:
    case Setup::NoLanguages:
        return true;
    }
    // Reached only for a value outside the enum.
    return false;
}

void HostileStartTest::endsWithAWord_data() {
    QTest::addColumn<int>("setup");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message"); // on the standard error, or the output for --help

    // A relative folder, so it lands in the working folder that endsWithAWord sets.
    const QStringList shots{"--screenshots", "shots"};
    const auto row = [](const char* name, Setup setup, const QStringList& arguments, int code,
                        const char* message) {
        QTest::newRow(name) << static_cast<int>(setup) << arguments << code
                            << QString::fromLatin1(message);
    };
    row("help", Setup::None, {"--help"}, 0, "Usage: TF10Cf");
    row("folder as document", Setup::FolderDocument, shots, 5, "it is a folder");
    row("FIFO as document", Setup::FifoDocument, shots, 5, "it is not a regular file");
    row("FIFO as settings file", Setup::FifoSettings, shots, 6, "settings file");
    row("missing edition", Setup::MissingEdition, shots, 2, "error loading resource-dll!");
    row("corrupt edition", Setup::CorruptEdition, shots, 2, "error loading resource-dll!");
    // The installed edition is intact in this row; the argument points at a path that does not
    // exist.
    row("bad --edition", Setup::None, shots + QStringList{"--edition", "/nonexistent"}, 2,
        "error loading resource-dll!");
    row("unsigned language files", Setup::UnsignedTexts, shots, 3, "answered No");
    row("no language files", Setup::NoLanguages, shots, 4, "no language files");
}

void HostileStartTest::endsWithAWord() {
    QFETCH(int, setup);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    QVERIFY(Prepare(static_cast<Setup>(setup), arguments));

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // No display is needed for the started program.
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("XDG_CONFIG_HOME", m_work->filePath("config"));
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(m_work->path());
    program.start(m_program->filePath("TF10Cf"), arguments);
    QVERIFY(program.waitForStarted());
    // On timeout the process is killed and waited for, so it is not left running when the row
    // fails.
    if (!program.waitForFinished(kDeadlineMs)) {
        program.kill();
        program.waitForFinished();
        QFAIL("the start did not end by itself");
    }
    const QString output = QString::fromLocal8Bit(program.readAllStandardOutput());
    const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), exitCode);
    // --help is the only row with exit code 0 and writes to standard output; the other rows are
    // checked on standard error. On failure both streams are printed.
    QVERIFY2((exitCode == 0 ? output : errors).contains(message), qPrintable(errors + output));
}

QTEST_GUILESS_MAIN(HostileStartTest)
#include "HostileStartTest.moc"
