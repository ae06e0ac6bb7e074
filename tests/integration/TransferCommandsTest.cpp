// The transfer commands of tf10ctl against the telephone emulator (tf10ctl emulate), both as
// real processes joined by the real link library: over TCP loopback and over pseudo-terminals.
#include "ChildProcess.h"
#include "ShellCommand.h"
#include "TempFolder.h"

#include <algorithm>
#include <arpa/inet.h>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <netinet/in.h>
#include <poll.h>
#include <pty.h>
#include <random>
#include <signal.h>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using ShellCommand::Quoted;
using ShellCommand::ReadFile;

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Sections = std::map<std::string, std::map<std::string, std::string>>;
constexpr auto kPatience = std::chrono::seconds(20);

void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// The files of a folder in name order (backups sort by age).
std::vector<fs::path> FilesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(folder, ignored))
        files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// A document's sections and keys (the file store's syntax: "[section]", "key=value", CRLF).
Sections Parse(const std::string& text) {
    Sections sections;
    std::istringstream in(text);
    std::string line;
    std::string current;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.size() > 2 && line.front() == '[' && line.back() == ']')
            current = line.substr(1, line.size() - 2);
        else if (const auto equals = line.find('='); equals != std::string::npos)
            sections[current][line.substr(0, equals)] = line.substr(equals + 1);
    }
    return sections;
}

std::string Render(const Sections& sections) {
    std::string text;
    for (const auto& [name, keys] : sections) {
        text += "\r\n[" + name + "]\r\n";
        for (const auto& [key, value] : keys)
            text += key + "=" + value + "\r\n";
    }
    return text;
}

bool IsPhonebook(const std::string& section) {
    return section.starts_with("DialName");
}

bool IsPhonebookEntry(const std::string& section) {
    return section.starts_with("DialName_");
}

// The configuration and version sections. An empty charge multiplier travels as "0".
Sections Configuration(const Sections& sections) {
    Sections result;
    for (const auto& [name, keys] : sections)
        if (!IsPhonebook(name))
            result[name] = keys;
    if (auto basic = result.find("Basic_00000000");
        basic != result.end() && basic->second["PayMult"].empty())
        basic->second["PayMult"] = "0";
    return result;
}

// The entries. The count record is left out: the document keeps the count in the entries.
Sections Phonebook(const Sections& sections) {
    Sections result;
    for (const auto& [name, keys] : sections)
        if (IsPhonebookEntry(name))
            result[name] = keys;
    return result;
}

// The sections where a and b differ, for a readable failure.
std::string Differences(const Sections& a, const Sections& b) {
    std::string text;
    for (const auto& [name, keys] : a) {
        const auto other = b.find(name);
        if (other == b.end()) {
            text += name + " missing; ";
            continue;
        }
        for (const auto& [key, value] : keys) {
            const auto found = other->second.find(key);
            if (found == other->second.end() || found->second != value)
                text += name + "." + key + " '" + value + "' vs '" +
                        (found == other->second.end() ? "-" : found->second) + "'; ";
        }
    }
    for (const auto& [name, keys] : b)
        if (a.count(name) == 0)
            text += name + " extra; ";
    return text;
}

// Sets a key only where the telephone's document has it, so that each type keeps its fields.
void SetWhereKnown(Sections& sections, const std::string& section, const std::string& key,
                   const std::string& value) {
    const auto found = sections.find(section);
    if (found != sections.end() && found->second.count(key) != 0)
        found->second[key] = value;
}

std::string Hex8(int index) {
    char text[16];
    std::snprintf(text, sizeof text, "%08X", static_cast<unsigned>(index));
    return text;
}

// Values different from a new document's in every group, so that a group a transfer misses,
// or two records mixed up, show. seed varies them between a telephone and a document. The key
// modules' keys only where modules are fitted.
void FillValues(Sections& doc, int seed, bool modules) {
    const std::string s = std::to_string(seed);
    SetWhereKnown(doc, "Version_00000000", "SerialNo", "12345678" + s);
    SetWhereKnown(doc, "Basic_00000000", "LoudBox", seed % 2 ? "5" : "2");
    SetWhereKnown(doc, "Basic_00000000", "DialPre", s);
    SetWhereKnown(doc, "Basic_00000000", "UnitName", "Unit" + s);
    for (int i = 0; i < 126; ++i) {
        const std::string id = Hex8(i);
        const std::string n = std::to_string(i);
        SetWhereKnown(doc, "MsnPara_" + id, "Msn", "47" + s + n);
        SetWhereKnown(doc, "DialFilter_" + id, "Msn", "0190" + s + n);
        SetWhereKnown(doc, "DialVip_" + id, "Msn", "555" + s + n);
        SetWhereKnown(doc, "DialVip_" + id, "Name", "Vip" + s + n);
        SetWhereKnown(doc, "CallFilter_" + id, "Msn", "0137" + s + n);
        const auto key = doc.find("Key_" + id);
        if (key != doc.end() && key->second["KeyUse"] == "DIAL")
            SetWhereKnown(doc, "Key_" + id, "DialKeyMsn", "12" + s + n);
        if (modules)
            SetWhereKnown(doc, "KeyKM2_" + id, "DialKeyMsn", "9" + s + n);
    }
}

struct PhoneCase {
    const char* type;
    const char* madeAs; // the type `new` makes the document for (the edition may not serve it)
    bool modules;       // answering machine module and three KM2 modules
    int keys = 0;       // the type's keys, where madeAs has fewer
};

const PhoneCase kPhones[] = {
    {"TF10", "TF10", false},     {"TF14", "TF14", false},   {"TF16", "TF16", false},
    {"TX08", "TX08", false},     {"TX08U", "TX08U", false}, {"TX10", "TX10", false},
    {"TX12", "TX10", false, 40}, {"TX14", "TX14", false},   {"TX16", "TX16", false},
    {"TX20", "TX10", false},     {"TX22", "TX22", false},   {"TX22U", "TX22U", true},
};

// Gives a document made for a type with fewer keys the keys of its own type, as the last key.
void AddKeys(Sections& doc, int keys) {
    std::string last;
    for (int i = 0; i < keys; ++i) {
        const auto key = doc.find("Key_" + Hex8(i));
        if (key != doc.end())
            last = key->first;
        else if (!last.empty())
            doc["Key_" + Hex8(i)] = doc[last];
    }
}

// A child process with its standard output and error on one pipe.
class Child {
public:
    explicit Child(const std::vector<std::string>& arguments) {
        m_output = ChildProcess::SpawnWithPipe(TF10CTL, arguments, true, m_pid);
    }
    ~Child() {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
        if (m_output >= 0)
            close(m_output);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    // Reads until the output holds text count times; false when the patience runs out.
    bool WaitFor(const std::string& text, int count = 1) {
        const auto deadline = Clock::now() + kPatience;
        while (Occurrences(text) < count) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            pollfd watch = {m_output, POLLIN, 0};
            if (left.count() <= 0 || poll(&watch, 1, static_cast<int>(left.count())) <= 0)
                return false;
            char buffer[1024];
            const ssize_t got = read(m_output, buffer, sizeof buffer);
            if (got <= 0)
                return false;
            output.append(buffer, static_cast<std::size_t>(got));
        }
        return true;
    }
    int Occurrences(const std::string& text) const {
        int count = 0;
        for (auto at = output.find(text); at != std::string::npos; at = output.find(text, at + 1))
            ++count;
        return count;
    }
    // The last "transfer finished" line.
    std::string LastReport() const {
        const auto at = output.rfind("transfer finished");
        return at == std::string::npos ? std::string()
                                       : output.substr(at, output.find('\n', at) - at);
    }
    bool Started() const { return m_pid > 0; }
    // Sends the signal and returns the exit code; -1 when the process did not exit normally.
    int Stop(int signal) {
        kill(m_pid, signal);
        int status = 0;
        waitpid(m_pid, &status, 0);
        m_pid = -1;
        char buffer[1024];
        for (ssize_t got; (got = read(m_output, buffer, sizeof buffer)) > 0;)
            output.append(buffer, static_cast<std::size_t>(got));
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string output;

private:
    pid_t m_pid = -1;
    int m_output = -1;
};

using ToolResult = ShellCommand::Result;

class TransferCommands : public ::testing::Test {
protected:
    void SetUp() override {
        // A profile of our own: defaults, and the switches that enable TX12 and TX20.
        fs::create_directories(m_dir / "config/orvex");
        WriteFile(m_dir / "config/orvex/TF10Cf.conf", "[Settings]\nTX12=1\nTX20=1\n");
        setenv("HOME", m_dir.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (m_dir / "config").c_str(), 1);
    }
    void TearDown() override { m_emulator.reset(); }

    std::string Path(const std::string& name) const { return (m_dir / name).string(); }

    // Runs tf10ctl to its end in the test's folder.
    ToolResult Tool(const std::vector<std::string>& arguments) const {
        return ShellCommand::RunInFolder(m_dir, "", TF10CTL, arguments);
    }

    // A transfer command on the emulator's endpoint. The emulator listens again shortly after
    // each link, so a refused connection is tried again for a while.
    ToolResult Transfer(std::vector<std::string> arguments) {
        arguments.insert(arguments.end(), {"--device", m_device});
        ToolResult result;
        for (int attempt = 0; attempt < 100; ++attempt) {
            result = Tool(arguments);
            if (result.exitCode != 3 || result.err.find("cannot open") == std::string::npos)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
        }
        return result;
    }

    // A telephone's document: a new document of its type with values of its own.
    std::string MakePhone(const PhoneCase& phone, const std::string& name, int seed = 1) {
        const std::string path = Path(name);
        EXPECT_EQ(Tool({"new", "--phone", phone.madeAs, "-o", path}).exitCode, 0);
        Sections doc = Parse(ReadFile(path));
        doc["Version_00000000"]["PhoneType"] = phone.type;
        AddKeys(doc, phone.keys);
        if (phone.modules) {
            doc["VersionModule_00000000"]["ModuleType"] = "AB";
            for (int m = 1; m <= 3; ++m)
                doc["VersionModule_0000000" + std::to_string(m)]["ModuleType"] = "KM2";
        }
        FillValues(doc, seed, phone.modules);
        WriteFile(path, Render(doc));
        return path;
    }

    // Starts the emulator on TCP loopback with the given document and options.
    void StartEmulator(const std::string& doc, std::vector<std::string> options = {}) {
        // Port 0: the emulator takes a free port and names it in its first line.
        std::vector<std::string> arguments = {"emulate",
                                              "--doc",
                                              doc,
                                              "--listen",
                                              "127.0.0.1:0",
                                              "--save-to",
                                              Path("phone-saved.Qvl")};
        arguments.insert(arguments.end(), options.begin(), options.end());
        m_emulator = std::make_unique<Child>(arguments);
        ASSERT_TRUE(m_emulator->WaitFor("emulating")) << m_emulator->output;
        ASSERT_TRUE(m_emulator->WaitFor("\n")) << m_emulator->output;
        const std::string endpoint = ChildProcess::AnnouncedEndpoint(m_emulator->output);
        ASSERT_FALSE(endpoint.empty()) << m_emulator->output;
        m_device = "tcp:" + endpoint;
    }
    // Waits until the emulator has reported and saved the n-th link.
    void AwaitLinks(int n) {
        ASSERT_TRUE(m_emulator->WaitFor("saved " + Path("phone-saved.Qvl"), n))
            << m_emulator->output;
    }
    Sections Saved() { return Parse(ReadFile(Path("phone-saved.Qvl"))); }

    TempFolder m_folder{"tf10ctl-transfer"};
    fs::path m_dir = m_folder.Path();
    std::unique_ptr<Child> m_emulator;
    std::string m_device;
};

class EveryPhone : public TransferCommands, public ::testing::WithParamInterface<PhoneCase> {};

TEST_P(EveryPhone, ReadGivesTheTelephonesDocumentAndWriteStoresTheDocument) {
    const PhoneCase& phone = GetParam();
    StartEmulator(MakePhone(phone, "phone.Qvl"));

    const ToolResult read = Transfer({"read-config", "-o", Path("read.Qvl")});
    ASSERT_EQ(read.exitCode, 0) << read.err;
    AwaitLinks(1);
    const Sections got = Configuration(Parse(ReadFile(Path("read.Qvl"))));
    EXPECT_EQ(got.at("Version_00000000").at("PhoneType"), phone.type);
    EXPECT_EQ(got.at("DialVip_00000009").at("Name"), "Vip19");
    const Sections telephone = Configuration(Saved());
    EXPECT_EQ(Differences(got, telephone), "");

    // A document with other values of its own, written to the telephone.
    Sections doc = Parse(ReadFile(Path("read.Qvl")));
    FillValues(doc, 2, phone.modules);
    WriteFile(Path("write.Qvl"), Render(doc));
    const ToolResult write = Transfer({"write-config", Path("write.Qvl"), "--no-backup"});
    ASSERT_EQ(write.exitCode, 0) << write.err;
    AwaitLinks(2);
    Sections written = Configuration(doc);
    Sections stored = Configuration(Saved());
    // The telephone keeps its own version records (type, serial number, firmware, modules).
    for (Sections* sections : {&written, &stored})
        std::erase_if(*sections, [](const auto& s) { return s.first.starts_with("Version"); });
    EXPECT_EQ(Differences(written, stored), "");
    EXPECT_EQ(stored.at("DialVip_00000009").at("Name"), "Vip29");
}

INSTANTIATE_TEST_SUITE_P(Types, EveryPhone, ::testing::ValuesIn(kPhones),
                         [](const auto& info) { return std::string(info.param.type); });

TEST_F(TransferCommands, PhonebookOfTwoHundredFiftyEntriesMakesTheRoundTrip) {
    StartEmulator(MakePhone({"TX22U", "TX22U", false}, "phone.Qvl"));
    Sections doc = Parse(ReadFile(Path("phone.Qvl")));
    for (int i = 0; i < 250; ++i) {
        auto& entry = doc["DialName_" + Hex8(i)];
        char name[16];
        std::snprintf(name, sizeof name, "Name%03d", i);
        entry = {{"MelodyExt", "0"},
                 {"Loud", "3"},
                 {"Name", name},
                 {"MsnExt", "0301234" + std::to_string(i)}};
    }
    doc["DialNameBasic_00000000"]["Count"] = "250";
    WriteFile(Path("book.Qvl"), Render(doc));

    const ToolResult write = Transfer({"write-phonebook", Path("book.Qvl"), "--no-backup"});
    ASSERT_EQ(write.exitCode, 0) << write.err;
    AwaitLinks(1);
    // Read into a copy of the document: its configuration stays, its phonebook is replaced.
    Sections other = doc;
    std::erase_if(other, [](const auto& s) { return IsPhonebook(s.first); });
    WriteFile(Path("into.Qvl"), Render(other));
    const ToolResult read = Transfer({"read-phonebook", "--into", Path("into.Qvl")});
    ASSERT_EQ(read.exitCode, 0) << read.err;
    const Sections got = Parse(ReadFile(Path("into.Qvl")));
    const Sections book = Phonebook(got);
    EXPECT_EQ(book.size(), 250u);
    EXPECT_EQ(Differences(Phonebook(Parse(ReadFile(Path("book.Qvl")))), book), "");
    EXPECT_EQ(got.at("DialVip_00000009").at("Name"), "Vip19");
}

TEST_F(TransferCommands, UnansweredBlockIsSentSixTimesThenTheTransferFails) {
    StartEmulator(MakePhone({"TX10", "TX10", false}, "phone.Qvl"), {"--loss", "1"});
    WriteFile(Path("old.Qvl"), "old");
    const ToolResult read =
        Transfer({"read-config", "-o", Path("old.Qvl"), "--repeat", "5", "--timer-data", "50"});
    EXPECT_EQ(read.exitCode, 4) << read.err;
    EXPECT_NE(read.err.find("State_Rx_Version"), std::string::npos) << read.err;
    AwaitLinks(1);
    EXPECT_NE(m_emulator->LastReport().find("6 blocks received, 0 answered"), std::string::npos)
        << m_emulator->output;
    EXPECT_EQ(ReadFile(Path("old.Qvl")), "old");
}

TEST_F(TransferCommands, WrongPinIsRefusedAndNothingIsStored) {
    const std::string phone = MakePhone({"TX14", "TX14", false}, "phone.Qvl");
    StartEmulator(phone, {"--pin", "1234"});
    const std::string doc = MakePhone({"TX14", "TX14", false}, "doc.Qvl", 2);
    const std::string before = ReadFile(doc);
    const ToolResult write = Transfer({"write-config", doc, "--pin", "9999", "--no-backup"});
    EXPECT_EQ(write.exitCode, 5) << write.err;
    EXPECT_NE(write.err.find("--pin"), std::string::npos) << write.err;
    AwaitLinks(1);
    EXPECT_NE(m_emulator->LastReport().find("0 stored"), std::string::npos);
    EXPECT_NE(m_emulator->LastReport().find("PIN refused"), std::string::npos);
    EXPECT_EQ(ReadFile(doc), before);

    EXPECT_EQ(Transfer({"write-config", doc, "--pin", "1234", "--no-backup"}).exitCode, 0);
    EXPECT_EQ(Tool({"write-config", doc, "--pin", "12345", "--device", m_device}).exitCode, 2);
}

TEST_F(TransferCommands, LinkDroppedInTheMiddleLeavesTheDocumentUntouched) {
    StartEmulator(MakePhone({"TX16", "TX16", false}, "phone.Qvl"), {"--drop-after", "20"});
    const std::string old = MakePhone({"TX16", "TX16", false}, "old.Qvl", 2);
    const std::string before = ReadFile(old);
    const ToolResult read = Transfer({"read-config", "-o", old});
    EXPECT_EQ(read.exitCode, 4) << read.err;
    EXPECT_EQ(ReadFile(old), before);
    const ToolResult book = Transfer({"read-phonebook", "--into", old});
    EXPECT_EQ(book.exitCode, 0) << book.err;
}

TEST_F(TransferCommands, AnswerWithADamagedBlockIdEndsTheTransfer) {
    // A well-framed block that no record can take is not repeated: the transfer fails.
    StartEmulator(MakePhone({"TX10", "TX10", false}, "phone.Qvl"), {"--corrupt", "1"});
    const ToolResult read = Transfer({"read-config", "-o", Path("read.Qvl")});
    EXPECT_EQ(read.exitCode, 4) << read.err;
    EXPECT_FALSE(fs::exists(Path("read.Qvl")));
}

TEST_F(TransferCommands, SecondUnchangedWriteToATX20SendsOnlyWhatMustGo) {
    StartEmulator(MakePhone({"TX20", "TX10", false}, "phone.Qvl"));
    ASSERT_EQ(
        Transfer({"read-config", "-o", Path("doc.Qvl"), "--reference", Path("ref.Qvl")}).exitCode,
        0);
    AwaitLinks(1);
    ASSERT_EQ(
        Transfer({"write-config", Path("doc.Qvl"), "--reference", Path("ref.Qvl"), "--no-backup"})
            .exitCode,
        0);
    AwaitLinks(2);
    // The version request, the basic block 0 request of the count, the PIN block and the ten
    // keys; TX20 has no module version records and no audio record.
    EXPECT_NE(m_emulator->LastReport().find("13 blocks received, 2 answered, 10 stored"),
              std::string::npos)
        << m_emulator->LastReport();
    // Without the reference every group goes.
    ASSERT_EQ(Transfer({"write-config", Path("doc.Qvl"), "--no-backup"}).exitCode, 0);
    AwaitLinks(3);
    EXPECT_EQ(m_emulator->LastReport().find("13 blocks received"), std::string::npos);
}

TEST_F(TransferCommands, DiffListsPhonebookChangesAndSpeaksJson) {
    Sections doc = Parse(ReadFile(MakePhone({"TX10", "TX10", false}, "a.Qvl")));
    const auto entry = [](const char* name, const char* number) {
        return std::map<std::string, std::string>{
            {"MelodyExt", "0"}, {"Loud", "3"}, {"Name", name}, {"MsnExt", number}};
    };
    doc["DialName_00000000"] = entry("Alice", "0301");
    doc["DialName_00000001"] = entry("Bob", "0302");
    doc["DialNameBasic_00000000"]["Count"] = "2";
    WriteFile(Path("a.Qvl"), Render(doc));
    doc["DialName_00000001"] = entry("Carol", "0303");
    doc["DialName_00000000"]["MsnExt"] = "0399";
    WriteFile(Path("b.Qvl"), Render(doc));

    const ToolResult text = Tool({"diff", Path("a.Qvl"), Path("b.Qvl")});
    EXPECT_EQ(text.exitCode, 1);
    EXPECT_NE(text.out.find("Phonebook: 1 added, 1 changed, 1 removed"), std::string::npos)
        << text.out;
    const ToolResult json = Tool({"diff", "--json", Path("a.Qvl"), Path("b.Qvl")});
    EXPECT_EQ(json.exitCode, 1);
    EXPECT_EQ(json.out.rfind("{\"equal\":false,", 0), 0u) << json.out;
    EXPECT_NE(json.out.find("{\"change\":\"removed\",\"name\":\"Bob\""), std::string::npos)
        << json.out;
    EXPECT_EQ(Tool({"diff", Path("a.Qvl"), Path("a.Qvl")}).exitCode, 0);
    EXPECT_EQ(Tool({"diff", Path("a.Qvl")}).exitCode, 2);
    EXPECT_EQ(Tool({"diff", Path("a.Qvl"), Path("missing.Qvl")}).exitCode, 2);
}

// Transfers one right after the other, as a shell script runs them: no pause, no second try.
// A telephone read and written back unchanged is then exactly what it was.
TEST_F(TransferCommands, ScriptRunsTransfersBackToBackAndAnUnchangedWriteChangesNothing) {
    const struct {
        PhoneCase phone;
        const char* firmware;
    } cases[] = {{{"TX22", "TX22", true}, "3.30"}, {{"TX14", "TX14", false}, "3.00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.phone.type);
        fs::remove(Path("first.Qvl"));
        fs::remove(Path("read.Qvl"));
        const std::string phone = MakePhone(c.phone, "phone.Qvl");
        Sections doc = Parse(ReadFile(phone));
        doc["Version_00000000"]["Version"] = c.firmware;
        WriteFile(phone, Render(doc));
        StartEmulator(phone);
        ASSERT_EQ(Transfer({"read-config", "-o", Path("first.Qvl")}).exitCode, 0);
        AwaitLinks(1);
        const std::string before = ReadFile(Path("phone-saved.Qvl"));

        const std::string tool = Quoted(TF10CTL);
        const std::string device = Quoted(m_device);
        WriteFile(Path("transfers.sh"),
                  "set -e\n" + tool + " read-config --device " + device + " -o read.Qvl\n" + tool +
                      " write-config read.Qvl --no-backup --device " + device + "\n");
        const int status = std::system(
            ("cd " + Quoted(m_dir.string()) + " && sh transfers.sh 2>script.err").c_str());
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << ReadFile(Path("script.err"));
        AwaitLinks(3);
        EXPECT_EQ(ReadFile(Path("phone-saved.Qvl")), before);
    }
}

TEST_F(TransferCommands, WriteKeepsABackupAndTheBackupRestoresTheTelephone) {
    const std::string phone = MakePhone({"TX22U", "TX22U", true}, "phone.Qvl");
    StartEmulator(phone);
    const std::string doc = MakePhone({"TX22U", "TX22U", true}, "doc.Qvl", 2);

    const ToolResult write = Transfer({"write-config", doc, "--show-changes"});
    ASSERT_EQ(write.exitCode, 0) << write.err;
    AwaitLinks(2);
    // The change list names settings as the pages do, before anything was written.
    EXPECT_NE(write.out.find("Changes to be written:"), std::string::npos) << write.out;
    EXPECT_NE(write.out.find("Telephone \u203A Unit name Unit1 \u2192 Unit2"), std::string::npos)
        << write.out;
    const std::vector<fs::path> backups = FilesIn(m_dir / "backups");
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(backups[0].filename().string().rfind("Unit1-", 0), 0u) << backups[0];
    EXPECT_NE(write.err.find(backups[0].string()), std::string::npos) << write.err;

    // The backup is the telephone as it was; the telephone is now the document.
    EXPECT_EQ(Tool({"diff", phone, backups[0].string()}).exitCode, 0);
    const ToolResult changed = Tool({"diff", phone, Path("phone-saved.Qvl")});
    EXPECT_EQ(changed.exitCode, 1);
    EXPECT_NE(changed.out.find("Unit name Unit1 \u2192 Unit2"), std::string::npos) << changed.out;

    // Restoring is writing the backup; afterwards nothing differs from the old telephone.
    const ToolResult restore = Transfer({"write-config", backups[0].string(), "--no-backup"});
    ASSERT_EQ(restore.exitCode, 0) << restore.err;
    AwaitLinks(3);
    const ToolResult same = Tool({"diff", phone, Path("phone-saved.Qvl")});
    EXPECT_EQ(same.exitCode, 0) << same.out;
    EXPECT_EQ(same.out, "");
}

TEST_F(TransferCommands, BackupsBeyondTheKeptCountAreRemovedAndAFailedBackupWritesNothing) {
    fs::create_directories(m_dir / "config/orvex");
    WriteFile(m_dir / "config/orvex/TF10Cf.conf",
              "[Settings]\nTX12=1\nTX20=1\n[SafeWrite]\nBackupKeep=2\n");
    const std::string phone = MakePhone({"TX10", "TX10", false}, "phone.Qvl");
    StartEmulator(phone);
    for (int run = 1; run <= 3; ++run) {
        const ToolResult write = Transfer({"write-config", phone, "--backup-dir", Path("keep")});
        ASSERT_EQ(write.exitCode, 0) << write.err;
        AwaitLinks(2 * run);
    }
    EXPECT_EQ(FilesIn(m_dir / "keep").size(), 2u);

    // Nobody answers: no backup, so nothing is written.
    const std::string nobody = "tcp:127.0.0.1:" + std::to_string(ChildProcess::FreeLoopbackPort());
    const ToolResult refused = Tool({"write-config", phone, "--device", nobody});
    EXPECT_EQ(refused.exitCode, 3) << refused.err;
    EXPECT_NE(refused.err.find("--no-backup"), std::string::npos) << refused.err;
}

TEST_F(TransferCommands, VerifyReportsTheSettingsTheTelephoneDidNotTake) {
    const std::string phone = MakePhone({"TX14", "TX14", false}, "phone.Qvl");
    // The telephone acknowledges the VIP entries' blocks but keeps its own.
    StartEmulator(phone, {"--ignore-block", "0x62"});
    const std::string doc = MakePhone({"TX14", "TX14", false}, "doc.Qvl", 2);
    const ToolResult write = Transfer({"write-config", doc, "--no-backup", "--verify"});
    EXPECT_EQ(write.exitCode, 6) << write.err;
    EXPECT_NE(write.out.find("Not taken by the telephone:"), std::string::npos) << write.out;
    EXPECT_NE(write.out.find("VIP list \u203A VIP 10: Name Vip19 \u2192 Vip29"), std::string::npos)
        << write.out;
    EXPECT_EQ(write.out.find("Unit name"), std::string::npos) << write.out;

    // A telephone that takes everything verifies clean.
    m_emulator.reset();
    StartEmulator(phone);
    const ToolResult clean = Transfer({"write-config", doc, "--no-backup", "--verify"});
    EXPECT_EQ(clean.exitCode, 0) << clean.err << clean.out;
    EXPECT_NE(clean.err.find("verified"), std::string::npos) << clean.err;
}

TEST_F(TransferCommands, UnservedTelephoneTypeAndAbsentTelephone) {
    StartEmulator(MakePhone({"TF20", "TF10", false}, "phone.Qvl"));
    const ToolResult refused = Transfer({"read-config", "-o", Path("read.Qvl")});
    EXPECT_EQ(refused.exitCode, 4) << refused.err;
    EXPECT_FALSE(fs::exists(Path("read.Qvl")));

    // Nobody listens, or a device that answers nothing.
    const std::string nobody = "tcp:127.0.0.1:" + std::to_string(ChildProcess::FreeLoopbackPort());
    EXPECT_EQ(Tool({"read-config", "-o", Path("r.Qvl"), "--device", nobody}).exitCode, 3);
    int master = -1;
    int slave = -1;
    char name[64];
    ASSERT_EQ(openpty(&master, &slave, name, nullptr, nullptr), 0);
    const ToolResult silent =
        Tool({"read-config", "-o", Path("r.Qvl"), "--device", name, "--timer-open", "300"});
    EXPECT_EQ(silent.exitCode, 3) << silent.err;
    EXPECT_NE(silent.err.find("did not answer"), std::string::npos) << silent.err;
    close(master);
    close(slave);
    EXPECT_EQ(Tool({"read-config", "--device", nobody}).exitCode, 2);
    EXPECT_EQ(Tool({"write-config", "--device", nobody}).exitCode, 2);
}

// Two pseudo-terminal pairs joined by the test: the emulator on one, tf10ctl on the other, as
// two programs on the two ends of a serial cable.
class PtyCable {
public:
    // corruption: the share of chunks from end 0 to end 1 in which one bit is flipped, so that
    // the frame check finds the damage.
    explicit PtyCable(double corruption = 0) : m_corruption(corruption) {
        for (End& end : m_ends)
            if (openpty(&end.master, &end.slave, end.name, nullptr, nullptr) != 0)
                return;
        m_relay = std::thread([this] { Relay(); });
    }
    ~PtyCable() {
        m_stop = true;
        if (m_relay.joinable())
            m_relay.join();
        for (End& end : m_ends) {
            close(end.master);
            close(end.slave);
        }
    }
    std::string Name(int end) const { return m_ends[static_cast<unsigned>(end)].name; }

private:
    struct End {
        int master = -1;
        int slave = -1;
        char name[64] = {};
    };
    void Relay() {
        while (!m_stop) {
            pollfd watch[2] = {{m_ends[0].master, POLLIN, 0}, {m_ends[1].master, POLLIN, 0}};
            if (poll(watch, 2, 20) <= 0)
                continue;
            for (int i = 0; i < 2; ++i) {
                if (!(watch[i].revents & POLLIN))
                    continue;
                char buffer[512];
                const ssize_t got = read(watch[i].fd, buffer, sizeof buffer);
                if (got <= 0)
                    continue;
                if (i == 0 && m_chance(m_random) < m_corruption) {
                    buffer[m_random() % static_cast<unsigned>(got)] ^= 0x04;
                    ++damaged;
                }
                [[maybe_unused]] const ssize_t put =
                    write(m_ends[static_cast<unsigned>(1 - i)].master, buffer,
                          static_cast<std::size_t>(got));
            }
        }
    }

public:
    std::atomic<int> damaged{0};

private:
    std::array<End, 2> m_ends;
    double m_corruption;
    std::mt19937 m_random{7};
    std::uniform_real_distribution<double> m_chance{0, 1};
    std::atomic<bool> m_stop{false};
    std::thread m_relay;
};

TEST_F(TransferCommands, ReadAndWriteOverASerialCable) {
    PtyCable cable;
    const std::string phone = MakePhone({"TX10", "TX10", false}, "phone.Qvl");
    m_emulator = std::make_unique<Child>(
        std::vector<std::string>{"emulate", "--doc", phone, "--device", cable.Name(0), "--save-to",
                                 Path("phone-saved.Qvl")});
    ASSERT_TRUE(m_emulator->WaitFor("emulating")) << m_emulator->output;
    m_device = cable.Name(1);
    const ToolResult read = Transfer({"read-config", "-o", Path("read.Qvl")});
    ASSERT_EQ(read.exitCode, 0) << read.err;
    AwaitLinks(1);
    const Sections got = Configuration(Parse(ReadFile(Path("read.Qvl"))));
    EXPECT_EQ(Differences(got, Configuration(Saved())), "");
    EXPECT_EQ(Transfer({"write-phonebook", Path("read.Qvl"), "--no-backup"}).exitCode, 0);
}

TEST_F(TransferCommands, LossAndLineCorruptionAreOvercomeByTheRepeats) {
    // 10% of the blocks go unanswered, 5% of what the telephone sends is damaged on the line.
    PtyCable cable(0.05);
    const std::string phone = MakePhone({"TX22U", "TX22U", true}, "phone.Qvl");
    m_emulator = std::make_unique<Child>(
        std::vector<std::string>{"emulate", "--doc", phone, "--device", cable.Name(0), "--save-to",
                                 Path("phone-saved.Qvl"), "--loss", "0.1", "--seed", "3"});
    ASSERT_TRUE(m_emulator->WaitFor("emulating")) << m_emulator->output;
    m_device = cable.Name(1);
    const ToolResult read =
        Transfer({"read-config", "-o", Path("read.Qvl"), "--timer-data", "150"});
    ASSERT_EQ(read.exitCode, 0) << read.err;
    AwaitLinks(1);
    EXPECT_GT(cable.damaged, 0);
    const Sections got = Configuration(Parse(ReadFile(Path("read.Qvl"))));
    EXPECT_EQ(Differences(got, Configuration(Saved())), "");
}

TEST_F(TransferCommands, PinAndChargeCounterResets) {
    StartEmulator(MakePhone({"TX20", "TX10", false}, "phone.Qvl"));
    const ToolResult pin = Transfer({"pin-reset", "--phone", "TX20"});
    EXPECT_EQ(pin.exitCode, 0) << pin.err;
    AwaitLinks(1);
    EXPECT_NE(m_emulator->LastReport().find("PIN reset"), std::string::npos);
    const ToolResult charge = Transfer({"charge-reset"});
    EXPECT_EQ(charge.exitCode, 0) << charge.err;
    AwaitLinks(2);
    EXPECT_NE(m_emulator->LastReport().find("charge counters reset"), std::string::npos);
    // A telephone without the command: said so, and nothing sent.
    const ToolResult none = Tool({"pin-reset", "--phone", "TX14", "--device", m_device});
    EXPECT_EQ(none.exitCode, 4);
    EXPECT_NE(none.err.find("offers no PIN reset"), std::string::npos) << none.err;
}

TEST_F(TransferCommands, InterruptCancelsAndKeepsTheOldDocument) {
    StartEmulator(MakePhone({"TX10", "TX10", false}, "phone.Qvl"), {"--delay", "200"});
    WriteFile(Path("old.Qvl"), "old");
    Child tool({"read-config", "-o", Path("old.Qvl"), "--device", m_device});
    ASSERT_TRUE(tool.WaitFor("State_Rx_Version")) << tool.output;
    EXPECT_EQ(tool.Stop(SIGINT), 130);
    EXPECT_NE(tool.output.find("cancelled"), std::string::npos) << tool.output;
    EXPECT_EQ(ReadFile(Path("old.Qvl")), "old");
}

// A write cut after the telephone took some of its blocks is no harmless failure: the telephone
// may now hold a mix of old and new values, and the step it failed at is named.
TEST_F(TransferCommands, InterruptedWriteSaysTheTelephoneMayBePartlyWritten) {
    StartEmulator(MakePhone({"TX22", "TX22", false}, "phone.Qvl"), {"--drop-after", "40"});
    Sections doc = Parse(ReadFile(Path("phone.Qvl")));
    for (int i = 0; i < 100; ++i)
        doc["DialName_" + Hex8(i)] = {{"MelodyExt", "0"},
                                      {"Loud", "3"},
                                      {"Name", "Name" + std::to_string(i)},
                                      {"MsnExt", "0301" + std::to_string(i)}};
    WriteFile(Path("book.Qvl"), Render(doc));
    const ToolResult book = Transfer({"write-phonebook", Path("book.Qvl"), "--no-backup"});
    EXPECT_EQ(book.exitCode, 4) << book.err;
    EXPECT_NE(book.err.find("may now be partly written"), std::string::npos) << book.err;
    EXPECT_NE(book.err.find("at State_Tx_DialName"), std::string::npos) << book.err;
    EXPECT_EQ(book.err.find("the start"), std::string::npos) << book.err;

    // The emulator drops only its first link: a fresh one for the configuration.
    m_emulator.reset();
    StartEmulator(Path("phone.Qvl"), {"--drop-after", "40"});
    const ToolResult config = Transfer({"write-config", Path("book.Qvl"), "--no-backup"});
    EXPECT_EQ(config.exitCode, 4) << config.err;
    EXPECT_NE(config.err.find("may now be partly written"), std::string::npos) << config.err;
    EXPECT_EQ(config.err.find("the start"), std::string::npos) << config.err;
}

TEST_F(TransferCommands, WriteWhoseReferenceCannotBeSavedSaysTheTelephoneWasWritten) {
    StartEmulator(MakePhone({"TX14", "TX14", false}, "phone.Qvl"));
    // A folder that is not there: the reference cannot be stored after the write.
    const ToolResult write =
        Transfer({"write-config", Path("phone.Qvl"), "--reference", Path("missing/ref.Qvl")});
    EXPECT_EQ(write.exitCode, 1) << write.err;
    EXPECT_NE(write.err.find("the telephone was written"), std::string::npos) << write.err;
}

// Answers that come later than the block time-out: the repeat's late answer is dropped and the
// machine waits for the answer it asked for, so the repeats carry the transfer to its end.
TEST_F(TransferCommands, LateAnswersToRepeatedRequestsAreDropped) {
    StartEmulator(MakePhone({"TX10", "TX10", false}, "phone.Qvl"), {"--delay", "550"});
    const ToolResult read = Transfer(
        {"read-phonebook", "-o", Path("book.Qvl"), "--timer-data", "500", "--repeat", "5"});
    EXPECT_EQ(read.exitCode, 0) << read.err;
    EXPECT_TRUE(fs::exists(Path("book.Qvl")));
}

} // namespace
