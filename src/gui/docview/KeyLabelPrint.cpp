#include "docview/KeyLabelPrint.h"

#include "common_files/CUiTextStore.h"
#include "common_files/ResourceIds.h"
#include "common_files/StringSource.h"
#include "common_files/Trace.h"
#include "data/CData_All.h"
#include "docview/KeyLabelPreview.h"
#include "platform/Cp1252.h"

#include <string>

namespace KeyLabelPrint {
namespace {

constexpr int kInfoColumns = 4;

void AddKey(const KeyRecord& key, KeyLabelPreview::KeyTexts& keys) {
    std::vector<QString> texts;
    for (int column = 0; column < kInfoColumns; ++column)
        texts.push_back(Cp1252::ToQString(key.GetInfo(column)));
    keys.push_back(std::move(texts));
}

QString Title(int moduleSlot) {
    if (moduleSlot == 0) {
        const std::string caption = UiTexts().DialogCaption(IDD_DLGS_KEY);
        return caption.empty() ? QStringLiteral("Function keys") : Cp1252::ToQString(caption);
    }
    return Cp1252::ToQString(
        LoadUiString(IDS_STR_MODULE_PAGE1 + static_cast<unsigned>(moduleSlot - 1)));
}

} // namespace

bool Print(QWidget* parent, CData_All& data, int moduleSlot) {
    Trace::Line("View", "PrintKeyLabels() module " + std::to_string(moduleSlot));
    KeyLabelPreview::KeyTexts keys;
    if (moduleSlot == 0) {
        for (int i = 0; i < data.GetKeyCount(); ++i)
            AddKey(data.m_Cfg.m_Key[static_cast<std::size_t>(i)], keys);
    } else if (moduleSlot >= 1 && moduleSlot <= 3 &&
               data.m_Cfg.m_VersionModule[static_cast<std::size_t>(moduleSlot)].m_nModuleType !=
                   CData_VersionModule::kNone) {
        const int first = (moduleSlot - 1) * data.GetModuleKeyCount();
        for (int i = first; i < first + data.GetModuleKeyCount(); ++i)
            AddKey(data.m_Cfg.m_KeyKM2[static_cast<std::size_t>(i)], keys);
    }
    return KeyLabelPreview::Print(parent, Title(moduleSlot), keys);
}

} // namespace KeyLabelPrint
