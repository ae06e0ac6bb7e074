/*
 * Finds a page's tab caption. Caption asks the language texts for the template's dialog caption,
 * and when that is empty, BuiltIn looks the template up in its English table.
 */
#include "docview/PageCaptions.h"

#include "common_files/CUiTextStore.h"
#include "common_files/ResourceIds.h"

namespace PageCaptions {

std::string Caption(unsigned templateId) {
    const std::string caption = UiTexts().DialogCaption(templateId);
    return caption.empty() ? BuiltIn(templateId) : caption;
}

std::string BuiltIn(unsigned templateId) {
    struct Entry {
        unsigned templateId;
        const char* text;
    };
    static constexpr Entry kCaptions[] = {
        {IDD_DLGE_BASIC, "Telephone"},        {IDD_DLGE_BASICSIGNAL, "Signalling"},
        {IDD_DLGE_BASICDIAL, "Dialling"},     {IDD_DLGS_MSNPARA, "MSN"},
        {IDD_DLGS_DIALVIP, "VIP list"},       {IDD_DLGS_KEY, "Function keys"},
        {IDD_DLGS_DIALFILTER, "Dial filter"}, {IDD_DLGS_PAYCOUNTER, "Charges"},
        {IDD_DLGS_ALARMCALL, "Alarm calls"},  {IDD_DLGS_ANSWERMACHINE, "Answering machine"},
        {IDD_DLGS_MESSAGING, "Messages"},     {IDD_DLGS_MODULE, "Key module"},
        {IDD_DLGS_COMM, "Communication"},     {IDD_DLGS_DIALNAME, "Phonebook"},
    };
    for (const Entry& caption : kCaptions)
        if (caption.templateId == templateId)
            return caption.text;
    // A template without an entry shows its decimal id, so every page still gets a tab name.
    return std::to_string(templateId);
}

} // namespace PageCaptions
