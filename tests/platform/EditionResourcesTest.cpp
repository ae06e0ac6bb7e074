/*
 * Checks loading of edition resources, meaning the string table and version values for one product
 * edition, from either a compiled Qt resource file or a source folder, both found through
 * directories fixed at build time. Load returns 1 on success and 0 on failure, and a failed load
 * leaves the object empty with an error text. Strings are looked up by id and pictures by name
 * through FilePath. The edition table gives the values each edition's identifying strings must
 * have.
 */
#include "platform/EditionResources.h"

#include "app/ResourceIds.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Yields TF10_EDITIONS_DIR/<name>/Res_Pb.rcc, with the directory macro spliced into the literal at
// compile time.
QString BuiltEdition(const char* name) {
    return QStringLiteral(TF10_EDITIONS_DIR "/%1/Res_Pb.rcc").arg(QLatin1String(name));
}

QString SourceEdition(const char* name) {
    return QStringLiteral(TF10_RESOURCES_DIR "/editions/%1").arg(QLatin1String(name));
}

void WriteFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    // An ASSERT in a void helper only returns from the helper, and the calling test carries on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

struct EditionCase {
    const char* name;
    const char* oem;
    const char* appCfg;
    const char* appDialName;
};

// Only ORVEX_PB has appCfg 0 and appDialName 1, and every other edition has the reverse.
constexpr EditionCase kEditions[] = {
    {"ORVEX", "ORVEX", "1", "0"},   {"ORVEX_PB", "ORVEX", "0", "1"},
    {"PRAVUS", "PRAVUS", "1", "0"}, {"SUDERIA", "SUDERIA", "1", "0"},
    {"DOLEN", "DOLEN", "1", "0"},   {"KAVLAN", "KAVLAN", "1", "0"},
    {"MARTIX", "MARTIX", "1", "0"},
};

// Every built edition and its source folder give the same strings and version values.
TEST(EditionResources, BuiltFileAndSourceFolderAgree) {
    for (const EditionCase& edition : kEditions) {
        SCOPED_TRACE(edition.name);
        EditionResources built;
        EditionResources folder;
        ASSERT_EQ(built.Load(BuiltEdition(edition.name)), 1) << built.ErrorText().toStdString();
        ASSERT_EQ(folder.Load(SourceEdition(edition.name)), 1);
        for (const EditionResources* resources : {&built, &folder}) {
            EXPECT_EQ(resources->Strings().LoadString(IDS_DER_OEM), edition.oem);
            EXPECT_EQ(resources->Strings().LoadString(IDS_DER_APPCFG), edition.appCfg);
            EXPECT_EQ(resources->Strings().LoadString(IDS_DER_APPDIALNAME), edition.appDialName);
            // The shared strings come along, under the edition's own.
            EXPECT_EQ(resources->Strings().LoadString(320), "0,12");
            EXPECT_FALSE(resources->Strings().LoadString(3119).empty());
            EXPECT_FALSE(resources->VersionValues().productName.isEmpty());
            // Three commas means the version has four parts.
            EXPECT_EQ(resources->VersionValues().productVersion.count(QLatin1Char(',')), 3);
        }
        EXPECT_EQ(built.VersionValues().companyName, folder.VersionValues().companyName);
    }
}

TEST(EditionResources, RccCarriesThePicturesWhileLoaded) {
    QString logo;
    {
        EditionResources resources;
        ASSERT_EQ(resources.Load(BuiltEdition("ORVEX")), 1);
        logo = resources.FilePath(QStringLiteral("logo.png"));
        // A leading ':' marks a path inside Qt's resource system rather than on disk.
        ASSERT_TRUE(logo.startsWith(QLatin1Char(':')));
        EXPECT_FALSE(QImage(logo).isNull());
        EXPECT_FALSE(QImage(resources.FilePath(QStringLiteral("icon.png"))).isNull());
        // An unknown picture name gives an empty path, not an error.
        EXPECT_TRUE(resources.FilePath(QStringLiteral("missing.png")).isEmpty());
    }
    EXPECT_FALSE(QFile::exists(logo)); // unregistered with its owner
}

TEST(EditionResources, TwoEditionsStayApart) {
    EditionResources configuration;
    EditionResources phonebook;
    ASSERT_EQ(configuration.Load(BuiltEdition("ORVEX")), 1);
    ASSERT_EQ(phonebook.Load(BuiltEdition("ORVEX_PB")), 1);
    EXPECT_EQ(configuration.Strings().LoadString(IDS_DER_APPCFG), "1");
    EXPECT_EQ(phonebook.Strings().LoadString(IDS_DER_APPCFG), "0");
    // Each loaded file must be mounted under its own root, otherwise both logo paths would be
    // equal.
    EXPECT_NE(configuration.FilePath(QStringLiteral("logo.png")),
              phonebook.FilePath(QStringLiteral("logo.png")));
}

TEST(EditionResources, RefusesWhatIsNoEdition) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    WriteFile(dir.filePath(QStringLiteral("junk.rcc")), "not a resource file");
    // These are a missing file, a file that is not a resource file, and a folder holding only that
    // junk file.
    const QString cases[] = {dir.filePath(QStringLiteral("missing.rcc")),
                             dir.filePath(QStringLiteral("junk.rcc")), dir.path()};
    for (const QString& path : cases) {
        SCOPED_TRACE(path.toStdString());
        EditionResources resources;
        EXPECT_EQ(resources.Load(path), 0);
        EXPECT_FALSE(resources.ErrorText().isEmpty());
        EXPECT_EQ(resources.Strings().Count(), 0u);
    }
}

TEST(EditionResources, FailedLoadForgetsThePreviousEdition) {
    EditionResources resources;
    ASSERT_EQ(resources.Load(BuiltEdition("ORVEX")), 1);
    // The failed load must also drop the ORVEX strings and version values that were loaded before
    // it.
    EXPECT_EQ(resources.Load(QStringLiteral("/nonexistent/Res_Pb.rcc")), 0);
    EXPECT_TRUE(resources.Strings().LoadString(IDS_DER_OEM).empty());
    EXPECT_TRUE(resources.VersionValues().productName.isEmpty());
}

TEST(EditionResources, FolderWithoutVersionValuesLoadsWithEmptyValues) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Each strings.txt line holds an id, a name and the text separated by tabs, and a folder with
    // only this file is enough to load.
    WriteFile(dir.filePath(QStringLiteral("strings.txt")), "131\tIDS_DER_OEM\tKAVLAN\n");
    EditionResources resources;
    ASSERT_EQ(resources.Load(dir.path()), 1);
    EXPECT_EQ(resources.Strings().LoadString(IDS_DER_OEM), "KAVLAN");
    EXPECT_TRUE(resources.VersionValues().productVersion.isEmpty());
}

TEST(EditionResources, VersionValuesParse) {
    // Covers CRLF endings, spaces around key and value, UTF-8 text, a split at the first '=' only,
    // and skipped comments, unknown keys and lines without '='.
    const EditionResources::Version version = EditionResources::ParseVersion(
        "# comment\r\nProductName = TF10 K\xC3\xB6nig\r\nProductVersion=4, 0, 0, 9\n"
        "CompanyName=A=B\nUnknownKey=x\nno separator\nLegalCopyright=\n");
    EXPECT_EQ(version.productName, QString::fromUtf8("TF10 K\xC3\xB6nig"));
    EXPECT_EQ(version.productVersion, QStringLiteral("4, 0, 0, 9"));
    EXPECT_EQ(version.companyName, QStringLiteral("A=B"));
    EXPECT_TRUE(version.legalCopyright.isEmpty());
}

} // namespace
