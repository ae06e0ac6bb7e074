/*
 * Checks the shipped HTML help files, one per language under Help/, against the UI symbol table
 * and against each other. Languages are found by scanning lang/ for text files, and each becomes a
 * parameter of the HelpTopics suite. That suite reads the language's help file whole and extracts
 * anchors, links and pictures with regular expressions. The tests require a context topic for the
 * main window and for each dialog symbol, every in-page link to reach an anchor, every picture to
 * exist, UTF-8 text with a declared charset, and the same anchors as the UK file.
 */
#include "common_files/ResourceIds.h"
#include "common_files/UiSymbolTable.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// The languages the program ships: one text file each under lang/.
const std::set<std::string>& ShippedLanguages() {
    // Filled on the first call and kept for the rest of the process. Both the parameter list and
    // the cross-language test read it.
    static std::set<std::string> codes;
    if (!codes.empty())
        return codes;
    // regex_match must cover the entire file name, so only TF10Cf_ followed by upper-case letters
    // and .txt qualifies. The captured letters are the language code.
    const std::regex textFile("TF10Cf_([A-Z]+)\\.txt");
    for (const auto& entry : fs::directory_iterator(fs::path(TF10_SOURCE_DIR) / "lang")) {
        std::smatch match;
        const std::string name = entry.path().filename().string();
        if (std::regex_match(name, match, textFile))
            codes.insert(match[1]);
    }
    return codes;
}

// A missing file yields an empty string rather than an error, since nothing is read from the
// unopened stream. EveryWindowHasItsTopic turns that empty result into a failure.
std::string ReadHelp(const std::string& language) {
    const fs::path path = fs::path(TF10_SOURCE_DIR) / "Help" / ("TF10Cf_" + language + ".html");
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Collects the first capture group of every match of the pattern. Repeated captures collapse into
// one set entry.
std::set<std::string> Captures(const std::string& html, const std::regex& pattern) {
    std::set<std::string> found;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), pattern);
         it != std::sregex_iterator(); ++it)
        found.insert((*it)[1]);
    return found;
}

// An anchor may be written as either name= or id=, and both count as link targets.
std::set<std::string> Anchors(const std::string& html) {
    return Captures(html, std::regex(R"re((?:name|id)="([^"]+)")re"));
}

// Every window the help can be asked for: each dialog and page template, and the main window.
std::set<std::string> RequiredTopics() {
    // A topic id is context- followed by the decimal id, built for the main frame and for each
    // symbol in the dialog group.
    std::set<std::string> topics{"context-" + std::to_string(IDR_MAINFRAME)};
    for (const UiSymbol& symbol : UiSymbolTable())
        if (symbol.group == UiGroup::kDialog)
            topics.insert("context-" + std::to_string(symbol.id));
    return topics;
}

// Walks the bytes one sequence at a time. The lead byte's high bits give 0 to 3 continuation
// bytes, and each of those must start with the bits 10. For example, lead 0xC3 shifted right by 5
// is 6, so exactly one continuation byte is expected.
bool IsUtf8(const std::string& bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        const int extra = lead < 0x80         ? 0
                          : (lead >> 5) == 6  ? 1
                          : (lead >> 4) == 14 ? 2
                          : (lead >> 3) == 30 ? 3
                                              : -1;
        // Rejects an invalid lead byte, and any sequence whose continuation bytes would run past
        // the end, such as a lone 0xE2 as the final byte.
        if (extra < 0 || i + extra >= bytes.size())
            return false;
        for (int k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(bytes[i + k]) >> 6) != 2)
                return false;
        i += 1 + extra;
    }
    return true;
}

// Runs each TEST_P once per language code supplied by INSTANTIATE_TEST_SUITE_P.
class HelpTopics : public ::testing::TestWithParam<std::string> {};

TEST_P(HelpTopics, EveryWindowHasItsTopic) {
    const std::string html = ReadHelp(GetParam());
    // An empty read means there is no help file for the language, so ASSERT stops this case before
    // it compares anchors.
    ASSERT_FALSE(html.empty()) << "no help file for " << GetParam();
    const std::set<std::string> anchors = Anchors(html);
    for (const std::string& topic : RequiredTopics())
        EXPECT_TRUE(anchors.count(topic)) << GetParam() << " has no topic " << topic;
}

TEST_P(HelpTopics, EveryLinkReachesAnAnchor) {
    const std::string html = ReadHelp(GetParam());
    const std::set<std::string> anchors = Anchors(html);
    // Only in-page links of the form href="#..." are checked. An empty fragment is captured too,
    // and it can never match, because anchors need at least one character.
    for (const std::string& target : Captures(html, std::regex(R"re(href="#([^"]*)")re")))
        EXPECT_TRUE(anchors.count(target)) << GetParam() << " links to missing #" << target;
}

// The pictures come from the program's own screenshot run at build time.
TEST_P(HelpTopics, EveryPictureWasTaken) {
    // Picture names are taken relative to img/ and looked up in the folder the build's screenshot
    // run fills.
    const std::string html = ReadHelp(GetParam());
    for (const std::string& picture : Captures(html, std::regex(R"re(<img src="img/([^"]+)")re")))
        EXPECT_TRUE(fs::is_regular_file(fs::path(TF10_HELP_PICTURES_DIR) / picture))
            << GetParam() << " shows " << picture << ", which the screenshot run did not take";
}

// The help window reads the files as UTF-8, as each file declares.
TEST_P(HelpTopics, FileIsUtf8AndSaysSo) {
    // Checks both the byte encoding and the presence of the exact lower-case meta charset tag.
    const std::string html = ReadHelp(GetParam());
    EXPECT_TRUE(IsUtf8(html)) << GetParam();
    EXPECT_NE(html.find(R"(<meta charset="utf-8">)"), std::string::npos) << GetParam();
}

// A topic in one language and not in another is a translation left out.
TEST(HelpTopicsAcrossLanguages, EveryLanguageHasTheSameTopics) {
    // UK is the reference. Every shipped language, UK included, must have exactly the same anchor
    // set, and a failure names the language.
    const std::set<std::string> reference = Anchors(ReadHelp("UK"));
    for (const std::string& language : ShippedLanguages())
        EXPECT_EQ(Anchors(ReadHelp(language)), reference) << language;
}

// Scans lang/ when the suite is instantiated and names each test case after the language code, so
// a failure shows which file it concerns.
INSTANTIATE_TEST_SUITE_P(ShippedLanguages, HelpTopics, ::testing::ValuesIn(ShippedLanguages()),
                         [](const auto& info) { return info.param; });

} // namespace
