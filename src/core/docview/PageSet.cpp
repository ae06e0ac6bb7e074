/*
 * Decides which editing pages the property sheet gets, from the application's flags, the
 * phone-type properties and the data set's modules. FixedPages and OptionalPages only read their
 * arguments and return new lists.
 */
#include "docview/PageSet.h"

#include "app/CTF10CfApp.h"
#include "common_files/ResourceIds.h"
#include "data/CData_All.h"
#include "phonetype/PhoneTypeCode.h"

namespace PageSet {

std::vector<Entry> FixedPages(const CTF10CfApp& app, const PhoneTypeProperties& props) {
    std::vector<Entry> pages;
    // Without m_bAppCfg the eight configuration pages are left out, so with neither flag set the
    // list is empty.
    if (app.m_bAppCfg) {
        pages = {
            {IDD_DLGE_BASIC},
            {IDD_DLGE_BASICSIGNAL},
            {IDD_DLGE_BASICDIAL},
            {IDD_DLGS_MSNPARA},
            {IDD_DLGS_DIALVIP, props.m_bDialVipDialInd ? IDS_STR_DIALVIP_DIALIND : 0u},
            {IDD_DLGS_KEY},
            {IDD_DLGS_DIALFILTER,
             props.m_bCallFilterUse ? IDS_STR_DIALFILTER_CALLFILTER_CAPTION : 0u},
            {IDD_DLGS_PAYCOUNTER},
        };
    }
    if (app.m_bAppDialName)
        pages.push_back({IDD_DLGS_DIALNAME});
    return pages;
}

bool HasAnswerMachinePage(const PhoneTypeProperties& props, const CData_All& data) {
    if (props.m_bAnswerMachine)
        return true;
    const int type = data.m_Version.m_nPhoneType;
    // Module position 0 is checked only here, for the answering machine; positions 1 to 3 are the
    // key module slots.
    return (type == kPhoneTX22 || type == kPhoneTX22U) &&
           data.m_Cfg.m_VersionModule[0].m_nModuleType == CData_VersionModule::kAnswerMachine;
}

std::vector<Entry> OptionalPages(const CTF10CfApp& app, const PhoneTypeProperties& props,
                                 const CData_All& data) {
    std::vector<Entry> pages;
    if (app.m_bAppCfg) {
        if (props.m_bAlarmCall)
            pages.push_back({IDD_DLGS_ALARMCALL});
        if (HasAnswerMachinePage(props, data))
            pages.push_back({IDD_DLGS_ANSWERMACHINE});
        if (props.m_bMessaging)
            pages.push_back({IDD_DLGS_MESSAGING});
        constexpr unsigned kCaptions[] = {IDS_STR_MODULE_PAGE1, IDS_STR_MODULE_PAGE2,
                                          IDS_STR_MODULE_PAGE3};
        // One page for each occupied slot: modules in slots 1 and 3 give two module pages, with
        // moduleSlot 1 and 3.
        for (int slot = 1; slot <= 3; ++slot) {
            if (data.m_Cfg.m_VersionModule[slot].m_nModuleType != CData_VersionModule::kNone)
                pages.push_back({IDD_DLGS_MODULE, kCaptions[slot - 1], slot});
        }
    }
    // Added in either application variant, after every other page.
    pages.push_back({IDD_DLGS_COMM});
    return pages;
}

} // namespace PageSet
