/*
 * Lists the telephone's own programmable keys for KeyListPage. List row n is key n of the
 * configuration's key array, and its dialog context marks it as a telephone key, not a module key.
 */
#include "pages/CPpS_Key.h"

#include "common_files/KeyResourceIds.h"
#include "common_files/ResourceIds.h"
#include "data/CData_All.h"
#include "pages/CDlge_Key.h"

CPpS_Key::CPpS_Key(CData_All& data, CTF10CfApp& app, QWidget* parent)
    : KeyListPage(IDD_DLGS_KEY, IDC_KEY_LST, data, app, parent) {}

int CPpS_Key::KeyCount() {
    return Data().GetKeyCount();
}

KeyRecord& CPpS_Key::KeyAt(int row) {
    return Data().m_Cfg.m_Key[static_cast<std::size_t>(row)];
}

void CPpS_Key::DescribeKey(int row, KeyDialogContext& context) {
    context.keyIndex = row;
    context.position = KeyAt(row).GetInfo(0);
    context.moduleKey = false;
}
