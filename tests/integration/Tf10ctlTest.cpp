// The real tf10ctl program on real files: documents made, converted and described, and every
// failure answered with one line and its exit code.
#include "ShellCommand.h"
#include "TempFolder.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using ShellCommand::Quoted;
using ShellCommand::ReadFile;

namespace fs = std::filesystem;

using ShellCommand::Result;

// Each test gets a fresh temporary folder and runs tf10ctl inside it, so relative names such as
// "a.Qvl" land there and tests never see one another's files.
class Tf10ctl : public ::testing::Test {
protected:
    // Runs tf10ctl in the test's folder.
    Result Run(const std::vector<std::string>& arguments) const { return RunWith("", arguments); }
    // The same with environment assignments (NAME=VALUE ..., already quoted) before it.
    Result RunWith(const std::string& environment,
                   const std::vector<std::string>& arguments) const {
        // Result carries the exit code and the captured standard output and error, which the tests
        // compare as plain strings.
        return ShellCommand::RunInFolder(m_dir, environment, TF10CTL, arguments);
    }

    // Absolute path of a file in the test folder, for reading what the tool wrote.
    std::string Path(const std::string& name) const { return (m_dir / name).string(); }

    TempFolder m_folder{"tf10ctl-test"};
    // Must stay declared after m_folder: its initializer calls m_folder.Path(), and members are
    // initialized in declaration order.
    fs::path m_dir = m_folder.Path();
};

std::string Edition(const std::string& name) {
    // Edition("KAVLAN") gives TF10_EDITIONS_DIR followed by "/KAVLAN".
    return std::string(TF10_EDITIONS_DIR) + "/" + name;
}

std::string Fixture(const std::string& name) {
    return std::string(TF10_DOCUMENTS_DIR) + "/" + name;
}

TEST_F(Tf10ctl, NewInfoConvert) {
    ASSERT_EQ(Run({"new", "--phone", "TX22", "-o", "a.Qvl"}).exitCode, 0);
    const Result info = Run({"info", "a.Qvl"});
    EXPECT_EQ(info.exitCode, 0);
    // Each expected line includes its newline, so "key_count=10\n" does not match a longer value
    // such as "key_count=100".
    for (const char* line :
         {"phone_type=TX22\n", "oem=ORVEX\n", "firmware=4.00\n", "key_count=10\n", "msn_count=10\n",
          "phonebook_entries=0\n", "km1_module=0\n", "call_filters=1\n", "audio=1\n"})
        EXPECT_NE(info.out.find(line), std::string::npos) << line << info.out;
    EXPECT_EQ(info.err, "");

    // Converting a freshly made document must reproduce it byte for byte.
    ASSERT_EQ(Run({"convert", "a.Qvl", "-o", "b.Qvl"}).exitCode, 0);
    EXPECT_EQ(ReadFile(Path("b.Qvl")), ReadFile(Path("a.Qvl")));
}

TEST_F(Tf10ctl, EditionsAndFirmware) {
    struct Case {
        const char* edition;
        const char* phone;
        const char* firmware;
        std::vector<const char*> lines;
    };
    // The second case passes "tx22u" and expects "phone_type=TX22U", so the phone type is accepted
    // in any letter case.
    const Case cases[] = {
        {"KAVLAN", "TX20", "3.40", {"phone_type=TX20\n", "oem=KAVLAN\n", "firmware=3.40\n"}},
        {"MARTIX", "tx22u", "4.00", {"phone_type=TX22U\n", "oem=MARTIX\n", "key_count=10\n"}},
        {"ORVEX", "TX08", "4.00", {"msn_count=3\n", "call_filters=0\n", "alarm_calls=0\n"}},
        {"DOLEN", "TX14", "2.31", {"firmware=2.31\n", "key_count=14\n"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.edition) + " " + c.phone);
        ASSERT_EQ(Run({"new", "--phone", c.phone, "--firmware", c.firmware, "--edition",
                       Edition(c.edition), "-o", "e.Qvl"})
                      .exitCode,
                  0);
        // The document's own edition is found beside the program.
        const Result info = Run({"info", "e.Qvl"});
        EXPECT_EQ(info.exitCode, 0);
        for (const char* line : c.lines)
            EXPECT_NE(info.out.find(line), std::string::npos) << line << info.out;
        // The round trip through convert must be byte-identical for each edition too.
        ASSERT_EQ(Run({"convert", "e.Qvl", "-o", "f.Qvl"}).exitCode, 0);
        EXPECT_EQ(ReadFile(Path("f.Qvl")), ReadFile(Path("e.Qvl")));
    }
}

// The edition's resource file serves as well as its folder, and both bring the strings all
// editions share: a new document carries the default charge factor and currency.
TEST_F(Tf10ctl, EditionFromResourceFileOrFolder) {
    const std::string rcc = std::string(TF10_BUILT_EDITIONS_DIR) + "/KAVLAN/Res_Pb.rcc";
    // The same checks run once with the built resource file and once with the edition's folder.
    for (const std::string& edition : {rcc, Edition("KAVLAN")}) {
        SCOPED_TRACE(edition);
        const Result made = Run({"new", "--phone", "TX20", "--edition", edition, "-o", "k.Qvl"});
        ASSERT_EQ(made.exitCode, 0) << made.err;
        const std::string text = ReadFile(Path("k.Qvl"));
        // Both sides of the searched line are matched including CRLF, so the key and value must
        // form a whole line of the document.
        EXPECT_NE(text.find("\r\nPayMult=0,12\r\n"), std::string::npos);
        EXPECT_NE(text.find("\r\nPayStr=EUR\r\n"), std::string::npos);
        // Here info is given the edition explicitly, unlike EditionsAndFirmware, where info finds
        // it on its own.
        const Result info = Run({"info", "k.Qvl", "--edition", edition});
        EXPECT_NE(info.out.find("oem=KAVLAN\n"), std::string::npos) << info.out << info.err;
    }
    // With no --edition at all, the default edition must also write the shared charge factor.
    ASSERT_EQ(Run({"new", "--phone", "TX10", "-o", "d.Qvl"}).exitCode, 0);
    EXPECT_NE(ReadFile(Path("d.Qvl")).find("\r\nPayMult=0,12\r\n"), std::string::npos);
}

// A language text file changed by hand fails the check until it is signed again.
TEST_F(Tf10ctl, SignTextsRefreshesTheSignature) {
    const std::string file = Path("texts.txt");
    // Works on a copy so the shipped language file is never changed.
    fs::copy_file(std::string(TF10_LANG_DIR) + "/TF10Cf_UK.txt", file);
    // The unchanged file must pass the check before it is altered.
    EXPECT_EQ(Run({"sign-texts", "--check", file}).exitCode, 0);
    std::ofstream(file, std::ios::app) << "__resText_STRING:IDS_STR_KEY_INF_ALL = Everyone\r\n";
    const Result stale = Run({"sign-texts", "--check", file});
    EXPECT_EQ(stale.exitCode, 1);
    EXPECT_NE(stale.out.find("signature does not match"), std::string::npos) << stale.out;

    ASSERT_EQ(Run({"sign-texts", file}).exitCode, 0);
    const Result fresh = Run({"sign-texts", "--check", file});
    EXPECT_EQ(fresh.exitCode, 0);
    EXPECT_NE(fresh.out.find("signature matches"), std::string::npos) << fresh.out;
    const std::string text = ReadFile(file);
    // Counting from at + 1 finds each occurrence once; exactly one proves that signing again
    // replaces the signature line rather than adding a second.
    std::size_t signatures = 0;
    for (std::size_t at = text.find("__md5Signature"); at != std::string::npos;
         at = text.find("__md5Signature", at + 1))
        ++signatures;
    EXPECT_EQ(signatures, 1u);
    // The line added by hand survives signing.
    EXPECT_NE(text.find("= Everyone\r\n"), std::string::npos);

    // A file without a signature line gets one.
    std::ofstream(Path("bare.txt")) << "__resText_STRING:IDS_STR_KEY_INF_ALL = All\r\n";
    ASSERT_EQ(Run({"sign-texts", Path("bare.txt")}).exitCode, 0);
    // rfind at position 0 tests that the file begins with the signature line.
    EXPECT_EQ(ReadFile(Path("bare.txt")).rfind("__md5Signature = ", 0), 0u);
    EXPECT_EQ(Run({"sign-texts", "--check", Path("bare.txt")}).exitCode, 0);
}

TEST_F(Tf10ctl, ConvertWritesTheCurrentPhonebookLayout) {
    // Both older phonebook layouts must come out in the current one: a MelodyExt key directly
    // under entry 2's section header, and no "sName" anywhere.
    for (const char* fixture : {"phonebook-numbered.Qvl", "phonebook-oldest.Qvl"}) {
        SCOPED_TRACE(fixture);
        ASSERT_EQ(Run({"convert", Fixture(fixture), "-o", "c.Qvl"}).exitCode, 0);
        const std::string text = ReadFile(Path("c.Qvl"));
        EXPECT_NE(text.find("[DialName_00000002]\r\nMelodyExt="), std::string::npos);
        EXPECT_EQ(text.find("sName"), std::string::npos);
        const Result info = Run({"info", "c.Qvl"});
        // All three phonebook entries survive the conversion.
        EXPECT_NE(info.out.find("phonebook_entries=3\n"), std::string::npos) << info.out;
    }
}

// One call that must fail: its arguments, the expected exit code, and a fragment its error line
// must contain.
struct FailureCase {
    std::vector<std::string> arguments;
    int exitCode;
    const char* message;
};

TEST_F(Tf10ctl, FailuresGiveOneLineAndTheirExitCode) {
    // An existing document and a folder are prepared for the cases that read a valid file or write
    // onto a folder.
    ASSERT_EQ(Run({"new", "--phone", "TX10", "-o", "doc.Qvl"}).exitCode, 0);
    fs::create_directory(m_dir / "folder");
    // In this table, argument mistakes (missing, doubled, unknown or malformed values, an edition
    // lacking the phone) end with 2, while files that cannot be read or written, or editions that
    // cannot be found, end with 1.
    const FailureCase cases[] = {
        {{}, 2, "no command given"},
        {{"frob"}, 2, "unknown command 'frob'"},
        {{"new", "-o", "x.Qvl"}, 2, "new needs --phone TYPE and -o DOC"},
        {{"new", "--phone", "TX99", "-o", "x.Qvl"}, 2, "unknown telephone type 'TX99'"},
        {{"new", "--phone", "TX20", "-o", "x.Qvl"}, 2, "edition does not serve the TX20"},
        {{"new", "--phone", "TX10", "--firmware", "four", "-o", "x.Qvl"}, 2, "is not like"},
        {{"new", "--phone", "TX10", "--phone", "TX14", "-o", "x.Qvl"}, 2, "given twice"},
        {{"new", "--phone"}, 2, "needs a value"},
        {{"new", "--phone", "TX10", "-o", "/nonexistent/folder/x.Qvl"}, 1, "cannot write"},
        {{"new", "--phone", "TX10", "-o", "folder"}, 1, "it is a folder"},
        {{"new", "--phone", "TX10", "--edition", "/nonexistent", "-o", "x.Qvl"}, 1, "no edition"},
        {{"new", "--phone", "TX10", "--edition", "Res_Pb.rcc", "-o", "x.Qvl"},
         1,
         "no edition in 'Res_Pb.rcc'"},
        {{"sign-texts"}, 2, "sign-texts needs a FILE"},
        {{"sign-texts", "missing.txt"}, 1, "cannot sign 'missing.txt'"},
        {{"info", "missing.Qvl"}, 1, "cannot read 'missing.Qvl': No such file"},
        {{"info", "folder"}, 1, "not a file"},
        {{"info"}, 2, "info needs one document"},
        {{"info", "doc.Qvl", "--bogus"}, 2, "unknown option --bogus"},
        {{"convert", "missing.Qvl", "-o", "x.Qvl"}, 1, "cannot read"},
        {{"convert", "doc.Qvl"}, 2, "convert needs DOC and -o OUT"},
        {{"convert", "doc.Qvl", "-o", "/nonexistent/x.Qvl"}, 1, "cannot write"},
    };
    for (const FailureCase& c : cases) {
        std::string call;
        // The joined arguments serve only as the trace label for a failing case.
        for (const std::string& argument : c.arguments)
            call += argument + " ";
        SCOPED_TRACE(call);
        const Result result = Run(c.arguments);
        EXPECT_EQ(result.exitCode, c.exitCode);
        // Every message starts with "tf10ctl: ", holds exactly one newline, and nothing goes to
        // standard output.
        EXPECT_EQ(result.err.rfind("tf10ctl: ", 0), 0u) << result.err;
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
        EXPECT_EQ(result.out, "");
    }
    // Several cases name x.Qvl as output; none of them may leave it behind.
    EXPECT_FALSE(fs::exists(m_dir / "x.Qvl"));
}

// The temporary file beside a 250-character name cannot be created, so the save fails before
// the old document is touched.
TEST_F(Tf10ctl, FailedWriteKeepsTheOldDocument) {
    // At 250 characters the test itself can still create this file, holding "old", as the document
    // to be replaced.
    const std::string name(250, 'd');
    std::ofstream(Path(name)) << "old";
    const Result result = Run({"new", "--phone", "TX10", "-o", name});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.err.find("cannot write"), std::string::npos) << result.err;
    EXPECT_EQ(ReadFile(Path(name)), "old");
    // Entries whose names start with '.' are not counted; of the others only the old document may
    // remain.
    int files = 0;
    for (const auto& entry : fs::directory_iterator(m_dir))
        files += entry.path().filename().string()[0] != '.' ? 1 : 0;
    EXPECT_EQ(files, 1);
}

// Every command the overall usage lists answers --help with its own usage.
TEST_F(Tf10ctl, HelpForTheToolAndEveryCommand) {
    const Result overall = Run({"--help"});
    EXPECT_EQ(overall.exitCode, 0);
    EXPECT_EQ(overall.out.rfind("Usage: tf10ctl", 0), 0u) << overall.out;
    // The command names are read from the text between "Commands:" and "Options:"; a line "  new
    // Make a document" yields "new", the text from column 2 to the next space.
    const std::size_t list = overall.out.find("Commands:\n");
    const std::size_t end = overall.out.find("Options:\n");
    ASSERT_NE(list, std::string::npos);
    std::istringstream lines(overall.out.substr(list, end - list));
    std::vector<std::string> commands;
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("  ", 0) == 0)
            commands.push_back(line.substr(2, line.find(' ', 2) - 2));
    // Requiring "emulate" in the list stops the loop below from passing with no commands parsed at
    // all.
    EXPECT_NE(std::find(commands.begin(), commands.end(), "emulate"), commands.end())
        << overall.out;
    for (const std::string& command : commands) {
        SCOPED_TRACE(command);
        const Result result = Run({command, "--help"});
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_EQ(result.out.rfind("Usage: tf10ctl " + command, 0), 0u) << result.out;
        EXPECT_EQ(result.err, "");
    }
}

TEST_F(Tf10ctl, TraceWritesTheLog) {
    // --trace comes before the command; the log is found as any file with the .Lg extension in the
    // test folder.
    ASSERT_EQ(Run({"--trace", "new", "--phone", "TX14", "-o", "t.Qvl"}).exitCode, 0);
    std::string log;
    for (const auto& entry : fs::directory_iterator(m_dir))
        if (entry.path().extension() == ".Lg")
            log = ReadFile(entry.path());
    EXPECT_NE(log.find("CData_All: MoveFile()"), std::string::npos);
    EXPECT_NE(log.find("SetKeyDefaults()"), std::string::npos);
}

std::string ImportFile(const std::string& name) {
    return std::string(TF10_IMPORT_DIR) + "/" + name;
}

TEST_F(Tf10ctl, ImportReplacesOrAppendsAndPrintsTheReport) {
    ASSERT_EQ(Run({"new", "--phone", "TX22U", "-o", "p.Qvl"}).exitCode, 0);
    const Result csv =
        Run({"import", ImportFile("excel-tab.txt"), "--into", "p.Qvl", "--country-code", "49"});
    EXPECT_EQ(csv.exitCode, 0) << csv.err;
    // Standard output must be exactly the count of imported entries followed by one line per
    // rejected input line, giving its line number and reason.
    EXPECT_EQ(csv.out, "3 entries imported.\n"
                       "line 5: no number, not imported (Nur Name)\n"
                       "line 7: letters in number, not imported (1-800-FLOWERS)\n");
    // With --append the vCard entries are added: the 3 from the first import plus 3 more makes 6.
    const Result appended = Run({"import", ImportFile("android.vcf"), "--into", "p.Qvl", "--append",
                                 "--format", "vcard", "--country-code", "49"});
    EXPECT_EQ(appended.exitCode, 0) << appended.err;
    EXPECT_NE(Run({"info", "p.Qvl"}).out.find("phonebook_entries=6\n"), std::string::npos);
    // Without --append the import replaces the phonebook, so the count falls back to 3.
    const Result replaced = Run({"import", ImportFile("no-header.csv"), "--into", "p.Qvl",
                                 "--separator", ";", "--name-column", "2", "--number-column", "3"});
    EXPECT_EQ(replaced.exitCode, 0) << replaced.err;
    EXPECT_NE(Run({"info", "p.Qvl"}).out.find("phonebook_entries=3\n"), std::string::npos);
    EXPECT_NE(ReadFile(Path("p.Qvl")).find("Name=Alpha GmbH"), std::string::npos);
}

// What the export writes, the import reads back: the same names and numbers in the same order.
TEST_F(Tf10ctl, ExportedPhonebookImportsBackUnchanged) {
    ASSERT_EQ(Run({"new", "--phone", "TX22U", "-o", "source.Qvl"}).exitCode, 0);
    ASSERT_EQ(
        Run({"import", ImportFile("excel-tab.txt"), "--into", "source.Qvl", "--country-code", "49"})
            .exitCode,
        0);
    // This export is the reference that each round trip below must reproduce exactly.
    ASSERT_EQ(Run({"export", "source.Qvl", "-o", "source.txt"}).exitCode, 0);
    const std::string entries = ReadFile(Path("source.txt"));
    ASSERT_FALSE(entries.empty());
    // No --format is given for these exports or their imports.
    for (const char* file : {"book.csv", "book.vcf"}) {
        SCOPED_TRACE(file);
        ASSERT_EQ(Run({"export", "source.Qvl", "-o", file}).exitCode, 0);
        ASSERT_EQ(Run({"new", "--phone", "TX22U", "-o", "copy.Qvl"}).exitCode, 0);
        const Result imported = Run({"import", Path(file), "--into", "copy.Qvl"});
        ASSERT_EQ(imported.exitCode, 0) << imported.err;
        ASSERT_EQ(Run({"export", "copy.Qvl", "-o", "copy.txt"}).exitCode, 0);
        // The copy's export matching the reference shows names, numbers and their order survived.
        EXPECT_EQ(ReadFile(Path("copy.txt")), entries);
    }
}

TEST_F(Tf10ctl, ImportThatYieldsNothingLeavesTheDocument) {
    ASSERT_EQ(Run({"new", "--phone", "TX22U", "-o", "q.Qvl"}).exitCode, 0);
    // A first import gives the document a non-empty phonebook, so an unchanged file shows it was
    // left alone.
    ASSERT_EQ(Run({"import", ImportFile("google.csv"), "--into", "q.Qvl"}).exitCode, 0);
    const std::string before = ReadFile(Path("q.Qvl"));
    // An empty file, a header with no rows and a missing file each end with 1 and a message, and
    // the document must stay byte-identical.
    const std::vector<std::vector<std::string>> nothing = {
        {"import", ImportFile("empty.csv"), "--into", "q.Qvl"},
        {"import", ImportFile("header-only.csv"), "--into", "q.Qvl"},
        {"import", ImportFile("missing.csv"), "--into", "q.Qvl"},
    };
    for (const auto& call : nothing) {
        const Result result = Run(call);
        EXPECT_EQ(result.exitCode, 1) << call[1];
        EXPECT_NE(result.err, "") << call[1];
        EXPECT_EQ(ReadFile(Path("q.Qvl")), before) << call[1];
    }
    const std::vector<std::vector<std::string>> wrong = {
        {"import", ImportFile("google.csv")},
        {"import", ImportFile("google.csv"), "--into", "q.Qvl", "--format", "xls"},
        {"import", ImportFile("google.csv"), "--into", "q.Qvl", "--separator", "|"},
        {"import", ImportFile("google.csv"), "--into", "q.Qvl", "--prefix", "0p"},
        {"import", ImportFile("google.csv"), "--into", "q.Qvl", "--first-line", "0"},
    };
    for (const auto& call : wrong)
        EXPECT_EQ(Run(call).exitCode, 2) << call.back();
    EXPECT_EQ(ReadFile(Path("q.Qvl")), before);
}

// A stand-in serial device given to the group dialout where we may, else left in our own group;
// returns the name of the group that owns it.
std::string MakeDevice(const std::string& path) {
    // The file gets one byte so it exists with content before its group and mode are set.
    std::ofstream(path).put('\n');
    // chown with a uid of -1 leaves the owner alone and changes only the group; failure is
    // ignored, and the group stat reports is the one returned.
    if (const group* dialout = ::getgrnam("dialout"))
        (void)::chown(path.c_str(), static_cast<uid_t>(-1), dialout->gr_gid);
    ::chmod(path.c_str(), 0660);
    struct stat info {};
    ::stat(path.c_str(), &info);
    const group* owner = ::getgrgid(info.st_gid);
    // Without a group entry for the id, the number itself is returned as text.
    return owner ? owner->gr_name : std::to_string(info.st_gid);
}

// The system refuses the device, as for a user outside its group (the refusal is preloaded:
// tests run as root, where file modes refuse nothing): the tool names the device, its group and
// the command that lets the user in, and fails as a missing link.
TEST_F(Tf10ctl, RefusedDeviceNamesItsGroupAndTheFix) {
    const std::string device = Path("ttyACM3");
    const std::string group = MakeDevice(device);
    const passwd* user = ::getpwuid(::geteuid());
    ASSERT_NE(user, nullptr);
    // KABIX_COM1 points the link at the device; the preloaded library TF10_REFUSE_OPEN refuses the
    // path named in the variable of the same name, and verify_asan_link_order=0 keeps
    // AddressSanitizer from rejecting a preload placed before its runtime.
    const std::string environment =
        "KABIX_COM1=" + Quoted(device) + " TF10_REFUSE_OPEN=" + Quoted(device) +
        " LD_PRELOAD=" + Quoted(TF10_REFUSE_OPEN) + " ASAN_OPTIONS=verify_asan_link_order=0";
    const Result read = RunWith(
        environment, {"read-config", "--connection", "com", "--com-port", "1", "-o", "read.Qvl"});
    // Exit code 3 is expected, distinct from the 1 and 2 of the failure table.
    EXPECT_EQ(read.exitCode, 3) << read.err;
    for (const std::string& part :
         {"cannot open " + device + ": Permission denied", "belongs to the group " + group,
          "'sudo usermod -aG " + group + " " + user->pw_name + "'",
          std::string("log out and in again")})
        EXPECT_NE(read.err.find(part), std::string::npos) << part << "\n" << read.err;
    // The refused read must leave no document behind.
    EXPECT_FALSE(fs::exists(Path("read.Qvl")));
}

// The preload that makes the system refuse one file, as for a user outside the device's group.
std::string RefusingOpenOf(const std::string& path) {
    // The returned text has no leading space; callers append further assignments, each beginning
    // with a space.
    return "TF10_REFUSE_OPEN=" + Quoted(path) + " LD_PRELOAD=" + Quoted(TF10_REFUSE_OPEN) +
           " ASAN_OPTIONS=verify_asan_link_order=0";
}

// A pseudo-terminal stands in for a built-in serial port that answers.
class Terminal {
public:
    // The device path is set only if opening, granting and unlocking all succeed; otherwise it
    // stays empty, which the test checks.
    Terminal() : m_fd(::posix_openpt(O_RDWR | O_NOCTTY)) {
        if (m_fd >= 0 && ::grantpt(m_fd) == 0 && ::unlockpt(m_fd) == 0)
            m_path = ::ptsname(m_fd);
    }
    ~Terminal() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    const std::string& Path() const { return m_path; }

private:
    // Negative when posix_openpt failed, in which case the destructor closes nothing.
    int m_fd;
    std::string m_path;
};

TEST_F(Tf10ctl, PortsListsDevicesWhereEachPortLeadsAndWhoMayOpenThem) {
    // The terminal stays open for the whole test, so the path ttyS1 links to keeps answering.
    const Terminal terminal;
    ASSERT_FALSE(terminal.Path().empty());
    // A private device tree passed with --dev-folder, so the listing covers only what the test
    // builds.
    const std::string dev = Path("dev");
    fs::create_directories(dev + "/serial/by-id");
    const std::string usb = dev + "/ttyUSB0";
    const std::string group = MakeDevice(usb);
    std::ofstream(dev + "/ttyS0").put('\n'); // the kernel's ttyS0 without a port: not listed
    fs::create_symlink(terminal.Path(), dev + "/ttyS1");
    // The relative target "../../ttyUSB0" resolves to dev/ttyUSB0, and the listing is expected to
    // show it as that full path.
    fs::create_symlink("../../ttyUSB0", dev + "/serial/by-id/usb-Acme_Phone-if00");
    // COM1 carries a speed suffix, COM2 names a file that is absent, PABX_TCPIP is a network
    // address, and PABX_SVC is empty, which the listing reports as no entry in the port map.
    const std::string environment = RefusingOpenOf(usb) +
                                    " KABIX_CONFIG= KABIX_COM1=" + Quoted(usb + "@115200") +
                                    " KABIX_COM2=" + Quoted(dev + "/missing") +
                                    " KABIX_PABX_TCPIP=tcp:127.0.0.1:4711 KABIX_PABX_SVC=";
    const Result ports = RunWith(environment, {"ports", "--dev-folder", dev});
    ASSERT_EQ(ports.exitCode, 0) << ports.err;
    const passwd* user = ::getpwuid(::geteuid());
    ASSERT_NE(user, nullptr);
    // The ending of each line for a device the user may not open, naming its group and the command
    // that adds the user.
    const std::string refused = ": group " + group + ", you may not open it; the device belongs " +
                                "to the group " + group + ": add " + user->pw_name +
                                " to it with 'sudo usermod -aG " + group + " " + user->pw_name +
                                "', then log out and in again\n";
    // Each fragment is searched on its own, so their order in the output is not checked; the ttyS1
    // fragment ends at ": group " because the terminal's group is not known here.
    const std::vector<std::string> expected = {
        "Serial devices:\n  " + dev + "/serial/by-id/usb-Acme_Phone-if00 -> " + usb + refused,
        "\n  " + usb + refused,
        "\n  " + dev + "/ttyS1 -> " + terminal.Path() + ": group ",
        "Ports (the link library's port map):\n  COM1        " + usb + "@115200 (" + usb + ")" +
            refused,
        "\n  COM2        " + dev + "/missing: not present\n",
        "\n  PABX_SVC    leads nowhere: PABX_SVC has no entry in the port map\n",
        "\n  PABX_TCPIP  tcp:127.0.0.1:4711 (a network address)\n"};
    for (const std::string& line : expected)
        EXPECT_NE(ports.out.find(line), std::string::npos) << line << "\n" << ports.out;
    // The plain file ttyS0 must not appear anywhere in the listing.
    EXPECT_EQ(ports.out.find(dev + "/ttyS0"), std::string::npos) << ports.out;
    // The terminal answers: nothing stands in the way.
    const std::size_t terminalLine = ports.out.find(dev + "/ttyS1 -> ");
    ASSERT_NE(terminalLine, std::string::npos);
    const std::string line =
        ports.out.substr(terminalLine, ports.out.find('\n', terminalLine) - terminalLine);
    EXPECT_TRUE(line.ends_with(", you may open it")) << line;
}

} // namespace

TEST_F(Tf10ctl, ExportReportAndLabels) {
    ASSERT_EQ(Run({"new", "--phone", "TX22U", "-o", "a.Qvl"}).exitCode, 0);
    ASSERT_EQ(Run({"export", "a.Qvl", "-o", "book.csv"}).exitCode, 0);
    // A new document has an empty phonebook, so the CSV holds only its leading bytes and header
    // line, and the vCard export is empty.
    EXPECT_EQ(ReadFile(Path("book.csv")), "\xEF\xBB\xBFName,Number\r\n");
    ASSERT_EQ(Run({"export", "a.Qvl", "-o", "book.txt", "--format", "vcard"}).exitCode, 0);
    EXPECT_EQ(ReadFile(Path("book.txt")), "");
    // An unknown export format is an argument mistake, exit 2.
    EXPECT_EQ(Run({"export", "a.Qvl", "-o", "x", "--format", "xls"}).exitCode, 2);

    ASSERT_EQ(Run({"report", "a.Qvl", "--html", "r.html"}).exitCode, 0);
    const std::string html = ReadFile(Path("r.html"));
    EXPECT_NE(html.find("TX22U"), std::string::npos);
    EXPECT_EQ(html.find("6381"), std::string::npos); // the new document's PIN
    // report without an output option is an argument mistake, exit 2.
    EXPECT_EQ(Run({"report", "a.Qvl"}).exitCode, 2);
    // Values as the pages show them, in the language asked for.
    ASSERT_EQ(Run({"report", "a.Qvl", "--html", "g.html", "--language", "GER"}).exitCode, 0);
    const std::string german = ReadFile(Path("g.html"));
    // With --language GER the page shows the German text and not the identifier NEXT_CARRIER.
    EXPECT_NE(german.find("Netzbetreiber 2"), std::string::npos);
    EXPECT_EQ(german.find("NEXT_CARRIER"), std::string::npos);
    const Result pdf = Run({"report", "a.Qvl", "--pdf", "r.pdf"});
    ASSERT_EQ(pdf.exitCode, 0) << pdf.err;
    // rfind at position 0 checks that the file starts with the PDF header.
    EXPECT_EQ(ReadFile(Path("r.pdf")).rfind("%PDF", 0), 0u);
    const Result labels = Run({"labels", "a.Qvl", "--pdf", "l.pdf"});
    ASSERT_EQ(labels.exitCode, 0) << labels.err;
    // The labels are checked through pdftotext, which must be on the PATH for this test to pass.
    ASSERT_EQ(
        std::system(("pdftotext " + Quoted(Path("l.pdf")) + " " + Quoted(Path("l.txt"))).c_str()),
        0);
    EXPECT_NE(ReadFile(Path("l.txt")).find("TX22U 1-5"), std::string::npos);
    // A folder that does not exist cannot receive the labels file, so the exit code is 1.
    EXPECT_EQ(Run({"labels", "a.Qvl", "--pdf", "/nonexistent-dir/l.pdf"}).exitCode, 1);
}
