/*
 * Tests CUiTextStore, which parses a language text of kind:symbol lines with an ignored field and
 * a text, and serves captions, popup titles, menu items, control texts and strings by numeric id.
 * String lookups that find nothing fall back to a StringSource, here EditionStrings. Every line is
 * fed to a TextDigest to compute a signature, which is compared with a __md5Signature line.
 * FakeDigest makes that digest deterministic and exposes what was fed. The file also checks the
 * installed global store behind LoadUiString, and that the UiSymbol table has unique keys and
 * names that fit their groups.
 */
#include "TraceCapture.h"
#include "common_files/CUiTextStore.h"
#include "common_files/ResourceIds.h"
#include "common_files/UiSymbolTable.h"

#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string_view>

namespace {

// Fed after the file body, as the signature test expects. It must equal the text the store
// appends.
constexpr char kSalt[] = "7C40A9E2-15B3-4e8f-A6D1-3F92C0B7";

// Keeps what it was fed; its "digest" is the fed text's hash, so equal input gives equal output.
class FakeDigest : public TextDigest {
public:
    // Appends in call order, so fed holds exactly what the store passed across all its calls.
    void Update(std::string_view bytes) override { fed.append(bytes); }
    // Copies the std::hash of fed into the first sizeof(size_t) bytes of the result, so equal fed
    // text gives an equal digest.
    std::array<std::uint8_t, 16> Final() override {
        std::array<std::uint8_t, 16> bytes{};
        const std::size_t hash = std::hash<std::string>()(fed);
        std::memcpy(bytes.data(), &hash, sizeof hash);
        return bytes;
    }
    std::string fed;
};

// Maps any id to edition plus the decimal id, so a test can see which id fell back.
class EditionStrings : public StringSource {
public:
    std::string LoadString(unsigned id) const override { return "edition " + std::to_string(id); }
};

// Members are built in declaration order, so edition and digest exist before the store that
// receives references to them.
struct Loaded {
    explicit Loaded(const std::string& content) : store(content, digest, &edition) {}
    EditionStrings edition;
    FakeDigest digest;
    CUiTextStore store;
};

// The symbol may be followed by =, a tab-separated field, or a blank-padded field, all skipped.
// Outer blanks of the text are trimmed and inner ones kept. The escapes \\n and \\r become newline
// and carriage return, while \\t and a trailing backslash stay as written.
TEST(UiTextStore, LinesSplitIntoSymbolIgnoredFieldAndText) {
    struct Case {
        const char* line;
        const char* text;
    };
    const Case cases[] = {
        {"__resText_STRING:IDS_STR_TRANS_RX_CFG = Reading", "Reading"},
        {"__resText_STRING:IDS_STR_TRANS_RX_CFG\t400\t  Two  blanks kept  ", "Two  blanks kept"},
        {"__resText_STRING:IDS_STR_TRANS_RX_CFG    x    padded", "padded"},
        {"__resText_STRING:IDS_STR_TRANS_RX_CFG = a\\nb\\rc\\td", "a\nb\rc\\td"},
        {"__resText_STRING:IDS_STR_TRANS_RX_CFG = ends with\\", "ends with\\"},
    };
    for (const Case& c : cases) {
        // Each case gets a store of its own holding one CRLF-ended line.
        Loaded loaded(std::string(c.line) + "\r\n");
        EXPECT_EQ(loaded.store.LoadString(IDS_STR_TRANS_RX_CFG), c.text) << c.line;
    }
}

// The part before the colon selects the kind: DLG_CAPTION, POPUP or MENUITEM after __resText_, or
// a dialog name for a control. A MID_ line is found by its ID_ id. A control text belongs to one
// dialog, so IDOK under IDD_DLG_VERSION is not found for IDD_DLGE_PIN. Unknown dialogs and
// controls give an empty text.
TEST(UiTextStore, EachKindIsLookedUpByItsElement) {
    Loaded loaded("__resText_DLG_CAPTION:IDD_DLG_TRANS = Transfer\n"
                  "__resText_POPUP:POPUP_IDR_MAINFRAME_1 = &File\n"
                  "__resText_MENUITEM:MID_ID_FILE_OPEN = &Open...\\tCtrl+O\n"
                  "IDD_DLG_TRANS:IDC_TRANS_INFO = Status\n"
                  "IDD_DLG_VERSION:IDOK = Apply\n");
    const CUiTextStore& store = loaded.store;
    EXPECT_EQ(store.DialogCaption(IDD_DLG_TRANS), "Transfer");
    EXPECT_EQ(store.PopupTitle(POPUP_IDR_MAINFRAME_1), "&File");
    EXPECT_EQ(store.MenuItemText(ID_FILE_OPEN), "&Open...\\tCtrl+O");
    // Turns the written \\t into a blank followed by a real tab.
    EXPECT_EQ(CUiTextStore::WithMenuTabs(store.MenuItemText(ID_FILE_OPEN)), "&Open... \tCtrl+O");
    EXPECT_EQ(store.ControlText(IDD_DLG_TRANS, IDC_TRANS_INFO), "Status");
    EXPECT_EQ(store.ControlText(IDD_DLG_TRANS, IDC_TRANS_PROGRESS), "");
    EXPECT_EQ(store.ControlText(IDD_DLG_VERSION, IDOK), "Apply");
    EXPECT_EQ(store.ControlText(IDD_DLGE_PIN, IDOK), "");
    EXPECT_EQ(store.DialogCaption(IDD_DLG_FIND), "");
    EXPECT_EQ(store.ControlText(12345, IDOK), "");
}

// A later line for the same symbol overwrites the earlier one, and a line starting with idc sets
// no text.
TEST(UiTextStore, LaterLineReplacesAndIdcStoresNothing) {
    Loaded loaded("__resText_STRING:IDS_STR_PIN_ERR1 = first\n"
                  "idc IDS_STR_PIN_ERR1 ignored\n"
                  "__resText_STRING:IDS_STR_PIN_ERR1 = second\n");
    EXPECT_EQ(loaded.store.LoadString(IDS_STR_PIN_ERR1), "second");
}

// Ids missing from the file come from the edition, even an id with no symbol such as 64999.
TEST(UiTextStore, MissingTextsComeFromTheEdition) {
    Loaded loaded("__resText_STRING:IDS_STR_PIN_ERR1 = replaced\n");
    EXPECT_EQ(loaded.store.LoadString(IDS_STR_PIN_ERR1), "replaced");
    EXPECT_EQ(loaded.store.LoadString(IDS_STR_TRANS_RX_CFG), "edition 400");
    EXPECT_EQ(loaded.store.LoadString(64999), "edition 64999");
}

// Each malformed line falls back to the edition text and writes the listed assertions, checked
// both by count and by the CUiTextStore.cpp location they name. A kind without text gives two, a
// symbol without a kind gives one, and a control name in a dialog's place gives one.
TEST(UiTextStore, MalformedLinesRecordAssertionsAndStoreNothing) {
    struct Case {
        const char* line;
        std::vector<int> assertLines;
    };
    const std::vector<Case> cases = {
        {"__resText_STRING:IDS_STR_PIN_ERR1", {81, 91}},
        {"IDS_STR_PIN_ERR1 = text", {119}},
        {"IDC_TRANS_INFO:IDS_STR_PIN_ERR1 = text", {149}},
    };
    for (const Case& c : cases) {
        TraceCapture capture;
        Loaded loaded(std::string(c.line) + "\n");
        EXPECT_EQ(loaded.store.LoadString(IDS_STR_PIN_ERR1), "edition 432") << c.line;
        EXPECT_EQ(capture.Count("ASSERT DETECTED"), static_cast<int>(c.assertLines.size()));
        for (int line : c.assertLines)
            EXPECT_TRUE(capture.Contains("CUiTextStore.cpp,Line:" + std::to_string(line) + ","))
                << c.line << " " << line;
    }
}

// Every line except a __md5Signature line goes to the digest with a CRLF ending, including a
// malformed line and a last line that had no ending; the salt follows. Without a signature line
// there is no match. The signature is 32 upper-case hex digits, and placing it in a leading
// signature line makes the store match with either line ending. One extra byte in the body breaks
// the match.
TEST(UiTextStore, SignatureCoversEveryOtherLineWithCrLfThenTheSalt) {
    const std::string body = "__resText_STRING:IDS_STR_PIN_ERR1 = a\n"
                             "idc x y\n"
                             "bad\n"
                             "__resText_STRING:IDS_STR_MELODY = b"; // no line end
    FakeDigest expected;
    expected.Update("__resText_STRING:IDS_STR_PIN_ERR1 = a\r\nidc x y\r\nbad\r\n"
                    "__resText_STRING:IDS_STR_MELODY = b\r\n");
    expected.Update(kSalt);
    Loaded plain(body);
    EXPECT_EQ(plain.digest.fed, expected.fed);
    EXPECT_FALSE(plain.store.SignatureMatches());

    const std::string signature = plain.store.ComputedSignature();
    ASSERT_EQ(signature.size(), 32u);
    EXPECT_EQ(signature.find_first_not_of("0123456789ABCDEF"), std::string::npos);
    Loaded withSignature("__md5Signature = " + signature + "\r\n" + body);
    EXPECT_TRUE(withSignature.store.SignatureMatches());
    Loaded changed("__md5Signature = " + signature + "\n" + body + "c");
    EXPECT_FALSE(changed.store.SignatureMatches());
}

// Without a file, nothing is fed to the digest, the signature counts as matching, and each string
// comes from the edition.
TEST(UiTextStore, MissingFileReplacesNothingAndMatches) {
    EditionStrings edition;
    FakeDigest digest;
    CUiTextStore store(std::nullopt, digest, &edition);
    EXPECT_TRUE(store.SignatureMatches());
    EXPECT_EQ(store.LoadString(IDS_STR_PIN_ERR1), "edition 432");
    EXPECT_TRUE(digest.fed.empty());
}

// The installed store serves both LoadUiString and UiTexts. After nullptr is installed,
// LoadUiString returns an empty text instead of an edition text.
TEST(UiTextStore, InstalledStoreServesLoadUiString) {
    EditionStrings edition;
    FakeDigest digest;
    InstallUiTextStore(std::make_unique<CUiTextStore>(
        std::string("__resText_STRING:IDS_STR_MELODY = Tune\n"), digest, &edition));
    EXPECT_EQ(LoadUiString(IDS_STR_MELODY), "Tune");
    EXPECT_EQ(LoadUiString(IDS_STR_STANDARD), "edition 313");
    EXPECT_EQ(UiTexts().LoadString(IDS_STR_MELODY), "Tune");
    InstallUiTextStore(nullptr);
    EXPECT_EQ(LoadUiString(IDS_STR_MELODY), "");
}

// The name prefix that the text file's kinds rely on for each group.
bool NameFitsGroup(const std::string& name, std::uint32_t group) {
    // Any group number not listed is a control group, whose names are controls, commands, IDOK or
    // IDCANCEL.
    switch (group) {
    case UiGroup::kDialog:
        return name.starts_with("IDD_");
    case UiGroup::kPopup:
        return name.starts_with("POPUP_");
    case UiGroup::kMenuItem:
        return name.starts_with("MID_ID_");
    case UiGroup::kString:
        return name.starts_with("IDS_") || name.starts_with("ID_") ||
               name.starts_with("AFX_IDS_") || name == "IDR_MAINFRAME";
    default:
        return name.starts_with("IDC_") || name.starts_with("ID_") || name == "IDOK" ||
               name == "IDCANCEL";
    }
}

// Two rows with one key would make one of the elements unreachable.
TEST(UiSymbolTable, KeysAndNamesAreUniqueAndFitTheirGroup) {
    // Each (group, id) pair must give a distinct element key, and each name may appear only once
    // per group. A group below kDialog must be the id of a dialog, since a control row's group is
    // its dialog's id.
    std::set<std::uint32_t> keys;
    std::set<std::string> dialogs;
    std::map<std::uint32_t, std::set<std::string>> namesByGroup;
    for (const UiSymbol& symbol : UiSymbolTable()) {
        EXPECT_TRUE(keys.insert(UiElementKey(symbol.group, symbol.id)).second) << symbol.name;
        EXPECT_TRUE(namesByGroup[symbol.group].insert(symbol.name).second) << symbol.name;
        const std::string name = symbol.name;
        EXPECT_TRUE(NameFitsGroup(name, symbol.group)) << name;
    }
    std::set<std::uint32_t> dialogIds;
    for (const UiSymbol& symbol : UiSymbolTable())
        if (symbol.group == UiGroup::kDialog)
            dialogIds.insert(symbol.id);
    for (const auto& [group, names] : namesByGroup)
        EXPECT_TRUE(group >= UiGroup::kDialog || dialogIds.count(group)) << group;
}

} // namespace
