/*
 * Tests QtProfileStore against real settings files. The fixture points QSettings' per-user native
 * path at a temporary folder, so a store for the parts ORG and APP writes DIR/ORG/APP.conf, which
 * the tests then read with a separate INI-format QSettings. The tests cover writing and reading
 * numbers and texts, defaults for keys that are missing or whose value is not a number, 8-bit text
 * that must come back unchanged, and key paths of more than two parts.
 */
#include "platform/QtProfileStore.h"

#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Points the per-user native settings at a temporary folder for the test's lifetime.
class QtProfileStoreTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        // This must run before any store is built, because QSettings settles on its file when it
        // is constructed.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.path());
    }

    QString Expected(const QString& relative) const { return m_dir.path() + "/" + relative; }

    QTemporaryDir m_dir;
};

TEST_F(QtProfileStoreTest, WritesBelowOrganizationAndApplication) {
    {
        // The inner block ends the store's life, so its settings are written out before the file
        // is opened below.
        QtProfileStore store({"orvex", "TF10Cf"});
        // SetInt, SetText and Sync report success as 1.
        EXPECT_EQ(store.SetInt("Transfer", "ComPort", 3), 1);
        // The text is passed as 8-bit bytes, yet the file must hold the Unicode string checked
        // below, so SetText converts it rather than storing the bytes as they are.
        EXPECT_EQ(store.SetText("Settings", "DataPath", "/home/u/D\xC4T"), 1);
        EXPECT_EQ(store.Sync(), 1);
        // Both sides are compared in canonical form, so links inside the temporary path do not
        // matter.
        EXPECT_EQ(QFileInfo(store.FileName()).canonicalFilePath(),
                  QFileInfo(Expected("orvex/TF10Cf.conf")).canonicalFilePath());
    }
    QSettings file(Expected("orvex/TF10Cf.conf"), QSettings::IniFormat);
    EXPECT_EQ(file.value("Transfer/ComPort").toInt(), 3);
    EXPECT_EQ(file.value("Settings/DataPath").toString(), QString::fromUtf8("/home/u/DÄT"));
}

TEST_F(QtProfileStoreTest, ReadsBackWithDefaultsForMissingOrForeignValues) {
    {
        QtProfileStore store({"orvex", "TF10Cf"});
        store.SetInt("Screen", "X", 120);
        store.SetText("Transfer", "Phone", "TX10");
        store.SetText("Transfer", "TimerData", "soon");
        store.SetText("Settings", "DataPath", "C:\\\xE9t\xE9");
    }
    // A const store is enough for every getter.
    const QtProfileStore store({"orvex", "TF10Cf"});
    EXPECT_EQ(store.GetInt("Screen", "X", 20), 120);
    EXPECT_EQ(store.GetInt("Screen", "Y", 20), 20);
    // "soon" was stored under this key and is not a number, so GetInt falls back to 5000.
    EXPECT_EQ(store.GetInt("Transfer", "TimerData", 5000), 5000);
    EXPECT_EQ(store.GetText("Transfer", "Phone", ""), "TX10");
    EXPECT_EQ(store.GetText("Transfer", "Missing", "none"), "none");
    // The 8-bit text survives the trip through the file byte for byte.
    EXPECT_EQ(store.GetText("Settings", "DataPath", ""), "C:\\\xE9t\xE9");
}

TEST_F(QtProfileStoreTest, LongerKeyPathNestsBelowTheOrganization) {
    // With three parts, the first two become folders and the last names the file, as the expected
    // path shows.
    QtProfileStore store({"Acme", "Pbx", "Tavrel"});
    store.SetInt("Transfer", "Connection", 2);
    store.Sync();
    EXPECT_TRUE(QFileInfo::exists(Expected("Acme/Pbx/Tavrel.conf")));
}

} // namespace
