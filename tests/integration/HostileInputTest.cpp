// The real tf10ctl program given what a careless or hostile user gives it: devices, FIFOs, files
// that are no documents, read-only and linked documents, a full disk. Nothing may be lost,
// hang or be reported as success. Every run is killed after a deadline, so a hang fails the
// test instead of stopping the suite.
#include "ShellCommand.h"
#include "TempFolder.h"

#include <algorithm>
#include <arpa/inet.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sstream>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using ShellCommand::Quoted;
using ShellCommand::ReadFile;

namespace fs = std::filesystem;

using ShellCommand::Result;

// Each test gets a fresh temporary folder, and every tf10ctl run starts there, so relative names
// in the arguments refer to it.
class HostileInput : public ::testing::Test {
protected:
    // Runs tf10ctl in the test's folder, after the shell commands in prefix (limits, variables);
    // killed after 30 seconds (exit code 137).
    Result Run(const std::vector<std::string>& arguments, const std::string& prefix = {}) const {
        // prefix goes in front of timeout, so limits set there, such as ulimit, carry over to the
        // tool.
        return ShellCommand::RunInFolder(m_dir, prefix + " timeout -s KILL 30", TF10CTL, arguments);
    }

    std::string Path(const std::string& name) const { return (m_dir / name).string(); }
    // Creates a TX22 document through the tool itself and fails the test if the tool does not exit
    // with 0.
    void MakeDocument(const std::string& name) const {
        ASSERT_EQ(Run({"new", "--phone", "TX22", "-o", name}).exitCode, 0);
    }
    // The names in the test's folder, without the captured output.
    std::vector<std::string> Entries() const {
        // Names that begin with a dot are skipped and the rest are sorted, so a stray temporary
        // file left by a failed write shows up in the comparison.
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_dir))
            if (entry.path().filename().string()[0] != '.')
                names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    TempFolder m_folder{"tf10-hostile"};
    // A reference into m_folder; it is declared after m_folder, so the folder exists when the
    // reference is bound.
    const fs::path& m_dir = m_folder.Path();
};

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST_F(HostileInput, WritesNoDocumentOverAFifo) {
    MakeDocument("a.Qvl");
    // A writer that opens a FIFO with no reader blocks, so a tool that tried to write here would
    // hang until the timeout kills it.
    ASSERT_EQ(mkfifo(Path("fifo").c_str(), 0600), 0);
    for (const std::vector<std::string>& call :
         {std::vector<std::string>{"convert", "a.Qvl", "-o", "fifo"},
          std::vector<std::string>{"new", "--phone", "TX10", "-o", "fifo"}}) {
        SCOPED_TRACE(call[0]);
        const Result result = Run(call);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_TRUE(Contains(result.err, "cannot write 'fifo': it is not a regular file"))
            << result.err;
        // lstat checks the name itself, so the FIFO must still be a FIFO and not a regular file
        // put in its place.
        struct stat info {};
        ASSERT_EQ(lstat(Path("fifo").c_str(), &info), 0);
        EXPECT_TRUE(S_ISFIFO(info.st_mode));
    }
    // Neither call left another file behind.
    EXPECT_EQ(Entries(), (std::vector<std::string>{"a.Qvl", "fifo"}));
}

// Files that hold no section of any document layout are refused and never overwritten.
TEST_F(HostileInput, RefusesFilesThatAreNoDocument) {
    const std::vector<std::pair<std::string, std::string>> files{
        {"empty", ""},
        {"random", std::string("\x8f\x01\xfe[\x00\x7f\x13\xa0", 8)},
        {"nuls", std::string(4096, '\0')},
        {"notes.txt", "shopping list\r\n[milk]\r\neggs=12\r\n"}};
    // Each file is checked with info and then with convert onto itself. The bytes afterwards must
    // equal what was written, so a refused in-place convert truncates nothing.
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name);
        std::ofstream(Path(name), std::ios::binary) << bytes;
        const Result info = Run({"info", name});
        EXPECT_EQ(info.exitCode, 1);
        EXPECT_TRUE(Contains(info.err, "not a configuration document")) << info.err;
        EXPECT_EQ(Run({"convert", name, "-o", name}).exitCode, 1);
        EXPECT_EQ(ReadFile(Path(name)), bytes);
    }
    // A file under /proc is refused too, as it holds no document section.
    const Result status = Run({"info", "/proc/self/status"});
    EXPECT_EQ(status.exitCode, 1);
    EXPECT_TRUE(Contains(status.err, "not a configuration document")) << status.err;
    // A document with bad values still opens.
    EXPECT_EQ(Run({"info", std::string(TF10_DOCUMENTS_DIR) + "/broken-values.Qvl"}).exitCode, 0);
}

TEST_F(HostileInput, SavingInPlaceKeepsModeAndLinksAndRefusesReadOnly) {
    MakeDocument("a.Qvl");
    // The mode is set to 0600 before an in-place convert, and the mode bits read back (masked with
    // 07777) must still be 0600.
    ASSERT_EQ(chmod(Path("a.Qvl").c_str(), 0600), 0);
    ASSERT_EQ(Run({"convert", "a.Qvl", "-o", "a.Qvl"}).exitCode, 0);
    struct stat info {};
    ASSERT_EQ(stat(Path("a.Qvl").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0600u);

    // With the document made read-only, new must refuse with a message that says so and must leave
    // the content as it was.
    ASSERT_EQ(chmod(Path("a.Qvl").c_str(), 0444), 0);
    const std::string before = ReadFile(Path("a.Qvl"));
    const Result readOnly = Run({"new", "--phone", "TX10", "-o", "a.Qvl"});
    EXPECT_EQ(readOnly.exitCode, 1);
    EXPECT_TRUE(Contains(readOnly.err, "read-only")) << readOnly.err;
    EXPECT_EQ(ReadFile(Path("a.Qvl")), before);

    // link.Qvl points at target.Qvl, which does not exist yet. Writing through the link must
    // create the target as a regular file and keep link.Qvl a symbolic link.
    fs::create_symlink("target.Qvl", Path("link.Qvl"));
    ASSERT_EQ(Run({"new", "--phone", "TX10", "-o", "link.Qvl"}).exitCode, 0);
    EXPECT_TRUE(fs::is_symlink(Path("link.Qvl")));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(Path("target.Qvl"))));
}

// Beyond the file size limit the write fails with the system's reason; the signal that would
// kill the tool is ignored, so its temporary file is removed.
TEST_F(HostileInput, FileSizeLimitFailsTheWriteCleanly) {
    // Existing content that must survive the failed write.
    std::ofstream(Path("a.Qvl")) << "old";
    // The file size limit is set in the shell before the tool starts and is smaller than a TX22
    // document.
    const Result result = Run({"new", "--phone", "TX22", "-o", "a.Qvl"}, "ulimit -f 8 &&");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(Contains(result.err, "File too large")) << result.err;
    // The old content is kept, and Entries shows no temporary file beside it.
    EXPECT_EQ(ReadFile(Path("a.Qvl")), "old");
    EXPECT_EQ(Entries(), std::vector<std::string>{"a.Qvl"});
}

TEST_F(HostileInput, EmptyNamesAndAPinThatWouldNotBeSentAreUsageErrors) {
    MakeDocument("a.Qvl");
    // Each call passes an empty string to one option or argument. Each must be refused as a usage
    // error (exit code 2) with a message that contains "empty".
    const std::vector<std::vector<std::string>> calls{
        {"read-config", "--device", "", "-o", "x.Qvl"},
        {"read-config", "--device", "tcp:127.0.0.1:9", "-o", ""},
        {"convert", "a.Qvl", "-o", ""},
        {"info", ""},
        {"new", "--phone", "TX10", "--edition", "", "-o", "x.Qvl"},
        {"read-phonebook", "--into", "", "--device", "tcp:127.0.0.1:9"},
        {"write-config", "a.Qvl", "--reference", "", "--device", "tcp:127.0.0.1:9"},
        {"emulate", "--doc", "a.Qvl", "--save-to", "", "--listen", "127.0.0.1:9"}};
    for (const auto& call : calls) {
        SCOPED_TRACE(call[0] + " " + call[1]);
        const Result result = Run(call);
        EXPECT_EQ(result.exitCode, 2) << result.err;
        EXPECT_TRUE(Contains(result.err, "empty")) << result.err;
    }
    // None of the calls may have created x.Qvl.
    EXPECT_FALSE(fs::exists(Path("x.Qvl")));

    // A PIN given to charge-reset is a usage error as well, and the command's help text says so.
    const Result charge = Run({"charge-reset", "--pin", "1234", "--device", "tcp:127.0.0.1:9"});
    EXPECT_EQ(charge.exitCode, 2);
    EXPECT_TRUE(Contains(charge.err, "sends no PIN")) << charge.err;
    EXPECT_TRUE(Contains(Run({"charge-reset", "--help"}).out, "sends no PIN"));
}

// The link library's own reason reaches the message, instead of a time-out or a guess.
TEST_F(HostileInput, LinkFailuresNameTheirReason) {
    ASSERT_EQ(mkfifo(Path("fifo").c_str(), 0600), 0);
    struct Case {
        std::string prefix;
        std::vector<std::string> link;
        const char* reason;
    };
    // Removes both variables from the environment, so only the KABIX_CONFIG that a case sets is
    // used.
    const std::string unmapped = "env -u KABIX_COM1 -u KABIX_CONFIG";
    // Each case pairs a link setting with the reason its failure must show. Port 0 counts as
    // malformed, and so does a device name with an @ suffix; a port map file must be a readable
    // regular file.
    const Case cases[] = {
        {"", {"--device", "tcp:127.0.0.1:1"}, "cannot connect to 127.0.0.1:1: Connection refused"},
        {"", {"--device", "/nonexistent/tty"}, "cannot open /nonexistent/tty: No such file"},
        {"", {"--device", "tcp:127.0.0.1:0"}, "COM1=tcp:127.0.0.1:0 is malformed"},
        {"", {"--device", "/dev/ttyS0@1234"}, "is malformed"},
        {unmapped + " KABIX_CONFIG=/dev/zero",
         {"--connection", "com"},
         "the port map file /dev/zero (KABIX_CONFIG) cannot be read: it is not a regular file"},
        {unmapped + " KABIX_CONFIG=fifo",
         {"--connection", "com"},
         "the port map file fifo (KABIX_CONFIG) cannot be read: it is not a regular file"},
        {unmapped + " KABIX_CONFIG=missing.conf",
         {"--connection", "com"},
         "the port map file missing.conf (KABIX_CONFIG) cannot be read: No such file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        std::vector<std::string> call{"read-config", "-o", "x.Qvl", "--timer-open", "500"};
        // The link arguments of each case are appended to the same read-config call.
        call.insert(call.end(), c.link.begin(), c.link.end());
        const Result result = Run(call, c.prefix);
        // Exit code 3 marks a link failure, apart from the usage code 2 and the file code 1 seen
        // in the other tests.
        EXPECT_EQ(result.exitCode, 3) << result.err;
        EXPECT_TRUE(Contains(result.err, c.reason)) << result.err;
        // A generic installation hint must not take the place of the real reason.
        EXPECT_FALSE(Contains(result.err, "link library is installed")) << result.err;
    }
}

// A peer that accepts and closes at once is no telephone that failed to answer in time.
TEST_F(HostileInput, PeerThatClosesAtOnceIsReportedAsSuch) {
    // A loopback server on a port the system chooses: the port is left at 0 for bind, and
    // getsockname reads the one assigned.
    const int server = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(server, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    socklen_t size = sizeof address;
    ASSERT_EQ(getsockname(server, reinterpret_cast<sockaddr*>(&address), &size), 0);
    ASSERT_EQ(listen(server, 1), 0);
    // Accepts one connection and closes it at once.
    std::thread closer([server] {
        const int peer = accept(server, nullptr, nullptr);
        if (peer >= 0)
            close(peer);
    });
    const std::string device = "tcp:127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    const Result result =
        Run({"read-config", "-o", "x.Qvl", "--device", device, "--timer-open", "20000"});
    // Run returns after the tool has ended; the thread is joined before the listening socket is
    // closed.
    closer.join();
    close(server);
    // With the --timer-open of 20000, larger than the 500 used above, no time-out comes first, so
    // the message must name the closed link.
    EXPECT_EQ(result.exitCode, 3) << result.err;
    EXPECT_TRUE(Contains(result.err, "closed the link")) << result.err;
    EXPECT_FALSE(Contains(result.err, "did not answer within")) << result.err;
}

TEST_F(HostileInput, EmulatorAndSignTextsRefuseWhatTheyCannotServe) {
    MakeDocument("a.Qvl");
    // The emulator's PIN must be exactly four characters, so five is a usage error.
    const Result pin =
        Run({"emulate", "--doc", "a.Qvl", "--pin", "12345", "--listen", "127.0.0.1:9"});
    EXPECT_EQ(pin.exitCode, 2);
    EXPECT_TRUE(Contains(pin.err, "four characters")) << pin.err;
    fs::create_directory(Path("folder"));
    // A folder given as the document is refused as not a file, with exit code 1.
    const Result folder = Run({"emulate", "--doc", "folder", "--listen", "127.0.0.1:9"});
    EXPECT_EQ(folder.exitCode, 1);
    EXPECT_TRUE(Contains(folder.err, "not a file")) << folder.err;
    // sign-texts refuses a FIFO both when checking and when writing.
    ASSERT_EQ(mkfifo(Path("fifo").c_str(), 0600), 0);
    for (const std::vector<std::string>& call :
         {std::vector<std::string>{"sign-texts", "--check", "fifo"},
          std::vector<std::string>{"sign-texts", "fifo"}}) {
        const Result result = Run(call);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_TRUE(Contains(result.err, "not a file")) << result.err;
    }
}

// A document typed in a UTF-8 editor keeps its letters in code page 1252. Text whose
// characters code page 1252 lacks is kept as it stands, so that reading the saved document
// again changes nothing.
TEST_F(HostileInput, Utf8DocumentIsTakenAsCodePage1252) {
    const struct {
        std::string typed;
        std::string stored;
    } cases[] = {
        {"M\xC3\xBCller Stra\xC3\x9F"
         "e",
         "M\xFCller Stra\xDF"
         "e"},
        // Code page 1252 "Ç¢" is well-formed UTF-8 for a letter code page 1252 does not have.
        {"40\xC7\xA2G", "40\xC7\xA2G"},
        {"M\xFCller", "M\xFCller"},
    };
    // Each typed text replaces the document's UnitName value, from just after the key up to the
    // next carriage return.
    MakeDocument("a.Qvl");
    const std::string document = ReadFile(Path("a.Qvl"));
    const std::string key = "UnitName=";
    const auto at = document.find(key);
    ASSERT_NE(at, std::string::npos);
    for (const auto& c : cases) {
        std::string text = document;
        text.replace(at + key.size(), text.find('\r', at) - at - key.size(), c.typed);
        std::ofstream(Path("typed.Qvl"), std::ios::binary) << text;
        // The stored form must appear in the output followed by CRLF, and converting that output
        // again must give the same bytes.
        ASSERT_EQ(Run({"convert", "typed.Qvl", "-o", "out.Qvl"}).exitCode, 0);
        EXPECT_TRUE(Contains(ReadFile(Path("out.Qvl")), key + c.stored + "\r\n")) << c.typed;
        ASSERT_EQ(Run({"convert", "out.Qvl", "-o", "again.Qvl"}).exitCode, 0);
        EXPECT_EQ(ReadFile(Path("again.Qvl")), ReadFile(Path("out.Qvl"))) << c.typed;
    }
}

namespace {

// Builds one phonebook section in the document's CRLF form. For index 10 the header reads
// [DialName_0000000A], and the entry is named N10 with the given number as MsnExt.
std::string Entry(int index, const std::string& number) {
    char name[32];
    std::snprintf(name, sizeof name, "[DialName_%08X]\r\n", index);
    return std::string("\r\n") + name + "MelodyExt=0\r\nLoud=3\r\nName=N" + std::to_string(index) +
           "\r\nMsnExt=" + number + "\r\n";
}

} // namespace

// A full phonebook keeps its count; entries that are left unread are named, not dropped silently.
TEST_F(HostileInput, PhonebookLimitsAreSaidNotSilent) {
    MakeDocument("a.Qvl");
    const std::string base = ReadFile(Path("a.Qvl"));
    std::string full = base;
    // 252 entries are two over the limit of 250. The conversion still succeeds, warns about the
    // two beyond the limit and saves Count=250.
    for (int i = 0; i < 252; ++i)
        full += Entry(i, "030" + std::to_string(i));
    std::ofstream(Path("full.Qvl"), std::ios::binary) << full;
    const Result over = Run({"convert", "full.Qvl", "-o", "out.Qvl"});
    EXPECT_EQ(over.exitCode, 0) << over.err;
    EXPECT_TRUE(Contains(over.err, "warning")) << over.err;
    EXPECT_TRUE(Contains(over.err, "more than 250 entries: the 2 beyond")) << over.err;
    const std::string saved = ReadFile(Path("out.Qvl"));
    EXPECT_TRUE(Contains(saved, "Count=250\r\n")) << saved.substr(0, 200);
    // Reading the saved document back gives the same count with no message.
    const Result info = Run({"info", "out.Qvl"});
    EXPECT_TRUE(Contains(info.out, "phonebook_entries=250")) << info.out;
    EXPECT_EQ(info.err, "");

    // Entries 0 to 3, where index 1 has an empty number. Reading stops there, so one entry is
    // read. The message counts from 1: it names entry 2, and the three entries it leaves out are
    // indices 1 to 3.
    std::string gap = base + Entry(0, "0301") + Entry(1, "") + Entry(2, "0303") + Entry(3, "04");
    std::ofstream(Path("gap.Qvl"), std::ios::binary) << gap;
    const Result cut = Run({"info", "gap.Qvl"});
    EXPECT_EQ(cut.exitCode, 0);
    EXPECT_TRUE(Contains(cut.out, "phonebook_entries=1")) << cut.out;
    EXPECT_TRUE(Contains(cut.err, "entry 2 has no number: it and the entries after it (3 in all)"))
        << cut.err;
}

} // namespace
