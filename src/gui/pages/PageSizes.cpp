/*
 * Measures the room the editing pages need by listing every page any telephone type could show and
 * building each one. EveryPage derives each type's properties for the newest firmware and the
 * application's settings, collects fixed and optional pages against a made-up module set, and
 * drops duplicates. Largest creates each page on a copy of the data and takes the maximum of their
 * size hints.
 */
#include "pages/PageSizes.h"

#include "app/CTF10CfApp.h"
#include "data/CData_All.h"
#include "pages/CPropertyPageBase.h"
#include "pages/PageFactory.h"
#include "phonetype/PhoneTypeCode.h"
#include "phonetype/PhoneTypeRules.h"

#include <algorithm>

namespace PageSizes {
namespace {

constexpr int kNewestFirmware = 4000;
constexpr int kPhoneTypes[] = {kPhoneTF10, kPhoneTF14, kPhoneTF16,  kPhoneTF20, kPhoneTF22,
                               kPhoneTX10, kPhoneTX14, kPhoneTX16,  kPhoneTX12, kPhoneTX08,
                               kPhoneTX20, kPhoneTX22, kPhoneTX08U, kPhoneTX22U};

PhoneTypeProperties PropertiesOf(const CTF10CfApp& app, int phoneType) {
    PhoneTypeContext context;
    context.phoneType = phoneType;
    // Every type gets the newest firmware so that firmware-dependent pages are included.
    context.firmware = kNewestFirmware;
    context.oem = app.m_strOem;
    context.country = app.m_strCountry;
    context.setTX12 = app.m_bSetTX12;
    context.setTX20 = app.m_bSetTX20;
    context.pabxMode = app.m_bSystel;
    // Matches slot 0 set to an answering machine in EveryPage.
    context.firstModuleType = CData_VersionModule::kAnswerMachine;
    // Starts from the application's current properties, which DerivePhoneTypeProperties then
    // adjusts for this context.
    PhoneTypeProperties properties = app.Properties();
    DerivePhoneTypeProperties(context, properties);
    return properties;
}

void AddOnce(std::vector<PageSet::Entry>& pages, const std::vector<PageSet::Entry>& more) {
    // Keeps the order of first appearance, relying on Entry's operator==.
    for (const PageSet::Entry& entry : more)
        if (std::find(pages.begin(), pages.end(), entry) == pages.end())
            pages.push_back(entry);
}

} // namespace

std::vector<PageSet::Entry> EveryPage(const CTF10CfApp& app) {
    CData_All modules;
    // Slot 0 holds an answering machine and slots 1 to 3 hold key modules, so module-dependent
    // optional pages are offered.
    modules.m_Cfg.m_VersionModule[0].m_nModuleType = CData_VersionModule::kAnswerMachine;
    for (int slot = 1; slot <= 3; ++slot)
        modules.m_Cfg.m_VersionModule[slot].m_nModuleType = CData_VersionModule::kKM2;
    std::vector<PageSet::Entry> pages;
    for (int phoneType : kPhoneTypes) {
        const PhoneTypeProperties properties = PropertiesOf(app, phoneType);
        // Only the phone type changes between iterations; the module slots stay as set above.
        modules.m_Version.m_nPhoneType = phoneType;
        AddOnce(pages, PageSet::FixedPages(app, properties));
        AddOnce(pages, PageSet::OptionalPages(app, properties, modules));
    }
    return pages;
}

Sizes Largest(CTF10CfApp& app, const CData_All& data) {
    // Pages are built on a copy so their construction cannot alter the caller's data.
    CData_All scratch = data;
    Sizes sizes{QSize(0, 0), QSize(0, 0)};
    for (const PageSet::Entry& entry : EveryPage(app)) {
        const auto page = PageFactory::Create(entry, scratch, app);
        if (!page)
            continue;
        sizes.minimum =
            sizes.minimum.expandedTo(page->minimumSizeHint()).expandedTo(page->minimumSize());
        sizes.preferred = sizes.preferred.expandedTo(page->sizeHint());
    }
    // Preferred never falls below minimum: minimum 400x300 and preferred 350x320 give 400x320.
    sizes.preferred = sizes.preferred.expandedTo(sizes.minimum);
    return sizes;
}

} // namespace PageSizes
