/*
 * Fills the list with the default entry, then one entry per MSN up to the telephone's MSN count,
 * capped at kMsnParas. An MSN without a number is shown by its place.
 */
#include "pages/MsnGoList.h"
#include "common_files/ResourceIds.h"
#include "common_files/UiString.h"
#include "data/CData_AllCfg.h"
#include "phonetype/PhoneTypeProperties.h"
#include "platform/Cp1252.h"
#include <QComboBox>
#include <QLabel>
#include <algorithm>

namespace MsnGoList {

void Fill(QComboBox& list, QLabel& label, const CData_AllCfg& configuration) {
    // Clearing first means a telephone without an MSN choice ends with an empty, disabled list.
    list.clear();
    if (!Props().HasMsnSelection()) {
        list.setEnabled(false);
        label.setEnabled(false);
        return;
    }
    list.addItem(UiString(IDS_STR_DIALNAME_DEFAULTMSN));
    const int count = std::min<int>(Props().m_nMsnCount, CData_AllCfg::kMsnParas);
    for (int i = 0; i < count; ++i) {
        const CData_MsnPara& msn = configuration.m_MsnPara[static_cast<std::size_t>(i)];
        if (msn.m_strMsn.empty())
            list.addItem(i == 9 ? QStringLiteral("MSN10") : QStringLiteral("MSN-%1").arg(i + 1));
        else
            list.addItem(Cp1252::ToQString(msn.m_strTxt) + QStringLiteral(" (") +
                         Cp1252::ToQString(msn.m_strMsn) + QStringLiteral(")"));
    }
}

} // namespace MsnGoList
