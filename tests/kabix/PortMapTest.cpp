/*
 * Checks how the port map turns a port number into a serial or TCP endpoint. It covers parsing of
 * single entries, the lookup order between environment, a named config file and kabix.conf beside
 * the library, and the failures for unknown ports, bad values and unreadable files. The fixture
 * gives the map a lookup function over m_environment in place of the process environment, and a
 * scratch folder as the library folder, so each test controls both.
 */
#include "PortMap.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <sys/stat.h>

using kabix::EndpointKind;
using kabix::PortEntry;
using kabix::PortMap;

namespace {

// A port map over a fake environment and a scratch library folder.
class PortMapFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder name carries the test name and process id, so separate tests and parallel
        // runs never share files.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_folder =
            std::filesystem::temp_directory_path() /
            ("kabix-portmap-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_folder);
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    PortMap Map() const {
        // Each call builds a fresh map whose lookup reads m_environment when it resolves, so tests
        // can change entries between resolves.
        return PortMap(
            [this](const std::string& name) -> std::optional<std::string> {
                const auto found = m_environment.find(name);
                return found == m_environment.end() ? std::nullopt : std::optional(found->second);
            },
            m_folder.string());
    }

    std::string Write(const std::string& fileName, const std::string& text) const {
        const std::filesystem::path path = m_folder / fileName;
        // The temporary stream is flushed and closed at the end of this statement, before the path
        // is returned.
        std::ofstream(path) << text;
        return path.string();
    }

    std::map<std::string, std::string> m_environment;
    std::filesystem::path m_folder;
};

} // namespace

TEST(PortMapEntry, ParsesEveryForm) {
    PortEntry entry;
    ASSERT_TRUE(PortMap::ParseEntry("/dev/ttyUSB0", entry));
    EXPECT_EQ(entry.kind, EndpointKind::Serial);
    EXPECT_EQ(entry.path, "/dev/ttyUSB0");
    // A serial entry without @ gets 38400 baud.
    EXPECT_EQ(entry.baud, 38400);

    ASSERT_TRUE(PortMap::ParseEntry(" /dev/pts/7@115200 ", entry));
    EXPECT_EQ(entry.path, "/dev/pts/7");
    EXPECT_EQ(entry.baud, 115200);

    ASSERT_TRUE(PortMap::ParseEntry("tcp:192.168.1.10:4711", entry));
    EXPECT_EQ(entry.kind, EndpointKind::TcpConnect);
    EXPECT_EQ(entry.host, "192.168.1.10");
    EXPECT_EQ(entry.port, 4711);

    // The brackets around an IPv6 host are stripped.
    ASSERT_TRUE(PortMap::ParseEntry("listen:[::1]:65535", entry));
    EXPECT_EQ(entry.kind, EndpointKind::TcpListen);
    EXPECT_EQ(entry.host, "::1");
    EXPECT_EQ(entry.port, 65535);

    // An answering link may leave the port to the system; a connecting one may not.
    ASSERT_TRUE(PortMap::ParseEntry("listen:127.0.0.1:0", entry));
    EXPECT_EQ(entry.port, 0);
}

TEST(PortMapEntry, RejectsMalformedValues) {
    // Each value is refused for one of these reasons: a path without a leading slash, a rate that
    // is empty, non-numeric, negative or unsupported such as 12345, a missing host or port, port 0
    // or above 65535 when connecting, or an unknown scheme.
    const char* malformed[] = {
        "",
        "ttyS0",
        "/dev/ttyS0@",
        "/dev/ttyS0@12345",
        "/dev/ttyS0@fast",
        "/dev/ttyS0@-9600",
        "@9600",
        "tcp:host",
        "tcp::4711",
        "tcp:host:0",
        "tcp:host:65536",
        "tcp:host:47x1",
        "listen:host:",
        "udp:host:4711",
    };
    for (const char* value : malformed) {
        PortEntry entry;
        entry.path = "untouched";
        EXPECT_FALSE(PortMap::ParseEntry(value, entry)) << value;
        // A refused value must leave the entry as it was.
        EXPECT_EQ(entry.path, "untouched") << value;
    }
}

TEST_F(PortMapFixture, EnvironmentThenConfigFileThenLibraryFolder) {
    Write("kabix.conf", "COM1=/dev/beside\nCOM2=/dev/beside\nCOM3=/dev/beside\n");
    m_environment["KABIX_CONFIG"] = Write("named.conf", "COM1=/dev/named\nCOM2=/dev/named\n");
    m_environment["KABIX_COM1"] = "/dev/environment";

    // Port 1 is set at all three levels, port 2 in both files, port 3 only beside the library, and
    // the rest nowhere, so those show the built-in defaults, for example port 4 as /dev/ttyS3 and
    // port 10 as /dev/ttyACM0.
    const struct {
        int port;
        const char* path;
    } cases[] = {{1, "/dev/environment"}, {2, "/dev/named"}, {3, "/dev/beside"},
                 {4, "/dev/ttyS3"},       {9, "/dev/ttyS8"}, {10, "/dev/ttyACM0"},
                 {11, "/dev/ttyUSB0"}};
    for (const auto& c : cases) {
        PortEntry entry;
        ASSERT_EQ(Map().Resolve(c.port, entry), PortMap::Status::Ok) << c.port;
        EXPECT_EQ(entry.path, c.path) << c.port;
    }
}

TEST_F(PortMapFixture, ReadsConfigLinesTrimmedSkippingComments) {
    // The commented line is skipped, spaces around key and value are trimmed, and PABX_CTI without
    // '=' leaves port 30 unmapped rather than failing.
    m_environment["KABIX_CONFIG"] = Write("named.conf", "# PABX=tcp:nowhere:1\n\n"
                                                        "  PABX_TCPIP = tcp:10.0.0.2:4711  \n"
                                                        "PABX_CTI\n"
                                                        "COM1=/dev/ttyS0@1200\n");
    PortEntry entry;
    ASSERT_EQ(Map().Resolve(40, entry), PortMap::Status::Ok);
    EXPECT_EQ(entry.host, "10.0.0.2");
    EXPECT_EQ(Map().Resolve(30, entry), PortMap::Status::Unmapped);
    ASSERT_EQ(Map().Resolve(1, entry), PortMap::Status::Ok);
    EXPECT_EQ(entry.baud, 1200);
}

TEST_F(PortMapFixture, PabxPortsNeedAnEntryAndBadValuesFail) {
    PortEntry entry;
    for (int port : {20, 30, 40}) {
        EXPECT_EQ(Map().Resolve(port, entry), PortMap::Status::Unmapped) << port;
    }
    // Numbers outside the known ports, including 0 and negative ones, give UnknownPort.
    for (int port : {0, 12, 19, 41, -1}) {
        EXPECT_EQ(Map().Resolve(port, entry), PortMap::Status::UnknownPort) << port;
    }
    // An unsupported rate and a TCP port above 65535 make resolving fail as Malformed instead of
    // falling back to a default.
    m_environment["KABIX_COM2"] = "/dev/ttyS1@9601";
    m_environment["KABIX_PABX_SVC"] = "tcp:10.0.0.2:99999";
    EXPECT_EQ(Map().Resolve(2, entry), PortMap::Status::Malformed);
    EXPECT_EQ(Map().Resolve(20, entry), PortMap::Status::Malformed);
}

// A port map the user named but that cannot be read fails the open, naming the file, instead
// of falling back to a default device nobody chose. A missing kabix.conf beside the library is
// no error.
TEST_F(PortMapFixture, UnreadableConfigFileFailsNamingIt) {
    // A valid kabix.conf beside the library is present throughout, so each failure comes from the
    // named file alone.
    Write("kabix.conf", "USB0=/dev/beside\n");
    const std::string fifo = (m_folder / "fifo.conf").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const struct {
        std::string file;
        const char* reason;
    } cases[] = {{(m_folder / "absent.conf").string(), "No such file or directory"},
                 {"/dev/zero", "it is not a regular file"},
                 {fifo, "it is not a regular file"},
                 {m_folder.string(), "it is not a regular file"}};
    for (const auto& c : cases) {
        m_environment["KABIX_CONFIG"] = c.file;
        PortEntry entry;
        std::string error;
        // The error text names the file, the variable that chose it and the reason.
        EXPECT_EQ(Map().Resolve(10, entry, error), PortMap::Status::MapUnreadable) << c.file;
        EXPECT_EQ(error, "the port map file " + c.file + " (KABIX_CONFIG) cannot be read: " +
                             c.reason);
    }
    m_environment.erase("KABIX_CONFIG");
    PortEntry entry;
    // Once KABIX_CONFIG is gone, port 10 resolves from the kabix.conf beside the library without
    // error.
    ASSERT_EQ(Map().Resolve(10, entry), PortMap::Status::Ok);
    EXPECT_EQ(entry.path, "/dev/beside");

    // The oversized file holds only comment characters, so its size is the only thing that can
    // make it fail.
    Write("kabix.conf", std::string(PortMap::kMaxMapFileSize + 1, '#'));
    std::string error;
    EXPECT_EQ(Map().Resolve(10, entry, error), PortMap::Status::MapUnreadable);
    EXPECT_NE(error.find("kabix.conf cannot be read: it is larger than 64 KB"), std::string::npos)
        << error;
}
