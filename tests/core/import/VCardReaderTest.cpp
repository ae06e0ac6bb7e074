/*
 * Checks CImportVCard on fixture files and on inline text. The tests cover cards in file order,
 * the five N components, names built family first and given first, TEL values as written, the
 * preferred number, and whether END:VCARD was reached. They also check that missing and oversized
 * files are refused. The constructor that takes a path reads the file at once, while a
 * default-constructed reader is filled with Parse or Open.
 */
#include "import/CImportVCard.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

std::string Fixture(const std::string& name) {
    return std::string(TF10_FIXTURES_DIR) + "/import/" + name;
}

// The expected content of one card: both name forms, the raw TEL values in file order, the index
// PreferredTel returns, and whether the card was closed.
struct CardCase {
    const char* file;
    int card; // 0-based
    const char* familyFirst;
    const char* givenFirst;
    std::vector<std::string> tels;
    int preferred;
    bool ended;
};

// The rfc6350 card shows that honorific suffixes appear only in the given-first form. The last
// card of broken.vcf reaches the end of the file without END:VCARD and is still returned; the
// import reports it as a broken record but keeps its entry.
TEST(VCardReader, ReadsEveryCardOfRealWorldFiles) {
    const CardCase cases[] = {
        {"apple.vcf",
         0,
         "Lefèvre, Jean-Luc",
         "Jean-Luc Lefèvre",
         {"+33 6 12 34 56 78", "+33 (0)1 23 45 67 89", "+33 1 99 99 99 99"},
         0,
         true},
        {"apple.vcf", 1, "Pizzeria Napoli", "Pizzeria Napoli", {"0911 3344"}, 0, true},
        {"android.vcf",
         0,
         "Müller, Jörg",
         "Jörg Müller",
         {"+49 171 5556667", "0911-556677"},
         0,
         true},
        {"android.vcf", 1, "Smith, Jane", "Jane Smith", {"+1-202-555-0143"}, 0, true},
        {"android.vcf", 2, "Schön, René", "René Schön", {"089 123"}, 0, true},
        {"rfc6350.vcf",
         0,
         "Perreault, Simon",
         "Simon Perreault ing. jr M.Sc.",
         {"+1-418-656-9254", "+1-418-262-6501"},
         0,
         true},
        {"broken.vcf", 0, "John", "John", {"123 456"}, 0, true},
        {"broken.vcf", 1, "No Number", "No Number", {}, 0, true},
        {"broken.vcf", 2, "Vanity, Val", "Val Vanity", {"1-800-FLOWERS"}, 0, true},
        {"broken.vcf", 3, "Cut, Off", "Off Cut", {"0911 777"}, 0, false},
    };
    for (const CardCase& test : cases) {
        const CImportVCard reader(Fixture(test.file));
        ASSERT_TRUE(reader.Ok()) << test.file;
        ASSERT_LT(test.card, static_cast<int>(reader.Cards().size())) << test.file;
        const CImportVCard::Card& card = reader.Cards()[static_cast<std::size_t>(test.card)];
        const std::string where = std::string(test.file) + " card " + std::to_string(test.card);
        EXPECT_EQ(card.NameFamilyFirst(), test.familyFirst) << where;
        EXPECT_EQ(card.NameGivenFirst(), test.givenFirst) << where;
        std::vector<std::string> tels;
        for (const auto& tel : card.m_tels)
            tels.push_back(tel.m_strValue);
        EXPECT_EQ(tels, test.tels) << where;
        EXPECT_EQ(card.PreferredTel(), test.preferred) << where;
        EXPECT_EQ(card.m_bEnded, test.ended) << where;
    }
}

TEST(VCardReader, CountsCardsAndTheirLines) {
    EXPECT_EQ(CImportVCard(Fixture("apple.vcf")).Cards().size(), 2u);
    EXPECT_EQ(CImportVCard(Fixture("android.vcf")).Cards().size(), 3u);
    const CImportVCard broken(Fixture("broken.vcf"));
    ASSERT_EQ(broken.Cards().size(), 4u);
    EXPECT_EQ(broken.Cards()[1].m_nLine, 5);
}

// N components are family, given, additional, prefix and suffix. The family-first form uses
// family, given and additional. The given-first form puts the prefix before given, additional and
// family, and the suffix after them.
TEST(VCardReader, NameComponentsKeepTheirPositions) {
    CImportVCard reader;
    reader.Parse("BEGIN:VCARD\nN:;John;;;\nEND:VCARD\n"
                 "BEGIN:VCARD\nN:Doe;John;;;\nEND:VCARD\n"
                 "BEGIN:VCARD\nN:Doe;John;Q.;Dr.;Jr.\nEND:VCARD\n");
    ASSERT_EQ(reader.Cards().size(), 3u);
    EXPECT_EQ(reader.Cards()[0].m_strGiven, "John");
    EXPECT_EQ(reader.Cards()[0].m_strFamily, "");
    EXPECT_EQ(reader.Cards()[1].NameFamilyFirst(), "Doe, John");
    EXPECT_EQ(reader.Cards()[1].NameGivenFirst(), "John Doe");
    EXPECT_EQ(reader.Cards()[2].NameFamilyFirst(), "Doe, John Q.");
    EXPECT_EQ(reader.Cards()[2].NameGivenFirst(), "Dr. John Q. Doe Jr.");
}

// An unescaped comma separates a component's values; an escaped one is part of the text.
TEST(VCardReader, EscapedCommaStaysInTheName) {
    CImportVCard reader;
    reader.Parse("BEGIN:VCARD\nN:Miller\\, Jim;;John,Jack;;\nORG:Smith\\, Sons\nEND:VCARD\n");
    ASSERT_EQ(reader.Cards().size(), 1u);
    EXPECT_EQ(reader.Cards()[0].m_strFamily, "Miller, Jim");
    // The unescaped comma splits John,Jack into two values, and the name joins them with a blank.
    EXPECT_EQ(reader.Cards()[0].m_strAdditional, "John Jack");
    EXPECT_EQ(reader.Cards()[0].m_strOrganisation, "Smith, Sons");
}

// PreferredTel returns an index into m_tels. In the first card the PREF fax at 0 is passed over
// for the PREF cell number at 2. With no PREF, the first number that is not a fax wins, here index
// 1.
TEST(VCardReader, PrefersThePrefNumberThatIsNoFax) {
    CImportVCard reader;
    reader.Parse("BEGIN:VCARD\nTEL;TYPE=FAX,PREF:1\nTEL;TYPE=HOME:2\nTEL;TYPE=CELL;PREF=1:3\n"
                 "END:VCARD\nBEGIN:VCARD\nTEL;FAX:4\nTEL;HOME:5\nEND:VCARD\n");
    ASSERT_EQ(reader.Cards().size(), 2u);
    EXPECT_EQ(reader.Cards()[0].PreferredTel(), 2);
    EXPECT_EQ(reader.Cards()[1].PreferredTel(), 1);
}

TEST(VCardReader, RefusesMissingAndOversizedFiles) {
    CImportVCard missing(Fixture("no-such-file.vcf"));
    EXPECT_FALSE(missing.Ok());
    const std::string big = testing::TempDir() + "/big.vcf";
    {
        // The inner scope closes the stream, so the file is complete before Open reads it. It is
        // one byte over kMaxFileSize, so Open returns 0 and Error names the 8 MB limit.
        std::ofstream out(big, std::ios::binary);
        out << std::string(CImportVCard::kMaxFileSize + 1, 'x');
    }
    CImportVCard oversized;
    EXPECT_EQ(oversized.Open(big), 0);
    EXPECT_NE(oversized.Error().find("8 MB"), std::string::npos);
    // Deletes the temporary file again.
    std::remove(big.c_str());
}

} // namespace
