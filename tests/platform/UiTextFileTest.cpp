/*
 * Tests signed language text files. CUiTextStore hashes the text lines with MD5, each ending in
 * CRLF, then adds a fixed salt and compares the result with the "__md5Signature = " line; the
 * signature line itself is left out. UiTextFile reads, loads and signs files on disk. The tests
 * cover known digests, signing that is idempotent and broken by any edit, a missing file, the
 * shipped language files, the language setting read from a registry-style key mapped onto
 * QSettings, and Cp1252 conversion.
 */
#include "platform/UiTextFile.h"

#include "TempFolder.h"
#include "common_files/CUiTextStore.h"
#include "common_files/ResourceIds.h"
#include "platform/Cp1252.h"
#include "platform/QtLanguageSetting.h"
#include "platform/QtMd5Digest.h"

#include <QSettings>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <stdlib.h>

namespace fs = std::filesystem;

namespace {

// MD5 of the salt "7C40A9E2-15B3-4e8f-A6D1-3F92C0B7" alone.
constexpr char kSaltDigest[] = "C4AC1CCFDE73EF92BB7ED5BFF1FF21E4";

CUiTextStore StoreOf(const std::string& content) {
    QtMd5Digest digest;
    return CUiTextStore(content, digest, nullptr);
}

// Binary mode keeps every CR byte, which the signature covers.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class TextFiles : public ::testing::Test {
protected:
    std::string Write(const std::string& name, const std::string& content) {
        // The temporary stream is flushed and closed at the end of this statement, before the path
        // is returned; binary mode writes "\r\n" as given.
        std::ofstream(dir / name, std::ios::binary) << content;
        return (dir / name).string();
    }
    // Declared before dir, so it is built first and dir can take its path.
    TempFolder m_folder{"tf10-texts"};
    fs::path dir = m_folder.Path();
};

TEST(TextSignature, SignatureLineAloneGivesTheDigestOfTheSalt) {
    // The signature line is excluded from the hash, so a file holding only that line hashes to the
    // salt alone.
    const CUiTextStore store = StoreOf(std::string("__md5Signature = ") + kSaltDigest + "\r\n");
    EXPECT_EQ(store.ComputedSignature(), kSaltDigest);
    EXPECT_TRUE(store.SignatureMatches());
}

TEST(TextSignature, KnownLineGivesKnownDigest) {
    // MD5 of "idc = x\r\n" followed by the salt.
    const CUiTextStore store = StoreOf("idc = x\n");
    // The input ends in "\n" but the digest is that of "\r\n" plus salt, so line ends are
    // normalised to CRLF before hashing.
    EXPECT_EQ(store.ComputedSignature(), "E46FDA1408DC6DEE324EE62759DC7780");
}

TEST_F(TextFiles, SigningMakesTheFileMatchAndAnyChangeBreaksIt) {
    const std::string path = Write("t.txt", "__resText_STRING:IDS_STR_MELODY = Tune\r\n"
                                            "__resText_STRING:IDS_STR_STANDARD = Normal\r\n");
    ASSERT_EQ(UiTextFile::Sign(path), 1);
    const std::string signedText = ReadAll(path);
    // Sign puts the signature line first.
    EXPECT_TRUE(signedText.starts_with("__md5Signature = "));
    EXPECT_TRUE(StoreOf(signedText).SignatureMatches());

    // Signing a signed file again yields the same bytes, so the old signature line is replaced
    // rather than joined by a new one.
    ASSERT_EQ(UiTextFile::Sign(path), 1);
    EXPECT_EQ(ReadAll(path), signedText);

    std::string changed = signedText;
    changed[changed.find("Tune")] = 't';
    EXPECT_FALSE(StoreOf(changed).SignatureMatches());
    std::string lineEnd = signedText;
    // Even one space before a line end breaks the match, so trailing blanks are part of the hash.
    lineEnd.insert(lineEnd.find("\r\n__resText_STRING:IDS_STR_STANDARD"), " ");
    EXPECT_FALSE(StoreOf(lineEnd).SignatureMatches());
}

TEST_F(TextFiles, MissingFileLoadsAnEmptyMatchingStore) {
    // A missing file: Read gives no text, Load still returns a store whose signature matches, and
    // Sign reports 0.
    EXPECT_FALSE(UiTextFile::Read((dir / "none.txt").string()).has_value());
    const auto store = UiTextFile::Load((dir / "none.txt").string(), nullptr);
    EXPECT_TRUE(store->SignatureMatches());
    EXPECT_EQ(UiTextFile::Sign((dir / "none.txt").string()), 0);
}

TEST(ShippedTexts, CarryValidSignaturesAndTheirLanguage) {
    struct Case {
        const char* file;
        const char* caption;
    };
    const Case cases[] = {{"TF10Cf_UK.txt", "Data transfer"},
                          {"TF10Cf_GER.txt", "Datenübertragung"}};
    for (const Case& c : cases) {
        // TF10_LANG_DIR is a build-time macro naming the folder of the shipped language files.
        const auto store = UiTextFile::Load(std::string(TF10_LANG_DIR) + "/" + c.file, nullptr);
        EXPECT_TRUE(store->SignatureMatches()) << c.file;
        // DialogCaption yields Cp1252 bytes, so they are converted before being compared with the
        // UTF-8 literal.
        EXPECT_EQ(Cp1252::ToQString(store->DialogCaption(IDD_DLG_TRANS)),
                  QString::fromUtf8(c.caption))
            << c.file;
    }
}

TEST_F(TextFiles, LanguageSettingComesFromTheProfileOfTheKey) {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QString::fromStdString(dir.string()));
    QSettings("orvex", "TF10Cf").setValue("Language", "ger");
    // The registry-style key "Software\ORG\APP" maps to QSettings(ORG, APP); a key for another
    // application finds no value.
    EXPECT_EQ(ReadLanguageSetting("Software\\orvex\\TF10Cf", "Language"), "ger");
    EXPECT_EQ(ReadLanguageSetting("Software\\orvex\\TF10Pb", "Language"), std::nullopt);
}

TEST(Cp1252Text, ConvertsBothWays) {
    // Converting to QString and back must give exactly the same bytes.
    const std::string bytes = "\xC4\x80\xE9";
    const QString text = Cp1252::ToQString(bytes);
    EXPECT_EQ(text, QString::fromUtf8("Ä€é"));
    EXPECT_EQ(Cp1252::FromQString(text), bytes);
}

} // namespace
