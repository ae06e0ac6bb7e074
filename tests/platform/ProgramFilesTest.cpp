/*
 * Tests which folder ProgramFiles::DirectoryFor picks for a program folder. The fixture makes a
 * temporary PREFIX/bin, and each test puts resource files or folders beside it or below
 * PREFIX/share/tf10cf before asking. Files beside the program win even when the share folder holds
 * some too. The share folder is chosen when it holds the files and bin does not, and with nothing
 * usable anywhere the bin folder itself comes back. Results are compared as absolute paths.
 */
#include "platform/ProgramFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A program folder PREFIX/bin and, on request, files beside it or in PREFIX/share/tf10cf.
class ProgramFilesTest : public testing::Test {
protected:
    void SetUp() override {
        // Every path below lives inside this temporary folder, so the test cannot go on without
        // it.
        ASSERT_TRUE(m_root.isValid());
        // Only bin is made up front; tests that need the share folder create it themselves.
        ASSERT_TRUE(QDir(m_root.path()).mkpath(QStringLiteral("bin")));
    }

    QString Bin() const { return m_root.path() + QStringLiteral("/bin"); }
    QString Share() const { return m_root.path() + QStringLiteral("/share/tf10cf"); }

    static void MakeFolder(const QString& path) { ASSERT_TRUE(QDir().mkpath(path)); }
    // Creates the parent folders first, then an empty file, which is closed when the QFile goes
    // out of scope.
    static void MakeFile(const QString& path) {
        MakeFolder(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    QTemporaryDir m_root;
};

TEST_F(ProgramFilesTest, FilesBesideTheProgramComeFirst) {
    MakeFile(Bin() + QStringLiteral("/Res_Pb.rcc"));
    MakeFolder(Share() + QStringLiteral("/lang"));
    // The share folder also has a lang folder here, yet the folder beside the program is still the
    // answer.
    EXPECT_EQ(ProgramFiles::DirectoryFor(Bin()), QDir(Bin()).absolutePath());
}

TEST_F(ProgramFilesTest, EachKindOfFileBesideTheProgramCounts) {
    MakeFolder(Share() + QStringLiteral("/lang"));
    // Each name is tried alone: its folder is removed at the end of the round, so the next round
    // sees only its own name.
    for (const char* name : {"lang", "editions"}) {
        const QString folder = Bin() + QLatin1Char('/') + QLatin1String(name);
        MakeFolder(folder);
        EXPECT_EQ(ProgramFiles::DirectoryFor(Bin()), QDir(Bin()).absolutePath()) << name;
        ASSERT_TRUE(QDir(folder).removeRecursively());
    }
}

TEST_F(ProgramFilesTest, AnInstalledProgramFindsTheShareFolder) {
    MakeFile(Share() + QStringLiteral("/Res_Pb.rcc"));
    MakeFolder(Share() + QStringLiteral("/lang"));
    EXPECT_EQ(ProgramFiles::DirectoryFor(Bin()), QDir(Share()).absolutePath());
}

TEST_F(ProgramFilesTest, WithNoFilesAnywhereTheProgramFolderIsNamed) {
    // The missing edition is then reported where the user would put it.
    EXPECT_EQ(ProgramFiles::DirectoryFor(Bin()), QDir(Bin()).absolutePath());
    // A share folder that exists but is empty does not count, so the answer stays bin.
    MakeFolder(Share());
    EXPECT_EQ(ProgramFiles::DirectoryFor(Bin()), QDir(Bin()).absolutePath());
}

} // namespace
