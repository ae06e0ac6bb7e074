#include "DocumentScope.h"

#include "common_files/ResourceIds.h"
#include "common_files/StringSource.h"
#include "data/CData_All.h"

#include <gtest/gtest.h>

DocumentScope::DocumentScope(const std::string& edition) {
    const std::string file =
        std::string(TF10_RESOURCES_DIR) + "/editions/" + edition + "/strings.txt";
    EXPECT_EQ(m_strings.LoadFile(file), 1) << file;
    m_strings.Insert(IDR_MAINFRAME, "TF10 Configurator\nUntitled\nTF10Cf");
    m_strings.Insert(IDS_STR_DOC_EXT, "Qvl");
    SetStringSource(&m_strings);
    SetTheApp(&m_app);
    m_app.DerivatLoad();
    m_app.CreateDataSets();
}

DocumentScope::~DocumentScope() {
    SetTheApp(nullptr);
    SetStringSource(nullptr);
}

void DocumentScope::SelectPhone(int phoneType) {
    m_app.m_pDataDoc->m_Version.m_nPhoneType = phoneType;
    m_app.DerivatToProperties(phoneType, m_app.EditionFirmwareVersion());
}
