/*
 * Tests the Trace facility: file logging switched on by a marker file, the format of log names and
 * time prefixes, byte dumps, assertion and system-error records, and the TF10_ASSERT macro.
 * File-level cases run the traced code in a forked child whose working folder is a fresh temporary
 * folder, and the parent then inspects the .Lg files left there. The other cases read trace output
 * through TraceCapture instead.
 */
#include "common_files/Trace.h"

#include "TempFolder.h"
#include "TraceCapture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The trace probes its marker file once per process, so each file-level case runs in a child
// process started in a fresh directory.
class TraceFiles : public ::testing::Test {
protected:
    // The child changes into the test folder and ends with _exit: 2 if chdir fails, 0 after the
    // body. Calling _exit keeps the child from returning into the test runner it copied. The
    // parent waits and requires a normal exit with status 0.
    template <typename Body> void RunInChild(Body body) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            if (chdir(dir.c_str()) != 0)
                _exit(2);
            body();
            _exit(0);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_EQ(WEXITSTATUS(status), 0);
    }

    // Counts only files with the .Lg extension, so the marker and other files in the folder are
    // ignored.
    std::vector<fs::path> LogFiles() const {
        std::vector<fs::path> logs;
        for (const auto& entry : fs::directory_iterator(dir))
            if (entry.path().extension() == ".Lg")
                logs.push_back(entry.path());
        return logs;
    }

    static std::string ReadAll(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // An empty file named ##Trace.### switches file logging on for a process started in that
    // folder.
    void CreateMarker() const { std::ofstream(dir / "##Trace.###") << ""; }

    TempFolder m_folder{"tf10-trace"};
    fs::path dir = m_folder.Path();
};

// Fifty lines and one assertion record, enough output for a log to appear whenever tracing is on.
void TraceAFewEntries() {
    for (int i = 0; i < 50; ++i)
        Trace::Line("CData", "Open()");
    Trace::AssertRecord("x.cpp", 7);
}

} // namespace

// Without the marker, the child's output produces no .Lg file at all.
TEST_F(TraceFiles, NoMarkerWritesNoLog) {
    RunInChild(TraceAFewEntries);
    EXPECT_TRUE(LogFiles().empty());
}

// Begin and the Append calls build one entry, which ends with the CRLF given in the last Append;
// Line then adds a complete entry. The name must have the S, date, dash, time, .Lg shape, and the
// file mode must be 0600. The text opens with a bracketed time of 13 characters followed by a
// bracket and a space.
TEST_F(TraceFiles, MarkerCreatesOneOwnerOnlyLogWithEntriesInOrder) {
    CreateMarker();
    RunInChild([] {
        Trace::Begin();
        Trace::Append("CData_FileExRam");
        Trace::Append(": ");
        Trace::Append("Open() a.Qvl\r\n");
        Trace::Line("CData", "Close()");
    });
    const auto logs = LogFiles();
    ASSERT_EQ(logs.size(), 1u);
    const std::string name = logs[0].filename().string();
    EXPECT_EQ(name.size(), std::string("S971030-235555.Lg").size());
    EXPECT_EQ(name[0], 'S');
    EXPECT_EQ(name[7], '-');
    struct stat info {};
    ASSERT_EQ(stat(logs[0].c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    const std::string text = ReadAll(logs[0]);
    const auto first = text.find("CData_FileExRam: Open() a.Qvl\r\n");
    const auto second = text.find("CData: Close()\r\n");
    ASSERT_NE(first, std::string::npos);
    ASSERT_NE(second, std::string::npos);
    EXPECT_LT(first, second);
    EXPECT_EQ(text[0], '[');
    EXPECT_EQ(text.substr(13, 2), "] ");
}

// Symbolic links pointing at a separate file are planted under the names LogFileName gives for
// this second and the next four, in UTC. The traced run must leave that file's content unchanged.
TEST_F(TraceFiles, LogIsNotWrittenThroughASymbolicLink) {
    CreateMarker();
    const fs::path victim = dir / "victim.txt";
    std::ofstream(victim) << "keep";
    // Plant links under every name the log could get in the next few seconds.
    std::time_t now = std::time(nullptr);
    for (int delta = 0; delta < 5; ++delta) {
        std::time_t t = now + delta;
        std::tm tm{};
        gmtime_r(&t, &tm);
        const auto name = Trace::LogFileName(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                                             tm.tm_hour, tm.tm_min, tm.tm_sec);
        fs::create_symlink(victim, dir / name);
    }
    RunInChild(TraceAFewEntries);
    EXPECT_EQ(ReadAll(victim), "keep");
}

// The name uses a two-digit year, then month and day, then time. The prefix pads milliseconds to
// three digits, so 4 becomes 004.
TEST(TraceFormat, LogFileNameAndTimePrefix) {
    EXPECT_EQ(Trace::LogFileName(1997, 10, 30, 23, 55, 55), "S971030-235555.Lg");
    EXPECT_EQ(Trace::LogFileName(2026, 1, 2, 3, 4, 5), "S260102-030405.Lg");
    EXPECT_EQ(Trace::TimePrefix(1, 2, 3, 4), "[01:02:03.004] ");
    EXPECT_EQ(Trace::TimePrefix(23, 59, 59, 999), "[23:59:59.999] ");
}

// Of 300 bytes, only the first 256 are written, each as two hex digits and a space between the
// opening brace-and-space and the closing brace. That gives 2 + 256 × 3 + 1 = 771 characters, with
// 255 ab entries after the leading 01. A zero count, or a negative count with null data, gives
// just the two braces.
TEST(TraceDump, CapsAt256BytesAndWritesBracesForEmpty) {
    TraceCapture capture;
    std::vector<std::uint8_t> bytes(300, 0xab);
    bytes[0] = 0x01;
    Trace::Dump(bytes.data(), 300);
    const std::string text = capture.Text();
    EXPECT_EQ(text.substr(0, 5), "{ 01 ");
    EXPECT_EQ(capture.Count("ab "), 255);
    EXPECT_EQ(text.back(), '}');
    EXPECT_EQ(text.size(), 2 + 256 * 3 + 1);

    capture.Clear();
    Trace::Dump(bytes.data(), 0);
    EXPECT_EQ(capture.Text(), "{ }");
    capture.Clear();
    Trace::Dump(nullptr, -3);
    EXPECT_EQ(capture.Text(), "{ }");
}

// The assertion record is the file path and line wrapped in newlines. SystemError with true writes
// the errno text and also passes it, with the caption Error, to the installed handler. The handler
// is reset afterwards, so later tests see no handler.
TEST(TraceRecords, AssertionAndSystemErrorTexts) {
    TraceCapture capture;
    Trace::AssertRecord("/src/common_files/language_info.cpp", 42);
    EXPECT_EQ(capture.Text(),
              "\nFile:/src/common_files/language_info.cpp,Line:42,ASSERT DETECTED !!\n");

    capture.Clear();
    std::string shownCaption, shownText;
    Trace::SetMessageHandler([&](const std::string& caption, const std::string& text) {
        shownCaption = caption;
        shownText = text;
    });
    Trace::SystemError(ENOENT, true);
    Trace::SetMessageHandler(nullptr);
    EXPECT_EQ(capture.Text(), "No such file or directory");
    EXPECT_EQ(shownCaption, "Error");
    EXPECT_EQ(shownText, "No such file or directory");
}

// Writes nothing when the condition holds and an assertion record when it does not.
TEST(TraceRecords, TF10AssertRecordsOnlyWhenFalse) {
    TraceCapture capture;
    TF10_ASSERT(1 + 1 == 2);
    EXPECT_TRUE(capture.Text().empty());
    TF10_ASSERT(1 + 1 == 3);
    EXPECT_TRUE(capture.Contains("ASSERT DETECTED !!"));
}

// Two processes that start tracing in the same second in the same folder keep both logs.
TEST_F(TraceFiles, NameTakenByAnotherLogGetsASuffix) {
    // Plain files already hold the names for this second and the next four. The child's log must
    // take a name containing -1.Lg and leave those five untouched, so six .Lg files exist
    // afterwards.
    CreateMarker();
    std::time_t now = std::time(nullptr);
    std::vector<fs::path> taken;
    for (int delta = 0; delta < 5; ++delta) {
        std::time_t t = now + delta;
        std::tm tm{};
        gmtime_r(&t, &tm);
        taken.push_back(dir / Trace::LogFileName(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                                                 tm.tm_hour, tm.tm_min, tm.tm_sec));
        std::ofstream(taken.back()) << "another process";
    }
    RunInChild(TraceAFewEntries);
    for (const fs::path& path : taken)
        EXPECT_EQ(ReadAll(path), "another process");
    const auto logs = LogFiles();
    ASSERT_EQ(logs.size(), taken.size() + 1);
    for (const fs::path& log : logs) {
        if (std::find(taken.begin(), taken.end(), log) != taken.end())
            continue;
        EXPECT_NE(log.filename().string().find("-1.Lg"), std::string::npos) << log;
        EXPECT_NE(ReadAll(log).find("CData: Open()"), std::string::npos);
    }
}
