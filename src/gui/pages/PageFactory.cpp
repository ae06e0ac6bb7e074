/*
 * Maps dialog template ids to functions that build the matching page object, and builds pages on
 * request. The table is a function-local static that is filled on first use with a creator for
 * each built-in template. Register adds or replaces an entry. Create looks up the entry's
 * templateId, calls the creator with the entry, the data set and the application, then sets the
 * page's caption string id from the entry. An id without a creator is traced and yields null.
 */
#include "pages/PageFactory.h"

#include "common_files/ResourceIds.h"
#include "common_files/Trace.h"
#include "pages/CPpE_Basic.h"
#include "pages/CPpE_BasicDial.h"
#include "pages/CPpE_BasicSignal.h"
#include "pages/CPpS_AlarmCall.h"
#include "pages/CPpS_AnswerMachine.h"
#include "pages/CPpS_Comm.h"
#include "pages/CPpS_DialFilter.h"
#include "pages/CPpS_DialName.h"
#include "pages/CPpS_DialVip.h"
#include "pages/CPpS_Key.h"
#include "pages/CPpS_Messaging.h"
#include "pages/CPpS_Module.h"
#include "pages/CPpS_MsnPara.h"
#include "pages/CPpS_PayCounter.h"

#include <map>
#include <string>

namespace PageFactory {
namespace {

// Register and Create share the one table through this reference, and the construct-on-first-use
// static means a Register call from another file's static initializer still finds the table built.
std::map<unsigned, Creator>& Creators() {
    // Most creators ignore the entry and pass only the data set and the application; the module
    // page is the one that reads from it.
    static std::map<unsigned, Creator> creators{
        {IDD_DLGE_BASIC, [](const PageSet::Entry&, CData_All& data,
                            CTF10CfApp& app) { return std::make_unique<CPpE_Basic>(data, app); }},
        {IDD_DLGE_BASICDIAL,
         [](const PageSet::Entry&, CData_All& data, CTF10CfApp& app) {
             return std::make_unique<CPpE_BasicDial>(data, app);
         }},
        {IDD_DLGE_BASICSIGNAL,
         [](const PageSet::Entry&, CData_All& data, CTF10CfApp& app) {
             return std::make_unique<CPpE_BasicSignal>(data, app);
         }},
        {IDD_DLGS_MSNPARA,
         [](const PageSet::Entry&, CData_All& data, CTF10CfApp& app) {
             return std::make_unique<CPpS_MsnPara>(data, app);
         }},
        {IDD_DLGS_PAYCOUNTER,
         [](const PageSet::Entry&, CData_All& data, CTF10CfApp& app) {
             return std::make_unique<CPpS_PayCounter>(data, app);
         }},
        {IDD_DLGS_MESSAGING,
         [](const PageSet::Entry&, CData_All& data, CTF10CfApp& app) {
             return std::make_unique<CPpS_Messaging>(data, app);
         }},
        {IDD_DLGS_COMM, [](const PageSet::Entry&, CData_All& data,
                           CTF10CfApp& app) { return std::make_unique<CPpS_Comm>(data, app); }},
        {IDD_DLGS_DIALNAME,
         [](const PageSet::Entry&, CData_All& data, CTF10CfApp& app) {
             return std::make_unique<CPpS_DialName>(data, app);
         }},
        {IDD_DLGS_DIALVIP,
         [](const PageSet::Entry&, CData_All& data, CTF10CfApp& app) {
             return std::make_unique<CPpS_DialVip>(data, app);
         }},
        {IDD_DLGS_DIALFILTER,
         [](const PageSet::Entry&, CData_All& data, CTF10CfApp& app) {
             return std::make_unique<CPpS_DialFilter>(data, app);
         }},
        {IDD_DLGS_ALARMCALL,
         [](const PageSet::Entry&, CData_All& data, CTF10CfApp& app) {
             return std::make_unique<CPpS_AlarmCall>(data, app);
         }},
        {IDD_DLGS_ANSWERMACHINE,
         [](const PageSet::Entry&, CData_All& data, CTF10CfApp& app) {
             return std::make_unique<CPpS_AnswerMachine>(data, app);
         }},
        {IDD_DLGS_KEY, [](const PageSet::Entry&, CData_All& data,
                          CTF10CfApp& app) { return std::make_unique<CPpS_Key>(data, app); }},
        {IDD_DLGS_MODULE,
         [](const PageSet::Entry& entry, CData_All& data, CTF10CfApp& app) {
             // Passes the entry's moduleSlot, so entries that share this template id can still
             // differ by slot.
             return std::make_unique<CPpS_Module>(entry.moduleSlot, data, app);
         }},
    };
    return creators;
}

} // namespace

void Register(unsigned templateId, Creator creator) {
    // operator[] inserts or overwrites, so registering an id already present, built-in or earlier,
    // replaces its creator and the last registration wins.
    Creators()[templateId] = std::move(creator);
}

std::unique_ptr<CPropertyPageBase> Create(const PageSet::Entry& entry, CData_All& data,
                                          CTF10CfApp& app) {
    const auto found = Creators().find(entry.templateId);
    if (found == Creators().end()) {
        Trace::Line("PageFactory", "Create() no page class for template " +
                                       std::to_string(entry.templateId));
        return nullptr;
    }
    // Ownership of the new page passes to the caller through the returned unique_ptr.
    std::unique_ptr<CPropertyPageBase> page = found->second(entry, data, app);
    // The caption comes from the entry rather than the page class, so one class can appear under
    // different captions.
    page->SetCaptionStringId(entry.captionStringId);
    return page;
}

} // namespace PageFactory
