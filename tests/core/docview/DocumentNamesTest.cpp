/*
 * Checks the naming helpers a document uses: proposing a file name from a unit name, picking the
 * default extension by edition, application and model, taking the default title from a
 * newline-separated template string, and splitting a pipe-separated file filter into description
 * and pattern pairs.
 */
#include "docview/DocumentNames.h"

#include "phonetype/PhoneTypeCode.h"

#include <gtest/gtest.h>

namespace {

TEST(DocumentNames, ProposedFileName) {
    struct Case {
        const char* name;
        const char* proposal;
    };
    // Characters not allowed in file names become underscores, the last dot suffix is dropped as
    // an extension, and bytes above ASCII are kept. For example, a.b.c proposes a.b.
    const Case cases[] = {
        {"A/B: C*", "A_B_ C_"},
        {"Office.old", "Office"},
        {"a.b.c", "a.b"},
        {"x\\y?\"<z>|", "x_y___z__"},
        {"Tab\there", "Tab_here"},
        {"M\xFC"
         "ller",
         "M\xFC"
         "ller"},
        // Names that leave no file name of their own take the fallback.
        {".hidden", "Untitled"},
        {"...", "Untitled"},
        {"", "Untitled"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DocumentNames::ProposeFileName(c.name, "Untitled"), c.proposal) << c.name;
}

TEST(DocumentNames, DefaultExtensionFollowsEditionAndModel) {
    struct Case {
        const char* oem;
        bool configuration;
        int phoneType;
        const char* extension;
    };
    // Only the first edition gives a separate extension per model. It gives an empty result for a
    // model it has none for, and the passed default, without its dot, when the configuration
    // application is off; the other editions tested take the default.
    const Case cases[] = {
        {"KAVLAN", true, kPhoneTX10, "721"}, {"KAVLAN", true, kPhoneTX20, "722"},
        {"KAVLAN", true, kPhoneTX14, ""},    {"KAVLAN", false, kPhoneTX20, "Qvl"},
        {"ORVEX", true, kPhoneTX20, "Qvl"},  {"MARTIX", true, kPhoneTX10, "Qvl"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DocumentNames::DefaultExtension(c.oem, c.configuration, c.phoneType, ".Qvl"),
                  c.extension)
            << c.oem << " " << c.phoneType;
}

TEST(DocumentNames, TitleAndFilter) {
    // The title is the second newline-separated field; a string with only one field gives an empty
    // title.
    EXPECT_EQ(DocumentNames::DefaultTitle("TF10 Configurator\nUntitled\nTF10Cf"), "Untitled");
    EXPECT_EQ(DocumentNames::DefaultTitle("only one line"), "");
    EXPECT_EQ(DocumentNames::FileNameOf("/home/u/office.Qvl"), "office.Qvl");

    const auto entries =
        DocumentNames::FilterEntries("Configuration files (*.Qvl)|*.Qvl|All files (*.*)|*.*||");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].description, "Configuration files (*.Qvl)");
    EXPECT_EQ(entries[0].patterns, "*.Qvl");
    EXPECT_EQ(entries[1].patterns, "*.*");
    EXPECT_TRUE(DocumentNames::FilterEntries("").empty());
}

} // namespace
