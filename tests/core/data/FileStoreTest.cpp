/*
 * Tests CData_FileExRam, the section and key text store behind documents: Open(1) reads a file,
 * GetString and GetStruct look values up by section and key, and Open(0) starts a write that
 * PutString and PutStruct add to and Close completes. The DocumentStore fixture gives each test a
 * private folder and doc.Qvl path plus raw file helpers, so tests can compare exact bytes and see
 * that no other file remains. Further tests cover the reading rules, calls in the wrong state,
 * failed or abandoned writes keeping the old document, links, file modes, non-regular files, the
 * size limit, in-memory files and file name limits.
 */
#include "TempFolder.h"
#include "TraceCapture.h"
#include "data/CData.h"
#include "data/CData_FileExRam.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

class DocumentStore : public ::testing::Test {
protected:
    // Runs after the member initialisers, so dir already holds the folder path.
    void SetUp() override { path = dir + "/doc.Qvl"; }

    // Binary mode keeps the \r\n bytes exactly as given.
    void WriteFile(const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }
    std::string ReadFile() {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Lists names only, to show that a save left no file beside the document.
    std::vector<std::string> DirectoryEntries() {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir))
            names.push_back(entry.path().filename().string());
        return names;
    }

    // Declared before dir because dir is initialised from it and members initialise in declaration
    // order.
    TempFolder m_folder{"tf10-store"};
    std::string dir = m_folder.Path().string();
    std::string path;
};

struct ReadCase {
    const char* title;
    std::string file;
    const char* section;
    const char* key;
    // nullopt means GetString returns 0 and hands back the default.
    std::optional<std::string> value; // nullopt: the default is returned
};

} // namespace

TEST_F(DocumentStore, FindsValuesByTheReadingRules) {
    // Rules read from the cases: section names match without case, keys with case and untrimmed;
    // the first of duplicate keys wins; the value runs from the first = to the line end; \r\n, \n,
    // \r and \n\r all end a line; text after ] on a header line is read as a key line; a header
    // needs no closing ]; a line starting with ] is no header; in [A][B] the key lands in B; a [
    // inside a value opens no section.
    const ReadCase cases[] = {
        {"no line end after the last line", "\r\n[A]\r\nK=1\r\n[B]\r\nK=2", "B", "K", "2"},
        {"section case", "\r\n[basic_00000000]\r\nKey=1\r\n", "Basic_00000000", "Key", "1"},
        {"key keeps case", "\r\n[A]\r\nKey=1\r\n", "A", "key", std::nullopt},
        {"first of two keys wins", "[A]\r\nK=1\r\nK=2\r\n", "A", "K", "1"},
        {"key only in the next section", "[A]\r\nJ=1\r\n[B]\r\nK=2\r\n", "A", "K", std::nullopt},
        {"value holds an equals sign", "[A]\r\nName=a=b\r\n", "A", "Name", "a=b"},
        {"line feeds alone end lines", "\n[A]\nK=1\n[B]\nK=2\n", "B", "K", "2"},
        {"line feed before carriage return", "[A]\n\rK=1\n\r", "A", "K", "1"},
        {"key is not trimmed", "[A]\r\nK =1\r\n", "A", "K", std::nullopt},
        {"key must be followed by =", "[A]\r\nKK=1\r\nK=2\r\n", "A", "K", "2"},
        {"value holds brackets", "[A]\r\nK=x]y[z\r\n", "A", "K", "x]y[z"},
        {"empty value", "[A]\r\nK=\r\n", "A", "K", ""},
        {"text behind a header", "[A]K=1\r\n", "A", "K", "1"},
        {"header without bracket", "[A\r\nK=1\r\n", "A", "K", "1"},
        {"bracket line is no header", "[A]\r\n]x\r\nK=1\r\n", "A", "K", "1"},
        {"header behind a header", "[A][B]\r\nK=1\r\n", "B", "K", "1"},
        {"carriage returns alone", "[A\r[B\rK=1\r", "B", "K", "1"},
        {"bracket in a value is no header", "[A]\r\nV=a\r\nW=[B]\r\nJ=2\r\n", "A", "J", "2"},
        {"bracket in a value, no section", "[A]\r\nW=x[B]\r\nK=2\r\n", "B", "K", std::nullopt},
        {"open header at the end", "[A]\r\nK=1\r\n[B", "A", "K", "1"},
        {"empty file", "", "A", "K", std::nullopt},
        {"missing section", "[A]\r\nK=1\r\n", "C", "K", std::nullopt},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.title);
        WriteFile(c.file);
        CData_FileExRam store(path);
        ASSERT_EQ(store.Open(1), 1);
        std::string out;
        const int found = store.GetString(c.section, c.key, "dflt", out);
        // A miss must both return 0 and hand back the default.
        EXPECT_EQ(found, c.value ? 1 : 0);
        EXPECT_EQ(out, c.value.value_or("dflt"));
        EXPECT_EQ(store.Close(), 1);
    }
}

// Keys are indexed as they are asked for; the answers must not depend on the order of asking.
TEST_F(DocumentStore, AnyOrderOfLookUpsGivesTheFirstLineOfTheKey) {
    WriteFile("[A]\r\nK=1\r\nJ=2\r\nNoEquals\r\nK=3\r\na=b=c\r\nL=4\r\n"
              "[B]\r\nK=5\r\n[C]\r\nM=6\r\n");
    // Each pair is key then expected value, null for a miss; a=b finds c on the line a=b=c because
    // a line matches when it starts with the key followed by =, while NoEquals, a line without =,
    // never matches.
    const std::vector<std::vector<std::pair<const char*, const char*>>> orders = {
        {{"K", "1"}, {"J", "2"}, {"a", "b=c"}, {"L", "4"}, {"K", "1"}},
        {{"J", "2"}, {"K", "1"}, {"L", "4"}, {"a=b", "c"}, {"a", "b=c"}},
        {{"L", "4"}, {"X", nullptr}, {"K", "1"}, {"NoEquals", nullptr}, {"M", nullptr}},
        {{"a=b", "c"}, {"a", "b=c"}, {"K", "1"}, {"X", nullptr}, {"X", nullptr}},
    };
    for (const auto& order : orders) {
        CData_FileExRam store(path);
        ASSERT_EQ(store.Open(1), 1);
        for (const auto& [key, expected] : order) {
            SCOPED_TRACE(key);
            std::string out;
            EXPECT_EQ(store.GetString("A", key, "-", out), expected ? 1 : 0);
            EXPECT_EQ(out, expected ? expected : "-");
        }
        // Asking B, then A, then lower-case b shows sections are found in any order and case.
        for (const auto& [section, expected] :
             {std::pair{"B", "5"}, {"A", "1"}, {"b", "5"}, {"A", "1"}}) {
            std::string out;
            EXPECT_EQ(store.GetString(section, "K", "-", out), 1);
            EXPECT_EQ(out, expected) << section;
        }
        store.Close();
    }
}

TEST_F(DocumentStore, LargeSectionsReadInAnyOrder) {
    CData_FileExRam store(path);
    ASSERT_EQ(store.Open(0), 1);
    for (int i = 0; i < 300; ++i)
        store.PutString("Basic_00000000", "Key" + std::to_string(i), std::to_string(i));
    // A second Key7 line; the first one keeps answering 7.
    store.PutString("Basic_00000000", "Key7", "repeated");
    ASSERT_EQ(store.Close(), 1);

    ASSERT_EQ(store.Open(1), 1);
    std::string out;
    // Reading backwards in steps of three before the forward pass checks that the answers do not
    // depend on the order of asking.
    for (int i = 299; i >= 0; i -= 3) {
        ASSERT_EQ(store.GetString("Basic_00000000", "Key" + std::to_string(i), "", out), 1);
        EXPECT_EQ(out, std::to_string(i));
    }
    for (int i = 0; i < 300; ++i) {
        ASSERT_EQ(store.GetString("Basic_00000000", "Key" + std::to_string(i), "", out), 1);
        EXPECT_EQ(out, std::to_string(i));
    }
    EXPECT_EQ(store.GetString("Basic_00000000", "Key300", "", out), 0);
    store.Close();
}

TEST_F(DocumentStore, TracesOpenDefaultsAndMissingSections) {
    WriteFile("\r\n[A]\r\nK=1\r\n");
    CData_FileExRam store(path);
    TraceCapture capture;
    ASSERT_EQ(store.Open(1), 1);
    EXPECT_TRUE(capture.Contains("CData_FileExRam: Open() " + path + "\r\n"));
    // A second Open while already open is refused.
    EXPECT_EQ(store.Open(1), 0);

    std::string out;
    store.GetString("A", "J", "", out);
    store.GetString("B", "K", "", out);
    store.GetString("B", "L", "", out);
    std::uint8_t bytes[2];
    store.GetStruct("C", "K", bytes, 2);
    EXPECT_TRUE(capture.Contains("CData_FileExRam: A GetString() default: J\r\n"));
    // Section B is asked for twice but its missing-section line is traced once; each default line
    // names the section and the key.
    EXPECT_EQ(capture.Count("GetString() Section not found: B\r\n"), 1);
    EXPECT_TRUE(capture.Contains("CData_FileExRam: B GetString() default: L\r\n"));
    EXPECT_TRUE(capture.Contains("CData_FileExRam: GetStruct() Section not found: C\r\n"));
    EXPECT_TRUE(capture.Contains("CData_FileExRam: C GetStruct() default: K\r\n"));
    EXPECT_EQ(store.Close(), 1);
    EXPECT_TRUE(capture.Contains("CData_FileExRam: Close()\r\n"));
}

TEST_F(DocumentStore, RefusesCallsInTheWrongState) {
    CData_FileExRam store(path);
    TraceCapture capture;
    std::string out = "x";
    std::uint8_t bytes[2] = {7, 7};
    // Before Open, GetString returns 0 and copies the default, and GetStruct leaves the buffer
    // alone.
    EXPECT_EQ(store.GetString("A", "K", "def", out), 0);
    EXPECT_EQ(out, "def");
    EXPECT_EQ(store.GetStruct("A", "K", bytes, 2), 0);
    EXPECT_EQ(bytes[0], 7);
    EXPECT_EQ(store.PutString("A", "K", "v"), 0);
    EXPECT_EQ(store.PutStruct("A", "K", bytes, 2), 0);
    for (const char* text : {"GetString() File not opened!", "GetStruct() File not opened!",
                             "PutString() File not opened!", "PutStruct() File not opened!"})
        EXPECT_TRUE(capture.Contains(text)) << text;
    // Closing a store that was never opened still returns 1.
    EXPECT_EQ(store.Close(), 1);

    EXPECT_EQ(store.Open(1), 0); // no such file
    EXPECT_TRUE(capture.Contains("CData_FileExRam: Open() fails!\r\n"));

    ASSERT_EQ(store.Open(0), 1);
    EXPECT_EQ(store.PutString("A", "K", "v"), 1);
    // A store open for writing has no sections.
    EXPECT_EQ(store.GetString("A", "K", "def", out), 0);
    EXPECT_EQ(out, "def");
    EXPECT_EQ(store.Close(), 1);
}

TEST_F(DocumentStore, WritesOneHeaderPerRunOfASection) {
    CData_FileExRam store(path);
    ASSERT_EQ(store.Open(0), 1);
    EXPECT_EQ(store.PutString("A", "K", "1"), 1);
    EXPECT_EQ(store.PutString("A", "L", "2"), 1);
    EXPECT_EQ(store.PutString("B", "K", "3"), 1);
    EXPECT_EQ(store.Close(), 1);
    // Each header is preceded by an empty line, and A's header is written once for its two keys.
    EXPECT_EQ(ReadFile(), "\r\n[A]\r\nK=1\r\nL=2\r\n\r\n[B]\r\nK=3\r\n");
    EXPECT_EQ(DirectoryEntries(), std::vector<std::string>{"doc.Qvl"});
}

TEST_F(DocumentStore, WrittenValuesReadBackUnchanged) {
    // Brackets, equals signs, empty and space-padded values, a byte above 127 and control
    // characters must all read back byte for byte.
    const std::pair<const char*, const char*> values[] = {
        {"Plain", "Alice"},    {"Close", "a]b"},
        {"Equals", "x=y=z"},   {"Open", "[DialName_00000001]"},
        {"Empty", ""},         {"Blank", " a b "},
        {"Name", "M\xFCller"}, {"Controls", "a\tb\x01\x0B\x0C\x0Ez"},
    };
    CData_FileExRam store(path);
    ASSERT_EQ(store.Open(0), 1);
    for (const auto& [key, value] : values)
        store.PutString("Sec_00000000", key, value);
    // A following section shows that none of these values ran into the next line.
    store.PutString("Next", "Plain", "other");
    ASSERT_EQ(store.Close(), 1);

    ASSERT_EQ(store.Open(1), 1);
    for (const auto& [key, value] : values) {
        std::string out;
        EXPECT_EQ(store.GetString("Sec_00000000", key, "?", out), 1) << key;
        EXPECT_EQ(out, value) << key;
    }
    std::string out;
    EXPECT_EQ(store.GetString("Next", "Plain", "?", out), 1);
    EXPECT_EQ(out, "other");
    EXPECT_EQ(store.Close(), 1);
}

TEST_F(DocumentStore, ValueWithLineEndIsCutInsteadOfForgingKeys) {
    CData_FileExRam store(path);
    ASSERT_EQ(store.Open(0), 1);
    // The value is cut at its line end, so the text after it never appears as a MsnExt key.
    EXPECT_EQ(store.PutString("A", "Name", "x\r\nMsnExt=0900"), 1);
    ASSERT_EQ(store.Close(), 1);
    ASSERT_EQ(store.Open(1), 1);
    std::string out;
    EXPECT_EQ(store.GetString("A", "MsnExt", "", out), 0);
    EXPECT_EQ(store.GetString("A", "Name", "", out), 1);
    EXPECT_EQ(out, "x");
    store.Close();
}

TEST_F(DocumentStore, StructsStayInsideTheirLine) {
    // Bytes including ], NUL, [ and a run of 0xFF must round-trip without disturbing the lines
    // written after them.
    std::uint8_t macro[33] = {'a', ']', 0, '['};
    std::fill(std::begin(macro) + 20, std::end(macro), 0xFF);
    CData_FileExRam store(path);
    ASSERT_EQ(store.Open(0), 1);
    EXPECT_EQ(store.PutStruct("A", "MacroStruct", macro, sizeof macro), 1);
    EXPECT_EQ(store.PutString("A", "Short", "abc"), 1);
    EXPECT_EQ(store.PutString("A", "Next", "xyz"), 1);
    ASSERT_EQ(store.Close(), 1);

    ASSERT_EQ(store.Open(1), 1);
    std::uint8_t read[33] = {};
    EXPECT_EQ(store.GetStruct("A", "MacroStruct", read, sizeof read), 1);
    EXPECT_EQ(std::vector(std::begin(read), std::end(read)),
              std::vector(std::begin(macro), std::end(macro)));

    std::uint8_t shortRead[8];
    std::fill(std::begin(shortRead), std::end(shortRead), 0xEE);
    // GetStruct on a plain string line copies its bytes and zero-fills the rest: abc becomes a, b,
    // c and five zeros.
    EXPECT_EQ(store.GetStruct("A", "Short", shortRead, sizeof shortRead), 1);
    EXPECT_EQ(std::vector(std::begin(shortRead), std::end(shortRead)),
              (std::vector<std::uint8_t>{'a', 'b', 'c', 0, 0, 0, 0, 0}));

    std::fill(std::begin(shortRead), std::end(shortRead), 0xEE);
    // A missing key returns 0 and leaves the buffer as it was.
    EXPECT_EQ(store.GetStruct("A", "None", shortRead, sizeof shortRead), 0);
    EXPECT_EQ(shortRead[0], 0xEE);
    store.Close();
}

TEST_F(DocumentStore, GetStringCutsToTheBufferSize) {
    WriteFile("[A]\r\nK=abcdef\r\n");
    CData_FileExRam store(path);
    ASSERT_EQ(store.Open(1), 1);
    std::string out;
    // A size of 4 holds three characters plus the terminator, so abcdef reads as abc and the
    // default 123456 as 123.
    EXPECT_EQ(store.GetString("A", "K", "", out, 4), 1);
    EXPECT_EQ(out, "abc");
    EXPECT_EQ(store.GetString("A", "J", "123456", out, 4), 0);
    EXPECT_EQ(out, "123");
    store.Close();
}

TEST_F(DocumentStore, FailedWriteKeepsTheOldDocumentAndIsReported) {
    WriteFile("old document");
    // Ignoring SIGXFSZ makes writes past the size limit fail with an error instead of ending the
    // process.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    // 100000 bytes is far below 20000 lines of Name=0123456789, about 17 bytes each with the line
    // end.
    small.rlim_cur = 100000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);

    CData_FileExRam store(path);
    TraceCapture capture;
    ASSERT_EQ(store.Open(0), 1);
    int lastResult = 1;
    for (int i = 0; i < 20000; ++i)
        lastResult = store.PutString("DialName_00000000", "Name", "0123456789");
    EXPECT_EQ(lastResult, 0); // the failure is remembered for every later put
    // Close reports the failure, and the system's error text is kept in LastError.
    EXPECT_EQ(store.Close(), 0);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &saved), 0);

    EXPECT_TRUE(capture.Contains("CData_FileExRam: Close() fails! File too large"));
    EXPECT_EQ(store.LastError(), "File too large"); // the system's reason, for the user
    EXPECT_EQ(ReadFile(), "old document");
    // The old document, and only it, remains.
    EXPECT_EQ(DirectoryEntries(), std::vector<std::string>{"doc.Qvl"});
}

TEST_F(DocumentStore, UnfinishedOrImpossibleSavesKeepTheOldDocument) {
    WriteFile("old document");
    {
        CData_FileExRam store(path);
        ASSERT_EQ(store.Open(0), 1);
        store.PutString("A", "K", "new");
    } // destroyed while writing: the save is abandoned
    EXPECT_EQ(ReadFile(), "old document");
    EXPECT_EQ(DirectoryEntries(), std::vector<std::string>{"doc.Qvl"});

    fs::create_directory(dir + "/folder");
    fs::create_directory(dir + "/folder/inner");
    // The path names a folder that holds another folder; Open(0) must refuse and leave both in
    // place.
    CData_FileExRam store(dir + "/folder");
    EXPECT_EQ(store.Open(0), 0); // a file cannot replace a folder
    EXPECT_EQ(store.LastError(), "it is a folder");
    EXPECT_TRUE(fs::is_directory(dir + "/folder/inner"));
    // doc.Qvl and folder are the only entries.
    EXPECT_EQ(DirectoryEntries().size(), 2u);

    // A missing parent folder also makes Open(0) fail.
    store.SetFileName(dir + "/missing/doc.Qvl");
    EXPECT_EQ(store.Open(0), 0);
}

TEST_F(DocumentStore, NewDocumentGetsTheUsualMode) {
    // Fixes the umask at 022 so that the expected mode 0644 does not depend on the environment.
    const mode_t saved = umask(022);
    CData_FileExRam store(path);
    ASSERT_EQ(store.Open(0), 1);
    ASSERT_EQ(store.Close(), 1);
    umask(saved);
    struct stat info {};
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0644u);
    // Opening for writing and closing without any put yields an empty document.
    EXPECT_EQ(ReadFile(), "");
}

TEST_F(DocumentStore, SavingThroughALinkReplacesItsTarget) {
    WriteFile("old");
    fs::create_symlink(path, dir + "/link.Qvl");
    CData_FileExRam store(dir + "/link.Qvl");
    ASSERT_EQ(store.Open(0), 1);
    store.PutString("A", "K", "1");
    ASSERT_EQ(store.Close(), 1);
    // The link itself stays a link; ReadFile goes through path, the target, to see the new text.
    EXPECT_TRUE(fs::is_symlink(dir + "/link.Qvl"));
    EXPECT_EQ(ReadFile(), "\r\n[A]\r\nK=1\r\n");
}

TEST_F(DocumentStore, ReplacingKeepsModeAndRefusesReadOnlyFiles) {
    WriteFile("old");
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);
    CData_FileExRam store(path);
    ASSERT_EQ(store.Open(0), 1);
    store.PutString("A", "K", "1");
    ASSERT_EQ(store.Close(), 1);
    struct stat info {};
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    // The replaced document keeps mode 0640 instead of taking a new file's mode.
    EXPECT_EQ(info.st_mode & 07777, 0640u);

    // Read-only even for root, who could write it anyway.
    ASSERT_EQ(chmod(path.c_str(), 0444), 0);
    // Open(0) refuses with a message, and the document keeps its text.
    EXPECT_EQ(store.Open(0), 0);
    EXPECT_EQ(store.LastError(), "the file is read-only");
    EXPECT_EQ(ReadFile(), "\r\n[A]\r\nK=1\r\n");
}

TEST_F(DocumentStore, SavingThroughADanglingLinkCreatesItsTarget) {
    // The relative target doc.Qvl resolves beside the link, so the save creates path.
    fs::create_symlink("doc.Qvl", dir + "/link.Qvl");
    CData_FileExRam store(dir + "/link.Qvl");
    ASSERT_EQ(store.Open(0), 1);
    store.PutString("A", "K", "1");
    ASSERT_EQ(store.Close(), 1);
    EXPECT_TRUE(fs::is_symlink(dir + "/link.Qvl"));
    EXPECT_EQ(ReadFile(), "\r\n[A]\r\nK=1\r\n");
}

// A FIFO would block the read or be replaced by a regular file; a device would be replaced.
TEST_F(DocumentStore, NeverReadsOrReplacesWhatIsNoRegularFile) {
    const std::string fifo = dir + "/fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // A FIFO and a character device are both refused, for reading and for writing alike.
    for (const std::string& name : {fifo, std::string("/dev/null")}) {
        SCOPED_TRACE(name);
        CData_FileExRam store(name);
        EXPECT_EQ(store.Open(1), 0);
        EXPECT_EQ(store.LastError(), "it is not a regular file");
        EXPECT_EQ(store.Open(0), 0);
        EXPECT_EQ(store.LastError(), "it is not a regular file");
    }
    struct stat info {};
    ASSERT_EQ(stat(fifo.c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    ASSERT_EQ(stat("/dev/null", &info), 0);
    EXPECT_TRUE(S_ISCHR(info.st_mode));
    // Only the FIFO is in the folder, so neither a replacement nor a temporary file was made.
    EXPECT_EQ(DirectoryEntries(), std::vector<std::string>{"fifo"});
}

TEST_F(DocumentStore, RefusesDocumentsFarBeyondAnyRealOne) {
    {
        std::ofstream out(path, std::ios::binary);
        out << "\r\n[A]\r\nK=1\r\n";
    }
    // Growing the file pads it with zero bytes up to one past kMaxDocumentSize.
    fs::resize_file(path, CData_FileExRam::kMaxDocumentSize + 1);
    CData_FileExRam store(path);
    EXPECT_EQ(store.Open(1), 0);
    // The refusal names the 16 MB limit.
    EXPECT_NE(store.LastError().find("larger than 16 MB"), std::string::npos);
    // Exactly kMaxDocumentSize is accepted; the trailing zero bytes add no section, so one section
    // is counted.
    fs::resize_file(path, CData_FileExRam::kMaxDocumentSize);
    ASSERT_EQ(store.Open(1), 1);
    std::string value;
    EXPECT_EQ(store.GetString("A", "K", "", value), 1);
    store.Close();
    EXPECT_EQ(store.SectionsFound(), 1u);
}

TEST(DocumentStoreMemory, SavesAndReadsWithoutTheDisk) {
    CData_FileExRam store("/nonexistent-folder/doc.Qvl");
    // With memory files on, Open(1) finds nothing until SetMemoryFile supplies text for that name,
    // and a save lands in the memory file instead of the missing folder.
    store.UseMemoryFiles(true);
    EXPECT_EQ(store.Open(1), 0);
    store.SetMemoryFile("/nonexistent-folder/doc.Qvl", "[A]\r\nK=1\r\n");
    ASSERT_EQ(store.Open(1), 1);
    std::string value;
    EXPECT_EQ(store.GetString("A", "K", "", value), 1);
    EXPECT_EQ(value, "1");
    store.Close();
    ASSERT_EQ(store.Open(0), 1);
    store.PutString("B", "L", "2");
    ASSERT_EQ(store.Close(), 1);
    ASSERT_NE(store.MemoryFile("/nonexistent-folder/doc.Qvl"), nullptr);
    EXPECT_EQ(*store.MemoryFile("/nonexistent-folder/doc.Qvl"), "\r\n[B]\r\nL=2\r\n");
}

TEST(DocumentStoreName, TakesOnlyUsableNames) {
    CData_FileExRam store("");
    EXPECT_EQ(store.GetFileName(), "");
    EXPECT_EQ(store.SetFileName("doc.Qvl"), 1);
    char buffer[8];
    // An 8-byte buffer holds the seven characters and the terminator.
    EXPECT_EQ(store.GetFileName(buffer, sizeof buffer), 1);
    EXPECT_STREQ(buffer, "doc.Qvl");
    // One byte short: returns 0 and leaves an empty string.
    EXPECT_EQ(store.GetFileName(buffer, 7), 0);
    EXPECT_STREQ(buffer, "");

    EXPECT_EQ(store.SetFileName(std::string(CData_FileExRam::kMaxFileName, 'a')), 1);
    // One character over kMaxFileName is refused and clears the name, as the next line shows.
    EXPECT_EQ(store.SetFileName(std::string(CData_FileExRam::kMaxFileName + 1, 'a')), 0);
    EXPECT_EQ(store.GetFileName(), "");
    // An embedded NUL is refused too, leaving the store without a name, so Open fails.
    EXPECT_EQ(store.SetFileName(std::string("a\0b", 3)), 0);
    EXPECT_EQ(store.Open(1), 0);

    // FileStore() is the program-wide store whose name CData::SetFile sets; its default name ends
    // in TF10Cf.Qvl.
    EXPECT_TRUE(FileStore().GetFileName().ends_with("TF10Cf.Qvl"));
    EXPECT_EQ(CData::SetFile("/tmp/some.Qvl"), 1);
    EXPECT_EQ(FileStore().GetFileName(), "/tmp/some.Qvl");
}
