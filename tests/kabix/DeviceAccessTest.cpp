/*
 * Checks the message kabix::DeviceOpenFailure builds from a device path and an errno value. Each
 * test gets a fresh file named after the process id in the system temp folder, created in SetUp
 * and removed in TearDown. The permission tests set its group and mode first, so the message has a
 * real file to describe.
 */
#include "DeviceAccess.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <grp.h>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A stand-in device file with a chosen group and mode; the refusal itself is passed in as the
// error the system would give, so the test does not depend on who runs it.
class DeviceAccessTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_path =
            std::filesystem::temp_directory_path() / ("kabix-device-" + std::to_string(::getpid()));
        std::ofstream(m_path).put('\n');
    }
    void TearDown() override { std::filesystem::remove(m_path); }

    std::string Path() const { return m_path.string(); }

    // The group dialout where the system has it and we may give files to it, else our own.
    std::string GiveToDeviceGroup(mode_t mode) {
        // The chown result is not checked. If it fails, the file keeps its own group, and that
        // group is what gets returned below.
        if (const group* dialout = ::getgrnam("dialout"))
            (void)::chown(Path().c_str(), static_cast<uid_t>(-1), dialout->gr_gid);
        ::chmod(Path().c_str(), mode);
        struct stat info {};
        ::stat(Path().c_str(), &info);
        const group* owner = ::getgrgid(info.st_gid);
        // Falls back to the numeric gid when the group has no name entry.
        return owner ? owner->gr_name : std::to_string(info.st_gid);
    }

    std::filesystem::path m_path;
};

TEST_F(DeviceAccessTest, RefusalNamesDeviceGroupAndTheCommandThatLetsTheUserIn) {
    const std::string group = GiveToDeviceGroup(0660);
    if (group == "root")
        GTEST_SKIP() << "no group other than root to give the file to";
    const std::string user = kabix::CurrentUserName();
    for (int error : {EACCES, EPERM}) {
        const std::string text = kabix::DeviceOpenFailure(Path(), error);
        // rfind starting at position 0 matches only a prefix, so the system's own reason must open
        // the message.
        EXPECT_EQ(text.rfind("cannot open " + Path() + ": " + std::strerror(error), 0), 0u) << text;
        EXPECT_NE(text.find("belongs to the group " + group), std::string::npos) << text;
        EXPECT_NE(text.find("'sudo usermod -aG " + group + " " + user + "'"), std::string::npos)
            << text;
        EXPECT_NE(text.find("log out and in again"), std::string::npos) << text;
    }
}

TEST_F(DeviceAccessTest, NeverAdvisesJoiningRootOrAGroupThatMayNotOpenTheDevice) {
    // Mode 0600 gives the group no access, so whatever group owns the file, possibly root, must
    // not be offered. The advice names dialout instead.
    ASSERT_EQ(::chmod(Path().c_str(), 0600), 0);
    const std::string text = kabix::DeviceOpenFailure(Path(), EACCES);
    EXPECT_EQ(text.find("-aG root"), std::string::npos) << text;
    EXPECT_NE(text.find("not open to any group"), std::string::npos) << text;
    EXPECT_NE(text.find("sudo usermod -aG dialout " + kabix::CurrentUserName()), std::string::npos)
        << text;
}

TEST_F(DeviceAccessTest, OtherFailuresKeepTheSystemsReasonAlone) {
    const std::string missing = Path() + "-missing";
    // For errors other than EACCES and EPERM the text is exactly the path plus strerror, with no
    // advice. The "-missing" path is never created, because only the error code is looked at.
    EXPECT_EQ(kabix::DeviceOpenFailure(missing, ENOENT),
              "cannot open " + missing + ": " + std::strerror(ENOENT));
    EXPECT_EQ(kabix::DeviceOpenFailure(Path(), EBUSY),
              "cannot open " + Path() + ": " + std::strerror(EBUSY));
}

} // namespace
