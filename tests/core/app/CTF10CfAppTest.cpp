/*
 * Checks CTF10CfApp against the real edition string files under TF10_RESOURCES_DIR. AppOnEdition
 * installs an edition's strings as the global string source, runs DerivatLoad, and can replay
 * start-up from a stored phone type and a command line. The cases cover the values read from the
 * strings, the phone type chosen at start-up, what DerivatToProperties changes, and the profile
 * round trip and key path.
 */
#include "app/CTF10CfApp.h"

#include "MemoryProfileStore.h"
#include "TraceCapture.h"
#include "app/EditionStrings.h"
#include "phonetype/PhoneTypeCode.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// An application object on one edition's string file, with its own properties.
class AppOnEdition {
public:
    explicit AppOnEdition(const std::string& edition) {
        const std::string file =
            std::string(TF10_RESOURCES_DIR) + "/editions/" + edition + "/strings.txt";
        EXPECT_EQ(m_strings.LoadFile(file), 1) << file;
        // The source must be installed before DerivatLoad, which reads the edition values through
        // it; the destructor clears it so no later case is left with a pointer to m_strings.
        SetStringSource(&m_strings);
        app.DerivatLoad();
    }
    ~AppOnEdition() { SetStringSource(nullptr); }

    // Start-up from a stored profile, as far as the core goes.
    void Start(const std::string& storedPhone, const std::vector<std::string>& arguments = {}) {
        MemoryProfileStore store;
        store.SetText("Transfer", "Phone", storedPhone);
        app.ProfileSettingsGet(store);
        app.SelectStoredPhoneType();
        std::vector<std::string> process{"/usr/bin/tf10cf"};
        process.insert(process.end(), arguments.begin(), arguments.end());
        // The first list holds the arguments alone, the second the whole process command line
        // starting with the program path.
        app.ReadCommandLine(arguments, process);
    }

    // app is built from properties, and members are constructed in declaration order, so
    // properties must stay above app.
    PhoneTypeProperties properties;
    CTF10CfApp app{properties};

private:
    EditionStrings m_strings;
};

TEST(CTF10CfApp, DerivatLoadReadsTheEditionStrings) {
    AppOnEdition edition("PRAVUS");
    const CTF10CfApp& app = edition.app;
    EXPECT_EQ(app.m_strOem, "PRAVUS");
    EXPECT_EQ(app.m_strCountry, "DUT");
    EXPECT_EQ(app.m_strDispLang, "DUT");
    EXPECT_EQ(edition.properties.m_nFirmwareVersion, 3400);
    EXPECT_EQ(edition.properties.m_strPhoneDefault, "TX14");
    EXPECT_EQ(app.m_nFrameMinDX, 640);
    EXPECT_EQ(app.m_nFrameMinDY, 480);
    EXPECT_EQ(app.m_bAppCfg, 1);
    EXPECT_EQ(app.m_bAppDialName, 0);
}

// With an empty string table, both application flags are expected to be 1.
TEST(CTF10CfApp, MissingApplicationFlagsMeanBothApplications) {
    EditionStrings strings;
    SetStringSource(&strings);
    PhoneTypeProperties properties;
    CTF10CfApp app(properties);
    app.DerivatLoad();
    SetStringSource(nullptr);
    EXPECT_EQ(app.m_bAppCfg, 1);
    EXPECT_EQ(app.m_bAppDialName, 1);
}

TEST(CTF10CfApp, EditionVersionInThousandths) {
    // Expected: the text is read as a number times 1000. "2.31" gives 2310, "V1.2.3" stops at the
    // second dot giving 1200, "2.3456" drops its fourth fraction digit giving 2345, and an empty
    // text gives 0.
    const std::pair<const char*, int> cases[] = {
        {"2.31", 2310}, {"V1.2.3", 1200}, {"12", 12000}, {"2.3456", 2345}, {"", 0}, {"4.00", 4000},
    };
    PhoneTypeProperties properties;
    CTF10CfApp app(properties);
    for (const auto& [text, number] : cases) {
        app.m_strVersion = text;
        EXPECT_EQ(app.EditionFirmwareVersion(), number) << text;
    }
}

struct SelectionCase {
    const char* edition;
    const char* storedPhone;
    const char* selected;
    int connection;
};

// Each row gives the edition, the stored type, the expected selection and the expected
// m_nConnection. DOLEN selects TX10 for "tx14" but keeps "TX14", so stored names match only with
// the exact case.
const SelectionCase kSelections[] = {
    {"ORVEX", "TX10", "TX10", 1},   {"ORVEX", "TF20", "TX22", 0},  {"ORVEX", "TX20", "TX22", 0},
    {"ORVEX", "", "TX22", 0},       {"ORVEX", "TX16", "TX16", 0},  {"PRAVUS", "TX22", "TX14", 1},
    {"SUDERIA", "TX08", "TX08", 1}, {"KAVLAN", "TX20", "TX20", 1}, {"MARTIX", "TX12", "TX22U", 0},
    {"DOLEN", "tx14", "TX10", 1},   {"DOLEN", "TX14", "TX14", 1},
};

TEST(CTF10CfApp, StoredTypeOrEditionDefault) {
    for (const SelectionCase& c : kSelections) {
        AppOnEdition edition(c.edition);
        edition.Start(c.storedPhone);
        EXPECT_EQ(PhoneTypeName(edition.app.PhoneType()), c.selected)
            << c.edition << " " << c.storedPhone;
        EXPECT_EQ(edition.app.m_nConnection, c.connection) << c.edition << " " << c.storedPhone;
        EXPECT_EQ(edition.properties.PhoneTypeEnabled(edition.app.PhoneType()), 1);
    }
}

TEST(CTF10CfApp, PabxModeKeepsConfigurationCommandsAndConnection) {
    AppOnEdition edition("KAVLAN");
    edition.Start("TX20");
    EXPECT_EQ(edition.properties.m_bRxCfgEnabled, 0);

    AppOnEdition pabx("KAVLAN");
    pabx.Start("TX20", {"/SYSTEL"});
    EXPECT_EQ(pabx.app.m_bSystel, 1);
    EXPECT_EQ(pabx.properties.m_bRxCfgEnabled, 1);
    // In PABX mode, a connection set before DerivatToProperties must survive it.
    pabx.app.m_nConnection = 2;
    pabx.app.DerivatToProperties(kPhoneTX10);
    EXPECT_EQ(pabx.app.m_nConnection, 2);
}

TEST(CTF10CfApp, LinkPaneText) {
    AppOnEdition edition("ORVEX");
    edition.Start("TX10");
    std::vector<std::string> shown;
    edition.app.SetLinkPaneHandler([&shown](const std::string& text) { shown.push_back(text); });
    edition.app.m_nComPort = 3;
    edition.app.DerivatToProperties(kPhoneTX10);
    edition.app.DerivatToProperties(kPhoneTX22);
    edition.app.m_bQPX = 1;
    edition.app.DerivatToProperties(kPhoneTX22);
    // One text is expected per call: the COM port for TX10, " USB" for TX22, and " ISDN" once
    // m_bQPX is set.
    EXPECT_EQ(shown, (std::vector<std::string>{" COM3", " USB", " ISDN"}));

    AppOnEdition dolen("DOLEN");
    dolen.app.DerivatToProperties(kPhoneTX10, 2999);
    EXPECT_EQ(dolen.app.LinkPaneText(), "");
}

TEST(CTF10CfApp, HelpFileExtensionFollowsFirmware) {
    AppOnEdition edition("ORVEX");
    edition.app.m_strHelpFilePath = "/opt/tf10/Help/ENG/TF10Cf.hlp";
    // The help extension is expected to be .chm from firmware 3010 and .hlp at 3009, switching
    // both ways.
    edition.app.DerivatToProperties(kPhoneTX10, 3010);
    EXPECT_EQ(edition.app.m_strHelpFilePath, "/opt/tf10/Help/ENG/TF10Cf.chm");
    edition.app.DerivatToProperties(kPhoneTX10, 3009);
    EXPECT_EQ(edition.app.m_strHelpFilePath, "/opt/tf10/Help/ENG/TF10Cf.hlp");
}

TEST(CTF10CfApp, DocumentHooks) {
    AppOnEdition edition("ORVEX");
    int stored = -1;
    // The first hook receives the new phone type, and the second returns 2. With firmware 3010,
    // TX22 is then expected to get tone and voice mail.
    edition.app.SetDocumentHooks({[&stored](int type) { stored = type; }, [] { return 2; }});
    edition.app.DerivatToProperties(kPhoneTX22, 3010);
    EXPECT_EQ(stored, kPhoneTX22);
    EXPECT_EQ(edition.properties.m_bTone, 1);
    EXPECT_EQ(edition.properties.m_bVoiceMail, 1);
}

TEST(CTF10CfApp, ProfileRoundTripThroughTheApplication) {
    TraceCapture capture;
    AppOnEdition edition("ORVEX");
    MemoryProfileStore store;
    store.SetText("Transfer", "Phone", "TX14");
    store.SetInt("Screen", "DX", 300);
    edition.app.ProfileSettingsGet(store);
    // A stored DX of 300 is expected to be raised to 640.
    EXPECT_EQ(edition.app.m_nScreenDX, 640);
    edition.app.SelectStoredPhoneType();
    edition.app.DerivatToProperties(kPhoneTX16);
    edition.app.ProfileSettingsSet(store);
    EXPECT_EQ(store.GetText("Transfer", "Phone", ""), "TX16");
    EXPECT_EQ(edition.app.m_strPhone, "TX16");
    EXPECT_TRUE(capture.Contains("CTF10CfApp: ProfileSettingsGet()"));
    EXPECT_TRUE(capture.Contains("CTF10CfApp: ProfileSettingsSet()"));
}

TEST(CTF10CfApp, ProfileKeyPath) {
    struct KeyCase {
        const char* registry;
        int appCfg;
        std::vector<std::string> expected;
    };
    const KeyCase cases[] = {
        {"", 1, {"orvex", "TF10Cf"}},
        {"", 0, {"orvex", "TF10Pb"}},
        {"Acme\\Pbx", 1, {"Acme", "Pbx", "Tavrel"}},
        {"Acme", 0, {"Acme", "Munsko"}},
        {"..\\..\\etc", 1, {"orvex", "TF10Cf"}},
        {"\\", 1, {"orvex", "TF10Cf"}},
    };
    PhoneTypeProperties properties;
    CTF10CfApp app(properties);
    for (const KeyCase& c : cases) {
        app.m_strRegistry = c.registry;
        app.m_bAppCfg = c.appCfg;
        EXPECT_EQ(app.ProfileKeyPath(), c.expected) << c.registry;
    }
}

} // namespace
