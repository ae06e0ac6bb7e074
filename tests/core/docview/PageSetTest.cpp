/*
 * Checks which property pages are built and in what order: a fixed configuration list first, then
 * optional pages chosen from properties, application flags and installed modules, ending in every
 * case here with the communication page. The fixture resets to plain properties with only the
 * configuration application on. All joins the fixed and optional lists and reduces them to
 * template ids for comparison.
 */
#include "docview/PageSet.h"

#include "ProgramScope.h"
#include "common_files/ResourceIds.h"
#include "data/CData_All.h"
#include "phonetype/PhoneTypeCode.h"

#include <gtest/gtest.h>

namespace {

// Only template ids are compared here; caption ids and slot numbers are checked separately.
std::vector<unsigned> Templates(const std::vector<PageSet::Entry>& pages) {
    std::vector<unsigned> ids;
    for (const PageSet::Entry& page : pages)
        ids.push_back(page.templateId);
    return ids;
}

class PageSetTest : public ::testing::Test {
protected:
    PageSetTest() : m_scope("ORVEX") { Plain(); }

    // No optional feature at all, configuration application only.
    void Plain() {
        m_props = PhoneTypeProperties();
        m_scope.App().m_bAppCfg = 1;
        m_scope.App().m_bAppDialName = 0;
    }
    std::vector<unsigned> All() {
        auto pages = PageSet::FixedPages(m_scope.App(), m_props);
        const auto optional = PageSet::OptionalPages(m_scope.App(), m_props, Data());
        pages.insert(pages.end(), optional.begin(), optional.end());
        return Templates(pages);
    }
    CData_All& Data() { return *m_scope.App().m_pDataDoc; }

    ProgramScope m_scope;
    PhoneTypeProperties m_props;
};

// The fixed pages in their expected order. CaptionStringsOfVipAndDialFilter relies on positions 4
// and 6 being the VIP and dial filter pages.
const std::vector<unsigned> kFixed{IDD_DLGE_BASIC,      IDD_DLGE_BASICSIGNAL, IDD_DLGE_BASICDIAL,
                                   IDD_DLGS_MSNPARA,    IDD_DLGS_DIALVIP,     IDD_DLGS_KEY,
                                   IDD_DLGS_DIALFILTER, IDD_DLGS_PAYCOUNTER};

std::vector<unsigned> FixedThen(std::vector<unsigned> rest) {
    std::vector<unsigned> ids = kFixed;
    ids.insert(ids.end(), rest.begin(), rest.end());
    return ids;
}

TEST_F(PageSetTest, ApplicationVariants) {
    EXPECT_EQ(All(), FixedThen({IDD_DLGS_COMM}));
    m_scope.App().m_bAppCfg = 0;
    m_scope.App().m_bAppDialName = 1;
    // With only the phonebook application on, none of the fixed pages appear.
    EXPECT_EQ(All(), (std::vector<unsigned>{IDD_DLGS_DIALNAME, IDD_DLGS_COMM}));
    // Both variants: the phonebook page follows the configuration pages instead of being lost.
    m_scope.App().m_bAppCfg = 1;
    EXPECT_EQ(All(), FixedThen({IDD_DLGS_DIALNAME, IDD_DLGS_COMM}));
}

TEST_F(PageSetTest, OptionalPagesInOrderBeforeCommunication) {
    m_props.m_bAlarmCall = 1;
    m_props.m_bAnswerMachine = 1;
    m_props.m_bMessaging = 1;
    // Module slots 1 and 3 each hold the module type, and each yields one module page. Both pages
    // share a template but differ in their caption string and in the slot index carried in the
    // entry's last field.
    Data().m_Cfg.m_VersionModule[1].m_nModuleType = CData_VersionModule::kKM2;
    Data().m_Cfg.m_VersionModule[3].m_nModuleType = CData_VersionModule::kKM2;
    EXPECT_EQ(All(), FixedThen({IDD_DLGS_ALARMCALL, IDD_DLGS_ANSWERMACHINE, IDD_DLGS_MESSAGING,
                                IDD_DLGS_MODULE, IDD_DLGS_MODULE, IDD_DLGS_COMM}));
    const auto optional = PageSet::OptionalPages(m_scope.App(), m_props, Data());
    EXPECT_EQ(optional[3], (PageSet::Entry{IDD_DLGS_MODULE, IDS_STR_MODULE_PAGE1, 1}));
    EXPECT_EQ(optional[4], (PageSet::Entry{IDD_DLGS_MODULE, IDS_STR_MODULE_PAGE3, 3}));
}

TEST_F(PageSetTest, AnswerMachineModuleOnlyCountsOnTX22) {
    Data().m_Cfg.m_VersionModule[0].m_nModuleType = CData_VersionModule::kAnswerMachine;
    // An answer-machine module in slot 0 brings the page on both TX22 models but not on the TX20,
    // while the properties flag stays off.
    for (int type : {kPhoneTX22, kPhoneTX22U, kPhoneTX20}) {
        Data().m_Version.m_nPhoneType = type;
        EXPECT_EQ(PageSet::HasAnswerMachinePage(m_props, Data()), type != kPhoneTX20) << type;
    }
}

TEST_F(PageSetTest, CaptionStringsOfVipAndDialFilter) {
    auto pages = PageSet::FixedPages(m_scope.App(), m_props);
    // Without the two property flags, neither page sets a caption string, so the id is 0.
    EXPECT_EQ(pages[4].captionStringId, 0u);
    EXPECT_EQ(pages[6].captionStringId, 0u);
    m_props.m_bDialVipDialInd = 1;
    m_props.m_bCallFilterUse = 1;
    pages = PageSet::FixedPages(m_scope.App(), m_props);
    EXPECT_EQ(pages[4].captionStringId, IDS_STR_DIALVIP_DIALIND);
    EXPECT_EQ(pages[6].captionStringId, IDS_STR_DIALFILTER_CALLFILTER_CAPTION);
}

} // namespace
