#include "docview/ConfigurationReport.h"

#include "DocumentScope.h"
#include "phonetype/PhoneTypeCode.h"
#include "data/CData_All.h"
#include "data/CData_FileExRam.h"

#include <gtest/gtest.h>

namespace {

using ConfigurationReport::Section;

const Section* Find(const std::vector<Section>& sections, const std::string& title) {
    for (const Section& section : sections)
        if (section.title == title)
            return &section;
    return nullptr;
}

class ConfigurationReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        scope.SelectPhone(kPhoneTX22U);
        for (std::size_t slot = 1; slot <= 3; ++slot)
            data.m_Cfg.m_VersionModule[slot].m_nModuleType = CData_VersionModule::kKM2;
        data.m_Cfg.m_Basic.m_strPin = "9876";
        data.m_Cfg.m_Key[2].m_nKeyUse = KeyUse::VMail;
        data.m_Cfg.m_Key[2].m_strVMailPin = "4711";
        data.m_Cfg.m_Key[2].m_strKeyName = "Mailbox";
        data.m_Cfg.m_KeyKM2[2 * 42 + 41].m_strKeyName = "<Last & key>";
        data.m_Cfg.m_KeyKM2[2 * 42 + 41].m_nKeyUse = KeyUse::VMail;
        data.m_Cfg.m_KeyKM2[2 * 42 + 41].m_strVMailPin = "5522";
    }

    DocumentScope scope{"ORVEX"};
    CData_All& data = *scope.App().m_pDataDoc;
};

} // namespace

TEST_F(ConfigurationReportTest, HoldsEveryKeyOfTelephoneAndModules) {
    const std::vector<Section> sections = ConfigurationReport::Build(data);
    std::vector<std::string> labels;
    for (const Section& section : sections)
        for (const auto& table : section.tables)
            if (table.columns.size() == 4)
                for (const auto& row : table.rows)
                    labels.push_back(row[0]);
    ASSERT_EQ(labels.size(), 10u + 3u * 42u);
    EXPECT_EQ(labels[0], "1");
    EXPECT_EQ(labels[9], "5a");
    EXPECT_EQ(labels[10], "M1");
    EXPECT_EQ(labels.back(), "M20a");
    ASSERT_NE(Find(sections, "Module 3"), nullptr);
    EXPECT_FALSE(Find(sections, "Module 3")->settings.empty());
}

TEST_F(ConfigurationReportTest, NeverHoldsAPinAndEscapesTexts) {
    const std::string html = ConfigurationReport::Html(ConfigurationReport::Build(data),
                                                       ConfigurationReport::Title(data));
    for (const char* secret : {"9876", "4711", "5522"})
        EXPECT_EQ(html.find(secret), std::string::npos) << secret;
    EXPECT_NE(html.find("Mailbox"), std::string::npos);
    EXPECT_NE(html.find("&lt;Last &amp; key&gt;"), std::string::npos);
    EXPECT_NE(html.find("TX22U"), std::string::npos);
    EXPECT_TRUE(ConfigurationReport::IsSecret("VMailPin"));
    EXPECT_TRUE(ConfigurationReport::IsSecret("PIN"));
    EXPECT_FALSE(ConfigurationReport::IsSecret("UnitName"));
}

TEST_F(ConfigurationReportTest, ReadingSettingsLeavesTheDocumentFileAlone) {
    CData::SetFile("/tmp/the-open-document.Qvl");
    const auto settings = ConfigurationReport::DocumentSettings(data.m_Cfg.m_Basic);
    EXPECT_EQ(FileStore().GetFileName(), "/tmp/the-open-document.Qvl");
    EXPECT_FALSE(settings.empty());
    for (const auto& [name, value] : settings)
        EXPECT_FALSE(ConfigurationReport::IsSecret(name)) << name;
}
